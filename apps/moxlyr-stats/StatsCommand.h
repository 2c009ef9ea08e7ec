// The moxlyr-stats command: options, and the reports they select.
#pragma once

#include "sibling/MoxTypes.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace moxlyr::stats {

struct TStatsOptions {
    std::string Database;
    std::string Table;
    std::string Field;                   // empty when only --regress is asked
    std::string RegressX, RegressY;      // both set by --regress
    std::optional<long double> MeanTest; // hypothesised mean
    std::optional<long double> VarTest;  // hypothesised variance
    TMoxAltHypType Alternative = ahtNotEqual;
    long double Confidence = 95;
    int Decimals = 4;
    bool Help = false;
};

// Reads the arguments after the program name; raises EStatsInput for a
// missing or malformed one.
TStatsOptions ParseOptions(const std::vector<std::string>& Args);

// Runs the command: the reports on Out, progress and errors on Err. Returns
// 0 on success, 2 for bad input (with a one-line message).
int Run(int argc, char** argv, std::ostream& Out, std::ostream& Err);

}  // namespace moxlyr::stats
