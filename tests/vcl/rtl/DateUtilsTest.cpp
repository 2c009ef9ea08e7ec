#include "vcl/rtl/DateUtils.h"

#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(DateUtils, PartsOfAMoment)
{
    const TDateTime d = EncodeDateTime(2002, 3, 5, 14, 7, 9, 45);
    EXPECT_EQ(YearOf(d), 2002);
    EXPECT_EQ(MonthOf(d), 3);
    EXPECT_EQ(DayOf(d), 5);
    EXPECT_EQ(HourOf(d), 14);
    EXPECT_EQ(MinuteOf(d), 7);
    EXPECT_EQ(SecondOf(d), 9);
    EXPECT_EQ(MilliSecondOf(d), 45);
    EXPECT_EQ(DateOf(d), EncodeDate(2002, 3, 5));
    EXPECT_NEAR(TimeOf(d), EncodeTime(14, 7, 9, 45), 1e-12);
    EXPECT_EQ(DaysInMonth(EncodeDate(2000, 2, 10)), 29);
    EXPECT_EQ(DaysInAYear(1900), 365);
    EXPECT_FALSE(IsValidDate(2001, 2, 29));
    EXPECT_TRUE(IsValidTime(23, 59, 59, 999));
    // Before 1899-12-30 the time still runs forward from midnight.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
}

TEST(DateUtils, ArithmeticCrossesTheEpochCorrectly)
{
    struct Case { const char* Name; TDateTime Result, Expected; };
    const TDateTime lateOn29th = EncodeDateTime(1899, 12, 29, 18, 0, 0, 0);  // -1.75
    const Case cases[] = {
        {"DayForward", IncDay(lateOn29th), EncodeDateTime(1899, 12, 30, 18, 0, 0, 0)},
        {"DayBackward", IncDay(0.75, -1), lateOn29th},
        {"HoursAcross", IncHour(lateOn29th, 12), EncodeDateTime(1899, 12, 30, 6, 0, 0, 0)},
        {"Minutes", IncMinute(EncodeDate(2000, 1, 1), -1), EncodeDateTime(1999, 12, 31, 23, 59, 0, 0)},
        {"Week", IncWeek(EncodeDate(2000, 2, 26)), EncodeDate(2000, 3, 4)},
        {"LeapYear", IncYear(EncodeDate(2000, 2, 29)), EncodeDate(2001, 2, 28)},
        {"EndOfDay", EndOfTheDay(EncodeDate(2000, 1, 1)), EncodeDateTime(2000, 1, 1, 23, 59, 59, 999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(SameDateTime(c.Result, c.Expected)) << c.Result << " vs " << c.Expected;
    }
    EXPECT_THROW(IncDay(EncodeDate(9999, 12, 31)), EConvertError);
}

TEST(DateUtils, DistancesAndComparisons)
{
    const TDateTime a = EncodeDateTime(2000, 1, 1, 12, 0, 0, 0);
    const TDateTime b = EncodeDateTime(2000, 1, 3, 11, 59, 0, 0);
    EXPECT_EQ(DaysBetween(a, b), 1);
    EXPECT_EQ(DaysBetween(b, a), 1);
    EXPECT_EQ(HoursBetween(a, b), 47);
    EXPECT_EQ(MinutesBetween(a, b), 47 * 60 + 59);
    EXPECT_EQ(DaysBetween(-1.75, 0.75), 1);  // 18:00 on the 29th to 18:00 on the 30th
    EXPECT_EQ(CompareDateTime(-1.75, -1.25), 1);  // -1.75 is later in the day
    EXPECT_EQ(CompareDate(a, b), -1);
    EXPECT_EQ(CompareTime(a, b), 1);
    EXPECT_TRUE(IsSameDay(a, EncodeDate(2000, 1, 1)));
    EXPECT_TRUE(SameTime(-0.25, 0.25));
}

TEST(DateUtils, TodayReadsThePinnedClock)
{
    FixedClock clock(EncodeDateTime(2004, 2, 29, 8, 30, 0, 0));
    EXPECT_EQ(Today(), EncodeDate(2004, 2, 29));
    EXPECT_EQ(Yesterday(), EncodeDate(2004, 2, 28));
    EXPECT_EQ(Tomorrow(), EncodeDate(2004, 3, 1));
    EXPECT_EQ(CurrentYear(), 2004);
}
