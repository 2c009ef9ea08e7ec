#include "vcl/rtl/DateUtils.h"

#include "vcl/rtl/SysUtils.h"

#include <cmath>

namespace vcl {

namespace {

// Milliseconds on a continuous timeline; TDateTime runs backward in its
// integer part but forward in its fraction before 1899-12-30.
Int64 ToLinear(TDateTime value)
{
    const TTimeStamp stamp = DateTimeToTimeStamp(value);
    return Int64(stamp.Date) * MSecsPerDay + stamp.Time;
}

TDateTime FromLinear(Int64 ms)
{
    TTimeStamp stamp;
    Int64 date = ms / MSecsPerDay;
    Int64 time = ms % MSecsPerDay;
    if (time < 0) {
        time += MSecsPerDay;
        --date;
    }
    if (date < 1 || date > DateDelta + 2958465)
        throw EConvertError("Invalid argument to date encode");
    stamp.Date = Integer(date);
    stamp.Time = Integer(time);
    return TimeStampToDateTime(stamp);
}

TDateTime Shift(TDateTime value, Int64 ms) { return FromLinear(ToLinear(value) + ms); }

Int64 Distance(TDateTime a, TDateTime b)
{
    const Int64 d = ToLinear(a) - ToLinear(b);
    return d < 0 ? -d : d;
}

Integer Order(Int64 a, Int64 b) { return a < b ? -1 : a > b ? 1 : 0; }

struct Parts {
    Word Year, Month, Day, Hour, Minute, Second, MilliSecond;
};

Parts Split(TDateTime value)
{
    Parts p;
    DecodeDateTime(value, p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.MilliSecond);
    return p;
}

}  // namespace

TDateTime DateOf(TDateTime value) { return TimeStampToDateTime({0, DateTimeToTimeStamp(value).Date}); }
TDateTime TimeOf(TDateTime value) { return TimeStampToDateTime({DateTimeToTimeStamp(value).Time, DateDelta}); }
Word YearOf(TDateTime value) { return Split(value).Year; }
Word MonthOf(TDateTime value) { return Split(value).Month; }
Word DayOf(TDateTime value) { return Split(value).Day; }
Word HourOf(TDateTime value) { return Split(value).Hour; }
Word MinuteOf(TDateTime value) { return Split(value).Minute; }
Word SecondOf(TDateTime value) { return Split(value).Second; }
Word MilliSecondOf(TDateTime value) { return Split(value).MilliSecond; }

Word DaysInAYear(Word year) { return IsLeapYear(year) ? 366 : 365; }

Word DaysInAMonth(Word year, Word month)
{
    if (month < 1 || month > 12)
        throw EConvertError("Invalid argument to date encode");
    return MonthDays[IsLeapYear(year)][month - 1];
}

Word DaysInMonth(TDateTime value)
{
    const Parts p = Split(value);
    return DaysInAMonth(p.Year, p.Month);
}

bool IsValidDate(Word year, Word month, Word day)
{
    TDateTime d;
    return TryEncodeDate(year, month, day, d);
}

bool IsValidTime(Word hour, Word minute, Word second, Word milliSecond)
{
    TDateTime t;
    return TryEncodeTime(hour, minute, second, milliSecond, t);
}

TDateTime EncodeDateTime(Word year, Word month, Word day, Word hour, Word minute, Word second,
                         Word milliSecond)
{
    TDateTime result = EncodeDate(year, month, day);
    ReplaceTime(result, EncodeTime(hour, minute, second, milliSecond));
    return result;
}

void DecodeDateTime(TDateTime value, Word& year, Word& month, Word& day, Word& hour, Word& minute,
                    Word& second, Word& milliSecond)
{
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, milliSecond);
}

TDateTime Today() { return Date(); }
TDateTime Yesterday() { return Shift(Date(), -MSecsPerDay); }
TDateTime Tomorrow() { return Shift(Date(), MSecsPerDay); }
TDateTime StartOfTheDay(TDateTime value) { return DateOf(value); }
TDateTime EndOfTheDay(TDateTime value) { return Shift(DateOf(value), MSecsPerDay - 1); }

TDateTime IncYear(TDateTime value, Integer years) { return IncMonth(value, years * 12); }
TDateTime IncWeek(TDateTime value, Integer weeks) { return Shift(value, Int64(weeks) * 7 * MSecsPerDay); }
TDateTime IncDay(TDateTime value, Integer days) { return Shift(value, Int64(days) * MSecsPerDay); }
TDateTime IncHour(TDateTime value, Int64 hours) { return Shift(value, hours * 3600000); }
TDateTime IncMinute(TDateTime value, Int64 minutes) { return Shift(value, minutes * 60000); }
TDateTime IncSecond(TDateTime value, Int64 seconds) { return Shift(value, seconds * 1000); }
TDateTime IncMilliSecond(TDateTime value, Int64 milliSeconds) { return Shift(value, milliSeconds); }

Integer DaysBetween(TDateTime a, TDateTime b) { return Integer(Distance(a, b) / MSecsPerDay); }
Int64 HoursBetween(TDateTime a, TDateTime b) { return Distance(a, b) / 3600000; }
Int64 MinutesBetween(TDateTime a, TDateTime b) { return Distance(a, b) / 60000; }
Int64 SecondsBetween(TDateTime a, TDateTime b) { return Distance(a, b) / 1000; }
Int64 MilliSecondsBetween(TDateTime a, TDateTime b) { return Distance(a, b); }

bool IsSameDay(TDateTime value, TDateTime basis) { return SameDate(value, basis); }

Integer CompareDateTime(TDateTime a, TDateTime b) { return Order(ToLinear(a), ToLinear(b)); }

Integer CompareDate(TDateTime a, TDateTime b)
{
    return Order(DateTimeToTimeStamp(a).Date, DateTimeToTimeStamp(b).Date);
}

Integer CompareTime(TDateTime a, TDateTime b)
{
    return Order(DateTimeToTimeStamp(a).Time, DateTimeToTimeStamp(b).Time);
}

bool SameDateTime(TDateTime a, TDateTime b) { return CompareDateTime(a, b) == 0; }
bool SameDate(TDateTime a, TDateTime b) { return CompareDate(a, b) == 0; }
bool SameTime(TDateTime a, TDateTime b) { return CompareTime(a, b) == 0; }

}  // namespace vcl
