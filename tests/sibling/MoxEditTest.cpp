// The plain edits where they have no data-aware twin to follow: the value
// they keep themselves (Esc brings back the text they had on entry, a
// read-only edit has a read-only window, a null is their own), the change
// event of the typed value, and their form files. What they share with their
// twins is proved in tests/db/EditTwinsTest.cpp.
#include "sibling/MoxCurrEdit.h"
#include "sibling/MoxEdit.h"
#include "sibling/MoxNumEdit.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxEditTest : public FormFixture {
protected:
    template <class T>
    T& Add(const String& Name)
    {
        auto* control = new T(&GetForm());
        control->SetName(Name);
        control->SetParent(&GetForm());
        control->SetBounds(8, FTop, 121, 21);
        FTop += 28;
        return *control;
    }

private:
    int32_t FTop = 8;
};

TEST_F(MoxEditTest, EscBringsBackTheTextTheEditHadOnEntry)
{
    SettingGuard noUndo(MoxESCAsUndo, false);
    auto& edit = Add<TMoxLyrEdit>("Edit1");
    edit.SetText("kept");
    Focus(edit);
    Press(VK_END);
    Type("xyz");
    Press(VK_ESCAPE);
    EXPECT_EQ(edit.GetText(), "kept");
    EXPECT_EQ(edit.GetSelLength(), 4);

    // A typed edit goes back to the value too.
    auto& number = Add<TMoxIntEdit>("Number");
    number.SetValue(41);
    Focus(number);
    Press(VK_END);
    Type("9");
    EXPECT_EQ(number.GetValue(), 419);
    Press(VK_ESCAPE);
    EXPECT_EQ(number.GetValue(), 41);
    EXPECT_EQ(number.GetText(), "41");
}

TEST_F(MoxEditTest, ReadOnlyEditHasAReadOnlyWindowAndLeavesTheTabOrder)
{
    SettingGuard noTab(MoxNoTabStopOnReadOnly, true);
    auto& first = Add<TMoxLyrEdit>("First");
    auto& edit = Add<TMoxIntEdit>("Edit1");
    auto& last = Add<TMoxLyrEdit>("Last");
    edit.SetValue(25);
    edit.SetColorRO(clSilver);
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.GetColor(), clSilver);
    Focus(first);
    Tab();
    EXPECT_EQ(GetForm().GetActiveControl(), &last);

    Focus(edit);
    Type("7-");
    Press(VK_DELETE);
    Press('N', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "25");
    EXPECT_FALSE(edit.GetIsNull());
    edit.SetReadOnly(false);
    EXPECT_TRUE(edit.GetTabStop());
    Press(VK_END);
    Type("-");
    EXPECT_EQ(edit.GetValue(), -25);
}

TEST_F(MoxEditTest, CtrlNMakesTheValueNullUntilTheUserTypes)
{
    auto& edit = Add<TMoxFloatEdit>("Edit1");
    Add<TMoxLyrEdit>("Next");
    EventLog log;
    edit.SetOnNull(log.Notify("OnNull"));
    edit.SetOnValueChange(log.Notify("OnValueChange"));
    edit.SetValue(2.5);
    log.Clear();
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), MoxNullStr);
    EXPECT_EQ(log, (std::vector<String>{"OnValueChange", "OnNull"}));

    Type("3");
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetValue(), 3);
    Tab();
    EXPECT_EQ(edit.GetText(), "3.0000");

    // Without AllowKbdNull the key is no null request.
    edit.SetAllowKbdNull(false);
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_FALSE(edit.GetIsNull());
}

TEST_F(MoxEditTest, ValueChangeFiresOnceForEveryChangeOfTheValue)
{
    auto& edit = Add<TMoxIntEdit>("Edit1");
    Add<TMoxLyrEdit>("Next");
    int changes = 0;
    edit.SetOnValueChange([&](TObject*) { ++changes; });
    edit.SetValue(7);
    EXPECT_EQ(changes, 1);
    edit.SetValue(7);
    EXPECT_EQ(changes, 1);
    Focus(edit);
    Press(VK_END);
    Type("5");  // 75
    Type("-");  // -75: the sign key changes the value, not only the text
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(edit.GetValue(), -75);
    edit.SetThousandSeparators(sepGrouped);  // the same value, regrouped
    Tab();
    EXPECT_EQ(changes, 3);
}

TEST_F(MoxEditTest, TextThatIsNoNumberIsReportedOnExitAndKeepsTheFocus)
{
    auto& edit = Add<TMoxIntEdit>("Edit1");
    Add<TMoxLyrEdit>("Next");
    std::vector<String> refused;
    edit.SetOnConvertError(TMoxConvertErrorEvent([&](TObject*, const String& Value) { refused.push_back(Value); }));
    edit.SetValue(12);
    SetClipboardText("12abc");
    Focus(edit);
    Press('A', {ssCtrl});
    Press('V', {ssCtrl});
    EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();  // typing never raises
    Tab();
    EXPECT_EQ(refused, std::vector<String>{"12abc"});
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.GetValue(), 12);
}

TEST_F(MoxEditTest, BoundsAreReportedWithTheBound)
{
    auto& edit = Add<TMoxPosFloatEdit>("Edit1");
    Add<TMoxLyrEdit>("Next");
    edit.SetDecimalPlaces(2);
    edit.SetBoundLower(1);
    edit.SetBoundUpper(9.5);
    edit.SetBoundsEnabled(true);
    ClearShownDialogs();
    Focus(edit);
    Press('A', {ssCtrl});
    Type("12");
    Tab();
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsUpperBound + "9.50");
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.GetValue(), 12);  // reported, not refused
}

TEST_F(MoxEditTest, ValueChangeHandlerThatFreesTheEditEndsTheKey)
{
    TMoxIntEdit* edit = &Add<TMoxIntEdit>("Edit1");
    edit->SetOnValueChange([&](TObject*) { FreeAndNil(edit); });
    Focus(*edit);
    Type("4");
    EXPECT_EQ(edit, nullptr);
    EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
}

TEST_F(MoxEditTest, FormFilesKeepEveryChangedProperty)
{
    GetForm().SetName("Form1");
    auto& text = Add<TMoxLyrEdit>("Text1");
    text.SetText("Hello");
    text.SetTrimLeading(true);
    text.SetAutoAdvance(true);
    text.SetFlat(true);
    text.SetColorFocus(clYellow);
    text.SetNullStr("n/a");
    auto& count = Add<TMoxIntEdit>("Count1");
    count.SetThousandSeparators(sepLive);
    count.SetBoundUpper(100);
    count.SetValue(-1234567890123);
    auto& price = Add<TMoxFloatEdit>("Price1");
    price.SetDecimalPlaces(2);
    price.SetScale(1000);
    price.SetFullAccuracy(true);
    price.SetValue(1234.5678);
    auto& rate = Add<TMoxPercentEdit>("Rate1");
    rate.SetShowPercent(true);
    rate.SetScaled(false);
    rate.SetValue(12.5);
    auto& address = Add<TMoxIPEdit>("Address1");
    address.SetValue(0xC0A80101);
    address.SetBoundLower("10.0.0.0");
    auto& money = Add<TMoxCurrEdit>("Money1");
    money.SetFormatType(cftCustom);
    money.SetCurrencyStr("EUR");
    money.SetValue(TMoxCurrency::FromScaled(-15000));
    auto& wide = Add<TMoxLongCurrEdit>("Wide1");
    wide.SetValue(TMoxLongCurrency::FromScaled(1234567895000));
    auto& exact = Add<TMoxCurrencyEdit>("Exact1");
    exact.SetUseFloat(true);
    exact.SetDecimalPlaces(6);
    exact.SetValue(Currency::FromScaled(30001));

    const String written = WriteComponentText(&GetForm());
    for (const char* line : {"TrimLeading = True", "Flat = True", "NullStr = 'n/a'", "ThousandSeparators = sepLive",
                             "Value = -1234567890123", "Scale = 1000", "ShowPercent = True", "Scaled = False"})
        EXPECT_NE(written.find(line), String::npos) << line << " in\n" << written;

    Owned<TComponent> copy(ReadComponentText(written, nullptr));
    EXPECT_EQ(WriteComponentText(copy.get()), written);
    auto* count2 = dynamic_cast<TMoxIntEdit*>(copy->FindComponent("Count1"));
    auto* price2 = dynamic_cast<TMoxFloatEdit*>(copy->FindComponent("Price1"));
    auto* rate2 = dynamic_cast<TMoxPercentEdit*>(copy->FindComponent("Rate1"));
    auto* text2 = dynamic_cast<TMoxLyrEdit*>(copy->FindComponent("Text1"));
    ASSERT_TRUE(count2 && price2 && rate2 && text2) << written;
    EXPECT_EQ(text2->GetText(), "Hello");  // a plain text edit's value is its text
    EXPECT_EQ(count2->GetValue(), -1234567890123);
    EXPECT_EQ(count2->GetText(), "-1,234,567,890,123");
    EXPECT_EQ(price2->GetValue(), price.GetValue());
    EXPECT_EQ(price2->GetText(), "1.23");
    EXPECT_EQ(rate2->GetText(), "12.50%");
    EXPECT_EQ(rate2->GetValue(), 12.5);
    auto* address2 = dynamic_cast<TMoxIPEdit*>(copy->FindComponent("Address1"));
    auto* money2 = dynamic_cast<TMoxCurrEdit*>(copy->FindComponent("Money1"));
    auto* wide2 = dynamic_cast<TMoxLongCurrEdit*>(copy->FindComponent("Wide1"));
    auto* exact2 = dynamic_cast<TMoxCurrencyEdit*>(copy->FindComponent("Exact1"));
    ASSERT_TRUE(address2 && money2 && wide2 && exact2) << written;
    EXPECT_EQ(address2->GetText(), "192.168.1.1");
    EXPECT_EQ(address2->GetBoundLower(), "10.0.0.0");
    EXPECT_EQ(money2->GetText(), "(EUR1.50)");
    EXPECT_EQ(money2->GetValue().Scaled(), -15000);
    EXPECT_EQ(wide2->GetValue().Scaled(), 1234567895000);
    EXPECT_EQ(exact2->GetDecimalPlaces(), 6);
    EXPECT_EQ(exact2->GetValue().Scaled(), 30001);
}

}  // namespace
}  // namespace moxlyr
