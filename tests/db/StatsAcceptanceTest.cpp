// The statistics routines and components seen from outside: results of
// small data sets worked by hand, the errors for too few values, where the
// cursor is left, and the reports line by line.
#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "db/MoxLyrDbStats.h"

#include "sibling/MoxNumStr.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Assertions.h"

#include "../vcl/data/DataSetFixtures.h"
#include "StatsReportLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace vcl;
using statstest::Lines;
using statstest::LinesOf;
using vcl::testing::ThrowsWithMessage;

namespace moxlyr {
namespace {

String Line(const String& Caption, Extended Value, Integer Decimals = 4)
{
    return Caption + "\t" + Float2EStr(Value, Decimals);
}

class StatsAcceptanceTest : public ::testing::Test {
protected:
    void SetUp() override { FSource = new TDataSource(FRoot.get()); }

    // A fresh table of the X values (and Y values when given); a null X
    // where the value is NaN.
    void Load(const std::vector<double>& X, const std::vector<double>& Y = {})
    {
        std::vector<datatest::Row> rows;
        for (size_t i = 0; i < X.size(); ++i) {
            datatest::Row row{std::isnan(X[i]) ? Variant::Null() : Variant(X[i])};
            if (!Y.empty())
                row.push_back(Y[i]);
            rows.push_back(row);
        }
        if (FDataSet)
            FDataSet->Free();
        std::vector<datatest::FieldSpec> fields{{"X", ftFloat}};
        if (!Y.empty())
            fields.push_back({"Y", ftFloat});
        FDataSet = datatest::MakeMemTable(FRoot.get(), fields, rows);
        FDataSet->First();
        FSource->SetDataSet(FDataSet);
    }

    TDataSource* Source() { return FSource; }
    TMemDataSet& DataSet() { return *FDataSet; }
    TComponent* Root() { return FRoot.get(); }

private:
    Owned<TComponent> FRoot{new TComponent(nullptr)};
    TDataSource* FSource = nullptr;
    TMemDataSet* FDataSet = nullptr;
};

// ---------------------------------------------------------------- routines

TEST_F(StatsAcceptanceTest, RoutinesOnHandWorkedValues)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;
        std::function<double(TDataSource*)> Routine;
        double Expected;
    };
    const Case cases[] = {
        {"mean", {1, 2, 6}, [](TDataSource* s) { return MoxMean(s, "X", false); }, 3},
        {"geometric", {2, 8}, [](TDataSource* s) { return GeometricMean(s, "X", false); }, 4},
        {"harmonic", {1, 3}, [](TDataSource* s) { return HarmonicMean(s, "X", false); }, 1.5},
        {"root of the sum of squares", {3, 4}, [](TDataSource* s) { return RootMeanSquare(s, "X", false); }, 5},
        {"mean deviation", {1, 2, 6}, [](TDataSource* s) { return MeanDeviation(s, "X", 3, false); }, 2},
        {"sample variance", {4, 6, 8}, [](TDataSource* s) { return SampleVariance(s, "X", false); }, 4},
        {"population variance", {4, 6, 8}, [](TDataSource* s) { return PopulationVariance(s, "X", false); },
         8.0 / 3},
        {"sample deviation", {4, 6, 8}, [](TDataSource* s) { return SampleStdDev(s, "X", false); }, 2},
        {"population deviation", {1, 3}, [](TDataSource* s) { return PopulationStdDev(s, "X", false); }, 1},
        {"one value variance", {5}, [](TDataSource* s) { return PopulationVariance(s, "X", false); }, 0},
        {"population skew", {1, 2, 6}, [](TDataSource* s) { return GetPopulationSkew(s, "X", 3, 2, false); },
         (-8.0 - 1 + 27) / (3 * 8)},
        {"sample skew", {1, 2, 6}, [](TDataSource* s) { return GetSampleSkew(s, "X", 3, 2, false); },
         3.0 * 18 / (8 * 2 * 1)},
        {"population kurtosis", {1, 2, 3, 6}, [](TDataSource* s) { return GetPopulationKurtosis(s, "X", 3, 1, false); },
         (16.0 + 1 + 0 + 81) / 4 - 3},
        {"sample kurtosis", {1, 2, 3, 6}, [](TDataSource* s) { return GetSampleKurtosis(s, "X", 3, 1, false); },
         4.0 * 5 * 98 / (1 * 3 * 2 * 1) - 3.0 * 9 / (2 * 1)},
        // A null counts and contributes zero.
        {"null counts as zero", {3, NAN, 3}, [](TDataSource* s) { return MoxMean(s, "X", false); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Values);
        EXPECT_NEAR(c.Routine(Source()), c.Expected, 1e-12);
    }
}

TEST_F(StatsAcceptanceTest, AndMeanRoutinesReturnTheSpreadFirstAndTheMeanSecond)
{
    Load({4, 6, 8});
    double spread = 0, mean = 0;
    SampleVarianceAndMean(Source(), "X", spread, mean, false);
    EXPECT_DOUBLE_EQ(spread, 4);
    EXPECT_DOUBLE_EQ(mean, 6);
    PopulationVarianceAndMean(Source(), "X", spread, mean, false);
    EXPECT_DOUBLE_EQ(spread, 8.0 / 3);
    SampleStdDevAndMean(Source(), "X", spread, mean, false);
    EXPECT_DOUBLE_EQ(spread, 2);
    PopulationStdDevAndMean(Source(), "X", spread, mean, false);
    EXPECT_DOUBLE_EQ(spread, std::sqrt(8.0 / 3));
    EXPECT_DOUBLE_EQ(mean, 6);
}

TEST_F(StatsAcceptanceTest, TooFewValuesRaiseTheirMessage)
{
    struct Case {
        const char* Name;
        size_t Count;
        std::function<void(TDataSource*)> Routine;
        String Message;
    };
    const Case cases[] = {
        {"mean of nothing", 0, [](TDataSource* s) { MoxMean(s, "X", false); }, rsAtLeastOne},
        {"sample variance of one", 1, [](TDataSource* s) { SampleVariance(s, "X", false); }, rsAtLeastTwo},
        {"sample deviation of one", 1, [](TDataSource* s) { SampleStdDev(s, "X", false); }, rsAtLeastTwo},
        {"and-mean of one", 1,
         [](TDataSource* s) {
             double v, m;
             SampleStdDevAndMean(s, "X", v, m, false);
         },
         rsAtLeastTwo},
        {"population skew of two", 2, [](TDataSource* s) { GetPopulationSkew(s, "X", 1, 1, false); }, rsAtLeastThree},
        {"population kurtosis of three", 3, [](TDataSource* s) { GetPopulationKurtosis(s, "X", 1, 1, false); },
         rsAtLeastFour},
        {"sample kurtosis of three", 3, [](TDataSource* s) { GetSampleKurtosis(s, "X", 1, 1, false); },
         rsAtLeastFour},
        // The deviation is tested before anything is read.
        {"zero deviation on nothing", 0, [](TDataSource* s) { GetSampleKurtosis(s, "X", 1, 0, false); }, rsStdDev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(std::vector<double>(c.Count, 2.0));
        EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { c.Routine(Source()); }, c.Message));
    }
}

TEST_F(StatsAcceptanceTest, KeepPositionReturnsToTheRecordAlsoAfterAnError)
{
    Load({2, 0, 8, 4});
    DataSet().Next();
    DataSet().Next();
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { GeometricMean(Source(), "X", true); }, rsVectorNotPos));
    EXPECT_EQ(DataSet().GetRecNo(), 3);
    EXPECT_THROW(MoxMean(Source(), "Nope", true), EDatabaseError);
    EXPECT_EQ(DataSet().GetRecNo(), 3);
    EXPECT_DOUBLE_EQ(MoxMean(Source(), "X", true), 3.5);
    EXPECT_EQ(DataSet().GetRecNo(), 3);
    MoxMean(Source(), "X", false);
    EXPECT_EQ(DataSet().GetRecNo(), 4);
}

TEST_F(StatsAcceptanceTest, RoutinesWalkOnlyTheRecordsTheFilterPasses)
{
    Load({1, 100, 3});
    DataSet().SetOnFilterRecord([](TDataSet* D, bool& Accept) { Accept = D->FieldByName("X")->GetAsFloat() < 50; });
    DataSet().SetFiltered(true);
    EXPECT_DOUBLE_EQ(MoxMean(Source(), "X", false), 2);
}

// ---------------------------------------------------------------- descriptive statistics

TEST_F(StatsAcceptanceTest, DescriptiveStatisticsPublishTheirProperties)
{
    auto* stats = new TMoxDBDescStats(Root());
    stats->SetName("Stats1");
    EXPECT_EQ(TypInfo::GetOrdProp(stats, "DecimalPlaces"), 4);
    EXPECT_EQ(TypInfo::GetOrdProp(stats, "Population"), 0);
    EXPECT_TRUE(TypInfo::IsStoredProp(stats, "Population"));
    EXPECT_EQ(TypInfo::GetStrProp(stats, "Version"), "2.2");
    EXPECT_FALSE(TypInfo::IsStoredProp(stats, "Version"));
    const Lines names{"DataField", "DataSource", "DecimalPlaces", "Population", "Version"};
    Lines published;
    for (TypInfo::PPropInfo p : TypInfo::GetPropList(stats))
        published.push_back(p->GetName());
    EXPECT_EQ(Lines(published.end() - 5, published.end()), names);
    EXPECT_EQ(LinesOf(stats->DescStats()), Lines{rsVectorIsEmpty});
    EXPECT_EQ(stats->GetNoOfValues(), 0);
    EXPECT_EQ(stats->GetMean(), 0);
}

TEST_F(StatsAcceptanceTest, DescriptiveReportOfFourValues)
{
    Load({1, 2, 2, 7});
    auto* stats = new TMoxDBDescStats(Root());
    stats->SetDataSource(Source());
    stats->SetDataField("X");
    stats->SetDecimalPlaces(2);
    stats->RefreshStats();
    EXPECT_TRUE(DataSet().GetEof());
    EXPECT_EQ(stats->GetNoOfValues(), 4);
    EXPECT_EQ(stats->GetSum(), 12);
    EXPECT_EQ(stats->GetSumSq(), 58);
    EXPECT_EQ(stats->GetMean(), 3);
    EXPECT_EQ(stats->GetVariance(), 22.0L / 3);
    EXPECT_TRUE(stats->GetHasMode());
    EXPECT_EQ(stats->GetMode(), 2);
    EXPECT_EQ(stats->GetMedian(), 2);
    const Lines lines = LinesOf(stats->DescStats());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], rsDSNoOfValues + "\t4");
    EXPECT_EQ(lines[1], Line(rsDSMaximum, 7, 2));
    EXPECT_EQ(lines[2], Line(rsDSMinimum, 1, 2));
    EXPECT_EQ(lines[3], Line(rsDSRange, 6, 2));
    EXPECT_EQ(lines[4], Line(rsDSSum, 12, 2));
    EXPECT_EQ(lines[5], Line(rsDSSumSQ, 58, 2));
    EXPECT_EQ(lines[6], Line(rsDSMean, 3, 2));
    EXPECT_EQ(lines[7], Line(rsDSMode, 2, 2));
    EXPECT_EQ(lines[8], Line(rsDSMedian, 2, 2));
    EXPECT_EQ(lines[9], Line(rsDSVariance, 22.0L / 3, 2));
    EXPECT_EQ(lines[10], Line(rsDSStdDev, std::sqrt(22.0L / 3), 2));
    EXPECT_EQ(lines[11], Line(rsDSKurtosis, stats->GetKurtosis(), 2));
    EXPECT_EQ(lines[12], Line(rsDSSkew, stats->GetSkew(), 2));
    EXPECT_EQ(lines[13], Line(rsDSQtr1, stats->GetQuartile1(), 2));
    EXPECT_EQ(lines[14], Line(rsDSQtr3, stats->GetQuartile3(), 2));
    EXPECT_EQ(lines[15], Line(rsDSIQR, stats->GetIQR(), 2));
}

TEST_F(StatsAcceptanceTest, DescriptiveReportStatesWhyFiguresAreMissing)
{
    struct Case {
        const char* Name;
        std::vector<double> Values;
        bool Population;
        Lines Expected;  // lines present, by caption or whole line
    };
    const Case cases[] = {
        {"one value", {5}, false, {rsDSNEVariance, rsDSNEStdDev, rsDSNEKurtosis, rsDSNESkew}},
        {"one value population", {5}, true,
         {Line(rsDSVariance, 0), Line(rsDSStdDev, 0), rsDSNEKurtosis, rsDSNESkew}},
        {"three values", {1, 2, 6}, false, {rsDSNEKurtosis}},
        {"three equal", {2, 2, 2}, false, {rsDSNEKurtosis, rsDSSDSkew}},
        {"four equal", {2, 2, 2, 2}, false, {rsDSSDKurtosis, rsDSSDSkew}},
        {"no mode", {1, 2, 3}, false, {rsDSNoMode}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Values);
        auto* stats = new TMoxDBDescStats(Root());
        stats->SetDataSource(Source());
        stats->SetDataField("X");
        stats->SetPopulation(c.Population);
        stats->RefreshStats();
        const Lines lines = LinesOf(stats->DescStats());
        for (const String& want : c.Expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
        if (c.Values.size() == 4) {
            EXPECT_EQ(stats->GetKurtosis(), 0);
            EXPECT_EQ(stats->GetSkew(), 0);
        }
        stats->Free();
    }
}

TEST_F(StatsAcceptanceTest, PopulationRecomputesAtOnceUnlessUpdating)
{
    Load({4, 6, 8});
    auto* stats = new TMoxDBDescStats(Root());
    stats->SetDataSource(Source());
    stats->SetDataField("X");
    stats->RefreshStats();
    EXPECT_EQ(stats->GetVariance(), 4);
    stats->SetPopulation(true);
    EXPECT_EQ(stats->GetVariance(), 8.0L / 3);
    stats->BeginUpdate();
    stats->BeginUpdate();
    stats->SetPopulation(false);
    EXPECT_EQ(stats->GetVariance(), 8.0L / 3);
    // One EndUpdate ends any number of BeginUpdate calls.
    stats->EndUpdate();
    EXPECT_EQ(stats->GetVariance(), 4);
    stats->BeginUpdate();
    stats->SetPopulation(true);
    LinesOf(stats->DescStats());
    EXPECT_EQ(stats->GetVariance(), 8.0L / 3);
    // The values stay until the next refresh.
    DataSet().First();
    DataSet().Edit();
    DataSet().FieldByName("X")->SetAsFloat(100);
    DataSet().Post();
    EXPECT_EQ(stats->GetMean(), 6);
}

TEST_F(StatsAcceptanceTest, NullValuesAreCollectedAsZero)
{
    Load({4, NAN, 8});
    auto* stats = new TMoxDBDescStats(Root());
    stats->SetDataSource(Source());
    stats->SetDataField("X");
    stats->RefreshStats();
    EXPECT_EQ(stats->GetNoOfValues(), 3);
    EXPECT_EQ(stats->GetMean(), 4);
    EXPECT_EQ(stats->GetMinimum(), 0);
}

// ---------------------------------------------------------------- linear regression

TEST_F(StatsAcceptanceTest, RegressionThroughThreePointsOnALine)
{
    Load({1, 2, 3}, {3, 5, 7});
    auto* reg = new TMoxDbLinReg(Root());
    reg->SetDataSource(Source());
    reg->SetXDataField("X");
    reg->SetYDataField("Y");
    reg->RefreshStats();
    EXPECT_NEAR(reg->GetSlope(), 2, 1e-15);
    EXPECT_NEAR(reg->GetIntercept(), 1, 1e-15);
    EXPECT_NEAR(reg->GetSSE(), 0, 1e-15);
    EXPECT_NEAR(reg->GetCoeffCor(), 1, 1e-15);
    EXPECT_NEAR(reg->GetCoeffDet(), 1, 1e-15);
    EXPECT_EQ(reg->GetMeanX(), 2);
    EXPECT_EQ(reg->GetMeanY(), 5);
    EXPECT_NEAR(reg->GetStdDevX(), 1, 1e-15);
    EXPECT_NEAR(reg->GetStdDevY(), 2, 1e-15);
    EXPECT_NEAR(reg->GetCovariance(), 2, 1e-15);
    const Lines lines = LinesOf(reg->AnalysisDetails());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], rsDSNoOfValues + "\t3");
    EXPECT_EQ(lines[1], Line(rsDSMeanX, 2));
    EXPECT_EQ(lines[6], rsDSRegressionLine + "\tY = " + Float2EStr(1, 4) + " + " + Float2EStr(2, 4) + " * X");
}

TEST_F(StatsAcceptanceTest, RegressionLineWritesANegativeSlopeAfterThePlus)
{
    Load({1, 2, 3}, {7, 5, 3});
    auto* reg = new TMoxDbLinReg(Root());
    reg->SetDataSource(Source());
    reg->SetXDataField("X");
    reg->SetYDataField("Y");
    reg->SetDecimalPlaces(1);
    reg->RefreshStats();
    const Lines lines = LinesOf(reg->AnalysisDetails());
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[6], rsDSRegressionLine + "\tY = " + Float2EStr(9, 1) + " + " + Float2EStr(-2, 1) + " * X");
}

TEST_F(StatsAcceptanceTest, RegressionOfOneOrNoPoints)
{
    auto* reg = new TMoxDbLinReg(Root());
    reg->SetDataSource(Source());
    reg->SetXDataField("X");
    reg->SetYDataField("Y");
    // A table with both columns and no rows.
    Load({1}, {2});
    DataSet().First();
    DataSet().Delete();
    reg->RefreshStats();
    EXPECT_EQ(LinesOf(reg->AnalysisDetails()), Lines{rsVectorIsEmpty});
    Load({1}, {2});
    reg->RefreshStats();
    const Lines lines = LinesOf(reg->AnalysisDetails());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], rsDSNoOfValues + "\t1");
    EXPECT_EQ(reg->GetSlope(), 0);
    EXPECT_EQ(reg->GetMeanX(), 0);
}

// ---------------------------------------------------------------- hypothesis tests

TEST_F(StatsAcceptanceTest, HypothesisTestsStartTwoSidedAtNinetyFivePercent)
{
    auto* mean = new TMoxDBHypMean(Root());
    auto* var = new TMoxDBHypVar(Root());
    EXPECT_EQ(mean->GetAltHypType(), ahtNotEqual);
    EXPECT_EQ(mean->GetMeanPop(), 0);
    EXPECT_EQ(mean->GetConfidence(), 95);
    EXPECT_EQ(var->GetAltHypType(), ahtNotEqual);
    EXPECT_EQ(var->GetVarPop(), 1);
    EXPECT_EQ(var->GetConfidence(), 95);
    EXPECT_EQ(mean->GetDecimalPlaces(), 4);
    EXPECT_EQ(TypInfo::GetEnumProp(mean, "AltHypType"), "ahtNotEqual");
    EXPECT_TRUE(TypInfo::IsStoredProp(mean, "MeanPop"));
    EXPECT_TRUE(TypInfo::IsStoredProp(var, "VarPop"));
    EXPECT_TRUE(TypInfo::IsStoredProp(var, "Confidence"));
    EXPECT_EQ(LinesOf(mean->AnalysisDetails()), Lines{rsVectorIsEmpty});
}

TEST_F(StatsAcceptanceTest, MeanTestOfFourSixEight)
{
    Load({4, 6, 8});
    auto* mean = new TMoxDBHypMean(Root());
    mean->SetDataSource(Source());
    mean->SetDataField("X");
    mean->SetMeanPop(5);
    mean->RefreshStats();
    EXPECT_EQ(mean->GetMean(), 6);
    EXPECT_NEAR(mean->GetStdDev(), 2, 1e-15);
    EXPECT_NEAR(mean->GetTestStatistic(), 1 / (2 / std::sqrt(3.0L)), 1e-12);
    EXPECT_FALSE(mean->GetRejected());
    const Extended p = mean->GetPValue();
    EXPECT_GT(p, 0);
    EXPECT_LE(p, 1);
    mean->SetMeanPop(7);
    mean->RefreshStats();
    EXPECT_NEAR(mean->GetTestStatistic(), -1 / (2 / std::sqrt(3.0L)), 1e-12);
    EXPECT_NEAR(mean->GetPValue(), p, 1e-12);
    // The interval is symmetric about the mean.
    EXPECT_NEAR(mean->GetConfIntervalLow() + mean->GetConfIntervalHigh(), 12, 1e-12);
    EXPECT_LT(mean->GetConfIntervalLow(), 5);
}

TEST_F(StatsAcceptanceTest, MeanTestReportLineByLine)
{
    Load({4, 6, 8});
    auto* mean = new TMoxDBHypMean(Root());
    mean->SetDataSource(Source());
    mean->SetDataField("X");
    mean->SetMeanPop(5);
    mean->SetDecimalPlaces(2);
    mean->RefreshStats();
    // Parameters written after the computation show in the report at once.
    mean->SetConfidence(90);
    const Lines lines = LinesOf(mean->AnalysisDetails());
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], rsDSNoOfValues + "\t3");
    EXPECT_EQ(lines[1], Line(rsDSMean, 6, 2));
    EXPECT_EQ(lines[2], Line(rsDSStdDev, 2, 2));
    EXPECT_EQ(lines[3], rsDSConfidence + "\t" + Float2EStr(90, 2) + "%");
    EXPECT_EQ(lines[4], rsDSSignificance + "\t" + Float2EStr(10, 2) + "%");
    EXPECT_EQ(lines[5], rsDSConfidenceIntervalM + "\t[" + Float2EStr(mean->GetConfIntervalLow(), 2) + ", "
                            + Float2EStr(mean->GetConfIntervalHigh(), 2) + "]");
    EXPECT_EQ(lines[6], rsNullHypothesis + "\tX = " + Float2EStr(5, 2));
    EXPECT_EQ(lines[7], rsAlternateHypothesis + "\tX <> " + Float2EStr(5, 2));
    EXPECT_EQ(lines[8], Line(rsTestStatistic, mean->GetTestStatistic(), 2));
    EXPECT_EQ(lines[9], Line(rsPValue, mean->GetPValue(), 2));
    EXPECT_EQ(lines[10], rsRejectionRegion + "\tabs (t) > " + Float2EStr(mean->GetCriticalValue(), 2));
    EXPECT_EQ(lines[11], rsNotRejected);
    EXPECT_EQ(lines[12], rsNotRejectReason);
}

TEST_F(StatsAcceptanceTest, VarianceTestOfFourSixEight)
{
    Load({4, 6, 8});
    auto* var = new TMoxDBHypVar(Root());
    var->SetDataSource(Source());
    var->SetDataField("X");
    var->SetVarPop(4);
    var->RefreshStats();
    EXPECT_NEAR(var->GetVariance(), 4, 1e-15);
    EXPECT_NEAR(var->GetTestStatistic(), 2, 1e-15);
    EXPECT_GT(var->GetCriticalValue(), var->GetCriticalValue2());
    EXPECT_FALSE(var->GetRejected());
    const Lines lines = LinesOf(var->AnalysisDetails());
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], Line(rsDSVariance, 4));
    EXPECT_EQ(lines[5], rsNullHypothesis + "\tS^2 = " + Float2EStr(4, 4));
    EXPECT_EQ(lines[6], rsAlternateHypothesis + "\tS^2 <> " + Float2EStr(4, 4));
    EXPECT_EQ(lines[7], Line(rsTestStatistic, 2));
    EXPECT_EQ(lines[8], Line(rsPValue, var->GetPValue()));
    EXPECT_EQ(lines[9], rsRejectionRegion + "\tChi^2 > " + Float2EStr(var->GetCriticalValue(), 4) + " or Chi^2 < "
                             + Float2EStr(var->GetCriticalValue2(), 4));
    var->SetAltHypType(ahtGreater);
    var->RefreshStats();
    EXPECT_EQ(var->GetCriticalValue2(), 0);
}

TEST_F(StatsAcceptanceTest, HypothesisReportOfOneValueStopsAfterTheCount)
{
    Load({5});
    auto* mean = new TMoxDBHypMean(Root());
    mean->SetDataSource(Source());
    mean->SetDataField("X");
    mean->RefreshStats();
    EXPECT_EQ(LinesOf(mean->AnalysisDetails()), (Lines{rsDSNoOfValues + "\t1", rsDSNEStdDev}));
    auto* var = new TMoxDBHypVar(Root());
    var->SetDataSource(Source());
    var->SetDataField("X");
    var->RefreshStats();
    EXPECT_EQ(LinesOf(var->AnalysisDetails()), (Lines{rsDSNoOfValues + "\t1", rsDSNEStdDev}));
}

TEST_F(StatsAcceptanceTest, FreeingTheDataSourceUnbindsEveryComponent)
{
    auto* stats = new TMoxDBDescStats(Root());
    auto* reg = new TMoxDbLinReg(Root());
    auto* mean = new TMoxDBHypMean(Root());
    auto* var = new TMoxDBHypVar(Root());
    stats->SetDataSource(Source());
    reg->SetDataSource(Source());
    mean->SetDataSource(Source());
    var->SetDataSource(Source());
    Source()->Free();
    EXPECT_EQ(stats->GetDataSource(), nullptr);
    EXPECT_EQ(reg->GetDataSource(), nullptr);
    EXPECT_EQ(mean->GetDataSource(), nullptr);
    EXPECT_EQ(var->GetDataSource(), nullptr);
}

TEST_F(StatsAcceptanceTest, OneSidedTestsUseTheOneSidedBound)
{
    Load({4, 6, 8});
    auto* mean = new TMoxDBHypMean(Root());
    mean->SetDataSource(Source());
    mean->SetDataField("X");
    mean->SetMeanPop(5);
    mean->RefreshStats();
    const Extended twoSided = mean->GetCriticalValue();
    mean->SetAltHypType(ahtGreater);
    mean->RefreshStats();
    const Extended greater = mean->GetCriticalValue();
    EXPECT_GT(greater, 0);
    EXPECT_LT(greater, twoSided);
    mean->SetAltHypType(ahtLess);
    mean->RefreshStats();
    EXPECT_NEAR(mean->GetCriticalValue(), -greater, 1e-12);
    // t is positive: the lower tail holds almost nothing.
    EXPECT_GT(mean->GetPValue(), 0.5);
    const Lines lines = LinesOf(mean->AnalysisDetails());
    EXPECT_EQ(lines[7], rsAlternateHypothesis + "\tX < " + Float2EStr(5, 4));
    EXPECT_EQ(lines[10], rsRejectionRegion + "\tt < " + Float2EStr(-greater, 4));
}

}  // namespace
}  // namespace moxlyr
