// The month and weekday combos on an integer field: the locale's names or
// the numbers, the number written, the ISO week, wrong field types refused.
#include "db/MoxLyrDbDateTimeComboBox.h"

#include "sibling/MoxTypes.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::EInvalidFieldType;
using moxlyr::TMoxDBDOWComboBox;
using moxlyr::TMoxDBMonthComboBox;

namespace {

// The fixture's Qty is the month or weekday number: 3 on the first record,
// null on the second.
class MoxDBMonthComboBoxTest : public DbFormFixture {
protected:
    template <class T>
    T& Make(const String& Field = "Qty", const String& Name = "Combo1")
    {
        T& combo = AddControl<T>(Name, Field);
        combo.SetBounds(8, 8, 150, combo.GetHeight());
        return combo;
    }
    Variant Qty() { return GetField("Qty").GetAsVariant(); }

    // English names whatever the machine's locale.
    LocaleGuard locale{"en-US"};
};

TEST_F(MoxDBMonthComboBoxTest, ListsTheMonthsAndShowsTheFieldsMonth)
{
    TMoxDBMonthComboBox& combo = Make<TMoxDBMonthComboBox>();
    ASSERT_EQ(combo.GetItems()->GetCount(), 12);
    EXPECT_EQ(combo.GetItems()->GetStrings(0), "January");
    EXPECT_EQ(combo.GetText(), "March");
    EXPECT_EQ(combo.GetMonth(), 3);
    EXPECT_EQ(combo.GetMonthShort(), "Mar");
    // Nothing chosen writes 0.
    combo.SetItemIndexChange(true);
    combo.SetItemIndex(-1);
    GetDataSet().Post();
    EXPECT_EQ(Qty(), Variant(0));
    // A null field shows nothing in every format.
    GetDataSet().Next();
    for (auto format : {moxlyr::mfNumber, moxlyr::mfShortName, moxlyr::mfLongName}) {
        combo.SetMonthFormat(format);
        EXPECT_EQ(combo.GetText(), "");
    }
    EXPECT_EQ(combo.GetMonth(), 0);
}

TEST_F(MoxDBMonthComboBoxTest, AChosenMonthIsWrittenAsItsNumber)
{
    TMoxDBMonthComboBox& combo = Make<TMoxDBMonthComboBox>();
    AddEdit("Next");
    Focus(combo);
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(combo.GetText(), "May");
    Tab();
    GetDataSet().Post();
    EXPECT_EQ(Qty(), Variant(5));
}

TEST_F(MoxDBMonthComboBoxTest, TheFormatChoosesNamesOrNumbers)
{
    TMoxDBMonthComboBox& combo = Make<TMoxDBMonthComboBox>();
    combo.SetMonthFormat(moxlyr::mfShortName);
    EXPECT_EQ(combo.GetItems()->GetStrings(11), "Dec");
    EXPECT_EQ(combo.GetText(), "Mar");
    combo.SetMonthFormat(moxlyr::mfNumber);
    EXPECT_EQ(combo.GetItems()->GetStrings(11), "12");
    EXPECT_EQ(combo.GetText(), "3");
    combo.SetMonth(0);
    EXPECT_EQ(combo.GetText(), "");
    // Out-of-range numbers are ignored; names are looked up.
    combo.SetMonthLong("October");
    combo.SetMonth(13);
    EXPECT_EQ(combo.GetMonth(), 10);
}

TEST_F(MoxDBMonthComboBoxTest, TheListFollowsTheLoadedLocale)
{
    const LocaleGuard german("de-DE");
    TMoxDBMonthComboBox& combo = Make<TMoxDBMonthComboBox>();
    EXPECT_EQ(combo.GetText(), LongMonthNames[2]);
    EXPECT_EQ(combo.GetItems()->GetStrings(0), "Januar");
}

TEST_F(MoxDBMonthComboBoxTest, WrongFieldTypesAreRefused)
{
    TMoxDBMonthComboBox& combo = Make<TMoxDBMonthComboBox>("");
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { combo.SetDataField("Name"); }, moxlyr::rsIntOnly));
    EXPECT_EQ(combo.GetDataField(), "");
    // On a closed dataset the name is taken, and opening refuses it.
    GetDataSet().Close();
    combo.SetDataField("Name");
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { GetDataSet().Open(); }, moxlyr::rsIntOnly));
    auto& weekdays = Make<TMoxDBDOWComboBox>("", "Combo2");
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { weekdays.SetDataField("Price"); }, moxlyr::rsIntOnly));
}

TEST_F(MoxDBMonthComboBoxTest, WeekdaysRunFromSundayOrWithISO8601FromMonday)
{
    TMoxDBDOWComboBox& combo = Make<TMoxDBDOWComboBox>();
    EXPECT_EQ(combo.GetItems()->GetStrings(0), "Sunday");
    EXPECT_EQ(combo.GetText(), "Tuesday");
    // The stored number stays; it is the other convention's day.
    combo.SetISO8601(true);
    EXPECT_EQ(combo.GetItems()->GetStrings(0), "Monday");
    EXPECT_EQ(combo.GetItems()->GetStrings(6), "Sunday");
    EXPECT_EQ(combo.GetText(), "Wednesday");
    EXPECT_EQ(combo.GetDOWLong(), "Wednesday");
    GetDataSet().Edit();
    GetField("Qty").SetAsInteger(1);
    EXPECT_EQ(combo.GetText(), "Monday");
    combo.SetDOWShort("Sun");
    EXPECT_EQ(combo.GetDOW(), 7);
    // The numbers are never reordered.
    combo.SetDOWFormat(moxlyr::dowNumber);
    EXPECT_EQ(combo.GetItems()->GetStrings(0), "1");
}

TEST_F(MoxDBMonthComboBoxTest, TheDroppedListIsDrawnInTheListColours)
{
    TMoxDBMonthComboBox& combo = Make<TMoxDBMonthComboBox>();
    combo.SetDropDownCount(6);
    combo.SetColorList(clMoneyGreen);
    combo.SetColorHighlight(clNavy);
    combo.SetColorFontHighlight(clWhite);
    Focus(combo);
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(combo.GetDroppedDown());
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDBMonthComboBox_Dropped.png");
    HWND list = GetTopWindow(nullptr);
    ASSERT_EQ(GetClassName(list), "ComboLBox");
    PaintWindowTree(list);
    const TSurfaceView view = GdiWindowSurface(list);
    auto pixel = [&](int32_t row) {
        const int32_t y = 1 + row * combo.GetItemHeight() + 2;
        const uint32_t p = view.Pixels[size_t(y) * size_t(view.Width) + size_t(view.Width - 4)] & 0xFFFFFF;
        return RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF);
    };
    EXPECT_EQ(pixel(0), ColorToRGB(clMoneyGreen));
    EXPECT_EQ(pixel(2), ColorToRGB(clNavy));  // March
}

}  // namespace
