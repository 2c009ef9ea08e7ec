// Time zones: the local zone's bias, RFC 822 date-time texts, and the table
// of the world's zones with their names.
#pragma once

#include "vcl/rtl/System.h"

#include <vector>

namespace vcl {
class TStrings;
}

namespace moxlyr {

// When daylight time begins or ends each year, in the local time then in
// force (the start in standard time, the end in daylight time), as a POSIX
// rule writes it: Jn counts 1 to 365 and never 29 February, n counts 0 to
// 365, Mm.w.d is weekday d (Sunday 0) of week w (5: the last) of month m.
struct TMoxZoneTransition {
    enum TKind { JulianDay, DayOfYear, MonthWeekDay };
    TKind Kind = MonthWeekDay;
    vcl::Integer Day = 0;      // JulianDay, DayOfYear
    vcl::Integer Month = 1;    // MonthWeekDay
    vcl::Integer Week = 1;
    vcl::Integer Weekday = 0;
    vcl::Integer Time = 7200;  // seconds after local midnight, may pass 24 hours
};

// One zone. Biases follow the Win32 convention: minutes to add to local
// time to get UTC, so Berlin's Bias is -60 and New York's 300.
struct TMoxTimeZone {
    vcl::String KeyName;       // "Europe/Berlin"
    vcl::String DisplayName;   // "(GMT+01:00) Europe/Berlin"
    vcl::String StandardName;  // "CET"
    vcl::String DaylightName;  // "CEST"; empty where the zone keeps no daylight time
    vcl::Integer Bias = 0;
    vcl::Integer StandardBias = 0;  // added to Bias in standard time
    vcl::Integer DaylightBias = 0;  // added to Bias in daylight time, usually -60
    // The dates of the zone's current rule; false where it keeps no
    // daylight time.
    bool HasDaylightDates = false;
    TMoxZoneTransition DaylightStart;
    TMoxZoneTransition DaylightEnd;
};

using TMoxTimeZoneArray = std::vector<TMoxTimeZone>;

// Whether daylight time is in force in the zone at the instant UTC, by the
// dates of its current rule; and the zone's bias then (Bias + DaylightBias
// in daylight time, Bias + StandardBias otherwise).
bool IsDaylightTime(const TMoxTimeZone& Zone, vcl::TDateTime UTC);
vcl::Integer GetTimeZoneBias(const TMoxTimeZone& Zone, vcl::TDateTime UTC);
// The platform clock's moment in UTC: its local time plus the local bias.
vcl::TDateTime NowUTC();

// The bias of the local zone (TZ, else the system's) at the platform's
// current time, daylight saving included: UTC = local time + bias.
vcl::Integer GetLocalTZBias();
// The local zone's current difference from UTC in RFC 822 form, "+0100".
vcl::String GetRFC822Difference();

// A date-time in a zone with the given bias, as RFC 822 text with English
// names (as the RFC requires) and a four-digit year:
//   RFC822DateTime2Str       "Tue, 05 Mar 2002 14:07:09 -0500"
//   RFC822DateTime2LongStr   "Tuesday, 05 March 2002 14:07:09 -0500"
// The Local forms use the locale's day and month names instead.
vcl::String RFC822DateTime2Str(vcl::TDateTime DT, vcl::Integer Bias);
vcl::String RFC822DateTime2LongStr(vcl::TDateTime DT, vcl::Integer Bias);
vcl::String LocalRFC822DateTime2Str(vcl::TDateTime DT, vcl::Integer Bias);
vcl::String LocalRFC822DateTime2LongStr(vcl::TDateTime DT, vcl::Integer Bias);

// The zones of the system's zone database ($TZDIR, else
// /usr/share/zoneinfo: the zones of zone.tab or zone1970.tab, with the
// standard and daylight names and offsets of each zone's current rule), or
// a built-in table of 55 representative zones where no database is found.
// Ordered west to east (by bias, largest first), then by key name.
TMoxTimeZoneArray GetTimeZoneArray();

// Fill List (cleared first) from GetTimeZoneArray: the key names; the
// distinct standard names; the distinct daylight names (zones without
// daylight time add none). In the table's order.
void GetTimeZoneStrings(vcl::TStrings* List);
void GetTimeZoneStandardStrings(vcl::TStrings* List);
void GetTimeZoneDaylightStrings(vcl::TStrings* List);
// Fill List (cleared first) with the display names of Zones, in their order.
void GetTimeZoneDisplayStrings(const TMoxTimeZoneArray& Zones, vcl::TStrings* List);

}  // namespace moxlyr
