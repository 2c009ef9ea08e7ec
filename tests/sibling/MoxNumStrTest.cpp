#include "sibling/MoxNumStr.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

using namespace moxlyr;
using vcl::testing::ThrowsWithMessage;

namespace {

using FloatFormatter = vcl::String (*)(vcl::Extended, vcl::Integer);

struct NamedFormatter {
    const char* Name;
    FloatFormatter Format;
};

const NamedFormatter kFloatFormatters[] = {
    {"Float2EStr", Float2EStr},       {"Float2CEStr", Float2CEStr},
    {"Float2EStr2", Float2EStr2},     {"Float2CEStr2", Float2CEStr2},
    {"SciFloat2EStr", SciFloat2EStr}, {"SciFloat2EStr2", SciFloat2EStr2},
};

// The value a text stands for, read independently of the routines under
// test: separators normalised, then the C library's strtold.
long double ReferenceValue(const vcl::String& text)
{
    std::string plain;
    for (char c : text) {
        if (c == vcl::ThousandSeparator || c == '%')
            continue;
        plain += c == vcl::DecimalSeparator ? '.' : c;
    }
    return plain.empty() ? 0.0L : std::strtold(plain.c_str(), nullptr);
}

}  // namespace

TEST(MoxNumStrTest, FixedFormsRoundHalvesAwayFromZeroAndGroupThousands)
{
    vcl::LocaleGuard locale("en-US");
    struct Case {
        const char* Name;
        FloatFormatter Format;
        long double Value;
        int Decimals;
        const char* Expected;
    };
    const Case cases[] = {
        {"padded decimals", Float2EStr, 1234.5L, 2, "1234.50"},
        {"grouped", Float2CEStr, 1234.5L, 2, "1,234.50"},
        {"grouped millions, negative", Float2CEStr, -1234567.891L, 1, "-1,234,567.9"},
        {"exact half rounds up", Float2CEStr2, 1234567.125L, 2, "1,234,567.13"},
        {"negative half rounds away", Float2EStr, -2.5L, 0, "-3"},
        {"double 2.675 rounds as the decimal it stands for", Float2EStr, 2.675, 2, "2.68"},
        {"carry through nines", Float2EStr, 9.995, 2, "10.00"},
        {"negative that rounds to zero has no sign", Float2EStr, -0.004L, 2, "0.00"},
        {"trailing zeros dropped", Float2EStr2, 1234.5L, 4, "1234.5"},
        {"no separator without decimals left", Float2EStr2, 100.0L, 2, "100"},
        {"zero decimals", Float2EStr, 0.5L, 0, "1"},
        {"large magnitude written in full", Float2EStr, 1e20L, 0, "100000000000000000000"},
        {"extended keeps 18 digits", Float2EStr, 1.0L / 3, 20, "0.33333333333333333300"},
        {"negative decimals count as none", Float2EStr, 12.5L, -3, "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Format(c.Value, c.Decimals), c.Expected);
    }
    EXPECT_EQ(Float2EStr(1.5L, 1'000'000'000).size(), 2u + 255u);  // at most 255 decimals
    EXPECT_EQ(Int2ZHex(1, 1'000'000'000).size(), 255u);
}

TEST(MoxNumStrTest, ScientificFormShowsOneDigitAndASignedExponent)
{
    vcl::LocaleGuard locale("en-US");
    struct Case {
        FloatFormatter Format;
        long double Value;
        int Decimals;
        const char* Expected;
    };
    const Case cases[] = {
        {SciFloat2EStr, 1234.5L, 4, "1.2345E+03"},
        {SciFloat2EStr, 0.00001L, 2, "1.00E-05"},
        {SciFloat2EStr, 9.99996L, 4, "1.0000E+01"},
        {SciFloat2EStr, -1.5e-10L, 4, "-1.5000E-10"},
        {SciFloat2EStr, 1e300L, 1, "1.0E+300"},
        {SciFloat2EStr, 0.0L, 4, "0.0000E+00"},
        {SciFloat2EStr2, 1000.0L, 4, "1E+03"},
        {SciFloat2EStr2, 1234.5L, 6, "1.2345E+03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(c.Format(c.Value, c.Decimals), c.Expected);
    }
}

TEST(MoxNumStrTest, SignAndBlankSettingsApplyToEveryFormatter)
{
    vcl::LocaleGuard locale("en-US");
    {
        SettingGuard sign(MoxNumPosSign, true);
        EXPECT_EQ(Float2EStr(5, 1), "+5.0");
        EXPECT_EQ(Int2CEStr(1234), "+1,234");
        EXPECT_EQ(SciFloat2EStr(5, 1), "+5.0E+00");
        EXPECT_EQ(Float2EStr(0.001L, 2), "0.00");  // shows as zero: no sign
        EXPECT_EQ(Int2EStr(0), "0");
        EXPECT_EQ(Int2EStr(-7), "-7");
    }
    SettingGuard blank(MoxBlankWhenZero, true);
    EXPECT_EQ(Float2EStr(0, 2), "");
    EXPECT_EQ(Float2EStr(0.004L, 2), "");  // shows as zero
    EXPECT_EQ(Float2EStr(0.005L, 2), "0.01");
    EXPECT_EQ(SciFloat2EStr(0, 2), "");
    EXPECT_EQ(Int2EStr(0), "");
    EXPECT_EQ(Int2EHex(0), "");
    EXPECT_EQ(LWord2IPStr(0), "");
    EXPECT_EQ(Int2EStr(1), "1");
}

TEST(MoxNumStrTest, IntegerFormsCoverTheWholeRange)
{
    vcl::LocaleGuard locale("de-DE");
    EXPECT_EQ(Int2EStr(std::numeric_limits<vcl::Int64>::min()), "-9223372036854775808");
    EXPECT_EQ(Int2CEStr(std::numeric_limits<vcl::Int64>::min()), "-9.223.372.036.854.775.808");
    EXPECT_EQ(Int2CEStr(std::numeric_limits<vcl::Cardinal>::max()), "4.294.967.295");
    EXPECT_EQ(Int2CEStr(vcl::Integer(-999)), "-999");
    EXPECT_EQ(Int2CEStr(vcl::Integer(1000)), "1.000");
}

TEST(MoxNumStrTest, Str2FloatReadsNumbersAsTheEditsShowAndTypeThem)
{
    vcl::LocaleGuard locale("en-US");
    struct Case {
        const char* Text;
        long double Expected;
    };
    const Case cases[] = {
        {" 12.5 ", 12.5L},   {"-1,234.5", -1234.5L}, {"+3", 3},          {"1e3", 1000},
        {"1.5E-2", 0.015L},  {"12.5%", 12.5L},        {"12.5 %", 12.5L},   {"-0012.5%", -12.5L},
        {".5", 0.5L},        {"5.", 5},               {"1,2,3", 123},      {"0.1", 0.1L},
        {"1.23456789012345678", 1.23456789012345678L},
        // The start of a number being typed reads as zero or as far as typed.
        {"", 0},             {"-", 0},                {"+", 0},            {".", 0},
        {"-.", 0},           {"1e", 1},               {"2.5E-", 2.5L},     {"%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Str2Float(c.Text), c.Expected);
    }
    EXPECT_FALSE(std::signbit(Str2Float("-0")));
}

TEST(MoxNumStrTest, Str2FloatRejectsMalformedTextNamingIt)
{
    vcl::LocaleGuard locale("en-US");
    const char* rejected[] = {"abc", "1.2.3", "1..2", "1.2,3", "INF", "NAN", "0x10", "e5",
                              "--1", "1-",    "1 2",  "5%%",   "$5",  "1e5e5", "1.5,"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { Str2Float(text); },
                                                          "'" + vcl::String(text) + "' is not a valid floating point value"));
    }
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Float("1e5000"); },
                                                      "'1e5000' is outside the range of a floating point value"));
    EXPECT_EQ(Str2Float("1e-5000"), 0);
}

TEST(MoxNumStrTest, ParsersFollowTheLocaleSeparators)
{
    vcl::LocaleGuard locale("de-DE");
    EXPECT_EQ(Str2Float("-1.234,5"), -1234.5L);
    EXPECT_EQ(Str2Float("1,5E3"), 1500);
    EXPECT_EQ(Str2Int64("1.000.000"), 1000000);
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Float("1,234.5"); },
                                                      "'1,234.5' is not a valid floating point value"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Int("1,0"); }, "'1,0' is not a valid integer value"));
    vcl::LoadLocale("fr-FR");
    EXPECT_EQ(Str2Float("1\xA0" "234,5"), 1234.5L);
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Float("1 234,5"); },
                                                      "'1 234,5' is not a valid floating point value"));
}

TEST(MoxNumStrTest, IntegerParsersCheckTheirRange)
{
    vcl::LocaleGuard locale("en-US");
    EXPECT_EQ(Str2Int("2147483647"), 2147483647);
    EXPECT_EQ(Str2Int("-2,147,483,648"), std::numeric_limits<vcl::Integer>::min());
    EXPECT_EQ(Str2Int64("-9223372036854775808"), std::numeric_limits<vcl::Int64>::min());
    EXPECT_EQ(Str2Int64(" +000042 "), 42);
    EXPECT_EQ(Str2Word("65535"), 65535);
    EXPECT_EQ(Str2Int("-"), 0);
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Int("2147483648"); },
                                                      "'2147483648' is outside the range of the integer type"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Int64("9223372036854775808"); },
                                                      "'9223372036854775808' is outside the range of the integer type"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Word("65536"); },
                                                      "'65536' is outside the range of the integer type"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Word("-1"); },
                                                      "'-1' is outside the range of the integer type"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Int("12.5"); }, "'12.5' is not a valid integer value"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Int("1e3"); }, "'1e3' is not a valid integer value"));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Int("12a"); }, "'12a' is not a valid integer value"));
}

TEST(MoxNumStrTest, HexadecimalFormsAndParser)
{
    EXPECT_EQ(Int2EHex(255), "FF");
    EXPECT_EQ(Int2ZHex(255, 8), "000000FF");
    EXPECT_EQ(Int2ZHex(0x80000000u, 4), "80000000");
    EXPECT_EQ(Int2ZHex(0, 8), "00000000");
    EXPECT_EQ(Hex2LWord("1a"), 26u);
    EXPECT_EQ(Hex2LWord(" $FF "), 255u);
    EXPECT_EQ(Hex2LWord("0xff"), 255u);
    EXPECT_EQ(Hex2LWord("00000000FFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(Hex2LWord(""), 0u);
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Hex2LWord("100000000"); },
                                                      "'100000000' is outside the range of the integer type"));
    for (const char* text : {"G", "$", "0x", "1 2", "-1", "$$1"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { Hex2LWord(text); },
                                                          "'" + vcl::String(text) + "' is not a valid hexadecimal value"));
    }
}

TEST(MoxNumStrTest, IPAddressesRaiseOnlyWhenAsked)
{
    EXPECT_EQ(LWord2IPStr(0xC0A80101u), "192.168.1.1");
    EXPECT_EQ(IPStr2LWord(" 10.0.0.1 "), 0x0A000001u);
    EXPECT_EQ(IPStr2LWord("255.255.255.255"), 0xFFFFFFFFu);
    EXPECT_EQ(IPStr2LWord("010.000.000.001"), 0x0A000001u);
    EXPECT_EQ(IPStr2LWord(""), 0u);
    const char* malformed[] = {"256.1.1.1", "1.2.3", "1.2.3.4.5", "1..2.3", "1.2.3.4.", "a.b.c.d",
                               "1.2.3.0004", "-1.2.3.4", "1 .2.3.4"};
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IPStr2LWord(text), 0u);
        SettingGuard raise(MoxRaiseIPError, true);
        EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { IPStr2LWord(text); },
                                                          "'" + vcl::String(text) + "' is not a valid IP address"));
    }
}

// The text is read correctly rounded into extended precision, on the fast
// path (up to 19 digits, small exponents) as on the general one.
TEST(MoxNumStrTest, Str2FloatRoundsLikeTheCLibrary)
{
    vcl::LocaleGuard locale("en-US");
    std::mt19937_64 rng(7);
    for (int i = 0; i < 4000; ++i) {
        std::string text = std::to_string(rng() % 10) + '.';
        for (int n = static_cast<int>(rng() % 22); n > 0; --n)
            text += static_cast<char>('0' + rng() % 10);
        text += 'e' + std::to_string(static_cast<int>(rng() % 90) - 45);
        SCOPED_TRACE(text);
        EXPECT_EQ(Str2Float(text), std::strtold(text.c_str(), nullptr));
    }
}

// Every formatter's text reads back, in every built-in locale, as the value
// the text shows, and formatting that value again gives the same text.
TEST(MoxNumStrTest, FormattedTextReadsBackInEveryLocale)
{
    const long double values[] = {0,        0.5L,      -0.5L,     1.005L,     2.675,
                                  0.125L,   -0.000049L, 999.9995L, 1234567.125L,
                                  -9876543.21L, 1e15L,  123456789012345678.0L, 1e-7L, 1.0L / 3};
    const int decimals[] = {0, 2, 4, 7};
    for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR"}) {
        vcl::LocaleGuard locale(name);
        for (bool posSign : {false, true}) {
            for (bool blank : {false, true}) {
                SettingGuard sign(MoxNumPosSign, posSign);
                SettingGuard zero(MoxBlankWhenZero, blank);
                for (const NamedFormatter& f : kFloatFormatters) {
                    for (long double v : values) {
                        for (int d : decimals) {
                            const vcl::String text = f.Format(v, d);
                            SCOPED_TRACE(::testing::Message() << name << ' ' << f.Name << ' '
                                                              << static_cast<double>(v) << '/'
                                                              << d << " -> " << text);
                            const long double back = Str2Float(text);
                            EXPECT_EQ(back, ReferenceValue(text));
                            EXPECT_EQ(f.Format(back, d), text);
                        }
                    }
                }
                for (vcl::Int64 v : {vcl::Int64(0), vcl::Int64(-1), vcl::Int64(999),
                                     vcl::Int64(1000), vcl::Int64(-1234567),
                                     std::numeric_limits<vcl::Int64>::max(),
                                     std::numeric_limits<vcl::Int64>::min()}) {
                    SCOPED_TRACE(::testing::Message() << name << ' ' << v);
                    EXPECT_EQ(Str2Int64(Int2EStr(v)), v);
                    EXPECT_EQ(Str2Int64(Int2CEStr(v)), v);
                }
            }
        }
    }
}
