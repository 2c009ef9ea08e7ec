// What every fuzz target does when one of its rules breaks: print the rule
// and the input byte by byte, then abort, which both libFuzzer and the
// seeded test loops report.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace moxlyr::fuzz {

[[noreturn]] inline void Fail(const char* rule, const std::string& input)
{
    std::fprintf(stderr, "fuzz rule broken: %s; input (%zu bytes):", rule, input.size());
    for (unsigned char c : input)
        std::fprintf(stderr, " %02X", c);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace moxlyr::fuzz
