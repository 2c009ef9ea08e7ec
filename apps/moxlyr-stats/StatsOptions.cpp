#include "StatsOptions.h"

#include "PgSource.h"
#include "StatsError.h"

#include <charconv>
#include <cmath>

namespace moxlyr::stats {

const char* const StatsUsage =
    "usage: moxlyr-stats DB TABLE FIELD... [options]\n"
    "       moxlyr-stats postgresql://[USER@]HOST/DBNAME TABLE FIELD... [options]\n"
    "       moxlyr-stats FILE.csv FIELD... [options]\n"
    "       moxlyr-stats - FIELD... [options]          (CSV on standard input)\n"
    "\n"
    "Prints statistics of numeric fields over the rows of TABLE in the SQLite\n"
    "database file DB or of the PostgreSQL database the URI names (read in\n"
    "read-only transactions), or over the rows of a CSV file whose header row\n"
    "names the columns. For each report, rows where one of its fields is null are\n"
    "left out. Numeric text counts as a number; any other value is an error.\n"
    "\n"
    "Reports (each FIELD gets its own):\n"
    "  (no test option)          the descriptive statistics of each FIELD\n"
    "  --regress XFIELD YFIELD   the least-squares line Y = a + b * X with its\n"
    "                            coefficient table\n"
    "  --mean-test VALUE         Student's t test of each FIELD's mean against VALUE\n"
    "  --var-test VALUE          chi-square test of each FIELD's variance against VALUE\n"
    "  --alternative less|greater|not-equal\n"
    "                            the alternative of the tests (default not-equal)\n"
    "  --confidence PERCENT      confidence level of the tests and of the regression's\n"
    "                            intervals (default 95)\n"
    "  --population              population variance and moments (divide by n)\n"
    "\n"
    "Rows:\n"
    "  --where CONDITION         only the rows where the SQL condition holds\n"
    "  --group-by COLUMN         one report per value of COLUMN, in ascending order\n"
    "  --skip-bad                leave out rows whose value is not a number, and\n"
    "                            count them, instead of stopping at the first\n"
    "  --csv                     read FILE as CSV whatever its name\n"
    "\n"
    "Output:\n"
    "  --format text|csv|tsv|json  text (default) or one record per figure\n"
    "  --digits N                significant digits of text figures (1 to 18,\n"
    "                            default 6)\n"
    "  --decimals N              fixed decimals of text figures instead (0 to 18)\n"
    "  -h, --help                this text\n";

namespace {

long double ParseNumber(const std::string& Option, const std::string& Text)
{
    long double value = 0;
    const char* end = Text.data() + Text.size();
    const auto [ptr, ec] = std::from_chars(Text.data(), end, value);
    if (Text.empty() || ec != std::errc() || ptr != end)
        throw EStatsInput(Option + " needs a number, not '" + Text + "'");
    if (!std::isfinite(value))
        throw EStatsInput(Option + " needs a finite number, not '" + Text + "'");
    return value;
}

// A level the quantile routines can use: strictly between 0 and 100.
long double ParseConfidence(const std::string& Text)
{
    const long double value = ParseNumber("--confidence", Text);
    if (!(value > 0 && value < 100))
        throw EStatsInput("--confidence needs a percentage between 0 and 100, not '" + Text + "'");
    return value;
}

// The variance test divides by the hypothesised variance.
long double ParseVariance(const std::string& Text)
{
    const long double value = ParseNumber("--var-test", Text);
    if (!(value > 0))
        throw EStatsInput("--var-test needs a variance above 0, not '" + Text + "'");
    return value;
}

TMoxAltHypType ParseAlternative(const std::string& Text)
{
    if (Text == "less")
        return ahtLess;
    if (Text == "greater")
        return ahtGreater;
    if (Text == "not-equal")
        return ahtNotEqual;
    throw EStatsInput("--alternative needs less, greater or not-equal, not '" + Text + "'");
}

TOutputFormat ParseFormat(const std::string& Text)
{
    if (Text == "text")
        return TOutputFormat::Text;
    if (Text == "csv")
        return TOutputFormat::Csv;
    if (Text == "tsv")
        return TOutputFormat::Tsv;
    if (Text == "json")
        return TOutputFormat::Json;
    throw EStatsInput("--format needs text, csv, tsv or json, not '" + Text + "'");
}

int ParseWholeNumber(const std::string& Option, const std::string& Text, int Lowest, int Highest)
{
    int value = 0;
    const char* end = Text.data() + Text.size();
    const auto [ptr, ec] = std::from_chars(Text.data(), end, value);
    if (Text.empty() || ec != std::errc() || ptr != end || value < Lowest || value > Highest)
        throw EStatsInput(Option + " needs a whole number from " + std::to_string(Lowest) + " to "
                          + std::to_string(Highest) + ", not '" + Text + "'");
    return value;
}

std::string ParseText(const std::string& Option, const std::string& Text)
{
    if (Text.empty())
        throw EStatsInput(Option + " needs a value");
    return Text;
}

bool EndsWithCsv(const std::string& Path)
{
    if (Path.size() < 4)
        return false;
    std::string tail = Path.substr(Path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".csv";
}

// Walks the arguments; an option's value is the next argument or follows
// "=" in the same one.
class TArgReader {
public:
    explicit TArgReader(const std::vector<std::string>& Args) : FArgs(Args) {}

    bool AtEnd() const { return FIndex >= FArgs.size(); }
    std::string Next() { return FArgs[FIndex++]; }
    std::string ValueOf(const std::string& Option, std::optional<std::string>& Inline)
    {
        if (Inline) {
            std::string value = *Inline;
            Inline.reset();
            return value;
        }
        if (AtEnd())
            throw EStatsInput(Option + " needs a value");
        return Next();
    }

private:
    const std::vector<std::string>& FArgs;
    size_t FIndex = 0;
};

void AssignPositional(TStatsOptions& Options, const std::vector<std::string>& Positional, bool ForceCsv)
{
    if (Positional.empty())
        throw EStatsInput("no input given: a database file, a server URI, a CSV file or - for standard input");
    Options.Input = Positional[0];
    const bool csv = ForceCsv || Options.Input == "-" || EndsWithCsv(Options.Input);
    Options.InputKind = csv                                  ? TInputKind::Csv
                        : TPgSource::IsServerUri(Options.Input) ? TInputKind::Postgres
                                                             : TInputKind::Sqlite;
    size_t next = 1;
    if (!csv) {
        if (Positional.size() < 2)
            throw EStatsInput("no table given");
        Options.Table = Positional[1];
        next = 2;
    }
    Options.Fields.assign(Positional.begin() + static_cast<std::ptrdiff_t>(next), Positional.end());
}

void CheckConsistent(const TStatsOptions& Options, bool AlternativeGiven, bool DigitsGiven)
{
    if (Options.Fields.empty() && !Options.HasRegression())
        throw EStatsInput("no field given");
    if (Options.Fields.empty() && Options.HasTests())
        throw EStatsInput("the tests need a FIELD");
    if (AlternativeGiven && !Options.HasTests())
        throw EStatsInput("--alternative needs --mean-test or --var-test");
    if (Options.Population && (Options.HasTests() || Options.Fields.empty()))
        throw EStatsInput("--population needs descriptive statistics: a FIELD without --mean-test or --var-test");
    if (DigitsGiven && Options.Decimals)
        throw EStatsInput("--digits and --decimals exclude each other");
}

}  // namespace

TStatsOptions ParseOptions(const std::vector<std::string>& Args)
{
    TStatsOptions options;
    std::vector<std::string> positional;
    bool forceCsv = false, alternativeGiven = false, digitsGiven = false, optionsEnded = false;
    TArgReader reader(Args);
    while (!reader.AtEnd()) {
        std::string arg = reader.Next();
        if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const size_t eq = arg.find('='); eq != std::string::npos && arg.compare(0, 2, "--") == 0) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (arg == "--help" || arg == "-h")
            options.Help = true;
        else if (arg == "--regress") {
            if (inlineValue)
                throw EStatsInput("--regress takes two fields: --regress XFIELD YFIELD");
            options.RegressX = reader.ValueOf(arg, inlineValue);
            options.RegressY = reader.ValueOf(arg, inlineValue);
        } else if (arg == "--mean-test")
            options.MeanTest = ParseNumber(arg, reader.ValueOf(arg, inlineValue));
        else if (arg == "--var-test")
            options.VarTest = ParseVariance(reader.ValueOf(arg, inlineValue));
        else if (arg == "--alternative") {
            options.Alternative = ParseAlternative(reader.ValueOf(arg, inlineValue));
            alternativeGiven = true;
        } else if (arg == "--confidence")
            options.Confidence = ParseConfidence(reader.ValueOf(arg, inlineValue));
        else if (arg == "--decimals")
            options.Decimals = ParseWholeNumber(arg, reader.ValueOf(arg, inlineValue), 0, 18);
        else if (arg == "--digits") {
            options.Digits = ParseWholeNumber(arg, reader.ValueOf(arg, inlineValue), 1, 18);
            digitsGiven = true;
        } else if (arg == "--format")
            options.Format = ParseFormat(reader.ValueOf(arg, inlineValue));
        else if (arg == "--where")
            options.Where = ParseText(arg, reader.ValueOf(arg, inlineValue));
        else if (arg == "--group-by")
            options.GroupBy = ParseText(arg, reader.ValueOf(arg, inlineValue));
        else if (arg == "--population")
            options.Population = true;
        else if (arg == "--skip-bad")
            options.SkipBad = true;
        else if (arg == "--csv")
            forceCsv = true;
        else
            throw EStatsInput("unknown option " + arg);
        if (inlineValue)
            throw EStatsInput(arg + " takes no value");
    }
    if (options.Help)
        return options;
    AssignPositional(options, positional, forceCsv);
    CheckConsistent(options, alternativeGiven, digitsGiven);
    return options;
}

}  // namespace moxlyr::stats
