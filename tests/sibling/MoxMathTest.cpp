#include "sibling/MoxMath.h"

#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace moxlyr;
using vcl::Extended;

TEST(MoxMathTest, ToleranceSplitsZeroFromPositive)
{
    struct Case { const char* Name; Extended X; bool Zero; bool Positive; };
    const Case cases[] = {
        {"Zero", 0, true, false},
        {"BelowTolerance", 1e-13L, true, false},
        {"NegativeBelowTolerance", -1e-13L, true, false},
        {"AtTolerance", MoxTolerance, false, true},
        {"One", 1, false, true},
        {"MinusOne", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FloatIsZero(c.X), c.Zero);
        EXPECT_EQ(FloatIsPositive(c.X), c.Positive);
    }
}

TEST(MoxMathTest, SameFloatIsRelativeForLargeValues)
{
    EXPECT_TRUE(SameFloat(0.1L + 0.2L, 0.3L));
    EXPECT_TRUE(SameFloat(1e15L, 1e15L + 0.5L));       // 5e-16 relative
    EXPECT_FALSE(SameFloat(1e15L, 1e15L + 10000.0L));  // 1e-11 relative
    EXPECT_FALSE(SameFloat(1e-13L, 2e-12L));
    EXPECT_TRUE(SameFloat(1e-13L, 5e-13L));  // both within the absolute tolerance
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_TRUE(SameFloat(inf, inf));
    EXPECT_FALSE(SameFloat(inf, -inf));
    EXPECT_FALSE(SameFloat(NAN, NAN));
}

TEST(MoxMathTest, SignOfValues)
{
    EXPECT_EQ(MoxSign(-2.5L), -1);
    EXPECT_EQ(MoxSign(0.0L), 0);
    EXPECT_EQ(MoxSign(1e-300L), 1);
    EXPECT_EQ(MoxSign(vcl::Int64(-7)), -1);
    EXPECT_EQ(MoxSign(Extended(NAN)), 0);
}

TEST(MoxMathTest, IntPowerIsExactForSmallIntegers)
{
    EXPECT_EQ(MoxIntPower(2, 10), 1024);
    EXPECT_EQ(MoxIntPower(-3, 3), -27);
    EXPECT_EQ(MoxIntPower(10, -4), 1e-4L);
    EXPECT_EQ(MoxIntPower(0, 0), 1);
    EXPECT_THROW(MoxIntPower(0.5L, std::numeric_limits<vcl::Integer>::min()), vcl::EOverflow);
    EXPECT_THROW(MoxIntPower(0, -1), vcl::EZeroDivide);
    EXPECT_THROW(MoxIntPower(10, 100000), vcl::EOverflow);
    EXPECT_EQ(MoxIntPower(10, -100000), 0);  // underflows quietly to zero
}

TEST(MoxMathTest, XtoYFollowsThePowerRules)
{
    EXPECT_EQ(XtoY(4, 0.5L), 2);
    EXPECT_NEAR(double(XtoY(8, 1.0L / 3)), 2.0, 1e-15);
    EXPECT_EQ(XtoY(-2, 3), -8);
    EXPECT_EQ(XtoY(-2, -2), 0.25L);
    EXPECT_EQ(XtoY(0, 2), 0);
    EXPECT_EQ(XtoY(0, 0), 1);
    EXPECT_EQ(XtoY(7, 0), 1);
    EXPECT_THROW(XtoY(-8, 1.0L / 3), vcl::EInvalidOp);
    EXPECT_THROW(XtoY(0, -1), vcl::EZeroDivide);
    EXPECT_THROW(XtoY(10, 1e6L), vcl::EOverflow);
    EXPECT_THROW(XtoY(NAN, 2), vcl::EInvalidOp);
}
