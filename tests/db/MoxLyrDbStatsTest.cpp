// The field statistics routines: results over small hand-checked data, the
// too-few-values errors, nulls, the record filter, position keeping, and the
// numerically hard cases (a large common offset, long products).
#include "db/MoxLyrDbStats.h"

#include "sibling/Moxlyr_rs_math.h"
#include "vcl/testing/Assertions.h"

#include "../sibling/OffsetData.h"
#include "../vcl/data/DataSetFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace vcl;
using namespace moxlyr;
using datatest::Row;
using vcl::testing::ThrowsWithMessage;

namespace {

class MoxLyrDbStatsTest : public ::testing::Test {
protected:
    // A fresh table "Table1" with the float field X holding Values (a NaN
    // stands for a null), behind the data source "Source1".
    TDataSource* Load(const std::vector<double>& Values)
    {
        std::vector<Row> rows;
        for (double v : Values)
            rows.push_back(Row{std::isnan(v) ? Variant::Null() : Variant(v)});
        if (ds)
            ds->Free();
        ds = datatest::MakeMemTable(root.get(), {{"X", ftFloat}}, rows);
        if (!source) {
            source = new TDataSource(root.get());
            source->SetName("Source1");
        }
        source->SetDataSet(ds);
        return source;
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
};

const double kNull = std::nan("");

using Routine = std::function<double(TDataSource*)>;

double VarOf(TDataSource* s, void (*f)(TDataSource*, const String&, double&, double&, bool))
{
    double var = 0, mean = 0;
    f(s, "X", var, mean, false);
    return var;
}

double MeanOf(TDataSource* s, void (*f)(TDataSource*, const String&, double&, double&, bool))
{
    double var = 0, mean = 0;
    f(s, "X", var, mean, false);
    return mean;
}

// Every routine once, with the number of values it needs and its error.
struct RoutineCase {
    const char* Name;
    Routine Run;
    int32_t Minimum;
};

const std::vector<RoutineCase>& AllRoutines()
{
    static const std::vector<RoutineCase> cases = {
        {"MoxMean", [](TDataSource* s) { return MoxMean(s, "X", false); }, 1},
        {"GeometricMean", [](TDataSource* s) { return GeometricMean(s, "X", false); }, 1},
        {"HarmonicMean", [](TDataSource* s) { return HarmonicMean(s, "X", false); }, 1},
        {"RootMeanSquare", [](TDataSource* s) { return RootMeanSquare(s, "X", false); }, 1},
        {"MeanDeviation", [](TDataSource* s) { return MeanDeviation(s, "X", 1, false); }, 1},
        {"SampleVariance", [](TDataSource* s) { return SampleVariance(s, "X", false); }, 2},
        {"PopulationVariance", [](TDataSource* s) { return PopulationVariance(s, "X", false); }, 1},
        {"SampleStdDev", [](TDataSource* s) { return SampleStdDev(s, "X", false); }, 2},
        {"PopulationStdDev", [](TDataSource* s) { return PopulationStdDev(s, "X", false); }, 1},
        {"SampleVarianceAndMean", [](TDataSource* s) { return VarOf(s, SampleVarianceAndMean); }, 2},
        {"PopulationVarianceAndMean", [](TDataSource* s) { return VarOf(s, PopulationVarianceAndMean); }, 1},
        {"SampleStdDevAndMean", [](TDataSource* s) { return VarOf(s, SampleStdDevAndMean); }, 2},
        {"PopulationStdDevAndMean", [](TDataSource* s) { return VarOf(s, PopulationStdDevAndMean); }, 1},
        {"GetSampleSkew", [](TDataSource* s) { return GetSampleSkew(s, "X", 1, 1, false); }, 3},
        {"GetPopulationSkew", [](TDataSource* s) { return GetPopulationSkew(s, "X", 1, 1, false); }, 3},
        {"GetSampleKurtosis", [](TDataSource* s) { return GetSampleKurtosis(s, "X", 1, 1, false); }, 4},
        {"GetPopulationKurtosis", [](TDataSource* s) { return GetPopulationKurtosis(s, "X", 1, 1, false); }, 4},
    };
    return cases;
}

const String& TooFewMessage(int32_t Minimum)
{
    switch (Minimum) {
    case 1: return rsAtLeastOne;
    case 2: return rsAtLeastTwo;
    case 3: return rsAtLeastThree;
    default: return rsAtLeastFour;
    }
}

TEST_F(MoxLyrDbStatsTest, RoutinesGiveHandCheckedResults)
{
    // 2, 4, 4, 4, 5, 5, 7, 9: mean 5, squared deviations 32, population SD 2,
    // S3 = 42, S4 = 356.
    const std::vector<double> eight{2, 4, 4, 4, 5, 5, 7, 9};
    struct Case {
        const char* Name;
        std::vector<double> Values;
        Routine Run;
        double Expected;
    };
    const Case cases[] = {
        {"MeanOfFour", {1, 2, 3, 6}, [](TDataSource* s) { return MoxMean(s, "X", false); }, 3},
        {"GeometricMeanOfTwoAndEight", {2, 8}, [](TDataSource* s) { return GeometricMean(s, "X", false); }, 4},
        {"GeometricMeanOfThree", {1, 3, 9}, [](TDataSource* s) { return GeometricMean(s, "X", false); }, 3},
        {"HarmonicMeanOfOneAndThree", {1, 3}, [](TDataSource* s) { return HarmonicMean(s, "X", false); }, 1.5},
        {"RootMeanSquareIsRootOfPlainSum", {3, 4}, [](TDataSource* s) { return RootMeanSquare(s, "X", false); }, 5},
        {"MeanDeviationAboutSuppliedMean", {1, 2, 3, 6},
         [](TDataSource* s) { return MeanDeviation(s, "X", 3, false); }, 1.5},
        {"MeanDeviationAboutAnotherMean", {1, 2, 3, 6},
         [](TDataSource* s) { return MeanDeviation(s, "X", 0, false); }, 3},
        {"SampleVariance", eight, [](TDataSource* s) { return SampleVariance(s, "X", false); }, 32.0 / 7},
        {"PopulationVariance", eight, [](TDataSource* s) { return PopulationVariance(s, "X", false); }, 4},
        {"SampleStdDev", eight, [](TDataSource* s) { return SampleStdDev(s, "X", false); }, std::sqrt(32.0 / 7)},
        {"PopulationStdDev", eight, [](TDataSource* s) { return PopulationStdDev(s, "X", false); }, 2},
        {"SampleVarianceAndMeanVariance", eight, [](TDataSource* s) { return VarOf(s, SampleVarianceAndMean); },
         32.0 / 7},
        {"SampleVarianceAndMeanMean", eight, [](TDataSource* s) { return MeanOf(s, SampleVarianceAndMean); }, 5},
        {"PopulationVarianceAndMeanVariance", eight,
         [](TDataSource* s) { return VarOf(s, PopulationVarianceAndMean); }, 4},
        {"PopulationVarianceAndMeanMean", eight, [](TDataSource* s) { return MeanOf(s, PopulationVarianceAndMean); },
         5},
        {"SampleStdDevAndMeanStdDev", eight, [](TDataSource* s) { return VarOf(s, SampleStdDevAndMean); },
         std::sqrt(32.0 / 7)},
        {"SampleStdDevAndMeanMean", eight, [](TDataSource* s) { return MeanOf(s, SampleStdDevAndMean); }, 5},
        {"PopulationStdDevAndMeanStdDev", eight, [](TDataSource* s) { return VarOf(s, PopulationStdDevAndMean); },
         2},
        {"PopulationStdDevAndMeanMean", eight, [](TDataSource* s) { return MeanOf(s, PopulationStdDevAndMean); }, 5},
        // 8·42 / (2³·7·6) = 1; 42 / (8·2³).
        {"SampleSkew", eight, [](TDataSource* s) { return GetSampleSkew(s, "X", 5, 2, false); }, 1},
        {"PopulationSkew", eight, [](TDataSource* s) { return GetPopulationSkew(s, "X", 5, 2, false); }, 0.65625},
        // 8·356·9 / (2⁴·7·6·5) − 3·49 / (6·5) = 267/35 − 49/10 = 191/70.
        {"SampleKurtosis", eight, [](TDataSource* s) { return GetSampleKurtosis(s, "X", 5, 2, false); },
         191.0 / 70},
        // 356 / (8·2⁴) − 3.
        {"PopulationKurtosis", eight, [](TDataSource* s) { return GetPopulationKurtosis(s, "X", 5, 2, false); },
         -0.21875},
        // The skew takes the supplied mean and deviation, not the data's own.
        {"SkewAboutSuppliedFigures", {0, 0, 3},
         [](TDataSource* s) { return GetPopulationSkew(s, "X", 0, 1, false); }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.Run(Load(c.Values)), c.Expected, 1e-14 * std::fabs(c.Expected));
    }
}

TEST_F(MoxLyrDbStatsTest, EachRoutineNeedsItsMinimumNumberOfValues)
{
    for (int32_t n = 0; n <= 4; ++n) {
        std::vector<double> values;
        for (int32_t i = 1; i <= n; ++i)
            values.push_back(i);
        TDataSource* s = Load(values);
        for (const RoutineCase& r : AllRoutines()) {
            SCOPED_TRACE(std::string(r.Name) + " over " + std::to_string(n) + " values");
            if (n < r.Minimum)
                EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { r.Run(s); }, TooFewMessage(r.Minimum)));
            else
                EXPECT_NO_THROW(r.Run(s));
        }
    }
}

TEST_F(MoxLyrDbStatsTest, OneValueHasMeanAndZeroPopulationSpread)
{
    TDataSource* s = Load({7});
    EXPECT_EQ(MoxMean(s, "X", false), 7);
    EXPECT_EQ(PopulationVariance(s, "X", false), 0);
    EXPECT_EQ(PopulationStdDev(s, "X", false), 0);
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { SampleVariance(s, "X", false); }, rsAtLeastTwo));
}

TEST_F(MoxLyrDbStatsTest, NullValuesCountAsZero)
{
    TDataSource* s = Load({4, kNull, 8});
    EXPECT_EQ(MoxMean(s, "X", false), 4);
    EXPECT_EQ(PopulationVariance(s, "X", false), 32.0 / 3);
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { GeometricMean(s, "X", false); }, rsVectorNotPos));
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { HarmonicMean(s, "X", false); }, rsVectorNotPos));
}

TEST_F(MoxLyrDbStatsTest, RecordFilterLimitsTheValues)
{
    TDataSource* s = Load({1, 10, 2, 20, 3});
    // FindFirst/FindNext apply the filter event even while Filtered is off.
    ds->SetOnFilterRecord(TFilterRecordEvent([](TDataSet* d, bool& accept) {
        accept = d->FieldByName("X")->GetAsFloat() < 5;
    }));
    EXPECT_EQ(MoxMean(s, "X", false), 2);
    EXPECT_EQ(SampleVariance(s, "X", false), 1);
}

TEST_F(MoxLyrDbStatsTest, KeepPositionRestoresTheCurrentRecord)
{
    struct Case {
        const char* Name;
        Routine Run;
        int32_t RecNoAfter;  // starting on record 2 of 1, 2, 0, 4
    };
    const Case cases[] = {
        {"KeptAfterSuccess", [](TDataSource* s) { return MoxMean(s, "X", true); }, 2},
        {"LastRecordWithoutKeeping", [](TDataSource* s) { return MoxMean(s, "X", false); }, 4},
        {"KeptAfterValueError", [](TDataSource* s) { return GeometricMean(s, "X", true); }, 2},
        {"FailingRecordWithoutKeeping", [](TDataSource* s) { return HarmonicMean(s, "X", false); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDataSource* s = Load({1, 2, 0, 4});
        ds->SetRecNo(2);
        try {
            c.Run(s);
        } catch (const EMathError&) {
        }
        EXPECT_EQ(ds->GetRecNo(), c.RecNoAfter);
    }
}

TEST_F(MoxLyrDbStatsTest, DatasetErrorsPropagateAfterThePositionIsRestored)
{
    TDataSource* s = Load({1, 2, 3});
    ds->SetRecNo(2);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { MoxMean(s, "Nope", true); }, "Table1: Field 'Nope' not found"));
    EXPECT_EQ(ds->GetRecNo(), 2);
    // An empty dataset never looks the field up.
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { MoxMean(Load({}), "Nope", true); }, rsAtLeastOne));
}

TEST_F(MoxLyrDbStatsTest, ZeroStdDevIsRefusedBeforeTheDatasetIsWalked)
{
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { GetSampleKurtosis(Load({}), "X", 0, 0, false); }, rsStdDev));
    // Before the dataset is looked at at all: a closed one or none.
    ds->Close();
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { GetPopulationSkew(source, "X", 0, 0, false); }, rsStdDev));
    EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { GetSampleSkew(nullptr, "X", 0, 0, false); }, rsStdDev));
    TDataSource* s = Load({1, 2, 3, 4});
    ds->SetRecNo(2);
    for (const auto& run : {GetSampleSkew, GetPopulationSkew, GetSampleKurtosis, GetPopulationKurtosis}) {
        EXPECT_TRUE(ThrowsWithMessage<EMathError>([&] { run(s, "X", 2.5, 1e-13, false); }, rsStdDev));
        EXPECT_EQ(ds->GetRecNo(), 2);
    }
}

TEST_F(MoxLyrDbStatsTest, MissingSourceOrDatasetIsReportedByName)
{
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { MoxMean(nullptr, "X", true); }, "DataSource is not assigned"));
    TDataSource* s = Load({1});
    s->SetDataSet(nullptr);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { SampleStdDev(s, "X", true); },
                                                  "Source1: DataSet is not assigned"));
    s->SetDataSet(ds);
    ds->Close();
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { GetSampleSkew(s, "X", 0, 1, true); },
                                                  "Table1: Cannot perform this operation on a closed dataset"));
}

TEST_F(MoxLyrDbStatsTest, IdenticalValuesWithLargeOffsetHaveZeroSpread)
{
    // The textbook one-pass formula turns these into a negative variance.
    TDataSource* s = Load({1e8 + 0.1, 1e8 + 0.1, 1e8 + 0.1, 1e8 + 0.1, 1e8 + 0.1});
    EXPECT_EQ(SampleVariance(s, "X", false), 0);
    EXPECT_EQ(SampleStdDev(s, "X", false), 0);
    EXPECT_EQ(PopulationStdDev(s, "X", false), 0);
}

TEST_F(MoxLyrDbStatsTest, VarianceKeepsItsDigitsUnderALargeOffset)
{
    // 1e9 + k/4 for k = 0..7 are exact doubles; their sample variance is
    // that of k/4: (sum of (k - 3.5)²) / 16 / 7 = 42 / 16 / 7 = 0.375.
    std::vector<double> values;
    for (int k = 0; k < 8; ++k)
        values.push_back(1e9 + k / 4.0);
    TDataSource* s = Load(values);
    EXPECT_NEAR(SampleVariance(s, "X", false), 0.375, 1e-15);
    double sd = 0, mean = 0;
    PopulationStdDevAndMean(s, "X", sd, mean, false);
    EXPECT_NEAR(sd, std::sqrt(42.0 / 16 / 8), 1e-15);
    EXPECT_EQ(mean, 1e9 + 0.875);
}

TEST_F(MoxLyrDbStatsTest, VarianceIsCorrectlyRoundedOnManyValuesSharingAnOffset)
{
    // A running mean kept at 1e12 rounds at the offset's magnitude and left
    // 8 or 9 digits of these variances.
    for (const double offset : {1e9, 1e12}) {
        SCOPED_TRACE(offset);
        const statstest::TOffsetData data = statstest::MakeOffsetData(offset, 200'000, 3);
        TDataSource* s = Load(data.Values);
        const long double exact = data.SampleVariance;
        const long double n = data.Values.size();
        const double tolerance = 2.5e-16;
        EXPECT_NEAR(SampleVariance(s, "X", false), exact, tolerance * exact);
        EXPECT_NEAR(PopulationVariance(s, "X", false), exact * (n - 1) / n, tolerance * exact);
        double sd = 0, mean = 0;
        SampleStdDevAndMean(s, "X", sd, mean, false);
        EXPECT_NEAR(sd, std::sqrt(exact), tolerance * std::sqrt(exact));
        EXPECT_NEAR(mean, data.Mean, 1e-16 * data.Mean);
    }
}

TEST_F(MoxLyrDbStatsTest, GeometricMeanOfLongProductsStaysRepresentable)
{
    struct Case {
        const char* Name;
        double Value1, Value2;
        double Expected;
    };
    // 2000 records alternate Value1 and Value2; the running product leaves
    // the extended range after a few dozen records.
    const Case cases[] = {
        {"Huge", 1e300, 1e300, 1e300},
        // Values below the package tolerance do not count as positive.
        {"Tiny", 1e-11, 1e-11, 1e-11},
        {"Cancelling", 1e11, 1e-11, 1},
        {"Mixed", 1e300, 1e-10, 1e145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<double> values;
        for (int i = 0; i < 1000; ++i) {
            values.push_back(c.Value1);
            values.push_back(c.Value2);
        }
        EXPECT_NEAR(GeometricMean(Load(values), "X", false), c.Expected, 1e-13 * c.Expected);
    }
}

}  // namespace
