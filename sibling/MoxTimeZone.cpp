#include "sibling/MoxTimeZone.h"

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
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
        int sign = 1;
        if (FPos < FText.size() && (FText[FPos] == '+' || FText[FPos] == '-'))
            sign = FText[FPos++] == '-' ? -1 : 1;
        int parts[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                if (FPos >= FText.size() || FText[FPos] != ':')
                    break;
                ++FPos;
            }
            const size_t start = FPos;
            while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])))
                parts[i] = parts[i] * 10 + (FText[FPos++] - '0');
            if (FPos == start || FPos - start > 3)
                return false;
        }
        minutes = sign * (parts[0] * 60 + parts[1]);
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
    return z;
}

// Used where the system has no zone database: key, standard and daylight
// names, and the standard POSIX rule offset in minutes west of Greenwich.
struct BuiltInZone {
    const char* Key;
    const char* Standard;
    const char* Daylight;
    Integer Bias;
};

constexpr BuiltInZone kBuiltInZones[] = {
    {"Pacific/Pago_Pago", "SST", "", 660},       {"Pacific/Honolulu", "HST", "", 600},
    {"America/Anchorage", "AKST", "AKDT", 540},  {"America/Los_Angeles", "PST", "PDT", 480},
    {"America/Denver", "MST", "MDT", 420},       {"America/Phoenix", "MST", "", 420},
    {"America/Chicago", "CST", "CDT", 360},      {"America/Mexico_City", "CST", "", 360},
    {"America/New_York", "EST", "EDT", 300},     {"America/Bogota", "-05", "", 300},
    {"America/Halifax", "AST", "ADT", 240},      {"America/Caracas", "-04", "", 240},
    {"America/St_Johns", "NST", "NDT", 210},     {"America/Sao_Paulo", "-03", "", 180},
    {"America/Argentina/Buenos_Aires", "-03", "", 180},
    {"Atlantic/South_Georgia", "-02", "", 120},  {"Atlantic/Azores", "-01", "+00", 60},
    {"UTC", "UTC", "", 0},                       {"Europe/London", "GMT", "BST", 0},
    {"Europe/Lisbon", "WET", "WEST", 0},         {"Africa/Lagos", "WAT", "", -60},
    {"Europe/Berlin", "CET", "CEST", -60},       {"Europe/Paris", "CET", "CEST", -60},
    {"Africa/Cairo", "EET", "EEST", -120},       {"Africa/Johannesburg", "SAST", "", -120},
    {"Europe/Athens", "EET", "EEST", -120},      {"Europe/Helsinki", "EET", "EEST", -120},
    {"Asia/Jerusalem", "IST", "IDT", -120},      {"Europe/Istanbul", "+03", "", -180},
    {"Europe/Moscow", "MSK", "", -180},          {"Asia/Riyadh", "+03", "", -180},
    {"Asia/Tehran", "+0330", "", -210},          {"Asia/Dubai", "+04", "", -240},
    {"Asia/Kabul", "+0430", "", -270},           {"Asia/Karachi", "PKT", "", -300},
    {"Asia/Kolkata", "IST", "", -330},           {"Asia/Kathmandu", "+0545", "", -345},
    {"Asia/Dhaka", "+06", "", -360},             {"Asia/Yangon", "+0630", "", -390},
    {"Asia/Bangkok", "+07", "", -420},           {"Asia/Shanghai", "CST", "", -480},
    {"Asia/Singapore", "+08", "", -480},         {"Australia/Perth", "AWST", "", -480},
    {"Asia/Tokyo", "JST", "", -540},             {"Asia/Seoul", "KST", "", -540},
    {"Australia/Adelaide", "ACST", "ACDT", -570}, {"Australia/Darwin", "ACST", "", -570},
    {"Australia/Brisbane", "AEST", "", -600},    {"Australia/Sydney", "AEST", "AEDT", -600},
    {"Pacific/Noumea", "+11", "", -660},         {"Pacific/Auckland", "NZST", "NZDT", -720},
    {"Pacific/Fiji", "+12", "", -720},           {"Pacific/Tongatapu", "+13", "", -780},
    {"Pacific/Kiritimati", "+14", "", -840},     {"America/Regina", "CST", "", 360},
};

TMoxTimeZoneArray BuiltInZones()
{
    TMoxTimeZoneArray zones;
    for (const BuiltInZone& b : kBuiltInZones) {
        PosixRule rule{b.Standard, b.Daylight, b.Bias, b.Bias - 60};
        zones.push_back(MakeZone(b.Key, rule));
    }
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

}  // namespace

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

String TimeZoneDisplayName(const String& DisplayName, const String& GMTStr)
{
    const size_t gmt = DisplayName.find("GMT");
    if (GMTStr == "GMT" || gmt == String::npos)
        return DisplayName;
    return DisplayName.substr(0, gmt) + GMTStr + DisplayName.substr(gmt + 3);
}

}  // namespace moxlyr
