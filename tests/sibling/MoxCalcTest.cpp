#include "sibling/MoxCalc.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxCalcTest : public FormFixture {};

}  // namespace

TEST_F(MoxCalcTest, TypedCalculationIsAccepted)
{
    String shown;
    OnNextModal([&](TCustomForm& f) {
        Type("12.5*4");
        shown = static_cast<TMoxCalculatorForm&>(f).GetDisplayText();
        Type("=");
    });
    Extended v = 3;
    EXPECT_TRUE(DisplayCalc("Calc", v, 4, false));
    EXPECT_EQ(shown, "4");
    EXPECT_EQ(v, 50);
}

#include "vcl/testing/Snapshot.h"

TEST_F(MoxCalcTest, SnapshotTmp)
{
    OnNextModal([&](TCustomForm& f) {
        Type("1234.5+");
        Snapshot(&f, String(MOXLYR_BINARY_DIR) + "/calc_tmp.png");
        Press(VK_ESCAPE);
    });
    Extended v = 3;
    EXPECT_FALSE(DisplayCalc("Calculator", v, 4, false));
    OnNextModal([&](TCustomForm& f) {
        Type("2*3");
        Snapshot(&f, String(MOXLYR_BINARY_DIR) + "/scicalc_tmp.png");
        Press(VK_ESCAPE);
    });
    EXPECT_FALSE(DisplaySciCalc("Calculator", v, 4, true));
    EXPECT_EQ(v, 3);
}
