#include "sibling/MoxStats.h"

#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include "OffsetData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>

using namespace moxlyr;
using vcl::Extended;
using vcl::testing::ThrowsWithMessage;

namespace {

// One value per line: after the "Data: Y" line and its dashes in the .dat
// files, after the header line in PiDigits.csv. Read straight into extended
// precision.
TMoxFloatVector ReadStrdValues(const std::string& name)
{
    const std::string base = std::string(MOXLYR_TEST_DATA) + "/strd/" + name;
    const bool csv = name == "PiDigits";
    std::ifstream in(base + (csv ? ".csv" : ".dat"));
    EXPECT_TRUE(in) << name;
    TMoxFloatVector values;
    bool inData = false;
    for (std::string line; std::getline(in, line);) {
        if (!inData) {
            if (csv || line.rfind("Data: Y", 0) == 0) {
                if (!csv)
                    std::getline(in, line);  // the dashes
                inData = true;
            }
            continue;
        }
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            values.push_back(std::strtold(line.c_str(), nullptr));
    }
    return values;
}

std::map<std::string, Extended> ReadCertified(const std::string& dataset)
{
    std::ifstream in(std::string(MOXLYR_TEST_DATA) + "/strd/certified.tsv");
    std::map<std::string, Extended> values;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name, statistic, value;
        if (std::getline(fields, name, '\t') && name == dataset && std::getline(fields, statistic, '\t')
            && std::getline(fields, value))
            values[statistic] = std::strtold(value.c_str(), nullptr);
    }
    return values;
}

// Digits of agreement (the log relative error of the StRD reports).
double Lre(Extended actual, Extended certified)
{
    if (actual == certified)
        return 20;
    return -std::log10(double(std::fabs(actual - certified) / std::fabs(certified)));
}

}  // namespace

TEST(MoxStatsTest, OrderStatisticsFollowTheirDefinitions)
{
    struct Case {
        const char* Name;
        TMoxFloatVector Values;
        Extended Median, Q1, Q3;
        bool HasMode;
        Extended Mode;
    };
    const Case cases[] = {
        {"OneToNine", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 3, 7, false, 0},
        {"OneToEight", {1, 2, 3, 4, 5, 6, 7, 8}, 4.5L, 2.75L, 6.25L, false, 0},
        {"SingleValue", {7}, 7, 7, 7, false, 0},
        {"TieGoesToSmallest", {1, 2, 2, 3, 3}, 2, 2, 3, true, 2},
        {"ClearWinner", {1, 1, 4, 4, 4}, 4, 1, 4, true, 4},
        {"UnsortedInput", {9, 3, 1, 5, 3}, 3, 3, 5, true, 3},
        {"Negatives", {-2, -2, -1, 0}, -1.5L, -2, -0.75L, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GetMedian(c.Values), c.Median);
        Extended q1 = -99, q3 = -99;
        GetQuartiles(c.Values, q1, q3);
        EXPECT_EQ(q1, c.Q1);
        EXPECT_EQ(q3, c.Q3);
        Extended mode = -99;
        EXPECT_EQ(GetMode(c.Values, mode), c.HasMode);
        EXPECT_EQ(mode, c.Mode);
    }
}

TEST(MoxStatsTest, EmptyVectorHasNoOrderStatistics)
{
    const TMoxFloatVector empty;
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetMedian(empty); }, rsVectorIsEmpty));
    Extended q1, q3;
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetQuartiles(empty, q1, q3); }, rsVectorIsEmpty));
    Extended mode = -1;
    EXPECT_FALSE(GetMode(empty, mode));
    EXPECT_EQ(mode, 0);
}

TEST(MoxStatsTest, SortPutsNaNLastAndCopyIsIndependent)
{
    TMoxFloatVector v{3, NAN, -1, 2};
    TMoxFloatVector copy = Vector2FloatVector(v);
    QSortVector(copy);
    EXPECT_EQ(copy[0], -1);
    EXPECT_EQ(copy[1], 2);
    EXPECT_EQ(copy[2], 3);
    EXPECT_TRUE(std::isnan(copy[3]));
    EXPECT_EQ(v[0], 3);
    const double doubles[] = {0.5, 1.5};
    EXPECT_EQ(Vector2FloatVector(doubles), (TMoxFloatVector{0.5L, 1.5L}));
}

// Many values that are all doubles sort by their bit patterns, others by
// comparison; each way must give the numeric order across signs, zeros,
// subnormals and infinities, with the NaNs last and every value kept.
TEST(MoxStatsTest, SortOrdersEveryKindOfValue)
{
    const Extended inf = std::numeric_limits<double>::infinity();
    const Extended tiny = std::numeric_limits<double>::denorm_min();
    const TMoxFloatVector few{3.5, -inf, NAN, -tiny, 0.0, 1e300, -0.0, tiny, inf, -2.25, NAN, -1e300, 3.5, 1e-310};
    TMoxFloatVector many = few;
    uint64_t seed = 7;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const int exponent = int(seed >> 40) % 80 - 40;
        many.push_back(std::ldexp(double(int64_t(seed) >> 11), exponent));
    }
    TMoxFloatVector manyWithExtended = many;
    manyWithExtended.push_back(1 + std::numeric_limits<Extended>::epsilon());
    manyWithExtended.push_back(-1e4000L);
    for (const TMoxFloatVector& values : {few, many, manyWithExtended}) {
        TMoxFloatVector sorted = values;
        QSortVector(sorted);
        const auto numbers = std::find_if(sorted.begin(), sorted.end(), [](Extended x) { return std::isnan(x); });
        EXPECT_TRUE(std::all_of(numbers, sorted.end(), [](Extended x) { return std::isnan(x); }));
        EXPECT_EQ(sorted.end() - numbers, 2);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), numbers));
        TMoxFloatVector expected;
        std::copy_if(values.begin(), values.end(), std::back_inserter(expected), [](Extended x) { return !std::isnan(x); });
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), sorted.begin(), numbers));
    }
}

TEST(MoxStatsTest, SumsAreCompensated)
{
    EXPECT_EQ(SumVector(TMoxFloatVector{1e20L, 1, -1e20L}), 1);
    EXPECT_EQ(SumSqVector(TMoxFloatVector{3, 4}), 25);
    EXPECT_EQ(SumVector(TMoxFloatVector{}), 0);
}

// The NIST StRD univariate sets, NumAcc4 among them: 1001 values around
// 10000000.2 whose spread sits in the ninth digit.
TEST(MoxStatsTest, VarianceKeepsPrecisionWithLargeOffsets)
{
    struct Case { const char* Name; double MinLre; };
    const Case cases[] = {{"PiDigits", 13}, {"Lottery", 13}, {"Lew", 13},     {"Mavro", 12},
                          {"Michelso", 12}, {"NumAcc1", 14}, {"NumAcc2", 13}, {"NumAcc3", 12.5},
                          {"NumAcc4", 11.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMoxFloatVector v = ReadStrdValues(c.Name);
        const auto certified = ReadCertified(c.Name);
        ASSERT_EQ(Extended(v.size()), certified.at("n"));
        Extended variance, mean;
        SampleVarianceAndMean(v, variance, mean);
        EXPECT_GE(Lre(mean, certified.at("sample_mean")), 14.5);
        EXPECT_GE(Lre(std::sqrt(variance), certified.at("sample_sd")), c.MinLre);
        EXPECT_EQ(SampleVariance(v), variance);
        EXPECT_GE(Lre(std::sqrt(SumSqDiffVector(v, mean) / (v.size() - 1)),
                      certified.at("sample_sd")),
                  c.MinLre);
    }
}

TEST(MoxStatsTest, OnePassVarianceIsExactToTheLastDigitOnOffsetData)
{
    struct Case {
        const char* Name;
        double Offset;
        int Count;
        bool OutlyingFirst;
    };
    const Case cases[] = {
        {"HundredThousandNearE12", 1e12, 100'000, false},
        {"MillionNearE12", 1e12, 1'000'000, false},
        {"MillionNearE9", 1e9, 1'000'000, false},
        {"OutlyingFirstValue", 1e12, 100'000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const statstest::TOffsetData data = statstest::MakeOffsetData(c.Offset, c.Count, 7, c.OutlyingFirst);
        Extended variance, mean;
        SampleVarianceAndMean(Vector2FloatVector(data.Values), variance, mean);
        // In extended precision: EXPECT_NEAR would compare doubles.
        EXPECT_LE(std::fabs(variance - data.SampleVariance) / data.SampleVariance, 1e-16L) << c.Name;
        EXPECT_LE(std::fabs(mean - data.Mean) / data.Mean, 1e-19L) << c.Name;
    }
}

TEST(MoxStatsTest, SkewAndKurtosisOfSmallSets)
{
    const TMoxFloatVector four{1, 2, 3, 4};
    Extended variance, mean;
    SampleVarianceAndMean(four, variance, mean);
    // Four equally spaced points: excess kurtosis -1.2 (sample), -1.36 with
    // the population deviation.
    EXPECT_NEAR(double(GetSampleKurtosis(four, mean, std::sqrt(variance))), -1.2, 1e-15);
    EXPECT_NEAR(double(GetPopulationKurtosis(four, mean, std::sqrt(1.25L))), -1.36, 1e-15);
    EXPECT_NEAR(double(GetSampleSkew(four, mean, std::sqrt(variance))), 0, 1e-18);

    const TMoxFloatVector skewed{1, 2, 3, 10};  // deviations -3 -2 -1 6
    SampleVarianceAndMean(skewed, variance, mean);
    const Extended s = std::sqrt(variance);
    EXPECT_NEAR(double(GetSampleSkew(skewed, mean, s)), 4.0 * 180 / (6 * double(s * s * s)),
                1e-15);
    EXPECT_NEAR(double(GetPopulationSkew(skewed, mean, s)), 180 / (4 * double(s * s * s)), 1e-15);
}

TEST(MoxStatsTest, MomentsNeedEnoughValuesAndADeviation)
{
    const TMoxFloatVector three{1, 2, 4}, empty;
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetSampleKurtosis(three, 2, 1); }, rsAtLeastFour));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetPopulationKurtosis(three, 2, 1); }, rsAtLeastFour));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetSampleSkew(TMoxFloatVector{1, 2}, 2, 1); },
                                                   rsAtLeastThree));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetPopulationSkew(TMoxFloatVector{1, 2}, 2, 1); },
                                                   rsAtLeastThree));
    // The deviation is checked before the count.
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetSampleKurtosis(empty, 0, 0); }, rsStdDev));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { GetPopulationSkew(three, 2, 1e-13L); }, rsStdDev));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EMathError>([&] { SampleVariance(TMoxFloatVector{5}); }, rsAtLeastTwo));
}

TEST(MoxStatsTest, RegressionSums)
{
    const TMoxFloatVector x{1, 2, 3}, y{3, 5, 7};
    EXPECT_EQ(GetSSE(x, y, 1, 2), 0);
    EXPECT_EQ(GetSSE(x, y, 0, 2), 3);
    EXPECT_EQ(DotProdVectors(x, y), 34);
    EXPECT_THROW(DotProdVectors(x, TMoxFloatVector{1}), vcl::EMathError);
    EXPECT_THROW(GetSSE(x, TMoxFloatVector{1}, 0, 1), vcl::EMathError);
}

// Quantiles and tails against tests/data/distribution_refs.tsv, computed
// independently with mpmath at 50 digits (gen_distribution_refs.py).
TEST(MoxStatsTest, DistributionsMatchHighPrecisionReferences)
{
    std::ifstream in(std::string(MOXLYR_TEST_DATA) + "/distribution_refs.tsv");
    ASSERT_TRUE(in);
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string dist, dfText, pText, qText;
        fields >> dist >> dfText >> pText >> qText;
        const Extended df = std::strtold(dfText.c_str(), nullptr);
        const Extended p = std::strtold(pText.c_str(), nullptr);
        const Extended q = std::strtold(qText.c_str(), nullptr);
        SCOPED_TRACE(line);
        ++rows;
        if (dist == "t") {
            const Extended t = InvStudentTGreater(p, df);
            if (q == 0)
                EXPECT_LT(std::fabs(t), 1e-15L);
            else
                EXPECT_GE(Lre(t, q), 10);
            EXPECT_GE(Lre(StudentTLess(-q, df), p), 10);
            EXPECT_GE(Lre(1 - StudentTLess(q, df), p), p < 1e-6L ? 8 : 10);
        } else {
            EXPECT_GE(Lre(InvChiSquareGreater(p, df), q), 10);
            EXPECT_GE(Lre(ChiSquareGreater(q, df), p), 10);
        }
    }
    EXPECT_EQ(rows, 420);
}

TEST(MoxStatsTest, DistributionArgumentsAreChecked)
{
    for (Extended p : {0.0L, 1.0L, -0.5L, Extended(NAN)}) {
        SCOPED_TRACE(double(p));
        EXPECT_THROW(InvStudentTGreater(p, 5), vcl::EMathError);
        EXPECT_THROW(InvChiSquareGreater(p, 5), vcl::EMathError);
    }
    for (Extended df : {0.0L, -1.0L, Extended(NAN), Extended(INFINITY)}) {
        SCOPED_TRACE(double(df));
        EXPECT_THROW(StudentTLess(1, df), vcl::EMathError);
        EXPECT_THROW(ChiSquareGreater(1, df), vcl::EMathError);
    }
    EXPECT_EQ(ChiSquareGreater(-3, 4), 1);
    EXPECT_EQ(ChiSquareGreater(INFINITY, 4), 0);
    EXPECT_EQ(StudentTLess(-INFINITY, 4), 0);
    EXPECT_EQ(StudentTLess(0, 7), 0.5L);
}
