// The time label: the time in a zone with its daylight time, kept current
// by the platform timer as the test clock moves, the zone chosen by key or
// by display name, names the table does not know, and the form file.
#include "sibling/MoxTimeStatusLabel.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/win32/WinApi.h"

#include "EnvGuard.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace moxlyr;
using namespace vcl;
namespace fs = std::filesystem;
using siblingtest::EnvGuard;

namespace {

class MoxTimeStatusLabelTest : public vcl::testing::FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        fs::create_directories(FEmptyZoneDir);
    }
    void TearDown() override
    {
        SetClock(nullptr);
        fs::remove_all(FEmptyZoneDir);
        FormFixture::TearDown();
    }

    // The clock reads Start (local time, here UTC) and then moves with the
    // platform's tick count, which AdvanceClock drives.
    void StartClock(TDateTime Start)
    {
        const DWORD ticks = GetTickCount();
        SetClock([Start, ticks] { return Start + (GetTickCount() - ticks) / 86400000.0; });
    }

    TMoxTimeStatusLabel* MakeLabel(const String& Key)
    {
        auto* label = new TMoxTimeStatusLabel(&GetForm());
        label->SetParent(&GetForm());
        label->SetTimeFormat("hh:nn:ss");
        label->SetShowZoneName(true);
        label->SetKeyName(Key);
        return label;
    }

    // The built-in zone table (no database in an empty folder), and a local
    // zone of UTC, so that every figure below is the same on any machine.
    const fs::path FEmptyZoneDir = fs::temp_directory_path() / ("moxtzlabel-" + std::to_string(::getpid()));
    const EnvGuard FZoneDir{"TZDIR", FEmptyZoneDir.string()};
    const EnvGuard FLocal{"TZ", "UTC"};
};

TEST_F(MoxTimeStatusLabelTest, ShowsTheZonesTimeAndKeepsItCurrentOnTheTimer)
{
    StartClock(EncodeDate(2024, 7, 1) + EncodeTime(10, 0, 0, 0));
    TMoxTimeStatusLabel* berlin = MakeLabel("Europe/Berlin");
    EXPECT_EQ(berlin->GetCaption(), "12:00:00 CEST");
    EXPECT_EQ(berlin->GetDisplayName(), "(GMT+01:00) Europe/Berlin");
    EXPECT_EQ(berlin->GetBias(), -120);
    vcl::testing::AdvanceClock(1000);
    EXPECT_EQ(berlin->GetCaption(), "12:00:01 CEST");
    vcl::testing::AdvanceClock(59000);
    EXPECT_EQ(berlin->GetCaption(), "12:01:00 CEST");

    berlin->SetInterval(0);
    vcl::testing::AdvanceClock(5000);
    EXPECT_EQ(berlin->GetCaption(), "12:01:00 CEST");
    berlin->SetInterval(60000);
    vcl::testing::AdvanceClock(60000);
    EXPECT_EQ(berlin->GetCaption(), "12:02:05 CEST");
}

TEST_F(MoxTimeStatusLabelTest, ZonesKeepTheirOwnDaylightTime)
{
    struct Case { const char* Key; int Month; const char* Caption; };
    const Case cases[] = {
        {"Europe/Berlin", 1, "11:00:00 CET"},
        {"America/New_York", 7, "06:00:00 EDT"},
        {"America/New_York", 1, "05:00:00 EST"},
        {"Australia/Sydney", 1, "21:00:00 AEDT"},
        {"Australia/Sydney", 7, "20:00:00 AEST"},
        {"Asia/Kolkata", 7, "15:30:00 IST"},
        {"", 7, "10:00:00 +0000"},  // no key: local time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.Key) + " in month " + IntToStr(c.Month));
        StartClock(EncodeDate(2024, Word(c.Month), 1) + EncodeTime(10, 0, 0, 0));
        EXPECT_EQ(MakeLabel(c.Key)->GetCaption(), c.Caption);
    }
}

TEST_F(MoxTimeStatusLabelTest, DisplayNameChoosesTheZoneToo)
{
    StartClock(EncodeDate(2024, 7, 1) + EncodeTime(10, 0, 0, 0));
    TMoxTimeStatusLabel* label = MakeLabel("");
    label->SetDisplayName("(GMT+09:00) Asia/Tokyo");
    EXPECT_EQ(label->GetKeyName(), "Asia/Tokyo");
    EXPECT_EQ(label->GetCaption(), "19:00:00 JST");
    label->SetDisplayName("");
    EXPECT_EQ(label->GetKeyName(), "");
    EXPECT_EQ(label->GetCaption(), "10:00:00 +0000");
}

TEST_F(MoxTimeStatusLabelTest, UnknownZoneIsRefusedButAFormFileKeepsIt)
{
    StartClock(EncodeDate(2024, 7, 1) + EncodeTime(10, 0, 0, 0));
    TMoxTimeStatusLabel* label = MakeLabel("Asia/Tokyo");
    EXPECT_TRUE(vcl::testing::ThrowsWithMessage<EConvertError>([&] { label->SetKeyName("Mars/Olympus"); },
                                                          "'Mars/Olympus' is not a known time zone"));
    EXPECT_TRUE(vcl::testing::ThrowsWithMessage<EConvertError>([&] { label->SetDisplayName("(GMT+99:00) Nowhere"); },
                                                          "'(GMT+99:00) Nowhere' is not a known time zone"));
    EXPECT_EQ(label->GetKeyName(), "Asia/Tokyo");
    EXPECT_EQ(label->GetCaption(), "19:00:00 JST");

    const String text = "object Clock: TMoxTimeStatusLabel\r\n  Left = 0\r\n  Top = 0\r\n  Width = 100\r\n"
                        "  Height = 13\r\n  KeyName = 'Mars/Olympus'\r\nend\r\n";
    Owned<TComponent> read(ReadComponentText(text, nullptr));
    auto* clock = dynamic_cast<TMoxTimeStatusLabel*>(read.get());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetKeyName(), "Mars/Olympus");
    EXPECT_EQ(clock->GetDisplayName(), "");
    EXPECT_EQ(clock->GetCaption(), "10:00:00 AM");  // local time, in the locale's long time format
    EXPECT_EQ(WriteComponentText(clock), text);
}

TEST_F(MoxTimeStatusLabelTest, FormFileStoresTheKeyNotTheDisplayName)
{
    StartClock(EncodeDate(2024, 7, 1) + EncodeTime(10, 0, 0, 0));
    GetForm().SetName("Form1");
    TMoxTimeStatusLabel* label = MakeLabel("Europe/London");
    label->SetName("London");
    label->SetInterval(500);
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("    KeyName = 'Europe/London'\r\n    TimeFormat = 'hh:nn:ss'\r\n"
                        "    ShowZoneName = True\r\n    Interval = 500\r\n"),
              String::npos)
        << text;
    EXPECT_EQ(text.find("DisplayName"), String::npos) << text;
    EXPECT_EQ(text.find("Caption", text.find("object London")), String::npos) << text;
    Owned<TForm> copy(new TForm(nullptr));
    ReadComponentTextInto(copy.get(), text);
    auto* read = dynamic_cast<TMoxTimeStatusLabel*>(copy->FindComponent("London"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCaption(), "11:00:00 BST");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

TEST_F(MoxTimeStatusLabelTest, FreedLabelStopsItsTimer)
{
    StartClock(EncodeDate(2024, 7, 1));
    MakeLabel("UTC")->Free();
    vcl::testing::AdvanceClock(3000);  // a tick reaching the freed label would be caught here
}

}  // namespace
