#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

namespace vcl {

namespace {

// Code points of Windows-1252's bytes 0x80..0x9F; 0 marks the five unused ones.
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char CodePointToAnsi(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string AnsiToUtf8(const String& text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0xA0)
            AppendUtf8(out, Cp1252High[c - 0x80] ? Cp1252High[c - 0x80] : char32_t(c));
        else
            AppendUtf8(out, c);
    }
    return out;
}

String Utf8ToAnsi(const std::string& utf8)
{
    String out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool valid = len != 0 && i + len <= utf8.size();
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; valid && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            valid = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += CodePointToAnsi(cp);
        i += len;
    }
    return out;
}

Exception::Exception(String message)
    : FMessage(std::move(message)), FUtf8(AnsiToUtf8(FMessage))
{
}

void Exception::SetMessage(String message)
{
    FMessage = std::move(message);
    FUtf8 = AnsiToUtf8(FMessage);
}

void Abort() { throw EAbort(); }

// ---------------------------------------------------------------- format settings

char DecimalSeparator = '.';
char ThousandSeparator = ',';
String CurrencyString;
Byte CurrencyFormat = 0;
Byte NegCurrFormat = 0;
Byte CurrencyDecimals = 2;
char DateSeparator = '/';
char TimeSeparator = ':';
String ShortDateFormat;
String LongDateFormat;
String ShortTimeFormat;
String LongTimeFormat;
String TimeAMString;
String TimePMString;
String ShortMonthNames[12];
String LongMonthNames[12];
String ShortDayNames[7];
String LongDayNames[7];
Word TwoDigitYearCenturyWindow = 50;
char ListSeparator = ',';
Byte FirstDayOfWeek = 6;
TSysLocale SysLocale;

namespace {

// One built-in locale, as Windows XP reports it through GetLocaleInfo.
struct LocaleTable {
    const char* Name;
    char Decimal, Thousand;
    const char* Currency;
    Byte CurrFormat, NegCurrFormat, CurrDecimals;
    char DateSep, TimeSep;
    const char* ShortDate;
    const char* LongDate;
    const char* ShortTime;
    const char* LongTime;
    const char* Am;
    const char* Pm;
    const char* ShortMonths[12];
    const char* LongMonths[12];
    const char* ShortDays[7];
    const char* LongDays[7];
    char List;
    Byte FirstDay;
};

#define VCL_EN_MONTHS                                                                              \
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},          \
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",       \
     "October", "November", "December"},                                                           \
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},                                             \
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}

const LocaleTable kLocales[] = {
    {"en-US", '.', ',', "$", 0, 0, 2, '/', ':', "M/d/yyyy", "dddd, MMMM dd, yyyy", "h:mm AMPM",
     "h:mm:ss AMPM", "AM", "PM", VCL_EN_MONTHS, ',', 6},
    {"en-GB", '.', ',', "\xA3", 0, 1, 2, '/', ':', "dd/MM/yyyy", "dd MMMM yyyy", "hh:mm", "hh:mm:ss",
     "AM", "PM", VCL_EN_MONTHS, ',', 0},
    {"de-DE", ',', '.', "\x80", 3, 8, 2, '.', ':', "dd.MM.yyyy", "dddd, d. MMMM yyyy", "hh:mm",
     "hh:mm:ss", "", "",
     {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
     {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August", "September",
      "Oktober", "November", "Dezember"},
     {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
     {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}, ';', 0},
    {"fr-FR", ',', '\xA0', "\x80", 3, 8, 2, '/', ':', "dd/MM/yyyy", "dddd d MMMM yyyy", "hh:mm",
     "hh:mm:ss", "", "",
     {"janv.", "f\xE9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\xFBt", "sept.", "oct.",
      "nov.", "d\xE9" "c."},
     {"janvier", "f\xE9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xFBt", "septembre",
      "octobre", "novembre", "d\xE9" "cembre"},
     {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
     {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"}, ';', 0},
};

#undef VCL_EN_MONTHS

void ApplyLocale(const LocaleTable& t)
{
    DecimalSeparator = t.Decimal;
    ThousandSeparator = t.Thousand;
    CurrencyString = t.Currency;
    CurrencyFormat = t.CurrFormat;
    NegCurrFormat = t.NegCurrFormat;
    CurrencyDecimals = t.CurrDecimals;
    DateSeparator = t.DateSep;
    TimeSeparator = t.TimeSep;
    ShortDateFormat = t.ShortDate;
    LongDateFormat = t.LongDate;
    ShortTimeFormat = t.ShortTime;
    LongTimeFormat = t.LongTime;
    TimeAMString = t.Am;
    TimePMString = t.Pm;
    for (int i = 0; i < 12; ++i) {
        ShortMonthNames[i] = t.ShortMonths[i];
        LongMonthNames[i] = t.LongMonths[i];
    }
    for (int i = 0; i < 7; ++i) {
        ShortDayNames[i] = t.ShortDays[i];
        LongDayNames[i] = t.LongDays[i];
    }
    ListSeparator = t.List;
    FirstDayOfWeek = t.FirstDay;
}

// The settings start as United States English before any other static
// initialiser of this library can read them.
[[maybe_unused]] const bool kDefaultLocaleApplied = (ApplyLocale(kLocales[0]), true);

}  // namespace

void LoadLocale(const String& name)
{
    for (const LocaleTable& t : kLocales)
        if (SameText(name, t.Name)) {
            ApplyLocale(t);
            return;
        }
    throw EConvertError("Unknown locale '" + name + "'");
}

struct LocaleGuard::Saved {
    char Decimal = DecimalSeparator, Thousand = ThousandSeparator;
    String Currency = CurrencyString;
    Byte CurrFormat = CurrencyFormat, NegFormat = NegCurrFormat, CurrDecimals = CurrencyDecimals;
    char DateSep = DateSeparator, TimeSep = TimeSeparator;
    String ShortDate = ShortDateFormat, LongDate = LongDateFormat;
    String ShortTime = ShortTimeFormat, LongTime = LongTimeFormat;
    String Am = TimeAMString, Pm = TimePMString;
    std::array<String, 12> ShortMonths, LongMonths;
    std::array<String, 7> ShortDays, LongDays;
    Word Window = TwoDigitYearCenturyWindow;
    char List = ListSeparator;
    Byte FirstDay = FirstDayOfWeek;
    TSysLocale Locale = SysLocale;

    Saved()
    {
        std::copy(std::begin(ShortMonthNames), std::end(ShortMonthNames), ShortMonths.begin());
        std::copy(std::begin(LongMonthNames), std::end(LongMonthNames), LongMonths.begin());
        std::copy(std::begin(ShortDayNames), std::end(ShortDayNames), ShortDays.begin());
        std::copy(std::begin(LongDayNames), std::end(LongDayNames), LongDays.begin());
    }

    void Restore() const
    {
        DecimalSeparator = Decimal;
        ThousandSeparator = Thousand;
        CurrencyString = Currency;
        CurrencyFormat = CurrFormat;
        NegCurrFormat = NegFormat;
        CurrencyDecimals = CurrDecimals;
        DateSeparator = DateSep;
        TimeSeparator = TimeSep;
        ShortDateFormat = ShortDate;
        LongDateFormat = LongDate;
        ShortTimeFormat = ShortTime;
        LongTimeFormat = LongTime;
        TimeAMString = Am;
        TimePMString = Pm;
        std::copy(ShortMonths.begin(), ShortMonths.end(), std::begin(ShortMonthNames));
        std::copy(LongMonths.begin(), LongMonths.end(), std::begin(LongMonthNames));
        std::copy(ShortDays.begin(), ShortDays.end(), std::begin(ShortDayNames));
        std::copy(LongDays.begin(), LongDays.end(), std::begin(LongDayNames));
        TwoDigitYearCenturyWindow = Window;
        ListSeparator = List;
        FirstDayOfWeek = FirstDay;
        SysLocale = Locale;
    }
};

LocaleGuard::LocaleGuard()
    : FSaved(std::make_unique<Saved>())
{
}

LocaleGuard::LocaleGuard(const String& localeName)
    : LocaleGuard()
{
    LoadLocale(localeName);
}

LocaleGuard::~LocaleGuard() { FSaved->Restore(); }

// ---------------------------------------------------------------- clock

namespace {

TDateTime SystemNow()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    const TDateTime day = EncodeDate(Word(local.tm_year + 1900), Word(local.tm_mon + 1), Word(local.tm_mday));
    const TDateTime time = EncodeTime(Word(local.tm_hour), Word(local.tm_min),
                                      Word(std::min(local.tm_sec, 59)), Word(ts.tv_nsec / 1000000));
    return day + time;
}

TClockFunction& Clock()
{
    static TClockFunction clock = SystemNow;
    return clock;
}

}  // namespace

void SetClock(TClockFunction clock) { Clock() = clock ? std::move(clock) : TClockFunction(SystemNow); }

FixedClock::FixedClock(TDateTime moment)
    : FPrevious(Clock())
{
    Clock() = [moment] { return moment; };
}

FixedClock::~FixedClock() { Clock() = std::move(FPrevious); }

TDateTime Now() { return Clock()(); }

TDateTime Date() { return TimeStampToDateTime({0, DateTimeToTimeStamp(Now()).Date}); }

TDateTime Time() { return TimeStampToDateTime({DateTimeToTimeStamp(Now()).Time, DateDelta}); }

Word CurrentYear()
{
    Word y, m, d;
    DecodeDate(Now(), y, m, d);
    return y;
}

// ---------------------------------------------------------------- strings

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// The base letter of each Windows-1252 byte from 0xC0 on, for collation:
// accented letters sort with their base letter, as CompareString does.
constexpr const char* kLatin1Base = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

// A collation key per byte: (primary, secondary, tertiary). Primary orders
// blanks and punctuation, then digits, then letters without regard to case
// or accent; secondary separates accents; tertiary puts lower case first.
struct CollationKey {
    int Primary, Secondary, Tertiary;
};

CollationKey Collate(unsigned char c)
{
    char base = static_cast<char>(c);
    int accent = 0;
    if (c >= 0xC0 && kLatin1Base[c - 0xC0] != '*' && kLatin1Base[c - 0xC0] != '/') {
        base = kLatin1Base[c - 0xC0];
        accent = c;
    } else if (c == 0x8A || c == 0x9A) {
        base = c == 0x8A ? 'S' : 's';
        accent = c;
    } else if (c == 0x8E || c == 0x9E) {
        base = c == 0x8E ? 'Z' : 'z';
        accent = c;
    } else if (c == 0x9F) {
        base = 'Y';
        accent = c;
    }
    accent = static_cast<unsigned char>(AnsiLowerChar(static_cast<char>(accent)));
    const bool upper = (base >= 'A' && base <= 'Z');
    const char lower = AsciiLower(base);
    if (lower >= 'a' && lower <= 'z')
        return {0x300 + (lower - 'a') * 4 + (c == 0xDF ? 1 : 0), accent, upper ? 1 : 0};
    if (c >= '0' && c <= '9')
        return {0x200 + c, 0, 0};
    return {0x100 + c, 0, 0};
}

// The weights of one comparison level over a whole string. The hyphen and
// the apostrophe carry no weight in the first three levels (Windows' word
// sort), so "co-op" sorts beside "coop".
std::vector<int> LevelWeights(const String& s, int level)
{
    std::vector<int> w;
    w.reserve(s.size());
    for (char ch : s) {
        if (ch == '-' || ch == '\'')
            continue;
        const CollationKey k = Collate(static_cast<unsigned char>(ch));
        w.push_back(level == 0 ? k.Primary : level == 1 ? k.Secondary : k.Tertiary);
    }
    return w;
}

Integer CollateCompare(const String& a, const String& b, bool ignoreCase)
{
    // Base letters over the whole strings first, then accents, then case;
    // the plain bytes (case-folded when ignoring case) break a last tie.
    for (int level = 0; level < (ignoreCase ? 2 : 3); ++level) {
        const std::vector<int> wa = LevelWeights(a, level), wb = LevelWeights(b, level);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    const int last = ignoreCase ? AnsiLowerCase(a).compare(AnsiLowerCase(b)) : a.compare(b);
    return last < 0 ? -1 : last > 0 ? 1 : 0;
}

}  // namespace

Integer Pos(const String& substr, const String& s)
{
    if (substr.empty())
        return 0;
    const size_t at = s.find(substr);
    return at == String::npos ? 0 : Integer(at + 1);
}

String Copy(const String& s, Integer index, Integer count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || size_t(index) > s.size())
        return String();
    return s.substr(size_t(index - 1), size_t(count));
}

String StringOfChar(char c, Integer count) { return count > 0 ? String(size_t(count), c) : String(); }

String Trim(const String& s)
{
    size_t first = 0, last = s.size();
    while (first < last && IsBlank(s[first]))
        ++first;
    while (last > first && IsBlank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

String TrimLeft(const String& s)
{
    size_t first = 0;
    while (first < s.size() && IsBlank(s[first]))
        ++first;
    return s.substr(first);
}

String TrimRight(const String& s)
{
    size_t last = s.size();
    while (last > 0 && IsBlank(s[last - 1]))
        --last;
    return s.substr(0, last);
}

String UpperCase(const String& s)
{
    String r = s;
    std::transform(r.begin(), r.end(), r.begin(), AsciiUpper);
    return r;
}

String LowerCase(const String& s)
{
    String r = s;
    std::transform(r.begin(), r.end(), r.begin(), AsciiLower);
    return r;
}

Integer CompareStr(const String& a, const String& b)
{
    const int r = a.compare(b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

Integer CompareText(const String& a, const String& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(AsciiUpper(a[i]));
        const unsigned char cb = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool SameText(const String& a, const String& b) { return a.size() == b.size() && CompareText(a, b) == 0; }

char AnsiUpperChar(char ch)
{
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return char(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return char(c - 32);
    switch (c) {
    case 0x9A: return char(0x8A);  // s caron
    case 0x9C: return char(0x8C);  // oe
    case 0x9E: return char(0x8E);  // z caron
    case 0xFF: return char(0x9F);  // y diaeresis
    default: return ch;
    }
}

char AnsiLowerChar(char ch)
{
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z')
        return char(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return char(c + 32);
    switch (c) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return ch;
    }
}

String AnsiUpperCase(const String& s)
{
    String r = s;
    std::transform(r.begin(), r.end(), r.begin(), AnsiUpperChar);
    return r;
}

String AnsiLowerCase(const String& s)
{
    String r = s;
    std::transform(r.begin(), r.end(), r.begin(), AnsiLowerChar);
    return r;
}

Integer AnsiCompareStr(const String& a, const String& b) { return CollateCompare(a, b, false); }
Integer AnsiCompareText(const String& a, const String& b) { return CollateCompare(a, b, true); }
bool AnsiSameStr(const String& a, const String& b) { return a == b; }
bool AnsiSameText(const String& a, const String& b) { return AnsiLowerCase(a) == AnsiLowerCase(b); }
Integer AnsiPos(const String& substr, const String& s) { return Pos(substr, s); }

String QuotedStr(const String& s) { return AnsiQuotedStr(s, '\''); }

String AnsiQuotedStr(const String& s, char quote)
{
    String r(1, quote);
    for (char c : s) {
        r += c;
        if (c == quote)
            r += c;
    }
    r += quote;
    return r;
}

String AnsiExtractQuotedStr(String& s, char quote)
{
    if (s.empty() || s[0] != quote)
        return String();
    String r;
    size_t i = 1;
    while (i < s.size()) {
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                r += quote;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        r += s[i++];
    }
    s.erase(0, i);
    return r;
}

String AnsiDequotedStr(const String& s, char quote)
{
    // Text that does not start with the quote stays as it is.
    if (s.empty() || s[0] != quote)
        return s;
    String rest = s;
    return AnsiExtractQuotedStr(rest, quote);
}

String StringReplace(const String& s, const String& oldPattern, const String& newPattern,
                     TReplaceFlags flags)
{
    if (oldPattern.empty())
        return s;
    const bool ignoreCase = flags.Contains(rfIgnoreCase);
    const String haystack = ignoreCase ? AnsiUpperCase(s) : s;
    const String needle = ignoreCase ? AnsiUpperCase(oldPattern) : oldPattern;
    String r;
    size_t from = 0;
    while (true) {
        const size_t at = haystack.find(needle, from);
        if (at == String::npos)
            break;
        r.append(s, from, at - from);
        r += newPattern;
        from = at + needle.size();
        if (!flags.Contains(rfReplaceAll))
            break;
    }
    r.append(s, from, String::npos);
    return r;
}

String AdjustLineBreaks(const String& s)
{
    String r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r' || c == '\n') {
            // CR LF and LF CR are one break each; a lone CR or LF is one too.
            const char other = c == '\r' ? '\n' : '\r';
            if (i + 1 < s.size() && s[i + 1] == other)
                ++i;
            r += "\r\n";
        } else {
            r += c;
        }
    }
    return r;
}

Integer LastDelimiter(const String& delimiters, const String& s)
{
    const size_t at = s.find_last_of(delimiters);
    return at == String::npos ? 0 : Integer(at + 1);
}

bool IsDelimiter(const String& delimiters, const String& s, Integer index)
{
    return index >= 1 && size_t(index) <= s.size() && delimiters.find(s[size_t(index - 1)]) != String::npos;
}

// ---------------------------------------------------------------- integers

namespace {

[[noreturn]] void RaiseConvert(const String& text, const char* what)
{
    throw EConvertError("'" + text + "' is not a valid " + what);
}

// Pascal's Val for integers: leading spaces, a sign, decimal digits or '$'
// (or '0x') and hex digits, and nothing after. Hex may use the full unsigned
// width and wraps, as Val does ('$FFFFFFFF' is -1 for a 32-bit target).
bool ParseInteger(const String& s, int bits, Int64& value)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i >= s.size())
        return false;
    const unsigned __int128 limit = hex ? (static_cast<unsigned __int128>(1) << bits) - 1
                                        : (static_cast<unsigned __int128>(1) << (bits - 1)) - (negative ? 0 : 1);
    unsigned __int128 magnitude = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + unsigned(digit);
        if (magnitude > limit)
            return false;
    }
    Int64 v;
    if (hex) {
        // Reinterpret the bit pattern at the target width.
        v = bits == 32 ? Int64(int32_t(uint32_t(magnitude))) : Int64(uint64_t(magnitude));
    } else {
        v = negative ? Int64(-static_cast<__int128>(magnitude)) : Int64(magnitude);
    }
    if (hex && negative)
        v = bits == 32 ? Int64(int32_t(0u - uint32_t(v))) : Int64(0ull - uint64_t(v));
    value = v;
    return true;
}

}  // namespace

String IntToStr(Integer value) { return std::to_string(value); }
String IntToStr(Int64 value) { return std::to_string(value); }

String IntToHex(Int64 value, Integer digits)
{
    static const char kHex[] = "0123456789ABCDEF";
    String r;
    uint64_t v = static_cast<uint64_t>(value);
    do {
        r.insert(r.begin(), kHex[v & 0xF]);
        v >>= 4;
    } while (v);
    if (Integer(r.size()) < digits)
        r.insert(0, size_t(digits) - r.size(), '0');
    return r;
}

bool TryStrToInt(const String& s, Integer& value)
{
    Int64 v;
    if (!ParseInteger(s, 32, v))
        return false;
    value = Integer(v);
    return true;
}

bool TryStrToInt64(const String& s, Int64& value) { return ParseInteger(s, 64, value); }

Integer StrToInt(const String& s)
{
    Integer v;
    if (!TryStrToInt(s, v))
        RaiseConvert(s, "integer value");
    return v;
}

Int64 StrToInt64(const String& s)
{
    Int64 v;
    if (!TryStrToInt64(s, v))
        RaiseConvert(s, "integer value");
    return v;
}

Integer StrToIntDef(const String& s, Integer defaultValue)
{
    Integer v;
    return TryStrToInt(s, v) ? v : defaultValue;
}

Int64 StrToInt64Def(const String& s, Int64 defaultValue)
{
    Int64 v;
    return TryStrToInt64(s, v) ? v : defaultValue;
}

String BoolToStr(bool value, bool useBoolStrs)
{
    if (useBoolStrs)
        return value ? "True" : "False";
    return value ? "-1" : "0";
}

bool TryStrToBool(const String& s, bool& value)
{
    if (SameText(s, "True")) {
        value = true;
        return true;
    }
    if (SameText(s, "False")) {
        value = false;
        return true;
    }
    Extended number;
    if (TryStrToFloat(s, number)) {
        value = number != 0;
        return true;
    }
    return false;
}

bool StrToBool(const String& s)
{
    bool v;
    if (!TryStrToBool(s, v))
        RaiseConvert(s, "boolean value");
    return v;
}

bool StrToBoolDef(const String& s, bool defaultValue)
{
    bool v;
    return TryStrToBool(s, v) ? v : defaultValue;
}

// ---------------------------------------------------------------- decimal digits

namespace {

constexpr SmallInt kSpecialExponent = 0x7FFF;
// The x87 stores 18 BCD digits; no float shows more.
constexpr int kExtendedDigits = 18;

// Rounds a digit string (value 0.digits * 10^exponent) to at most
// `precision` significant digits and `decimals` digits after the point, half
// away from zero, and strips trailing zeros.
TFloatRec RoundDigits(TFloatRec rec, int precision, int decimals)
{
    int keep = std::min<long>(precision, long(rec.Exponent) + decimals);
    if (keep < int(rec.Digits.size())) {
        bool up = keep >= 0 && rec.Digits[size_t(keep)] >= '5';
        if (keep < 0)
            keep = 0, up = false;
        rec.Digits.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && rec.Digits[size_t(i)] == '9')
                rec.Digits[size_t(i--)] = '0';
            if (i >= 0) {
                ++rec.Digits[size_t(i)];
            } else {
                rec.Digits.insert(rec.Digits.begin(), '1');
                ++rec.Exponent;
            }
        }
    }
    while (!rec.Digits.empty() && rec.Digits.back() == '0')
        rec.Digits.pop_back();
    if (rec.Digits.empty()) {
        rec.Exponent = 0;
        rec.Negative = false;
    }
    return rec;
}

}  // namespace

TFloatRec FloatToDecimal(Extended value, Integer precision, Integer decimals)
{
    TFloatRec rec;
    if (std::isnan(value) || std::isinf(value)) {
        rec.Exponent = kSpecialExponent;
        rec.Negative = std::signbit(value) && std::isinf(value);
        rec.Digits = std::isnan(value) ? "NAN" : "INF";
        return rec;
    }
    if (value == 0)
        return rec;
    // The digits to round from: a value that is exactly a double (as every
    // field value and literal here is) is taken at its shortest decimal form,
    // so that 1.005 rounds as the decimal a user wrote, to 1.01; a true
    // Extended is taken at 18 digits, as the x87's BCD store gives them.
    char buf[64];
    const long double magnitude = std::fabs(value);
    const double asDouble = static_cast<double>(magnitude);
    if (static_cast<long double>(asDouble) == magnitude) {
        const auto res = std::to_chars(buf, buf + sizeof buf - 1, asDouble, std::chars_format::scientific);
        *res.ptr = '\0';
    } else {
        std::snprintf(buf, sizeof buf, "%.*Le", kExtendedDigits - 1, magnitude);
    }
    // buf is d[.ddd]e[+-]x
    const char* e = std::strchr(buf, 'e');
    rec.Negative = value < 0;
    rec.Digits += buf[0];
    if (buf[1] == '.')
        rec.Digits.append(buf + 2, size_t(e - (buf + 2)));
    rec.Exponent = SmallInt(std::atoi(e + 1) + 1);
    return RoundDigits(rec, std::clamp<Integer>(precision, 1, kExtendedDigits), decimals);
}

TFloatRec CurrToDecimal(Currency value, Integer decimals)
{
    TFloatRec rec;
    const int64_t scaled = value.Scaled();
    if (scaled == 0)
        return rec;
    rec.Negative = scaled < 0;
    const uint64_t magnitude = rec.Negative ? 0ull - uint64_t(scaled) : uint64_t(scaled);
    rec.Digits = std::to_string(magnitude);
    rec.Exponent = SmallInt(int(rec.Digits.size()) - 4);
    return RoundDigits(rec, 19, std::clamp<Integer>(decimals, 0, 4));
}

// ---------------------------------------------------------------- float to text

namespace {

String SpecialText(const TFloatRec& rec) { return (rec.Negative ? "-" : "") + rec.Digits; }

String ExponentText(int exponent, bool alwaysSign, int minDigits)
{
    String r = "E";
    if (exponent < 0)
        r += '-';
    else if (alwaysSign)
        r += '+';
    String digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (int(digits.size()) < minDigits)
        digits.insert(0, size_t(minDigits) - digits.size(), '0');
    return r + digits;
}

// Groups an integer digit string with ThousandSeparator.
String GroupThousands(const String& digits)
{
    String r;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += ThousandSeparator;
        r += digits[i];
    }
    return r;
}

// The digits of a rounded value laid out in fixed notation, unsigned.
String FixedText(const TFloatRec& rec, int decimals, bool thousands)
{
    String intPart;
    if (rec.Exponent <= 0) {
        intPart = "0";
    } else {
        intPart = rec.Digits.substr(0, size_t(std::min<int>(rec.Exponent, int(rec.Digits.size()))));
        intPart.append(size_t(std::max<int>(0, rec.Exponent - int(rec.Digits.size()))), '0');
    }
    if (thousands)
        intPart = GroupThousands(intPart);
    if (decimals <= 0)
        return intPart;
    String frac;
    for (int pos = rec.Exponent; int(frac.size()) < decimals; ++pos)
        frac += pos >= 0 && pos < int(rec.Digits.size()) ? rec.Digits[size_t(pos)] : '0';
    return intPart + DecimalSeparator + frac;
}

// The shortest form: fixed notation when the value is at least 0.00001 and
// its integer digits fit the precision, else d.dddE[-]x.
String GeneralText(const TFloatRec& rec, int precision, int expDigits)
{
    if (rec.Exponent == kSpecialExponent)
        return SpecialText(rec);
    if (rec.Digits.empty())
        return "0";
    String r = rec.Negative ? "-" : "";
    if (rec.Exponent > precision || rec.Exponent < -4) {
        r += rec.Digits[0];
        if (rec.Digits.size() > 1)
            r += DecimalSeparator + rec.Digits.substr(1);
        return r + ExponentText(rec.Exponent - 1, false, expDigits);
    }
    const int fracDigits = std::max<int>(0, int(rec.Digits.size()) - rec.Exponent);
    return r + FixedText(rec, fracDigits, false);
}

// d.ddd...E+xxx with exactly `precision` digits.
String ExponentFormText(const TFloatRec& rec, int precision, int expDigits)
{
    if (rec.Exponent == kSpecialExponent)
        return SpecialText(rec);
    String mantissa = rec.Digits;
    mantissa.append(size_t(std::max<int>(0, precision - int(mantissa.size()))), '0');
    String r = rec.Negative ? "-" : "";
    r += mantissa[0];
    if (precision > 1)
        r += DecimalSeparator + mantissa.substr(1, size_t(precision - 1));
    return r + ExponentText(rec.Digits.empty() ? 0 : rec.Exponent - 1, true, expDigits);
}

// Places an unsigned amount in the locale's currency layouts.
String CurrencyLayout(const String& amount, bool negative)
{
    const String& c = CurrencyString;
    if (!negative) {
        switch (CurrencyFormat) {
        case 1: return amount + c;
        case 2: return c + ' ' + amount;
        case 3: return amount + ' ' + c;
        default: return c + amount;
        }
    }
    switch (NegCurrFormat) {
    case 1: return '-' + c + amount;
    case 2: return c + '-' + amount;
    case 3: return c + amount + '-';
    case 4: return '(' + amount + c + ')';
    case 5: return '-' + amount + c;
    case 6: return amount + '-' + c;
    case 7: return amount + c + '-';
    case 8: return '-' + amount + ' ' + c;
    case 9: return '-' + c + ' ' + amount;
    case 10: return amount + ' ' + c + '-';
    case 11: return c + ' ' + amount + '-';
    case 12: return c + ' ' + '-' + amount;
    case 13: return amount + '-' + ' ' + c;
    case 14: return "(" + c + ' ' + amount + ')';
    case 15: return '(' + amount + ' ' + c + ')';
    default: return '(' + c + amount + ')';
    }
}

// Lays out a value already rounded to `digits` decimals in one of the
// fixed-point formats.
String FixedFormatText(const TFloatRec& rec, TFloatFormat format, int digits)
{
    if (rec.Exponent == kSpecialExponent)
        return SpecialText(rec);
    const String amount = FixedText(rec, digits, format != ffFixed);
    if (format == ffCurrency)
        return CurrencyLayout(amount, rec.Negative);
    return rec.Negative ? '-' + amount : amount;
}

}  // namespace

String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits)
{
    precision = std::clamp<Integer>(precision, 1, kExtendedDigits);
    switch (format) {
    case ffGeneral:
        return GeneralText(FloatToDecimal(value, precision, 9999), precision, std::clamp<Integer>(digits, 0, 4));
    case ffExponent:
        return ExponentFormText(FloatToDecimal(value, precision, 9999), precision,
                                std::clamp<Integer>(digits, 0, 4));
    default: {
        digits = std::clamp<Integer>(digits, 0, kExtendedDigits);
        const TFloatRec rec = FloatToDecimal(value, precision, digits);
        // Integer digits beyond the precision cannot be shown in fixed form.
        if (rec.Exponent != kSpecialExponent && rec.Exponent > precision)
            return GeneralText(FloatToDecimal(value, precision, 9999), precision, 0);
        return FixedFormatText(rec, format, digits);
    }
    }
}

String FloatToStr(Extended value) { return FloatToStrF(value, ffGeneral, 15, 0); }

String CurrToStrF(Currency value, TFloatFormat format, Integer digits)
{
    switch (format) {
    case ffGeneral:
        return GeneralText(CurrToDecimal(value, 4), 19, 0);
    case ffExponent:
        return ExponentFormText(RoundDigits(CurrToDecimal(value, 4), 19, 9999), 19, std::clamp<Integer>(digits, 0, 4));
    default:
        digits = std::clamp<Integer>(digits, 0, 18);
        return FixedFormatText(CurrToDecimal(value, digits), format, digits);
    }
}

String CurrToStr(Currency value) { return CurrToStrF(value, ffGeneral, 0); }

// ---------------------------------------------------------------- text to float

namespace {

// A decimal number read from text: value = 0.Digits * 10^Exponent.
struct DecimalText {
    bool Negative = false;
    String Digits;  // no leading zeros
    long Exponent = 0;
};

// Blanks around, a sign, digits with at most one DecimalSeparator (at least
// one digit in all), and an optional exponent with its own sign and digits.
bool ParseDecimal(const String& text, DecimalText& out)
{
    const String s = Trim(text);
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out.Negative = s[i++] == '-';
    bool anyDigit = false, point = false;
    long pointPos = 0;  // digits kept before the decimal point
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c == '0' && out.Digits.empty()) {
                if (point)
                    --pointPos;  // a leading zero after the point shifts the value
                continue;
            }
            out.Digits += c;
            if (!point)
                ++pointPos;
        } else if (c == DecimalSeparator && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negativeExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExp = s[i++] == '-';
        if (i >= s.size())
            return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9')
                return false;
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (negativeExp)
            exponent = -exponent;
    }
    if (i != s.size())
        return false;
    while (!out.Digits.empty() && out.Digits.back() == '0')
        out.Digits.pop_back();
    out.Exponent = out.Digits.empty() ? 0 : pointPos + exponent;
    return true;
}

}  // namespace

bool TryStrToFloat(const String& s, Extended& value)
{
    DecimalText d;
    if (!ParseDecimal(s, d))
        return false;
    if (d.Digits.empty()) {
        value = d.Negative ? -0.0L : 0.0L;
        return true;
    }
    // Beyond Extended's range: overflow fails, underflow is zero.
    if (d.Exponent > 4933)
        return false;
    if (d.Exponent < -4965) {
        value = 0;
        return true;
    }
    const String normal = "0." + d.Digits + "e" + std::to_string(d.Exponent);
    long double v = 0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (d.Exponent > 0)
            return false;
        v = 0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    value = d.Negative ? -v : v;
    return true;
}

bool TryStrToFloat(const String& s, Double& value)
{
    Extended v;
    if (!TryStrToFloat(s, v) || std::fabs(v) > std::numeric_limits<double>::max())
        return false;
    value = static_cast<double>(v);
    return true;
}

Extended StrToFloat(const String& s)
{
    Extended v;
    if (!TryStrToFloat(s, v))
        RaiseConvert(s, "floating point value");
    return v;
}

Extended StrToFloatDef(const String& s, Extended defaultValue)
{
    Extended v;
    return TryStrToFloat(s, v) ? v : defaultValue;
}

bool TryStrToCurr(const String& s, Currency& value)
{
    DecimalText d;
    if (!ParseDecimal(s, d))
        return false;
    // Exact decimal to ten-thousandths, the fifth decimal rounding half to
    // even as the FPU's conversion does.
    const long intDigits = d.Exponent + 4;
    if (intDigits > 19)
        return false;
    unsigned __int128 scaled = 0;
    for (long k = 0; k < intDigits; ++k)
        scaled = scaled * 10 + (k < long(d.Digits.size()) ? unsigned(d.Digits[size_t(k)] - '0') : 0u);
    if (intDigits >= 0 && intDigits < long(d.Digits.size())) {
        const char first = d.Digits[size_t(intDigits)];
        const bool rest = d.Digits.find_first_not_of('0', size_t(intDigits) + 1) != String::npos;
        if (first > '5' || (first == '5' && (rest || (scaled & 1))))
            ++scaled;
    }
    const unsigned __int128 limit = (static_cast<unsigned __int128>(1) << 63) - (d.Negative ? 0 : 1);
    if (scaled > limit)
        return false;
    value = Currency::FromScaled(d.Negative ? Int64(-static_cast<__int128>(scaled)) : Int64(scaled));
    return true;
}

Currency StrToCurr(const String& s)
{
    Currency v;
    if (!TryStrToCurr(s, v))
        RaiseConvert(s, "floating point value");
    return v;
}

Currency StrToCurrDef(const String& s, Currency defaultValue)
{
    Currency v;
    return TryStrToCurr(s, v) ? v : defaultValue;
}

// ---------------------------------------------------------------- FormatFloat

namespace {

// One section of a FormatFloat pattern, read once.
struct FloatPattern {
    struct Token {
        enum Kind { Literal, Digit, Point, Exponent } Type;
        String Text;       // Literal: the text; Digit: "0" or "#"; Exponent: "E+", "e-", ...
        int ExpDigits = 0;  // Exponent: the '0's that follow it
    };
    std::vector<Token> Tokens;
    int IntPlaces = 0, FracPlaces = 0;
    int FirstIntZero = -1;   // index among the integer places of the leftmost '0'
    int LastFracZero = -1;   // index among the fraction places of the rightmost '0'
    bool Thousands = false;
    bool Scientific = false;
};

// Splits a pattern into its sections at ';' outside quotes.
std::vector<String> SplitSections(const String& format)
{
    std::vector<String> sections(1);
    char quote = 0;
    for (char c : format) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            if (sections.size() < 3) {
                sections.emplace_back();
                continue;
            }
        }
        sections.back() += c;
    }
    return sections;
}

FloatPattern ParsePattern(const String& section)
{
    FloatPattern p;
    bool afterPoint = false;
    auto literal = [&](const String& text) {
        if (!p.Tokens.empty() && p.Tokens.back().Type == FloatPattern::Token::Literal)
            p.Tokens.back().Text += text;
        else
            p.Tokens.push_back({FloatPattern::Token::Literal, text});
    };
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            const size_t end = section.find(c, i + 1);
            literal(section.substr(i + 1, (end == String::npos ? section.size() : end) - i - 1));
            i = end == String::npos ? section.size() : end;
        } else if ((c == '0' || c == '#') && !p.Scientific) {
            p.Tokens.push_back({FloatPattern::Token::Digit, String(1, c)});
            if (afterPoint) {
                if (c == '0')
                    p.LastFracZero = p.FracPlaces;
                ++p.FracPlaces;
            } else {
                if (c == '0' && p.FirstIntZero < 0)
                    p.FirstIntZero = p.IntPlaces;
                ++p.IntPlaces;
            }
        } else if (c == '.' && !afterPoint && !p.Scientific) {
            afterPoint = true;
            p.Tokens.push_back({FloatPattern::Token::Point, ""});
        } else if (c == ',' && !p.Scientific) {
            p.Thousands = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < section.size()
                   && (section[i + 1] == '+' || section[i + 1] == '-') && !p.Scientific) {
            FloatPattern::Token t{FloatPattern::Token::Exponent, section.substr(i, 2)};
            i += 2;
            while (i < section.size() && section[i] == '0') {
                ++t.ExpDigits;
                ++i;
            }
            --i;
            p.Tokens.push_back(t);
            p.Scientific = true;
        } else {
            literal(String(1, c));
        }
    }
    return p;
}

// Writes a rounded, unsigned value through a parsed section.
String ApplyPattern(const FloatPattern& p, const TFloatRec& rec)
{
    String intDigits, fracDigits;
    int shownExponent = 0;
    if (p.Scientific) {
        // The first IntPlaces digits stand before the point; zero has none.
        const String& d = rec.Digits;
        if (!d.empty()) {
            intDigits = d.substr(0, std::min(d.size(), size_t(p.IntPlaces)));
            intDigits.append(size_t(p.IntPlaces) - intDigits.size(), '0');
        }
        if (d.size() > size_t(p.IntPlaces))
            fracDigits = d.substr(size_t(p.IntPlaces));
        shownExponent = d.empty() ? 0 : rec.Exponent - p.IntPlaces;
    } else {
        if (rec.Exponent > 0) {
            intDigits = rec.Digits.substr(0, std::min(rec.Digits.size(), size_t(rec.Exponent)));
            intDigits.append(size_t(rec.Exponent) - intDigits.size(), '0');
        }
        for (int pos = rec.Exponent; pos < int(rec.Digits.size()); ++pos)
            fracDigits += pos < 0 ? '0' : rec.Digits[size_t(pos)];
    }
    const int n = int(intDigits.size());
    const int zeroFrom = p.FirstIntZero < 0 ? -1 : p.IntPlaces - 1 - p.FirstIntZero;
    const bool group = p.Thousands && !p.Scientific;
    String out;
    auto putIntDigit = [&](int posFromRight, char digit) {
        out += digit;
        if (group && posFromRight > 0 && posFromRight % 3 == 0)
            out += ThousandSeparator;
    };
    int intIndex = 0, fracIndex = 0;
    bool afterPoint = false;
    for (const FloatPattern::Token& t : p.Tokens) {
        switch (t.Type) {
        case FloatPattern::Token::Literal:
            out += t.Text;
            break;
        case FloatPattern::Token::Digit:
            if (!afterPoint) {
                const int posFromRight = p.IntPlaces - 1 - intIndex;
                if (intIndex == 0)
                    for (int k = n - 1; k > posFromRight; --k)  // digits beyond the placeholders
                        putIntDigit(k, intDigits[size_t(n - 1 - k)]);
                if (posFromRight < n)
                    putIntDigit(posFromRight, intDigits[size_t(n - 1 - posFromRight)]);
                else if (posFromRight <= zeroFrom)
                    putIntDigit(posFromRight, '0');
                ++intIndex;
            } else {
                if (fracIndex < int(fracDigits.size()))
                    out += fracDigits[size_t(fracIndex)];
                else if (fracIndex <= p.LastFracZero)
                    out += '0';
                ++fracIndex;
            }
            break;
        case FloatPattern::Token::Point:
            afterPoint = true;
            if (p.IntPlaces == 0)  // no integer places: the digits go before the point
                for (int k = n - 1; k >= 0; --k)
                    putIntDigit(k, intDigits[size_t(n - 1 - k)]);
            if (!fracDigits.empty() || p.LastFracZero >= 0)
                out += DecimalSeparator;
            break;
        case FloatPattern::Token::Exponent: {
            const bool alwaysSign = t.Text[1] == '+';
            String e = ExponentText(shownExponent, alwaysSign, t.ExpDigits);
            e[0] = t.Text[0];
            out += e;
            break;
        }
        }
    }
    return out;
}

// The shared body of FormatFloat and FormatCurr; `round` turns a section
// into the value's rounded digits.
template <class RoundFn>
String FormatWithSections(const String& format, bool negative, RoundFn round)
{
    const std::vector<String> sections = SplitSections(format);
    auto sectionAt = [&](size_t i) -> const String* {
        return i < sections.size() && !sections[i].empty() ? &sections[i] : nullptr;
    };
    const String* chosen = negative ? sectionAt(1) : nullptr;
    const bool ownSign = chosen != nullptr;
    if (!chosen)
        chosen = &sections[0];
    FloatPattern pattern = ParsePattern(*chosen);
    TFloatRec rec = round(pattern);
    // A value that rounds to zero takes the zero section when there is one;
    // otherwise it is written without a sign.
    if (rec.Digits.empty()) {
        if (const String* zero = sectionAt(2)) {
            pattern = ParsePattern(*zero);
            return ApplyPattern(pattern, round(pattern));
        }
        if (ownSign)
            return ApplyPattern(ParsePattern(sections[0]), rec);
        return ApplyPattern(pattern, rec);
    }
    const String body = ApplyPattern(pattern, rec);
    return negative && !ownSign ? '-' + body : body;
}

}  // namespace

String FormatFloat(const String& format, Extended value)
{
    if (std::isnan(value) || std::isinf(value) || format.empty())
        return FloatToStrF(value, ffGeneral, 15, 0);
    return FormatWithSections(format, value < 0, [&](const FloatPattern& p) {
        return p.Scientific ? FloatToDecimal(value, std::max(1, p.IntPlaces + p.FracPlaces), 9999)
                            : FloatToDecimal(value, kExtendedDigits, p.FracPlaces);
    });
}

String FormatCurr(const String& format, Currency value)
{
    if (format.empty())
        return CurrToStr(value);
    return FormatWithSections(format, value.Scaled() < 0, [&](const FloatPattern& p) {
        const TFloatRec exact = CurrToDecimal(value, 4);
        return p.Scientific ? RoundDigits(exact, std::max(1, p.IntPlaces + p.FracPlaces), 9999)
                            : RoundDigits(exact, 19, p.FracPlaces);
    });
}

// ---------------------------------------------------------------- Format

namespace {

[[noreturn]] void RaiseFormat(const String& format)
{
    throw EConvertError("Format '" + format + "' invalid or incompatible with argument");
}

String HexDigits(uint64_t v, int minDigits) { return IntToHex(Int64(v), minDigits); }

String PadDigits(String digits, int minDigits)
{
    // The precision of %d/%u/%x is a minimum digit count, zeros after the sign.
    const bool negative = !digits.empty() && digits[0] == '-';
    const int have = int(digits.size()) - (negative ? 1 : 0);
    if (have < minDigits)
        digits.insert(negative ? 1 : 0, size_t(minDigits - have), '0');
    return digits;
}

// A variant argument as the plain argument its conversion asks for.
TVarRec VariantArg(const String& format, char type, const Variant& v, String& text)
{
    switch (type) {
    case 'd': case 'u': case 'x':
        return TVarRec(v.AsInt64());
    case 'e': case 'f': case 'g': case 'n': case 'm':
        if (v.Type() == varCurrency)
            return TVarRec(v.AsCurrency());
        return TVarRec(v.AsExtended());
    case 's':
        text = VarToStr(v);
        return TVarRec(text);
    default:
        RaiseFormat(format);
    }
}

// One conversion of Format, without width padding.
String ConvertArg(const String& format, char type, int precision, const TVarRec& given)
{
    using Kind = TVarRec::Kind;
    String variantText;
    const TVarRec& arg =
        given.GetKind() == Kind::Variant ? VariantArg(format, type, given.AsVariant(), variantText) : given;
    const Kind kind = arg.GetKind();
    const bool integral = kind == Kind::Integer || kind == Kind::Int64;
    const bool number = kind == Kind::Extended || kind == Kind::Currency;
    switch (type) {
    case 'd':
        if (!integral)
            RaiseFormat(format);
        return PadDigits(IntToStr(arg.AsInt64()), precision);
    case 'u':
        if (!integral)
            RaiseFormat(format);
        return PadDigits(std::to_string(kind == Kind::Integer ? uint64_t(uint32_t(arg.AsInt64()))
                                                              : uint64_t(arg.AsInt64())),
                         precision);
    case 'x':
        if (!integral)
            RaiseFormat(format);
        return HexDigits(kind == Kind::Integer ? uint64_t(uint32_t(arg.AsInt64())) : uint64_t(arg.AsInt64()),
                         std::max(precision, 0));
    case 'p':
        if (kind != Kind::Pointer)
            RaiseFormat(format);
        return HexDigits(uint64_t(reinterpret_cast<uintptr_t>(arg.AsPointer())), int(sizeof(void*) * 2));
    case 's':
        if (kind == Kind::String || kind == Kind::Char || kind == Kind::Boolean) {
            String text = kind == Kind::String ? String(arg.AsString())
                          : kind == Kind::Char ? String(1, arg.AsChar())
                                               : BoolToStr(arg.AsBoolean(), true);
            if (precision >= 0 && size_t(precision) < text.size())
                text.resize(size_t(precision));
            return text;
        }
        RaiseFormat(format);
    case 'e': case 'f': case 'g': case 'n': case 'm': {
        if (!number)
            RaiseFormat(format);
        const bool curr = kind == Kind::Currency;
        const Extended v = curr ? arg.AsCurrency().ToExtended() : arg.AsExtended();
        switch (type) {
        case 'e': {
            const int prec = precision < 0 ? 15 : std::min(precision, kExtendedDigits);
            return FloatToStrF(v, ffExponent, prec, 3);
        }
        case 'g': {
            const int prec = precision < 0 ? 15 : std::min(precision, kExtendedDigits);
            return curr && precision < 0 ? CurrToStr(arg.AsCurrency()) : FloatToStrF(v, ffGeneral, prec, 0);
        }
        default: {
            const TFloatFormat f = type == 'f' ? ffFixed : type == 'n' ? ffNumber : ffCurrency;
            const int digits = precision >= 0 ? std::min(precision, kExtendedDigits)
                                              : (type == 'm' ? CurrencyDecimals : 2);
            return curr ? CurrToStrF(arg.AsCurrency(), f, digits) : FloatToStrF(v, f, kExtendedDigits, digits);
        }
        }
    }
    default:
        RaiseFormat(format);
    }
}

}  // namespace

String Format(const String& format, std::initializer_list<TVarRec> args)
{
    const TVarRec* argv = args.begin();
    const size_t argc = args.size();
    size_t next = 0;
    String out;
    auto take = [&]() -> const TVarRec& {
        if (next >= argc)
            throw EConvertError("No argument for format '" + format + "'");
        return argv[next++];
    };
    // A number written in the specifier, or '*' taking an integer argument.
    auto number = [&](size_t& i, int& value) -> bool {
        if (i < format.size() && format[i] == '*') {
            const TVarRec& a = take();
            if (a.GetKind() != TVarRec::Kind::Integer && a.GetKind() != TVarRec::Kind::Int64)
                RaiseFormat(format);
            value = int(a.AsInt64());
            ++i;
            return true;
        }
        if (i >= format.size() || format[i] < '0' || format[i] > '9')
            return false;
        value = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            value = std::min(value * 10 + (format[i] - '0'), 1 << 20);
            ++i;
        }
        return true;
    };
    for (size_t i = 0; i < format.size();) {
        const char c = format[i++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        int width = -1, precision = -1, index = -1;
        bool left = false;
        if (number(i, index)) {
            if (i < format.size() && format[i] == ':') {
                ++i;
                if (index < 0 || size_t(index) >= argc)
                    throw EConvertError("No argument for format '" + format + "'");
                next = size_t(index);
            } else {
                width = index;  // it was the width
            }
        }
        if (width < 0) {
            if (i < format.size() && format[i] == '-') {
                left = true;
                ++i;
            }
            number(i, width);
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (!number(i, precision))
                precision = 0;
        }
        if (i >= format.size())
            RaiseFormat(format);
        const char type = AsciiLower(format[i++]);
        String text = ConvertArg(format, type, precision, take());
        if (width > 0 && size_t(width) > text.size())
            text = left ? text + String(size_t(width) - text.size(), ' ')
                        : String(size_t(width) - text.size(), ' ') + text;
        out += text;
    }
    return out;
}

// ---------------------------------------------------------------- dates

const Word MonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return false;
    const Word* days = MonthDays[IsLeapYear(year)];
    if (day < 1 || day > days[month - 1])
        return false;
    Integer dayOfYear = day;
    for (int m = 0; m < month - 1; ++m)
        dayOfYear += days[m];
    const Integer y = year - 1;
    date = TDateTime(y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - DateDelta);
    return true;
}

TDateTime EncodeDate(Word year, Word month, Word day)
{
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d))
        throw EConvertError("Invalid argument to date encode");
    return d;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time)
{
    if (hour >= 24 || min >= 60 || sec >= 60 || msec >= 1000)
        return false;
    time = TDateTime(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec)
{
    TDateTime t;
    if (!TryEncodeTime(hour, min, sec, msec, t))
        throw EConvertError("Invalid argument to time encode");
    return t;
}

TTimeStamp DateTimeToTimeStamp(TDateTime value)
{
    // The integer part is the day, counted backward for negative values; the
    // fraction's magnitude is the time forward from that day's midnight.
    TTimeStamp stamp;
    // Valid days run from 0001-01-01 (-693593) to 9999-12-31 (2958465).
    constexpr double kFirstDay = -693593, kLastDay = 2958465;
    const double day = std::isfinite(value) ? std::trunc(value) : kFirstDay - 1;
    Int64 ms = 0, date = 0;
    if (day >= kFirstDay && day <= kLastDay) {
        ms = Int64(std::nearbyint(std::fabs(value - day) * MSecsPerDay));
        date = Int64(day) + DateDelta;
        if (ms >= MSecsPerDay) {  // rounded up to the next midnight
            ms -= MSecsPerDay;
            ++date;
        }
    }
    if (date < 1 || date > Int64(kLastDay) + DateDelta)
        throw EConvertError("'" + FloatToStr(value) + "' is not a valid date and time");
    stamp.Time = Integer(ms);
    stamp.Date = Integer(date);
    return stamp;
}

TDateTime TimeStampToDateTime(const TTimeStamp& stamp)
{
    const TDateTime day = stamp.Date - DateDelta;
    const TDateTime time = TDateTime(stamp.Time) / MSecsPerDay;
    return day < 0 ? day - time : day + time;
}

namespace {

void DecodeDays(Integer stampDate, Word& year, Word& month, Word& day)
{
    Integer t = stampDate - 1;
    const Integer n400 = t / 146097;
    t %= 146097;
    Integer n100 = t / 36524;
    if (n100 == 4)
        n100 = 3;
    t -= n100 * 36524;
    const Integer n4 = t / 1461;
    t %= 1461;
    Integer n1 = t / 365;
    if (n1 == 4)
        n1 = 3;
    t -= n1 * 365;
    year = Word(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    const Word* days = MonthDays[IsLeapYear(year)];
    month = 1;
    while (t >= days[month - 1]) {
        t -= days[month - 1];
        ++month;
    }
    day = Word(t + 1);
}

void DecodeMSecs(Integer ms, Word& hour, Word& min, Word& sec, Word& msec)
{
    hour = Word(ms / 3600000);
    min = Word(ms / 60000 % 60);
    sec = Word(ms / 1000 % 60);
    msec = Word(ms % 1000);
}

}  // namespace

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day)
{
    DecodeDays(DateTimeToTimeStamp(date).Date, year, month, day);
}

void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec)
{
    DecodeMSecs(DateTimeToTimeStamp(time).Time, hour, min, sec, msec);
}

Integer DayOfWeek(TDateTime date) { return DateTimeToTimeStamp(date).Date % 7 + 1; }

void ReplaceTime(TDateTime& value, TDateTime newTime)
{
    const TDateTime day = std::trunc(value);
    const TDateTime time = std::fabs(newTime - std::trunc(newTime));
    value = day < 0 ? day - time : day + time;
}

void ReplaceDate(TDateTime& value, TDateTime newDate)
{
    TDateTime result = std::trunc(newDate);
    ReplaceTime(result, value);
    value = result;
}

TDateTime IncMonth(TDateTime date, Integer months)
{
    Word y, m, d;
    DecodeDate(date, y, m, d);
    Integer total = Integer(y) * 12 + (m - 1) + months;
    if (total < 12 || total >= 12 * 10000)
        throw EConvertError("Invalid argument to date encode");
    const Word year = Word(total / 12), month = Word(total % 12 + 1);
    const Word day = std::min<Word>(d, MonthDays[IsLeapYear(year)][month - 1]);
    TDateTime result = EncodeDate(year, month, day);
    ReplaceTime(result, date);
    return result;
}

// ---------------------------------------------------------------- FormatDateTime

namespace {

String PadNumber(Word v, size_t digits)
{
    String r = std::to_string(v);
    return r.size() < digits ? String(digits - r.size(), '0') + r : r;
}

String TwoDigits(Word v) { return PadNumber(v, 2); }

class DateTimeFormatter {
public:
    explicit DateTimeFormatter(TDateTime value)
    {
        const TTimeStamp stamp = DateTimeToTimeStamp(value);
        DecodeDays(stamp.Date, FYear, FMonth, FDay);
        DecodeMSecs(stamp.Time, FHour, FMin, FSec, FMSec);
        FDayOfWeek = stamp.Date % 7;  // 0 = Sunday
    }

    void Append(const String& format, int level = 0)
    {
        // Nested formats (c, t, ddddd ...) expand at most two levels deep, so
        // a format that names itself cannot recurse forever.
        if (level > 2)
            return;
        char lastLetter = 0;
        for (size_t i = 0; i < format.size();) {
            const char c = format[i];
            const char u = AsciiUpper(c);
            const size_t count = RunLength(format, i);
            switch (u) {
            case 'Y':
                FOut += count <= 2 ? TwoDigits(FYear % 100) : PadNumber(FYear, 4);
                i += count;
                break;
            case 'M':
                if (lastLetter == 'H') {
                    FOut += count == 1 ? std::to_string(FMin) : TwoDigits(FMin);
                    i += std::min<size_t>(count, 2);
                } else {
                    if (count <= 2)
                        FOut += count == 1 ? std::to_string(FMonth) : TwoDigits(FMonth);
                    else
                        FOut += count == 3 ? ShortMonthNames[FMonth - 1] : LongMonthNames[FMonth - 1];
                    i += std::min<size_t>(count, 4);
                }
                break;
            case 'D':
                switch (std::min<size_t>(count, 6)) {
                case 1: FOut += std::to_string(FDay); break;
                case 2: FOut += TwoDigits(FDay); break;
                case 3: FOut += ShortDayNames[FDayOfWeek]; break;
                case 4: FOut += LongDayNames[FDayOfWeek]; break;
                case 5: Append(ShortDateFormat, level + 1); break;
                default: Append(LongDateFormat, level + 1); break;
                }
                i += std::min<size_t>(count, 6);
                break;
            case 'H': {
                Word h = FHour;
                if (TwelveHour(format, i + count)) {
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                FOut += count == 1 ? std::to_string(h) : TwoDigits(h);
                i += std::min<size_t>(count, 2);
                break;
            }
            case 'N':
                FOut += count == 1 ? std::to_string(FMin) : TwoDigits(FMin);
                i += std::min<size_t>(count, 2);
                break;
            case 'S':
                FOut += count == 1 ? std::to_string(FSec) : TwoDigits(FSec);
                i += std::min<size_t>(count, 2);
                break;
            case 'Z':
                FOut += count == 1 ? std::to_string(FMSec) : PadNumber(FMSec, 3);
                i += std::min<size_t>(count, 3);
                break;
            case 'T':
                Append(count == 1 ? ShortTimeFormat : LongTimeFormat, level + 1);
                i += std::min<size_t>(count, 2);
                break;
            case 'C':
                Append(ShortDateFormat, level + 1);
                if (FHour != 0 || FMin != 0 || FSec != 0) {
                    FOut += ' ';
                    Append(LongTimeFormat, level + 1);
                }
                ++i;
                break;
            case 'A':
                i += AppendAmPm(format, i);
                break;
            case '/':
                FOut += DateSeparator;
                ++i;
                break;
            case ':':
                FOut += TimeSeparator;
                ++i;
                break;
            case '\'':
            case '"': {
                const size_t end = format.find(c, i + 1);
                FOut += format.substr(i + 1, (end == String::npos ? format.size() : end) - i - 1);
                i = end == String::npos ? format.size() : end + 1;
                break;
            }
            default:
                FOut += c;
                ++i;
                break;
            }
            if (u >= 'A' && u <= 'Z' && u != 'A')
                lastLetter = u;
        }
    }

    const String& Result() const { return FOut; }

private:
    static size_t RunLength(const String& format, size_t i)
    {
        const char u = AsciiUpper(format[i]);
        size_t n = 1;
        while (i + n < format.size() && AsciiUpper(format[i + n]) == u)
            ++n;
        return n;
    }

    static bool StartsWithText(const String& format, size_t i, const char* text)
    {
        const size_t n = std::strlen(text);
        return i + n <= format.size() && SameText(format.substr(i, n), text);
    }

    // An h is a 12-hour clock when an am/pm, a/p or ampm follows it anywhere
    // in the rest of the format, quoted text aside.
    static bool TwelveHour(const String& format, size_t from)
    {
        char quote = 0;
        for (size_t i = from; i < format.size(); ++i) {
            const char c = format[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (StartsWithText(format, i, "am/pm") || StartsWithText(format, i, "a/p")
                       || StartsWithText(format, i, "ampm")) {
                return true;
            }
        }
        return false;
    }

    size_t AppendAmPm(const String& format, size_t i)
    {
        const bool pm = FHour >= 12;
        if (StartsWithText(format, i, "am/pm")) {
            FOut += format.substr(pm ? i + 3 : i, 2);  // as written: "AM/PM", "am/pm" ...
            return 5;
        }
        if (StartsWithText(format, i, "a/p")) {
            FOut += format[pm ? i + 2 : i];
            return 3;
        }
        if (StartsWithText(format, i, "ampm")) {
            FOut += pm ? TimePMString : TimeAMString;
            return 4;
        }
        FOut += format[i];
        return 1;
    }

    Word FYear = 0, FMonth = 0, FDay = 0, FHour = 0, FMin = 0, FSec = 0, FMSec = 0;
    Integer FDayOfWeek = 0;
    String FOut;
};

}  // namespace

String FormatDateTime(const String& format, TDateTime value)
{
    DateTimeFormatter f(value);
    f.Append(format.empty() ? String("c") : format);
    return f.Result();
}

String DateToStr(TDateTime date) { return FormatDateTime(ShortDateFormat, date); }
String TimeToStr(TDateTime time) { return FormatDateTime(LongTimeFormat, time); }
String DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

// ---------------------------------------------------------------- parsing dates

namespace {

// A cursor over the text being parsed, with the VCL's scanning steps.
class DateScanner {
public:
    explicit DateScanner(const String& s) : FText(s) {}

    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos] == ' ')
            ++FPos;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return FPos >= FText.size();
    }
    size_t Position() const { return FPos; }
    void Reset(size_t pos) { FPos = pos; }

    // Up to four digits after optional blanks; `digits` tells how many.
    bool Number(Word& value, int& digits)
    {
        SkipBlanks();
        const size_t start = FPos;
        int v = 0;
        while (FPos < FText.size() && FPos - start < 4 && FText[FPos] >= '0' && FText[FPos] <= '9')
            v = v * 10 + (FText[FPos++] - '0');
        digits = int(FPos - start);
        if (digits == 0 || (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9'))
            return false;
        value = Word(v);
        return true;
    }
    bool Number(Word& value)
    {
        int digits;
        return Number(value, digits);
    }

    // The character after optional blanks; a blank separator needs at least
    // one blank.
    bool Char(char c)
    {
        if (c == ' ') {
            const size_t start = FPos;
            SkipBlanks();
            return FPos > start;
        }
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    // Case-insensitive text after optional blanks; empty text never matches.
    bool Text(const String& text)
    {
        SkipBlanks();
        if (text.empty() || FPos + text.size() > FText.size()
            || !AnsiSameText(FText.substr(FPos, text.size()), text))
            return false;
        FPos += text.size();
        return true;
    }

    // -1 when none, 0 for AM, 1 for PM.
    int AmPm()
    {
        if (Text(TimeAMString) || Text("AM"))
            return 0;
        if (Text(TimePMString) || Text("PM"))
            return 1;
        return -1;
    }

private:
    const String& FText;
    size_t FPos = 0;
};

enum class DateOrder { MDY, DMY, YMD };

DateOrder ShortDateOrder()
{
    for (char c : ShortDateFormat) {
        switch (AsciiUpper(c)) {
        case 'D': return DateOrder::DMY;
        case 'Y': return DateOrder::YMD;
        case 'M': return DateOrder::MDY;
        default: break;
        }
    }
    return DateOrder::MDY;
}

// Years written with one or two digits get the current century; the window
// then only ever adds 100 ([notes H.25]).
Word ExpandYear(Word year, int digits)
{
    if (digits > 2)
        return year;
    const Word current = CurrentYear();
    Word y = Word(year + current - current % 100);
    if (TwoDigitYearCenturyWindow > 0 && y < current - TwoDigitYearCenturyWindow)
        y += 100;
    return y;
}

bool ScanDate(DateScanner& in, TDateTime& value)
{
    Word n[3];
    int digits[3];
    int count = 0;
    if (!in.Number(n[0], digits[0]))
        return false;
    count = 1;
    while (count < 3) {
        const size_t before = in.Position();
        if (!in.Char(DateSeparator))
            break;
        if (!in.Number(n[count], digits[count])) {
            in.Reset(before);
            return false;
        }
        ++count;
    }
    if (count < 2)
        return false;
    const DateOrder order = ShortDateOrder();
    Word y, m, d;
    int yearDigits;
    if (count == 2) {
        y = CurrentYear();
        yearDigits = 4;
        if (order == DateOrder::DMY) {
            d = n[0];
            m = n[1];
        } else {
            m = n[0];
            d = n[1];
        }
    } else {
        switch (order) {
        case DateOrder::DMY: d = n[0], m = n[1], y = n[2], yearDigits = digits[2]; break;
        case DateOrder::YMD: y = n[0], m = n[1], d = n[2], yearDigits = digits[0]; break;
        default: m = n[0], d = n[1], y = n[2], yearDigits = digits[2]; break;
        }
        y = ExpandYear(y, yearDigits);
    }
    // A trailing separator after the last number is allowed ("5.3.2002.").
    const size_t before = in.Position();
    if (!in.Char(DateSeparator))
        in.Reset(before);
    return TryEncodeDate(y, m, d, value);
}

bool ScanTime(DateScanner& in, TDateTime& value)
{
    int amPm = in.AmPm();
    Word hour = 0, min = 0, sec = 0, msec = 0;
    if (!in.Number(hour) || !in.Char(TimeSeparator) || !in.Number(min))
        return false;
    if (in.Char(TimeSeparator)) {
        if (!in.Number(sec))
            return false;
        if (in.Char(DecimalSeparator)) {
            // The digits are a fraction of a second: ".5" is 500 ms.
            int digits;
            Word fraction;
            if (!in.Number(fraction, digits) || digits > 3)
                return false;
            msec = Word(fraction * (digits == 1 ? 100 : digits == 2 ? 10 : 1));
        }
    }
    if (amPm < 0)
        amPm = in.AmPm();
    if (amPm >= 0) {
        if (hour == 0 || hour > 12)
            return false;
        hour = Word(hour % 12 + (amPm == 1 ? 12 : 0));
    }
    return TryEncodeTime(hour, min, sec, msec, value);
}

}  // namespace

bool TryStrToDate(const String& s, TDateTime& value)
{
    DateScanner in(s);
    TDateTime d;
    if (!ScanDate(in, d) || !in.AtEnd())
        return false;
    value = d;
    return true;
}

bool TryStrToTime(const String& s, TDateTime& value)
{
    DateScanner in(s);
    TDateTime t;
    if (!ScanTime(in, t) || !in.AtEnd())
        return false;
    value = t;
    return true;
}

bool TryStrToDateTime(const String& s, TDateTime& value)
{
    DateScanner in(s);
    TDateTime d, t = 0;
    if (ScanDate(in, d) && (in.AtEnd() || (ScanTime(in, t) && in.AtEnd()))) {
        // The time runs forward from midnight also on days before 1899-12-30.
        value = d < 0 ? d - t : d + t;
        return true;
    }
    return TryStrToTime(s, value);
}

TDateTime StrToDate(const String& s)
{
    TDateTime v;
    if (!TryStrToDate(s, v))
        RaiseConvert(s, "date");
    return v;
}

TDateTime StrToTime(const String& s)
{
    TDateTime v;
    if (!TryStrToTime(s, v))
        RaiseConvert(s, "time");
    return v;
}

TDateTime StrToDateTime(const String& s)
{
    TDateTime v;
    if (!TryStrToDateTime(s, v))
        RaiseConvert(s, "date and time");
    return v;
}

TDateTime StrToDateDef(const String& s, TDateTime defaultValue)
{
    TDateTime v;
    return TryStrToDate(s, v) ? v : defaultValue;
}

TDateTime StrToTimeDef(const String& s, TDateTime defaultValue)
{
    TDateTime v;
    return TryStrToTime(s, v) ? v : defaultValue;
}

TDateTime StrToDateTimeDef(const String& s, TDateTime defaultValue)
{
    TDateTime v;
    return TryStrToDateTime(s, v) ? v : defaultValue;
}

// ---------------------------------------------------------------- files

namespace {

std::filesystem::path ToPath(const String& name) { return std::filesystem::path(AnsiToUtf8(name)); }

}  // namespace

String ExtractFilePath(const String& fileName) { return fileName.substr(0, size_t(LastDelimiter("/", fileName))); }

String ExtractFileName(const String& fileName) { return fileName.substr(size_t(LastDelimiter("/", fileName))); }

String ExtractFileExt(const String& fileName)
{
    const Integer at = LastDelimiter("./", fileName);
    return at > 0 && fileName[size_t(at - 1)] == '.' ? fileName.substr(size_t(at - 1)) : String();
}

String ChangeFileExt(const String& fileName, const String& extension)
{
    const Integer at = LastDelimiter("./", fileName);
    const bool hasExt = at > 0 && fileName[size_t(at - 1)] == '.';
    return (hasExt ? fileName.substr(0, size_t(at - 1)) : fileName) + extension;
}

String IncludeTrailingPathDelimiter(const String& path)
{
    return !path.empty() && path.back() == PathDelim ? path : path + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& path)
{
    return path.size() > 1 && path.back() == PathDelim ? path.substr(0, path.size() - 1) : path;
}

bool FileExists(const String& fileName)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(ToPath(fileName), ec);
}

bool DirectoryExists(const String& directory)
{
    std::error_code ec;
    return std::filesystem::is_directory(ToPath(directory), ec);
}

bool ForceDirectories(const String& directory)
{
    if (directory.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(ToPath(directory), ec);
    return DirectoryExists(directory);
}

bool DeleteFile(const String& fileName)
{
    std::error_code ec;
    return FileExists(fileName) && std::filesystem::remove(ToPath(fileName), ec);
}

String GetEnvironmentVariable(const String& name)
{
    const char* v = std::getenv(AnsiToUtf8(name).c_str());
    return v ? Utf8ToAnsi(v) : String();
}

// ---------------------------------------------------------------- packages

const PackageResource* FindPackageResource(const PackageInfo& Package, const String& Type, const String& Name)
{
    for (const PackageResource& r : Package.Resources)
        if (SameText(r.Type, Type) && SameText(r.Name, Name))
            return &r;
    return nullptr;
}

}  // namespace vcl
