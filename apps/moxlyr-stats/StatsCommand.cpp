#include "StatsCommand.h"

#include "StatsSource.h"

#include "apps/common/ReportColumns.h"
#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace moxlyr::stats {

namespace {

const char* const Usage =
    "usage: moxlyr-stats DB TABLE FIELD [options]\n"
    "       moxlyr-stats DB TABLE --regress XFIELD YFIELD [options]\n"
    "\n"
    "Prints statistics of the numeric FIELD over the rows of TABLE in the SQLite\n"
    "database file DB; rows where a named field is null are left out.\n"
    "\n"
    "  (no test option)        the descriptive statistics of FIELD\n"
    "  --regress XFIELD YFIELD the least-squares line Y = a + b * X\n"
    "  --mean-test VALUE       Student's t test of FIELD's mean against VALUE\n"
    "  --var-test VALUE        chi-square test of FIELD's variance against VALUE\n"
    "  --alternative less|greater|not-equal\n"
    "                          the alternative hypothesis (default not-equal)\n"
    "  --confidence PERCENT    confidence level of the tests (default 95)\n"
    "  --decimals N            decimals of the figures (0 to 18, default 4)\n"
    "  --help                  this text\n";

long double ParseNumber(const std::string& Option, const std::string& Text)
{
    long double value = 0;
    const char* end = Text.data() + Text.size();
    const auto [ptr, ec] = std::from_chars(Text.data(), end, value);
    if (Text.empty() || ec != std::errc() || ptr != end)
        throw EStatsInput(Option + " needs a number, not '" + Text + "'");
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

int ParseDecimals(const std::string& Text)
{
    int value = 0;
    const char* end = Text.data() + Text.size();
    const auto [ptr, ec] = std::from_chars(Text.data(), end, value);
    if (Text.empty() || ec != std::errc() || ptr != end || value < 0 || value > 18)
        throw EStatsInput("--decimals needs a whole number from 0 to 18, not '" + Text + "'");
    return value;
}

// Walks the arguments; an option's value is the next argument or follows
// "=" in the same one.
class TArgReader {
public:
    explicit TArgReader(const std::vector<std::string>& Args) : FArgs(Args) {}

    bool AtEnd() const { return FIndex >= FArgs.size(); }
    std::string Next() { return FArgs[FIndex++]; }
    std::string ValueOf(const std::string& Option, std::string& Inline)
    {
        if (!Inline.empty()) {
            std::string value = Inline;
            Inline.clear();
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

void CheckComplete(const TStatsOptions& Options, const std::vector<std::string>& Positional)
{
    if (Positional.size() > 3)
        throw EStatsInput("unexpected argument '" + Positional[3] + "'");
    if (Positional.size() < 2)
        throw EStatsInput(Positional.empty() ? "no database file given" : "no table given");
    if (Options.Field.empty() && Options.RegressX.empty())
        throw EStatsInput("no field given");
    if (Options.Field.empty() && (Options.MeanTest || Options.VarTest))
        throw EStatsInput("the tests need a FIELD");
}

// ---------------------------------------------------------------- reports

// One report: its heading, the fields it reads, and how the component makes
// its lines from the open rows.
struct TReport {
    std::string Title;
    std::vector<std::string> Fields;
    std::function<vcl::TStringList*(const TStatsSource& Source)> Build;
};

std::vector<TReport> SelectReports(const TStatsOptions& Options)
{
    std::vector<TReport> reports;
    const uint8_t decimals = static_cast<uint8_t>(Options.Decimals);
    const bool tests = Options.MeanTest || Options.VarTest;
    if (!Options.Field.empty() && !tests)
        reports.push_back({"Descriptive statistics of " + Options.Field, {Options.Field},
                           [decimals](const TStatsSource& Source) {
                               vcl::Owned<TMoxDBDescStats> stats(new TMoxDBDescStats(nullptr));
                               stats->SetDecimalPlaces(decimals);
                               stats->SetDataSource(Source.GetDataSource());
                               stats->SetDataField(Source.GetFieldName(0));
                               stats->RefreshStats();
                               return stats->DescStats();
                           }});
    if (!Options.RegressX.empty())
        reports.push_back({"Linear regression of " + Options.RegressY + " on " + Options.RegressX,
                           {Options.RegressX, Options.RegressY},
                           [decimals](const TStatsSource& Source) {
                               vcl::Owned<TMoxDbLinReg> regression(new TMoxDbLinReg(nullptr));
                               regression->SetDecimalPlaces(decimals);
                               regression->SetDataSource(Source.GetDataSource());
                               regression->SetXDataField(Source.GetFieldName(0));
                               regression->SetYDataField(Source.GetFieldName(1));
                               regression->RefreshStats();
                               return regression->AnalysisDetails();
                           }});
    if (Options.MeanTest)
        reports.push_back({"Test of the mean of " + Options.Field, {Options.Field},
                           [&Options, decimals](const TStatsSource& Source) {
                               vcl::Owned<TMoxDBHypMean> test(new TMoxDBHypMean(nullptr));
                               test->SetDecimalPlaces(decimals);
                               test->SetAltHypType(Options.Alternative);
                               test->SetMeanPop(*Options.MeanTest);
                               test->SetConfidence(Options.Confidence);
                               test->SetDataSource(Source.GetDataSource());
                               test->SetDataField(Source.GetFieldName(0));
                               test->RefreshStats();
                               return test->AnalysisDetails();
                           }});
    if (Options.VarTest)
        reports.push_back({"Test of the variance of " + Options.Field, {Options.Field},
                           [&Options, decimals](const TStatsSource& Source) {
                               vcl::Owned<TMoxDBHypVar> test(new TMoxDBHypVar(nullptr));
                               test->SetDecimalPlaces(decimals);
                               test->SetAltHypType(Options.Alternative);
                               test->SetVarPop(*Options.VarTest);
                               test->SetConfidence(Options.Confidence);
                               test->SetDataSource(Source.GetDataSource());
                               test->SetDataField(Source.GetFieldName(0));
                               test->RefreshStats();
                               return test->AnalysisDetails();
                           }});
    return reports;
}

void PrintReport(std::ostream& Out, std::ostream& Err, const TStatsOptions& Options, const TReport& Report)
{
    TProgressLine progress(Err);
    TStatsSource source(Options.Database, Options.Table, Report.Fields, progress);
    source.TrackProgress(Report.Title);
    vcl::Owned<vcl::TStringList> lines(Report.Build(source));
    progress.Finish();

    Out << Report.Title << " in " << Options.Table << " (" << source.GetRowCount() << " rows";
    if (source.GetSkippedRows() > 0)
        Out << "; " << source.GetSkippedRows() << " with nulls left out";
    Out << ")\n";
    for (const vcl::String& line : apps::AlignReportColumns(*lines))
        Out << vcl::AnsiToUtf8(line) << '\n';
}

}  // namespace

TStatsOptions ParseOptions(const std::vector<std::string>& Args)
{
    TStatsOptions options;
    std::vector<std::string> positional;
    TArgReader reader(Args);
    while (!reader.AtEnd()) {
        std::string arg = reader.Next();
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            positional.push_back(arg);
            continue;
        }
        std::string inlineValue;
        if (const size_t eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        if (arg == "--help")
            options.Help = true;
        else if (arg == "--regress") {
            if (!inlineValue.empty())
                throw EStatsInput("--regress takes two fields: --regress XFIELD YFIELD");
            options.RegressX = reader.ValueOf(arg, inlineValue);
            options.RegressY = reader.ValueOf(arg, inlineValue);
        } else if (arg == "--mean-test")
            options.MeanTest = ParseNumber(arg, reader.ValueOf(arg, inlineValue));
        else if (arg == "--var-test")
            options.VarTest = ParseVariance(reader.ValueOf(arg, inlineValue));
        else if (arg == "--alternative")
            options.Alternative = ParseAlternative(reader.ValueOf(arg, inlineValue));
        else if (arg == "--confidence")
            options.Confidence = ParseConfidence(reader.ValueOf(arg, inlineValue));
        else if (arg == "--decimals")
            options.Decimals = ParseDecimals(reader.ValueOf(arg, inlineValue));
        else
            throw EStatsInput("unknown option " + arg);
        if (!inlineValue.empty())
            throw EStatsInput(arg + " takes no value");
    }
    if (options.Help)
        return options;
    if (positional.size() > 0)
        options.Database = positional[0];
    if (positional.size() > 1)
        options.Table = positional[1];
    if (positional.size() > 2)
        options.Field = positional[2];
    CheckComplete(options, positional);
    return options;
}

int Run(int argc, char** argv, std::ostream& Out, std::ostream& Err)
{
    TStatsOptions options;
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const vcl::Exception& e) {
        Err << "moxlyr-stats: " << e.what() << " (moxlyr-stats --help shows the usage)\n";
        return 2;
    }
    try {
        if (options.Help) {
            Out << Usage;
            return 0;
        }
        bool first = true;
        for (const TReport& report : SelectReports(options)) {
            if (!first)
                Out << '\n';
            first = false;
            PrintReport(Out, Err, options, report);
        }
        return 0;
    } catch (const vcl::Exception& e) {
        Err << "moxlyr-stats: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace moxlyr::stats
