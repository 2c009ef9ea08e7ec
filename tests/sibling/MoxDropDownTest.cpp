#include "sibling/MoxButtons.h"
#include "sibling/MoxCalc.h"
#include "sibling/MoxDropDown.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

// A panel with an edit and a pop-up button whose glyph follows a linked
// calculator, the way the drop-down edits use the link.
class TLinkPanel : public TMoxCustomBtnPanel {
public:
    explicit TLinkPanel(TComponent* AOwner) : TMoxCustomBtnPanel(AOwner)
    {
        Edit = new TEdit(this);
        Edit->SetParent(this);
        AdoptEdit(Edit);
        Button = new TSpeedButton(this);
        Button->SetParent(this);
        Button->SetWidth(21);
        AdoptButton(Button);
        FinishAutoInitialize();
        RedrawGlyph();
    }

    void SetLinked(TMoxPopupComponent* Value)
    {
        if (Link.Set(Value))
            RedrawGlyph();
    }
    void RedrawGlyph() override
    {
        ++Redraws;
        Link.ShowGlyph(*Button, LoadCalc2Btn);
    }

    TEdit* Edit;
    TSpeedButton* Button;
    TMoxPopupLink Link{*this};
    int Redraws = 0;

protected:
    ~TLinkPanel() override = default;
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TMoxCustomBtnPanel::Notification(AComponent, Operation);
        if (Link.Removed(AComponent, Operation))
            RedrawGlyph();
    }
    void AutoDestroy() override
    {
        Link.Detach();
        TMoxCustomBtnPanel::AutoDestroy();
    }
};

// A glyph of Squares squares of 16 pixels side by side.
void FillGlyph(TBitmap* Glyph, int Squares, int Side = 16)
{
    Glyph->SetSize(Squares * Side, Side);
    Glyph->GetCanvas()->GetBrush()->SetColor(clRed);
    Glyph->GetCanvas()->FillRect(Rect(0, 0, Squares * Side, Side));
}

class MoxDropDownTest : public FormFixture {
protected:
    TLinkPanel& MakePanel()
    {
        auto* p = new TLinkPanel(&GetForm());
        p->SetParent(&GetForm());
        p->SetBounds(10, 10, 100, 21);
        return *p;
    }
};

}  // namespace

TEST_F(MoxDropDownTest, PopupDropsBelowFlipsAboveOrEndsAtTheRightEdge)
{
    struct Case {
        const char* Name;
        int ScreenWidth, ScreenHeight;
        int Left, Top;  // of the control, in screen pixels
        int PopupX, PopupY;
    };
    const Case cases[] = {
        {"RoomBelow", 1024, 768, 100, 100, 100, 121},
        // The bottom edge at row 900 of 1024: 900 + 280 does not fit.
        {"NearTheBottomOpensAbove", 1280, 1024, 100, 879, 100, 599},
        {"ExactlyFitsBelow", 1024, 1024, 100, 723, 100, 744},
        {"NearTheRightEdge", 1024, 768, 900, 100, 1024 - 210, 121},
        {"BothCorners", 1024, 768, 900, 700, 1024 - 210, 700 - 280},
    };
    TLinkPanel& p = MakePanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Screen->SetWidth(c.ScreenWidth);
        Screen->SetHeight(c.ScreenHeight);
        const TPoint origin = GetForm().ClientToScreen(TPoint{0, 0});
        p.SetBounds(c.Left - origin.X, c.Top - origin.Y, 100, 21);
        EXPECT_EQ(DropDownPoint(p, 21, TSize{210, 280}), (TPoint{c.PopupX, c.PopupY}));
    }
}

TEST_F(MoxDropDownTest, ControlWithoutParentGoesThroughItsOwnerControl)
{
    TLinkPanel& host = MakePanel();
    host.SetBounds(50, 60, 200, 100);
    auto* orphan = new TLinkPanel(&host);
    orphan->SetBounds(5, 7, 100, 21);
    const TPoint hostOrigin = host.ClientToScreen(TPoint{0, 0});
    EXPECT_EQ(DropDownPoint(*orphan, 21, TSize{202, 272}), (TPoint{hostOrigin.X + 5, hostOrigin.Y + 28}));
}

TEST_F(MoxDropDownTest, PartsAreDisabledWhileThePopupRunsAndEnabledAfterAThrow)
{
    TLinkPanel& p = MakePanel();
    bool disabledInside = false;
    EXPECT_THROW(RunWithPartsDisabled(p, {p.Button, p.Edit},
                                      [&] {
                                          disabledInside = !p.Button->GetEnabled() && !p.Edit->GetEnabled();
                                          throw std::runtime_error("pop-up failed");
                                      }),
                 std::runtime_error);
    EXPECT_TRUE(disabledInside);
    EXPECT_TRUE(p.Button->GetEnabled());
    EXPECT_TRUE(p.Edit->GetEnabled());
}

TEST_F(MoxDropDownTest, PopupWhoseHandlerFreesTheFormTouchesNothingAfterwards)
{
    TLinkPanel& p = MakePanel();
    auto* other = new TForm(nullptr);
    auto* panel = new TLinkPanel(other);
    panel->SetParent(other);
    RunWithPartsDisabled(*panel, {panel->Button, panel->Edit}, [&] { other->Free(); });
    EXPECT_TRUE(p.Button->GetEnabled());  // under ASan: nothing freed was written
}

TEST_F(MoxDropDownTest, LinkedGlyphShowsItsSquaresAndFreeingTheComponentBringsBackTheBuiltInOne)
{
    TLinkPanel& p = MakePanel();
    Owned<TBitmap> builtIn(new TBitmap);
    LoadCalc2Btn(builtIn.get());
    auto* calc = new TMoxCalculator(&GetForm());
    FillGlyph(calc->GetGlyph(), 3);
    p.SetLinked(calc);

    EXPECT_EQ(p.Button->GetGlyph()->GetWidth(), 48);
    EXPECT_EQ(p.Button->GetNumGlyphs(), 3);

    // A change of the component's glyph reaches the button.
    const int before = p.Redraws;
    FillGlyph(calc->GetGlyph(), 2);
    EXPECT_GT(p.Redraws, before);
    EXPECT_EQ(p.Button->GetNumGlyphs(), 2);

    calc->Free();
    EXPECT_EQ(p.Link.Get(), nullptr);
    EXPECT_EQ(p.Button->GetGlyph()->GetWidth(), builtIn->GetWidth());
    EXPECT_EQ(p.Button->GetNumGlyphs(), 1);
}

TEST_F(MoxDropDownTest, UnlinkedComponentNoLongerRedrawsThePanel)
{
    TLinkPanel& p = MakePanel();
    auto* calc = new TMoxCalculator(&GetForm());
    p.SetLinked(calc);
    p.SetLinked(nullptr);
    const int before = p.Redraws;
    FillGlyph(calc->GetGlyph(), 1);
    EXPECT_EQ(p.Redraws, before);
}
