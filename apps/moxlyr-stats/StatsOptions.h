// The moxlyr-stats command line: what to read, which reports, how to print.
#pragma once

#include "sibling/MoxTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace moxlyr::stats {

enum class TInputKind { Sqlite, Csv, Postgres };
enum class TOutputFormat { Text, Csv, Tsv, Json };

struct TStatsOptions {
    static constexpr int DefaultDigits = 6;
    static constexpr long double DefaultConfidence = 95;

    std::string Input;                   // a file, "-" for standard input, or a server URI
    TInputKind InputKind = TInputKind::Sqlite;
    std::string Table;                   // database input only (a file or a server)
    std::vector<std::string> Fields;     // may be empty when --regress is given
    std::string RegressX, RegressY;      // both set by --regress
    std::optional<long double> MeanTest; // hypothesised mean
    std::optional<long double> VarTest;  // hypothesised variance
    TMoxAltHypType Alternative = ahtNotEqual;
    long double Confidence = DefaultConfidence;
    std::optional<int> Decimals;         // fixed decimals, as the components print them
    int Digits = DefaultDigits;          // significant digits otherwise
    TOutputFormat Format = TOutputFormat::Text;
    std::optional<std::string> Where;
    std::optional<std::string> GroupBy;
    bool Population = false;
    bool SkipBad = false;
    bool Help = false;

    bool HasTests() const { return MeanTest || VarTest; }
    bool HasRegression() const { return !RegressX.empty(); }
};

// The usage text of -h and --help.
extern const char* const StatsUsage;

// Reads the arguments after the program name; raises EStatsInput for a
// missing, malformed or contradictory one.
TStatsOptions ParseOptions(const std::vector<std::string>& Args);

}  // namespace moxlyr::stats
