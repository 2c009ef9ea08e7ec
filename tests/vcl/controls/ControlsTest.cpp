#include "vcl/controls/Controls.h"
#include "vcl/controls/Forms.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace {

class TBox : public TWinControl {
public:
    explicit TBox(TComponent* owner) : TWinControl(owner)
    {
        SetControlStyle(GetControlStyle() + TControlStyle{csAcceptsControls});
    }

protected:
    ~TBox() override = default;
};

// A windowless control that records its paints and clicks.
class TSpot : public TGraphicControl {
public:
    explicit TSpot(TComponent* owner) : TGraphicControl(owner) {}
    int Paints = 0;

protected:
    ~TSpot() override = default;
    void Paint() override
    {
        ++Paints;
        GetCanvas()->GetBrush()->SetColor(clRed);
        GetCanvas()->FillRect(GetClientRect());
    }
};

class ControlsTest : public FormFixture {
protected:
    template <class T>
    T* Make(TWinControl* parent, TRect bounds)
    {
        T* c = new T(&GetForm());
        c->SetParent(parent);
        c->SetBoundsRect(bounds);
        return c;
    }
};

}  // namespace

TEST_F(ControlsTest, HandleIsCreatedOnDemandAndTextSurvivesWithoutOne)
{
    TBox* box = new TBox(nullptr);
    box->SetText("before");
    EXPECT_FALSE(box->HandleAllocated());
    EXPECT_EQ(box->GetText(), "before");
    try {
        box->HandleNeeded();
        ADD_FAILURE() << "a control without a parent got a window";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Control '' has no parent window");
    }
    box->SetParent(&GetForm());  // the form is showing: the window comes at once
    ASSERT_TRUE(box->HandleAllocated());
    EXPECT_EQ(GetWindowText(box->GetHandle()), "before");
    EXPECT_EQ(FindControl(box->GetHandle()), box);
    EXPECT_EQ(GetParent(box->GetHandle()), GetForm().GetHandle());
    box->SetParent(nullptr);  // taken off the form: the window goes, the text stays
    EXPECT_FALSE(box->HandleAllocated());
    EXPECT_EQ(box->GetText(), "before");
    box->Free();
}

TEST_F(ControlsTest, SettingTheSameTextSendsNoTextChange)
{
    struct TCounting : TBox {
        using TBox::TBox;
        int Changes = 0;
        void CMTextChanged(TMessage&) override { ++Changes; }
    };
    auto* c = Make<TCounting>(&GetForm(), Rect(0, 0, 10, 10));
    c->SetText("a");
    c->SetText("a");
    c->SetCaption("b");
    EXPECT_EQ(c->Changes, 2);
}

TEST_F(ControlsTest, ChildrenFollowTheParentsColorAndFontUntilTheyGetTheirOwn)
{
    TBox* panel = Make<TBox>(&GetForm(), Rect(0, 0, 100, 100));
    TBox* child = Make<TBox>(panel, Rect(0, 0, 10, 10));
    panel->SetColor(clYellow);
    EXPECT_EQ(child->GetColor(), clYellow);
    EXPECT_TRUE(child->GetParentColor());
    EXPECT_EQ(child->GetBrush()->GetColor(), clYellow);
    panel->GetFont()->SetHeight(-20);
    EXPECT_EQ(child->GetFont()->GetHeight(), -20);
    EXPECT_TRUE(child->GetParentFont());
    EXPECT_FALSE(panel->GetParentFont());

    child->SetColor(clRed);
    child->GetFont()->SetColor(clBlue);
    panel->SetColor(clGreen);
    panel->GetFont()->SetHeight(-9);
    EXPECT_EQ(child->GetColor(), clRed);
    EXPECT_EQ(child->GetFont()->GetHeight(), -20);
    // Assigning the colour it already has keeps ParentColor.
    TBox* other = Make<TBox>(panel, Rect(0, 0, 10, 10));
    other->SetColor(clGreen);
    EXPECT_TRUE(other->GetParentColor());
    other->SetParentColor(false);
    child->SetParentColor(true);
    EXPECT_EQ(child->GetColor(), clGreen);
}

TEST_F(ControlsTest, AlignedChildrenShareTheClientAreaAndAnchorsFollowResizes)
{
    TBox* panel = Make<TBox>(&GetForm(), Rect(0, 0, 200, 100));
    TBox* top = Make<TBox>(panel, Rect(0, 0, 10, 20));
    TBox* left = Make<TBox>(panel, Rect(0, 0, 30, 10));
    TBox* fill = Make<TBox>(panel, Rect(0, 0, 10, 10));
    TBox* corner = Make<TBox>(panel, Rect(150, 60, 190, 90));
    top->SetAlign(alTop);
    left->SetAlign(alLeft);
    fill->SetAlign(alClient);
    corner->SetAnchors({akRight, akBottom});
    EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 200, 20));
    EXPECT_EQ(left->GetBoundsRect(), Rect(0, 20, 30, 100));
    EXPECT_EQ(fill->GetBoundsRect(), Rect(30, 20, 200, 100));

    panel->SetBounds(0, 0, 300, 150);
    EXPECT_EQ(top->GetBoundsRect(), Rect(0, 0, 300, 20));
    EXPECT_EQ(fill->GetBoundsRect(), Rect(30, 20, 300, 150));
    EXPECT_EQ(corner->GetBoundsRect(), Rect(250, 110, 290, 140));
    // The window moved with the control.
    RECT r;
    GetWindowRect(fill->GetHandle(), &r);
    const TPoint origin = panel->ClientToScreen(TPoint{30, 20});
    EXPECT_EQ(r.Left, origin.X);
    EXPECT_EQ(r.Top, origin.Y);
}

TEST_F(ControlsTest, GraphicControlsArePaintedAndClickedThroughTheirParent)
{
    TBox* panel = Make<TBox>(&GetForm(), Rect(10, 10, 110, 60));
    TSpot* spot = Make<TSpot>(panel, Rect(20, 10, 40, 30));
    int clicks = 0;
    spot->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
    Click(*spot);
    EXPECT_EQ(clicks, 1);

    PaintWindowTree(GetForm().GetHandle());
    EXPECT_GE(spot->Paints, 1);
    HDC dc = GetDC(panel->GetHandle());
    EXPECT_EQ(GetPixel(dc, 25, 15), RGB(255, 0, 0));
    EXPECT_NE(GetPixel(dc, 5, 5), RGB(255, 0, 0));
    ReleaseDC(panel->GetHandle(), dc);
}

TEST_F(ControlsTest, AClickOrDoubleClickHandlerMayFreeTheControl)
{
    const TNotifyEvent freeSender([](TObject* Sender) { static_cast<TComponent*>(Sender)->Free(); });
    TSpot* clicked = Make<TSpot>(&GetForm(), Rect(10, 10, 40, 30));
    clicked->SetName("Clicked");
    clicked->SetOnClick(freeSender);
    Click(*clicked);
    TSpot* doubled = Make<TSpot>(&GetForm(), Rect(10, 40, 40, 60));
    doubled->SetName("Doubled");
    doubled->SetOnDblClick(freeSender);
    DblClick(*doubled);
    EXPECT_EQ(GetForm().FindComponent("Clicked"), nullptr);
    EXPECT_EQ(GetForm().FindComponent("Doubled"), nullptr);
}

TEST_F(ControlsTest, ExceptionInAHandlerIsReportedThroughTheWindowButNotThroughPerform)
{
    struct TFaulty : TBox {
        using TBox::TBox;
        void WMUndo(TMessage&) override { throw EInvalidOperation("cannot undo"); }
    };
    auto* c = Make<TFaulty>(&GetForm(), Rect(0, 0, 10, 10));
    SendMessage(c->GetHandle(), WM_UNDO);
    EXPECT_EQ(LastHandledMessage(), "cannot undo");
    ClearLastHandledException();
    EXPECT_THROW(c->Perform(WM_UNDO), EInvalidOperation);
    EXPECT_EQ(LastHandledException(), nullptr);
}

TEST_F(ControlsTest, FreeingAFormFreesItsControlsAndTheirWindows)
{
    const int windows = headless::LiveWindowCount();
    const int gdi = LiveGdiObjects();
    TForm* form = new TForm(nullptr);
    TBox* panel = new TBox(form);
    panel->SetParent(form);
    TBox* inner = new TBox(form);
    inner->SetParent(panel);
    form->Show();
    PaintWindowTree(form->GetHandle());
    EXPECT_EQ(headless::LiveWindowCount(), windows + 3);
    form->Free();
    EXPECT_EQ(headless::LiveWindowCount(), windows);
    EXPECT_EQ(LiveGdiObjects(), gdi);
}

TEST_F(ControlsTest, NotificationsFromChildWindowsAreReflectedToTheirControl)
{
    struct TReflecting : TBox {
        using TBox::TBox;
        std::vector<UINT> Seen;
        void CNCommand(TMessage& m) override { Seen.push_back(m.WParamHi()); }
    };
    auto* c = Make<TReflecting>(&GetForm(), Rect(0, 0, 10, 10));
    SendMessage(GetForm().GetHandle(), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
                reinterpret_cast<LPARAM>(c->GetHandle()));
    EXPECT_EQ(c->Seen, (std::vector<UINT>{EN_CHANGE}));
}

TEST_F(ControlsTest, FormPublishesItsPropertiesAndStreamsOnlyWhatDiffersFromDefaults)
{
    TForm* form = new TForm(nullptr);
    form->SetName("Sample");
    form->SetKeyPreview(true);
    const String text = WriteComponentText(form);
    EXPECT_NE(text.find("KeyPreview = True"), String::npos) << text;
    EXPECT_EQ(text.find("Position"), String::npos) << text;
    EXPECT_EQ(text.find("\n  Color"), String::npos) << text;  // clBtnFace is the default
    EXPECT_NE(TypInfo::GetPropInfo(form, "Left"), nullptr);
    EXPECT_NE(TypInfo::GetPropInfo(form, "OnCloseQuery"), nullptr);
    form->Free();
}

TEST_F(ControlsTest, ConstraintsAndCanResizeLimitNewSizesAndResizeReportsChanges)
{
    TBox* box = Make<TBox>(&GetForm(), Rect(0, 0, 100, 50));
    EventLog log;
    box->SetOnResize(log.Notify("Resize"));
    box->GetConstraints()->SetMaxWidth(80);  // applied at once
    EXPECT_EQ(box->GetWidth(), 80);
    box->GetConstraints()->SetMinHeight(30);
    box->SetHeight(10);
    EXPECT_EQ(box->GetHeight(), 30);
    box->SetOnCanResize(TCanResizeEvent([](TObject*, int32_t& w, int32_t&, bool& resize) {
        resize = w != 13;
    }));
    box->SetWidth(13);
    EXPECT_EQ(box->GetWidth(), 80);
    box->SetLeft(5);  // a move is no resize
    EXPECT_EQ(log, (std::vector<String>{"Resize", "Resize"}));
}

TEST_F(ControlsTest, HintCtl3DAndBiDiModeFollowTheParentLikeColor)
{
    TBox* panel = Make<TBox>(&GetForm(), Rect(0, 0, 100, 100));
    TBox* child = Make<TBox>(panel, Rect(0, 0, 10, 10));
    panel->SetShowHint(true);
    panel->SetCtl3D(false);
    panel->SetBiDiMode(bdRightToLeft);
    EXPECT_TRUE(child->GetShowHint());
    EXPECT_TRUE(child->GetParentShowHint());
    EXPECT_FALSE(child->GetCtl3D());
    EXPECT_TRUE(child->GetParentCtl3D());
    EXPECT_EQ(child->GetBiDiMode(), bdRightToLeft);
    child->SetCtl3D(true);
    EXPECT_FALSE(child->GetParentCtl3D());
    TBox* late = new TBox(&GetForm());
    late->SetParent(panel);  // insertion copies the parent's settings
    EXPECT_TRUE(late->GetShowHint());
    EXPECT_FALSE(late->GetCtl3D());
}

TEST_F(ControlsTest, RightClickAsksTheControlAndThenItsParentForAContextMenu)
{
    TBox* panel = Make<TBox>(&GetForm(), Rect(0, 0, 100, 100));
    TBox* child = Make<TBox>(panel, Rect(10, 10, 50, 50));
    EventLog log;
    TPoint at;
    child->SetOnContextPopup(TContextPopupEvent([&](TObject*, TPoint p, bool&) {
        log.Add("Child");
        at = p;
    }));
    panel->SetOnContextPopup(TContextPopupEvent([&](TObject*, TPoint, bool& handled) {
        log.Add("Panel");
        handled = true;
    }));
    RightClick(*child);
    EXPECT_EQ(log, (std::vector<String>{"Child", "Panel"}));
    EXPECT_EQ(at, (TPoint{20, 20}));
}

TEST_F(ControlsTest, AutomaticDragDropsOnAnAcceptingTarget)
{
    TBox* source = Make<TBox>(&GetForm(), Rect(0, 0, 40, 40));
    TBox* refuses = Make<TBox>(&GetForm(), Rect(60, 0, 100, 40));
    TBox* accepts = Make<TBox>(&GetForm(), Rect(120, 0, 160, 40));
    source->SetDragMode(dmAutomatic);
    EventLog log;
    source->SetOnStartDrag(TStartDragEvent([&](TObject*, TDragObject*&) { log.Add("Start"); }));
    source->SetOnEndDrag(TEndDragEvent([&](TObject*, TObject* target, int32_t, int32_t) {
        log.Add(target == accepts ? "End(accepts)" : "End(nil)");
    }));
    accepts->SetOnDragOver(TDragOverEvent([&](TObject*, TObject* src, int32_t, int32_t, TDragState s, bool& accept) {
        accept = src == source;
        if (s == dsDragEnter)
            log.Add("Enter");
    }));
    accepts->SetOnDragDrop(TDragDropEvent([&](TObject*, TObject* src, int32_t x, int32_t y) {
        log.Add(src == source && x == 20 && y == 20 ? "Drop" : "Drop(wrong)");
    }));
    int clicks = 0;
    source->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
    DragAndDrop(*source, *accepts);
    EXPECT_EQ(log, (std::vector<String>{"Start", "Enter", "Drop", "End(accepts)"}));
    EXPECT_FALSE(source->Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    log.Clear();
    DragAndDrop(*source, *refuses);
    EXPECT_EQ(log, (std::vector<String>{"Start", "End(nil)"}));
    EXPECT_EQ(clicks, 0);
}
