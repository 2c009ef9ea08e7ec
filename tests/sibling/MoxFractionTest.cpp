#include "sibling/MoxFraction.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace moxlyr;
using vcl::Extended;
using vcl::testing::ThrowsWithMessage;

namespace {

TMoxMixedFraction F(bool negative, vcl::Int64 whole, vcl::Int64 num, vcl::Int64 den)
{
    return {negative, whole, num, den};
}

void ExpectParts(const TMoxMixedFraction& actual, const TMoxMixedFraction& expected)
{
    EXPECT_EQ(actual.Negative, expected.Negative);
    EXPECT_EQ(actual.WholePart, expected.WholePart);
    EXPECT_EQ(actual.Numerator, expected.Numerator);
    EXPECT_EQ(actual.Denominator, expected.Denominator);
}

}  // namespace

TEST(MoxFractionTest, ParsesMixedImproperAndDecimalTexts)
{
    struct Case { const char* Name; const char* Text; TMoxMixedFraction Expected; };
    const Case cases[] = {
        {"Mixed", "1 3/4", F(false, 1, 3, 4)},
        {"NegativeProper", "-2/3", F(true, 0, 2, 3)},
        {"Whole", "5", F(false, 5, 0, 1)},
        {"ExplicitPlus", "+3", F(false, 3, 0, 1)},
        {"BlanksAround", "  1  3 / 4 ", F(false, 1, 3, 4)},
        {"ImproperBecomesMixed", "7/4", F(false, 1, 3, 4)},
        {"ImproperFractionPart", "1 5/4", F(false, 2, 1, 4)},
        {"TermsKept", "2/4", F(false, 0, 2, 4)},
        {"Decimal", "1.75", F(false, 1, 3, 4)},
        {"NegativeDecimal", "-0.5", F(true, 0, 1, 2)},
        {"LeadingPoint", ".25", F(false, 0, 1, 4)},
        {"TrailingPoint", "3.", F(false, 3, 0, 1)},
        {"DecimalRoundedPast18", "0.0000000000000000015", F(false, 0, 1, 500000000000000000)},
        {"Grouped", "1,234 1/2", F(false, 1234, 1, 2)},
        {"GroupedDecimal", "-1,234,567.5", F(true, 1234567, 1, 2)},
        {"Empty", "", F(false, 0, 0, 1)},
        {"Blank", "   ", F(false, 0, 0, 1)},
        {"NegativeZero", "-0", F(false, 0, 0, 1)},
        {"LoneSign", " - ", F(false, 0, 0, 1)},
        {"ZeroOverSomething", "0/5", F(false, 0, 0, 5)},
        {"LargestParts", "9223372036854775806 1/9223372036854775807",
         F(false, 9223372036854775806, 1, 9223372036854775807)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectParts(Str2MixedFraction(c.Text), c.Expected);
    }
}

TEST(MoxFractionTest, RejectsMalformedTextNamingIt)
{
    const char* texts[] = {"abc",  "1/0",   "1/",     "/2",        "1 2",   "1 -3/4",
                           "1.2.3", "--1",  "1/2/3",  "3/4 1",     "1.5/2", "1 3/4x",
                           "1,23/4", ".", "1,2345", "1,23",   "- 1",    "9223372036854775808", "1 3/0",
                           "9223372036854775807 1/1", "1/99999999999999999999",
                           "1e5",  "0x10", "1,2",    "1 .5"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { Str2MixedFraction(text); },
                                                          vcl::String("'") + text + "' is not a valid fraction"));
    }
}

TEST(MoxFractionTest, TextFormsRoundTrip)
{
    struct Case { TMoxMixedFraction Value; const char* Text; };
    const Case cases[] = {
        {F(false, 1, 3, 4), "1 3/4"}, {F(true, 0, 2, 3), "-2/3"}, {F(false, 5, 0, 1), "5"},
        {F(false, 0, 0, 1), "0"},     {F(true, 12, 1, 8), "-12 1/8"}, {F(false, 0, 2, 4), "2/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Fraction2Str(c.Value), c.Text);
        ExpectParts(Str2MixedFraction(c.Text), c.Value);
    }
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; ++i) {
        const TMoxMixedFraction f = MakeMixedFraction(vcl::Int64(rng() % 2000001) - 1000000,
                                                      vcl::Int64(rng() % 999) + 1);
        SCOPED_TRACE(Fraction2Str(f));
        const TMoxMixedFraction back = Str2MixedFraction(Fraction2Str(f));
        EXPECT_TRUE(SameFraction(back, f));
        if (f.Numerator != 0)  // a whole number's text shows no denominator
            ExpectParts(back, f);
    }
}

TEST(MoxFractionTest, FloatBecomesSimplestFractionWithinTheDecimals)
{
    struct Case { const char* Name; Extended X; int Decimals; TMoxMixedFraction Expected; };
    const Case cases[] = {
        {"ThreeQuarters", 1.75L, 9, F(false, 1, 3, 4)},
        {"Third", 1.0L / 3, 9, F(false, 0, 1, 3)},
        {"RoundedThird", 0.333L, 3, F(false, 0, 1, 3)},
        {"NegativeHalf", -2.5L, 9, F(true, 2, 1, 2)},
        {"PiToTwoDecimals", std::numbers::pi_v<Extended>, 2, F(false, 3, 1, 7)},
        {"PiToFourDecimals", std::numbers::pi_v<Extended>, 4, F(false, 3, 16, 113)},
        {"AlmostOne", 0.999999L, 3, F(false, 1, 0, 1)},
        {"Tiny", 1e-12L, 9, F(false, 0, 0, 1)},
        {"Tenth", 0.1L, 9, F(false, 0, 1, 10)},
        {"NoDecimalsRounds", 2.6L, 0, F(false, 3, 0, 1)},
        {"Zero", 0, 9, F(false, 0, 0, 1)},
        {"BeyondNinePointTwoE18", 9.21e18L, 6, F(false, 9210000000000000000, 0, 1)},
        {"LargestInt64", 0x1p63L - 1, 6, F(false, INT64_MAX, 0, 1)},
        {"HalfBelowTwoToTheSixtyThird", -(0x1p63L - 0.5L), 6, F(true, INT64_MAX, 1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectParts(Float2MixedFraction(c.X, vcl::Byte(c.Decimals)), c.Expected);
    }
    EXPECT_THROW(Float2MixedFraction(NAN, 4), vcl::EInvalidOp);
    EXPECT_THROW(Float2MixedFraction(1e30L, 4), vcl::EIntOverflow);
    EXPECT_THROW(Float2MixedFraction(-0x1p63L, 4), vcl::EIntOverflow);
    // Every whole number the parser takes comes back from its float.
    for (const char* text : {"9210000000000000000", "9223372036854775807", "-9223372036854775000 1/2"}) {
        SCOPED_TRACE(text);
        const TMoxMixedFraction f = Str2MixedFraction(text);
        EXPECT_TRUE(SameFraction(Float2MixedFraction(Fraction2Float(f), 6), f));
    }
}

TEST(MoxFractionTest, ApproximationStaysWithinTolerance)
{
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> value(-1000, 1000);
    for (int decimals : {0, 3, 6, 9, 12, 15}) {
        const Extended tol = 0.5L * std::pow(10.0L, -decimals);
        for (int i = 0; i < 300; ++i) {
            const Extended x = value(rng);
            SCOPED_TRACE(testing::Message() << double(x) << " to " << decimals);
            const TMoxMixedFraction f = Float2MixedFraction(x, vcl::Byte(decimals));
            EXPECT_LE(std::fabs(Fraction2Float(f) - x), tol * (1 + 1e-6L));
            EXPECT_LT(f.Numerator, f.Denominator);
        }
    }
}

TEST(MoxFractionTest, ArithmeticIsExactInLowestTerms)
{
    const auto half = F(false, 0, 1, 2), third = F(false, 0, 1, 3), quarter = F(false, 0, 1, 4);
    ExpectParts(FractionAdd(half, third), F(false, 0, 5, 6));
    ExpectParts(FractionSubtract(F(false, 1, 1, 2), F(false, 2, 0, 1)), F(true, 0, 1, 2));
    ExpectParts(FractionMultiply(F(true, 0, 2, 3), F(false, 0, 3, 4)), F(true, 0, 1, 2));
    ExpectParts(FractionDivide(half, quarter), F(false, 2, 0, 1));
    ExpectParts(FractionInvert(F(true, 0, 2, 3)), F(true, 1, 1, 2));
    ExpectParts(FractionReduce(F(false, 0, 6, 8)), F(false, 0, 3, 4));
    ExpectParts(FractionReduce(F(false, 2, 4, 8)), F(false, 2, 1, 2));
    ExpectParts(FractionSubtract(third, third), F(false, 0, 0, 1));
    EXPECT_THROW(FractionDivide(half, F(false, 0, 0, 1)), vcl::EZeroDivide);
    EXPECT_THROW(FractionInvert(F(true, 0, 0, 7)), vcl::EZeroDivide);
    EXPECT_THROW(MakeMixedFraction(1, 0), vcl::EZeroDivide);
    const auto huge = MakeMixedFraction(1, 4000000000000000000);
    EXPECT_THROW(FractionMultiply(huge, FractionAdd(huge, third)), vcl::EIntOverflow);
}

TEST(MoxFractionTest, ValueTests)
{
    EXPECT_TRUE(ZeroFraction(F(false, 0, 0, 9)));
    EXPECT_FALSE(ZeroFraction(F(false, 0, 1, 9)));
    EXPECT_TRUE(NegativeFraction(F(true, 0, 1, 9)));
    EXPECT_FALSE(NegativeFraction(F(true, 0, 0, 9)));
    EXPECT_TRUE(SameFraction(F(false, 0, 2, 4), F(false, 0, 1, 2)));
    EXPECT_TRUE(SameFraction(F(false, 1, 1, 2), MakeMixedFraction(6, 4)));
    EXPECT_FALSE(SameFraction(F(true, 0, 1, 2), F(false, 0, 1, 2)));
    EXPECT_TRUE(SameFraction(F(true, 0, 0, 3), F(false, 0, 0, 1)));
    ExpectParts(MakeMixedFraction(-6, 4), F(true, 1, 2, 4));
    ExpectParts(MakeMixedFraction(6, -4), F(true, 1, 2, 4));
    EXPECT_EQ(Fraction2Float(F(true, 1, 3, 4)), -1.75L);
}
