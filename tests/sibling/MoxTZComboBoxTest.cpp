// The time-zone combo over the built-in zone table (the test points TZDIR
// at a folder that does not exist): its list, the four names that choose a
// zone, the notation for GMT, the user's choice and form files.
#include "sibling/MoxTZComboBox.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

using Names = std::vector<String>;

class MoxTZComboBoxTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (const char* old = std::getenv("TZDIR"))
            FOldDir = old;
        ::setenv("TZDIR", "/nonexistent/moxlyr-zones", 1);
    }
    void TearDown() override
    {
        if (FOldDir)
            ::setenv("TZDIR", FOldDir->c_str(), 1);
        else
            ::unsetenv("TZDIR");
        FormFixture::TearDown();
    }
    TMoxTZComboBox& Make()
    {
        auto* combo = new TMoxTZComboBox(&GetForm());
        combo->SetName("Zones");
        combo->SetParent(&GetForm());
        combo->SetBounds(8, 8, combo->GetWidth(), 21);
        return *combo;
    }

    EventLog Log;

private:
    std::optional<std::string> FOldDir;
};

TEST_F(MoxTZComboBoxTest, ListsTheZonesWestToEastByDisplayName)
{
    TMoxTZComboBox& combo = Make();
    TStrings* items = combo.GetItems();
    ASSERT_EQ(items->GetCount(), Integer(combo.GetZones().size()));
    EXPECT_EQ(items->GetCount(), 55);
    EXPECT_EQ(items->GetStrings(0), "(GMT-11:00) Pacific/Pago_Pago");
    EXPECT_EQ(items->GetStrings(items->GetCount() - 1), "(GMT+14:00) Pacific/Kiritimati");
    EXPECT_NE(items->IndexOf("(GMT) Europe/London"), -1);
    // Nothing is chosen at first.
    EXPECT_EQ(combo.GetKeyName(), "");
    EXPECT_EQ(combo.GetItemIndex(), -1);
}

TEST_F(MoxTZComboBoxTest, EachNameChoosesAZone)
{
    TMoxTZComboBox& combo = Make();
    struct Case {
        const char* Name;
        void (TMoxTZComboBox::*Set)(const String&);
        const char* Value;
        const char* Key;  // the zone chosen afterwards
    };
    const Case cases[] = {
        {"KeyName", &TMoxTZComboBox::SetKeyName, "europe/berlin ", "Europe/Berlin"},
        {"StandardNameTheZoneHasKeepsIt", &TMoxTZComboBox::SetStandardName, "CET", "Europe/Berlin"},
        {"StandardNameChoosesTheFirstZoneWithIt", &TMoxTZComboBox::SetStandardName, "EET", "Africa/Cairo"},
        {"DaylightName", &TMoxTZComboBox::SetDaylightName, "EDT", "America/New_York"},
        {"DisplayName", &TMoxTZComboBox::SetDisplayName, "(GMT+09:00) Asia/Tokyo", "Asia/Tokyo"},
        {"AnUnknownNameChoosesNone", &TMoxTZComboBox::SetKeyName, "Mars/Olympus", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (combo.*c.Set)(c.Value);
        EXPECT_EQ(combo.GetKeyName(), c.Key);
        EXPECT_EQ(combo.GetText(), combo.GetDisplayName());
    }
    combo.SetKeyName("America/New_York");
    EXPECT_EQ(combo.GetDisplayName(), "(GMT-05:00) America/New_York");
    EXPECT_EQ(combo.GetStandardName(), "EST");
    EXPECT_EQ(combo.GetDaylightName(), "EDT");
    EXPECT_EQ(combo.GetBias(), 300);
    EXPECT_EQ(combo.GetZone().DaylightBias, -60);
}

TEST_F(MoxTZComboBoxTest, GMTStrNamesGMTInEveryDisplayName)
{
    EXPECT_EQ(TimeZoneDisplayName("(GMT) Etc/GMT", "UTC"), "(UTC) Etc/GMT");
    EXPECT_EQ(TimeZoneDisplayName("(GMT+01:00) Europe/Berlin", "GMT"), "(GMT+01:00) Europe/Berlin");
    TMoxTZComboBox& combo = Make();
    combo.SetKeyName("Europe/Berlin");
    combo.SetOnValueChange(Log.Notify("Zone"));
    combo.SetGMTStr("UTC");
    EXPECT_EQ(combo.GetText(), "(UTC+01:00) Europe/Berlin");
    EXPECT_EQ(combo.GetDisplayName(), "(UTC+01:00) Europe/Berlin");
    EXPECT_EQ(combo.GetItems()->GetStrings(0), "(UTC-11:00) Pacific/Pago_Pago");
    EXPECT_EQ(combo.GetItemIndex(), combo.GetItems()->IndexOf("(UTC+01:00) Europe/Berlin"));
    // The combo's own notation chooses; the zone stays, so no change.
    combo.SetDisplayName("(UTC-05:00) America/New_York");
    EXPECT_EQ(combo.GetKeyName(), "America/New_York");
    EXPECT_EQ(Log, (Names{"Zone"}));
}

TEST_F(MoxTZComboBoxTest, TheUserChoosesAZoneFromTheList)
{
    TMoxTZComboBox& combo = Make();
    combo.SetKeyName("Europe/Berlin");
    combo.SetOnValueChange(Log.Notify("Zone"));
    Focus(combo);
    Press(VK_DOWN);
    EXPECT_EQ(combo.GetKeyName(), "Europe/Paris");
    EXPECT_EQ(combo.GetStandardName(), "CET");
    Press(VK_ESCAPE);
    EXPECT_EQ(combo.GetKeyName(), "Europe/Berlin");
    EXPECT_EQ(Log, (Names{"Zone", "Zone"}));
}

TEST_F(MoxTZComboBoxTest, AFormFileStoresTheKeyNameAndTheNotation)
{
    TMoxTZComboBox& combo = Make();
    combo.SetGMTStr("UTC");
    combo.SetKeyName("Asia/Tokyo");
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("GMTStr = 'UTC'"), String::npos) << text;
    EXPECT_NE(text.find("KeyName = 'Asia/Tokyo'"), String::npos) << text;
    EXPECT_EQ(text.find("StandardName"), String::npos) << text;
    combo.Free();
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TMoxTZComboBox*>(copy->FindComponent("Zones"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetDisplayName(), "(UTC+09:00) Asia/Tokyo");
    EXPECT_EQ(read->GetStandardName(), "JST");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

TEST_F(MoxTZComboBoxTest, DroppedDownTheListOpensOnTheChosenZone)
{
    GetForm().SetBounds(0, 0, 300, 200);
    TMoxTZComboBox& combo = Make();
    combo.SetKeyName("Europe/Berlin");
    combo.SetFlat(true);
    Focus(combo);
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(combo.GetDroppedDown());
    EXPECT_EQ(SendMessage(combo.GetHandle(), CB_GETTOPINDEX, 0, 0), combo.GetItemIndex());
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxTZComboBox_Dropped.png");
    Press(VK_ESCAPE);
}

}  // namespace
}  // namespace moxlyr
