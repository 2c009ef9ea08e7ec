// The descriptive statistics component: collecting on request, the results
// and the report line by line, Population and the update bracket, the
// preconditions, the published properties, and accuracy on reference data.
#include "db/MoxLyrDbDescStats.h"

#include "db/MoxLyrDbStats.h"
#include "sibling/MoxDescStats.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/Streaming.h"

#include "../vcl/data/DataSetFixtures.h"
#include "../sibling/OffsetData.h"
#include "StatsReportLines.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

using namespace vcl;
using namespace moxlyr;
using statstest::Lines;
using statstest::LinesOf;
using statstest::Line;
using datatest::ExpectError;
using datatest::Row;

namespace {

class MoxLyrDbDescStatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = new TDataSource(root.get());
        source->SetName("Source1");
        stats = new TMoxDBDescStats(root.get());
        stats->SetName("Stats1");
    }

    // A fresh table "Table1" with the float field X (a NaN is a null), bound
    // to the component and collected.
    void Refresh(const std::vector<double>& values)
    {
        Load(values);
        stats->RefreshStats();
    }

    void Load(const std::vector<double>& values)
    {
        std::vector<Row> rows;
        for (double v : values)
            rows.push_back(Row{std::isnan(v) ? Variant::Null() : Variant(v)});
        if (ds)
            ds->Free();
        ds = datatest::MakeMemTable(root.get(), {{"X", ftFloat}, {"S", ftString, 10}}, rows);
        source->SetDataSet(ds);
        stats->SetDataSource(source);
        stats->SetDataField("X");
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
    TMoxDBDescStats* stats = nullptr;
};

const std::vector<double> kEight{2, 4, 4, 4, 5, 5, 7, 9};
const double kNull = std::nan("");

TEST_F(MoxLyrDbDescStatsTest, FreshComponentHasNoValuesAndReportsAnEmptyVector)
{
    EXPECT_EQ(stats->GetNoOfValues(), 0);
    EXPECT_EQ(stats->GetDecimalPlaces(), 4);
    EXPECT_FALSE(stats->GetPopulation());
    for (Extended r : {stats->GetMaximum(), stats->GetMean(), stats->GetMedian(), stats->GetMinimum(),
                       stats->GetMode(), stats->GetStdDev(), stats->GetSum(), stats->GetSumSq(),
                       stats->GetVariance(), stats->GetSkew(), stats->GetKurtosis(), stats->GetQuartile1(),
                       stats->GetQuartile3(), stats->GetIQR()})
        EXPECT_EQ(r, 0);
    EXPECT_EQ(LinesOf(stats->DescStats()), Lines{rsVectorIsEmpty});
}

TEST_F(MoxLyrDbDescStatsTest, SampleReportListsEveryFigure)
{
    // Mean 5, squared deviations 32, S3 = 42, S4 = 356; sample variance 32/7.
    Refresh(kEight);
    EXPECT_EQ(stats->GetNoOfValues(), 8);
    EXPECT_NEAR(stats->GetVariance(), 32.0L / 7, 1e-17L);
    EXPECT_TRUE(stats->GetHasMode());
    EXPECT_EQ(LinesOf(stats->DescStats()), (Lines{
        Line(rsDSNoOfValues, "8"),
        Line(rsDSMaximum, "9.0000"),
        Line(rsDSMinimum, "2.0000"),
        Line(rsDSRange, "7.0000"),
        Line(rsDSSum, "40.0000"),
        Line(rsDSSumSQ, "232.0000"),
        Line(rsDSMean, "5.0000"),
        Line(rsDSMode, "4.0000"),
        Line(rsDSMedian, "4.5000"),
        Line(rsDSVariance, "4.5714"),
        Line(rsDSStdDev, "2.1381"),
        Line(rsDSKurtosis, "0.9406"),  // 8·9·356 / ((32/7)²·7·6·5) − 3·49/30
        Line(rsDSSkew, "0.8185"),      // 8·42 / ((32/7)^1.5·7·6)
        Line(rsDSQtr1, "4.0000"),
        Line(rsDSQtr3, "5.5000"),
        Line(rsDSIQR, "1.5000"),
    }));
}

TEST_F(MoxLyrDbDescStatsTest, PopulationDividesByCountAndUsesPopulationMoments)
{
    Refresh(kEight);
    stats->SetPopulation(true);
    stats->SetDecimalPlaces(5);
    const Lines lines = LinesOf(stats->DescStats());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[9], Line(rsDSVariance, "4.00000"));
    EXPECT_EQ(lines[10], Line(rsDSStdDev, "2.00000"));
    EXPECT_EQ(lines[11], Line(rsDSKurtosis, "-0.21875"));  // 356 / (8·16) − 3
    EXPECT_EQ(lines[12], Line(rsDSSkew, "0.65625"));       // 42 / (8·8)
}

TEST_F(MoxLyrDbDescStatsTest, FewOrEqualValuesStateTheMissingFiguresInWords)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;
        bool Population;
        Lines Spread;  // the variance to skew lines
    };
    const Case cases[] = {
        {"OneSampleValue", {3}, false, {rsDSNEVariance, rsDSNEStdDev, rsDSNEKurtosis, rsDSNESkew}},
        {"OnePopulationValue", {3}, true,
         {Line(rsDSVariance, "0.0000"), Line(rsDSStdDev, "0.0000"), rsDSNEKurtosis, rsDSNESkew}},
        {"ThreeValues", {1, 2, 6}, false,
         {Line(rsDSVariance, "7.0000"), Line(rsDSStdDev, "2.6458"), rsDSNEKurtosis, Line(rsDSSkew, "1.4579")}},
        {"ThreeEqualValues", {2, 2, 2}, false,
         {Line(rsDSVariance, "0.0000"), Line(rsDSStdDev, "0.0000"), rsDSNEKurtosis, rsDSSDSkew}},
        {"FourEqualValues", {2, 2, 2, 2}, false,
         {Line(rsDSVariance, "0.0000"), Line(rsDSStdDev, "0.0000"), rsDSSDKurtosis, rsDSSDSkew}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        stats->SetPopulation(c.Population);
        Refresh(c.Values);
        const Lines lines = LinesOf(stats->DescStats());
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(Lines(lines.begin() + 9, lines.begin() + 13), c.Spread);
        EXPECT_EQ(stats->GetKurtosis(), 0);
        const bool skewShown = c.Spread[3].find('\t') != String::npos;
        if (!skewShown) {
            EXPECT_EQ(stats->GetSkew(), 0);
        }
    }
}

TEST_F(MoxLyrDbDescStatsTest, LaterRefreshWithFewerValuesResetsTheFiguresItCannotForm)
{
    // Every figure is set by eight values; each later refresh has too few
    // for some of them, which must read 0 rather than keep the old figure.
    Refresh({1, 2, 2, 3, 5, 8, 13, 21});
    ASSERT_NE(stats->GetKurtosis(), 0);
    ASSERT_NE(stats->GetSkew(), 0);
    ASSERT_TRUE(stats->GetHasMode());

    Refresh({1, 2, 6});
    EXPECT_EQ(stats->GetKurtosis(), 0);
    EXPECT_NE(stats->GetSkew(), 0);
    EXPECT_FALSE(stats->GetHasMode());
    EXPECT_EQ(stats->GetMode(), 0);

    Refresh({3});
    EXPECT_EQ(stats->GetSkew(), 0);
    EXPECT_EQ(stats->GetVariance(), 0);
    EXPECT_EQ(stats->GetStdDev(), 0);

    Refresh({});
    const Extended figures[] = {stats->GetSum(),     stats->GetSumSq(),    stats->GetMean(),
                                stats->GetMedian(),  stats->GetMode(),     stats->GetStdDev(),
                                stats->GetVariance(), stats->GetMinimum(), stats->GetMaximum(),
                                stats->GetKurtosis(), stats->GetSkew(),    stats->GetQuartile1(),
                                stats->GetQuartile3(), stats->GetIQR()};
    for (Extended figure : figures)
        EXPECT_EQ(figure, 0);
    EXPECT_FALSE(stats->GetHasMode());
}

TEST_F(MoxLyrDbDescStatsTest, OneValueReportsEveryLine)
{
    Refresh({3});
    EXPECT_EQ(LinesOf(stats->DescStats()), (Lines{
        Line(rsDSNoOfValues, "1"),
        Line(rsDSMaximum, "3.0000"),
        Line(rsDSMinimum, "3.0000"),
        Line(rsDSRange, "0.0000"),
        Line(rsDSSum, "3.0000"),
        Line(rsDSSumSQ, "9.0000"),
        Line(rsDSMean, "3.0000"),
        rsDSNoMode,
        Line(rsDSMedian, "3.0000"),
        rsDSNEVariance,
        rsDSNEStdDev,
        rsDSNEKurtosis,
        rsDSNESkew,
        Line(rsDSQtr1, "3.0000"),
        Line(rsDSQtr3, "3.0000"),
        Line(rsDSIQR, "0.0000"),
    }));
}

TEST_F(MoxLyrDbDescStatsTest, PopulationRecomputesAtOnceExceptWhileUpdating)
{
    Refresh(kEight);
    stats->SetPopulation(true);
    EXPECT_EQ(stats->GetVariance(), 4);

    stats->BeginUpdate();
    stats->BeginUpdate();  // no nesting: one EndUpdate ends both
    stats->SetPopulation(false);
    stats->UpdateStats();
    EXPECT_EQ(stats->GetVariance(), 4);
    stats->EndUpdate();
    EXPECT_NEAR(stats->GetVariance(), 32.0L / 7, 1e-17L);

    stats->BeginUpdate();
    stats->SetPopulation(true);
    EXPECT_NE(stats->GetVariance(), 4);
    EXPECT_EQ(LinesOf(stats->DescStats())[9], Line(rsDSVariance, "4.0000"));  // the report ends the update
    EXPECT_EQ(stats->GetVariance(), 4);
}

TEST_F(MoxLyrDbDescStatsTest, CollectingLeavesTheCursorAtTheEndAndKeepsValuesUntilRefreshed)
{
    Load({1, 2, 3});
    ds->First();
    stats->RefreshStats();
    EXPECT_TRUE(ds->GetEof());
    EXPECT_EQ(ds->GetRecNo(), 3);

    ds->Append();
    ds->FieldByName("X")->SetAsFloat(10);
    ds->Post();
    EXPECT_EQ(stats->GetNoOfValues(), 3);
    EXPECT_EQ(stats->GetSum(), 6);
    stats->RefreshStats();
    EXPECT_EQ(stats->GetSum(), 16);
}

TEST_F(MoxLyrDbDescStatsTest, NullValuesContributeZero)
{
    Refresh({4, kNull, 8});
    EXPECT_EQ(stats->GetNoOfValues(), 3);
    EXPECT_EQ(stats->GetMinimum(), 0);
    EXPECT_EQ(stats->GetMean(), 4);
}

TEST_F(MoxLyrDbDescStatsTest, MissingSourceDatasetOrFieldIsReportedByName)
{
    Refresh({1, 2});
    struct Case {
        const char* Name;
        std::function<void()> Break;
        std::string Message;
    };
    const Case cases[] = {
        {"NoDataSource", [&] { stats->SetDataSource(nullptr); }, "Stats1: DataSource is not assigned"},
        {"NoDataSet", [&] { source->SetDataSet(nullptr); }, "Stats1: DataSet is not assigned"},
        {"ClosedDataSet", [&] { ds->Close(); }, "Table1: Cannot perform this operation on a closed dataset"},
        {"NoDataField", [&] { stats->SetDataField(""); }, "Stats1: DataField is not assigned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load({1, 2});
        stats->RefreshStats();
        c.Break();
        ExpectError<EDatabaseError>([&] { stats->RefreshStats(); }, c.Message);
        EXPECT_EQ(stats->GetNoOfValues(), 2);
        EXPECT_EQ(stats->GetSum(), 3);
    }
    // An unknown name is refused when the link binds it, and again when the
    // values are collected.
    Load({1, 2});
    ExpectError<EDatabaseError>([&] { stats->SetDataField("Nope"); }, "Stats1: Field 'Nope' not found");
    ExpectError<EDatabaseError>([&] { stats->RefreshStats(); }, "Stats1: Field 'Nope' not found");
}

TEST_F(MoxLyrDbDescStatsTest, ValueThatIsNotANumberStopsCollectingAndKeepsTheResults)
{
    Refresh({1, 2});
    ds->First();
    ds->Edit();
    ds->FieldByName("S")->SetAsString("12.5");
    ds->Post();
    ds->Next();
    ds->Edit();
    ds->FieldByName("S")->SetAsString("abc");
    ds->Post();
    stats->SetDataField("S");
    EXPECT_THROW(stats->RefreshStats(), EConvertError);
    EXPECT_EQ(stats->GetSum(), 3);
}

TEST_F(MoxLyrDbDescStatsTest, FreedDataSourceIsDropped)
{
    Refresh({1});
    source->Free();
    source = nullptr;
    EXPECT_EQ(stats->GetDataSource(), nullptr);
    EXPECT_EQ(stats->GetField(), nullptr);
    EXPECT_EQ(stats->GetNoOfValues(), 1);
}

TEST_F(MoxLyrDbDescStatsTest, PublishedPropertiesStreamWithTheirDefaults)
{
    const String text = WriteComponentText(stats);
    EXPECT_NE(text.find("object Stats1: TMoxDBDescStats"), String::npos) << text;
    EXPECT_NE(text.find("Population = False"), String::npos) << text;  // always stored
    EXPECT_EQ(text.find("DecimalPlaces"), String::npos) << text;
    EXPECT_EQ(text.find("Version"), String::npos) << text;
    EXPECT_EQ(TypInfo::GetStrProp(stats, "Version"), "2.2");

    Owned<TComponent> copy(ReadComponentText(
        "object Copy: TMoxDBDescStats\r\n  DataField = 'X'\r\n  DecimalPlaces = 2\r\n"
        "  Population = True\r\nend\r\n",
        nullptr));
    auto* read = dynamic_cast<TMoxDBDescStats*>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDataField(), "X");
    EXPECT_EQ(read->GetDecimalPlaces(), 2);
    EXPECT_TRUE(read->GetPopulation());
    EXPECT_EQ(read->GetNoOfValues(), 0);  // loading reads no dataset
}

TEST_F(MoxLyrDbDescStatsTest, ValuesNearATrillionKeepEveryDigitOfTheVariance)
{
    // Squared deviations about a mean rounded at 1e12 keep about 14 digits;
    // the shifted one-pass sum keeps them all, also with an outlying first
    // value. The exact figures come from the integers behind the values.
    for (const bool outlyingFirst : {false, true}) {
        SCOPED_TRACE(outlyingFirst ? "OutlyingFirstValue" : "EvenSpread");
        const statstest::TOffsetData data = statstest::MakeOffsetData(1e12, 20000, 11, outlyingFirst);
        stats->SetPopulation(false);
        Refresh(data.Values);
        using statstest::RelativeError;
        EXPECT_LE(RelativeError(stats->GetVariance(), data.SampleVariance), 1e-16L);
        EXPECT_LE(RelativeError(stats->GetMean(), data.Mean), 1e-19L);
        const long double n = data.Values.size();
        stats->SetPopulation(true);
        EXPECT_LE(RelativeError(stats->GetVariance(), data.SampleVariance * (n - 1) / n), 1e-16L);
    }
}

TEST_F(MoxLyrDbDescStatsTest, PlainComponentGivesTheSameFiguresAndReportOnTheSameValues)
{
    // One engine behind both: the vector component handed the values the
    // field holds reports line for line what the field's component reports.
    auto* plain = new TMoxDescStats(root.get());
    plain->SetDecimalPlaces(6);
    stats->SetDecimalPlaces(6);
    const std::vector<std::vector<double>> sets{{}, {3}, {1, 2, 6}, {2, 2, 2, 2}, kEight, {1.5, -2.25, 1e6, 7, 7, 0.1}};
    for (const bool population : {false, true}) {
        for (const std::vector<double>& values : sets) {
            SCOPED_TRACE(testing::PrintToString(values) + (population ? " population" : " sample"));
            stats->SetPopulation(population);
            plain->SetPopulation(population);
            Refresh(values);
            plain->SetValues(values);
            EXPECT_EQ(LinesOf(plain->DescStats()), LinesOf(stats->DescStats()));
            EXPECT_EQ(plain->GetVariance(), stats->GetVariance());
            EXPECT_EQ(plain->GetKurtosis(), stats->GetKurtosis());
        }
    }
}

// ---------------------------------------------------------------- reference data

using Big = boost::multiprecision::cpp_bin_float_100;

// The certified values of tests/data/strd/certified.tsv by set and figure.
std::map<std::string, std::map<std::string, std::string>> Certified()
{
    std::ifstream in(MOXLYR_TEST_DATA "/strd/certified.tsv");
    std::map<std::string, std::map<std::string, std::string>> values;
    std::string set, figure, value;
    std::getline(in, set);  // the header
    while (std::getline(in, set, '\t') && std::getline(in, figure, '\t') && std::getline(in, value))
        values[set][figure] = value;
    return values;
}

double ParseDouble(const std::string& text)
{
    const char* begin = text.data();
    while (*begin == ' ')
        ++begin;
    double value = 0;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// The values of a univariate set as doubles: after the "Data: Y" line and
// its dashed line in the .dat files, after the header line in PiDigits.csv.
std::vector<double> ReferenceValues(const std::string& set)
{
    const bool csv = set == "PiDigits";
    std::ifstream in(std::string(MOXLYR_TEST_DATA "/strd/") + set + (csv ? ".csv" : ".dat"));
    std::string line;
    if (csv) {
        std::getline(in, line);
    } else {
        while (std::getline(in, line) && line.rfind("Data: Y", 0) != 0) {
        }
        std::getline(in, line);
    }
    std::vector<double> values;
    while (std::getline(in, line))
        if (line.find_first_of("0123456789") != std::string::npos)
            values.push_back(ParseDouble(line));
    return values;
}

// Correct significant digits of X against the certified C, at most 15 (the
// digits NIST prints).
double Lre(const Big& x, const Big& c)
{
    constexpr double kPrinted = 15;
    if (x == c)
        return kPrinted;
    const Big rel = c == 0 ? abs(x) : abs(x - c) / abs(c);
    return std::min(kPrinted, static_cast<double>(-log10(rel)));
}

TEST_F(MoxLyrDbDescStatsTest, ReferenceSetsReachTheAccuracyTheirStoredValuesAllow)
{
    const auto certified = Certified();
    // Log relative errors: the ceiling, MoxMean/SampleStdDev, the component.
    std::printf("%-9s %-6s %8s %8s %8s\n", "set", "figure", "ceiling", "routine", "component");
    for (const char* set : {"PiDigits", "Lottery", "Lew", "Mavro", "Michelso", "NumAcc1", "NumAcc2", "NumAcc3",
                            "NumAcc4"}) {
        SCOPED_TRACE(set);
        const std::vector<double> values = ReferenceValues(set);
        ASSERT_EQ(std::to_string(values.size()), certified.at(set).at("n"));
        Refresh(values);

        // The best any method can do: the exact mean and deviation of the
        // values as the doubles the dataset holds.
        Big sum = 0;
        for (double v : values)
            sum += Big(v);
        const Big exactMean = sum / values.size();
        Big squares = 0;
        for (double v : values)
            squares += (Big(v) - exactMean) * (Big(v) - exactMean);
        const Big exactSd = sqrt(squares / (values.size() - 1));

        const Big mean(certified.at(set).at("sample_mean"));
        const Big sd(certified.at(set).at("sample_sd"));
        const double meanCeiling = Lre(exactMean, mean);
        const double sdCeiling = Lre(exactSd, sd);
        const double routineMean = Lre(Big(MoxMean(source, "X", false)), mean);
        const double routineSd = Lre(Big(SampleStdDev(source, "X", false)), sd);
        const double componentMean = Lre(Big(stats->GetMean()), mean);
        const double componentSd = Lre(Big(stats->GetStdDev()), sd);
        std::printf("%-9s %-6s %8.1f %8.1f %8.1f\n", set, "mean", meanCeiling, routineMean, componentMean);
        std::printf("%-9s %-6s %8.1f %8.1f %8.1f\n", set, "sd", sdCeiling, routineSd, componentSd);

        EXPECT_GE(routineMean, meanCeiling - 0.5);
        EXPECT_GE(componentMean, meanCeiling - 0.5);
        EXPECT_GE(routineMean, 14.0);
        EXPECT_GE(componentMean, 14.0);
        EXPECT_GE(routineSd, sdCeiling - 0.5);
        EXPECT_GE(componentSd, sdCeiling - 0.5);
    }
}

}  // namespace
