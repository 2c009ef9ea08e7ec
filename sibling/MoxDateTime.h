// Date and time routines of the sibling package: encoding, text forms and
// parsing under the suite's two-digit-year and error settings, weekday
// numbering, names, file times and calendar arithmetic.
//
// Weekdays come in two numberings: the VCL's DayOfWeek (Sunday 1 to
// Saturday 7) and ISO 8601 (Monday 1 to Sunday 7). 0 means "no day" in both
// and converts to 0.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/rtl/System.h"
#include "vcl/win32/WinTypes.h"

namespace moxlyr {

// ---------------------------------------------------------------- parts

// The platform's encoders and decoders, under the sibling's names: invalid
// parts raise EConvertError ("Invalid argument to date encode" / "... time
// encode").
void OptDecodeDateW(vcl::TDateTime DT, vcl::Word& Year, vcl::Word& Month, vcl::Word& Day);
vcl::TDateTime OptEncodeDateW(vcl::Word Year, vcl::Word Month, vcl::Word Day);
void MoxDecodeTime(vcl::TDateTime DT, vcl::Word& Hour, vcl::Word& Minute, vcl::Word& Second,
                   vcl::Word& MSec);
vcl::TDateTime MoxEncodeTime(vcl::Word Hour, vcl::Word Minute, vcl::Word Second, vcl::Word MSec);

bool IsLeapYear(vcl::Word Year);

// ---------------------------------------------------------------- text

// Dates in the locale's short date format, times in its long time format.
// With MoxBlankWhenZero, a zero date part (day 0, 30 December 1899) or a
// zero time of day (midnight) renders as "". A date outside years 1 to 9999
// raises EConvertError while MoxRaiseDateError is set and renders as ""
// otherwise.
vcl::String Date2Str(vcl::TDateTime DT);
vcl::String Time2Str(vcl::TDateTime DT);
// The same with a FormatDateTime format.
vcl::String Date2FormatStr(vcl::TDateTime DT, const vcl::String& Format);
vcl::String Time2FormatStr(vcl::TDateTime DT, const vcl::String& Format);

// Reads a date in the field order of the locale's short date format: three
// numbers (two give month and day of the current year) separated by the
// DateSeparator, "/", "-" or "." and blanks. A year typed with one or two
// digits is expanded by Mox2DigitYr with Mox2DigitCutOff. Unreadable text
// (empty text included) raises EConvertError "'<text>' is not a valid date"
// while MoxRaiseDateError is set, and gives 0 otherwise.
vcl::TDateTime Str2Date(const vcl::String& S);
// Reads a time by the platform's StrToTime rules (hours, minutes, optional
// seconds and milliseconds, an optional AM/PM marker), with the same error
// regime ("'<text>' is not a valid time").
vcl::TDateTime Str2Time(const vcl::String& S);
// Reads a date laid out by a FormatDateTime format: d, dd, m, mm (numbers;
// the doubled forms take exactly two digits when no separator follows),
// mmm, mmmm (month names), ddd, dddd (day names, checked and skipped), yy,
// yyyy (years, expanded as in Str2Date when typed short), ddddd/dddddd (the
// locale's date formats), "/" (the DateSeparator), quoted or other literal
// text (case-insensitive) and time specifiers (read and ignored). Blanks in
// the text match any run of blanks; a format without a year reads a date of
// the current year. Errors as in Str2Date.
vcl::TDateTime StrFormat2Date(const vcl::String& S, const vcl::String& Format);

// A year below 100 expanded by the given rule: dyAsTyped keeps it;
// dyCutOff gives year + 2000 when year + 1900 is below CutOff, else
// year + 1900; dyLatestPast gives year + 1900 when year + 2000 is after the
// current year, else year + 2000. Years of 100 and more stay.
vcl::Word Expand2DigitYear(vcl::Word Year, TMox2DigitYr DigitType, vcl::Word CutOff);

// ---------------------------------------------------------------- today

vcl::TDateTime OptDate();  // today at midnight, from the platform's clock
vcl::Word ThisYear();
vcl::Word OptThisYear();
vcl::Word OptThisMonth();
vcl::Byte ThisDOW();     // Sunday 1
vcl::Byte ThisISODOW();  // Monday 1

// ---------------------------------------------------------------- weekdays and names

vcl::Byte ISODayOfWeek(vcl::TDateTime DT);
vcl::Byte DOW2ISODOW(vcl::Byte DOW);
vcl::Byte ISODOW2DOW(vcl::Byte ISODOW);
// The month (1..12) or weekday (Sunday 1..7) whose locale long or short name
// matches, case-insensitively and ignoring surrounding blanks and a short
// name's final "."; 0 when none does.
vcl::Word MonthName2Month(const vcl::String& Name);
vcl::Byte DayName2DOW(const vcl::String& Name);

// ---------------------------------------------------------------- file times

using FILETIME = vcl::FILETIME;

// A date-time as a Windows file time (100-nanosecond intervals since
// 1 January 1601) and back, without a time-zone shift. Dates before 1601
// have no file time and raise EConvertError.
FILETIME DateTime2FileTime(vcl::TDateTime DT);
vcl::TDateTime FileTime2DateTime(const FILETIME& FT);

// ---------------------------------------------------------------- arithmetic

// Calendar arithmetic. Months, quarters, semesters and years keep the day of
// the month where it exists and clamp it to the month's end otherwise
// (31 January + 1 month = 28 or 29 February); days and weeks count on the
// calendar, also across the negative date-times before 1899-12-30; all keep
// the time of day. A result outside years 1 to 9999 raises EConvertError.
vcl::TDateTime AddDays(vcl::TDateTime DT, vcl::Integer Days);
vcl::TDateTime SubtractDays(vcl::TDateTime DT, vcl::Integer Days);
vcl::TDateTime AddWeeks(vcl::TDateTime DT, vcl::Integer Weeks);
vcl::TDateTime SubtractWeeks(vcl::TDateTime DT, vcl::Integer Weeks);
vcl::TDateTime AddMonths(vcl::TDateTime DT, vcl::Integer Months);
vcl::TDateTime SubtractMonths(vcl::TDateTime DT, vcl::Integer Months);
vcl::TDateTime AddQuarters(vcl::TDateTime DT, vcl::Integer Quarters);
vcl::TDateTime SubtractQuarters(vcl::TDateTime DT, vcl::Integer Quarters);
vcl::TDateTime AddSemesters(vcl::TDateTime DT, vcl::Integer Semesters);
vcl::TDateTime SubtractSemesters(vcl::TDateTime DT, vcl::Integer Semesters);
vcl::TDateTime AddYrs(vcl::TDateTime DT, vcl::Integer Years);
vcl::TDateTime SubtractYrs(vcl::TDateTime DT, vcl::Integer Years);
// Amounts of time, added to the date-time number as a fraction of a day, as
// the VCL's IncHour does: 00:10 less 30 minutes is -0.0139, which a time
// edit wraps to 23:40 by adding 1 to its fraction.
vcl::TDateTime AddHrs(vcl::TDateTime DT, vcl::Extended Hours);
vcl::TDateTime SubtractHrs(vcl::TDateTime DT, vcl::Extended Hours);
vcl::TDateTime AddMins(vcl::TDateTime DT, vcl::Extended Minutes);
vcl::TDateTime SubtractMins(vcl::TDateTime DT, vcl::Extended Minutes);
vcl::TDateTime AddSecs(vcl::TDateTime DT, vcl::Extended Seconds);
vcl::TDateTime SubtractSecs(vcl::TDateTime DT, vcl::Extended Seconds);

}  // namespace moxlyr
