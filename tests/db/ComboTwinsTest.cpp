// Every combo family twice: the plain combo of the sibling package and its
// data-aware twin get the same input (an item chosen with the mouse or the
// arrows, typed text, Esc, a read-only box), and both must show the same
// text once the focus has left and hold the same value (the data-aware one
// in its field).
#include "db/MoxLyrDbComboBox.h"
#include "db/MoxLyrDbCountryComboBox.h"
#include "db/MoxLyrDbDateTimeComboBox.h"
#include "sibling/MoxComboBox.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

// What the user does once the combo has the focus.
using Input = std::function<void(TCustomComboBox&)>;

struct Step {
    const char* Name;
    Input Do;
    bool ReadOnly = false;
};

// Opens the list with its button, scrolls it to its top as a user would
// with the scroll bar, and clicks the item.
void PickWithMouse(TCustomComboBox& Combo, int32_t Item)
{
    Click(Combo, TPoint{Combo.GetWidth() - 8, Combo.GetHeight() / 2});
    if (Combo.GetDroppedDown())
        SendMessage(Combo.GetHandle(), CB_SETTOPINDEX, 0, 0);
    const int32_t height = Combo.GetItemHeight();
    Click(Combo, TPoint{5, Combo.GetHeight() + Item * height + height / 2});
}

const Input ArrowDown = [](TCustomComboBox&) { Press(VK_DOWN); };
const Input ArrowUp = [](TCustomComboBox&) { Press(VK_UP); };
const Input PickFirst = [](TCustomComboBox& c) { PickWithMouse(c, 0); };
const Input ArrowThenEscape = [](TCustomComboBox&) {
    Press(VK_DOWN);
    Press(VK_ESCAPE);
};

class ComboTwinsTest : public DbFormFixture {
protected:
    // Gives the focus to Combo, runs the step, tabs away; returns the text
    // the combo shows then.
    String Drive(TCustomComboBox& Combo, const Step& S)
    {
        TEdit& next = AddEdit("Next");
        Focus(Combo);
        S.Do(Combo);
        Tab();
        EXPECT_NE(GetForm().GetActiveControl(), &Combo) << S.Name << ": " << LastHandledMessage();
        const String shown = Combo.GetText();
        next.Free();
        return shown;
    }
    void SetField(const String& Name, const Variant& Value)
    {
        GetDataSet().Edit();
        GetField(Name).SetAsVariant(Value);
        GetDataSet().Post();
    }
    // The record's value after the step, and the record put back.
    Variant Stored(const String& Name)
    {
        const Variant value = GetField(Name).GetAsVariant();
        GetDataSet().Cancel();
        return value;
    }
};

TEST_F(ComboTwinsTest, GeneralCombosShowAndHoldTheSameText)
{
    struct Case {
        Step S;
        const char* Shown;
    };
    const Case cases[] = {
        {{"ArrowChoosesTheNextItem", ArrowDown}, "Rome"},
        {{"MouseChoosesAnItem", PickFirst}, "Oslo"},
        {{"TypedTextIsTheValue", [](TCustomComboBox&) { Type("Bergen"); }}, "Bergen"},
        {{"EscapeBringsTheValueBack", [](TCustomComboBox&) {
              Type("Ber");
              Press(VK_ESCAPE);
          }},
         "Paris"},
        {{"ReadOnlyRefusesKeysAndChoices",
          [](TCustomComboBox& c) {
              Type("x");
              Press(VK_DOWN);
              PickWithMouse(c, 0);
          },
          true},
         "Paris"},
    };
    const auto fill = [](TCustomComboBox& c) {
        for (const char* city : {"Oslo", "Paris", "Rome"})
            c.GetItems()->Add(city);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S.Name);
        auto& plain = AddControl<TMoxComboBox>("Plain");
        fill(plain);
        plain.SetText("Paris");
        plain.SetReadOnly(c.S.ReadOnly);
        auto& db = AddControl<TMoxDBComboBox>("Bound");
        fill(db);
        db.SetDataField("City");
        db.SetReadOnly(c.S.ReadOnly);
        EXPECT_EQ(Drive(plain, c.S), c.Shown);
        EXPECT_EQ(Drive(db, c.S), c.Shown);
        EXPECT_EQ(plain.GetText(), c.Shown);
        EXPECT_EQ(Stored("City").AsString(), c.Shown);
        plain.Free();
        db.Free();
    }
}

TEST_F(ComboTwinsTest, MonthCombosShowAndHoldTheSameMonth)
{
    struct Case {
        Step S;
        TMoxMonthFormatType Format;
        const char* Shown;
        Word Month;
    };
    const Case cases[] = {
        {{"ArrowChoosesTheNextMonth", ArrowDown}, mfLongName, "April", 4},
        {{"MouseChoosesJanuary", PickFirst}, mfShortName, "Jan", 1},
        {{"TypingChoosesByName", [](TCustomComboBox&) { Type("Ju"); }}, mfLongName, "June", 6},
        {{"NumbersAreItemsToo", ArrowUp}, mfNumber, "2", 2},
        {{"EscapeBringsTheMonthBack", ArrowThenEscape}, mfLongName, "March", 3},
        {{"ReadOnlyKeepsTheMonth", ArrowDown, true}, mfLongName, "March", 3},
    };
    SetField("Qty", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S.Name);
        auto& plain = AddControl<TMoxMonthComboBox>("Plain");
        plain.SetMonthFormat(c.Format);
        plain.SetMonth(3);
        plain.SetReadOnly(c.S.ReadOnly);
        auto& db = AddControl<TMoxDBMonthComboBox>("Bound");
        db.SetMonthFormat(c.Format);
        db.SetDataField("Qty");
        db.SetReadOnly(c.S.ReadOnly);
        EXPECT_EQ(Drive(plain, c.S), c.Shown);
        EXPECT_EQ(Drive(db, c.S), c.Shown);
        EXPECT_EQ(plain.GetMonth(), c.Month);
        EXPECT_EQ(Stored("Qty").AsInteger(), c.Month);
        plain.Free();
        db.Free();
    }
}

TEST_F(ComboTwinsTest, WeekdayCombosShowAndHoldTheSameWeekday)
{
    struct Case {
        Step S;
        bool ISO8601;
        const char* Shown;
        Word DOW;
    };
    const Case cases[] = {
        // Day 3 is Tuesday counted from Sunday, Wednesday counted from Monday.
        {{"ArrowChoosesTheNextDay", ArrowDown}, false, "Wednesday", 4},
        {{"IsoListStartsOnMonday", PickFirst}, true, "Monday", 1},
        {{"IsoListEndsOnSunday", [](TCustomComboBox&) { Press(VK_END); }}, true, "Sunday", 7},
        {{"EscapeBringsTheDayBack", ArrowThenEscape}, true, "Wednesday", 3},
    };
    SetField("Qty", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S.Name);
        auto& plain = AddControl<TMoxDOWComboBox>("Plain");
        plain.SetISO8601(c.ISO8601);
        plain.SetDOW(3);
        auto& db = AddControl<TMoxDBDOWComboBox>("Bound");
        db.SetISO8601(c.ISO8601);
        db.SetDataField("Qty");
        EXPECT_EQ(Drive(plain, c.S), c.Shown);
        EXPECT_EQ(Drive(db, c.S), c.Shown);
        EXPECT_EQ(plain.GetDOW(), c.DOW);
        EXPECT_EQ(Stored("Qty").AsInteger(), c.DOW);
        plain.Free();
        db.Free();
    }
}

TEST_F(ComboTwinsTest, CountryCombosShowAndHoldTheSameCountry)
{
    struct Case {
        Step S;
        const char* Shown;
        const char* Code;
    };
    const Case cases[] = {
        {{"ArrowChoosesTheNextCountryByName", ArrowDown}, "French Guiana", "GF"},
        {{"MouseChoosesTheFirstCountry", PickFirst}, "Afghanistan", "AF"},
        {{"TypingChoosesByName", [](TCustomComboBox&) { Type("Nor"); }}, "Norfolk Island", "NF"},
        {{"EscapeBringsTheCountryBack", ArrowThenEscape}, "France", "FR"},
        {{"ReadOnlyKeepsTheCountry", PickFirst, true}, "France", "FR"},
    };
    SetField("City", "FR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S.Name);
        auto& plain = AddControl<TMoxCountryComboBox>("Plain");
        plain.SetISOA2("fr");
        plain.SetReadOnly(c.S.ReadOnly);
        auto& db = AddControl<TMoxDbCountryComboBox>("Bound");
        db.SetDataField("City");
        db.SetReadOnly(c.S.ReadOnly);
        EXPECT_EQ(Drive(plain, c.S), c.Shown);
        EXPECT_EQ(Drive(db, c.S), c.Shown);
        EXPECT_EQ(plain.GetISOA2(), c.Code);
        EXPECT_EQ(Stored("City").AsString(), c.Code);
        plain.Free();
        db.Free();
    }
}

}  // namespace
}  // namespace moxlyr
