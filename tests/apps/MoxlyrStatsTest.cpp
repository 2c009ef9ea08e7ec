// moxlyr-stats run as a user runs it, on tables the tests create.
#include "ProgramRunner.h"

#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "vcl/data/SQLiteDS.h"
#include "vcl/rtl/SysUtils.h"

#include <sqlite3.h>

#include <functional>

namespace {

using moxlyr::apps_testing::RunProgram;
using moxlyr::apps_testing::TProgramResult;
using moxlyr::apps_testing::TScratchDir;

using TBuildFn = std::function<vcl::TStringList*(vcl::TDataSource* Source)>;

const std::filesystem::path StatsProgram = MOXLYR_BINARY_DIR "/apps/moxlyr-stats/moxlyr-stats";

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

    void Exec(const std::string& Sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(FDatabase.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, Sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    TProgramResult Stats(std::vector<std::string> Args)
    {
        return RunProgram(StatsProgram, Args, FScratch.GetPath());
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

std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The printed report is the component's, each caption and value in two
// columns: the tab becomes a run of at least two blanks.
void ExpectSameReport(const std::vector<std::string>& Printed, const std::vector<std::string>& Component)
{
    ASSERT_EQ(Printed.size(), Component.size());
    for (size_t i = 0; i < Printed.size(); ++i) {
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
TBuildFn Describe(const char* Field, uint8_t Decimals)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDBDescStats> stats(new moxlyr::TMoxDBDescStats(nullptr));
        stats->SetDataSource(Source);
        stats->SetDataField(Field);
        stats->SetDecimalPlaces(Decimals);
        stats->RefreshStats();
        return stats->DescStats();
    };
}

TBuildFn Regress(const char* X, const char* Y)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDbLinReg> regression(new moxlyr::TMoxDbLinReg(nullptr));
        regression->SetDataSource(Source);
        regression->SetXDataField(X);
        regression->SetYDataField(Y);
        regression->RefreshStats();
        return regression->AnalysisDetails();
    };
}

TBuildFn MeanTest(const char* Field, long double Mean, long double Confidence, moxlyr::TMoxAltHypType Alternative)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDBHypMean> test(new moxlyr::TMoxDBHypMean(nullptr));
        test->SetDataSource(Source);
        test->SetDataField(Field);
        test->SetMeanPop(Mean);
        test->SetConfidence(Confidence);
        test->SetAltHypType(Alternative);
        test->RefreshStats();
        return test->AnalysisDetails();
    };
}

TBuildFn VarTest(const char* Field, long double Variance)
{
    return [=](vcl::TDataSource* Source) {
        vcl::Owned<moxlyr::TMoxDBHypVar> test(new moxlyr::TMoxDBHypVar(nullptr));
        test->SetDataSource(Source);
        test->SetDataField(Field);
        test->SetVarPop(Variance);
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

TEST_F(MoxlyrStatsTest, ReportsAreTheComponentsReports)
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
        {"Descriptive", {"parts", "price"}, {{prices, Describe("price", 4)}}},
        {"TwoDecimals", {"parts", "price", "--decimals", "2"}, {{prices, Describe("price", 2)}}},
        {"InlineValue", {"parts", "price", "--decimals=0"}, {{prices, Describe("price", 0)}}},
        {"FieldNameIgnoresCase", {"parts", "PRICE"}, {{prices, Describe("price", 4)}}},
        {"QuotesInNames", {"odd \"name", "v\"1"}, {{"SELECT \"v\"\"1\" FROM \"odd \"\"name\"", Describe("v\"1", 4)}}},
        {"Regression", {"parts", "--regress", "price", "stock"},
         {{"SELECT price, stock FROM parts WHERE stock IS NOT NULL", Regress("price", "stock")}}},
        {"RegressionOnItself", {"parts", "--regress", "price", "price"}, {{prices, Regress("price", "price")}}},
        {"MeanTest", {"parts", "price", "--mean-test", "5"}, {{prices, MeanTest("price", 5, 95, moxlyr::ahtNotEqual)}}},
        {"MeanTestOneSided", {"parts", "price", "--mean-test=1", "--alternative", "greater", "--confidence", "99"},
         {{prices, MeanTest("price", 1, 99, moxlyr::ahtGreater)}}},
        {"BothTests", {"parts", "price", "--mean-test", "2", "--var-test", "100"},
         {{prices, MeanTest("price", 2, 95, moxlyr::ahtNotEqual)}, {prices, VarTest("price", 100)}}},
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
            ExpectSameReport(printed[i], ComponentReport(c.Expected[i].Query, c.Expected[i].Build));
    }
}

TEST_F(MoxlyrStatsTest, RowsWithNullsAreLeftOut)
{
    const TProgramResult result = Stats({FDatabase.string(), "parts", "stock"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    std::vector<std::string> printed = SplitLines(result.Out);
    ASSERT_FALSE(printed.empty());
    EXPECT_NE(printed.front().find("(5 rows; 1 with nulls left out)"), std::string::npos) << printed.front();
    printed.erase(printed.begin());
    ExpectSameReport(printed, ComponentReport("SELECT stock FROM parts WHERE stock IS NOT NULL", Describe("stock", 4)));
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
        {"NotADatabase", {notDb, "parts", "price"}, "file is not a database"},
        {"NoSuchTable", {db, "prats", "price"}, "no such table: prats"},
        // A double-quoted name that is no column would be a text literal
        // to SQLite; the tool must refuse it rather than read text.
        {"NoSuchField", {db, "parts", "prize"}, "no such field: parts.prize"},
        {"TextField", {db, "parts", "name"}, "field parts.name is not numeric"},
        {"EmptyTable", {db, "empty", "x"}, "table empty is empty"},
        {"NoTable", {db}, "no table given"},
        {"NoField", {db, "parts"}, "no field given"},
        {"UnknownOption", {db, "parts", "price", "--mode"}, "unknown option --mode"},
        {"DecimalsOutOfRange", {db, "parts", "price", "--decimals", "19"}, "--decimals needs a whole number"},
        {"ConfidenceOutOfRange", {db, "parts", "price", "--mean-test", "1", "--confidence", "100"}, "between 0 and 100"},
        {"MeanNotANumber", {db, "parts", "price", "--mean-test", "five"}, "--mean-test needs a number, not 'five'"},
        {"VarianceNotPositive", {db, "parts", "price", "--var-test", "-1"}, "--var-test needs a variance above 0"},
        {"UnknownAlternative", {db, "parts", "price", "--mean-test", "1", "--alternative", "below"}, "--alternative needs"},
        {"RegressionFieldMissing", {db, "parts", "--regress", "price"}, "--regress needs a value"},
        {"RegressionNoSuchField", {db, "parts", "--regress", "price", "weight"}, "no such field: parts.weight"},
        {"DecimalsMissing", {db, "parts", "price", "--decimals"}, "--decimals needs a value"},
        {"ExtraArgument", {db, "parts", "price", "stock", "more"}, "unexpected argument"},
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

TEST_F(MoxlyrStatsTest, LargeTablesShowProgressSmallOnesDoNot)
{
    Exec("CREATE TABLE readings (v REAL);"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000001)"
         " INSERT INTO readings SELECT i % 1000 FROM n;");
    const TProgramResult large = Stats({FDatabase.string(), "readings", "v"});
    ASSERT_EQ(large.ExitStatus, 0) << large.Err;
    EXPECT_NE(large.Out.find("Number of values     1000001"), std::string::npos) << large.Out;
    EXPECT_NE(large.Err.find("loading 1000001 rows of readings"), std::string::npos) << large.Err;
    EXPECT_NE(large.Err.find(": 50%"), std::string::npos);
    EXPECT_NE(large.Err.find(": done\n"), std::string::npos);

    const TProgramResult small = Stats({FDatabase.string(), "parts", "price"});
    ASSERT_EQ(small.ExitStatus, 0) << small.Err;
    EXPECT_EQ(small.Err, "");
}

TEST_F(MoxlyrStatsTest, HelpPrintsUsage)
{
    const TProgramResult result = Stats({"--help"});
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out.find("usage: moxlyr-stats DB TABLE FIELD"), 0u) << result.Out;
}

}  // namespace
