#include "sibling/MoxCheckCtrls.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxCheckCtrlsTest : public FormFixture {
protected:
    template <class T>
    T* Make(int Top, int Width = 120, int Height = 17)
    {
        auto* c = new T(&GetForm());
        c->SetParent(&GetForm());
        c->SetBounds(10, Top, Width, Height);
        return c;
    }

    void SetItems(TStrings* Items, std::initializer_list<const char*> Lines)
    {
        Items->Clear();
        for (const char* line : Lines)
            Items->Add(line);
    }

    // A pixel of the form as the last painting left it.
    COLORREF FormPixel(TControl& Control, int X, int Y)
    {
        PaintWindowTree(GetForm().GetHandle());
        const TPoint p = Control.ClientToScreen({X, Y});
        TRect form;
        GetWindowRect(GetForm().GetHandle(), &form);
        const TSurfaceView v = GdiWindowSurface(GetForm().GetHandle());
        const uint32_t px = v.Pixels[size_t(p.Y - form.Top) * size_t(v.Width) + size_t(p.X - form.Left)];
        return RGB(uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px));
    }
};

}  // namespace

// ---------------------------------------------------------------- check box

TEST_F(MoxCheckCtrlsTest, ClickAndSpaceToggleAndFireClickThenChange)
{
    auto* box = Make<TMoxCustomCheckBox>(10);
    box->SetCaption("Paid");
    EventLog log;
    box->SetOnClick(log.Notify("OnClick"));
    box->SetOnChange(log.Notify("OnChange"));
    Click(*box);
    EXPECT_EQ(box->GetState(), cbChecked);
    EXPECT_TRUE(box->Focused());
    Press(VK_SPACE);
    EXPECT_EQ(box->GetState(), cbUnchecked);
    EXPECT_EQ(log, (std::vector<String>{"OnClick", "OnChange", "OnClick", "OnChange"}));
}

TEST_F(MoxCheckCtrlsTest, ToggleCyclesThroughGreyOnlyWhenAllowed)
{
    struct Case {
        const char* Name;
        bool AllowGrayed;
        std::vector<TCheckBoxState> States;
    };
    const Case cases[] = {
        {"TwoStates", false, {cbChecked, cbUnchecked, cbChecked}},
        {"ThreeStates", true, {cbGrayed, cbChecked, cbUnchecked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* box = Make<TMoxCustomCheckBox>(10);
        box->SetAllowGrayed(c.AllowGrayed);
        std::vector<TCheckBoxState> states;
        for (int i = 0; i < 3; ++i) {
            Click(*box);
            states.push_back(box->GetState());
        }
        EXPECT_EQ(states, c.States);
        box->Free();
    }
}

TEST_F(MoxCheckCtrlsTest, ReadOnlyBoxRefusesTheUserButNotTheProgram)
{
    auto* box = Make<TMoxCustomCheckBox>(10);
    box->SetReadOnly(true);
    Click(*box);
    Press(VK_SPACE);
    EXPECT_EQ(box->GetState(), cbUnchecked);
    box->SetChecked(true);
    EXPECT_EQ(box->GetState(), cbChecked);
}

TEST_F(MoxCheckCtrlsTest, CheckMessagesSetTheStateSilently)
{
    auto* box = Make<TMoxCustomCheckBox>(10);
    EventLog log;
    box->SetOnClick(log.Notify("OnClick"));
    SendMessage(box->GetHandle(), BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(box->GetState(), cbGrayed);
    EXPECT_EQ(SendMessage(box->GetHandle(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_TRUE(log.Empty());
}

TEST_F(MoxCheckCtrlsTest, BoxIsDrawnWithItsStateBesideTheCaption)
{
    auto* box = Make<TMoxCustomCheckBox>(10);
    box->SetCaption("Paid");
    const TRect mark = box->GetBoxRect();
    const int cx = mark.Left + mark.Width() / 2, cy = mark.Top + mark.Height() / 2;
    EXPECT_EQ(mark.Left, 0);  // the caption is right of the box
    EXPECT_EQ(FormPixel(*box, cx, cy), ColorToRGB(clWindow));
    box->SetChecked(true);
    EXPECT_EQ(FormPixel(*box, cx, cy), ColorToRGB(clWindowText));
    box->SetState(cbGrayed);
    EXPECT_EQ(FormPixel(*box, cx, cy), ColorToRGB(clBtnShadow));
    box->SetAlignment(taLeftJustify);
    EXPECT_EQ(box->GetBoxRect().Right, box->GetWidth());
}

TEST_F(MoxCheckCtrlsTest, FreeingTheBoxInOnClickIsSafe)
{
    auto* box = Make<TMoxCustomCheckBox>(10);
    bool changed = false;
    box->SetOnChange(TNotifyEvent([&](TObject*) { changed = true; }));
    box->SetOnClick(TNotifyEvent([](TObject* Sender) { static_cast<TControl*>(Sender)->Free(); }));
    Click(*box);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(LastHandledException());
}

// ---------------------------------------------------------------- radio button and group

TEST_F(MoxCheckCtrlsTest, ReadOnlyRadioButtonIgnoresClicks)
{
    auto* a = Make<TMoxRadioBtn>(10);
    auto* b = Make<TMoxRadioBtn>(30);
    a->SetChecked(true);
    b->SetReadOnly(true);
    Click(*b);
    EXPECT_FALSE(b->GetChecked());
    EXPECT_TRUE(a->GetChecked());
    b->SetReadOnly(false);
    Click(*b);
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(a->GetChecked());
}

TEST_F(MoxCheckCtrlsTest, RadioGroupChoiceByMouseKeysAndProgram)
{
    auto* group = Make<TMoxCustomRadioGroup>(10, 150, 90);
    SetItems(group->GetItems(), {"Cash", "Card", "Cheque"});
    EventLog log;
    group->SetOnClick(log.Notify("OnClick"));
    Click(*group->GetButtons(1));
    EXPECT_EQ(group->GetItemIndex(), 1);
    Press(VK_DOWN);  // the arrows move the choice
    EXPECT_EQ(group->GetItemIndex(), 2);
    group->SetItemIndex(0);  // a program's choice fires OnClick too
    EXPECT_EQ(log, (std::vector<String>{"OnClick", "OnClick", "OnClick"}));
    group->SetItemIndex(-1);
    EXPECT_EQ(log.GetEntries().size(), 3u);
    EXPECT_FALSE(group->GetButtons(0)->GetChecked());
}

TEST_F(MoxCheckCtrlsTest, ReadOnlyRadioGroupRefusesTheUserAndLeavesTheTabOrder)
{
    auto* group = Make<TMoxCustomRadioGroup>(10, 150, 90);
    SetItems(group->GetItems(), {"Cash", "Card"});
    group->SetItemIndex(0);
    group->SetReadOnly(true);
    Click(*group->GetButtons(1));
    EXPECT_EQ(group->GetItemIndex(), 0);
    EXPECT_FALSE(group->GetButtons(1)->GetChecked());
    Press(VK_DOWN);
    EXPECT_EQ(group->GetItemIndex(), 0);
    EXPECT_FALSE(group->GetButtons(0)->GetTabStop());
    group->SetReadOnly(false);
    EXPECT_TRUE(group->GetButtons(0)->GetTabStop());
    Click(*group->GetButtons(1));
    EXPECT_EQ(group->GetItemIndex(), 1);
}

TEST_F(MoxCheckCtrlsTest, NullRadioGroupHasNoChoiceUntilOneIsMade)
{
    auto* group = Make<TMoxCustomRadioGroup>(10, 150, 90);
    SetItems(group->GetItems(), {"Cash", "Card"});
    group->SetItemIndex(1);
    group->SetNull(true);
    EXPECT_TRUE(group->GetIsNull());
    EXPECT_EQ(group->GetItemIndex(), -1);
    Click(*group->GetButtons(0));
    EXPECT_FALSE(group->GetIsNull());
    group->SetNull(true);
    group->SetItemIndex(1);
    EXPECT_FALSE(group->GetIsNull());
}

// ---------------------------------------------------------------- check group

TEST_F(MoxCheckCtrlsTest, CheckGroupValueHoldsTheCheckedBoxesAsBits)
{
    auto* group = Make<TMoxCustomCheckGroup>(10, 150, 90);
    SetItems(group->GetItems(), {"Mon", "Tue", "Wed"});
    ASSERT_EQ(group->GetBoxCount(), 3);
    group->SetValue(0b1000101);  // bit 6 has no box and is kept
    EXPECT_TRUE(group->GetBoxes(0)->GetChecked());
    EXPECT_FALSE(group->GetBoxes(1)->GetChecked());
    EXPECT_TRUE(group->GetBoxes(2)->GetChecked());
    EventLog log;
    group->SetOnClick(log.Notify("OnClick"));
    Click(*group->GetBoxes(1));
    EXPECT_EQ(group->GetValue(), 0b1000111u);
    Click(*group->GetBoxes(0));
    EXPECT_EQ(group->GetValue(), 0b1000110u);
    EXPECT_EQ(log, (std::vector<String>{"OnClick", "OnClick"}));
    group->SetValue(1);  // a program's value fires nothing
    EXPECT_EQ(log.GetEntries().size(), 2u);
}

TEST_F(MoxCheckCtrlsTest, NullCheckGroupShowsGreyBoxesAndAUserChangeEndsIt)
{
    auto* group = Make<TMoxCustomCheckGroup>(10, 150, 90);
    SetItems(group->GetItems(), {"Mon", "Tue", "Wed"});
    group->SetValue(5);
    group->SetNull(true);
    EXPECT_EQ(group->GetValue(), 0u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(group->GetBoxes(i)->GetState(), cbGrayed);
    Click(*group->GetBoxes(1));
    EXPECT_FALSE(group->GetIsNull());
    EXPECT_EQ(group->GetValue(), 2u);
    EXPECT_EQ(group->GetBoxes(0)->GetState(), cbUnchecked);
}

TEST_F(MoxCheckCtrlsTest, ReadOnlyCheckGroupRefusesClicksAndSpace)
{
    auto* group = Make<TMoxCustomCheckGroup>(10, 150, 90);
    SetItems(group->GetItems(), {"Mon", "Tue"});
    group->SetReadOnly(true);
    Click(*group->GetBoxes(0));
    Focus(*group->GetBoxes(1));
    Press(VK_SPACE);
    EXPECT_EQ(group->GetValue(), 0u);
}

TEST_F(MoxCheckCtrlsTest, CheckGroupLaysItsBoxesOutInColumns)
{
    auto* group = Make<TMoxCustomCheckGroup>(10, 210, 90);
    SetItems(group->GetItems(), {"a", "b", "c", "d", "e"});
    group->SetColumns(2);
    // Three rows in the first column, two in the second.
    EXPECT_EQ(group->GetBoxes(0)->GetLeft(), group->GetBoxes(2)->GetLeft());
    EXPECT_GT(group->GetBoxes(3)->GetLeft(), group->GetBoxes(0)->GetLeft());
    EXPECT_EQ(group->GetBoxes(3)->GetTop(), group->GetBoxes(0)->GetTop());
    EXPECT_GT(group->GetBoxes(0)->GetTop(), 8);  // below the caption
    EXPECT_LE(group->GetBoxes(2)->GetBoundsRect().Bottom, 90);
}

// ---------------------------------------------------------------- form files

TEST(MoxCheckCtrlsFormFile, EachClassRoundTripsWithNonDefaults)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* box = new TMoxCustomCheckBox(form.get());
    box->SetName("Box1");
    box->SetParent(form.get());
    box->SetCaption("Paid");
    box->SetAllowGrayed(true);
    box->SetState(cbGrayed);
    box->SetReadOnly(true);
    box->SetAlignment(taLeftJustify);
    auto* radio = new TMoxRadioBtn(form.get());
    radio->SetName("Radio1");
    radio->SetParent(form.get());
    radio->SetReadOnly(true);
    radio->SetChecked(true);
    auto* groupBox = new TMoxGroupBox(form.get());
    groupBox->SetName("GroupBox1");
    groupBox->SetParent(form.get());
    groupBox->SetCaption("Terms");
    auto* radios = new TMoxCustomRadioGroup(form.get());
    radios->SetName("Radios1");
    radios->SetParent(form.get());
    radios->GetItems()->Add("Cash");
    radios->GetItems()->Add("Card");
    radios->SetItemIndex(1);
    radios->SetColumns(2);
    radios->SetReadOnly(true);
    auto* checks = new TMoxCustomCheckGroup(form.get());
    checks->SetName("Checks1");
    checks->SetParent(form.get());
    checks->GetItems()->Add("Mon");
    checks->GetItems()->Add("Tue");
    checks->SetValue(2);
    checks->SetColumns(2);

    const String text = WriteComponentText(form.get());
    EXPECT_EQ(text.find("Version"), String::npos) << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* box2 = dynamic_cast<TMoxCustomCheckBox*>(copy->FindComponent("Box1"));
    auto* radio2 = dynamic_cast<TMoxRadioBtn*>(copy->FindComponent("Radio1"));
    auto* groupBox2 = dynamic_cast<TMoxGroupBox*>(copy->FindComponent("GroupBox1"));
    auto* radios2 = dynamic_cast<TMoxCustomRadioGroup*>(copy->FindComponent("Radios1"));
    auto* checks2 = dynamic_cast<TMoxCustomCheckGroup*>(copy->FindComponent("Checks1"));
    ASSERT_TRUE(box2 && radio2 && groupBox2 && radios2 && checks2) << text;
    EXPECT_EQ(box2->GetCaption(), "Paid");
    EXPECT_EQ(box2->GetState(), cbGrayed);
    EXPECT_TRUE(box2->GetReadOnly());
    EXPECT_EQ(box2->GetAlignment(), taLeftJustify);
    EXPECT_TRUE(radio2->GetReadOnly());
    EXPECT_TRUE(radio2->GetChecked());
    EXPECT_EQ(groupBox2->GetCaption(), "Terms");
    EXPECT_EQ(radios2->GetItemIndex(), 1);
    EXPECT_EQ(radios2->GetButtonCount(), 2);
    EXPECT_TRUE(radios2->GetButtons(1)->GetChecked());
    EXPECT_EQ(radios2->GetColumns(), 2);
    EXPECT_TRUE(radios2->GetReadOnly());
    EXPECT_EQ(checks2->GetValue(), 2u);
    EXPECT_TRUE(checks2->GetBoxes(1)->GetChecked());
    EXPECT_EQ(checks2->GetColumns(), 2);
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
