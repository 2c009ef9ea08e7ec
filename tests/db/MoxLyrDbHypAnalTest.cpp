// The hypothesis test components: defaults, the worked examples and their
// reports line by line, strict bounds, parameters changed without
// recomputing, undefined figures, streaming, and critical values and P
// values against reference quantiles over small and large degrees of freedom.
#include "db/MoxLyrDbHypAnal.h"

#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/Streaming.h"

#include "../vcl/data/DataSetFixtures.h"
#include "StatsReportLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

using namespace vcl;
using namespace moxlyr;
using statstest::Lines;
using statstest::LinesOf;
using statstest::Line;
using statstest::Undefined;
using datatest::Row;

namespace {

class MoxLyrDbHypAnalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = new TDataSource(root.get());
        mean = new TMoxDBHypMean(root.get());
        mean->SetName("Mean1");
        var = new TMoxDBHypVar(root.get());
        var->SetName("Var1");
        mean->SetDataSource(source);
        var->SetDataSource(source);
    }

    // A fresh table with the values in X, collected by both components.
    void Refresh(const std::vector<double>& values)
    {
        std::vector<Row> rows;
        for (double v : values)
            rows.push_back(Row{v});
        if (ds)
            ds->Free();
        ds = datatest::MakeMemTable(root.get(), {{"X", ftFloat}}, rows);
        source->SetDataSet(ds);
        mean->SetDataField("X");
        var->SetDataField("X");
        mean->RefreshStats();
        var->RefreshStats();
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
    TMoxDBHypMean* mean = nullptr;
    TMoxDBHypVar* var = nullptr;
};

TEST_F(MoxLyrDbHypAnalTest, DefaultsTestMeanZeroAndVarianceOneTwoSidedAtNinetyFivePercent)
{
    EXPECT_EQ(mean->GetMeanPop(), 0);
    EXPECT_EQ(var->GetVarPop(), 1);
    for (TComponent* c : {static_cast<TComponent*>(mean), static_cast<TComponent*>(var)}) {
        EXPECT_EQ(TypInfo::GetOrdProp(c, "AltHypType"), ahtNotEqual);
        EXPECT_EQ(TypInfo::GetFloatProp(c, "Confidence"), 95);
        EXPECT_EQ(TypInfo::GetOrdProp(c, "DecimalPlaces"), 4);
    }
    EXPECT_EQ(LinesOf(mean->AnalysisDetails()), Lines{rsVectorIsEmpty});
    EXPECT_EQ(LinesOf(var->AnalysisDetails()), Lines{rsVectorIsEmpty});
    Refresh({});
    EXPECT_EQ(LinesOf(var->AnalysisDetails()), Lines{rsVectorIsEmpty});
}

TEST_F(MoxLyrDbHypAnalTest, MeanTestOfFourSixEight)
{
    Refresh({4, 6, 8});
    mean->SetMeanPop(5);
    mean->UpdateStats();
    EXPECT_EQ(mean->GetMean(), 6);
    EXPECT_EQ(mean->GetStdDev(), 2);
    // t = (6 − 5) / (2/√3); two-sided with df 2 (mpmath references).
    EXPECT_NEAR(mean->GetTestStatistic(), 0.86602540378443864676L, 1e-18L);
    EXPECT_NEAR(mean->GetPValue(), 0.47776703213290648547L, 1e-15L);
    EXPECT_NEAR(mean->GetCriticalValue(), 4.3026527297494638523L, 1e-12L);
    EXPECT_FALSE(mean->GetRejected());
    EXPECT_EQ(LinesOf(mean->AnalysisDetails()), (Lines{
        Line(rsDSNoOfValues, "3"),
        Line(rsDSMean, "6.0000"),
        Line(rsDSStdDev, "2.0000"),
        Line(rsDSConfidence, "95.0000%"),
        Line(rsDSSignificance, "5.0000%"),
        Line(rsDSConfidenceIntervalM, "[1.0317, 10.9683]"),
        Line(rsNullHypothesis, "X = 5.0000"),
        Line(rsAlternateHypothesis, "X <> 5.0000"),
        Line(rsTestStatistic, "0.8660"),
        Line(rsPValue, "0.4778"),
        Line(rsRejectionRegion, "abs (t) > 4.3027"),
        rsNotRejected,
        rsNotRejectReason,
    }));

    const Extended p = mean->GetPValue();
    mean->SetMeanPop(7);
    mean->UpdateStats();
    EXPECT_NEAR(mean->GetTestStatistic(), -0.86602540378443864676L, 1e-18L);
    EXPECT_NEAR(mean->GetPValue(), p, 1e-18L);
}

TEST_F(MoxLyrDbHypAnalTest, AlternativesSplitThePValueAndTheRegion)
{
    Refresh({4, 6, 8, 9, 12});
    mean->SetMeanPop(4);
    var->SetVarPop(2);
    struct Case {
        TMoxAltHypType Type;
        const char* Operator;
        const char* MeanRegion;
        const char* VarRegion;
    };
    const Case cases[] = {
        {ahtLess, "< ", "t < -2.1318", "Chi^2 < 0.7107"},
        {ahtGreater, "> ", "t > 2.1318", "Chi^2 > 9.4877"},
        {ahtNotEqual, "<> ", "abs (t) > 2.7764", "Chi^2 > 11.1433 or Chi^2 < 0.4844"},
    };
    Extended meanP[3] = {}, varP[3] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Operator);
        mean->SetAltHypType(c.Type);
        var->SetAltHypType(c.Type);
        mean->UpdateStats();
        var->UpdateStats();
        meanP[c.Type] = mean->GetPValue();
        varP[c.Type] = var->GetPValue();
        const Lines m = LinesOf(mean->AnalysisDetails());
        const Lines v = LinesOf(var->AnalysisDetails());
        EXPECT_EQ(m[7], Line(rsAlternateHypothesis, String("X ") + c.Operator + "4.0000"));
        EXPECT_EQ(m[10], Line(rsRejectionRegion, c.MeanRegion));
        EXPECT_EQ(v[6], Line(rsAlternateHypothesis, String("S^2 ") + c.Operator + "2.0000"));
        EXPECT_EQ(v[9], Line(rsRejectionRegion, c.VarRegion));
        EXPECT_LE(mean->GetPValue(), 1);
        EXPECT_LE(var->GetPValue(), 1);
    }
    EXPECT_NEAR(meanP[ahtLess] + meanP[ahtGreater], 1, 1e-15L);
    EXPECT_NEAR(meanP[ahtNotEqual], 2 * std::min(meanP[ahtLess], meanP[ahtGreater]), 1e-15L);
    EXPECT_NEAR(varP[ahtLess] + varP[ahtGreater], 1, 1e-15L);
    EXPECT_NEAR(varP[ahtNotEqual], 2 * std::min(varP[ahtLess], varP[ahtGreater]), 1e-15L);
    // Mean 7.8, sample variance 9.2: t = 3.8/√(9.2/5) = 2.80 > 2.7764, χ² = 4·9.2/2 = 18.4 > 11.1433.
    EXPECT_TRUE(mean->GetRejected());
    EXPECT_TRUE(var->GetRejected());
    EXPECT_EQ(LinesOf(var->AnalysisDetails()).back(), rsRejectReason);
}

TEST_F(MoxLyrDbHypAnalTest, VarianceTestOfFourSixEight)
{
    Refresh({4, 6, 8});
    var->SetVarPop(4);
    var->UpdateStats();
    EXPECT_EQ(var->GetVariance(), 4);
    EXPECT_EQ(var->GetTestStatistic(), 2);  // 2·4/4
    // P(χ²₂ > 2) = e⁻¹, below one half, so the two-sided P value is 2·e⁻¹.
    EXPECT_NEAR(var->GetPValue(), 2 * std::exp(-1.0L), 1e-15L);
    EXPECT_EQ(LinesOf(var->AnalysisDetails()), (Lines{
        Line(rsDSNoOfValues, "3"),
        Line(rsDSVariance, "4.0000"),
        Line(rsDSConfidence, "95.0000%"),
        Line(rsDSSignificance, "5.0000%"),
        Line(rsDSConfidenceIntervalV, "[1.0843, 157.9916]"),
        Line(rsNullHypothesis, "S^2 = 4.0000"),
        Line(rsAlternateHypothesis, "S^2 <> 4.0000"),
        Line(rsTestStatistic, "2.0000"),
        Line(rsPValue, "0.7358"),
        Line(rsRejectionRegion, "Chi^2 > 7.3778 or Chi^2 < 0.0506"),
        rsNotRejected,
        rsNotRejectReason,
    }));
}

TEST_F(MoxLyrDbHypAnalTest, VarianceBelowTheHypothesisRejectsTheLowerAndTwoSidedTests)
{
    // Sample variance 0.00625 against 10: χ² = 4·0.00625/10 = 0.0025, far
    // below the lower bounds 0.7107 (one-sided) and 0.4844 (two-sided).
    Refresh({4, 4.1, 3.9, 4.05, 3.95});
    var->SetVarPop(10);
    struct Case {
        TMoxAltHypType Type;
        bool Rejected;
    };
    for (const Case& c : {Case{ahtLess, true}, Case{ahtGreater, false}, Case{ahtNotEqual, true}}) {
        SCOPED_TRACE(c.Type);
        var->SetAltHypType(c.Type);
        var->UpdateStats();
        EXPECT_NEAR(var->GetTestStatistic(), 0.0025L, 1e-15L);
        EXPECT_EQ(var->GetRejected(), c.Rejected);
        EXPECT_EQ(LinesOf(var->AnalysisDetails()).back(), c.Rejected ? rsRejectReason : rsNotRejectReason);
    }
    var->SetAltHypType(ahtLess);
    var->UpdateStats();
    EXPECT_LT(var->GetPValue(), 1e-6L);
}

TEST_F(MoxLyrDbHypAnalTest, LaterRefreshWithOneValueResetsEveryFigure)
{
    Refresh({4, 6, 8, 9, 12});
    mean->SetMeanPop(4);
    var->SetVarPop(2);
    mean->UpdateStats();
    var->UpdateStats();
    ASSERT_TRUE(mean->GetRejected());
    ASSERT_TRUE(var->GetRejected());
    Refresh({5});
    const Extended meanFigures[] = {mean->GetMean(), mean->GetStdDev(), mean->GetTestStatistic(),
                                    mean->GetPValue(), mean->GetCriticalValue(), mean->GetConfIntervalLow(),
                                    mean->GetConfIntervalHigh()};
    for (Extended figure : meanFigures)
        EXPECT_EQ(figure, 0);
    const Extended varFigures[] = {var->GetVariance(), var->GetTestStatistic(), var->GetPValue(),
                                   var->GetCriticalValue(), var->GetCriticalValue2(), var->GetConfIntervalLow(),
                                   var->GetConfIntervalHigh()};
    for (Extended figure : varFigures)
        EXPECT_EQ(figure, 0);
    EXPECT_FALSE(mean->GetRejected());
    EXPECT_FALSE(var->GetRejected());
}

TEST_F(MoxLyrDbHypAnalTest, StatisticOnTheBoundDoesNotReject)
{
    // Mean 0 and standard deviation 2 over four values: the standard error
    // is exactly 1, so t is exactly −MeanPop.
    Refresh({-3, 1, 1, 1});
    struct Case {
        TMoxAltHypType Type;
        Extended Sign;  // MeanPop = Sign·bound puts t on the bound
    };
    for (const Case& c : {Case{ahtLess, 1}, Case{ahtGreater, -1}, Case{ahtNotEqual, -1}}) {
        SCOPED_TRACE(c.Type);
        mean->SetAltHypType(c.Type);
        mean->UpdateStats();
        const Extended bound = std::fabs(mean->GetCriticalValue());
        mean->SetMeanPop(c.Sign * bound);
        mean->UpdateStats();
        ASSERT_EQ(std::fabs(mean->GetTestStatistic()), bound);
        EXPECT_FALSE(mean->GetRejected());
        mean->SetMeanPop(std::nextafter(c.Sign * bound, c.Sign * INFINITY));
        mean->UpdateStats();
        EXPECT_TRUE(mean->GetRejected());
    }
}

TEST_F(MoxLyrDbHypAnalTest, ParametersTakeEffectAtTheNextComputationButTheReportShowsThem)
{
    Refresh({4, 6, 8});
    mean->SetMeanPop(5);
    mean->UpdateStats();
    const Lines before = LinesOf(mean->AnalysisDetails());
    mean->SetConfidence(90);
    mean->SetMeanPop(6);
    const Lines after = LinesOf(mean->AnalysisDetails());
    EXPECT_EQ(after[3], Line(rsDSConfidence, "90.0000%"));
    EXPECT_EQ(after[4], Line(rsDSSignificance, "10.0000%"));
    EXPECT_EQ(after[5], before[5]);  // the interval of the 95 % computation
    EXPECT_EQ(after[6], Line(rsNullHypothesis, "X = 6.0000"));
    EXPECT_EQ(after[8], before[8]);  // the statistic for MeanPop 5
    EXPECT_EQ(after[10], before[10]);
    mean->BeginUpdate();
    mean->UpdateStats();
    EXPECT_EQ(LinesOf(mean->AnalysisDetails())[10], Line(rsRejectionRegion, "abs (t) > 2.9200"));
}

TEST_F(MoxLyrDbHypAnalTest, OneValueStopsTheReportAfterTheCount)
{
    Refresh({5});
    const Lines expected{Line(rsDSNoOfValues, "1"), rsDSNEStdDev};
    EXPECT_EQ(LinesOf(mean->AnalysisDetails()), expected);
    EXPECT_EQ(LinesOf(var->AnalysisDetails()), expected);
    EXPECT_EQ(mean->GetMean(), 0);
    EXPECT_EQ(var->GetVariance(), 0);
    EXPECT_FALSE(mean->GetRejected() || var->GetRejected());
}

TEST_F(MoxLyrDbHypAnalTest, UndefinedFiguresAreNamedInsteadOfRaising)
{
    // All values equal: no t statistic.
    Refresh({0.1, 0.1, 0.1});
    mean->UpdateStats();
    Lines m = LinesOf(mean->AnalysisDetails());
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(m[2], Line(rsDSStdDev, "0.0000"));
    EXPECT_EQ(m[5], Line(rsDSConfidenceIntervalM, "[0.1000, 0.1000]"));
    EXPECT_EQ(m[8], Undefined(rsTestStatistic, rsDSZeroStdDev));
    EXPECT_EQ(m[9], Undefined(rsPValue, rsDSZeroStdDev));
    EXPECT_EQ(m[11], "No decision: " + rsDSZeroStdDev);
    EXPECT_EQ(mean->GetTestStatistic(), 0);
    EXPECT_FALSE(mean->GetRejected());

    // A hypothesised variance of zero: no chi-square statistic.
    Refresh({1, 2, 4});
    var->SetVarPop(0);
    var->UpdateStats();
    Lines v = LinesOf(var->AnalysisDetails());
    ASSERT_EQ(v.size(), 11u);
    EXPECT_EQ(v[7], Undefined(rsTestStatistic, rsDSVarPopNotPositive));
    EXPECT_EQ(v[10], "No decision: " + rsDSVarPopNotPositive);
    EXPECT_FALSE(var->GetRejected());

    // A confidence level without quantiles: no region, interval or decision.
    var->SetVarPop(1);
    for (Extended level : {0.0L, 100.0L, 150.0L, -5.0L}) {
        SCOPED_TRACE(static_cast<double>(level));
        mean->SetConfidence(level);
        var->SetConfidence(level);
        mean->UpdateStats();
        var->UpdateStats();
        m = LinesOf(mean->AnalysisDetails());
        v = LinesOf(var->AnalysisDetails());
        EXPECT_EQ(m[5], Undefined(rsDSConfidenceIntervalM, rsDSConfidenceOutOfRange));
        EXPECT_EQ(m[10], Undefined(rsRejectionRegion, rsDSConfidenceOutOfRange));
        EXPECT_EQ(m[11], "No decision: " + rsDSConfidenceOutOfRange);
        EXPECT_EQ(v[4], Undefined(rsDSConfidenceIntervalV, rsDSConfidenceOutOfRange));
        EXPECT_EQ(v[9], Undefined(rsRejectionRegion, rsDSConfidenceOutOfRange));
        EXPECT_GT(mean->GetPValue(), 0);  // the statistic needs no level
        EXPECT_EQ(mean->GetCriticalValue(), 0);
        EXPECT_EQ(var->GetCriticalValue2(), 0);
        EXPECT_FALSE(mean->GetRejected() || var->GetRejected());
    }
}

TEST_F(MoxLyrDbHypAnalTest, PublishedPropertiesStreamAndReadBack)
{
    const String text = WriteComponentText(var);
    EXPECT_NE(text.find("VarPop = 1"), String::npos) << text;      // always stored
    EXPECT_NE(text.find("Confidence = 95"), String::npos) << text;  // always stored
    EXPECT_EQ(text.find("AltHypType"), String::npos) << text;
    EXPECT_EQ(TypInfo::GetStrProp(mean, "Version"), "2.2");

    Owned<TComponent> copy(ReadComponentText("object M: TMoxDBHypMean\r\n  AltHypType = ahtLess\r\n"
                                             "  MeanPop = 2.5\r\n  Confidence = 99\r\nend\r\n",
                                             nullptr));
    auto* read = dynamic_cast<TMoxDBHypMean*>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetAltHypType(), ahtLess);
    EXPECT_EQ(read->GetMeanPop(), 2.5);
    EXPECT_EQ(read->GetConfidence(), 99);
}

// ---------------------------------------------------------------- reference quantiles

struct Quantile {
    std::string Distribution;
    int Df;
    Extended Upper;  // P(X > Value)
    Extended Value;
};

// tests/data/distribution_refs.tsv (mpmath, 50 digits), upper tails below
// one half.
std::vector<Quantile> TableQuantiles()
{
    std::ifstream in(MOXLYR_TEST_DATA "/distribution_refs.tsv");
    std::vector<Quantile> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string dist, df, p, q;
        std::getline(fields, dist, '\t');
        std::getline(fields, df, '\t');
        std::getline(fields, p, '\t');
        std::getline(fields, q, '\t');
        const Extended upper = std::strtold(p.c_str(), nullptr);
        if (upper >= 1e-6L && upper < 0.5L)
            rows.push_back({dist, std::stoi(df), upper, std::strtold(q.c_str(), nullptr)});
    }
    return rows;
}

// Chi-square quantiles with upper tails above one half, found by bisection
// on mpmath's regularised upper incomplete gamma function at 40 digits.
const Quantile kChiSquareLower[] = {
    {"chi2", 1, 0.95L, 0.003932140000019522731309L},   {"chi2", 1, 0.999L, 0.000001570797149262489879321L},
    {"chi2", 2, 0.975L, 0.05063561596857975080745L},   {"chi2", 5, 0.95L, 1.145476226061769249947L},
    {"chi2", 10, 0.975L, 3.246972780236841076157L},    {"chi2", 30, 0.999L, 11.58795104564505600127L},
    {"chi2", 100, 0.95L, 77.92946516501725948412L},    {"chi2", 1000, 0.975L, 914.2571537992589346131L},
    {"chi2", 1000, 0.999L, 867.4790826072768788137L},
};

::testing::AssertionResult TenDigits(Extended Actual, Extended Expected)
{
    const Extended rel = std::fabs((Actual - Expected) / Expected);
    if (rel <= 1e-10L)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(Actual) << " against "
                                         << static_cast<double>(Expected) << " (relative error "
                                         << static_cast<double>(rel) << ")";
}

// Df + 1 values spaced by one around 0 (integers or half-integers): their
// mean is exactly 0.
std::vector<double> Symmetric(int df)
{
    std::vector<double> values;
    for (int k = 0; k <= df; ++k)
        values.push_back(k - df / 2.0);
    return values;
}

TEST_F(MoxLyrDbHypAnalTest, CriticalAndPValuesMatchReferenceQuantiles)
{
    std::vector<Quantile> rows = TableQuantiles();
    ASSERT_GT(rows.size(), 300u);
    rows.insert(rows.end(), std::begin(kChiSquareLower), std::end(kChiSquareLower));
    int lastDf = -1;
    for (const Quantile& q : rows) {
        SCOPED_TRACE(q.Distribution + " df " + std::to_string(q.Df) + " upper " +
                     std::to_string(static_cast<double>(q.Upper)));
        if (q.Df != lastDf) {
            Refresh(Symmetric(q.Df));
            lastDf = q.Df;
        }
        if (q.Distribution == "t") {
            const Extended se = mean->GetStdDev() / std::sqrt(static_cast<Extended>(q.Df + 1));
            // One-sided at level 1 − p: the bound is the quantile, and a
            // statistic on it has the P value p.
            mean->SetConfidence(100 * (1 - q.Upper));
            mean->SetAltHypType(ahtGreater);
            mean->SetMeanPop(-q.Value * se);
            mean->UpdateStats();
            EXPECT_TRUE(TenDigits(mean->GetCriticalValue(), q.Value));
            EXPECT_TRUE(TenDigits(mean->GetPValue(), q.Upper));
            mean->SetAltHypType(ahtLess);
            mean->SetMeanPop(q.Value * se);
            mean->UpdateStats();
            EXPECT_TRUE(TenDigits(mean->GetCriticalValue(), -q.Value));
            EXPECT_TRUE(TenDigits(mean->GetPValue(), q.Upper));
            // Two-sided at level 1 − 2p.
            mean->SetConfidence(100 * (1 - 2 * q.Upper));
            mean->SetAltHypType(ahtNotEqual);
            mean->UpdateStats();
            EXPECT_TRUE(TenDigits(mean->GetCriticalValue(), q.Value));
            EXPECT_TRUE(TenDigits(mean->GetPValue(), 2 * q.Upper));
        } else if (q.Upper < 0.5L) {
            var->SetConfidence(100 * (1 - q.Upper));
            var->SetAltHypType(ahtGreater);
            var->SetVarPop(q.Df * var->GetVariance() / q.Value);
            var->UpdateStats();
            EXPECT_TRUE(TenDigits(var->GetCriticalValue(), q.Value));
            EXPECT_TRUE(TenDigits(var->GetPValue(), q.Upper));
            var->SetConfidence(100 * (1 - 2 * q.Upper));
            var->SetAltHypType(ahtNotEqual);
            var->UpdateStats();
            EXPECT_TRUE(TenDigits(var->GetCriticalValue(), q.Value));
            EXPECT_TRUE(TenDigits(var->GetPValue(), 2 * q.Upper));
        } else {
            // The lower bound of a test at level 1 − α is the quantile whose
            // upper tail is 1 − α.
            var->SetConfidence(100 * q.Upper);
            var->SetAltHypType(ahtLess);
            var->SetVarPop(q.Df * var->GetVariance() / q.Value);
            var->UpdateStats();
            EXPECT_TRUE(TenDigits(var->GetCriticalValue(), q.Value));
            EXPECT_TRUE(TenDigits(var->GetPValue(), 1 - q.Upper));
            var->SetConfidence(100 * (2 * q.Upper - 1));
            var->SetAltHypType(ahtNotEqual);
            var->UpdateStats();
            EXPECT_TRUE(TenDigits(var->GetCriticalValue2(), q.Value));
        }
    }
}

}  // namespace
