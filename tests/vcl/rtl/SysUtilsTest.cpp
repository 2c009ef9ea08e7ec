#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vcl;

namespace {

// Checks both the exception class and its exact message.
template <class E, class F>
void ExpectError(F&& call, const String& message)
{
    try {
        call();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TDateTime At(Word y, Word m, Word d, Word h = 0, Word n = 0, Word s = 0, Word ms = 0)
{
    return EncodeDate(y, m, d) + EncodeTime(h, n, s, ms);
}

}  // namespace

// ---------------------------------------------------------------- strings

TEST(Strings, TrimRemovesControlCharactersButKeepsNoBreakSpace)
{
    EXPECT_EQ(Trim(" \t\r\nab c\x01 "), "ab c");
    EXPECT_EQ(TrimLeft("  ab  "), "ab  ");
    EXPECT_EQ(TrimRight("  ab  "), "  ab");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, CaseMappingAsciiVersusWindows1252)
{
    EXPECT_EQ(UpperCase("abc\xE4\xE9"), "ABC\xE4\xE9");
    EXPECT_EQ(AnsiUpperCase("abc\xE4\xE9\x9A\xFF\xDF\xF7"), "ABC\xC4\xC9\x8A\x9F\xDF\xF7");
    EXPECT_EQ(AnsiLowerCase("ABC\xC4\xC9\x8A\x9F\xD7"), "abc\xE4\xE9\x9A\xFF\xD7");
    EXPECT_EQ(LowerCase("\xC4Z"), "\xC4z");
}

TEST(Strings, ComparisonsByCaseRule)
{
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
    EXPECT_LT(CompareStr("ABC", "abc"), 0);
    EXPECT_TRUE(SameText("Hello", "hELLO"));
    EXPECT_FALSE(SameText("\xE4", "\xC4"));
    EXPECT_TRUE(AnsiSameText("\xE4pfel", "\xC4PFEL"));
    EXPECT_EQ(AnsiCompareText("\xE4pfel", "\xC4PFEL"), 0);
    // Linguistic order: accents sort with their base letter, case after.
    EXPECT_LT(AnsiCompareText("\xE9t\xE9", "f"), 0);
    EXPECT_LT(AnsiCompareStr("a", "A"), 0);
    EXPECT_LT(AnsiCompareStr("A", "b"), 0);
    EXPECT_GT(AnsiCompareText("co-op", "coo"), 0);  // the hyphen has no weight first
    EXPECT_LT(AnsiCompareText("co-op", "cop"), 0);
    EXPECT_NE(AnsiCompareText("co-op", "coop"), 0);
    EXPECT_LT(AnsiCompareText("10", "9"), 0);
    EXPECT_LT(AnsiCompareText("!", "1"), 0);
}

TEST(Strings, PascalPositionsAndCopy)
{
    EXPECT_EQ(Pos("lo", "hello"), 4);
    EXPECT_EQ(Pos("x", "hello"), 0);
    EXPECT_EQ(Pos("", "hello"), 0);
    EXPECT_EQ(Copy("hello", 2, 3), "ell");
    EXPECT_EQ(Copy("hello", 4, 100), "lo");
    EXPECT_EQ(Copy("hello", 0, 2), "he");
    EXPECT_EQ(Copy("hello", 6, 1), "");
    EXPECT_EQ(Copy("hello", 2, -1), "");
}

TEST(Strings, QuotingAndReplacing)
{
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");
    String rest = "'it''s' tail";
    EXPECT_EQ(AnsiExtractQuotedStr(rest, '\''), "it's");
    EXPECT_EQ(rest, " tail");
    EXPECT_EQ(AnsiDequotedStr("plain", '\''), "plain");
    EXPECT_EQ(AnsiDequotedStr("''", '\''), "");
    EXPECT_EQ(AnsiDequotedStr("'a''b' c", '\''), "a'b");

    EXPECT_EQ(StringReplace("aAaA", "a", "x", {}), "xAaA");
    EXPECT_EQ(StringReplace("aAaA", "a", "x", {rfReplaceAll}), "xAxA");
    EXPECT_EQ(StringReplace("aAaA", "a", "x", {rfReplaceAll, rfIgnoreCase}), "xxxx");
    EXPECT_EQ(StringReplace("aaa", "a", "aa", {rfReplaceAll}), "aaaaaa");
    EXPECT_EQ(AdjustLineBreaks("a\nb\rc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\ne");
}

// ---------------------------------------------------------------- integers

TEST(Integers, StrToIntFollowsValRules)
{
    struct Case { const char* Text; bool Ok; Int64 Value; };
    const Case cases[] = {
        {"123", true, 123},       {"  -45", true, -45},        {"+7", true, 7},
        {"$FF", true, 255},       {"0x10", true, 16},          {"$FFFFFFFF", true, -1},
        {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"12 ", false, 0},           {"", false, 0},
        {"1.5", false, 0},        {"- 1", false, 0},           {"$", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Integer v = 99;
        EXPECT_EQ(TryStrToInt(c.Text, v), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(v, c.Value);
        }
        EXPECT_EQ(StrToIntDef(c.Text, -9), c.Ok ? c.Value : -9);
    }
    Int64 big;
    ASSERT_TRUE(TryStrToInt64("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    EXPECT_FALSE(TryStrToInt64("9223372036854775808", big));
    ExpectError<EConvertError>([] { StrToInt("12a"); }, "'12a' is not a valid integer value");
}

TEST(Integers, ToText)
{
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(Int64(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(IntToStr(size_t(18446744073709551615u)), "18446744073709551615");
    EXPECT_EQ(IntToStr(Word(65535)), "65535");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFFFFFFFFFF");
}

// ---------------------------------------------------------------- floats

TEST(Floats, FloatToStrGeneralForm)
{
    struct Case { Extended Value; const char* Text; };
    const Case cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e20, "1.5E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {1.0 / 3, "0.333333333333333"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
        {NAN, "NAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FloatToStr(c.Value), c.Text);
    }
}

TEST(Floats, FloatToStrFFormats)
{
    struct Case { Extended Value; TFloatFormat Format; int Precision, Digits; const char* Text; };
    const Case cases[] = {
        {1234.5, ffFixed, 15, 2, "1234.50"},
        {1234.5, ffNumber, 15, 2, "1,234.50"},
        {1234567.891, ffNumber, 15, 0, "1,234,568"},
        {1234.5, ffCurrency, 15, 2, "$1,234.50"},
        {-1234.5, ffCurrency, 15, 2, "($1,234.50)"},
        {12345, ffExponent, 15, 3, "1.23450000000000E+004"},
        {0.00012, ffExponent, 4, 2, "1.200E-04"},
        {0, ffExponent, 3, 1, "0.00E+0"},
        {2.5, ffFixed, 15, 0, "3"},
        {-0.004, ffFixed, 15, 2, "0.00"},
        {1.005, ffFixed, 15, 2, "1.01"},  // as written, though the double lies below the tie
        {0.1, ffGeneral, 18, 0, "0.1"},
        {0.1L, ffGeneral, 18, 0, "0.1"},
        {1.0L / 3, ffGeneral, 18, 0, "0.333333333333333333"},  // a true Extended
        {1e20, ffFixed, 15, 2, "1E20"},   // too many integer digits
        {123456.0, ffGeneral, 4, 0, "1.235E5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FloatToStrF(c.Value, c.Format, c.Precision, c.Digits), c.Text);
    }
}

TEST(Floats, StrToFloatSyntax)
{
    struct Case { const char* Text; bool Ok; Extended Value; };
    const Case cases[] = {
        {"1.5", true, 1.5},    {"  -2.5  ", true, -2.5}, {".5", true, 0.5},   {"5.", true, 5},
        {"1E3", true, 1000},   {"1.5e-2", true, 0.015},  {"+3", true, 3},     {"0", true, 0},
        {"", false, 0},        {"1,000", false, 0},      {"1.2.3", false, 0}, {"$1", false, 0},
        {"INF", false, 0},     {"NAN", false, 0},        {"1E", false, 0},    {".", false, 0},
        {"1e99999", false, 0}, {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Extended v = 0;
        EXPECT_EQ(TryStrToFloat(c.Text, v), c.Ok);
        if (c.Ok) {
            EXPECT_DOUBLE_EQ(double(v), double(c.Value));
        }
    }
    EXPECT_EQ(StrToFloat("0.1"), 0.1L);
    ExpectError<EConvertError>([] { StrToFloat("abc"); }, "'abc' is not a valid floating point value");
}

TEST(Floats, FormatFloatSectionsAndPlaceholders)
{
    struct Case { const char* Format; Extended Value; const char* Text; };
    const Case cases[] = {
        {"0.00", 1234.567, "1234.57"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0", 999.5, "1,000"},
        {"0", 2.5, "3"},        // half away from zero, unlike Round
        {"0", -2.5, "-3"},
        {"0.0", 0.25, "0.3"},
        {"0.0", 0.15, "0.2"},   // the decimal as written, not its binary neighbour
        {"0.00", 2.675, "2.68"},
        {"#.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"#.##", 0, ""},
        {"000", 7, "007"},
        {".00", 12.5, "12.50"},
        {"0.00;(0.00)", -5, "(5.00)"},
        {"0.00;;zero", 0, "zero"},
        {"0.00;;zero", 0.001, "zero"},  // rounds to zero
        {"0.00", -0.001, "0.00"},       // no negative zero
        {"0.0;-0.0;'nil'", -1.25, "-1.3"},
        {"'$'#,##0.00", -1234.5, "-$1,234.50"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0E-0", 0.00012, "1.2E-4"},
        {"0.0E-0", 1200, "1.2E3"},
        {"00E+0", 1, "10E-1"},
        {"#0.0E+0", 0, "0.0E+0"},
        {"\"x\"0", 5, "x5"},
        {"", 1.5, "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatFloat(c.Format, c.Value), c.Text);
    }
}

TEST(Floats, RoundIsBankersWhileFormattingRoundsHalfAway)
{
    struct Case { Extended Value; Int64 Rounded; const char* Formatted; };
    const Case cases[] = {{2.5, 2, "3"}, {3.5, 4, "4"}, {-2.5, -2, "-3"}, {0.5, 0, "1"}, {2.4, 2, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Formatted);
        EXPECT_EQ(Round(c.Value), c.Rounded);
        EXPECT_EQ(FormatFloat("0", c.Value), c.Formatted);
    }
    EXPECT_EQ(Trunc(-2.7L), -2);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    EXPECT_THROW(Round(NAN), EInvalidOp);
    EXPECT_THROW(Trunc(1e30L), EInvalidOp);
}

TEST(Floats, CurrencyText)
{
    EXPECT_EQ(CurrToStr(Currency(12.5)), "12.5");
    EXPECT_EQ(CurrToStr(Currency::FromScaled(-1)), "-0.0001");
    EXPECT_EQ(CurrToStr(Currency::FromScaled(INT64_MAX)), "922337203685477.5807");
    EXPECT_EQ(CurrToStrF(Currency(1234.5), ffCurrency, 2), "$1,234.50");
    EXPECT_EQ(CurrToStrF(Currency::FromScaled(12345), ffFixed, 3), "1.235");  // half away
    EXPECT_EQ(FormatCurr("#,##0.00", Currency(-1234.565)), "-1,234.57");
    EXPECT_EQ(StrToCurr("1.23456").Scaled(), 12346);
    EXPECT_EQ(StrToCurr("1.23445").Scaled(), 12344);  // the fifth decimal rounds to even
    EXPECT_EQ(StrToCurr("-922337203685477.5808").Scaled(), INT64_MIN);
    Currency c;
    EXPECT_FALSE(TryStrToCurr("922337203685477.5808", c));
    ExpectError<EConvertError>([] { StrToCurr("1$"); }, "'1$' is not a valid floating point value");
}

TEST(Floats, NegativeCurrencyLayouts)
{
    LocaleGuard guard;
    CurrencyString = "$";
    const char* expected[16] = {"($1.00)", "-$1.00", "$-1.00", "$1.00-", "(1.00$)", "-1.00$",
                                "1.00-$",  "1.00$-", "-1.00 $", "-$ 1.00", "1.00 $-", "$ 1.00-",
                                "$ -1.00", "1.00- $", "($ 1.00)", "(1.00 $)"};
    for (Byte f = 0; f < 16; ++f) {
        SCOPED_TRACE(f);
        NegCurrFormat = f;
        EXPECT_EQ(FloatToStrF(-1, ffCurrency, 15, 2), expected[f]);
    }
    const char* positive[4] = {"$1.00", "1.00$", "$ 1.00", "1.00 $"};
    for (Byte f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        CurrencyFormat = f;
        EXPECT_EQ(FloatToStrF(1, ffCurrency, 15, 2), positive[f]);
    }
}

// ---------------------------------------------------------------- Format

TEST(FormatRoutine, Specifiers)
{
    const String name = "Total";
    struct Case { String Result, Expected; };
    const Case cases[] = {
        {Format("%s: %d", {name, 42}), "Total: 42"},
        {Format("%5d|%-5d|%.3d", {7, 7, -7}), "    7|7    |-007"},
        {Format("%u", {-1}), "4294967295"},
        {Format("%x %.4x", {255, 10}), "FF 000A"},
        {Format("%f %.1f %.0f", {1.0, 2.25, 2.5}), "1.00 2.3 3"},
        {Format("%g", {0.1}), "0.1"},
        {Format("%e", {12345.0}), "1.23450000000000E+004"},
        {Format("%.3e", {-0.5}), "-5.00E-001"},
        {Format("%n", {1234567.0}), "1,234,567.00"},
        {Format("%m", {-3.5}), "($3.50)"},
        {Format("%m", {Currency(9.99)}), "$9.99"},
        {Format("%.2f", {Currency(1.125)}), "1.13"},
        {Format("%s %s %s", {'c', "lit", true}), "c lit True"},
        {Format("%.2s|%6s|%-6s|", {"abcdef", "ab", "ab"}), "ab|    ab|ab    |"},
        {Format("%1:s %0:s %s", {"a", "b"}), "b a b"},
        {Format("%*d|%-*d", {4, 1, 3, 2}), "   1|2  "},
        {Format("100%%", {}), "100%"},
        {Format("%d", {Int64(1) << 40}), "1099511627776"},
        {Format("%s|%d|%.1f|%m|%s", {Variant("x"), Variant("12"), Variant(2.25), Variant(Currency(1.5)), Variant::Null()}),
         "x|12|2.3|$1.50|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Result, c.Expected);
}

TEST(FormatRoutine, MismatchesRaise)
{
    ExpectError<EConvertError>([] { Format("%d", {1.5}); }, "Format '%d' invalid or incompatible with argument");
    ExpectError<EConvertError>([] { Format("%f", {1}); }, "Format '%f' invalid or incompatible with argument");
    ExpectError<EConvertError>([] { Format("%s", {1}); }, "Format '%s' invalid or incompatible with argument");
    ExpectError<EConvertError>([] { Format("%d %d", {1}); }, "No argument for format '%d %d'");
    ExpectError<EConvertError>([] { Format("%", {1}); }, "Format '%' invalid or incompatible with argument");
    ExpectError<EConvertError>([] { Format("%k", {1}); }, "Format '%k' invalid or incompatible with argument");
    EXPECT_THROW(Format("%d", {Variant::Null()}), EVariantError);
}

// ---------------------------------------------------------------- locales

TEST(Locales, GermanUsesCommaDecimalsEverywhere)
{
    {
        LocaleGuard guard("de-DE");
        EXPECT_EQ(DecimalSeparator, ',');
        EXPECT_EQ(FloatToStr(1234.5), "1234,5");
        EXPECT_EQ(StrToFloat("2,5"), 2.5L);
        Extended v;
        EXPECT_FALSE(TryStrToFloat("2.5", v));
        EXPECT_EQ(Format("%.2f|%n|%m", {1.5, 1234.5, 1234.5}), "1,50|1.234,50|1.234,50 \x80");
        EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
        EXPECT_EQ(FloatToStrF(-2, ffCurrency, 15, 2), "-2,00 \x80");
        EXPECT_EQ(FormatDateTime("dddd, d. mmmm yyyy", EncodeDate(2002, 3, 5)), "Dienstag, 5. M\xE4rz 2002");
        EXPECT_EQ(DateToStr(EncodeDate(2002, 3, 5)), "05.03.2002");
        EXPECT_EQ(StrToDate("5.3.2002"), EncodeDate(2002, 3, 5));
    }
    EXPECT_EQ(DecimalSeparator, '.');
    EXPECT_EQ(FloatToStr(1234.5), "1234.5");
    EXPECT_EQ(ShortDateFormat, "M/d/yyyy");
}

TEST(Locales, GuardRestoresWhenAnExceptionPasses)
{
    try {
        LocaleGuard guard("fr-FR");
        ShortMonthNames[0] = "changed";
        TwoDigitYearCenturyWindow = 0;
        StrToInt("x");
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(DecimalSeparator, '.');
    EXPECT_EQ(ThousandSeparator, ',');
    EXPECT_EQ(ShortMonthNames[0], "Jan");
    EXPECT_EQ(TwoDigitYearCenturyWindow, 50);
    EXPECT_EQ(CurrencyString, "$");
}

TEST(Locales, BuiltInTablesAndUnknownName)
{
    LocaleGuard guard;
    EXPECT_EQ(FirstDayOfWeek, 6);  // weeks start on Sunday in the United States
    LoadLocale("en-GB");
    EXPECT_EQ(FirstDayOfWeek, 0);  // and on Monday in Britain
    EXPECT_EQ(FloatToStrF(-5, ffCurrency, 15, 2), "-\xA3" "5.00");
    EXPECT_EQ(DateToStr(EncodeDate(2002, 3, 5)), "05/03/2002");
    LoadLocale("fr-FR");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1\xA0" "234,50");
    EXPECT_EQ(LongMonthNames[1], "f\xE9vrier");
    ExpectError<EConvertError>([] { LoadLocale("xx-XX"); }, "Unknown locale 'xx-XX'");
    EXPECT_EQ(DecimalSeparator, ',');  // a failed load changes nothing
}

// ---------------------------------------------------------------- dates

TEST(Dates, EncodeDateCheckValues)
{
    struct Case { Word Y, M, D; double Value; };
    const Case cases[] = {
        {1, 1, 1, -693593},     {1601, 1, 1, -109205},  {1899, 12, 29, -1},   {1899, 12, 30, 0},
        {1900, 1, 1, 2},        {1900, 2, 28, 60},      {1900, 3, 1, 61},     {1996, 1, 1, 35065},
        {2000, 1, 1, 36526},    {2000, 2, 29, 36585},   {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(EncodeDate(c.Y, c.M, c.D), c.Value);
        Word y, m, d;
        DecodeDate(c.Value, y, m, d);
        EXPECT_EQ((std::array<Word, 3>{y, m, d}), (std::array<Word, 3>{c.Y, c.M, c.D}));
    }
    EXPECT_NEAR(At(2002, 3, 5, 14, 7, 9, 45), 37320.5882991319, 1e-9);
}

TEST(Dates, InvalidPartsRaise)
{
    struct Case { Word Y, M, D; };
    const Case dates[] = {{1900, 2, 29}, {2001, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2000, 13, 1}, {2000, 4, 31}, {2000, 1, 0}};
    for (const Case& c : dates) {
        SCOPED_TRACE(c.Y * 10000 + c.M * 100 + c.D);
        TDateTime d;
        EXPECT_FALSE(TryEncodeDate(c.Y, c.M, c.D, d));
        ExpectError<EConvertError>([&] { EncodeDate(c.Y, c.M, c.D); }, "Invalid argument to date encode");
    }
    ExpectError<EConvertError>([] { EncodeTime(24, 0, 0, 0); }, "Invalid argument to time encode");
    ExpectError<EConvertError>([] { EncodeTime(0, 60, 0, 0); }, "Invalid argument to time encode");
    ExpectError<EConvertError>([] { EncodeTime(0, 0, 0, 1000); }, "Invalid argument to time encode");
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2004));
    EXPECT_EQ(MonthDays[1][1], 29);
}

TEST(Dates, NegativeValuesCountDaysBackwardAndTimeForward)
{
    struct Case { double Value; Word Y, M, D, H, N; };
    const Case cases[] = {
        {-1.25, 1899, 12, 29, 6, 0},
        {-0.25, 1899, 12, 30, 6, 0},  // the same moment as +0.25
        {0.25, 1899, 12, 30, 6, 0},
        {-2.5, 1899, 12, 28, 12, 0},
        {-109205.75, 1601, 1, 1, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        Word y, m, d, h, n, s, ms;
        DecodeDate(c.Value, y, m, d);
        DecodeTime(c.Value, h, n, s, ms);
        EXPECT_EQ((std::array<Word, 5>{y, m, d, h, n}), (std::array<Word, 5>{c.Y, c.M, c.D, c.H, c.N}));
    }
    EXPECT_EQ(DayOfWeek(0), 7);     // Saturday
    EXPECT_EQ(DayOfWeek(-1.5), 6);  // Friday
    EXPECT_EQ(DayOfWeek(At(2002, 3, 5)), 3);
    // A time just before midnight that rounds to the next millisecond day.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", 1.0 - 1e-10), "1899-12-31 00:00:00.000");
    EXPECT_THROW(FormatDateTime("c", 3e6), EConvertError);
}

TEST(Dates, IncMonthClampsTheDay)
{
    EXPECT_EQ(IncMonth(At(2000, 1, 31, 12)), At(2000, 2, 29, 12));
    EXPECT_EQ(IncMonth(At(2001, 3, 31), -1), EncodeDate(2001, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(1999, 12, 15), 14), EncodeDate(2001, 2, 15));
    EXPECT_EQ(IncMonth(EncodeDate(1899, 12, 29) - 0.25, 1), EncodeDate(1900, 1, 29) + 0.25);
}

TEST(Dates, FormatDateTimeSpecifiers)
{
    const TDateTime d = At(2002, 3, 5, 14, 7, 9, 45);  // a Tuesday
    struct Case { const char* Format; const char* Text; };
    const Case cases[] = {
        {"c", "3/5/2002 2:07:09 PM"},
        {"", "3/5/2002 2:07:09 PM"},
        {"ddddd", "3/5/2002"},
        {"dddddd", "Tuesday, March 05, 2002"},
        {"dd mmm yyyy", "05 Mar 2002"},
        {"yyyy-mm-dd", "2002-03-05"},
        {"d/m/yy", "5/3/02"},
        {"y yyy", "02 2002"},
        {"hh:mm", "14:07"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"h:n:s.z", "14:7:9.45"},
        {"h:mm am/pm", "2:07 pm"},
        {"h:mm AM/PM", "2:07 PM"},
        {"h:mm a/p", "2:07 p"},
        {"h:mm AMPM", "2:07 PM"},
        {"t", "2:07 PM"},
        {"tt", "2:07:09 PM"},
        {"ddd, d/m/yy", "Tue, 5/3/02"},
        {"mmmm", "March"},
        {"'day' d \"of\" mmmm", "day 5 of March"},
        {"hh 'mm' mm", "14 mm 07"},
        {"dddd", "Tuesday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatDateTime(c.Format, d), c.Text);
    }
    EXPECT_EQ(FormatDateTime("h am/pm", At(2002, 3, 5, 0, 30)), "12 am");
    EXPECT_EQ(FormatDateTime("h am/pm", At(2002, 3, 5, 12, 30)), "12 pm");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2002, 3, 5)), "3/5/2002");  // midnight: no time
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd", EncodeDate(1, 1, 1)), "0001-01-01");
    EXPECT_EQ(TimeToStr(EncodeTime(9, 5, 0, 0)), "9:05:00 AM");
}

TEST(Dates, FormatWithSelfReferenceTerminates)
{
    LocaleGuard guard;
    ShortDateFormat = "c";
    EXPECT_NO_THROW(FormatDateTime("c", 1.5));
}

TEST(Dates, StrToDateTwoDigitYearsFollowTheWindow)
{
    struct Case { Word ThisYear; Word Window; const char* Text; Word Year; };
    const Case cases[] = {
        {1998, 50, "1/1/03", 2003}, {1998, 50, "1/1/68", 1968}, {2020, 50, "1/1/68", 2068},
        {2020, 50, "1/1/99", 2099}, {2020, 50, "1/1/69", 2069}, {2020, 0, "1/1/99", 2099},
        {1998, 0, "1/1/03", 1903},  {2020, 50, "1/1/0099", 99}, {2026, 50, "1/1/5", 2005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ThisYear << " " << c.Window << " " << c.Text);
        LocaleGuard guard;
        FixedClock clock(EncodeDate(c.ThisYear, 6, 15));
        TwoDigitYearCenturyWindow = c.Window;
        Word y, m, d;
        DecodeDate(StrToDate(c.Text), y, m, d);
        EXPECT_EQ(y, c.Year);
    }
}

TEST(Dates, StrToDateFieldsAndErrors)
{
    FixedClock clock(At(2010, 7, 1, 10));
    EXPECT_EQ(StrToDate("3/5/2002"), EncodeDate(2002, 3, 5));
    EXPECT_EQ(StrToDate(" 3 / 5 / 2002 "), EncodeDate(2002, 3, 5));
    EXPECT_EQ(StrToDate("3/5"), EncodeDate(2010, 3, 5));  // the current year
    {
        LocaleGuard guard("en-GB");
        EXPECT_EQ(StrToDate("3/5/2002"), EncodeDate(2002, 5, 3));
        EXPECT_EQ(StrToDate("3/5"), EncodeDate(2010, 5, 3));
        ShortDateFormat = "yyyy/mm/dd";
        EXPECT_EQ(StrToDate("2002/3/5"), EncodeDate(2002, 3, 5));
    }
    const char* bad[] = {"", "3", "2/30/2002", "3/5/2002 x", "3-5-2002", "13/1/2002", "3/5/20021", "a/b/c"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        ExpectError<EConvertError>([&] { StrToDate(text); }, String("'") + text + "' is not a valid date");
    }
    EXPECT_EQ(Date(), EncodeDate(2010, 7, 1));
    EXPECT_EQ(Time(), EncodeTime(10, 0, 0, 0));
    EXPECT_EQ(Now(), At(2010, 7, 1, 10));
}

TEST(Dates, StrToTimeAndDateTime)
{
    struct Case { const char* Text; bool Ok; Word H, N, S, MS; };
    const Case cases[] = {
        {"14:07", true, 14, 7, 0, 0},     {"14:07:09", true, 14, 7, 9, 0}, {"2:07 PM", true, 14, 7, 0, 0},
        {"12:00 am", true, 0, 0, 0, 0},   {"12:30 PM", true, 12, 30, 0, 0}, {"PM 1:15", true, 13, 15, 0, 0},
        {"14:07:09.045", true, 14, 7, 9, 45}, {"1:02:03.5", true, 1, 2, 3, 500},
        {"13:00 PM", false, 0, 0, 0, 0},  {"0:10 AM", false, 0, 0, 0, 0},  {"24:00", false, 0, 0, 0, 0},
        {"12:60", false, 0, 0, 0, 0},     {"12", false, 0, 0, 0, 0},       {"12:00 XM", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TDateTime t;
        ASSERT_EQ(TryStrToTime(c.Text, t), c.Ok);
        if (c.Ok) {
            EXPECT_NEAR(t, EncodeTime(c.H, c.N, c.S, c.MS), 1e-12);
        }
    }
    ExpectError<EConvertError>([] { StrToTime("x"); }, "'x' is not a valid time");
    EXPECT_NEAR(StrToDateTime("3/5/2002 2:07:09 PM"), At(2002, 3, 5, 14, 7, 9), 1e-9);
    EXPECT_EQ(StrToDateTime("3/5/2002"), EncodeDate(2002, 3, 5));
    EXPECT_NEAR(StrToDateTime("6:00"), 0.25, 1e-12);
    // Before 1899-12-30 the time still runs forward from midnight.
    EXPECT_NEAR(StrToDateTime("12/29/1899 6:00"), -1.25, 1e-12);
    ExpectError<EConvertError>([] { StrToDateTime("3/5/2002 25:00"); }, "'3/5/2002 25:00' is not a valid date and time");
    // Round trip through the display form.
    const TDateTime moment = At(1969, 7, 20, 20, 17, 40);
    EXPECT_NEAR(StrToDateTime(DateTimeToStr(moment)), moment, 1e-9);
}

TEST(Dates, BlankDateSeparator)
{
    LocaleGuard guard;
    DateSeparator = ' ';
    ShortDateFormat = "d/m/yyyy";
    EXPECT_EQ(DateToStr(EncodeDate(2002, 3, 5)), "5 3 2002");
    EXPECT_EQ(StrToDate("5  3 2002"), EncodeDate(2002, 3, 5));
    TDateTime d;
    EXPECT_FALSE(TryStrToDate("532002", d));
}

TEST(Clock, FixedClocksNestAndRestore)
{
    const TDateTime outer = At(2001, 1, 1, 12), inner = At(1999, 12, 31, 23, 59);
    {
        FixedClock a(outer);
        {
            FixedClock b(inner);
            EXPECT_EQ(Now(), inner);
            EXPECT_EQ(CurrentYear(), 1999);
        }
        EXPECT_EQ(Now(), outer);
        SetClock([] { return 42.5; });
        EXPECT_EQ(Date(), 42);
        EXPECT_EQ(Time(), 0.5);
    }
    // Back on the system clock: some moment after this code was written.
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
    SetClock(nullptr);
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
