#include "sibling/MoxTimeZone.h"

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"

#include "EnvGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace moxlyr;
namespace fs = std::filesystem;

namespace {

using siblingtest::EnvGuard;

vcl::TDateTime D(vcl::Word y, vcl::Word m, vcl::Word d, vcl::Word h = 0, vcl::Word n = 0,
                 vcl::Word s = 0)
{
    return vcl::EncodeDate(y, m, d) + vcl::EncodeTime(h, n, s, 0);
}

const TMoxTimeZone* Find(const TMoxTimeZoneArray& zones, const vcl::String& key)
{
    const auto it = std::find_if(zones.begin(), zones.end(),
                                 [&](const TMoxTimeZone& z) { return z.KeyName == key; });
    return it == zones.end() ? nullptr : &*it;
}

// A zone directory of our own: zone.tab plus the zone files named in it,
// each a TZif header followed by its footer rule.
class ZoneDirectory {
public:
    ZoneDirectory()
        : FPath(fs::temp_directory_path() / ("moxtz-" + std::to_string(::getpid())))
    {
        fs::create_directories(FPath);
    }
    ~ZoneDirectory() { fs::remove_all(FPath); }

    void AddZone(const std::string& name, const std::string& rule, const std::string& magic = "TZif2")
    {
        fs::create_directories((FPath / name).parent_path());
        std::ofstream(FPath / name, std::ios::binary)
            << magic << std::string(40, '\0') << "\n" << rule << "\n";
        std::ofstream(FPath / "zone.tab", std::ios::app) << "XX\t+0000+00000\t" << name << "\n";
    }
    std::string Path() const { return FPath.string(); }

private:
    fs::path FPath;
};

using List = vcl::Owned<vcl::TStringList>;

std::vector<vcl::String> Lines(const vcl::TStrings& list)
{
    std::vector<vcl::String> lines;
    for (int i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetStrings(i));
    return lines;
}

}  // namespace

TEST(MoxTimeZoneTest, LocalBiasFollowsTheZoneAndTheClock)
{
    struct Case { const char* Name; const char* TZ; vcl::TDateTime Now; vcl::Integer Bias; const char* Difference; };
    const Case cases[] = {
        {"PosixEastern", "EST5", D(2026, 7, 1, 12), 300, "-0500"},
        {"Utc", "UTC0", D(2026, 1, 1), 0, "+0000"},
        {"HalfHourEast", "IST-5:30", D(2026, 1, 1), -330, "+0530"},
        {"BerlinWinter", "CET-1CEST,M3.5.0,M10.5.0/3", D(2026, 1, 15, 12), -60, "+0100"},
        {"BerlinSummer", "CET-1CEST,M3.5.0,M10.5.0/3", D(2026, 7, 15, 12), -120, "+0200"},
        {"NewYorkSummer", "EST5EDT,M3.2.0,M11.1.0", D(2026, 7, 15, 12), 240, "-0400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EnvGuard tz("TZ", c.TZ);
        const vcl::FixedClock clock(c.Now);
        EXPECT_EQ(GetLocalTZBias(), c.Bias);
        EXPECT_EQ(GetRFC822Difference(), c.Difference);
    }
}

TEST(MoxTimeZoneTest, RFC822Texts)
{
    const vcl::LocaleGuard locale("de-DE");
    const vcl::TDateTime moment = D(2002, 3, 5, 14, 7, 9);
    EXPECT_EQ(RFC822DateTime2Str(moment, 300), "Tue, 05 Mar 2002 14:07:09 -0500");
    EXPECT_EQ(RFC822DateTime2LongStr(moment, 300), "Tuesday, 05 March 2002 14:07:09 -0500");
    EXPECT_EQ(RFC822DateTime2Str(moment, -330), "Tue, 05 Mar 2002 14:07:09 +0530");
    EXPECT_EQ(LocalRFC822DateTime2Str(moment, -60), "Di, 05 Mrz 2002 14:07:09 +0100");
    EXPECT_EQ(LocalRFC822DateTime2LongStr(moment, 0), "Dienstag, 05 M\xE4rz 2002 14:07:09 +0000");
    EXPECT_EQ(RFC822DateTime2Str(D(1, 1, 1), 0), "Mon, 01 Jan 0001 00:00:00 +0000");
}

TEST(MoxTimeZoneTest, ZoneFilesGiveNamesAndBiases)
{
    ZoneDirectory dir;
    dir.AddZone("Test/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3");
    dir.AddZone("Test/Tehran", "<+0330>-3:30");
    dir.AddZone("Test/NewYork", "EST5EDT,M3.2.0,M11.1.0");
    dir.AddZone("Test/Odd", "ABC+3:15DEF+2,M3.5.0,M10.5.0");
    dir.AddZone("Test/Utc", "UTC0");
    dir.AddZone("Test/Broken", "CET-1", "NotTZ");  // not a zone file: left out
    dir.AddZone("Test/NoRule", "!!");              // unreadable rule: left out
    const EnvGuard tzdir("TZDIR", dir.Path());
    const TMoxTimeZoneArray zones = GetTimeZoneArray();

    struct Case { const char* Key; const char* Display; const char* Standard; const char* Daylight; int Bias; int DaylightBias; };
    const Case cases[] = {
        {"Test/Berlin", "(GMT+01:00) Test/Berlin", "CET", "CEST", -60, -60},
        {"Test/Tehran", "(GMT+03:30) Test/Tehran", "+0330", "", -210, 0},
        {"Test/NewYork", "(GMT-05:00) Test/NewYork", "EST", "EDT", 300, -60},
        {"Test/Odd", "(GMT-03:15) Test/Odd", "ABC", "DEF", 195, -75},
        {"Test/Utc", "(GMT) Test/Utc", "UTC", "", 0, 0},
    };
    ASSERT_EQ(zones.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        const TMoxTimeZone* z = Find(zones, c.Key);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->DisplayName, c.Display);
        EXPECT_EQ(z->StandardName, c.Standard);
        EXPECT_EQ(z->DaylightName, c.Daylight);
        EXPECT_EQ(z->Bias, c.Bias);
        EXPECT_EQ(z->StandardBias, 0);
        EXPECT_EQ(z->DaylightBias, c.DaylightBias);
    }
    // West to east.
    std::vector<vcl::String> order;
    for (const TMoxTimeZone& z : zones)
        order.push_back(z.KeyName);
    EXPECT_EQ(order, (std::vector<vcl::String>{"Test/NewYork", "Test/Odd", "Test/Utc", "Test/Berlin",
                                               "Test/Tehran"}));
}

TEST(MoxTimeZoneTest, DaylightTimeFollowsTheDatesOfTheZonesRule)
{
    ZoneDirectory dir;
    dir.AddZone("Test/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3");
    dir.AddZone("Test/NewYork", "EST5EDT,M3.2.0,M11.1.0");
    dir.AddZone("Test/Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3");
    dir.AddZone("Test/Jerusalem", "IST-2IDT,M3.4.4/26,M10.5.0");
    dir.AddZone("Test/Cairo", "EET-2EEST,M4.5.5/0,M10.5.4/24");
    dir.AddZone("Test/Julian", "AAA0BBB,J60/0,J300/0");
    dir.AddZone("Test/ZeroBased", "AAA0BBB,59/0,300/0");
    dir.AddZone("Test/Tokyo", "JST-9");
    dir.AddZone("Test/BadDates", "CET-1CEST,M13.5.0,M10.5.0");  // no 13th month: left out
    const EnvGuard tzdir("TZDIR", dir.Path());
    const TMoxTimeZoneArray zones = GetTimeZoneArray();
    EXPECT_EQ(Find(zones, "Test/BadDates"), nullptr);

    struct Case { const char* Key; vcl::TDateTime UTC; bool Daylight; int Bias; };
    const vcl::TDateTime second = 1.0 / 86400;
    const Case cases[] = {
        // Last Sunday of March 02:00 CET and of October 03:00 CEST, both 01:00 UTC.
        {"Test/Berlin", D(2024, 3, 31, 1) - second, false, -60},
        {"Test/Berlin", D(2024, 3, 31, 1), true, -120},
        {"Test/Berlin", D(2024, 10, 27, 1) - second, true, -120},
        {"Test/Berlin", D(2024, 10, 27, 1), false, -60},
        // Second Sunday of March 02:00 EST, first Sunday of November 02:00 EDT.
        {"Test/NewYork", D(2024, 3, 10, 7) - second, false, 300},
        {"Test/NewYork", D(2024, 3, 10, 7), true, 240},
        {"Test/NewYork", D(2024, 11, 3, 6), false, 300},
        // Daylight time over the southern summer: from the first Sunday of
        // October 02:00 AEST to the first Sunday of April 03:00 AEDT.
        {"Test/Sydney", D(2024, 1, 15), true, -660},
        {"Test/Sydney", D(2024, 4, 6, 16) - second, true, -660},
        {"Test/Sydney", D(2024, 4, 6, 16), false, -600},
        {"Test/Sydney", D(2024, 7, 1), false, -600},
        {"Test/Sydney", D(2024, 10, 5, 16), true, -660},
        // Hour 26 of the fourth Thursday of March: Friday 02:00 IST.
        {"Test/Jerusalem", D(2024, 3, 28, 23, 59), false, -120},
        {"Test/Jerusalem", D(2024, 3, 29), true, -180},
        // Hour 24 of the last Thursday of October ends it.
        {"Test/Cairo", D(2024, 4, 25, 22), true, -180},
        {"Test/Cairo", D(2024, 10, 31, 21) - second, true, -180},
        {"Test/Cairo", D(2024, 10, 31, 21), false, -120},
        // J60 is 1 March in every year; day 59 from 0 is 29 February in a
        // leap year.
        {"Test/Julian", D(2024, 2, 29, 12), false, 0},
        {"Test/Julian", D(2024, 3, 1), true, -60},
        {"Test/ZeroBased", D(2024, 2, 29), true, -60},
        {"Test/ZeroBased", D(2023, 2, 28, 23), false, 0},
        {"Test/Tokyo", D(2024, 7, 1), false, -540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + vcl::DateTimeToStr(c.UTC));
        const TMoxTimeZone* z = Find(zones, c.Key);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(IsDaylightTime(*z, c.UTC), c.Daylight);
        EXPECT_EQ(GetTimeZoneBias(*z, c.UTC), c.Bias);
    }
}

TEST(MoxTimeZoneTest, UtcNowIsTheClocksLocalTimePlusTheLocalBias)
{
    const EnvGuard tz("TZ", "Europe/Berlin");
    const vcl::FixedClock summer(D(2024, 7, 1, 12));
    EXPECT_NEAR(NowUTC(), D(2024, 7, 1, 10), 1e-9);
}

TEST(MoxTimeZoneTest, BuiltInTableWithoutADatabase)
{
    const fs::path empty = fs::temp_directory_path() / ("moxtz-empty-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    const EnvGuard tzdir("TZDIR", empty.string());
    const TMoxTimeZoneArray zones = GetTimeZoneArray();
    fs::remove_all(empty);
    EXPECT_EQ(zones.size(), 55u);
    const TMoxTimeZone* berlin = Find(zones, "Europe/Berlin");
    ASSERT_NE(berlin, nullptr);
    EXPECT_EQ(berlin->DisplayName, "(GMT+01:00) Europe/Berlin");
    EXPECT_EQ(berlin->DaylightName, "CEST");
    EXPECT_EQ(berlin->DaylightBias, -60);
    const TMoxTimeZone* kolkata = Find(zones, "Asia/Kolkata");
    ASSERT_NE(kolkata, nullptr);
    EXPECT_EQ(kolkata->Bias, -330);
    EXPECT_EQ(kolkata->DaylightBias, 0);
    // The built-in rules carry their daylight dates too.
    EXPECT_TRUE(IsDaylightTime(*berlin, D(2024, 7, 1)));
    EXPECT_FALSE(IsDaylightTime(*berlin, D(2024, 1, 1)));
    EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end(), [](const TMoxTimeZone& a, const TMoxTimeZone& b) {
        return a.Bias > b.Bias;
    }));
}

TEST(MoxTimeZoneTest, SystemDatabaseWhenPresent)
{
    if (!fs::exists("/usr/share/zoneinfo/zone.tab"))
        GTEST_SKIP() << "no system zone database";
    const EnvGuard tzdir("TZDIR", "/usr/share/zoneinfo");
    const TMoxTimeZoneArray zones = GetTimeZoneArray();
    EXPECT_GT(zones.size(), 300u);
    const TMoxTimeZone* berlin = Find(zones, "Europe/Berlin");
    ASSERT_NE(berlin, nullptr);
    EXPECT_EQ(berlin->StandardName, "CET");
    EXPECT_EQ(berlin->Bias, -60);
    ASSERT_NE(Find(zones, "UTC"), nullptr);
}

TEST(MoxTimeZoneTest, StringListsFromTheTable)
{
    ZoneDirectory dir;
    dir.AddZone("Test/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3");
    dir.AddZone("Test/Paris", "CET-1CEST,M3.5.0,M10.5.0/3");
    dir.AddZone("Test/Tokyo", "JST-9");
    const EnvGuard tzdir("TZDIR", dir.Path());
    List list(new vcl::TStringList);
    list->Add("stale");

    GetTimeZoneStrings(list.get());
    EXPECT_EQ(Lines(*list), (std::vector<vcl::String>{"Test/Berlin", "Test/Paris", "Test/Tokyo"}));
    GetTimeZoneStandardStrings(list.get());
    EXPECT_EQ(Lines(*list), (std::vector<vcl::String>{"CET", "JST"}));
    GetTimeZoneDaylightStrings(list.get());
    EXPECT_EQ(Lines(*list), (std::vector<vcl::String>{"CEST"}));

    TMoxTimeZoneArray zones = GetTimeZoneArray();
    zones[0].DisplayName = "(UTC+01:00) Test/Berlin";
    GetTimeZoneDisplayStrings(zones, list.get());
    EXPECT_EQ(Lines(*list), (std::vector<vcl::String>{"(UTC+01:00) Test/Berlin",
                                                      "(GMT+01:00) Test/Paris",
                                                      "(GMT+09:00) Test/Tokyo"}));
}
