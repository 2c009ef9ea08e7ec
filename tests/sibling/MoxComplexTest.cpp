#include "sibling/MoxComplex.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace moxlyr;
using vcl::Extended;

namespace {

void ExpectComplex(const TMoxComplex& actual, Extended re, Extended im)
{
    EXPECT_NEAR(double(actual.Real), double(re), 1e-15);
    EXPECT_NEAR(double(actual.Imaginary), double(im), 1e-15);
}

}  // namespace

TEST(MoxComplexTest, ModulusAndAmplitudeOfThreeFourI)
{
    const TMoxComplex c{3, 4};
    EXPECT_EQ(ComplexAbs(c), 5);
    EXPECT_NEAR(double(ComplexAmp(c)), std::atan2(4.0, 3.0), 1e-18);
    EXPECT_NEAR(double(ComplexAmp({-1, 0})), std::numbers::pi, 1e-18);
    EXPECT_NEAR(double(ComplexAmp({-1, -0.0L})), std::numbers::pi, 1e-18);
    EXPECT_EQ(ComplexAmp({-0.0L, -0.0L}), 0);
    EXPECT_EQ(ComplexAmp({0, 0}), 0);
    EXPECT_NEAR(double(ComplexAbs({1e4000L, 1e4000L}) / 1e4000L), std::sqrt(2.0), 1e-15);  // no overflow
}

TEST(MoxComplexTest, PolarRoundTripScalesModulusKeepingAmplitude)
{
    const TMoxComplex c{3, 4};
    ExpectComplex(Polar2Complex(ComplexAbs(c), ComplexAmp(c)), 3, 4);
    ExpectComplex(Polar2Complex(10, ComplexAmp(c)), 6, 8);
}

TEST(MoxComplexTest, Arithmetic)
{
    const TMoxComplex a{1, 2}, b{3, -4};
    ExpectComplex(ComplexAdd(a, b), 4, -2);
    ExpectComplex(ComplexSubtract(a, b), -2, 6);
    ExpectComplex(ComplexMultiply(a, b), 11, 2);
    ExpectComplex(ComplexDivide(a, b), -0.2L, 0.4L);
    ExpectComplex(ComplexDivide(ComplexMultiply(a, b), b), 1, 2);
    ExpectComplex(ComplexDivide({1, 1}, {0, 2}), 0.5L, -0.5L);
    ExpectComplex(ComplexConjugate(a), 1, -2);
    EXPECT_THROW(ComplexDivide(a, {0, 0}), vcl::EZeroDivide);
}

TEST(MoxComplexTest, DivisionAvoidsOverflowOfTheSquaredModulus)
{
    const TMoxComplex q = ComplexDivide({1e4900L, 1e4900L}, {1e4900L, 1e4900L});
    ExpectComplex(q, 1, 0);
}

TEST(MoxComplexTest, EqualityUsesThePackageTolerance)
{
    EXPECT_TRUE(ComplexEqual({0.1L + 0.2L, 1}, {0.3L, 1}));
    EXPECT_FALSE(ComplexEqual({1, 1}, {1, 1.001L}));
}

TEST(MoxComplexTest, TextForms)
{
    struct Case { const char* Name; TMoxComplex Value; int Decimals; const char* XY; const char* Pair; const char* Polar; };
    const Case cases[] = {
        {"ThreeFour", {3, 4}, 4, "3.0000 + 4.0000i", "(3.0000, 4.0000)", "(5.0000, 0.9273)"},
        {"NegativeImaginary", {1.5L, -2}, 1, "1.5 - 2.0i", "(1.5, -2.0)", "(2.5, -0.9)"},
        {"Zero", {0, 0}, 2, "0.00 + 0.00i", "(0.00, 0.00)", "(0.00, 0.00)"},
        {"NoDecimals", {-1, 1}, 0, "-1 + 1i", "(-1, 1)", "(1, 2)"},
    };
    // The blank-zero and plus-sign switches do not reach the text forms.
    const SettingGuard blank(MoxBlankWhenZero, true);
    const SettingGuard plus(MoxNumPosSign, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Complex2XYStr(c.Value, vcl::Byte(c.Decimals)), c.XY);
        EXPECT_EQ(Complex2PairStr(c.Value, vcl::Byte(c.Decimals)), c.Pair);
        EXPECT_EQ(Complex2PolarStr(c.Value, vcl::Byte(c.Decimals)), c.Polar);
    }
    EXPECT_TRUE(MoxBlankWhenZero);
    const vcl::LocaleGuard german("de-DE");
    EXPECT_EQ(Complex2PairStr({3, 4}, 1), "(3,0; 4,0)");
}
