#include "vcl/controls/Buttons.h"
#include "vcl/controls/Forms.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace vcl::testing;

namespace {

class ButtonsTest : public FormFixture {
protected:
    TSpeedButton* MakeSpeed(int x, int groupIndex = 0)
    {
        auto* b = new TSpeedButton(&GetForm());
        b->SetParent(&GetForm());
        b->SetBounds(x, 10, 23, 22);
        b->SetGroupIndex(groupIndex);
        return b;
    }

    void PaintForm() { PaintWindowTree(GetForm().GetHandle()); }

    // A pixel of the form's client area as the last painting left it.
    COLORREF FormPixel(int x, int y)
    {
        TPoint p = GetForm().ClientToScreen({x, y});
        TRect form;
        GetWindowRect(GetForm().GetHandle(), &form);
        const TSurfaceView v = GdiWindowSurface(GetForm().GetHandle());
        const uint32_t px = v.Pixels[size_t(p.Y - form.Top) * size_t(v.Width) + size_t(p.X - form.Left)];
        return RGB(uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px));
    }

    // A 16 x 16 glyph on a fuchsia background with a black 4 x 4 square.
    static Owned<TBitmap> SquareGlyph(int images = 1)
    {
        Owned<TBitmap> g(new TBitmap);
        g->SetSize(16 * images, 16);
        g->GetCanvas()->GetBrush()->SetColor(clFuchsia);
        g->GetCanvas()->FillRect(Rect(0, 0, 16 * images, 16));
        g->GetCanvas()->GetBrush()->SetColor(clBlack);
        g->GetCanvas()->FillRect(Rect(6, 6, 10, 10));
        return g;
    }
};

}  // namespace

// ---------------------------------------------------------------- speed button

TEST_F(ButtonsTest, ClickFiresOnClickAndTheButtonComesBackUp)
{
    TSpeedButton* b = MakeSpeed(10);
    EventLog log;
    b->SetOnClick(log.Notify("OnClick"));
    Click(*b);
    EXPECT_EQ(log, (std::vector<String>{"OnClick"}));
    EXPECT_FALSE(b->GetDown());
}

TEST_F(ButtonsTest, GroupedButtonsStayDownOneAtATime)
{
    TSpeedButton* a = MakeSpeed(10, 1);
    TSpeedButton* b = MakeSpeed(40, 1);
    TSpeedButton* other = MakeSpeed(70, 2);
    other->SetDown(true);
    Click(*a);
    EXPECT_TRUE(a->GetDown());
    Click(*b);
    EXPECT_TRUE(b->GetDown());
    EXPECT_FALSE(a->GetDown());
    EXPECT_TRUE(other->GetDown());  // another group
    Click(*b);                      // the last one down stays down
    EXPECT_TRUE(b->GetDown());
    b->SetAllowAllUp(true);  // tells the group
    Click(*b);
    EXPECT_FALSE(b->GetDown());
    EXPECT_TRUE(a->GetAllowAllUp());
}

TEST_F(ButtonsTest, UngroupedButtonCannotBeSetDown)
{
    TSpeedButton* b = MakeSpeed(10);
    b->SetDown(true);
    EXPECT_FALSE(b->GetDown());
}

TEST_F(ButtonsTest, FaceShowsUpDownAndFlatStates)
{
    const COLORREF light = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow),
                   dark = ColorToRGB(cl3DDkShadow), face = ColorToRGB(clBtnFace);
    TSpeedButton* b = MakeSpeed(10, 1);
    PaintForm();
    EXPECT_EQ(FormPixel(10, 10), light);  // raised
    EXPECT_EQ(FormPixel(32, 31), dark);
    b->SetDown(true);
    PaintForm();
    EXPECT_EQ(FormPixel(10, 10), shadow);  // sunken
    EXPECT_EQ(FormPixel(32, 31), light);
    b->SetAllowAllUp(true);
    b->SetDown(false);
    b->SetFlat(true);
    PaintForm();
    EXPECT_EQ(FormPixel(10, 10), face);  // flat and idle: no edge at all
    Hover(*b);
    PaintForm();
    EXPECT_EQ(FormPixel(10, 10), light);  // under the mouse: a thin raised edge
    EXPECT_EQ(FormPixel(32, 31), shadow);
}

TEST_F(ButtonsTest, GlyphIsDrawnTransparentlyAndEmbossedWhenDisabled)
{
    TSpeedButton* b = MakeSpeed(10);
    Owned<TBitmap> glyph = SquareGlyph();
    b->SetGlyph(glyph.get());
    PaintForm();
    // The 16 x 16 glyph is centred in the 21 x 20 face inside the frame.
    const int gx = 10 + 2 + (19 - 16 + 1) / 2, gy = 10 + 2 + (18 - 16 + 1) / 2;
    EXPECT_EQ(FormPixel(gx + 7, gy + 7), RGB(0, 0, 0));
    EXPECT_EQ(FormPixel(gx + 1, gy + 1), ColorToRGB(clBtnFace));  // fuchsia is transparent
    b->SetEnabled(false);
    PaintForm();
    EXPECT_EQ(FormPixel(gx + 7, gy + 7), ColorToRGB(clBtnShadow));
    EXPECT_EQ(FormPixel(gx + 10, gy + 10), ColorToRGB(clBtnHighlight));  // the highlight below right
}

TEST_F(ButtonsTest, DrawingOnTheGlyphRepaintsTheButton)
{
    TSpeedButton* b = MakeSpeed(10);
    Owned<TBitmap> glyph = SquareGlyph();
    b->SetGlyph(glyph.get());
    PaintForm();
    const int gx = 10 + 2 + 2, gy = 10 + 2 + 1;
    EXPECT_EQ(FormPixel(gx + 1, gy + 1), ColorToRGB(clBtnFace));
    // Drawing on the button's own glyph goes through its canvas, as
    // glyph-loading routines do, and the button shows it at the next paint.
    b->GetGlyph()->GetCanvas()->GetBrush()->SetColor(clBlue);
    b->GetGlyph()->GetCanvas()->FillRect(Rect(0, 0, 4, 4));
    TRect pending;
    EXPECT_TRUE(GetUpdateRect(GetForm().GetHandle(), &pending, FALSE));
    Application->ProcessMessages();
    EXPECT_EQ(FormPixel(gx + 1, gy + 1), RGB(0, 0, 255));
}

TEST_F(ButtonsTest, GlyphWidthSetsTheNumberOfImages)
{
    TSpeedButton* b = MakeSpeed(10);
    struct Case { const char* Name; int Images; int Expected; };
    const Case cases[] = {{"One", 1, 1}, {"Two", 2, 2}, {"Four", 4, 4}, {"FiveIsOne", 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Owned<TBitmap> glyph = SquareGlyph(c.Images);
        b->SetGlyph(glyph.get());
        EXPECT_EQ(b->GetNumGlyphs(), c.Expected);
    }
    b->SetNumGlyphs(9);
    EXPECT_EQ(b->GetNumGlyphs(), 4);
}

TEST_F(ButtonsTest, CaptionSitsRightOfTheGlyph)
{
    TSpeedButton* b = MakeSpeed(10);
    b->SetBounds(10, 10, 120, 30);
    Owned<TBitmap> glyph = SquareGlyph();
    b->SetGlyph(glyph.get());
    b->SetCaption("Find");
    PaintForm();
    int glyphRight = -1, textLeft = -1;
    for (int x = 12; x < 128; ++x)
        for (int y = 12; y < 38; ++y) {
            const COLORREF c = FormPixel(x, y);
            if (c == RGB(0, 0, 0) && textLeft < 0 && glyphRight >= 0 && x > glyphRight + 1)
                textLeft = x;
            if (c == RGB(0, 0, 0) && textLeft < 0)
                glyphRight = x;
        }
    ASSERT_GT(glyphRight, 0);
    ASSERT_GT(textLeft, 0);
    EXPECT_GE(textLeft - glyphRight, 4);  // Spacing 4 between the glyph and the text
}

// ---------------------------------------------------------------- bit button

TEST_F(ButtonsTest, KindGivesCaptionResultRoleAndGlyph)
{
    struct Case {
        const char* Name;
        TBitBtnKind Kind;
        const char* Caption;
        TModalResult Result;
        bool Default, Cancel;
    };
    const Case cases[] = {
        {"OK", bkOK, "OK", mrOk, true, false},        {"Cancel", bkCancel, "Cancel", mrCancel, false, true},
        {"Yes", bkYes, "&Yes", mrYes, true, false},   {"No", bkNo, "&No", mrNo, false, true},
        {"Abort", bkAbort, "Abort", mrAbort, false, false}, {"Close", bkClose, "&Close", mrNone, false, false},
        {"All", bkAll, "&All", mrAll, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* b = new TBitBtn(&GetForm());
        b->SetParent(&GetForm());
        b->SetKind(c.Kind);
        EXPECT_EQ(b->GetKind(), c.Kind);
        EXPECT_EQ(b->GetCaption(), c.Caption);
        EXPECT_EQ(b->GetModalResult(), c.Result);
        EXPECT_EQ(b->GetDefault(), c.Default);
        EXPECT_EQ(b->GetCancel(), c.Cancel);
        EXPECT_EQ(b->GetNumGlyphs(), 2);
        EXPECT_EQ(b->GetGlyph()->GetWidth(), 36);
        b->Free();
    }
}

TEST_F(ButtonsTest, ChangingWhatTheKindImpliesMakesItCustom)
{
    auto* b = new TBitBtn(&GetForm());
    b->SetParent(&GetForm());
    b->SetKind(bkOK);
    b->SetModalResult(mrCancel);
    EXPECT_EQ(b->GetKind(), bkCustom);
    b->SetKind(bkCancel);
    Owned<TBitmap> glyph = SquareGlyph();
    b->SetGlyph(glyph.get());
    EXPECT_EQ(b->GetKind(), bkCustom);
}

TEST_F(ButtonsTest, OkButtonClosesAModalFormWithItsResult)
{
    TForm* dialog = new TForm(nullptr);
    auto* ok = new TBitBtn(dialog);
    ok->SetParent(dialog);
    ok->SetKind(bkOK);
    OnNextModal([ok](TCustomForm&) { Click(*ok); });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    dialog->Free();
}

TEST_F(ButtonsTest, BitButtonPaintsItsGlyph)
{
    auto* b = new TBitBtn(&GetForm());
    b->SetParent(&GetForm());
    b->SetBounds(10, 10, 75, 25);
    b->SetKind(bkCancel);
    PaintForm();
    int red = 0;
    for (int x = 10; x < 85; ++x)
        for (int y = 10; y < 35; ++y)
            if (FormPixel(x, y) == RGB(255, 0, 0))
                ++red;
    EXPECT_GT(red, 10);  // the red cross of the cancel glyph
    const int before = LiveGdiObjects();
    PaintForm();
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(ButtonsTest, FreshButtonsHoldEveryPublishedDefault)
{
    struct Case { const char* Name; TComponent* (*Make)(TComponent*); };
    const Case cases[] = {
        {"TSpeedButton", [](TComponent* o) -> TComponent* { return new TSpeedButton(o); }},
        {"TBitBtn", [](TComponent* o) -> TComponent* { return new TBitBtn(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent* obj = c.Make(&GetForm());
        for (const TypInfo::TPropInfo* p : TypInfo::GetPropList(obj)) {
            if (p->GetKind() == TypInfo::tkClass || !p->GetHasDefault())
                continue;
            EXPECT_TRUE(TypInfo::IsDefaultPropValue(obj, p)) << p->GetName();
        }
        obj->Free();
    }
}

TEST_F(ButtonsTest, LosingTheMouseModeMidPressEndsItWithoutAClick)
{
    struct Case {
        const char* Name;
        std::function<void()> Interrupt;
    };
    const HWND form = GetForm().GetHandle();
    const Case cases[] = {
        {"CancelMode", [form] { SendMessage(form, WM_CANCELMODE, 0, 0); }},
        {"ModalFormOpens",
         [] {
             Owned<TForm> dialog(new TForm(nullptr));
             OnNextModal([](TCustomForm& f) { f.SetModalResult(mrOk); });
             dialog->ShowModal();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSpeedButton* b = MakeSpeed(10);
        EventLog log;
        b->SetOnClick(log.Notify("OnClick"));
        MouseDown(*b);
        c.Interrupt();
        EXPECT_EQ(GetCapture(), nullptr);
        MouseUp();
        EXPECT_TRUE(log.Empty());
        PaintForm();
        EXPECT_EQ(FormPixel(10, 10), ColorToRGB(clBtnHighlight));  // drawn up again
        b->Free();
    }
}
