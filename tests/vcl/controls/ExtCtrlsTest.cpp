#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using namespace vcl;
using namespace vcl::testing;

namespace {

class ExtCtrlsTest : public FormFixture {
protected:
    TPanel* MakePanel(TWinControl* parent, TRect bounds)
    {
        auto* p = new TPanel(&GetForm());
        p->SetParent(parent);
        p->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return p;
    }
    TPanel* MakePanel(TRect bounds) { return MakePanel(&GetForm(), bounds); }

    void PaintForm() { PaintWindowTree(GetForm().GetHandle()); }

    // A pixel of a control's client area as the last painting left it.
    COLORREF ClientPixel(TWinControl* control, int x, int y)
    {
        TPoint p = control->ClientToScreen({x, y});
        TRect form;
        GetWindowRect(GetForm().GetHandle(), &form);
        const TSurfaceView v = GdiWindowSurface(GetForm().GetHandle());
        const uint32_t px = v.Pixels[size_t(p.Y - form.Top) * size_t(v.Width) + size_t(p.X - form.Left)];
        return RGB(uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px));
    }
};

}  // namespace

// ---------------------------------------------------------------- panel

TEST_F(ExtCtrlsTest, PanelDefaultsFollowTheVcl)
{
    TPanel* p = new TPanel(&GetForm());
    EXPECT_EQ(p->GetWidth(), 185);
    EXPECT_EQ(p->GetHeight(), 41);
    EXPECT_EQ(p->GetColor(), clBtnFace);
    EXPECT_EQ(p->GetBevelOuter(), bvRaised);
    EXPECT_EQ(p->GetBevelInner(), bvNone);
    EXPECT_EQ(p->GetAlignment(), taCenter);
    EXPECT_TRUE(p->GetControlStyle().Contains(csAcceptsControls));
}

TEST_F(ExtCtrlsTest, PanelBevelsPaintTheirColours)
{
    const COLORREF light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow),
                   face = ColorToRGB(clBtnFace);
    struct Case {
        const char* Name;
        TBevelCut Outer, Inner;
        int BevelWidth, BorderWidth;
        // The top-left and bottom-right pixels of the first three rings.
        COLORREF TopLeft[3], BottomRight[3];
    };
    const Case cases[] = {
        {"Raised", bvRaised, bvNone, 1, 0, {light, face, face}, {dark, face, face}},
        {"Lowered", bvLowered, bvNone, 1, 0, {dark, face, face}, {light, face, face}},
        {"RaisedOuterLoweredInner", bvRaised, bvLowered, 1, 0, {light, dark, face}, {dark, light, face}},
        {"WideBevel", bvRaised, bvNone, 2, 0, {light, light, face}, {dark, dark, face}},
        {"BorderBetweenBevels", bvLowered, bvRaised, 1, 1, {dark, face, light}, {light, face, dark}},
        {"NoBevel", bvNone, bvNone, 1, 0, {face, face, face}, {face, face, face}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanel* p = MakePanel({10, 10, 110, 50});
        p->SetBevelOuter(c.Outer);
        p->SetBevelInner(c.Inner);
        p->SetBevelWidth(c.BevelWidth);
        p->SetBorderWidth(c.BorderWidth);
        PaintForm();
        for (int ring = 0; ring < 3; ++ring) {
            EXPECT_EQ(ClientPixel(p, ring, ring), c.TopLeft[ring]) << "ring " << ring;
            EXPECT_EQ(ClientPixel(p, 99 - ring, 39 - ring), c.BottomRight[ring]) << "ring " << ring;
        }
        p->Free();
    }
}

TEST_F(ExtCtrlsTest, PanelCaptionFollowsAlignment)
{
    struct Case { const char* Name; TAlignment Alignment; int MinInk, MaxInk; };
    const Case cases[] = {
        {"Left", taLeftJustify, 1, 40},
        {"Centre", taCenter, 60, 140},
        {"Right", taRightJustify, 160, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanel* p = MakePanel({0, 0, 200, 40});
        p->SetCaption("Total");
        p->SetAlignment(c.Alignment);
        PaintForm();
        int first = -1, last = -1;
        for (int x = 2; x < 198; ++x)
            for (int y = 2; y < 38; ++y)
                if (ClientPixel(p, x, y) == ColorToRGB(clWindowText)) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        EXPECT_GE(first, c.MinInk);
        EXPECT_LE(last, c.MaxInk);
        EXPECT_GT(last, first);
        p->Free();
    }
}

TEST_F(ExtCtrlsTest, AlignedChildrenStayInsideBorderAndBevels)
{
    TPanel* outer = MakePanel({0, 0, 200, 100});
    outer->SetBevelInner(bvLowered);
    outer->SetBevelWidth(2);
    outer->SetBorderWidth(3);
    TPanel* inner = MakePanel(outer, {0, 0, 10, 10});
    inner->SetAlign(alClient);
    EXPECT_EQ(inner->GetBoundsRect(), (TRect{7, 7, 193, 93}));
}

TEST_F(ExtCtrlsTest, SingleBorderGivesTheWindowAClientEdge)
{
    TPanel* p = MakePanel({0, 0, 100, 40});
    EXPECT_EQ(GetWindowLongPtr(p->GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    p->SetBorderStyle(bsSingle);
    EXPECT_NE(GetWindowLongPtr(p->GetHandle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(p->GetClientWidth(), 96);
}

TEST_F(ExtCtrlsTest, RepaintingReleasesEveryGdiObject)
{
    TPanel* p = MakePanel({0, 0, 100, 40});
    p->SetCaption("Caption");
    PaintWindowTree(GetForm().GetHandle());  // first use makes the cached font handles
    const int before = LiveGdiObjects();
    PaintWindowTree(GetForm().GetHandle());
    p->Repaint();
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(ExtCtrlsTest, SnapshotOfAFormIsAPicture)
{
    TPanel* top = MakePanel({8, 8, 380, 48});
    top->SetCaption("Customer details");
    top->SetBevelInner(bvLowered);
    TPanel* bottom = MakePanel({8, 60, 380, 200});
    bottom->SetBevelOuter(bvLowered);
    bottom->SetCaption("Notes");
    bottom->SetAlignment(taLeftJustify);
    GetForm().SetCaption("Snapshot");
    const String file = String(MOXLYR_BINARY_DIR) + "/ExtCtrlsTest_Snapshot.png";
    Snapshot(&GetForm(), file);
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    EXPECT_EQ(ClientPixel(top, 0, 0), ColorToRGB(clBtnHighlight));
    EXPECT_THROW(Snapshot(&GetForm(), "/nonexistent-folder/x.png"), EFCreateError);
}

// ---------------------------------------------------------------- timer

TEST_F(ExtCtrlsTest, TimerFiresEveryIntervalWhileEnabled)
{
    TTimer* timer = new TTimer(&GetForm());
    EventLog log;
    timer->SetInterval(100);
    timer->SetOnTimer(log.Notify("OnTimer"));
    AdvanceClock(250);
    EXPECT_EQ(log, (std::vector<String>{"OnTimer", "OnTimer"}));
    log.Clear();
    timer->SetEnabled(false);
    AdvanceClock(500);
    EXPECT_TRUE(log.Empty());
    timer->SetEnabled(true);
    timer->SetInterval(0);  // an interval of 0 stops it
    AdvanceClock(500);
    EXPECT_TRUE(log.Empty());
    timer->SetInterval(300);
    AdvanceClock(299);
    EXPECT_TRUE(log.Empty());
    AdvanceClock(1);
    EXPECT_EQ(log, (std::vector<String>{"OnTimer"}));
}

TEST_F(ExtCtrlsTest, TimerExceptionGoesToTheApplication)
{
    TTimer* timer = new TTimer(&GetForm());
    timer->SetInterval(10);
    int calls = 0;
    timer->SetOnTimer(TNotifyEvent([&](TObject*) {
        ++calls;
        throw EInvalidOperation("tick failed");
    }));
    AdvanceClock(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LastHandledMessage(), "tick failed");
}

TEST_F(ExtCtrlsTest, TimerFreedInsideItsHandlerStopsCleanly)
{
    TTimer* timer = new TTimer(&GetForm());
    timer->SetInterval(10);
    int calls = 0;
    timer->SetOnTimer(TNotifyEvent([&](TObject*) {
        ++calls;
        timer->Free();
    }));
    AdvanceClock(50);
    EXPECT_EQ(calls, 1);
}

// ---------------------------------------------------------------- published properties

TEST_F(ExtCtrlsTest, FreshComponentsHoldEveryPublishedDefault)
{
    struct Case { const char* Name; TComponent* (*Make)(TComponent*); };
    const Case cases[] = {
        {"TPanel", [](TComponent* o) -> TComponent* { return new TPanel(o); }},
        {"TTimer", [](TComponent* o) -> TComponent* { return new TTimer(o); }},
        {"TRadioGroup", [](TComponent* o) -> TComponent* { return new TRadioGroup(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent* obj = c.Make(&GetForm());
        for (const TypInfo::TPropInfo* p : TypInfo::GetPropList(obj)) {
            if (p->GetKind() == TypInfo::tkClass || p->GetStoredRule() == TypInfo::TStoredRule::Never ||
                !p->GetHasDefault())
                continue;
            EXPECT_TRUE(TypInfo::IsDefaultPropValue(obj, p)) << p->GetName();
        }
        obj->Free();
    }
}

TEST_F(ExtCtrlsTest, PanelRoundTripsThroughAFormFile)
{
    // The unit registers its classes for the form reader itself.
    TPanel* p = MakePanel({4, 4, 120, 30});
    p->SetName("Panel1");
    p->SetColor(clInfoBk);
    p->SetBevelInner(bvLowered);
    p->GetFont()->SetStyle({fsBold});
    const String text = WriteComponentText(p);
    EXPECT_NE(text.find("Color = clInfoBk"), String::npos) << text;
    EXPECT_NE(text.find("BevelInner = bvLowered"), String::npos) << text;
    EXPECT_NE(text.find("Font.Color = clWindowText"), String::npos) << text;
    EXPECT_EQ(text.find("BevelOuter"), String::npos) << text;  // at its default

    TPanel* plain = MakePanel({4, 40, 120, 70});
    plain->SetName("Panel2");
    EXPECT_EQ(WriteComponentText(plain).find("Font."), String::npos);  // the parent's font

    Owned<TComponent> owner(new TComponent(nullptr));
    auto* back = dynamic_cast<TPanel*>(ReadComponentText(text, owner.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetColor(), clInfoBk);
    EXPECT_EQ(back->GetBevelInner(), bvLowered);
    EXPECT_EQ(back->GetFont()->GetStyle(), TFontStyles{fsBold});
}

// ---------------------------------------------------------------- radio group

namespace {

class RadioGroupTest : public ExtCtrlsTest {
protected:
    // A group that refuses changes while Locked, as a read-only or
    // data-bound group does.
    class TLockableGroup : public TRadioGroup {
    public:
        using TRadioGroup::TRadioGroup;
        bool Locked = false;

    protected:
        ~TLockableGroup() override = default;
        bool CanModify() override { return !Locked; }
    };

    TLockableGroup* MakeGroup(std::initializer_list<const char*> Items, int Width = 150, int Height = 90)
    {
        auto* g = new TLockableGroup(&GetForm());
        g->SetParent(&GetForm());
        g->SetBounds(10, 10, Width, Height);
        g->SetCaption("Payment");
        for (const char* item : Items)
            g->GetItems()->Add(item);
        g->SetOnClick(FLog.Notify("OnClick"));
        return g;
    }

    EventLog FLog;
};

}  // namespace

TEST_F(RadioGroupTest, ItemsMakeOneButtonEachAndItemIndexChecksOne)
{
    TLockableGroup* g = MakeGroup({"Cash", "Card", "Cheque"});
    ASSERT_EQ(g->GetButtonCount(), 3);
    EXPECT_EQ(g->GetButtons(1)->GetCaption(), "Card");
    EXPECT_EQ(g->GetItemIndex(), -1);
    g->SetItemIndex(2);  // a program's choice clicks, as in the VCL
    EXPECT_TRUE(g->GetButtons(2)->GetChecked());
    EXPECT_EQ(FLog, (std::vector<String>{"OnClick"}));
    g->SetItemIndex(7);  // clamped
    EXPECT_EQ(g->GetItemIndex(), 2);
    g->SetItemIndex(-1);  // no button becomes checked: no click
    EXPECT_FALSE(g->GetButtons(2)->GetChecked());
    EXPECT_EQ(FLog.GetEntries().size(), 1u);
    g->SetItemIndex(2);
    g->GetItems()->Delete(2);  // the index follows the shorter list, silently
    EXPECT_EQ(g->GetItemIndex(), 1);
    EXPECT_TRUE(g->GetButtons(1)->GetChecked());
    EXPECT_EQ(FLog.GetEntries().size(), 2u);
}

TEST_F(RadioGroupTest, MouseAndArrowsChooseAndOnlyTheCheckedButtonIsATabStop)
{
    TLockableGroup* g = MakeGroup({"Cash", "Card", "Cheque"});
    Click(*g->GetButtons(0));
    EXPECT_EQ(g->GetItemIndex(), 0);
    Press(VK_DOWN);
    EXPECT_EQ(g->GetItemIndex(), 1);
    EXPECT_TRUE(g->GetButtons(1)->Focused());
    Press(VK_UP);
    Press(VK_UP);  // round to the last one
    EXPECT_EQ(g->GetItemIndex(), 2);
    EXPECT_EQ(FLog.GetEntries().size(), 4u);
    EXPECT_TRUE(g->GetButtons(2)->GetTabStop());
    EXPECT_FALSE(g->GetButtons(0)->GetTabStop());
}

TEST_F(RadioGroupTest, RefusedChangeSwallowsClicksAndKeys)
{
    TLockableGroup* g = MakeGroup({"Cash", "Card"});
    g->SetItemIndex(0);
    FLog.Clear();
    g->Locked = true;
    Click(*g->GetButtons(1));
    EXPECT_EQ(g->GetItemIndex(), 0);
    EXPECT_FALSE(g->GetButtons(1)->GetChecked());
    Focus(*g->GetButtons(0));
    Press(VK_DOWN);
    EXPECT_EQ(g->GetItemIndex(), 0);
    EXPECT_TRUE(FLog.Empty());
    g->SetItemIndex(1);  // a program may still choose
    EXPECT_EQ(g->GetItemIndex(), 1);
}

TEST_F(RadioGroupTest, ButtonsFillColumnsBelowTheCaption)
{
    TLockableGroup* g = MakeGroup({"a", "b", "c", "d", "e"}, 210, 100);
    g->SetColumns(2);
    const TRect first = g->GetButtons(0)->GetBoundsRect();
    EXPECT_EQ(first.Left, 8);
    EXPECT_EQ(first.Width(), (210 - 10) / 2);
    EXPECT_EQ(g->GetButtons(3)->GetLeft(), 8 + (210 - 10) / 2);  // three rows, then the next column
    EXPECT_EQ(g->GetButtons(3)->GetTop(), first.Top);
    EXPECT_GT(first.Top, 10);
    EXPECT_LE(g->GetButtons(2)->GetBoundsRect().Bottom, 100);
    g->SetColumns(40);
    EXPECT_EQ(g->GetColumns(), 16);
}

TEST_F(RadioGroupTest, FormFileRestoresItemsAndTheChoice)
{
    auto* group = new TRadioGroup(&GetForm());
    group->SetName("Payment1");
    group->GetItems()->Add("Cash");
    group->GetItems()->Add("Card");
    group->SetItemIndex(1);
    group->SetColumns(2);
    // The buttons are not written: they come back from Items.
    const String text = WriteComponentText(group);
    EXPECT_EQ(text.find("TGroupButton"), String::npos) << text;
    Owned<TComponent> owner(new TComponent(nullptr));
    auto* back = dynamic_cast<TRadioGroup*>(ReadComponentText(text, owner.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetItemIndex(), 1);
    EXPECT_EQ(back->GetColumns(), 2);
    ASSERT_EQ(back->GetButtonCount(), 2);
    EXPECT_TRUE(back->GetButtons(1)->GetChecked());
}
