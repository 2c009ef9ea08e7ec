#include "sibling/MoxTimeZone.h"

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace moxlyr {

using vcl::Integer;
using vcl::String;

namespace {

// ---------------------------------------------------------------- zone database

// The names and offsets of a POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3"
// or "<+0330>-3:30": offsets count west of Greenwich, as Win32 biases do.
struct PosixRule {
    String StandardName;
    String DaylightName;
    Integer StandardOffset = 0;  // minutes
    Integer DaylightOffset = 0;
    bool HasDates = false;
    TMoxZoneTransition Start;
    TMoxZoneTransition End;
};

class PosixRuleReader {
public:
    explicit PosixRuleReader(const std::string& text) : FText(text) {}

    std::optional<PosixRule> Read()
    {
        PosixRule rule;
        if (!ReadName(rule.StandardName) || !ReadOffset(rule.StandardOffset))
            return std::nullopt;
        rule.DaylightOffset = rule.StandardOffset;
        if (FPos < FText.size() && FText[FPos] != ',') {
            if (!ReadName(rule.DaylightName))
                return std::nullopt;
            rule.DaylightOffset = rule.StandardOffset - 60;  // the POSIX default
            if (FPos < FText.size() && FText[FPos] != ',' && !ReadOffset(rule.DaylightOffset))
                return std::nullopt;
            // ",start[/time],end[/time]": when daylight time begins and ends.
            if (FPos < FText.size()) {
                if (!Expect(',') || !ReadTransition(rule.Start) || !Expect(',') || !ReadTransition(rule.End)
                    || FPos != FText.size())
                    return std::nullopt;
                rule.HasDates = true;
            }
        }
        return rule;
    }

private:
    bool ReadName(String& name)
    {
        if (FPos < FText.size() && FText[FPos] == '<') {
            const size_t end = FText.find('>', FPos);
            if (end == std::string::npos)
                return false;
            name = FText.substr(FPos + 1, end - FPos - 1);
            FPos = end + 1;
            return !name.empty();
        }
        const size_t start = FPos;
        while (FPos < FText.size() && std::isalpha(static_cast<unsigned char>(FText[FPos])))
            ++FPos;
        name = FText.substr(start, FPos - start);
        return name.size() >= 3;
    }

    bool ReadOffset(Integer& minutes)
    {
        Integer seconds = 0;
        if (!ReadClock(seconds))
            return false;
        minutes = seconds / 60;
        return true;
    }

    // [+|-]hh[:mm[:ss]], in seconds.
    bool ReadClock(Integer& seconds)
    {
        int sign = 1;
        if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-'))
            sign = FText[FPos++] == '-' ? -1 : 1;
        int parts[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !Expect(':'))
                break;
            if (!ReadNumber(parts[i]))
                return false;
        }
        seconds = sign * (parts[0] * 3600 + parts[1] * 60 + parts[2]);
        return true;
    }

    // Jn (1 to 365, 29 February never counted), n (0 to 365) or Mm.w.d
    // (month, week 1 to 5 where 5 is the last, weekday from Sunday 0),
    // then an optional /time of day (02:00 when absent).
    bool ReadTransition(TMoxZoneTransition& t)
    {
        int a = 0, b = 0, c = 0;
        if (Expect('J')) {
            if (!ReadNumber(a) || a < 1 || a > 365)
                return false;
            t = {TMoxZoneTransition::JulianDay, a};
        } else if (Expect('M')) {
            if (!ReadNumber(a) || !Expect('.') || !ReadNumber(b) || !Expect('.') || !ReadNumber(c) || a < 1
                || a > 12 || b < 1 || b > 5 || c > 6)
                return false;
            t = {TMoxZoneTransition::MonthWeekDay, 0, a, b, c};
        } else {
            if (!ReadNumber(a) || a > 365)
                return false;
            t = {TMoxZoneTransition::DayOfYear, a};
        }
        return !Expect('/') || ReadClock(t.Time);
    }

    // One to three digits.
    bool ReadNumber(int& value)
    {
        const size_t start = FPos;
        value = 0;
        while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])))
            value = value * 10 + (FText[FPos++] - '0');
        return FPos != start && FPos - start <= 3;
    }

    bool Expect(char c)
    {
        if (FPos >= FText.size() || FText[FPos] != c)
            return false;
        ++FPos;
        return true;
    }

    const std::string& FText;
    size_t FPos = 0;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

// The rule in the footer of a zone file (TZif version 2 and later end with
// the zone's current POSIX rule on a line of its own).
std::optional<PosixRule> ZoneFileRule(const std::string& path)
{
    const std::string data = ReadFile(path);
    if (data.size() < 6 || data.compare(0, 4, "TZif") != 0 || data[4] < '2' || data.back() != '\n')
        return std::nullopt;
    const size_t start = data.rfind('\n', data.size() - 2);
    if (start == std::string::npos)
        return std::nullopt;
    return PosixRuleReader(data.substr(start + 1, data.size() - start - 2)).Read();
}

String ZoneDirectory()
{
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

// The zone names listed in zone.tab (or, where a system ships only that,
// zone1970.tab; the third column of both), plus UTC.
std::vector<String> ZoneNames(const String& dir)
{
    std::vector<String> names;
    std::string text = ReadFile(dir + "/zone.tab");
    if (text.empty())
        text = ReadFile(dir + "/zone1970.tab");
    std::istringstream tab(text);
    for (std::string line; std::getline(tab, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string code, coordinates, zone;
        if (fields >> code >> coordinates >> zone)
            names.push_back(zone);
    }
    if (!names.empty())
        names.push_back("UTC");
    return names;
}

String DisplayName(const String& key, Integer bias)
{
    if (bias == 0)
        return "(GMT) " + key;
    const Integer offset = -bias;
    char text[32];
    std::snprintf(text, sizeof text, "(GMT%c%02d:%02d) ", offset < 0 ? '-' : '+',
                  std::abs(offset) / 60, std::abs(offset) % 60);
    return text + key;
}

TMoxTimeZone MakeZone(const String& key, const PosixRule& rule)
{
    TMoxTimeZone z;
    z.KeyName = key;
    z.Bias = rule.StandardOffset;
    z.DisplayName = DisplayName(key, z.Bias);
    z.StandardName = rule.StandardName;
    z.DaylightName = rule.DaylightName;
    z.DaylightBias = rule.DaylightName.empty() ? 0 : rule.DaylightOffset - rule.StandardOffset;
    z.HasDaylightDates = rule.HasDates;
    z.DaylightStart = rule.Start;
    z.DaylightEnd = rule.End;
    return z;
}

// Used where the system has no zone database: each key with the rule its
// zone file ends with (tz database 2024), so the names, the offsets and the
// daylight dates are read as from a file.
struct BuiltInZone {
    const char* Key;
    const char* Rule;
};

constexpr BuiltInZone kBuiltInZones[] = {
    {"Pacific/Pago_Pago", "SST11"},
    {"Pacific/Honolulu", "HST10"},
    {"America/Anchorage", "AKST9AKDT,M3.2.0,M11.1.0"},
    {"America/Los_Angeles", "PST8PDT,M3.2.0,M11.1.0"},
    {"America/Denver", "MST7MDT,M3.2.0,M11.1.0"},
    {"America/Phoenix", "MST7"},
    {"America/Chicago", "CST6CDT,M3.2.0,M11.1.0"},
    {"America/Mexico_City", "CST6"},
    {"America/New_York", "EST5EDT,M3.2.0,M11.1.0"},
    {"America/Bogota", "<-05>5"},
    {"America/Halifax", "AST4ADT,M3.2.0,M11.1.0"},
    {"America/Caracas", "<-04>4"},
    {"America/St_Johns", "NST3:30NDT,M3.2.0,M11.1.0"},
    {"America/Sao_Paulo", "<-03>3"},
    {"America/Argentina/Buenos_Aires", "<-03>3"},
    {"Atlantic/South_Georgia", "<-02>2"},
    {"Atlantic/Azores", "<-01>1<+00>,M3.5.0/0,M10.5.0/1"},
    {"UTC", "UTC0"},
    {"Europe/London", "GMT0BST,M3.5.0/1,M10.5.0"},
    {"Europe/Lisbon", "WET0WEST,M3.5.0/1,M10.5.0"},
    {"Africa/Lagos", "WAT-1"},
    {"Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"},
    {"Europe/Paris", "CET-1CEST,M3.5.0,M10.5.0/3"},
    {"Africa/Cairo", "EET-2EEST,M4.5.5/0,M10.5.4/24"},
    {"Africa/Johannesburg", "SAST-2"},
    {"Europe/Athens", "EET-2EEST,M3.5.0/3,M10.5.0/4"},
    {"Europe/Helsinki", "EET-2EEST,M3.5.0/3,M10.5.0/4"},
    {"Asia/Jerusalem", "IST-2IDT,M3.4.4/26,M10.5.0"},
    {"Europe/Istanbul", "<+03>-3"},
    {"Europe/Moscow", "MSK-3"},
    {"Asia/Riyadh", "<+03>-3"},
    {"Asia/Tehran", "<+0330>-3:30"},
    {"Asia/Dubai", "<+04>-4"},
    {"Asia/Kabul", "<+0430>-4:30"},
    {"Asia/Karachi", "PKT-5"},
    {"Asia/Kolkata", "IST-5:30"},
    {"Asia/Kathmandu", "<+0545>-5:45"},
    {"Asia/Dhaka", "<+06>-6"},
    {"Asia/Yangon", "<+0630>-6:30"},
    {"Asia/Bangkok", "<+07>-7"},
    {"Asia/Shanghai", "CST-8"},
    {"Asia/Singapore", "<+08>-8"},
    {"Australia/Perth", "AWST-8"},
    {"Asia/Tokyo", "JST-9"},
    {"Asia/Seoul", "KST-9"},
    {"Australia/Adelaide", "ACST-9:30ACDT,M10.1.0,M4.1.0/3"},
    {"Australia/Darwin", "ACST-9:30"},
    {"Australia/Brisbane", "AEST-10"},
    {"Australia/Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3"},
    {"Pacific/Noumea", "<+11>-11"},
    {"Pacific/Auckland", "NZST-12NZDT,M9.5.0,M4.1.0/3"},
    {"Pacific/Fiji", "<+12>-12"},
    {"Pacific/Tongatapu", "<+13>-13"},
    {"Pacific/Kiritimati", "<+14>-14"},
    {"America/Regina", "CST6"},
};

TMoxTimeZoneArray BuiltInZones()
{
    TMoxTimeZoneArray zones;
    for (const BuiltInZone& b : kBuiltInZones)
        if (const auto rule = PosixRuleReader(b.Rule).Read())
            zones.push_back(MakeZone(b.Key, *rule));
    return zones;
}

TMoxTimeZoneArray DatabaseZones()
{
    const String dir = ZoneDirectory();
    TMoxTimeZoneArray zones;
    for (const String& name : ZoneNames(dir))
        if (const auto rule = ZoneFileRule(dir + "/" + name))
            zones.push_back(MakeZone(name, *rule));
    return zones;
}

// Brackets filling a list, so that EndUpdate also runs when an Add throws.
class UpdateScope {
public:
    explicit UpdateScope(vcl::TStrings* list) : FList(list)
    {
        FList->BeginUpdate();
        FList->Clear();
    }
    ~UpdateScope() { FList->EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    vcl::TStrings* FList;
};

template <class Pick>
void FillDistinct(vcl::TStrings* list, Pick pick)
{
    const UpdateScope update(list);
    std::set<String> seen;
    for (const TMoxTimeZone& z : GetTimeZoneArray()) {
        const String& s = pick(z);
        if (!s.empty() && seen.insert(s).second)
            list->Add(s);
    }
}

// ---------------------------------------------------------------- RFC 822

constexpr const char* kEnglishShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kEnglishLongDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
constexpr const char* kEnglishShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kEnglishLongMonths[12] = {"January", "February", "March",     "April",
                                                "May",     "June",     "July",      "August",
                                                "September", "October", "November", "December"};

// "+0100" for a bias of -60: the zone's offset east of UTC.
String ZoneDifference(Integer bias)
{
    const Integer offset = -bias;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d%02d", offset < 0 ? '-' : '+',
                  (std::abs(offset) / 60) % 100, std::abs(offset) % 60);
    return text;
}

String Padded(unsigned value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*u", width, value);
    return text;
}

// "<day>, DD <month> YYYY hh:mm:ss <zone>" with the given names.
String RFC822Text(vcl::TDateTime dt, Integer bias, const String& day, const String& month)
{
    vcl::Word y, m, d, h, n, s, ms;
    vcl::DecodeDate(dt, y, m, d);
    vcl::DecodeTime(dt, h, n, s, ms);
    return day + ", " + Padded(d, 2) + " " + month + " " + Padded(y, 4) + " " + Padded(h, 2) + ":"
           + Padded(n, 2) + ":" + Padded(s, 2) + " " + ZoneDifference(bias);
}

enum class Names { EnglishShort, EnglishLong, LocalShort, LocalLong };

String RFC822With(vcl::TDateTime dt, Integer bias, Names names)
{
    vcl::Word y, m, d;
    vcl::DecodeDate(dt, y, m, d);
    const int dow = vcl::DayOfWeek(dt) - 1, month = m - 1;
    switch (names) {
    case Names::EnglishShort:
        return RFC822Text(dt, bias, kEnglishShortDays[dow], kEnglishShortMonths[month]);
    case Names::EnglishLong:
        return RFC822Text(dt, bias, kEnglishLongDays[dow], kEnglishLongMonths[month]);
    case Names::LocalShort:
        return RFC822Text(dt, bias, vcl::ShortDayNames[dow], vcl::ShortMonthNames[month]);
    case Names::LocalLong:
        break;
    }
    return RFC822Text(dt, bias, vcl::LongDayNames[dow], vcl::LongMonthNames[month]);
}

// Milliseconds since 1899-12-30 00:00, so that a moment on a transition
// compares exactly.
using Millis = int64_t;
constexpr Millis kMinute = 60'000;
constexpr Millis kDay = 86'400'000;

Millis ToMillis(vcl::TDateTime DT) { return std::llround(DT * kDay); }

// The local moment a transition falls on in Year.
Millis TransitionIn(const TMoxZoneTransition& t, vcl::Word Year)
{
    const auto newYear = Millis(vcl::EncodeDate(Year, 1, 1));
    Millis day = 0;
    switch (t.Kind) {
    case TMoxZoneTransition::JulianDay:
        day = newYear + (t.Day - 1) + (vcl::IsLeapYear(Year) && t.Day >= 60 ? 1 : 0);
        break;
    case TMoxZoneTransition::DayOfYear:
        day = newYear + t.Day;
        break;
    case TMoxZoneTransition::MonthWeekDay: {
        const auto first = Millis(vcl::EncodeDate(Year, vcl::Word(t.Month), 1));
        const Integer firstWeekday = vcl::DayOfWeek(vcl::TDateTime(first)) - 1;
        day = first + (t.Weekday - firstWeekday + 7) % 7 + 7 * (t.Week - 1);
        const Integer length = vcl::MonthDays[vcl::IsLeapYear(Year)][t.Month - 1];
        while (day >= first + length)  // week 5: the last such weekday
            day -= 7;
        break;
    }
    }
    return day * kDay + Millis(t.Time) * 1000;
}

}  // namespace

bool IsDaylightTime(const TMoxTimeZone& Zone, vcl::TDateTime UTC)
{
    if (!Zone.HasDaylightDates)
        return false;
    vcl::Word year, month, day;
    vcl::DecodeDate(UTC - Zone.Bias / 1440.0, year, month, day);
    const Millis now = ToMillis(UTC);
    // The start is written in standard time, the end in daylight time.
    const Millis start = TransitionIn(Zone.DaylightStart, year) + (Zone.Bias + Zone.StandardBias) * kMinute;
    const Millis end = TransitionIn(Zone.DaylightEnd, year) + (Zone.Bias + Zone.DaylightBias) * kMinute;
    if (start < end)
        return now >= start && now < end;
    // Southern zones keep daylight time over the new year.
    return !(now >= end && now < start);
}

Integer GetTimeZoneBias(const TMoxTimeZone& Zone, vcl::TDateTime UTC)
{
    return Zone.Bias + (IsDaylightTime(Zone, UTC) ? Zone.DaylightBias : Zone.StandardBias);
}

vcl::TDateTime NowUTC() { return vcl::Now() + GetLocalTZBias() / 1440.0; }

Integer GetLocalTZBias()
{
    // The platform's clock gives local time; mktime finds the instant (and
    // whether daylight time applies then) and tm_gmtoff the offset east.
    vcl::Word y, m, d, h, n, s, ms;
    const vcl::TDateTime now = vcl::Now();
    vcl::DecodeDate(now, y, m, d);
    vcl::DecodeTime(now, h, n, s, ms);
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = m - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = n;
    local.tm_sec = s;
    local.tm_isdst = -1;
    tzset();
    const std::time_t instant = std::mktime(&local);
    std::tm resolved{};
    if (instant == std::time_t(-1) || !localtime_r(&instant, &resolved))
        return 0;
    return Integer(-resolved.tm_gmtoff / 60);
}

String GetRFC822Difference()
{
    return ZoneDifference(GetLocalTZBias());
}

String RFC822DateTime2Str(vcl::TDateTime DT, Integer Bias)
{
    return RFC822With(DT, Bias, Names::EnglishShort);
}

String RFC822DateTime2LongStr(vcl::TDateTime DT, Integer Bias)
{
    return RFC822With(DT, Bias, Names::EnglishLong);
}

String LocalRFC822DateTime2Str(vcl::TDateTime DT, Integer Bias)
{
    return RFC822With(DT, Bias, Names::LocalShort);
}

String LocalRFC822DateTime2LongStr(vcl::TDateTime DT, Integer Bias)
{
    return RFC822With(DT, Bias, Names::LocalLong);
}

TMoxTimeZoneArray GetTimeZoneArray()
{
    TMoxTimeZoneArray zones = DatabaseZones();
    if (zones.empty())
        zones = BuiltInZones();
    std::sort(zones.begin(), zones.end(), [](const TMoxTimeZone& a, const TMoxTimeZone& b) {
        return a.Bias != b.Bias ? a.Bias > b.Bias : a.KeyName < b.KeyName;
    });
    return zones;
}

void GetTimeZoneStrings(vcl::TStrings* List)
{
    FillDistinct(List, [](const TMoxTimeZone& z) -> const String& { return z.KeyName; });
}

void GetTimeZoneStandardStrings(vcl::TStrings* List)
{
    FillDistinct(List, [](const TMoxTimeZone& z) -> const String& { return z.StandardName; });
}

void GetTimeZoneDaylightStrings(vcl::TStrings* List)
{
    FillDistinct(List, [](const TMoxTimeZone& z) -> const String& { return z.DaylightName; });
}

void GetTimeZoneDisplayStrings(const TMoxTimeZoneArray& Zones, vcl::TStrings* List)
{
    const UpdateScope update(List);
    for (const TMoxTimeZone& z : Zones)
        List->Add(z.DisplayName);
}

}  // namespace moxlyr
