// The DateUtils unit: parts of a date, date arithmetic and distances.
// Arithmetic runs on the continuous timeline, so that it stays right across
// 1899-12-30, where TDateTime's fraction changes direction.
#pragma once

#include "vcl/rtl/System.h"

namespace vcl {

TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
Word YearOf(TDateTime value);
Word MonthOf(TDateTime value);
Word DayOf(TDateTime value);
Word HourOf(TDateTime value);
Word MinuteOf(TDateTime value);
Word SecondOf(TDateTime value);
Word MilliSecondOf(TDateTime value);

Word DaysInAYear(Word year);
Word DaysInAMonth(Word year, Word month);
Word DaysInMonth(TDateTime value);
bool IsValidDate(Word year, Word month, Word day);
bool IsValidTime(Word hour, Word minute, Word second, Word milliSecond);

TDateTime EncodeDateTime(Word year, Word month, Word day, Word hour, Word minute, Word second,
                         Word milliSecond);
void DecodeDateTime(TDateTime value, Word& year, Word& month, Word& day, Word& hour, Word& minute,
                    Word& second, Word& milliSecond);

TDateTime Today();
TDateTime Yesterday();
TDateTime Tomorrow();
TDateTime StartOfTheDay(TDateTime value);
TDateTime EndOfTheDay(TDateTime value);  // 23:59:59.999

TDateTime IncYear(TDateTime value, Integer years = 1);
TDateTime IncWeek(TDateTime value, Integer weeks = 1);
TDateTime IncDay(TDateTime value, Integer days = 1);
TDateTime IncHour(TDateTime value, Int64 hours = 1);
TDateTime IncMinute(TDateTime value, Int64 minutes = 1);
TDateTime IncSecond(TDateTime value, Int64 seconds = 1);
TDateTime IncMilliSecond(TDateTime value, Int64 milliSeconds = 1);

// Whole units between two moments, whichever comes first.
Integer DaysBetween(TDateTime a, TDateTime b);
Int64 HoursBetween(TDateTime a, TDateTime b);
Int64 MinutesBetween(TDateTime a, TDateTime b);
Int64 SecondsBetween(TDateTime a, TDateTime b);
Int64 MilliSecondsBetween(TDateTime a, TDateTime b);

bool IsSameDay(TDateTime value, TDateTime basis);
// -1, 0 or 1 by the moments' order on the timeline (to the millisecond).
Integer CompareDateTime(TDateTime a, TDateTime b);
Integer CompareDate(TDateTime a, TDateTime b);
Integer CompareTime(TDateTime a, TDateTime b);
bool SameDateTime(TDateTime a, TDateTime b);
bool SameDate(TDateTime a, TDateTime b);
bool SameTime(TDateTime a, TDateTime b);

}  // namespace vcl
