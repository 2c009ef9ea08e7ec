// The plain combo boxes as a dialog uses them: the value each holds and the
// OnValueChange it reports, the general combo's text, Esc and read-only,
// and how each looks with its list dropped down (the behaviour they share
// with the data-aware twins is in tests/db/ComboTwinsTest.cpp).
#include "sibling/MoxComboBox.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

using Names = std::vector<String>;

class MoxComboBoxTest : public FormFixture {
protected:
    template <class T>
    T& Add(const String& Name)
    {
        auto* combo = new T(&GetForm());
        combo->SetName(Name);
        combo->SetParent(&GetForm());
        combo->SetBounds(8, FNextTop, combo->GetWidth(), 21);
        FNextTop += 28;
        return *combo;
    }
    TMoxComboBox& Cities()
    {
        auto& combo = Add<TMoxComboBox>("Cities");
        for (const char* city : {"Oslo", "Paris", "Rome"})
            combo.GetItems()->Add(city);
        return combo;
    }
    TEdit& Next()
    {
        auto* edit = new TEdit(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetTop(300);
        return *edit;
    }

    EventLog Log;
    int32_t FNextTop = 8;
};

// ---------------------------------------------------------------- the value

TEST_F(MoxComboBoxTest, TheGeneralCombosTextIsItsValue)
{
    TMoxComboBox& combo = Cities();
    combo.SetText("Rome");
    EXPECT_EQ(combo.GetItemIndex(), 2);
    // A text that is no item shows as typed, with nothing selected.
    combo.SetText("Lima");
    EXPECT_EQ(combo.GetText(), "Lima");
    EXPECT_EQ(combo.GetItemIndex(), -1);
    // A drop-down list holds items only.
    combo.SetStyle(csDropDownList);
    combo.SetText("Lima");
    EXPECT_EQ(combo.GetText(), "");
    combo.SetText("Oslo");
    EXPECT_EQ(combo.GetText(), "Oslo");
}

TEST_F(MoxComboBoxTest, OnValueChangeReportsEachChangeOnceByUserOrProgram)
{
    TMoxComboBox& combo = Cities();
    combo.SetOnValueChange(Log.Notify("Value"));
    combo.SetOnChange(Log.Notify("Change"));
    combo.SetText("Paris");
    combo.SetText("Paris");  // no change
    combo.SetItemIndex(2);
    EXPECT_EQ(Log, (Names{"Value", "Value"}));
    Log.Clear();
    Focus(combo);
    Type("ab");
    EXPECT_EQ(Log, (Names{"Change", "Value", "Change", "Value"}));
    EXPECT_EQ(combo.GetText(), "ab");
}

TEST_F(MoxComboBoxTest, CodedCombosReportTheirValueNotTheirLook)
{
    TMoxMonthComboBox& months = Add<TMoxMonthComboBox>("Months");
    TMoxDOWComboBox& days = Add<TMoxDOWComboBox>("Days");
    TMoxCountryComboBox& countries = Add<TMoxCountryComboBox>("Countries");
    months.SetOnValueChange(Log.Notify("Month"));
    days.SetOnValueChange(Log.Notify("DOW"));
    countries.SetOnValueChange(Log.Notify("Country"));
    months.SetMonth(5);
    months.SetMonthFormat(mfNumber);  // the same month, shown otherwise
    EXPECT_EQ(months.GetText(), "5");
    months.SetMonthLong("May");       // the same month by name
    months.SetMonth(13);              // ignored
    days.SetDOW(1);
    days.SetISO8601(true);            // the same number, another day
    EXPECT_EQ(days.GetDOWLong(), "Monday");
    countries.SetISOA2("no");
    countries.SetDisplayName("Norway");
    countries.SetISOA2("XX");         // unknown: none
    EXPECT_EQ(countries.GetText(), "");
    EXPECT_EQ(Log, (Names{"Month", "DOW", "Country", "Country"}));
}

TEST_F(MoxComboBoxTest, AFormFileSetsTheValueWithoutReportingIt)
{
    TMoxComboBox& combo = Cities();
    combo.SetText("Rome");
    combo.SetFlat(true);
    combo.SetColorList(clYellow);
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("Text = 'Rome'"), String::npos) << text;
    combo.Free();
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TMoxComboBox*>(copy->FindComponent("Cities"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetText(), "Rome");
    EXPECT_EQ(read->GetItemIndex(), 2);
    EXPECT_TRUE(read->GetFlat());
    EXPECT_EQ(read->GetColorList(), clYellow);
    // Where the form left it is no change; the next one is.
    read->SetOnValueChange(Log.Notify("Value"));
    read->SetText("Rome");
    read->SetText("Oslo");
    EXPECT_EQ(Log, (Names{"Value"}));
}

// ---------------------------------------------------------------- keys

TEST_F(MoxComboBoxTest, EscapeBringsBackTheValueTheComboHadOnEntry)
{
    TMoxMonthComboBox& months = Add<TMoxMonthComboBox>("Months");
    months.SetMonth(3);
    months.SetOnValueChange(Log.Notify("Month"));
    Focus(months);
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(months.GetMonth(), 5);
    Press(VK_ESCAPE);
    EXPECT_EQ(months.GetMonth(), 3);
    EXPECT_EQ(months.GetText(), "March");
    EXPECT_EQ(Log, (Names{"Month", "Month", "Month"}));
}

TEST_F(MoxComboBoxTest, AReadOnlyComboKeepsItsValueAndLeavesTheTabOrder)
{
    TMoxCountryComboBox& countries = Add<TMoxCountryComboBox>("Countries");
    countries.SetISOA2("FR");
    countries.SetReadOnly(true);
    countries.SetOnValueChange(Log.Notify("Country"));
    EXPECT_FALSE(countries.GetTabStop());
    EXPECT_EQ(countries.GetColor(), countries.GetColorRO());
    Focus(countries);
    Type("N");
    Press(VK_DOWN);
    EXPECT_EQ(countries.GetISOA2(), "FR");
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_TRUE(Log.Empty());
    countries.SetReadOnly(false);
    Press(VK_DOWN);
    EXPECT_EQ(countries.GetISOA2(), "GF");
    EXPECT_EQ(Log, (Names{"Country"}));
}

TEST_F(MoxComboBoxTest, EnterMovesOnOnlyAsTab)
{
    TMoxComboBox& combo = Cities();
    TEdit& next = Next();
    Focus(combo);
    Press(VK_RETURN);
    EXPECT_TRUE(combo.Focused());
    const SettingGuard enterAsTab(MoxEnterAsTab, true);
    Press(VK_RETURN);
    EXPECT_TRUE(next.Focused());
}

// ---------------------------------------------------------------- look

TEST_F(MoxComboBoxTest, DroppedDownTheListShowsTheSuitesListColours)
{
    GetForm().SetBounds(0, 0, 320, 260);
    struct Case {
        const char* Name;
        TMoxCustomComboBox* Combo;
    };
    TMoxComboBox& cities = Cities();
    cities.SetText("Paris");
    TMoxMonthComboBox& months = Add<TMoxMonthComboBox>("Months");
    months.SetMonth(2);
    TMoxDOWComboBox& days = Add<TMoxDOWComboBox>("Days");
    days.SetISO8601(true);
    days.SetDOW(3);
    TMoxCountryComboBox& countries = Add<TMoxCountryComboBox>("Countries");
    countries.SetISOA2("DE");
    countries.SetFlat(true);
    const Case cases[] = {
        {"MoxComboBox", &cities}, {"MoxMonthComboBox", &months}, {"MoxDOWComboBox", &days},
        {"MoxCountryComboBox", &countries}};
    // The first picture makes the objects the form keeps (its fonts).
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxComboBoxes.png");
    const int gdi = LiveGdiObjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Focus(*c.Combo);
        Press(VK_DOWN, {ssAlt});
        ASSERT_TRUE(c.Combo->GetDroppedDown());
        Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/" + c.Name + "_Dropped.png");
        Press(VK_ESCAPE);
        EXPECT_FALSE(c.Combo->GetDroppedDown());
    }
    EXPECT_EQ(LiveGdiObjects(), gdi);
}

}  // namespace
}  // namespace moxlyr
