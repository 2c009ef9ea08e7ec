#include "vcl/rtl/Math.h"

#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(Math, FloatClassification)
{
    EXPECT_TRUE(IsNan(NaN));
    EXPECT_FALSE(IsNan(Infinity));
    EXPECT_TRUE(IsInfinite(NegInfinity));
    EXPECT_FALSE(IsInfinite(MaxExtended));
}

TEST(Math, SameValueScalesToleranceWithMagnitude)
{
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    EXPECT_FALSE(SameValue(0.3, 0.3001));
    EXPECT_TRUE(SameValue(1e20, 1e20 + 1e4));       // relative to the magnitude
    EXPECT_FALSE(SameValue(1.0L, 1.0L + 1e-10L));
    EXPECT_TRUE(SameValue(1.0L, 1.05L, 0.1L));
    EXPECT_TRUE(IsZero(1e-17L));
    EXPECT_FALSE(IsZero(1e-10L));
}

TEST(Math, PowersAndTheirErrors)
{
    EXPECT_EQ(IntPower(2, 10), 1024);
    EXPECT_EQ(IntPower(2, -2), 0.25L);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(5, 0), 1);
    EXPECT_EQ(Power(0, 2), 0);
    EXPECT_NEAR(double(Power(2, 0.5)), 1.41421356237, 1e-10);
    EXPECT_THROW(Power(-8, 1.0 / 3), EInvalidOp);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
    EXPECT_THROW(IntPower(0, -1), EZeroDivide);
    EXPECT_THROW(Log10(0), EInvalidOp);
    EXPECT_NEAR(double(Log10(1000)), 3, 1e-15);
}

TEST(Math, FloorCeilAndDecimalRounding)
{
    struct Case { Extended Value; Integer Floor, Ceil; };
    const Case cases[] = {{2.5, 2, 3}, {-2.5, -3, -2}, {3, 3, 3}, {-0.1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(double(c.Value));
        EXPECT_EQ(Floor(c.Value), c.Floor);
        EXPECT_EQ(Ceil(c.Value), c.Ceil);
    }
    EXPECT_THROW(Floor(1e12), EInvalidOp);
    EXPECT_EQ(RoundTo(1234.5, 1), 1230);
    EXPECT_EQ(RoundTo(1250, 2), 1200);       // half to even
    EXPECT_EQ(SimpleRoundTo(1250, 2), 1300);  // half away from zero
    EXPECT_EQ(SimpleRoundTo(-1250, 2), -1300);
    EXPECT_NEAR(double(SimpleRoundTo(1.2345, -2)), 1.23, 1e-12);
    EXPECT_NEAR(double(RoundTo(2.675L, -2)), 2.68, 1e-12);
}

TEST(Math, MinMaxAndRanges)
{
    EXPECT_EQ(Min(3, -4), -4);
    EXPECT_EQ(Max(Int64(3), Int64(1) << 40), Int64(1) << 40);
    EXPECT_EQ(Max(1.5, 2.5), 2.5);
    EXPECT_TRUE(InRange(5, 1, 5));
    EXPECT_FALSE(InRange(0.5, 1.0, 2.0));
    EXPECT_EQ(EnsureRange(12, 0, 10), 10);
    EXPECT_EQ(Sign(-0.5L), -1);
    EXPECT_EQ(Sign(0.0L), 0);
}
