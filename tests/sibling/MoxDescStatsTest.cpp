// The descriptive statistics of a vector: handing values over, the update
// bracket, and the component in a form file. The figures and the report
// lines are the engine's, shared with the data-aware component, whose tests
// cover them line by line; tests/db compares the two on the same values.
#include "sibling/MoxDescStats.h"

#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/Streaming.h"

#include "../db/StatsReportLines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vcl;
using namespace moxlyr;
using statstest::Line;
using statstest::Lines;
using statstest::LinesOf;

namespace {

class MoxDescStatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stats = new TMoxDescStats(root.get());
        stats->SetName("Stats1");
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMoxDescStats* stats = nullptr;
};

TEST_F(MoxDescStatsTest, ValuesHandedOverAreCopiedAndComputedAtOnce)
{
    EXPECT_EQ(LinesOf(stats->DescStats()), Lines{rsVectorIsEmpty});
    std::vector<double> values{2, 4, 4, 4, 5, 5, 7, 9};
    stats->SetValues(values);
    values[0] = 100;  // the component keeps its own copy
    EXPECT_EQ(stats->GetNoOfValues(), 8);
    EXPECT_EQ(stats->GetValues().front(), 2);
    EXPECT_EQ(stats->GetMean(), 5);
    EXPECT_EQ(stats->GetMode(), 4);
    EXPECT_EQ(stats->GetIQR(), 1.5);
    EXPECT_EQ(LinesOf(stats->DescStats())[0], Line(rsDSNoOfValues, "8"));

    const TMoxFloatVector extended{1.5L, 2.5L};
    stats->SetValues(extended);
    EXPECT_EQ(stats->GetSum(), 4);
    stats->SetValues(std::vector<double>{});
    EXPECT_EQ(stats->GetSum(), 0);
    EXPECT_EQ(LinesOf(stats->DescStats()), Lines{rsVectorIsEmpty});
}

TEST_F(MoxDescStatsTest, ValuesHandedOverWhileUpdatingWaitForEndUpdateOrTheReport)
{
    stats->SetValues(std::vector<double>{1, 2, 3});
    stats->BeginUpdate();
    stats->SetValues(std::vector<double>{10, 20});
    stats->SetPopulation(true);
    EXPECT_EQ(stats->GetNoOfValues(), 2);  // the values are there,
    EXPECT_EQ(stats->GetMean(), 2);        // the figures still the old ones
    stats->EndUpdate();
    EXPECT_EQ(stats->GetMean(), 15);
    EXPECT_EQ(stats->GetVariance(), 25);

    stats->BeginUpdate();
    stats->SetValues(std::vector<double>{4});
    EXPECT_EQ(LinesOf(stats->DescStats())[6], Line(rsDSMean, "4.0000"));
    EXPECT_EQ(stats->GetMean(), 4);
}

TEST_F(MoxDescStatsTest, FormFileKeepsItsSettingsAndAlwaysStoresPopulation)
{
    EXPECT_EQ(WriteComponentText(stats), "object Stats1: TMoxDescStats\r\n  Population = False\r\nend\r\n");
    EXPECT_EQ(TypInfo::GetStrProp(stats, "Version"), "2.2");

    const String text = "object Stats2: TMoxDescStats\r\n  DecimalPlaces = 2\r\n  Population = True\r\nend\r\n";
    Owned<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = dynamic_cast<TMoxDescStats*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDecimalPlaces(), 2);
    EXPECT_TRUE(copy->GetPopulation());
    EXPECT_EQ(WriteComponentText(copy), text);
}

}  // namespace
