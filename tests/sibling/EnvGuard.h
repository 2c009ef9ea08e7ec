// Sets an environment variable (TZ, TZDIR) for a test's lifetime, and tells
// the C library's time-zone code about it both ways.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace siblingtest {

class EnvGuard {
public:
    EnvGuard(const char* name, const std::string& value) : FName(name)
    {
        if (const char* old = std::getenv(name))
            FOld = old;
        ::setenv(name, value.c_str(), 1);
        tzset();
    }
    ~EnvGuard()
    {
        if (FOld)
            ::setenv(FName, FOld->c_str(), 1);
        else
            ::unsetenv(FName);
        tzset();
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

}  // namespace siblingtest
