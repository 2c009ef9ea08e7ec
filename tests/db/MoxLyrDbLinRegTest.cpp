// The linear regression component: the fitted line and its figures, the
// report line by line, undefined figures, the preconditions and the
// certified Norris reference set.
#include "db/MoxLyrDbLinReg.h"

#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/Streaming.h"

#include "../vcl/data/DataSetFixtures.h"
#include "../sibling/OffsetData.h"
#include "StatsReportLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <utility>
#include <vector>

using namespace vcl;
using namespace moxlyr;
using statstest::Lines;
using statstest::LinesOf;
using statstest::Line;
using statstest::Undefined;
using datatest::ExpectError;
using datatest::Row;

namespace {

using Points = std::vector<std::pair<double, double>>;

class MoxLyrDbLinRegTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = new TDataSource(root.get());
        source->SetName("Source1");
        reg = new TMoxDbLinReg(root.get());
        reg->SetName("Reg1");
        reg->SetDataSource(source);
        reg->SetXDataField("X");
        reg->SetYDataField("Y");
    }

    void Refresh(const Points& points)
    {
        std::vector<Row> rows;
        for (const auto& [x, y] : points)
            rows.push_back(Row{x, y});
        if (ds)
            ds->Free();
        ds = datatest::MakeMemTable(root.get(), {{"X", ftFloat}, {"Y", ftFloat}}, rows);
        source->SetDataSet(ds);
        reg->RefreshStats();
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
    TMoxDbLinReg* reg = nullptr;
};

TEST_F(MoxLyrDbLinRegTest, FreshComponentReportsAnEmptyVector)
{
    EXPECT_EQ(reg->GetNoOfValues(), 0);
    EXPECT_EQ(reg->GetDecimalPlaces(), 4);
    EXPECT_EQ(LinesOf(reg->AnalysisDetails()), Lines{rsVectorIsEmpty});
    Refresh({});
    EXPECT_EQ(LinesOf(reg->AnalysisDetails()), Lines{rsVectorIsEmpty});
}

TEST_F(MoxLyrDbLinRegTest, StraightLineThroughThreePoints)
{
    Refresh({{1, 3}, {2, 5}, {3, 7}});
    const std::pair<const char*, Extended> figures[] = {
        {"Slope", reg->GetSlope()},       {"Intercept", reg->GetIntercept()}, {"SSE", reg->GetSSE()},
        {"CoeffCor", reg->GetCoeffCor()}, {"CoeffDet", reg->GetCoeffDet()},   {"MeanX", reg->GetMeanX()},
        {"MeanY", reg->GetMeanY()},       {"StdDevX", reg->GetStdDevX()},     {"StdDevY", reg->GetStdDevY()},
        {"Covariance", reg->GetCovariance()},
    };
    const double expected[] = {2, 1, 0, 1, 1, 2, 5, 1, 2, 2};
    for (size_t i = 0; i < std::size(figures); ++i) {
        SCOPED_TRACE(figures[i].first);
        EXPECT_NEAR(figures[i].second, expected[i], 1e-18L);
    }
    EXPECT_EQ(LinesOf(reg->AnalysisDetails()), (Lines{
        Line(rsDSNoOfValues, "3"),
        Line(rsDSMeanX, "2.0000"),
        Line(rsDSStdDevX, "1.0000"),
        Line(rsDSMeanY, "5.0000"),
        Line(rsDSStdDevY, "2.0000"),
        Line(rsDSCovar, "2.0000"),
        Line(rsDSRegressionLine, "Y = 1.0000 + 2.0000 * X"),
        Line(rsDSSSE, "0.0000"),
        Line(rsDSCoeffDet, "1.0000"),
        Line(rsDSCoeffCor, "1.0000"),
    }));
}

TEST_F(MoxLyrDbLinRegTest, NegativeSlopeFollowsThePlus)
{
    Refresh({{1, 5}, {2, 3}, {3, 1}});
    reg->SetDecimalPlaces(1);
    EXPECT_EQ(LinesOf(reg->AnalysisDetails())[6], Line(rsDSRegressionLine, "Y = 7.0 + -2.0 * X"));
    EXPECT_NEAR(reg->GetCoeffCor(), -1, 1e-18L);
}

TEST_F(MoxLyrDbLinRegTest, OneRecordGivesZerosOnEveryLine)
{
    Refresh({{4, 9}});
    EXPECT_EQ(reg->GetNoOfValues(), 1);
    EXPECT_EQ(reg->GetMeanX(), 0);
    EXPECT_EQ(LinesOf(reg->AnalysisDetails()), (Lines{
        Line(rsDSNoOfValues, "1"),
        Line(rsDSMeanX, "0.0000"),
        Line(rsDSStdDevX, "0.0000"),
        Line(rsDSMeanY, "0.0000"),
        Line(rsDSStdDevY, "0.0000"),
        Line(rsDSCovar, "0.0000"),
        Line(rsDSRegressionLine, "Y = 0.0000 + 0.0000 * X"),
        Line(rsDSSSE, "0.0000"),
        Line(rsDSCoeffDet, "0.0000"),
        Line(rsDSCoeffCor, "0.0000"),
    }));
}

TEST_F(MoxLyrDbLinRegTest, LaterRefreshWithOneRecordResetsEveryFigure)
{
    Refresh({{1, 3}, {2, 5}, {3, 7.5}});
    ASSERT_NE(reg->GetSSE(), 0);
    Refresh({{4, 9}});
    const Extended figures[] = {reg->GetIntercept(), reg->GetSlope(),   reg->GetSSE(),    reg->GetCoeffDet(),
                                reg->GetCoeffCor(),  reg->GetMeanX(),   reg->GetStdDevX(), reg->GetMeanY(),
                                reg->GetStdDevY(),   reg->GetCovariance()};
    for (Extended figure : figures)
        EXPECT_EQ(figure, 0);
}

TEST_F(MoxLyrDbLinRegTest, UndefinedFiguresAreNamedInTheReport)
{
    struct Case {
        const char* Name;
        Points Data;
        Lines Tail;  // the regression line to the correlation coefficient
        Extended Slope, Intercept;
    };
    const Case cases[] = {
        {"AllXEqual", {{0.1, 1}, {0.1, 2}, {0.1, 4}},
         {Undefined(rsDSRegressionLine, rsDSAllXEqual), Undefined(rsDSSSE, rsDSAllXEqual),
          Undefined(rsDSCoeffDet, rsDSAllXEqual), Undefined(rsDSCoeffCor, rsDSAllXEqual)},
         0, 0},
        {"AllYEqual", {{1, 0.1}, {2, 0.1}, {4, 0.1}},
         {Line(rsDSRegressionLine, "Y = 0.1000 + 0.0000 * X"), Line(rsDSSSE, "0.0000"),
          Undefined(rsDSCoeffDet, rsDSAllYEqual), Undefined(rsDSCoeffCor, rsDSAllYEqual)},
         0, 0.1},
        {"BothEqual", {{3, 0.1}, {3, 0.1}},
         {Undefined(rsDSRegressionLine, rsDSAllXEqual), Undefined(rsDSSSE, rsDSAllXEqual),
          Undefined(rsDSCoeffDet, rsDSAllXEqual), Undefined(rsDSCoeffCor, rsDSAllXEqual)},
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Refresh(c.Data);
        const Lines lines = LinesOf(reg->AnalysisDetails());
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(Lines(lines.begin() + 6, lines.end()), c.Tail);
        EXPECT_EQ(reg->GetSlope(), c.Slope);
        EXPECT_NEAR(reg->GetIntercept(), c.Intercept, 1e-17L);
        for (Extended r : {reg->GetSSE(), reg->GetCoeffDet(), reg->GetCoeffCor(), reg->GetCovariance()})
            EXPECT_EQ(r, 0);
        EXPECT_FALSE(std::isnan(reg->GetStdDevX()) || std::isnan(reg->GetStdDevY()));
    }
}

TEST_F(MoxLyrDbLinRegTest, LargeOffsetKeepsTheLineExact)
{
    // Y = 3 + 0.5·X with X near 1e9: Σx² − (Σx)²/n would leave no digit of Sxx.
    Points points;
    for (int k = 0; k < 6; ++k) {
        const double x = 1e9 + k;
        points.push_back({x, 3 + 0.5 * x});
    }
    Refresh(points);
    EXPECT_EQ(reg->GetSlope(), 0.5);
    EXPECT_NEAR(reg->GetIntercept(), 3, 1e-8L);
    EXPECT_NEAR(reg->GetSSE(), 0, 1e-12L);
    EXPECT_NEAR(reg->GetCoeffCor(), 1, 1e-18L);
    EXPECT_NEAR(reg->GetStdDevX(), std::sqrt(3.5L), 1e-18L);
}

TEST_F(MoxLyrDbLinRegTest, ValuesNearATrillionKeepEveryDigitOfTheSpread)
{
    // X near 1e12 with a spread below 1, and Y = X + 0.5 (exact in doubles
    // of that magnitude): both deviations, their cross product and the
    // variance worked out exactly in integers agree to the last digits of
    // extended precision. Sums about a rounded mean keep about 14 digits.
    const statstest::TOffsetData data = statstest::MakeOffsetData(1e12, 20000, 7);
    Points points;
    for (double x : data.Values)
        points.push_back({x, x + 0.5});
    Refresh(points);
    using statstest::RelativeError;
    EXPECT_LE(RelativeError(reg->GetCovariance(), data.SampleVariance), 1e-16L);
    EXPECT_LE(RelativeError(reg->GetStdDevX() * reg->GetStdDevX(), data.SampleVariance), 1e-16L);
    EXPECT_LE(RelativeError(reg->GetStdDevY() * reg->GetStdDevY(), data.SampleVariance), 1e-16L);
    EXPECT_LE(RelativeError(reg->GetSlope(), 1), 1e-16L);
    EXPECT_LE(RelativeError(reg->GetCoeffCor(), 1), 1e-16L);
}

TEST_F(MoxLyrDbLinRegTest, BatchUpdateDefersTheComputation)
{
    Refresh({{1, 3}, {2, 5}, {3, 7}});
    reg->BeginUpdate();
    ds->First();
    ds->Edit();
    ds->FieldByName("Y")->SetAsFloat(1);
    ds->Post();
    reg->ConvertItems();
    reg->UpdateStats();
    EXPECT_NEAR(reg->GetSlope(), 2, 1e-18L);
    EXPECT_EQ(LinesOf(reg->AnalysisDetails())[6], Line(rsDSRegressionLine, "Y = -1.6667 + 3.0000 * X"));
}

TEST_F(MoxLyrDbLinRegTest, MissingOrUnknownFieldsAreRefusedBeforeAnythingChanges)
{
    Refresh({{1, 3}, {2, 5}, {3, 7}});
    struct Case {
        const char* Name;
        const char* X;
        const char* Y;
        std::string Message;
    };
    const Case cases[] = {
        {"NoX", "", "Y", "Reg1: DataFieldX is not assigned"},
        {"NoY", "X", "", "Reg1: DataFieldY is not assigned"},
        {"UnknownX", "Nope", "Y", "Table1: Field 'Nope' not found"},
        {"UnknownY", "X", "Nope", "Table1: Field 'Nope' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        reg->SetXDataField(c.X);
        reg->SetYDataField(c.Y);
        ExpectError<EDatabaseError>([&] { reg->RefreshStats(); }, c.Message);
        EXPECT_EQ(reg->GetNoOfValues(), 3);
        EXPECT_NEAR(reg->GetSlope(), 2, 1e-18L);
    }
    reg->SetXDataField("X");
    reg->SetYDataField("Y");
    source->Free();
    ExpectError<EDatabaseError>([&] { reg->RefreshStats(); }, "Reg1: DataSource is not assigned");
}

TEST_F(MoxLyrDbLinRegTest, PublishedPropertiesStream)
{
    root->SetName("Form1");
    const String text = WriteComponentText(reg);
    EXPECT_NE(text.find("DataFieldX = 'X'"), String::npos) << text;
    EXPECT_NE(text.find("DataFieldY = 'Y'"), String::npos) << text;
    EXPECT_EQ(text.find("DecimalPlaces"), String::npos) << text;
    EXPECT_EQ(text.find("Version"), String::npos) << text;
    EXPECT_EQ(TypInfo::GetStrProp(reg, "Version"), "2.2");
    const std::vector<String> names{"DataFieldX", "DataFieldY", "DataSource", "DecimalPlaces", "Version"};
    std::vector<String> published;
    for (TypInfo::PPropInfo p : TypInfo::GetPropList(reg))
        published.push_back(p->GetName());
    EXPECT_EQ(std::vector<String>(published.end() - 5, published.end()), names);
}

// The certified values of the Norris set, whose rows (y x) start on line 61.
TEST_F(MoxLyrDbLinRegTest, NorrisReferenceSetToTwelveDigits)
{
    std::ifstream in(MOXLYR_TEST_DATA "/strd/Norris.dat");
    std::string line;
    for (int i = 1; i < 61; ++i)
        std::getline(in, line);
    Points points;
    double x = 0, y = 0;
    while (in >> y >> x)
        points.push_back({x, y});
    ASSERT_EQ(points.size(), 36u);
    Refresh(points);

    const Extended residualSd = std::sqrt(reg->GetSSE() / (reg->GetNoOfValues() - 2));
    const struct {
        const char* Name;
        Extended Value;
        Extended Certified;
    } figures[] = {
        {"B1", reg->GetSlope(), 1.00211681802045L},
        {"B0", reg->GetIntercept(), -0.262323073774029L},
        {"ResidualSD", residualSd, 0.884796396144373L},
        {"RSquared", reg->GetCoeffDet(), 0.999993745883712L},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.Name);
        const double lre = -std::log10(std::fabs(static_cast<double>((f.Value - f.Certified) / f.Certified)));
        std::printf("Norris %-10s LRE %.1f\n", f.Name, lre);
        EXPECT_GE(lre, 12.0);
    }
}

}  // namespace
