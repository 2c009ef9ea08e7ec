// The error the tool reports for input a user can fix.
#pragma once

#include <stdexcept>
#include <string>

namespace moxlyr::stats {

// Bad input: a missing file, table or field, a value that is not a number,
// a malformed option or CSV file. The message is UTF-8, printed as it is
// after "moxlyr-stats: ".
class EStatsInput : public std::runtime_error {
public:
    explicit EStatsInput(const std::string& Utf8Message) : std::runtime_error(Utf8Message) {}
};

}  // namespace moxlyr::stats
