#include "sibling/MoxDateTime.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace moxlyr;
using vcl::TDateTime;
using vcl::Word;
using vcl::testing::ThrowsWithMessage;

namespace {

TDateTime D(Word y, Word m, Word d, Word h = 0, Word n = 0, Word s = 0, Word ms = 0)
{
    TDateTime date = vcl::EncodeDate(y, m, d);
    const TDateTime time = vcl::EncodeTime(h, n, s, ms);
    return date < 0 ? date - time : date + time;
}

// Compares date-times to the millisecond.
void ExpectSameMoment(TDateTime actual, TDateTime expected)
{
    EXPECT_EQ(vcl::FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", actual),
              vcl::FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", expected));
}

// Each test starts in en-US on Monday 15 June 2026, 10:30, with the
// package's default parse settings.
class MoxDateTimeTest : public testing::Test {
protected:
    vcl::LocaleGuard FLocale{"en-US"};
    vcl::FixedClock FClock{D(2026, 6, 15, 10, 30)};
    SettingGuard<TMox2DigitYr> FDigits{Mox2DigitYr, dyCutOff};
    SettingGuard<Word> FCutOff{Mox2DigitCutOff, 1950};
    SettingGuard<bool> FRaise{MoxRaiseDateError, false};
    SettingGuard<bool> FBlank{MoxBlankWhenZero, false};
};

}  // namespace

TEST_F(MoxDateTimeTest, WeekdaysInBothNumberings)
{
    struct Case { const char* Name; TDateTime Date; int Dow; int Iso; };
    const Case cases[] = {
        {"Tuesday", D(2002, 3, 5), 3, 2},
        {"DayZeroIsSaturday", 0, 7, 6},
        {"Sunday", D(2024, 3, 31), 1, 7},
        {"Monday", D(2024, 4, 1), 2, 1},
        {"NegativeFriday", D(1899, 12, 29, 6), 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(vcl::DayOfWeek(c.Date), c.Dow);
        EXPECT_EQ(ISODayOfWeek(c.Date), c.Iso);
        EXPECT_EQ(DOW2ISODOW(vcl::Byte(c.Dow)), c.Iso);
        EXPECT_EQ(ISODOW2DOW(vcl::Byte(c.Iso)), c.Dow);
    }
    for (vcl::Byte none : {0, 8, 255}) {
        EXPECT_EQ(DOW2ISODOW(none), 0);
        EXPECT_EQ(ISODOW2DOW(none), 0);
    }
}

TEST_F(MoxDateTimeTest, TodayComesFromThePlatformClock)
{
    EXPECT_EQ(OptDate(), D(2026, 6, 15));
    EXPECT_EQ(ThisYear(), 2026);
    EXPECT_EQ(OptThisYear(), 2026);
    EXPECT_EQ(OptThisMonth(), 6);
    EXPECT_EQ(ThisDOW(), 2);
    EXPECT_EQ(ThisISODOW(), 1);
}

TEST_F(MoxDateTimeTest, LeapYears)
{
    for (Word y : {1600, 2000, 2024, 4})
        EXPECT_TRUE(IsLeapYear(y)) << y;
    for (Word y : {1900, 2023, 2100, 1})
        EXPECT_FALSE(IsLeapYear(y)) << y;
}

TEST_F(MoxDateTimeTest, CalendarArithmeticClampsToMonthEnd)
{
    using Op = TDateTime (*)(TDateTime, vcl::Integer);
    struct Case { const char* Name; Op Apply; TDateTime From; vcl::Integer Count; TDateTime To; };
    const Case cases[] = {
        {"IntoLeapFebruary", AddMonths, D(2024, 1, 31, 18), 1, D(2024, 2, 29, 18)},
        {"IntoPlainFebruary", AddMonths, D(2023, 1, 31), 1, D(2023, 2, 28)},
        {"BackIntoFebruary", SubtractMonths, D(2024, 3, 31), 1, D(2024, 2, 29)},
        {"LeapDayPlusYear", AddYrs, D(2024, 2, 29), 1, D(2025, 2, 28)},
        {"LeapDayMinusFourYears", SubtractYrs, D(2024, 2, 29), 4, D(2020, 2, 29)},
        {"QuarterBack", SubtractQuarters, D(2024, 5, 31), 1, D(2024, 2, 29)},
        {"QuarterOn", AddQuarters, D(2024, 11, 30), 1, D(2025, 2, 28)},
        {"Semester", AddSemesters, D(2024, 8, 31), 1, D(2025, 2, 28)},
        {"SemesterBack", SubtractSemesters, D(2024, 8, 31), 1, D(2024, 2, 29)},
        {"Days", AddDays, D(2024, 2, 28, 12), 2, D(2024, 3, 1, 12)},
        {"DaysBack", SubtractDays, D(2024, 3, 1), 1, D(2024, 2, 29)},
        {"Weeks", AddWeeks, D(2024, 12, 25), 2, D(2025, 1, 8)},
        {"WeeksBack", SubtractWeeks, D(2025, 1, 8), 2, D(2024, 12, 25)},
        {"DaysAcrossDayZero", AddDays, D(1899, 12, 29, 6), 2, D(1899, 12, 31, 6)},
        {"DaysBeforeDayZero", SubtractDays, D(1899, 12, 31, 6), 3, D(1899, 12, 28, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectSameMoment(c.Apply(c.From, c.Count), c.To);
    }
    EXPECT_THROW(AddYrs(D(9999, 12, 31), 1), vcl::EConvertError);
    EXPECT_THROW(AddDays(D(9999, 12, 31), 1), vcl::EConvertError);
    EXPECT_THROW(SubtractDays(D(1, 1, 1), 1), vcl::EConvertError);
    EXPECT_THROW(AddQuarters(0, 0x7FFFFFFF), vcl::EConvertError);
}

TEST_F(MoxDateTimeTest, TimeArithmeticIsExact)
{
    using Op = TDateTime (*)(TDateTime, vcl::Extended);
    struct Case { const char* Name; Op Apply; TDateTime From; vcl::Extended Count; TDateTime To; };
    const Case cases[] = {
        {"HoursPastMidnight", AddHrs, D(2024, 1, 1, 22), 5, D(2024, 1, 2, 3)},
        {"MinutesBeforeMidnight", SubtractMins, D(2024, 1, 2, 0, 10), 30, D(2024, 1, 1, 23, 40)},
        {"FractionalHours", AddHrs, D(2024, 1, 1), 1.5L, D(2024, 1, 1, 1, 30)},
        {"Seconds", AddSecs, D(2024, 1, 1, 23, 59, 59), 1.25L, D(2024, 1, 2, 0, 0, 0, 250)},
        {"SecondsBack", SubtractSecs, D(2024, 1, 1), 0.001L, D(2023, 12, 31, 23, 59, 59, 999)},
        {"MinutesOn", AddMins, D(2024, 1, 1), 90, D(2024, 1, 1, 1, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectSameMoment(c.Apply(c.From, c.Count), c.To);
    }
    // A time of day stepped back past midnight lands just below 0; its
    // fraction plus 1 is the evening time.
    const TDateTime back = SubtractMins(vcl::EncodeTime(0, 10, 0, 0), 30);
    EXPECT_NEAR(back, -vcl::EncodeTime(0, 20, 0, 0), 1e-12);
    EXPECT_NEAR(back - std::trunc(back) + 1, vcl::EncodeTime(23, 40, 0, 0), 1e-12);
    EXPECT_NEAR(AddHrs(vcl::EncodeTime(22, 0, 0, 0), 5) - 1, vcl::EncodeTime(3, 0, 0, 0), 1e-12);
    EXPECT_THROW(AddHrs(0, NAN), vcl::EConvertError);
    EXPECT_THROW(AddHrs(D(9999, 12, 31, 23), 1), vcl::EConvertError);
}

TEST_F(MoxDateTimeTest, TwoDigitYearsFollowTheSettings)
{
    struct Case { const char* Name; TMox2DigitYr Type; Word CutOff; const char* Text; TDateTime Date; };
    const Case cases[] = {
        {"CutOffBelow", dyCutOff, 1950, "3/5/30", D(2030, 3, 5)},
        {"CutOffAbove", dyCutOff, 1950, "3/5/70", D(1970, 3, 5)},
        {"CutOffEdge", dyCutOff, 1950, "3/5/50", D(1950, 3, 5)},
        {"OtherCutOff", dyCutOff, 1980, "3/5/70", D(2070, 3, 5)},
        {"LatestPastThisYear", dyLatestPast, 0, "3/5/26", D(2026, 3, 5)},
        {"LatestPastNextYear", dyLatestPast, 0, "3/5/27", D(1927, 3, 5)},
        {"AsTyped", dyAsTyped, 1950, "3/5/30", D(30, 3, 5)},
        {"OneDigit", dyCutOff, 1950, "3/5/7", D(2007, 3, 5)},
        {"FourDigitsStay", dyCutOff, 1950, "3/5/0030", D(30, 3, 5)},
        {"FullYear", dyCutOff, 1950, " 3 / 5 / 2002 ", D(2002, 3, 5)},
        {"NoYear", dyCutOff, 1950, "3/5", D(2026, 3, 5)},
        {"Dashes", dyCutOff, 1950, "12-31-1999", D(1999, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SettingGuard type(Mox2DigitYr, c.Type);
        const SettingGuard cutOff(Mox2DigitCutOff, c.CutOff);
        EXPECT_EQ(Str2Date(c.Text), c.Date);
    }
    EXPECT_EQ(Expand2DigitYear(99, dyLatestPast, 0), 1999);
    EXPECT_EQ(Expand2DigitYear(120, dyCutOff, 1950), 120);
}

TEST_F(MoxDateTimeTest, DateFieldOrderComesFromTheLocale)
{
    {
        const vcl::LocaleGuard german("de-DE");
        EXPECT_EQ(Str2Date("5.3.2002"), D(2002, 3, 5));
        EXPECT_EQ(Str2Date("05.03.02."), D(2002, 3, 5));
        EXPECT_EQ(Str2Date("5.3."), D(2026, 3, 5));
    }
    {
        const vcl::LocaleGuard british("en-GB");
        EXPECT_EQ(Str2Date("05/03/2002"), D(2002, 3, 5));
    }
    vcl::ShortDateFormat = "yyyy-mm-dd";
    EXPECT_EQ(Str2Date("2002-03-05"), D(2002, 3, 5));
}

TEST_F(MoxDateTimeTest, UnreadableTextRaisesOnlyWhenAsked)
{
    const char* texts[] = {"2/30/2002", "abc", "", "1/2/3/4", "13/1/2002", "3/5/20021", "3//5", "3/5/2002x", "7"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Str2Date(text), 0);
        const SettingGuard raise(MoxRaiseDateError, true);
        EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { Str2Date(text); },
                                                          vcl::String("'") + text + "' is not a valid date"));
    }
    EXPECT_EQ(Str2Time("25:00"), 0);
    const SettingGuard raise(MoxRaiseDateError, true);
    EXPECT_EQ(Str2Time("14:07:09"), vcl::EncodeTime(14, 7, 9, 0));
    EXPECT_EQ(Str2Time("2:07 PM"), vcl::EncodeTime(14, 7, 0, 0));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { Str2Time("25:00"); }, "'25:00' is not a valid time"));
}

TEST_F(MoxDateTimeTest, DatesReadAlongAFormat)
{
    struct Case { const char* Name; const char* Text; const char* Format; TDateTime Date; };
    const Case cases[] = {
        {"MonthName", "05 Mar 2002", "dd mmm yyyy", D(2002, 3, 5)},
        {"Iso", "2002-03-05", "yyyy-mm-dd", D(2002, 3, 5)},
        {"Packed", "20020305", "yyyymmdd", D(2002, 3, 5)},
        {"LongDate", "Tuesday, March 05, 2002", "dddddd", D(2002, 3, 5)},
        {"CaseAndBlanks", "  tuesday ,  MARCH 5 , 2002", "dddd, mmmm d, yyyy", D(2002, 3, 5)},
        {"TwoDigitYear", "5.3.30", "d.m.yy", D(2030, 3, 5)},
        {"TimeIgnored", "March 5, 2002 14:07", "mmmm d, yyyy hh:nn", D(2002, 3, 5)},
        {"ShortDate", "3/5/2002", "ddddd", D(2002, 3, 5)},
        {"QuotedLiteral", "day 5 of 3, 2002", "'day' d 'of' m, yyyy", D(2002, 3, 5)},
        {"EmptyFormatMeansShortDate", "3/5/2002", "", D(2002, 3, 5)},
        {"JuneNotJun", "June 1 2002", "mmmm d yyyy", D(2002, 6, 1)},
        {"NoYearMeansThisYear", "5 Mar", "d mmm", D(2026, 3, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(StrFormat2Date(c.Text, c.Format), c.Date);
    }
    const SettingGuard raise(MoxRaiseDateError, true);
    for (const char* bad : {"05 Foo 2002", "2002-13-05", "2002-03", "2002-03-05 junk"})
        EXPECT_THROW(StrFormat2Date(bad, "yyyy-mm-dd"), vcl::EConvertError) << bad;
    EXPECT_THROW(StrFormat2Date("05 Foo 2002", "dd mmm yyyy"), vcl::EConvertError);
}

TEST_F(MoxDateTimeTest, TextFormsBlankZeroOnRequest)
{
    const TDateTime moment = D(2002, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(Date2Str(moment), "3/5/2002");
    EXPECT_EQ(Time2Str(moment), "2:07:09 PM");
    EXPECT_EQ(Date2FormatStr(moment, "yyyy-mm-dd"), "2002-03-05");
    EXPECT_EQ(Time2FormatStr(moment, "hh:nn:ss.zzz"), "14:07:09.045");
    EXPECT_EQ(Date2Str(0), "12/30/1899");
    EXPECT_EQ(Time2Str(D(2002, 3, 5)), "12:00:00 AM");
    {
        const SettingGuard blank(MoxBlankWhenZero, true);
        EXPECT_EQ(Date2Str(0.5), "");
        EXPECT_EQ(Date2FormatStr(0, "yyyy"), "");
        EXPECT_EQ(Time2Str(D(2002, 3, 5)), "");
        EXPECT_EQ(Time2FormatStr(D(2002, 3, 5), "hh:nn"), "");
        EXPECT_EQ(Date2Str(moment), "3/5/2002");
    }
    EXPECT_EQ(Date2Str(1e9), "");
    const SettingGuard raise(MoxRaiseDateError, true);
    EXPECT_THROW(Date2Str(1e9), vcl::EConvertError);
}

TEST_F(MoxDateTimeTest, NamesOfTheLocale)
{
    struct Case { const char* Locale; const char* Name; Word Month; vcl::Byte Dow; };
    const Case cases[] = {
        {"en-US", "March", 3, 0},      {"en-US", " mar ", 3, 0},   {"en-US", "DECEMBER", 12, 0},
        {"en-US", "Sunday", 0, 1},     {"en-US", "sat", 0, 7},     {"en-US", "Foo", 0, 0},
        {"en-US", "", 0, 0},           {"de-DE", "Mrz", 3, 0},     {"de-DE", "Samstag", 0, 7},
        {"fr-FR", "janv", 1, 0},       {"fr-FR", "F\xC9VR.", 2, 0}, {"fr-FR", "lundi", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Locale << " " << c.Name);
        const vcl::LocaleGuard locale(c.Locale);
        EXPECT_EQ(MonthName2Month(c.Name), c.Month);
        EXPECT_EQ(DayName2DOW(c.Name), c.Dow);
    }
}

TEST_F(MoxDateTimeTest, FileTimesCountFrom1601)
{
    const FILETIME epoch = DateTime2FileTime(D(1601, 1, 1));
    EXPECT_EQ(epoch.dwLowDateTime, 0u);
    EXPECT_EQ(epoch.dwHighDateTime, 0u);
    // The Unix epoch is the well-known 116444736000000000.
    const FILETIME unix = DateTime2FileTime(D(1970, 1, 1));
    EXPECT_EQ((uint64_t(unix.dwHighDateTime) << 32) | unix.dwLowDateTime, 116444736000000000ull);
    for (TDateTime dt : {D(2002, 3, 5, 14, 7, 9, 45), D(1601, 1, 1, 0, 0, 0, 1), D(1899, 12, 29, 6),
                         D(9999, 12, 31, 23, 59, 59, 999)}) {
        SCOPED_TRACE(dt);
        ExpectSameMoment(FileTime2DateTime(DateTime2FileTime(dt)), dt);
    }
    EXPECT_THROW(DateTime2FileTime(D(1600, 12, 31, 23, 59, 59, 999)), vcl::EConvertError);
    EXPECT_THROW(FileTime2DateTime({0xFFFFFFFFu, 0xFFFFFFFFu}), vcl::EConvertError);
}

TEST_F(MoxDateTimeTest, PartsEncodeAndDecode)
{
    Word y, m, d, h, n, s, ms;
    OptDecodeDateW(D(2002, 3, 5, 14, 7, 9, 45), y, m, d);
    MoxDecodeTime(D(2002, 3, 5, 14, 7, 9, 45), h, n, s, ms);
    EXPECT_EQ((std::vector<Word>{y, m, d, h, n, s, ms}), (std::vector<Word>{2002, 3, 5, 14, 7, 9, 45}));
    EXPECT_EQ(OptEncodeDateW(2002, 3, 5) + MoxEncodeTime(14, 7, 9, 45), D(2002, 3, 5, 14, 7, 9, 45));
    EXPECT_THROW(OptEncodeDateW(2023, 2, 29), vcl::EConvertError);
    EXPECT_THROW(MoxEncodeTime(24, 0, 0, 0), vcl::EConvertError);
}
