#include "sibling/MoxComplex.h"

#include "vcl/SysUtils.h"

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
