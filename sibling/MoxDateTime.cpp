#include "sibling/MoxDateTime.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace moxlyr {

using vcl::Byte;
using vcl::Integer;
using vcl::String;
using vcl::TDateTime;
using vcl::Word;

namespace {

constexpr vcl::Int64 kMSecsPerDay = vcl::MSecsPerDay;
// Days from 0001-01-01 (time stamp day 1) to 1601-01-01.
constexpr vcl::Int64 kFileTimeEpochStamp = vcl::DateDelta - 109205;
constexpr vcl::Int64 kTicksPerMSec = 10000;

bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A date-time as milliseconds on one straight line. TDateTime is not
// straight before 1899-12-30 (there the fraction counts forward from a
// day counted backward), so day arithmetic and file times go through this
// form.
vcl::Int64 ToLinear(TDateTime dt)
{
    const vcl::TTimeStamp stamp = vcl::DateTimeToTimeStamp(dt);
    return vcl::Int64(stamp.Date) * kMSecsPerDay + stamp.Time;
}

TDateTime FromLinear(vcl::Int64 ms)
{
    constexpr vcl::Int64 kLast = (vcl::Int64(2958465) + vcl::DateDelta + 1) * kMSecsPerDay;
    if (ms < kMSecsPerDay || ms >= kLast)
        throw vcl::EConvertError("Invalid argument to date encode");
    return vcl::TimeStampToDateTime({Integer(ms % kMSecsPerDay), Integer(ms / kMSecsPerDay)});
}

// Whole days on the calendar, keeping the time of day.
TDateTime ShiftDays(TDateTime dt, vcl::Int64 days)
{
    constexpr vcl::Int64 kSpan = 3652059;  // days from 0001-01-01 to 9999-12-31
    if (days < -kSpan || days > kSpan)
        throw vcl::EConvertError("Invalid argument to date encode");
    return FromLinear(ToLinear(dt) + days * kMSecsPerDay);
}

// IncMonth clamps the day to the month's end and keeps the time of day.
TDateTime ShiftMonths(TDateTime dt, vcl::Int64 months)
{
    if (months < -12 * 10000 || months > 12 * 10000)
        throw vcl::EConvertError("Invalid argument to date encode");
    return vcl::IncMonth(dt, Integer(months));
}

// Years 1 to 9999.
bool DateInRange(TDateTime dt)
{
    return std::isfinite(dt) && dt > -693594 && dt < 2958466;
}

// Plain arithmetic on the date-time number, as the VCL's IncHour does: a
// time of day stepped back past midnight comes out just below 0, which the
// time edits wrap to the evening by adding 1 to its fraction.
TDateTime AddDayFraction(TDateTime dt, vcl::Extended days)
{
    const TDateTime result = TDateTime(dt + days);
    if (!DateInRange(result))
        throw vcl::EConvertError("Invalid argument to date encode");
    return result;
}

// Formats a date or time; the blank and error rules of Date2Str and Time2Str.
String FormatGuarded(TDateTime dt, const String& format, bool zero)
{
    if (MoxBlankWhenZero && zero)
        return "";
    if (!DateInRange(dt)) {
        if (MoxRaiseDateError)
            throw vcl::EConvertError("'" + vcl::FloatToStr(dt) + "' is not a valid date");
        return "";
    }
    return vcl::FormatDateTime(format, dt);
}

bool DatePartIsZero(TDateTime dt) { return std::fabs(dt) < 1; }
bool TimePartIsZero(TDateTime dt) { return DateInRange(dt) && vcl::DateTimeToTimeStamp(dt).Time == 0; }

// The failure of a date or time parse: raised or 0, by MoxRaiseDateError.
TDateTime ParseFailed(const String& text, const char* what)
{
    if (MoxRaiseDateError)
        throw vcl::EConvertError("'" + text + "' is not a valid " + what);
    return 0;
}

// The order of day, month and year in a date format: the first of the
// letters d, m and y decides, as the VCL's StrToDate does.
enum class DateOrder { MDY, DMY, YMD };

DateOrder OrderOf(const String& format)
{
    for (char c : format) {
        const char l = char(std::tolower(static_cast<unsigned char>(c)));
        if (l == 'd')
            return DateOrder::DMY;
        if (l == 'y')
            return DateOrder::YMD;
        if (l == 'm')
            return DateOrder::MDY;
    }
    return DateOrder::MDY;
}

struct DateNumber {
    Word Value;
    int Digits;
};

std::optional<TDateTime> Compose(Word year, int yearDigits, Word month, Word day)
{
    if (yearDigits <= 2)
        year = Expand2DigitYear(year, Mox2DigitYr, Mox2DigitCutOff);
    TDateTime result;
    if (!vcl::TryEncodeDate(year, month, day, result))
        return std::nullopt;
    return result;
}

std::optional<TDateTime> ParseShortDate(const String& s)
{
    DateNumber numbers[3];
    int count = 0;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && IsBlank(s[i]))
            ++i;
    };
    skipBlanks();
    for (;;) {
        if (count == 3 || i >= s.size() || !IsDigit(s[i]))
            return std::nullopt;
        DateNumber n{0, 0};
        while (i < s.size() && IsDigit(s[i])) {
            if (++n.Digits > 4)
                return std::nullopt;
            n.Value = Word(n.Value * 10 + (s[i++] - '0'));
        }
        numbers[count++] = n;
        skipBlanks();
        if (i >= s.size())
            break;
        const char c = s[i];
        if (c != vcl::DateSeparator && c != '/' && c != '-' && c != '.')
            return std::nullopt;
        ++i;
        skipBlanks();
        if (i >= s.size() && count >= 2)  // a trailing separator, as in "5.3."
            break;
    }
    if (count < 2)
        return std::nullopt;
    const DateOrder order = OrderOf(vcl::ShortDateFormat);
    if (count == 2) {
        const bool dayFirst = order == DateOrder::DMY;
        const Word month = numbers[dayFirst ? 1 : 0].Value, day = numbers[dayFirst ? 0 : 1].Value;
        return Compose(vcl::CurrentYear(), 4, month, day);
    }
    switch (order) {
    case DateOrder::DMY:
        return Compose(numbers[2].Value, numbers[2].Digits, numbers[1].Value, numbers[0].Value);
    case DateOrder::YMD:
        return Compose(numbers[0].Value, numbers[0].Digits, numbers[1].Value, numbers[2].Value);
    case DateOrder::MDY:
        break;
    }
    return Compose(numbers[2].Value, numbers[2].Digits, numbers[0].Value, numbers[1].Value);
}

// Compares a name with a text case-insensitively; a short name may be typed
// without its final ".".
bool NameMatches(const String& name, const String& text)
{
    if (vcl::AnsiSameText(name, text))
        return true;
    return name.size() > 1 && name.back() == '.' && vcl::AnsiSameText(name.substr(0, name.size() - 1), text);
}

template <size_t N>
Word FindName(const String (&shortNames)[N], const String (&longNames)[N], const String& text)
{
    const String t = vcl::Trim(text);
    if (t.empty())
        return 0;
    for (size_t i = 0; i < N; ++i)
        if (NameMatches(longNames[i], t) || NameMatches(shortNames[i], t))
            return Word(i + 1);
    return 0;
}

// Reads a date along a FormatDateTime format.
class FormatDateReader {
public:
    FormatDateReader(const String& text, const String& format) : FText(text), FFormat(format) {}

    std::optional<TDateTime> Read()
    {
        if (!Walk(FFormat, 0))
            return std::nullopt;
        SkipBlanks();
        if (FPos != FText.size() || FMonth == 0 || FDay == 0)
            return std::nullopt;
        if (!FHasYear)  // a format without a year means this year, as "3/5" does
            return Compose(vcl::CurrentYear(), 4, FMonth, FDay);
        return Compose(FYear, FYearDigits, FMonth, FDay);
    }

private:
    bool Walk(const String& format, int depth)
    {
        for (size_t f = 0; f < format.size();) {
            const char c = format[f];
            const char l = char(std::tolower(static_cast<unsigned char>(c)));
            size_t run = 1;
            while (f + run < format.size()
                   && std::tolower(static_cast<unsigned char>(format[f + run])) == l)
                ++run;
            const char next = f + run < format.size() ? format[f + run] : '\0';
            bool ok = true;
            if (c == '"' || c == '\'') {
                const size_t end = format.find(c, f + 1);
                const size_t stop = end == String::npos ? format.size() : end;
                ok = MatchLiteral(format.substr(f + 1, stop - f - 1));
                f = stop == format.size() ? stop : stop + 1;
                if (!ok)
                    return false;
                continue;
            }
            switch (l) {
            case 'd':
                if (run >= 5) {
                    if (depth > 0)
                        return false;
                    ok = Walk(run == 5 ? vcl::ShortDateFormat : vcl::LongDateFormat, depth + 1);
                } else if (run >= 3) {
                    ok = SkipName(vcl::ShortDayNames, vcl::LongDayNames);
                } else {
                    ok = ReadNumber(run, next, 2, FDay);
                }
                break;
            case 'm':
                if (run >= 3) {
                    FMonth = ReadName(vcl::ShortMonthNames, vcl::LongMonthNames);
                    ok = FMonth != 0;
                } else if (FAfterHour) {
                    Word ignored;
                    ok = ReadNumber(run, next, 2, ignored);  // minutes, as FormatDateTime reads "h:m"
                } else {
                    ok = ReadNumber(run, next, 2, FMonth);
                }
                break;
            case 'y': {
                SkipBlanks();
                const size_t start = FPos;
                ok = ReadNumber(run <= 2 ? 2 : 4, next, 4, FYear);
                FYearDigits = int(FPos - start);
                FHasYear = ok;
                break;
            }
            case 'h':
            case 'n':
            case 's':
            case 'z': {
                Word ignored;
                ok = ReadNumber(1, next, l == 'z' ? 3 : 2, ignored);
                break;
            }
            case 'c':
                if (depth > 0)
                    return false;
                ok = Walk(vcl::ShortDateFormat, depth + 1);
                SkipTime();
                break;
            case 't':
                SkipTime();
                break;
            case 'a':
                if (vcl::AnsiSameText(format.substr(f, 5), "am/pm")
                    || vcl::AnsiSameText(format.substr(f, 4), "ampm")) {
                    run = vcl::AnsiSameText(format.substr(f, 4), "ampm") ? 4 : 5;
                    SkipLetters();
                } else if (vcl::AnsiSameText(format.substr(f, 3), "a/p")) {
                    run = 3;
                    SkipLetters();
                } else {
                    ok = MatchLiteral(format.substr(f, run));
                }
                break;
            case '/':
                ok = MatchChar(vcl::DateSeparator) || MatchChar('/');
                run = 1;
                break;
            case ':':
                ok = MatchChar(vcl::TimeSeparator);
                run = 1;
                break;
            default:
                ok = MatchLiteral(format.substr(f, run));
                break;
            }
            if (!ok)
                return false;
            if (l != ' ')
                FAfterHour = l == 'h' || (FAfterHour && !std::isalpha(static_cast<unsigned char>(c)));
            f += run;
        }
        return true;
    }

    // Digits: exactly Exact of them when the format puts another digit field
    // straight after ("yyyymmdd"), else one up to Most.
    bool ReadNumber(size_t run, char nextFormat, int most, Word& value)
    {
        SkipBlanks();
        const bool packed = run >= 2 && std::isalpha(static_cast<unsigned char>(nextFormat));
        const int exact = packed ? int(std::min<size_t>(run, size_t(most))) : 0;
        int digits = 0;
        value = 0;
        while (FPos < FText.size() && IsDigit(FText[FPos]) && digits < (exact ? exact : most)) {
            value = Word(value * 10 + (FText[FPos++] - '0'));
            ++digits;
        }
        return digits > 0 && (!exact || digits == exact);
    }

    template <size_t N>
    Word ReadName(const String (&shortNames)[N], const String (&longNames)[N])
    {
        SkipBlanks();
        // The longest name that the text starts with wins ("June" before "Jun").
        Word best = 0;
        size_t bestLength = 0;
        for (size_t i = 0; i < N; ++i)
            for (const String* name : {&longNames[i], &shortNames[i]}) {
                const size_t len = name->size();
                if (len > bestLength && vcl::AnsiSameText(FText.substr(FPos, len), *name)) {
                    best = Word(i + 1);
                    bestLength = len;
                }
            }
        FPos += bestLength;
        return best;
    }

    template <size_t N>
    bool SkipName(const String (&shortNames)[N], const String (&longNames)[N])
    {
        return ReadName(shortNames, longNames) != 0;
    }

    void SkipTime()
    {
        SkipBlanks();
        while (FPos < FText.size()
               && (IsDigit(FText[FPos]) || FText[FPos] == vcl::TimeSeparator
                   || FText[FPos] == vcl::DecimalSeparator))
            ++FPos;
        SkipBlanks();
        SkipLetters();
    }

    void SkipLetters()
    {
        SkipBlanks();
        while (FPos < FText.size() && std::isalpha(static_cast<unsigned char>(FText[FPos])))
            ++FPos;
    }

    bool MatchChar(char c)
    {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    bool MatchLiteral(const String& literal)
    {
        for (char c : literal) {
            if (IsBlank(c) || c == ' ') {
                SkipBlanks();
                continue;
            }
            if (!MatchChar(c) && !MatchFolded(c))
                return false;
        }
        return true;
    }

    bool MatchFolded(char c)
    {
        if (FPos < FText.size() && vcl::AnsiUpperChar(FText[FPos]) == vcl::AnsiUpperChar(c)) {
            ++FPos;
            return true;
        }
        return false;
    }

    void SkipBlanks()
    {
        while (FPos < FText.size() && IsBlank(FText[FPos]))
            ++FPos;
    }

    const String& FText;
    const String& FFormat;
    size_t FPos = 0;
    Word FYear = 0, FMonth = 0, FDay = 0;
    int FYearDigits = 4;
    bool FHasYear = false;
    bool FAfterHour = false;
};

}  // namespace

// ---------------------------------------------------------------- parts

void OptDecodeDateW(TDateTime DT, Word& Year, Word& Month, Word& Day)
{
    vcl::DecodeDate(DT, Year, Month, Day);
}

TDateTime OptEncodeDateW(Word Year, Word Month, Word Day)
{
    return vcl::EncodeDate(Year, Month, Day);
}

void MoxDecodeTime(TDateTime DT, Word& Hour, Word& Minute, Word& Second, Word& MSec)
{
    vcl::DecodeTime(DT, Hour, Minute, Second, MSec);
}

TDateTime MoxEncodeTime(Word Hour, Word Minute, Word Second, Word MSec)
{
    return vcl::EncodeTime(Hour, Minute, Second, MSec);
}

bool IsLeapYear(Word Year)
{
    return vcl::IsLeapYear(Year);
}

// ---------------------------------------------------------------- text

String Date2Str(TDateTime DT)
{
    return FormatGuarded(DT, vcl::ShortDateFormat, DatePartIsZero(DT));
}

String Time2Str(TDateTime DT)
{
    return FormatGuarded(DT, vcl::LongTimeFormat, TimePartIsZero(DT));
}

String Date2FormatStr(TDateTime DT, const String& Format)
{
    return FormatGuarded(DT, Format, DatePartIsZero(DT));
}

String Time2FormatStr(TDateTime DT, const String& Format)
{
    return FormatGuarded(DT, Format, TimePartIsZero(DT));
}

TDateTime Str2Date(const String& S)
{
    if (const auto date = ParseShortDate(S))
        return *date;
    return ParseFailed(S, "date");
}

TDateTime Str2Time(const String& S)
{
    TDateTime time;
    if (vcl::TryStrToTime(S, time))
        return time;
    return ParseFailed(S, "time");
}

TDateTime StrFormat2Date(const String& S, const String& Format)
{
    if (const auto date = FormatDateReader(S, Format.empty() ? vcl::ShortDateFormat : Format).Read())
        return *date;
    return ParseFailed(S, "date");
}

Word Expand2DigitYear(Word Year, TMox2DigitYr DigitType, Word CutOff)
{
    if (Year >= 100)
        return Year;
    switch (DigitType) {
    case dyCutOff:
        return Year + 1900 < CutOff ? Word(Year + 2000) : Word(Year + 1900);
    case dyLatestPast:
        return Year + 2000 > OptThisYear() ? Word(Year + 1900) : Word(Year + 2000);
    case dyAsTyped:
        break;
    }
    return Year;
}

// ---------------------------------------------------------------- today

TDateTime OptDate() { return vcl::Date(); }
Word ThisYear() { return vcl::CurrentYear(); }
Word OptThisYear() { return vcl::CurrentYear(); }

Word OptThisMonth()
{
    Word y, m, d;
    vcl::DecodeDate(vcl::Date(), y, m, d);
    return m;
}

Byte ThisDOW() { return Byte(vcl::DayOfWeek(vcl::Date())); }
Byte ThisISODOW() { return ISODayOfWeek(vcl::Date()); }

// ---------------------------------------------------------------- weekdays and names

Byte ISODayOfWeek(TDateTime DT) { return DOW2ISODOW(Byte(vcl::DayOfWeek(DT))); }

Byte DOW2ISODOW(Byte DOW)
{
    if (DOW < 1 || DOW > 7)
        return 0;
    return DOW == 1 ? 7 : Byte(DOW - 1);
}

Byte ISODOW2DOW(Byte ISODOW)
{
    if (ISODOW < 1 || ISODOW > 7)
        return 0;
    return ISODOW == 7 ? 1 : Byte(ISODOW + 1);
}

Word MonthName2Month(const String& Name)
{
    return FindName(vcl::ShortMonthNames, vcl::LongMonthNames, Name);
}

Byte DayName2DOW(const String& Name)
{
    return Byte(FindName(vcl::ShortDayNames, vcl::LongDayNames, Name));
}

// ---------------------------------------------------------------- file times

FILETIME DateTime2FileTime(TDateTime DT)
{
    const vcl::Int64 ms = ToLinear(DT) - kFileTimeEpochStamp * kMSecsPerDay;
    if (ms < 0)
        throw vcl::EConvertError("Dates before 1 January 1601 have no file time");
    const uint64_t ticks = uint64_t(ms) * kTicksPerMSec;
    return {vcl::Cardinal(ticks & 0xFFFFFFFFu), vcl::Cardinal(ticks >> 32)};
}

TDateTime FileTime2DateTime(const FILETIME& FT)
{
    const uint64_t ticks = (uint64_t(FT.dwHighDateTime) << 32) | FT.dwLowDateTime;
    // Round to the millisecond, the resolution of a TDateTime here.
    const vcl::Int64 ms =
        vcl::Int64(ticks / kTicksPerMSec + (ticks % kTicksPerMSec >= kTicksPerMSec / 2 ? 1 : 0));
    return FromLinear(kFileTimeEpochStamp * kMSecsPerDay + ms);
}

// ---------------------------------------------------------------- arithmetic

TDateTime AddDays(TDateTime DT, Integer Days) { return ShiftDays(DT, Days); }
TDateTime SubtractDays(TDateTime DT, Integer Days) { return ShiftDays(DT, -vcl::Int64(Days)); }
TDateTime AddWeeks(TDateTime DT, Integer Weeks) { return ShiftDays(DT, vcl::Int64(Weeks) * 7); }
TDateTime SubtractWeeks(TDateTime DT, Integer Weeks) { return ShiftDays(DT, -vcl::Int64(Weeks) * 7); }

TDateTime AddMonths(TDateTime DT, Integer Months) { return ShiftMonths(DT, Months); }
TDateTime SubtractMonths(TDateTime DT, Integer Months) { return ShiftMonths(DT, -vcl::Int64(Months)); }
TDateTime AddQuarters(TDateTime DT, Integer Quarters) { return ShiftMonths(DT, vcl::Int64(Quarters) * 3); }
TDateTime SubtractQuarters(TDateTime DT, Integer Quarters) { return ShiftMonths(DT, -vcl::Int64(Quarters) * 3); }
TDateTime AddSemesters(TDateTime DT, Integer Semesters) { return ShiftMonths(DT, vcl::Int64(Semesters) * 6); }
TDateTime SubtractSemesters(TDateTime DT, Integer Semesters) { return ShiftMonths(DT, -vcl::Int64(Semesters) * 6); }
TDateTime AddYrs(TDateTime DT, Integer Years) { return ShiftMonths(DT, vcl::Int64(Years) * 12); }
TDateTime SubtractYrs(TDateTime DT, Integer Years) { return ShiftMonths(DT, -vcl::Int64(Years) * 12); }

TDateTime AddHrs(TDateTime DT, vcl::Extended Hours) { return AddDayFraction(DT, Hours / 24); }
TDateTime SubtractHrs(TDateTime DT, vcl::Extended Hours) { return AddDayFraction(DT, -Hours / 24); }
TDateTime AddMins(TDateTime DT, vcl::Extended Minutes) { return AddDayFraction(DT, Minutes / 1440); }
TDateTime SubtractMins(TDateTime DT, vcl::Extended Minutes) { return AddDayFraction(DT, -Minutes / 1440); }
TDateTime AddSecs(TDateTime DT, vcl::Extended Seconds) { return AddDayFraction(DT, Seconds / 86400); }
TDateTime SubtractSecs(TDateTime DT, vcl::Extended Seconds) { return AddDayFraction(DT, -Seconds / 86400); }

}  // namespace moxlyr
