// The plain date and time edits and the date-time composite as a user and
// a form file see them: the composite's two parts, its value across the
// 1899 boundary, its null and read-only states, the events, form files and
// a picture. The clock stands at Friday 15 March 2024, 10:30, in en-US.
#include "sibling/MoxDateTimeEdit.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxDateTimeEditTest : public FormFixture {
protected:
    void SetUp() override
    {
        FClock.emplace(EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0));
        FormFixture::SetUp();
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        FClock.reset();
    }

    template <class T>
    T& Add(const String& Name, Integer Top)
    {
        auto* control = new T(&GetForm());
        control->SetName(Name);
        control->SetParent(&GetForm());
        control->SetLeft(8);
        control->SetTop(Top);
        return *control;
    }

private:
    LocaleGuard FLocale{"en-US"};
    std::optional<FixedClock> FClock;
};

TEST_F(MoxDateTimeEditTest, CompositeShowsItsValueInTwoParts)
{
    auto& edit = Add<TMoxDateTimeEdit>("DateTime1", 8);
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "3/15/2024");
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), "10:30 AM");
    // Before 1899-12-30 the fraction counts forward from the day.
    edit.SetDateTime(-1.25);
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "12/29/1899");
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), "6:00 AM");
    EXPECT_DOUBLE_EQ(edit.GetDateTime(), -1.25);
    // The date part fills what the time part leaves.
    EXPECT_EQ(edit.GetTimeEdit()->GetBoundsRect().Right, edit.GetClientWidth());
    EXPECT_EQ(edit.GetDateEdit()->GetWidth() + edit.GetTimeEdit()->GetWidth() + TMoxBaseDateTimeEdit::PartGap,
              edit.GetClientWidth());
}

TEST_F(MoxDateTimeEditTest, TypingInEitherPartReportsWhichChanged)
{
    auto& edit = Add<TMoxDateTimeEdit>("DateTime1", 8);
    std::vector<Integer> changes;
    edit.SetOnChange(TMoxChangeEvent([&](TObject*, Integer Index) { changes.push_back(Index); }));
    EventLog exits;
    edit.SetOnDateExit(exits.Notify("DateExit"));
    edit.SetOnTimeExit(exits.Notify("TimeExit"));
    Focus(*edit.GetDateEdit());
    Type("1/2");
    Tab();
    Type("2:00");
    Tab();
    // Each part reports each key and the formatted value its exit shows.
    EXPECT_EQ(changes, (std::vector<Integer>{0, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(exits, (std::vector<String>{"DateExit", "TimeExit"}));
}

TEST_F(MoxDateTimeEditTest, FocusingTheCompositeFocusesTheDatePart)
{
    auto& edit = Add<TMoxDateTimeEdit>("DateTime1", 8);
    Focus(edit);
    EXPECT_EQ(GetForm().GetActiveControl(), edit.GetDateEdit());
    Focus(*edit.GetTimeEdit());
    EXPECT_EQ(GetForm().GetActiveControl(), edit.GetTimeEdit());
}

TEST_F(MoxDateTimeEditTest, NullShowsInBothPartsUntilOneTakesAValue)
{
    auto& edit = Add<TMoxDateTimeEdit>("DateTime1", 8);
    Focus(*edit.GetDateEdit());
    Press('N', {ssCtrl});
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), MoxNullStr);
    Focus(*edit.GetTimeEdit());
    Type("9:15");
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "3/15/2024");
    Tab();
    EXPECT_NEAR(edit.GetDateTime(), EncodeDate(2024, 3, 15) + EncodeTime(9, 15, 0, 0), 1e-8);
}

TEST_F(MoxDateTimeEditTest, ReadOnlyPartsTakeNoTyping)
{
    auto& edit = Add<TMoxDateTimeEdit>("DateTime1", 8);
    edit.SetReadOnly(true);
    Focus(*edit.GetTimeEdit());
    Type("1");
    Press('N', {ssCtrl});
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), "10:30 AM");
    EXPECT_TRUE(edit.GetDateEdit()->GetReadOnly());
}

TEST_F(MoxDateTimeEditTest, PlainPartEditsTellTheirListeners)
{
    auto& month = Add<TMoxMonthEdit>("Month1", 8);
    EventLog log;
    month.SetOnValueChange(log.Notify("ValueChange"));
    Focus(month);
    Type("7");
    EXPECT_EQ(month.GetMonth(), 7);
    month.SetMonth(7);  // no change
    month.Today();
    EXPECT_EQ(log, (std::vector<String>{"ValueChange", "ValueChange"}));
    auto& date = Add<TMoxDateEdit>("Date1", 40);
    date.AddDays(1);
    EXPECT_EQ(date.GetText(), "3/16/2024");
    EXPECT_EQ(date.GetYear(), 2024);
}

TEST(MoxDateTimeEditFormFile, EditsRoundTripWithTheirValues)
{
    LocaleGuard locale("en-US");
    FixedClock clock(EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0));
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto add = [&](auto* control, const char* name) {
        control->SetName(name);
        control->SetParent(form.get());
        return control;
    };
    add(new TMoxMonthEdit(form.get()), "Month1")->SetMonth(11);
    auto* dow = add(new TMoxDOWEdit(form.get()), "Dow1");
    dow->SetISO8601(true);
    dow->SetDOW(7);
    add(new TMoxYearEdit(form.get()), "Year1")->SetYearValue(1984);
    auto* date = add(new TMoxDateEdit(form.get()), "Date1");
    date->SetFormatType(dfCustomDate);
    date->SetFormat("dd mmm yyyy");
    date->SetDateValue(EncodeDate(1969, 7, 20));
    add(new TMoxTimeEdit(form.get()), "Time1")->SetTimeValue(EncodeTime(23, 59, 0, 0));
    auto* stamp = add(new TMoxDateTimeEdit(form.get()), "Stamp1");
    stamp->SetTimeFormatType(tfLongTime);
    stamp->SetDateFormatType(dfCustomDate);
    stamp->SetDateFormat("yyyy-mm-dd");
    stamp->SetNullStr("-");
    stamp->SetFlat(true);
    stamp->SetYearCutoff(1990);
    stamp->SetDateTime(EncodeDate(2001, 9, 9) + EncodeTime(1, 46, 40, 0));

    const String text = WriteComponentText(form.get());
    EXPECT_EQ(text.find("    Year = "), text.rfind("    Year = ")) << "the date edit stores its date, not its year\n"
                                                                 << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    EXPECT_EQ(WriteComponentText(copy.get()), text);
    auto* stamp2 = dynamic_cast<TMoxDateTimeEdit*>(copy->FindComponent("Stamp1"));
    ASSERT_TRUE(stamp2) << text;
    EXPECT_EQ(stamp2->GetDateEdit()->GetText(), "2001-09-09");
    EXPECT_EQ(stamp2->GetTimeEdit()->GetText(), "1:46:40 AM");
    EXPECT_EQ(stamp2->GetYearCutoff(), 1990);
    EXPECT_TRUE(stamp2->GetTimeEdit()->GetFlat());
    auto* date2 = dynamic_cast<TMoxDateEdit*>(copy->FindComponent("Date1"));
    ASSERT_TRUE(date2);
    EXPECT_EQ(date2->GetText(), "20 Jul 1969");
    auto* dow2 = dynamic_cast<TMoxDOWEdit*>(copy->FindComponent("Dow1"));
    ASSERT_TRUE(dow2);
    EXPECT_EQ(dow2->GetDOWLong(), "Sunday");
}

// A picture of the composite in its states: plain, flat and focused in the
// time part, read-only, null.
TEST_F(MoxDateTimeEditTest, CompositePicture)
{
    auto& plain = Add<TMoxDateTimeEdit>("Plain", 8);
    auto& flat = Add<TMoxDateTimeEdit>("Flat", 36);
    flat.SetFlat(true);
    flat.SetTimeFormatType(tfLongTime);
    flat.SetWidth(230);
    auto& readOnly = Add<TMoxDateTimeEdit>("ReadOnly", 64);
    readOnly.SetReadOnly(true);
    readOnly.SetDateFormatType(dfLongDate);
    readOnly.SetWidth(330);
    auto& null = Add<TMoxDateTimeEdit>("Null", 92);
    null.SetNull(true);
    Focus(*flat.GetTimeEdit());
    GetForm().SetBounds(0, 0, 360, 150);
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDateTimeEditTest_Composite.png");
    // Painting again gives back everything it takes.
    const int before = LiveGdiObjects();
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDateTimeEditTest_Composite.png");
    EXPECT_EQ(LiveGdiObjects(), before);
    EXPECT_EQ(plain.GetDateEdit()->GetColor(), MoxRWColor);
    EXPECT_EQ(readOnly.GetTimeEdit()->GetColor(), MoxROColor);
}

}  // namespace
}  // namespace moxlyr
