// The statistics routines and components seen from outside: results on small
// data worked by hand, the report lines a user reads, the update bracket,
// the cursor after a walk and the published defaults.
#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "db/MoxLyrDbStats.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxStats.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Assertions.h"

#include "../vcl/data/DataSetFixtures.h"
#include "StatsReportLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace vcl;
using namespace moxlyr;
using statstest::Lines;
using statstest::LinesOf;
using datatest::Row;
using vcl::testing::ThrowsWithMessage;

namespace {

using statstest::Line;
String Num(Extended value) { return Float2EStr(value, 4); }
String Line(const String& caption, Extended value) { return Line(caption, Num(value)); }
String CountLine(Integer n) { return Line(rsDSNoOfValues, Int2EStr(n)); }

// A table "Table1" with the float fields X and Y (a NaN is a null) behind the
// data source "Source1".
class StatsReportAcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = new TDataSource(root.get());
        source->SetName("Source1");
    }

    void Load(const std::vector<double>& x, const std::vector<double>& y = {})
    {
        std::vector<Row> rows;
        for (size_t i = 0; i < x.size(); ++i) {
            const double yv = i < y.size() ? y[i] : 0.0;
            rows.push_back(Row{Cell(x[i]), Cell(yv)});
        }
        if (ds)
            ds->Free();
        ds = datatest::MakeMemTable(root.get(), {{"X", ftFloat}, {"Y", ftFloat}}, rows);
        source->SetDataSet(ds);
    }

    static Variant Cell(double v) { return std::isnan(v) ? Variant::Null() : Variant(v); }

    template <class T>
    T* Make(const char* name)
    {
        auto* c = new T(root.get());
        c->SetName(name);
        return c;
    }

    template <class T>
    T* Bound(const char* name)
    {
        T* c = Make<T>(name);
        c->SetDataSource(source);
        c->SetDataField("X");
        return c;
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
};

const double kNull = std::nan("");

// ---------------------------------------------------------------- routines

TEST_F(StatsReportAcceptanceTest, RoutinesGiveTheHandWorkedFigures)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;
        std::function<double(TDataSource*)> Run;
        double Expected;
    };
    const std::vector<double> eight{2, 4, 4, 4, 5, 5, 7, 9};
    const std::vector<Case> cases{
        {"MoxMean", eight, [](TDataSource* s) { return MoxMean(s, "X", false); }, 5},
        {"GeometricMean", {2, 8}, [](TDataSource* s) { return GeometricMean(s, "X", false); }, 4},
        {"HarmonicMean", {1, 3}, [](TDataSource* s) { return HarmonicMean(s, "X", false); }, 1.5},
        {"RootMeanSquareIsTheRootOfTheSum", {3, 4},
         [](TDataSource* s) { return RootMeanSquare(s, "X", false); }, 5},
        {"MeanDeviationAboutTheSuppliedMean", {1, 2, 6},
         [](TDataSource* s) { return MeanDeviation(s, "X", 2, false); }, 5.0 / 3},
        {"SampleVariance", eight, [](TDataSource* s) { return SampleVariance(s, "X", false); }, 32.0 / 7},
        {"PopulationVariance", eight, [](TDataSource* s) { return PopulationVariance(s, "X", false); }, 4},
        {"SampleStdDev", eight, [](TDataSource* s) { return SampleStdDev(s, "X", false); },
         std::sqrt(32.0 / 7)},
        {"PopulationStdDev", eight, [](TDataSource* s) { return PopulationStdDev(s, "X", false); }, 2},
        // Skew and kurtosis take Mean and StdDev as given, not as computed.
        {"SampleSkew", {1, 2, 6}, [](TDataSource* s) { return GetSampleSkew(s, "X", 2, 1, false); },
         3.0 * (-1 + 0 + 64) / (2 * 1)},
        {"PopulationSkew", {1, 2, 6}, [](TDataSource* s) { return GetPopulationSkew(s, "X", 2, 2, false); },
         63.0 / (3 * 8)},
        {"SampleKurtosis", {1, 2, 3, 6}, [](TDataSource* s) { return GetSampleKurtosis(s, "X", 3, 1, false); },
         4.0 * 5 * (16 + 1 + 0 + 81) / (3 * 2 * 1) - 3.0 * 9 / (2 * 1)},
        {"PopulationKurtosis", {1, 2, 3, 6},
         [](TDataSource* s) { return GetPopulationKurtosis(s, "X", 3, 1, false); }, 98.0 / 4 - 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Values);
        EXPECT_NEAR(c.Run(source), c.Expected, 1e-12);
    }
}

TEST_F(StatsReportAcceptanceTest, AndMeanRoutinesWriteTheSpreadFirstAndTheMeanSecond)
{
    Load({2, 4, 4, 4, 5, 5, 7, 9});
    struct Case {
        const char* Name;
        void (*Run)(TDataSource*, const String&, double&, double&, bool);
        double Spread;
    };
    const Case cases[]{
        {"SampleVarianceAndMean", SampleVarianceAndMean, 32.0 / 7},
        {"PopulationVarianceAndMean", PopulationVarianceAndMean, 4},
        {"SampleStdDevAndMean", SampleStdDevAndMean, std::sqrt(32.0 / 7)},
        {"PopulationStdDevAndMean", PopulationStdDevAndMean, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        double spread = -1, mean = -1;
        c.Run(source, "X", spread, mean, false);
        EXPECT_NEAR(spread, c.Spread, 1e-12);
        EXPECT_DOUBLE_EQ(mean, 5);
    }
}

TEST_F(StatsReportAcceptanceTest, RoutinesRefuseTooFewValuesWithTheirMessage)
{
    struct Case {
        const char* Name;
        size_t Values;  // 1, 2, ... as many as given
        std::function<void(TDataSource*)> Run;
        const String& Message;
    };
    double v = 0, m = 0;
    const std::vector<Case> cases{
        {"MoxMeanOfNone", 0, [](TDataSource* s) { MoxMean(s, "X", false); }, rsAtLeastOne},
        {"PopulationVarianceOfNone", 0, [](TDataSource* s) { PopulationVariance(s, "X", false); },
         rsAtLeastOne},
        {"SampleVarianceOfOne", 1, [](TDataSource* s) { SampleVariance(s, "X", false); }, rsAtLeastTwo},
        {"SampleStdDevAndMeanOfOne", 1, [&](TDataSource* s) { SampleStdDevAndMean(s, "X", v, m, false); },
         rsAtLeastTwo},
        {"SampleSkewOfTwo", 2, [](TDataSource* s) { GetSampleSkew(s, "X", 1, 1, false); }, rsAtLeastThree},
        {"PopulationSkewOfTwo", 2, [](TDataSource* s) { GetPopulationSkew(s, "X", 1, 1, false); },
         rsAtLeastThree},
        {"SampleKurtosisOfThree", 3, [](TDataSource* s) { GetSampleKurtosis(s, "X", 1, 1, false); },
         rsAtLeastFour},
        {"PopulationKurtosisOfThree", 3, [](TDataSource* s) { GetPopulationKurtosis(s, "X", 1, 1, false); },
         rsAtLeastFour},
        {"ZeroStdDevComesBeforeTheCount", 0, [](TDataSource* s) { GetSampleKurtosis(s, "X", 0, 0, false); },
         rsStdDev},
        {"NullIsAZeroForTheGeometricMean", 2, [](TDataSource* s) { GeometricMean(s, "X", false); },
         rsVectorNotPos},
        {"NullIsAZeroForTheHarmonicMean", 2, [](TDataSource* s) { HarmonicMean(s, "X", false); },
         rsVectorNotPos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<double> values;
        for (size_t i = 0; i < c.Values; ++i)
            values.push_back(i == 1 ? kNull : 1.0 + static_cast<double>(i));
        Load(values);
        EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { c.Run(source); }, c.Message));
    }
}

TEST_F(StatsReportAcceptanceTest, OneRecordHasAMeanAndAZeroPopulationSpread)
{
    Load({7});
    EXPECT_EQ(MoxMean(source, "X", false), 7);
    EXPECT_EQ(PopulationVariance(source, "X", false), 0);
    EXPECT_EQ(PopulationStdDev(source, "X", false), 0);
}

TEST_F(StatsReportAcceptanceTest, ANullCountsAsAZeroRecord)
{
    Load({3, kNull, 6});
    EXPECT_DOUBLE_EQ(MoxMean(source, "X", false), 3);
}

TEST_F(StatsReportAcceptanceTest, RoutinesWalkOnlyTheRecordsTheFilterPasses)
{
    Load({1, 100, 3});
    ds->SetOnFilterRecord(TFilterRecordEvent(
        [](TDataSet* d, bool& accept) { accept = d->FieldByName("X")->GetAsFloat() < 50; }));
    EXPECT_DOUBLE_EQ(MoxMean(source, "X", false), 2);
}

TEST_F(StatsReportAcceptanceTest, KeepPositionDecidesWhereTheCursorEnds)
{
    struct Case {
        const char* Name;
        bool KeepPosition;
        std::function<void(TDataSource*, bool)> Run;
        double CurrentX;  // the field's value on the record current afterwards
    };
    const std::vector<Case> cases{
        {"KeptAfterSuccess", true, [](TDataSource* s, bool k) { MoxMean(s, "X", k); }, 2},
        {"LastAfterSuccess", false, [](TDataSource* s, bool k) { MoxMean(s, "X", k); }, 4},
        {"KeptAfterANonPositiveValue", true,
         [](TDataSource* s, bool k) {
             EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { GeometricMean(s, "X", k); }, rsVectorNotPos));
         },
         2},
        {"KeptAfterAnUnknownField", true,
         [](TDataSource* s, bool k) { EXPECT_THROW(MoxMean(s, "Nope", k), EDatabaseError); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load({1, 2, -3, 4});
        ds->First();
        ds->Next();
        c.Run(source, c.KeepPosition);
        EXPECT_EQ(ds->FieldByName("X")->GetAsFloat(), c.CurrentX);
    }
}

// ---------------------------------------------------------------- descriptive statistics

TEST_F(StatsReportAcceptanceTest, FreshDescStatsReportsOnlyThatThereAreNoValues)
{
    auto* stats = Make<TMoxDBDescStats>("Stats1");
    EXPECT_EQ(stats->GetNoOfValues(), 0);
    for (Extended figure : {stats->GetMean(), stats->GetVariance(), stats->GetMaximum(), stats->GetIQR(),
                            stats->GetKurtosis(), stats->GetSkew()})
        EXPECT_EQ(figure, 0);
    EXPECT_EQ(LinesOf(stats->DescStats()), Lines{rsVectorIsEmpty});
}

TEST_F(StatsReportAcceptanceTest, DescStatsReportListsEveryFigureInOrder)
{
    Load({5, 2, 4, 9, 4, 7, 4, 5});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    stats->RefreshStats();
    TMoxFloatVector sorted{2, 4, 4, 4, 5, 5, 7, 9};
    Extended q1 = 0, q3 = 0;
    GetQuartiles(sorted, q1, q3);
    const Extended sd = std::sqrt(32.0L / 7);
    const Lines expected{
        CountLine(8),
        Line(rsDSMaximum, 9),
        Line(rsDSMinimum, 2),
        Line(rsDSRange, 7),
        Line(rsDSSum, 40),
        Line(rsDSSumSQ, 232),
        Line(rsDSMean, 5),
        Line(rsDSMode, 4),
        Line(rsDSMedian, 4.5),
        Line(rsDSVariance, 32.0L / 7),
        Line(rsDSStdDev, sd),
        Line(rsDSKurtosis, 0.940625),
        Line(rsDSSkew, 0.8184875533567996),
        Line(rsDSQtr1, q1),
        Line(rsDSQtr3, q3),
        Line(rsDSIQR, q3 - q1),
    };
    EXPECT_EQ(LinesOf(stats->DescStats()), expected);
    EXPECT_NEAR(stats->GetKurtosis(), 0.940625, 1e-12);
    EXPECT_NEAR(stats->GetSkew(), 0.8184875533567996, 1e-12);
    EXPECT_EQ(stats->GetMedian(), 4.5);
    EXPECT_EQ(stats->GetMode(), 4);

    stats->SetPopulation(true);  // recomputes at once
    EXPECT_NEAR(stats->GetVariance(), 4, 1e-15);
    EXPECT_NEAR(stats->GetStdDev(), 2, 1e-15);
    EXPECT_NEAR(stats->GetSkew(), 0.65625, 1e-12);
    EXPECT_NEAR(stats->GetKurtosis(), -0.21875, 1e-12);
}

TEST_F(StatsReportAcceptanceTest, DescStatsReportSaysInWordsWhichFigureIsMissing)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;
        bool Population;
        Lines Expected;  // the report from its variance line on
    };
    const std::vector<Case> cases{
        {"OneSampleValue", {3}, false, {rsDSNEVariance, rsDSNEStdDev, rsDSNEKurtosis, rsDSNESkew}},
        {"OnePopulationValue", {3}, true,
         {Line(rsDSVariance, 0), Line(rsDSStdDev, 0), rsDSNEKurtosis, rsDSNESkew}},
        {"ThreeValues", {1, 2, 6}, false,
         {Line(rsDSVariance, 7), Line(rsDSStdDev, std::sqrt(7.0L)), rsDSNEKurtosis,
          Line(rsDSSkew, 3.0L * 18 / (7 * std::sqrt(7.0L) * 2))}},
        {"ThreeEqualValues", {2, 2, 2}, false,
         {Line(rsDSVariance, 0), Line(rsDSStdDev, 0), rsDSNEKurtosis, rsDSSDSkew}},
        {"FourEqualValues", {2, 2, 2, 2}, false,
         {Line(rsDSVariance, 0), Line(rsDSStdDev, 0), rsDSSDKurtosis, rsDSSDSkew}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Values);
        auto* stats = Bound<TMoxDBDescStats>("Stats1");
        stats->SetPopulation(c.Population);
        stats->RefreshStats();
        const Lines lines = LinesOf(stats->DescStats());
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(Lines(lines.begin() + 9, lines.end() - 3), c.Expected);
        EXPECT_EQ(stats->GetKurtosis(), 0);
        stats->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, DescStatsReportsNoModeWhenNoValueRepeats)
{
    Load({1, 2, 3});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    stats->RefreshStats();
    const Lines lines = LinesOf(stats->DescStats());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[7], rsDSNoMode);
    EXPECT_EQ(lines[8], Line(rsDSMedian, 2));
}

TEST_F(StatsReportAcceptanceTest, DecimalPlacesShapeEveryFloatButNotTheCount)
{
    Load({1, 2});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    stats->RefreshStats();
    stats->SetDecimalPlaces(1);
    const Lines lines = LinesOf(stats->DescStats());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], CountLine(2));
    EXPECT_EQ(lines[6], Line(rsDSMean, Float2EStr(1.5, 1)));
}

TEST_F(StatsReportAcceptanceTest, DescStatsUpdateBracketHoldsResultsWithoutNesting)
{
    Load({1, 2, 3, 6});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    stats->RefreshStats();
    const Extended sample = stats->GetVariance();
    stats->BeginUpdate();
    stats->BeginUpdate();
    stats->SetPopulation(true);
    EXPECT_EQ(stats->GetVariance(), sample);
    stats->EndUpdate();  // one call ends both
    EXPECT_NEAR(stats->GetVariance(), 14.0 / 4, 1e-15);

    stats->BeginUpdate();
    stats->SetPopulation(false);
    EXPECT_NEAR(stats->GetVariance(), 14.0 / 4, 1e-15);
    const Lines lines = LinesOf(stats->DescStats());  // ends the update first
    EXPECT_EQ(stats->GetVariance(), sample);
    EXPECT_EQ(lines[9], Line(rsDSVariance, 14.0L / 3));
    stats->SetPopulation(true);
    EXPECT_NEAR(stats->GetVariance(), 14.0 / 4, 1e-15);  // no longer updating
}

TEST_F(StatsReportAcceptanceTest, DescStatsReadsTheDatasetOnlyWhenAsked)
{
    Load({1, 2, 3});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    ds->First();
    stats->RefreshStats();
    EXPECT_TRUE(ds->GetEof());  // left at the end, not returned
    ds->Append();
    ds->FieldByName("X")->SetAsFloat(10);
    ds->Post();
    EXPECT_EQ(stats->GetNoOfValues(), 3);
    EXPECT_EQ(stats->GetMean(), 2);
    stats->RefreshStats();
    EXPECT_EQ(stats->GetNoOfValues(), 4);
    EXPECT_EQ(stats->GetMean(), 4);
}

TEST_F(StatsReportAcceptanceTest, PopulationRecomputesOnlyWhenItChanges)
{
    Load({1, 2, 3, 6});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    stats->ConvertItems();  // values, but no figures yet
    EXPECT_EQ(stats->GetNoOfValues(), 4);
    EXPECT_EQ(stats->GetMean(), 0);
    stats->SetPopulation(false);
    EXPECT_EQ(stats->GetMean(), 0);
    stats->SetPopulation(true);
    EXPECT_EQ(stats->GetMean(), 3);
    EXPECT_NEAR(stats->GetVariance(), 3.5, 1e-15);
}

TEST_F(StatsReportAcceptanceTest, AFailedCollectionKeepsThePreviousResults)
{
    Load({1, 2, 3, 6});
    auto* desc = Bound<TMoxDBDescStats>("Stats1");
    auto* reg = Make<TMoxDbLinReg>("Reg1");
    reg->SetDataSource(source);
    reg->SetXDataField("X");
    reg->SetYDataField("X");
    desc->RefreshStats();
    reg->RefreshStats();
    reg->SetYDataField("Nope");
    EXPECT_THROW(reg->RefreshStats(), EDatabaseError);
    EXPECT_NEAR(reg->GetSlope(), 1, 1e-15);
    EXPECT_EQ(reg->GetMeanY(), 3);

    // A value that cannot be read as a float stops the walk.
    ds->Free();
    ds = datatest::MakeMemTable(root.get(), {{"X", ftString, 10}}, {Row{Variant("7")}, Row{Variant("abc")}});
    source->SetDataSet(ds);
    EXPECT_THROW(desc->RefreshStats(), EConvertError);
    EXPECT_EQ(desc->GetMean(), 3);
    EXPECT_NEAR(desc->GetVariance(), 14.0 / 3, 1e-15);
}

TEST_F(StatsReportAcceptanceTest, ControlsFollowTheCursorDuringAWalk)
{
    Load({1, 2, 3});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    auto* watcher = new TDataSource(root.get());
    watcher->SetDataSet(ds);
    std::vector<double> seen;
    watcher->SetOnDataChange(TDataChangeEvent([&](TObject*, TField* field) {
        if (!field)
            seen.push_back(ds->FieldByName("X")->GetAsFloat());
    }));
    // Every record is announced in turn (stepping past the end may announce
    // the last one again).
    const std::vector<std::function<void()>> walks{
        [&] { stats->RefreshStats(); },
        [&] { MoxMean(source, "X", false); },
    };
    for (const auto& walk : walks) {
        ds->Last();
        seen.clear();
        walk();
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(std::vector<double>(seen.begin(), seen.begin() + 3), (std::vector<double>{1, 2, 3}));
    }
}

TEST_F(StatsReportAcceptanceTest, DescStatsCountsANullAsZero)
{
    Load({4, kNull, 8});
    auto* stats = Bound<TMoxDBDescStats>("Stats1");
    stats->RefreshStats();
    EXPECT_EQ(stats->GetNoOfValues(), 3);
    EXPECT_EQ(stats->GetMean(), 4);
    EXPECT_EQ(stats->GetMinimum(), 0);
}

TEST_F(StatsReportAcceptanceTest, FreeingTheDataSourceUnbindsEveryComponent)
{
    auto* desc = Bound<TMoxDBDescStats>("Stats1");
    auto* reg = Make<TMoxDbLinReg>("Reg1");
    reg->SetDataSource(source);
    auto* mean = Bound<TMoxDBHypMean>("Mean1");
    auto* var = Bound<TMoxDBHypVar>("Var1");
    source->Free();
    EXPECT_EQ(desc->GetDataSource(), nullptr);
    EXPECT_EQ(reg->GetDataSource(), nullptr);
    EXPECT_EQ(mean->GetDataSource(), nullptr);
    EXPECT_EQ(var->GetDataSource(), nullptr);
}

// ---------------------------------------------------------------- published properties

TEST_F(StatsReportAcceptanceTest, PublishedDefaultsAndWhatAFormFileStores)
{
    struct Case {
        const char* Name;
        std::function<TComponent*()> Make;
        std::vector<const char*> Stored;
        std::vector<const char*> NotStored;
    };
    const std::vector<Case> cases{
        {"TMoxDBDescStats", [&] { return Make<TMoxDBDescStats>("C1"); }, {"Population = False"},
         {"DecimalPlaces", "Version"}},
        {"TMoxDbLinReg", [&] { return Make<TMoxDbLinReg>("C2"); }, {}, {"DecimalPlaces", "Version"}},
        {"TMoxDBHypMean", [&] { return Make<TMoxDBHypMean>("C3"); }, {"MeanPop = ", "Confidence = "},
         {"DecimalPlaces", "Version", "AltHypType"}},
        {"TMoxDBHypVar", [&] { return Make<TMoxDBHypVar>("C4"); }, {"VarPop = ", "Confidence = "},
         {"DecimalPlaces", "Version", "AltHypType"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent* component = c.Make();
        const String text = WriteComponentText(component);
        for (const char* s : c.Stored)
            EXPECT_NE(text.find(s), String::npos) << text;
        for (const char* s : c.NotStored)
            EXPECT_EQ(text.find(s), String::npos) << text;
        EXPECT_EQ(TypInfo::GetOrdProp(component, "DecimalPlaces"), 4);
        EXPECT_EQ(TypInfo::GetStrProp(component, "Version"), "2.2");
    }
}

TEST_F(StatsReportAcceptanceTest, PublishedPropertiesComeInTheirOrder)
{
    using Names = std::vector<String>;
    struct Case {
        const char* Name;
        std::function<TComponent*()> Make;
        Names Expected;
    };
    const std::vector<Case> cases{
        {"TMoxDBDescStats", [&] { return Make<TMoxDBDescStats>("C1"); },
         {"DataField", "DataSource", "DecimalPlaces", "Population", "Version"}},
        {"TMoxDbLinReg", [&] { return Make<TMoxDbLinReg>("C2"); },
         {"DataFieldX", "DataFieldY", "DataSource", "DecimalPlaces", "Version"}},
        {"TMoxDBHypMean", [&] { return Make<TMoxDBHypMean>("C3"); },
         {"DataField", "DataSource", "DecimalPlaces", "AltHypType", "MeanPop", "Confidence", "Version"}},
        {"TMoxDBHypVar", [&] { return Make<TMoxDBHypVar>("C4"); },
         {"DataField", "DataSource", "DecimalPlaces", "AltHypType", "VarPop", "Confidence", "Version"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Names names;  // after TComponent's own
        for (const TypInfo::PPropInfo prop : TypInfo::GetPropList(c.Make()))
            names.push_back(prop->GetName());
        Names expected{"Name", "Tag"};
        expected.insert(expected.end(), c.Expected.begin(), c.Expected.end());
        EXPECT_EQ(names, expected);
    }
}

TEST_F(StatsReportAcceptanceTest, AFormFileSetsTheTestParameters)
{
    Owned<TComponent> read(ReadComponentText("object Test1: TMoxDBHypMean\r\n  AltHypType = ahtGreater\r\n"
                                             "  MeanPop = 5.5\r\n  Confidence = 99\r\nend\r\n",
                                             nullptr));
    auto* test = dynamic_cast<TMoxDBHypMean*>(read.get());
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->GetAltHypType(), ahtGreater);
    EXPECT_EQ(test->GetMeanPop(), 5.5);
    EXPECT_EQ(test->GetConfidence(), 99);
}

TEST_F(StatsReportAcceptanceTest, HypothesisDefaultsTestTwoSidedAtNinetyFivePercent)
{
    auto* mean = Make<TMoxDBHypMean>("Mean1");
    auto* var = Make<TMoxDBHypVar>("Var1");
    EXPECT_EQ(mean->GetAltHypType(), ahtNotEqual);
    EXPECT_EQ(mean->GetMeanPop(), 0);
    EXPECT_EQ(mean->GetConfidence(), 95);
    EXPECT_EQ(var->GetAltHypType(), ahtNotEqual);
    EXPECT_EQ(var->GetVarPop(), 1);
    EXPECT_EQ(var->GetConfidence(), 95);
    EXPECT_EQ(static_cast<int>(ahtLess), 0);
    EXPECT_EQ(static_cast<int>(ahtGreater), 1);
}

// ---------------------------------------------------------------- linear regression

TEST_F(StatsReportAcceptanceTest, RegressionFitsAnExactLine)
{
    Load({1, 2, 3}, {3, 5, 7});
    auto* reg = Make<TMoxDbLinReg>("Reg1");
    reg->SetDataSource(source);
    reg->SetDataFieldX("X");
    reg->SetDataFieldY("Y");
    EXPECT_EQ(reg->GetDataFieldX(), "X");
    EXPECT_EQ(reg->GetDataFieldY(), "Y");
    reg->RefreshStats();
    EXPECT_EQ(reg->GetNoOfValues(), 3);
    const std::pair<Extended, Extended> figures[]{
        {reg->GetSlope(), 2},    {reg->GetIntercept(), 1}, {reg->GetSSE(), 0},    {reg->GetCoeffCor(), 1},
        {reg->GetCoeffDet(), 1}, {reg->GetMeanX(), 2},     {reg->GetMeanY(), 5},  {reg->GetStdDevX(), 1},
        {reg->GetStdDevY(), 2},  {reg->GetCovariance(), 2},
    };
    for (const auto& [actual, expected] : figures)
        EXPECT_NEAR(actual, expected, 1e-15);
    const Lines expected{
        CountLine(3),
        Line(rsDSMeanX, 2),
        Line(rsDSStdDevX, 1),
        Line(rsDSMeanY, 5),
        Line(rsDSStdDevY, 2),
        Line(rsDSCovar, 2),
        Line(rsDSRegressionLine, "Y = " + Num(1) + " + " + Num(2) + " * X"),
        Line(rsDSSSE, 0),
        Line(rsDSCoeffDet, 1),
        Line(rsDSCoeffCor, 1),
    };
    EXPECT_EQ(LinesOf(reg->AnalysisDetails()), expected);
}

TEST_F(StatsReportAcceptanceTest, RegressionReportEdgeCases)
{
    struct Case {
        const char* Name;
        std::vector<double> X, Y;
        Lines Expected;
    };
    const std::vector<Case> cases{
        {"NegativeSlopeFollowsThePlus",
         {1, 2, 3},
         {7, 5, 3},
         {CountLine(3), Line(rsDSMeanX, 2), Line(rsDSStdDevX, 1), Line(rsDSMeanY, 5), Line(rsDSStdDevY, 2),
          Line(rsDSCovar, -2), Line(rsDSRegressionLine, "Y = " + Num(9) + " + " + Num(-2) + " * X"),
          Line(rsDSSSE, 0), Line(rsDSCoeffDet, 1), Line(rsDSCoeffCor, -1)}},
        {"OneRecordListsEveryLineWithZeros",
         {4},
         {6},
         {CountLine(1), Line(rsDSMeanX, 0), Line(rsDSStdDevX, 0), Line(rsDSMeanY, 0), Line(rsDSStdDevY, 0),
          Line(rsDSCovar, 0), Line(rsDSRegressionLine, "Y = " + Num(0) + " + " + Num(0) + " * X"),
          Line(rsDSSSE, 0), Line(rsDSCoeffDet, 0), Line(rsDSCoeffCor, 0)}},
        {"EmptyDataset", {}, {}, {rsVectorIsEmpty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.X, c.Y);
        auto* reg = Make<TMoxDbLinReg>("Reg1");
        reg->SetDataSource(source);
        reg->SetXDataField("X");
        reg->SetYDataField("Y");
        reg->RefreshStats();
        EXPECT_EQ(LinesOf(reg->AnalysisDetails()), c.Expected);
        reg->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, RegressionFieldChangesTakeEffectAtTheNextRefresh)
{
    Load({1, 2, 3}, {3, 5, 7});
    auto* reg = Make<TMoxDbLinReg>("Reg1");
    reg->SetDataSource(source);
    reg->SetXDataField("X");
    reg->SetYDataField("Y");
    reg->RefreshStats();
    reg->SetXDataField("Y");
    reg->SetYDataField("X");
    EXPECT_NEAR(reg->GetSlope(), 2, 1e-15);
    reg->RefreshStats();
    EXPECT_NEAR(reg->GetSlope(), 0.5, 1e-15);
    EXPECT_NEAR(reg->GetIntercept(), -0.5, 1e-15);

    reg->BeginUpdate();
    reg->SetXDataField("X");
    reg->SetYDataField("Y");
    reg->RefreshStats();  // collects, but does not recompute while updating
    EXPECT_NEAR(reg->GetSlope(), 0.5, 1e-15);
    reg->EndUpdate();
    EXPECT_NEAR(reg->GetSlope(), 2, 1e-15);
}

// ---------------------------------------------------------------- hypothesis tests

// Values 4, 6, 8: mean 6, sample standard deviation 2, variance 4, df 2.
// With two degrees of freedom Student's t has P(T < t) = 1/2 + t/(2·√(2 + t²))
// and the chi-square upper tail is e^(−x/2), so the figures have closed forms.
double TwoDfTLess(double t) { return 0.5 + t / (2 * std::sqrt(2 + t * t)); }
double TwoDfTUpper(double alpha)
{
    const double c = 0.5 - alpha;
    return std::sqrt(8 * c * c / (1 - 4 * c * c));
}
double TwoDfChiUpper(double p) { return -2 * std::log(p); }

TEST_F(StatsReportAcceptanceTest, MeanTestFiguresForEachAlternative)
{
    Load({4, 6, 8});
    const double t = 1 / (2 / std::sqrt(3.0));
    const double halfWidth = TwoDfTUpper(0.025) * 2 / std::sqrt(3.0);
    struct Case {
        TMoxAltHypType Alt;
        double MeanPop, Statistic, PValue, Critical;
    };
    const Case cases[]{
        {ahtNotEqual, 5, t, 2 * (1 - TwoDfTLess(t)), TwoDfTUpper(0.025)},
        {ahtNotEqual, 7, -t, 2 * (1 - TwoDfTLess(t)), TwoDfTUpper(0.025)},
        {ahtLess, 5, t, TwoDfTLess(t), -TwoDfTUpper(0.05)},
        {ahtGreater, 5, t, 1 - TwoDfTLess(t), TwoDfTUpper(0.05)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.Alt) << " " << c.MeanPop);
        auto* test = Bound<TMoxDBHypMean>("Mean1");
        test->SetAltHypType(c.Alt);
        test->SetMeanPop(c.MeanPop);
        test->RefreshStats();
        EXPECT_DOUBLE_EQ(test->GetMean(), 6);
        EXPECT_DOUBLE_EQ(test->GetStdDev(), 2);
        EXPECT_NEAR(test->GetTestStatistic(), c.Statistic, 1e-12);
        EXPECT_NEAR(test->GetPValue(), c.PValue, 1e-9);
        EXPECT_NEAR(test->GetCriticalValue(), c.Critical, 1e-9);
        EXPECT_NEAR(test->GetConfIntervalLow(), 6 - halfWidth, 1e-9);
        EXPECT_NEAR(test->GetConfIntervalHigh(), 6 + halfWidth, 1e-9);
        EXPECT_FALSE(test->GetRejected());
        test->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, MeanTestReportLineByLine)
{
    Load({4, 6, 8});
    auto* test = Bound<TMoxDBHypMean>("Mean1");
    test->SetMeanPop(5);
    test->RefreshStats();
    const double t = 1 / (2 / std::sqrt(3.0));
    const double halfWidth = TwoDfTUpper(0.025) * 2 / std::sqrt(3.0);
    const Lines expected{
        CountLine(3),
        Line(rsDSMean, 6),
        Line(rsDSStdDev, 2),
        Line(rsDSConfidence, Num(95) + "%"),
        Line(rsDSSignificance, Num(5) + "%"),
        Line(rsDSConfidenceIntervalM, "[" + Num(6 - halfWidth) + ", " + Num(6 + halfWidth) + "]"),
        Line(rsNullHypothesis, "X = " + Num(5)),
        Line(rsAlternateHypothesis, "X <> " + Num(5)),
        Line(rsTestStatistic, t),
        Line(rsPValue, 2 * (1 - TwoDfTLess(t))),
        Line(rsRejectionRegion, "abs (t) > " + Num(TwoDfTUpper(0.025))),
        rsNotRejected,
        rsNotRejectReason,
    };
    EXPECT_EQ(LinesOf(test->AnalysisDetails()), expected);

    test->SetMeanPop(20);
    test->SetAltHypType(ahtLess);
    test->RefreshStats();
    const Lines lines = LinesOf(test->AnalysisDetails());
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[7], Line(rsAlternateHypothesis, "X < " + Num(20)));
    EXPECT_EQ(lines[10], Line(rsRejectionRegion, "t < " + Num(-TwoDfTUpper(0.05))));
    EXPECT_EQ(Lines(lines.begin() + 11, lines.end()), (Lines{rsRejected, rsRejectReason}));

    test->SetAltHypType(ahtGreater);
    test->SetMeanPop(-20);
    test->RefreshStats();
    const Lines greater = LinesOf(test->AnalysisDetails());
    ASSERT_EQ(greater.size(), 13u);
    EXPECT_EQ(greater[7], Line(rsAlternateHypothesis, "X > " + Num(-20)));
    EXPECT_EQ(greater[10], Line(rsRejectionRegion, "t > " + Num(TwoDfTUpper(0.05))));
    EXPECT_TRUE(test->GetRejected());
}

TEST_F(StatsReportAcceptanceTest, HypothesisReportsStopEarlyWithFewValues)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;
        Lines Expected;
    };
    const std::vector<Case> cases{
        {"NoValues", {}, {rsVectorIsEmpty}},
        {"OneValue", {3}, {CountLine(1), rsDSNEStdDev}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Values);
        auto* mean = Bound<TMoxDBHypMean>("Mean1");
        auto* var = Bound<TMoxDBHypVar>("Var1");
        mean->RefreshStats();
        var->RefreshStats();
        EXPECT_EQ(LinesOf(mean->AnalysisDetails()), c.Expected);
        EXPECT_EQ(LinesOf(var->AnalysisDetails()), c.Expected);
        EXPECT_EQ(mean->GetTestStatistic(), 0);
        EXPECT_FALSE(mean->GetRejected());
        mean->Free();
        var->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, ComparisonsAtTheBoundDoNotReject)
{
    // Values 0 and 2: mean 1, standard deviation √2, so StdDev/√n is 1 and
    // the statistic is 1 − MeanPop, exact for a MeanPop one beyond the bound.
    Load({0, 2});
    const Extended t1 = InvStudentTGreater(1 - 95.0L / 100, 1);
    struct Case {
        TMoxAltHypType Alt;
        Extended MeanPop;
    };
    const Case cases[]{{ahtLess, 1 + t1}, {ahtGreater, 1 - t1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Alt));
        auto* test = Bound<TMoxDBHypMean>("Mean1");
        test->SetAltHypType(c.Alt);
        test->SetMeanPop(c.MeanPop);
        test->RefreshStats();
        ASSERT_EQ(test->GetTestStatistic(), test->GetCriticalValue());
        EXPECT_FALSE(test->GetRejected());
        test->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, ChangedParametersShowInTheReportBesideTheOldResults)
{
    Load({4, 6, 8});
    auto* test = Bound<TMoxDBHypMean>("Mean1");
    test->SetMeanPop(5);
    test->RefreshStats();
    const Extended low = test->GetConfIntervalLow();
    test->SetConfidence(90);
    test->SetMeanPop(1);
    EXPECT_EQ(test->GetConfIntervalLow(), low);
    const Lines lines = LinesOf(test->AnalysisDetails());
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[3], Line(rsDSConfidence, Num(90) + "%"));
    EXPECT_EQ(lines[4], Line(rsDSSignificance, Num(10) + "%"));
    EXPECT_EQ(lines[5], Line(rsDSConfidenceIntervalM, "[" + Num(low) + ", " + Num(12 - low) + "]"));
    EXPECT_EQ(lines[6], Line(rsNullHypothesis, "X = " + Num(1)));
    EXPECT_EQ(lines[11], rsNotRejected);  // the decision at MeanPop 5
    test->UpdateStats();
    EXPECT_GT(test->GetConfIntervalLow(), low);  // a narrower interval
    EXPECT_TRUE(test->GetRejected());            // t = 5/(2/√3) beyond 2.92
}

TEST_F(StatsReportAcceptanceTest, VarianceTestFiguresForEachAlternative)
{
    Load({4, 6, 8});
    struct Case {
        TMoxAltHypType Alt;
        double PValue, Critical, Critical2;
    };
    const double upper = std::exp(-1.0);  // P(χ² > 2) with df 2
    const Case cases[]{
        {ahtNotEqual, 2 * upper, TwoDfChiUpper(0.025), TwoDfChiUpper(0.975)},
        {ahtLess, 1 - upper, TwoDfChiUpper(0.95), 0},
        {ahtGreater, upper, TwoDfChiUpper(0.05), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Alt));
        auto* test = Bound<TMoxDBHypVar>("Var1");
        test->SetAltHypType(c.Alt);
        test->SetVarPop(4);
        test->RefreshStats();
        EXPECT_DOUBLE_EQ(test->GetVariance(), 4);
        EXPECT_NEAR(test->GetTestStatistic(), 2, 1e-12);
        EXPECT_NEAR(test->GetPValue(), c.PValue, 1e-9);
        EXPECT_NEAR(test->GetCriticalValue(), c.Critical, 1e-9);
        EXPECT_NEAR(test->GetCriticalValue2(), c.Critical2, 1e-9);
        EXPECT_NEAR(test->GetConfIntervalLow(), 8 / TwoDfChiUpper(0.025), 1e-9);
        EXPECT_NEAR(test->GetConfIntervalHigh(), 8 / TwoDfChiUpper(0.975), 1e-6);
        EXPECT_FALSE(test->GetRejected());
        test->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, VarianceTestReportLineByLine)
{
    Load({4, 6, 8});
    auto* test = Bound<TMoxDBHypVar>("Var1");
    test->SetVarPop(4);
    test->RefreshStats();
    const Lines expected{
        CountLine(3),
        Line(rsDSVariance, 4),
        Line(rsDSConfidence, Num(95) + "%"),
        Line(rsDSSignificance, Num(5) + "%"),
        Line(rsDSConfidenceIntervalV,
             "[" + Num(8 / TwoDfChiUpper(0.025)) + ", " + Num(8 / TwoDfChiUpper(0.975)) + "]"),
        Line(rsNullHypothesis, "S^2 = " + Num(4)),
        Line(rsAlternateHypothesis, "S^2 <> " + Num(4)),
        Line(rsTestStatistic, 2),
        Line(rsPValue, 2 * std::exp(-1.0)),
        Line(rsRejectionRegion,
             "Chi^2 > " + Num(TwoDfChiUpper(0.025)) + " or Chi^2 < " + Num(TwoDfChiUpper(0.975))),
        rsNotRejected,
        rsNotRejectReason,
    };
    EXPECT_EQ(LinesOf(test->AnalysisDetails()), expected);

    // χ² = 2·4/0.1 = 80 lies far above the upper bound.
    test->SetVarPop(0.1);
    test->SetAltHypType(ahtGreater);
    test->RefreshStats();
    const Lines lines = LinesOf(test->AnalysisDetails());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[6], Line(rsAlternateHypothesis, "S^2 > " + Num(0.1)));
    EXPECT_EQ(lines[9], Line(rsRejectionRegion, "Chi^2 > " + Num(TwoDfChiUpper(0.05))));
    EXPECT_EQ(Lines(lines.begin() + 10, lines.end()), (Lines{rsRejected, rsRejectReason}));

    test->SetAltHypType(ahtLess);
    test->RefreshStats();
    const Lines less = LinesOf(test->AnalysisDetails());
    ASSERT_EQ(less.size(), 12u);
    EXPECT_EQ(less[9], Line(rsRejectionRegion, "Chi^2 < " + Num(TwoDfChiUpper(0.95))));
    EXPECT_FALSE(test->GetRejected());
}

TEST_F(StatsReportAcceptanceTest, TwoSidedVarianceTestRejectsBelowTheLowerBound)
{
    // Values 4, 6, 8 (variance 4, df 2) against VarPop 100: χ² = 0.08 lies
    // above the lower bound 0.0506, and P(χ² > 0.08) = e^−0.04 ≥ 0.5, so the
    // P value doubles the lower tail. Against 1000, χ² = 0.008 is rejected.
    Load({4, 6, 8});
    struct Case {
        Extended VarPop;
        double PValue;
        bool Rejected;
    };
    const Case cases[]{
        {100, 2 * (1 - std::exp(-0.04)), false},
        {1000, 2 * (1 - std::exp(-0.004)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.VarPop));
        auto* test = Bound<TMoxDBHypVar>("Var1");
        test->SetVarPop(c.VarPop);
        test->RefreshStats();
        EXPECT_NEAR(test->GetPValue(), c.PValue, 1e-9);
        EXPECT_EQ(test->GetRejected(), c.Rejected);
        const Lines lines = LinesOf(test->AnalysisDetails());
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[10], c.Rejected ? rsRejected : rsNotRejected);
        test->Free();
    }
}

TEST_F(StatsReportAcceptanceTest, VersionIgnoresWrites)
{
    auto* test = Make<TMoxDBHypVar>("Var1");
    TypInfo::SetStrProp(test, "Version", "9.9");
    EXPECT_EQ(TypInfo::GetStrProp(test, "Version"), "2.2");
}

TEST_F(StatsReportAcceptanceTest, HypothesisUpdateBracketHoldsTheResults)
{
    Load({4, 6, 8});
    auto* test = Bound<TMoxDBHypVar>("Var1");
    test->BeginUpdate();
    test->BeginUpdate();
    test->RefreshStats();
    EXPECT_EQ(test->GetNoOfValues(), 3);
    EXPECT_EQ(test->GetVariance(), 0);
    const Lines lines = LinesOf(test->AnalysisDetails());  // ends the update
    EXPECT_DOUBLE_EQ(test->GetVariance(), 4);
    EXPECT_EQ(lines[1], Line(rsDSVariance, 4));
}

}  // namespace
