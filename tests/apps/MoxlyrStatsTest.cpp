// moxlyr-stats run as a user runs it, on tables and files the tests create.
#include "ProgramRunner.h"

#include "../vcl/data/PgScratch.h"

#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "vcl/data/SQLiteDS.h"
#include "vcl/rtl/SysUtils.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace {

using moxlyr::apps_testing::ReadFile;
using moxlyr::apps_testing::RunProgram;
using moxlyr::apps_testing::RunProgramOnTerminal;
using moxlyr::apps_testing::TProgramResult;
using moxlyr::apps_testing::TScratchDir;

using TBuildFn = std::function<vcl::TStringList*(vcl::TDataSource* Source)>;

const std::filesystem::path StatsProgram = MOXLYR_BINARY_DIR "/apps/moxlyr-stats/moxlyr-stats";

void ExecOn(const std::filesystem::path& Database, const std::string& Sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, Sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> SplitFields(const std::string& Line, char Separator)
{
    std::vector<std::string> fields(1);
    for (char c : Line) {
        if (c == Separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The records of the tool's CSV output (whose fields here hold no quotes),
// by "report/group/field/figure", each the value or "lower..upper".
std::map<std::string, std::string> FiguresOf(const std::string& Csv, char Separator = ',')
{
    std::map<std::string, std::string> figures;
    const std::vector<std::string> lines = SplitLines(Csv);
    if (lines.empty())
        return figures;
    const std::vector<std::string> header = SplitFields(lines[0], Separator);
    const bool grouped = header.size() == 7;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = SplitFields(lines[i], Separator);
        if (f.size() != header.size()) {
            ADD_FAILURE() << "ragged output line " << lines[i];
            continue;
        }
        const size_t g = grouped ? 1 : 0;
        const std::string key = f[0] + "/" + (grouped ? f[1] : "") + "/" + f[1 + g] + "/" + f[2 + g];
        figures[key] = f[3 + g].empty() && !(f[4 + g].empty() && f[5 + g].empty()) ? f[4 + g] + ".." + f[5 + g]
                                                                                    : f[3 + g];
    }
    return figures;
}

double Number(const std::string& Text)
{
    double value = NAN;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == Text.data() + Text.size()) << "'" << Text << "' is not a number";
    return value;
}

void ExpectRelative(double Actual, double Expected, double Tolerance, const std::string& What)
{
    EXPECT_LE(std::fabs(Actual - Expected), Tolerance * std::fabs(Expected))
        << What << ": " << Actual << " against " << Expected;
}

std::string SignificantDigits(long double Value, int Digits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::general, Digits);
    return std::string(buffer, result.ptr);
}

class MoxlyrStatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Exec("CREATE TABLE parts (id INTEGER PRIMARY KEY, name TEXT, price REAL, stock INTEGER);"
             "INSERT INTO parts (name, price, stock) VALUES"
             " ('bolt', 0.25, 1200), ('nut', 0.1, 3400), ('washer', 0.05, 900),"
             " ('gear', 12.5, 40), ('shaft', 31.75, 12), ('spring', 1.2, NULL);"
             "CREATE TABLE empty (x REAL);"
             "CREATE TABLE \"odd \"\"name\" (\"v\"\"1\" REAL);"
             "INSERT INTO \"odd \"\"name\" VALUES (1), (2), (4);");
    }

    void Exec(const std::string& Sql) { ExecOn(FDatabase, Sql); }

    TProgramResult Stats(std::vector<std::string> Args, const std::filesystem::path& Stdin = {})
    {
        return RunProgram(StatsProgram, Args, FScratch.GetPath(), Stdin);
    }

    std::filesystem::path WriteFile(const std::string& Name, const std::string& Bytes)
    {
        const std::filesystem::path path = FScratch.GetPath() / Name;
        std::ofstream(path, std::ios::binary) << Bytes;
        return path;
    }

    // The lines of the report a component makes from the rows of a query.
    std::vector<std::string> ComponentReport(const std::string& Sql, const TBuildFn& Build)
    {
        vcl::Owned<vcl::TSQLiteDataSet> data(new vcl::TSQLiteDataSet(nullptr));
        vcl::Owned<vcl::TDataSource> source(new vcl::TDataSource(nullptr));
        data->SetDatabaseName(FDatabase.string());
        data->GetSQL()->SetText(Sql);
        data->Open();
        source->SetDataSet(data.get());
        vcl::Owned<vcl::TStringList> lines(Build(source.get()));
        std::vector<std::string> result;
        for (int32_t i = 0; i < lines->GetCount(); ++i)
            result.push_back(vcl::AnsiToUtf8((*lines)[i]));
        return result;
    }

    TScratchDir FScratch;
    std::filesystem::path FDatabase = FScratch.GetPath() / "parts.sqlite";
};

// The printed report starts with the component's, each caption and value in
// two columns: the tab becomes a run of at least two blanks.
void ExpectComponentLines(const std::vector<std::string>& Printed, const std::vector<std::string>& Component)
{
    ASSERT_GE(Printed.size(), Component.size());
    for (size_t i = 0; i < Component.size(); ++i) {
        SCOPED_TRACE(Component[i]);
        const size_t tab = Component[i].find('\t');
        if (tab == std::string::npos) {
            EXPECT_EQ(Printed[i], Component[i]);
            continue;
        }
        const std::string caption = Component[i].substr(0, tab);
        const std::string value = Component[i].substr(tab + 1);
        ASSERT_GE(Printed[i].size(), caption.size() + 2 + value.size());
        EXPECT_EQ(Printed[i].substr(0, caption.size()), caption);
        EXPECT_EQ(Printed[i].substr(Printed[i].size() - value.size()), value);
        EXPECT_EQ(Printed[i].find_first_not_of(' ', caption.size()), Printed[i].size() - value.size());
    }
}

// Builders of the components' own reports, as an application sets them up.
TBuildFn Describe(const char* Field, uint8_t Decimals, bool Population = false)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDBDescStats> stats(new moxlyr::TMoxDBDescStats(nullptr));
        stats->SetDataSource(Source);
        stats->SetDataField(Field);
        stats->SetDecimalPlaces(Decimals);
        stats->SetPopulation(Population);
        stats->RefreshStats();
        return stats->DescStats();
    };
}

TBuildFn Regress(const char* X, const char* Y, uint8_t Decimals)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDbLinReg> regression(new moxlyr::TMoxDbLinReg(nullptr));
        regression->SetDataSource(Source);
        regression->SetXDataField(X);
        regression->SetYDataField(Y);
        regression->SetDecimalPlaces(Decimals);
        regression->RefreshStats();
        return regression->AnalysisDetails();
    };
}

TBuildFn MeanTest(const char* Field, long double Mean, long double Confidence, moxlyr::TMoxAltHypType Alternative,
                  uint8_t Decimals)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDBHypMean> test(new moxlyr::TMoxDBHypMean(nullptr));
        test->SetDataSource(Source);
        test->SetDataField(Field);
        test->SetMeanPop(Mean);
        test->SetConfidence(Confidence);
        test->SetAltHypType(Alternative);
        test->SetDecimalPlaces(Decimals);
        test->RefreshStats();
        return test->AnalysisDetails();
    };
}

TBuildFn VarTest(const char* Field, long double Variance, uint8_t Decimals)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDBHypVar> test(new moxlyr::TMoxDBHypVar(nullptr));
        test->SetDataSource(Source);
        test->SetDataField(Field);
        test->SetVarPop(Variance);
        test->SetDecimalPlaces(Decimals);
        test->RefreshStats();
        return test->AnalysisDetails();
    };
}

// The printed reports, each without its heading line; reports are
// separated by a blank line.
std::vector<std::vector<std::string>> SplitReports(const std::string& Text)
{
    std::vector<std::vector<std::string>> reports(1);
    for (const std::string& line : SplitLines(Text)) {
        if (line.empty())
            reports.emplace_back();
        else
            reports.back().push_back(line);
    }
    for (auto& report : reports)
        if (!report.empty())
            report.erase(report.begin());
    return reports;
}

std::vector<std::string> Headings(const std::string& Text)
{
    std::vector<std::string> headings;
    bool next = true;
    for (const std::string& line : SplitLines(Text)) {
        if (next)
            headings.push_back(line);
        next = line.empty();
    }
    return headings;
}

TEST_F(MoxlyrStatsTest, WithDecimalsTheReportsAreTheComponentsReports)
{
    struct Report {
        const char* Query;
        TBuildFn Build;
    };
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        std::vector<Report> Expected;
    };
    const char* prices = "SELECT price FROM parts";
    const Case cases[] = {
        {"Descriptive", {"parts", "price", "--decimals", "4"}, {{prices, Describe("price", 4)}}},
        {"InlineValue", {"parts", "price", "--decimals=0"}, {{prices, Describe("price", 0)}}},
        {"Population", {"parts", "price", "--population", "--decimals=3"}, {{prices, Describe("price", 3, true)}}},
        {"FieldNameIgnoresCase", {"parts", "PRICE", "--decimals", "2"}, {{prices, Describe("price", 2)}}},
        {"QuotesInNames", {"odd \"name", "v\"1", "--decimals", "4"},
         {{"SELECT \"v\"\"1\" FROM \"odd \"\"name\"", Describe("v\"1", 4)}}},
        {"TwoFields", {"parts", "price", "stock", "--decimals", "1"},
         {{prices, Describe("price", 1)}, {"SELECT stock FROM parts WHERE stock IS NOT NULL", Describe("stock", 1)}}},
        {"Regression", {"parts", "--regress", "price", "stock", "--decimals", "4"},
         {{"SELECT price, stock FROM parts WHERE stock IS NOT NULL", Regress("price", "stock", 4)}}},
        {"RegressionOnItself", {"parts", "--regress", "price", "price", "--decimals", "4"},
         {{prices, Regress("price", "price", 4)}}},
        {"MeanTest", {"parts", "price", "--mean-test", "5", "--decimals", "4"},
         {{prices, MeanTest("price", 5, 95, moxlyr::ahtNotEqual, 4)}}},
        {"MeanTestOneSided",
         {"parts", "price", "--mean-test=1", "--alternative", "greater", "--confidence", "99", "--decimals", "4"},
         {{prices, MeanTest("price", 1, 99, moxlyr::ahtGreater, 4)}}},
        {"BothTests", {"parts", "price", "--mean-test", "2", "--var-test", "100", "--decimals", "4"},
         {{prices, MeanTest("price", 2, 95, moxlyr::ahtNotEqual, 4)}, {prices, VarTest("price", 100, 4)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> args{FDatabase.string()};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TProgramResult result = Stats(args);
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Err, "");
        const auto printed = SplitReports(result.Out);
        ASSERT_EQ(printed.size(), c.Expected.size()) << result.Out;
        for (size_t i = 0; i < printed.size(); ++i)
            ExpectComponentLines(printed[i], ComponentReport(c.Expected[i].Query, c.Expected[i].Build));
    }
}

TEST_F(MoxlyrStatsTest, HeadingsCountTheRowsAndWhatWasLeftOut)
{
    Exec("INSERT INTO parts (name, price, stock) VALUES ('pin', 0.02, 'none');"
         "CREATE TABLE one (v REAL); INSERT INTO one VALUES (7);");
    const TProgramResult result = Stats({FDatabase.string(), "parts", "stock", "--skip-bad"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(Headings(result.Out),
              (std::vector<std::string>{
                  "Descriptive statistics of stock in parts (5 rows; 1 with nulls left out; 1 not numbers skipped)"}));
    const TProgramResult one = Stats({FDatabase.string(), "one", "v"});
    ASSERT_EQ(one.ExitStatus, 0) << one.Err;
    EXPECT_EQ(Headings(one.Out), (std::vector<std::string>{"Descriptive statistics of v in one (1 row)"}));
}

TEST_F(MoxlyrStatsTest, TextShowsTheAskedSignificantDigits)
{
    // A spread near 1e-14, sums near 1e12 and a P value near 1e-70.
    Exec("CREATE TABLE scales (tiny REAL, huge REAL, sharp REAL);"
         "INSERT INTO scales VALUES (1e-7, 1234567890123, 10.001), (2e-7, 2345678901234, 9.999),"
         " (3e-7, 3456789012345, 10.002), (4e-7, 4567890123456, 9.998), (5e-7, 5678901234567, 10.0),"
         " (6e-7, 6789012345678, 10.001), (7e-7, 7890123456789, 9.999), (8e-7, 8901234567890, 10.0),"
         " (9e-7, 9012345678901, 10.001), (1e-6, 1012345678901, 9.999), (1.1e-6, 1123456789012, 10.0),"
         " (1.2e-6, 1234567890120, 10.0), (1.3e-6, 1345678901230, 10.001), (1.4e-6, 1456789012340, 9.999),"
         " (1.5e-6, 1567890123450, 10.0), (1.6e-6, 1678901234560, 10.0), (1.7e-6, 1789012345670, 10.002),"
         " (1.8e-6, 1890123456780, 9.998), (1.9e-6, 1901234567890, 10.0), (2e-6, 2012345678900, 10.0);");
    vcl::Owned<vcl::TSQLiteDataSet> data(new vcl::TSQLiteDataSet(nullptr));
    vcl::Owned<vcl::TDataSource> source(new vcl::TDataSource(nullptr));
    data->SetDatabaseName(FDatabase.string());
    data->SetTableName("scales");
    data->Open();
    source->SetDataSet(data.get());
    auto describe = [&](const char* Field) {
        auto* stats = new moxlyr::TMoxDBDescStats(data.get());
        stats->SetDataSource(source.get());
        stats->SetDataField(Field);
        stats->RefreshStats();
        return stats;
    };
    const moxlyr::TMoxDBDescStats* tiny = describe("tiny");
    const moxlyr::TMoxDBDescStats* huge = describe("huge");
    auto* test = new moxlyr::TMoxDBHypMean(data.get());
    test->SetDataSource(source.get());
    test->SetDataField("sharp");
    test->SetMeanPop(5);
    test->RefreshStats();
    ASSERT_LT(test->GetPValue(), 1e-69L);

    for (const int digits : {3, 6, 12}) {
        SCOPED_TRACE(digits);
        const std::string d = std::to_string(digits);
        const TProgramResult result = Stats({FDatabase.string(), "scales", "tiny", "huge", "--digits", d});
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        // The line of Caption shows Value with the digits asked for.
        auto expectLine = [&](const std::string& Text, const std::string& Caption, long double Value) {
            const std::string shown = SignificantDigits(Value, digits);
            const std::vector<std::string> lines = SplitLines(Text);
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.rfind(Caption + "  ", 0) == 0 && line.substr(line.find_first_not_of(' ', Caption.size())) == shown;
            });
            EXPECT_TRUE(found) << Caption << " " << shown << "\n" << Text;
        };
        expectLine(result.Out, "Variance", tiny->GetVariance());
        expectLine(result.Out, "Sum", huge->GetSum());
        EXPECT_NE(SignificantDigits(tiny->GetVariance(), digits).find("e-"), std::string::npos);
        const TProgramResult p = Stats({FDatabase.string(), "scales", "sharp", "--mean-test", "5", "--digits", d});
        ASSERT_EQ(p.ExitStatus, 0) << p.Err;
        expectLine(p.Out, "P-value", test->GetPValue());
    }
    // The default is six digits, scientific where fixed decimals would hide them.
    const TProgramResult byDefault = Stats({FDatabase.string(), "scales", "tiny"});
    EXPECT_NE(byDefault.Out.find("  " + SignificantDigits(tiny->GetVariance(), 6) + "\n"), std::string::npos)
        << byDefault.Out;
}

// The Norris set of the NIST StRD, whose certified regression statistics
// include the standard errors, and R's cars data, whose summary is the
// textbook example (dist ~ speed: t 9.464, P 1.49e-12 for the slope, 0.0123
// for the intercept).
TEST_F(MoxlyrStatsTest, RegressionTableMatchesCertifiedAndTextbookFigures)
{
    std::ifstream norris(MOXLYR_TEST_DATA "/strd/Norris.dat");
    std::string line;
    for (int i = 1; i < 61; ++i)
        std::getline(norris, line);
    std::string csv = "y,x\n";
    for (std::string y, x; norris >> y >> x;)
        csv += y + "," + x + "\n";
    const std::filesystem::path norrisCsv = WriteFile("norris.csv", csv);
    const TProgramResult result = Stats({norrisCsv.string(), "--regress", "x", "y", "--format", "csv"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    auto figures = FiguresOf(result.Out);
    auto figure = [&](const std::string& Name) { return Number(figures["regression//y ~ x/" + Name]); };
    const double tolerance = 1e-10;
    ExpectRelative(figure("intercept"), -0.262323073774029, tolerance, "intercept");
    ExpectRelative(figure("slope"), 1.00211681802045, tolerance, "slope");
    ExpectRelative(figure("intercept_std_error"), 0.232818234301152, tolerance, "intercept's standard error");
    ExpectRelative(figure("slope_std_error"), 0.429796848199937E-03, tolerance, "slope's standard error");
    ExpectRelative(figure("residual_std_error"), 0.884796396144373, tolerance, "residual standard error");
    ExpectRelative(figure("r_squared"), 0.999993745883712, tolerance, "R squared");
    ExpectRelative(figure("f_statistic"), 5436385.54079785, tolerance, "F");
    ExpectRelative(figure("sse"), 26.6173985294224, tolerance, "SSE");
    EXPECT_EQ(figures["regression//y ~ x/residual_df"], "34");
    EXPECT_EQ(figures["regression//y ~ x/count"], "36");
    // R² adjusted by the degrees of freedom; t of each estimate; the interval.
    ExpectRelative(figure("adjusted_r_squared"), 1 - (1 - 0.999993745883712) * 35 / 34, tolerance, "adjusted R squared");
    ExpectRelative(figure("slope_t"), 1.00211681802045 / 0.429796848199937E-03, tolerance, "slope's t");
    const std::string interval = figures["regression//y ~ x/slope_confidence_interval"];
    const size_t dots = interval.find("..");
    ASSERT_NE(dots, std::string::npos) << interval;
    // t(0.975, 34) = 2.032244509317718.
    ExpectRelative(Number(interval.substr(0, dots)), 1.00211681802045 - 2.032244509317718 * 0.429796848199937E-03,
                   tolerance, "slope's lower bound");

    const std::filesystem::path cars = WriteFile(
        "cars.csv", "speed,dist\n4,2\n4,10\n7,4\n7,22\n8,16\n9,10\n10,18\n10,26\n10,34\n11,17\n11,28\n12,14\n12,20\n"
                    "12,24\n12,28\n13,26\n13,34\n13,34\n13,46\n14,26\n14,36\n14,60\n14,80\n15,20\n15,26\n15,54\n"
                    "16,32\n16,40\n17,32\n17,40\n17,50\n18,42\n18,56\n18,76\n18,84\n19,36\n19,46\n19,68\n20,32\n"
                    "20,48\n20,52\n20,56\n20,64\n22,66\n23,54\n24,70\n24,92\n24,93\n24,120\n25,85\n");
    const TProgramResult r = Stats({cars.string(), "--regress", "speed", "dist", "--format", "csv"});
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;
    figures = FiguresOf(r.Out);
    auto car = [&](const std::string& Name) { return Number(figures["regression//dist ~ speed/" + Name]); };
    ExpectRelative(car("slope_t"), 9.464, 5e-4, "slope's t");
    ExpectRelative(car("slope_p_value"), 1.49e-12, 5e-3, "slope's P");
    ExpectRelative(car("intercept_p_value"), 0.0123, 5e-3, "intercept's P");
    ExpectRelative(car("intercept_std_error"), 6.7584, 1e-4, "intercept's standard error");
    ExpectRelative(car("residual_std_error"), 15.38, 5e-4, "residual standard error");
    ExpectRelative(car("adjusted_r_squared"), 0.6438, 1e-4, "adjusted R squared");
    ExpectRelative(car("f_statistic"), 89.57, 1e-4, "F");
    EXPECT_EQ(figures["regression//dist ~ speed/f_p_value"], figures["regression//dist ~ speed/slope_p_value"]);

    // The same figures in text, as a table.
    const TProgramResult text = Stats({cars.string(), "--regress", "speed", "dist"});
    EXPECT_NE(text.Out.find("Slope        3.93241   0.415513        9.46399   1.48984e-12  [3.09696, 4.76785]\n"),
              std::string::npos)
        << text.Out;
    EXPECT_NE(text.Out.find("F statistic                            89.5671 on 1 and 48 degrees of freedom\n"),
              std::string::npos)
        << text.Out;
}

// A reader independent of ours: Python's json module, which also checks
// every figure against the same run's CSV output, number for number.
const char* const kJsonCheck = R"PY(
import csv, json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
assert set(doc) == {"input", "table", "where", "group_by", "reports"}, sorted(doc)
# CSV carries a label's bytes as the database holds them, UTF-8 or not.
rows = list(csv.DictReader(open(sys.argv[2], encoding="utf-8", errors="replace", newline="")))
count = 0
for report in doc["reports"]:
    assert set(report) - {"group"} == {"report", "fields", "figures"}, sorted(report)
    assert ("group" in report) == (doc["group_by"] is not None)
    for name, value in report["figures"].items():
        row = rows[count]
        count += 1
        assert row["report"] == report["report"] and row["figure"] == name, (row, name)
        if isinstance(value, dict):
            for side in ("lower", "upper"):
                assert (value[side] is None) == (row[side] == ""), (name, value, row)
                assert value[side] is None or float(row[side]) == value[side], (name, value, row)
        elif value is None:
            assert row["value"] == "", (name, row)
        elif isinstance(value, bool):
            assert row["value"] == ("true" if value else "false"), (name, row)
        elif isinstance(value, (int, float)):
            assert float(row["value"]) == value, (name, value, row)
        else:
            assert row["value"] == value, (name, value, row)
assert count == len(rows), (count, len(rows))
groups = [r["group"] for r in doc["reports"]] if doc["group_by"] is not None else []
print(len(doc["reports"]), "reports", count, "figures", json.dumps(groups, ensure_ascii=False))
)PY";

TEST_F(MoxlyrStatsTest, JsonReadsBackAndAgreesWithCsvAndTsv)
{
    const std::filesystem::path script = WriteFile("check.py", kJsonCheck);
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        std::string Summary;
    };
    const std::string db = FDatabase.string();
    const Case cases[] = {
        {"EveryReport", {db, "parts", "price", "stock", "--regress", "price", "stock"}, "3 reports 67 figures []"},
        {"Tests", {db, "parts", "price", "--mean-test", "3", "--var-test", "2", "--alternative", "less"},
         "2 reports 33 figures []"},
        {"Groups", {db, "parts", "price", "--group-by", "name", "--where", "price > 1"},
         "3 reports 57 figures [\"gear\", \"shaft\", \"spring\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> json = c.Args, csv = c.Args, tsv = c.Args;
        json.insert(json.end(), {"--format", "json"});
        csv.insert(csv.end(), {"--format", "csv"});
        tsv.insert(tsv.end(), {"--format", "tsv"});
        const TProgramResult j = Stats(json), v = Stats(csv), t = Stats(tsv);
        ASSERT_EQ(j.ExitStatus, 0) << j.Err;
        ASSERT_EQ(v.ExitStatus, 0) << v.Err;
        ASSERT_EQ(t.ExitStatus, 0) << t.Err;
        EXPECT_EQ(FiguresOf(t.Out, '\t'), FiguresOf(v.Out));
        const std::filesystem::path jsonFile = WriteFile("out.json", j.Out), csvFile = WriteFile("out.csv", v.Out);
        const TProgramResult check =
            RunProgram("/usr/bin/python3", {script.string(), jsonFile.string(), csvFile.string()}, FScratch.GetPath());
        EXPECT_EQ(check.ExitStatus, 0) << check.Err;
        EXPECT_EQ(check.Out, c.Summary + "\n") << j.Out;
    }
    // Figures the data leave undefined are null; names, labels and text
    // values of any bytes still make valid JSON.
    Exec("CREATE TABLE labels (g TEXT, v REAL);"
         "INSERT INTO labels VALUES ('say \"hi\"' || char(10) || 'x', 1), (CAST(x'C3FF' AS TEXT), 2), (NULL, 3);");
    const TProgramResult j = Stats({db, "labels", "v", "--group-by", "g", "--format", "json"});
    ASSERT_EQ(j.ExitStatus, 0) << j.Err;
    const TProgramResult v = Stats({db, "labels", "v", "--group-by", "g", "--format", "csv"});
    const std::filesystem::path jsonFile = WriteFile("out.json", j.Out), csvFile = WriteFile("out.csv", v.Out);
    const TProgramResult check =
        RunProgram("/usr/bin/python3", {script.string(), jsonFile.string(), csvFile.string()}, FScratch.GetPath());
    EXPECT_EQ(check.Out, "3 reports 57 figures [null, \"say \\\"hi\\\"\\nx\", \"\xEF\xBF\xBD\xEF\xBF\xBD\"]\n")
        << check.Err << j.Out;
    EXPECT_NE(j.Out.find("\"variance\": null"), std::string::npos) << j.Out;
}

TEST_F(MoxlyrStatsTest, NumbersAreReadByTheirOwnStorageClass)
{
    // .import --csv makes TEXT columns; values of an untyped column keep
    // the class each was stored with.
    const std::filesystem::path imported = WriteFile("imported.csv", "v,w\n1.5,x\n2.5,y\n4,z\n");
    const std::string db = FDatabase.string();
    const TProgramResult shell =
        RunProgram("/usr/bin/sqlite3", {db, ".import --csv " + imported.string() + " imported"}, FScratch.GetPath());
    ASSERT_EQ(shell.ExitStatus, 0) << shell.Err;
    Exec("CREATE TABLE mixed (v); INSERT INTO mixed VALUES (1), (2.5), (3), (' 4e0 ');"
         "CREATE TABLE unbounded (v); INSERT INTO unbounded VALUES (1e999), (1), (2);"
         "CREATE TABLE notes (v TEXT); INSERT INTO notes VALUES ('1'), ('2'), ('n/a'), ('3');"
         "CREATE TABLE big (v TEXT); INSERT INTO big VALUES ('1'), ('1e999');"
         "CREATE TABLE blobs (v); INSERT INTO blobs VALUES (1), (x'0102');");
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int Status;
        std::string Expected;  // in the output, or in the error
    };
    const Case cases[] = {
        {"ImportedText", {"imported", "v", "--format", "csv"}, 0, "descriptive,v,mean,2.6666666666666665,,"},
        {"MixedClasses", {"mixed", "v", "--format", "csv"}, 0, "descriptive,v,sum,10.5,,"},
        {"InfinityNamesItsRow", {"unbounded", "v"}, 2,
         "moxlyr-stats: unbounded.v at rowid 1 holds Inf, which is not a finite number (--skip-bad leaves such rows "
         "out)\n"},
        {"InfinitySkipped", {"unbounded", "v", "--skip-bad", "--format", "csv"}, 0, "descriptive,v,median,1.5,,"},
        {"TextNamesItsRow", {"notes", "v"}, 2,
         "moxlyr-stats: notes.v at rowid 3 holds 'n/a', which is not a number (--skip-bad leaves such rows out)\n"},
        {"TextSkipped", {"notes", "v", "--skip-bad", "--format", "csv"}, 0, "descriptive,v,rows_not_numbers,1,,"},
        {"TextBeyondRange", {"big", "v"}, 2, "big.v at rowid 2 holds '1e999', which is not a finite number"},
        {"Blob", {"blobs", "v"}, 2, "blobs.v at rowid 2 holds a BLOB of 2 bytes, which is not a number"},
        {"TextColumnOfWords", {"parts", "name"}, 2, "parts.name at rowid 1 holds 'bolt', which is not a number"},
        {"AllSkipped", {"parts", "name", "--skip-bad"}, 2, "table parts has no row where name holds a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> args{db};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TProgramResult result = Stats(args);
        EXPECT_EQ(result.ExitStatus, c.Status) << result.Err;
        const std::string& stream = c.Status == 0 ? result.Out : result.Err;
        EXPECT_NE(stream.find(c.Expected), std::string::npos) << stream;
    }
}

// Numeric text in a TEXT column is read by the tool's own rule, CSV cells
// by SQLite's NUMERIC affinity: the two must agree on every text.
TEST_F(MoxlyrStatsTest, NumericTextIsReadAsSqliteReadsIt)
{
    const std::vector<std::string> texts = {
        "1", "2.5", " 3 ", "1e5", "1e", ".5", "5.", ".", "+.5", "-", "0x10", "1e999", "-1e999", "inf", "nan",
        "\t7\n", "\v8", "\f9", "1 2", "99999999999999999999", "1e-400", "1,5", " ", "+-1", "1E-2", "00012",
        "1.5e3.2", "e5", "1ee5", "12abc", "\r4\r", "1\xC2\xA0", "-0", "1e+5", "1.e2"};
    std::string sql = "CREATE TABLE texts (k TEXT, v TEXT);", csv = "k,v\n";
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string hex, quoted = "\"";
        for (unsigned char c : texts[i]) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", c);
            hex += pair;
            quoted += c == '"' ? std::string("\"\"") : std::string(1, static_cast<char>(c));
        }
        const std::string key = "k" + std::to_string(100 + i);
        sql += "INSERT INTO texts VALUES ('" + key + "', CAST(X'" + hex + "' AS TEXT));";
        csv += key + "," + quoted + "\"\n";
    }
    Exec(sql);
    const std::filesystem::path file = WriteFile("texts.csv", csv);
    const TProgramResult text =
        Stats({FDatabase.string(), "texts", "v", "--group-by", "k", "--skip-bad", "--format", "csv"});
    const TProgramResult cells = Stats({file.string(), "v", "--group-by", "k", "--skip-bad", "--format", "csv"});
    ASSERT_EQ(text.ExitStatus, 0) << text.Err;
    ASSERT_EQ(cells.ExitStatus, 0) << cells.Err;
    const auto fromText = FiguresOf(text.Out), fromCells = FiguresOf(cells.Out);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("'" + texts[i] + "'");
        const std::string key = "descriptive/k" + std::to_string(100 + i) + "/v/";
        EXPECT_EQ(fromText.at(key + "rows_not_numbers"), fromCells.at(key + "rows_not_numbers"));
        EXPECT_EQ(fromText.at(key + "sum"), fromCells.at(key + "sum"));
    }
    // Some are numbers, some are not.
    EXPECT_EQ(fromText.at("descriptive/k102/v/sum"), "3");
    EXPECT_EQ(fromText.at("descriptive/k110/v/rows_not_numbers"), "1");
}

TEST_F(MoxlyrStatsTest, WhereAndGroupByPickAndSplitTheRows)
{
    Exec("CREATE TABLE readings (site TEXT, depth INTEGER, v REAL);"
         "INSERT INTO readings VALUES ('north', 10, 1), ('south', 2, 2), ('east', 10, 3), ('north', 2, 4),"
         " ('south', 10, 5), ('east', 2, 6), ('north', 10, 7), ('south', 2, 8), ('east', 10, -1);");
    const std::string db = FDatabase.string();
    const TProgramResult text = Stats({db, "readings", "v", "--group-by", "site", "--where", "v > 0"});
    ASSERT_EQ(text.ExitStatus, 0) << text.Err;
    EXPECT_EQ(Headings(text.Out), (std::vector<std::string>{
                                      "Descriptive statistics of v in readings for site = east (2 rows)",
                                      "Descriptive statistics of v in readings for site = north (3 rows)",
                                      "Descriptive statistics of v in readings for site = south (3 rows)",
                                  }));
    const TProgramResult csv = Stats({db, "readings", "v", "--group-by", "site", "--where", "v > 0", "--format=csv"});
    const auto figures = FiguresOf(csv.Out);
    EXPECT_EQ(figures.at("descriptive/east/v/mean"), "4.5");
    EXPECT_EQ(figures.at("descriptive/north/v/mean"), "4");
    EXPECT_EQ(figures.at("descriptive/south/v/mean"), "5");
    // Numbers group in numeric order, not as text.
    const TProgramResult depths = Stats({db, "readings", "v", "--group-by", "DEPTH"});
    EXPECT_EQ(Headings(depths.Out), (std::vector<std::string>{
                                        "Descriptive statistics of v in readings for depth = 2 (4 rows)",
                                        "Descriptive statistics of v in readings for depth = 10 (5 rows)",
                                    }));
    struct Bad {
        const char* Name;
        std::string Where;
        std::string Message;
    };
    const Bad bad[] = {
        {"SyntaxError", "v >", "moxlyr-stats: --where: near \")\": syntax error\n"},
        {"UnknownColumn", "w > 1", "moxlyr-stats: --where: no such column: w\n"},
        {"NothingMatches", "v > 100", "moxlyr-stats: no row of table readings meets the --where condition\n"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.Name);
        const TProgramResult result = Stats({db, "readings", "v", "--where", b.Where});
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err, b.Message);
    }
}

TEST_F(MoxlyrStatsTest, WhereCannotRunASecondStatementOrWrite)
{
    const std::string before = ReadFile(FDatabase);
    const std::string db = FDatabase.string();
    const char* const attempts[] = {
        "1; DROP TABLE parts",
        "1); DROP TABLE parts; --",
        "1) UNION SELECT 1 FROM parts; DELETE FROM parts; --",
        "(SELECT count(*) FROM pragma_table_info('parts')) > 0",
        "load_extension('x') IS NULL",
    };
    for (const char* where : attempts) {
        SCOPED_TRACE(where);
        const TProgramResult result = Stats({db, "parts", "price", "--where", where});
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err.find("moxlyr-stats: "), 0u) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
    EXPECT_EQ(ReadFile(FDatabase), before);
}

TEST_F(MoxlyrStatsTest, CsvInputFollowsRfc4180)
{
    // A byte-order mark, CR LF line ends, quoted fields with commas, quotes
    // and a line break, empty cells, a blank line; the same from standard
    // input.
    const std::string text = "\xEF\xBB\xBF" "item,\"unit price\",note\r\n"
                             "bolt,0.25,\"plain, zinc\"\r\n"
                             "nut,,\"says \"\"hi\"\"\"\r\n"
                             "\r\n"
                             "washer,\"1.75\",\"two\r\nlines\"\r\n"
                             "gear,12,\r\n";
    const std::filesystem::path file = WriteFile("items.csv", text);
    const TProgramResult result = Stats({file.string(), "unit price", "--format", "csv"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    auto figures = FiguresOf(result.Out);
    EXPECT_EQ(figures["descriptive//unit price/count"], "3");
    EXPECT_EQ(figures["descriptive//unit price/sum"], "14");
    EXPECT_EQ(figures["descriptive//unit price/rows_with_nulls"], "1");
    const TProgramResult piped = Stats({"-", "unit price", "--format", "csv"}, file);
    ASSERT_EQ(piped.ExitStatus, 0) << piped.Err;
    EXPECT_EQ(piped.Out, result.Out);
    const std::filesystem::path plain = WriteFile("items.txt", text);
    EXPECT_EQ(Stats({plain.string(), "--csv", "unit price", "--format", "csv"}).Out, result.Out);
    // --where and --group-by work on CSV too.
    const TProgramResult grouped = Stats({file.string(), "unit price", "--group-by", "item", "--where",
                                          "\"unit price\" > 1", "--format", "csv"});
    ASSERT_EQ(grouped.ExitStatus, 0) << grouped.Err;
    figures = FiguresOf(grouped.Out);
    EXPECT_EQ(figures["descriptive/gear/unit price/mean"], "12");
    EXPECT_EQ(figures["descriptive/washer/unit price/mean"], "1.75");

    struct Bad {
        const char* Name;
        std::string Text;
        std::string Message;
    };
    const Bad bad[] = {
        {"RaggedRow", "a,b\n1,2\n3\n", "bad.csv line 3: 1 fields where the header row has 2"},
        {"UnclosedQuote", "a,b\n1,\"2\n3,4\n", "bad.csv line 2: a quoted field is not closed"},
        {"TextAfterQuote", "a,b\n1,\"2\"x\n", "bad.csv line 2: text after the closing quote of a field"},
        {"QuoteInsideField", "a,b\n1,2\"\n", "bad.csv line 2: a quote inside a field that does not start with one"},
        {"NulByte", std::string("a,b\n1,2\0\n", 9), "bad.csv line 2: a NUL byte; this is not CSV text"},
        {"NameTwice", "a,A\n1,2\n", "bad.csv: the header row names the column A twice"},
        {"NameMissing", "a,,b\n1,2,3\n", "bad.csv: column 2 of the header row has no name"},
        {"NoHeader", "", "bad.csv is empty: a header row naming the columns is needed"},
        {"NoRows", "a,b\n", "bad.csv is empty"},
        {"NotANumber", "a,b\n1,2\nx,3\n", "bad.csv.a at line 3 holds 'x', which is not a number"},
        {"NoSuchColumn", "b\n1\n", "no such field: bad.csv.a"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.Name);
        const std::filesystem::path path = WriteFile("bad.csv", b.Text);
        std::string message = b.Message;
        message.replace(message.find("bad.csv"), 7, path.string());
        const TProgramResult failed = Stats({path.string(), "a"});
        EXPECT_EQ(failed.ExitStatus, 2);
        EXPECT_EQ(failed.Err.find("moxlyr-stats: " + message), 0u) << failed.Err;
        EXPECT_EQ(std::count(failed.Err.begin(), failed.Err.end(), '\n'), 1) << failed.Err;
    }
}

TEST_F(MoxlyrStatsTest, NamesMatchExactlyAsTheDatabaseHoldsThem)
{
    // A table and column named in Japanese beside a table "??": no name
    // may reach SQLite through a conversion that turns 温度 into ??.
    Exec("CREATE TABLE \"温度\" (\"値\" REAL); INSERT INTO \"温度\" VALUES (1), (2), (4);"
         "CREATE TABLE \"??\" (\"??\" REAL); INSERT INTO \"??\" VALUES (100);");
    const std::string db = FDatabase.string();
    const TProgramResult result = Stats({db, "温度", "値", "--format", "csv"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(FiguresOf(result.Out)["descriptive//値/sum"], "7");
    const TProgramResult text = Stats({db, "温度", "値"});
    EXPECT_EQ(Headings(text.Out), (std::vector<std::string>{"Descriptive statistics of 値 in 温度 (3 rows)"}));
    const TProgramResult table = Stats({db, "湿度", "値"});
    EXPECT_EQ(table.ExitStatus, 2);
    EXPECT_EQ(table.Err, "moxlyr-stats: no such table: 湿度\n");
    const TProgramResult field = Stats({db, "温度", "数"});
    EXPECT_EQ(field.ExitStatus, 2);
    EXPECT_EQ(field.Err, "moxlyr-stats: no such field: 温度.数\n");
}

TEST_F(MoxlyrStatsTest, DatabaseIsOnlyRead)
{
    // A writer that stopped without closing leaves its last rows in the
    // write-ahead log; a reader that could write would fold them into the
    // database and delete the log.
    const std::filesystem::path wal = FScratch.GetPath() / "log.sqlite";
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(wal.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE t (v REAL); INSERT INTO t VALUES (1), (2), (3), (10);",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    const std::filesystem::path log = wal.string() + "-wal";
    ASSERT_TRUE(std::filesystem::exists(log));
    const std::string database = ReadFile(wal), logBytes = ReadFile(log);
    const TProgramResult result = Stats({wal.string(), "t", "v", "--format", "csv"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(FiguresOf(result.Out)["descriptive//v/sum"], "16");
    EXPECT_EQ(ReadFile(wal), database);
    ASSERT_TRUE(std::filesystem::exists(log));
    EXPECT_EQ(ReadFile(log), logBytes);
}

TEST_F(MoxlyrStatsTest, BadInputGetsOneLineAndStatusTwo)
{
    const std::string db = FDatabase.string();
    const std::string missing = (FScratch.GetPath() / "missing.sqlite").string();
    const std::string notDb = (FScratch.GetPath() / "notes.txt").string();
    std::ofstream(notDb) << "shopping list: bolts, nuts\n";
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        std::string Message;
    };
    const Case cases[] = {
        {"NoSuchFile", {missing, "parts", "price"}, "no such database file: " + missing},
        {"NoSuchCsvFile", {missing + ".csv", "price"}, "no such CSV file: " + missing + ".csv"},
        {"NotADatabase", {notDb, "parts", "price"}, "file is not a database"},
        {"NoSuchTable", {db, "prats", "price"}, "no such table: prats"},
        // A double-quoted name that is no column would be a text literal
        // to SQLite; the tool must refuse it rather than read text.
        {"NoSuchField", {db, "parts", "prize"}, "no such field: parts.prize"},
        {"NoSuchGroupColumn", {db, "parts", "price", "--group-by", "kind"}, "no such field: parts.kind"},
        {"EmptyTable", {db, "empty", "x"}, "table empty is empty"},
        {"NoInput", {}, "no input given"},
        {"NoTable", {db}, "no table given"},
        {"NoField", {db, "parts"}, "no field given"},
        {"UnknownOption", {db, "parts", "price", "--mode"}, "unknown option --mode"},
        {"DecimalsOutOfRange", {db, "parts", "price", "--decimals", "19"}, "--decimals needs a whole number"},
        {"DigitsOutOfRange", {db, "parts", "price", "--digits", "0"}, "--digits needs a whole number from 1 to 18"},
        {"DigitsAndDecimals", {db, "parts", "price", "--digits", "3", "--decimals", "2"},
         "--digits and --decimals exclude each other"},
        {"UnknownFormat", {db, "parts", "price", "--format", "xml"}, "--format needs text, csv, tsv or json"},
        {"ConfidenceOutOfRange", {db, "parts", "price", "--mean-test", "1", "--confidence", "100"}, "between 0 and 100"},
        {"MeanNotANumber", {db, "parts", "price", "--mean-test", "five"}, "--mean-test needs a number, not 'five'"},
        {"MeanNaN", {db, "parts", "price", "--mean-test", "nan"}, "--mean-test needs a finite number, not 'nan'"},
        {"VarianceInfinite", {db, "parts", "price", "--var-test", "inf"}, "--var-test needs a finite number"},
        {"VarianceNotPositive", {db, "parts", "price", "--var-test", "-1"}, "--var-test needs a variance above 0"},
        {"UnknownAlternative", {db, "parts", "price", "--mean-test", "1", "--alternative", "below"}, "--alternative needs"},
        {"AlternativeWithoutTest", {db, "parts", "price", "--alternative", "less"},
         "--alternative needs --mean-test or --var-test"},
        {"PopulationWithTests", {db, "parts", "price", "--var-test", "1", "--population"},
         "--population needs descriptive statistics"},
        {"EmptyWhere", {db, "parts", "price", "--where="}, "--where needs a value"},
        {"RegressionFieldMissing", {db, "parts", "--regress", "price"}, "--regress needs a value"},
        {"RegressionNoSuchField", {db, "parts", "--regress", "price", "weight"}, "no such field: parts.weight"},
        {"DecimalsMissing", {db, "parts", "price", "--decimals"}, "--decimals needs a value"},
        {"ExtraField", {db, "parts", "price", "stock", "more"}, "no such field: parts.more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TProgramResult result = Stats(c.Args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err.find("moxlyr-stats: "), 0u) << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(MoxlyrStatsTest, ProgressGoesOnlyToATerminal)
{
    Exec("CREATE TABLE readings (v REAL);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1100000)"
         " INSERT INTO readings SELECT i % 1000 FROM n;");
    const std::vector<std::string> args{FDatabase.string(), "readings", "v"};
    const TProgramResult onTerminal = RunProgramOnTerminal(StatsProgram, args, FScratch.GetPath());
    ASSERT_EQ(onTerminal.ExitStatus, 0) << onTerminal.Err;
    EXPECT_NE(onTerminal.Out.find("Number of values     1100000"), std::string::npos) << onTerminal.Out;
    EXPECT_NE(onTerminal.Err.find("moxlyr-stats: reading readings: 1048576 rows"), std::string::npos)
        << onTerminal.Err;
    EXPECT_NE(onTerminal.Err.find("moxlyr-stats: Descriptive statistics of v: 50%"), std::string::npos);
    EXPECT_NE(onTerminal.Err.find("Descriptive statistics of v: done"), std::string::npos);

    const TProgramResult toFile = Stats(args);
    ASSERT_EQ(toFile.ExitStatus, 0) << toFile.Err;
    EXPECT_EQ(toFile.Out, onTerminal.Out);
    EXPECT_EQ(toFile.Err, "");
}

TEST_F(MoxlyrStatsTest, HelpPrintsUsage)
{
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const TProgramResult result = Stats({option});
        EXPECT_EQ(result.ExitStatus, 0);
        EXPECT_EQ(result.Out.find("usage: moxlyr-stats DB TABLE FIELD..."), 0u) << result.Out;
        EXPECT_NE(result.Out.find("--format text|csv|tsv|json"), std::string::npos);
    }
}

// ---------------------------------------------------------------- a PostgreSQL server

class MoxlyrStatsServerTest : public MoxlyrStatsTest {
protected:
    void SetUp() override
    {
        if (const std::string why = datatest::PgScratch::Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        MoxlyrStatsTest::SetUp();
        FServer = std::make_unique<datatest::PgScratch>();
        // The same rows as the file's table, in the server's own types.
        ASSERT_EQ(FServer->Exec("CREATE TABLE parts (id serial PRIMARY KEY, name text, price float8, stock int8,"
                                " cost numeric(10, 2), sold boolean);"
                                "INSERT INTO parts (name, price, stock, cost, sold) VALUES"
                                " ('bolt', 0.25, 1200, 0.10, true), ('nut', 0.1, 3400, 0.05, false),"
                                " ('washer', 0.05, 900, 0.02, true), ('gear', 12.5, 40, 6.25, true),"
                                " ('shaft', 31.75, 12, 20.00, false), ('spring', 1.2, NULL, 0.60, true)"),
                  "");
    }

    std::unique_ptr<datatest::PgScratch> FServer;
};

TEST_F(MoxlyrStatsServerTest, ServerTableGivesTheFilesFigures)
{
    const std::string db = FDatabase.string();
    const std::vector<std::vector<std::string>> runs = {
        {"price", "stock"},
        {"price", "--where", "stock > 100", "--group-by", "name"},
        {"--regress", "stock", "price", "--mean-test", "5", "price"},
    };
    for (const std::vector<std::string>& run : runs) {
        std::vector<std::string> onFile = {db, "parts"}, onServer = {FServer->Uri(), "Parts"};
        for (const std::string& arg : run) {
            onFile.push_back(arg);
            onServer.push_back(arg);
        }
        onFile.push_back("--format=csv");
        onServer.push_back("--format=csv");
        const TProgramResult file = Stats(onFile), server = Stats(onServer);
        ASSERT_EQ(server.ExitStatus, 0) << server.Err;
        EXPECT_EQ(server.Out, file.Out);
    }
    // Numeric, integer and Boolean columns are numbers too.
    const TProgramResult kinds = Stats({FServer->Uri(), "parts", "cost", "sold", "--format=csv"});
    ASSERT_EQ(kinds.ExitStatus, 0) << kinds.Err;
    EXPECT_EQ(FiguresOf(kinds.Out)["descriptive//cost/sum"], "27.02");
    EXPECT_EQ(FiguresOf(kinds.Out)["descriptive//sold/sum"], "4");
    const TProgramResult text = Stats({FServer->Uri(), "parts", "name"});
    EXPECT_EQ(text.ExitStatus, 2);
    EXPECT_NE(text.Err.find("'bolt'"), std::string::npos) << text.Err;
}

TEST_F(MoxlyrStatsServerTest, ServerConditionCannotWriteOrRunASecondStatement)
{
    const char* const attempts[] = {
        "1; DROP TABLE parts",
        "true); DROP TABLE parts; --",
        "nextval('parts_id_seq') > 0",
        "pg_catalog.set_config('transaction_read_only', 'off', true) IS NOT NULL AND nextval('parts_id_seq') > 0",
    };
    for (const char* where : attempts) {
        SCOPED_TRACE(where);
        const TProgramResult result = Stats({FServer->Uri(), "parts", "price", "--where", where});
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err.find("moxlyr-stats: "), 0u) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
    EXPECT_EQ(FServer->Exec("SELECT count(*), (SELECT last_value FROM parts_id_seq) FROM parts"), "6|6\n");
}

TEST_F(MoxlyrStatsServerTest, PasswordIsNeverPrinted)
{
    // The test server trusts its socket, so a password in the URI is
    // accepted and ignored.
    const std::string password = "Wh1stle-s3cret";
    const TProgramResult json = Stats({FServer->Uri(password), "parts", "price", "--format=json"});
    ASSERT_EQ(json.ExitStatus, 0) << json.Err;
    EXPECT_EQ(json.Out.find(password), std::string::npos) << json.Out;
    EXPECT_NE(json.Out.find("\"input\": \"postgresql://"), std::string::npos) << json.Out;
    const std::string withParameter = FServer->Uri() + "&password=" + password;
    const TProgramResult missing = Stats({withParameter, "prats", "price"});
    EXPECT_EQ(missing.ExitStatus, 2);
    EXPECT_NE(missing.Err.find("no such table: prats"), std::string::npos) << missing.Err;
    const TProgramResult refused = Stats({"postgresql://nobody:" + password + "@%2Fno%2Fsuch%2Fdir/db", "t", "x"});
    EXPECT_EQ(refused.ExitStatus, 2);
    EXPECT_NE(refused.Err.find("moxlyr-stats: cannot connect to the server: "), std::string::npos) << refused.Err;
    for (const TProgramResult* r : {&json, &missing, &refused})
        EXPECT_EQ(r->Err.find(password), std::string::npos) << r->Err;
}

}  // namespace
