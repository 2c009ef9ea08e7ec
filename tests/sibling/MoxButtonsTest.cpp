#include "sibling/MoxButtons.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxSpeedBtnTest : public FormFixture {
protected:
    TMoxSpeedBtn* MakeButton(Cardinal Delay, Cardinal Interval)
    {
        auto* b = new TMoxSpeedBtn(&GetForm());
        b->SetParent(&GetForm());
        b->SetBounds(10, 10, 23, 22);
        b->SetAutoRepeat(true);
        b->SetRepeatDelay(Delay);
        b->SetRepeatInterval(Interval);
        b->SetOnClick(TNotifyEvent([this](TObject*) { ++FClicks; }));
        return b;
    }

    int FClicks = 0;
};

}  // namespace

TEST_F(MoxSpeedBtnTest, HeldButtonClicksAfterTheDelayThenEveryInterval)
{
    struct Case {
        const char* Name;
        Cardinal Delay, Interval, HeldMs;
        int ClicksWhileHeld;  // the release adds one
    };
    const Case cases[] = {
        {"SpinEditTimings", 400, 400, 1000, 2},   // at 400 and 800
        {"DefaultTimings", 400, 100, 1000, 7},    // at 400, 500 ... 1000
        {"ReleasedBeforeTheDelay", 400, 100, 399, 0},
        {"ExactlyAtTheDelay", 250, 250, 250, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FClicks = 0;
        TMoxSpeedBtn* b = MakeButton(c.Delay, c.Interval);
        MouseDown(*b);
        AdvanceClock(c.HeldMs);
        EXPECT_EQ(FClicks, c.ClicksWhileHeld);
        MouseUp();
        EXPECT_EQ(FClicks, c.ClicksWhileHeld + 1);
        AdvanceClock(1000);  // nothing runs on after the release
        EXPECT_EQ(FClicks, c.ClicksWhileHeld + 1);
        b->Free();
    }
}

TEST_F(MoxSpeedBtnTest, PointerOffTheButtonPausesTheRepeat)
{
    TMoxSpeedBtn* b = MakeButton(400, 100);
    MouseDown(*b);
    AdvanceClock(500);
    EXPECT_EQ(FClicks, 2);
    MouseMove(*b, {40, 40});  // off the button, still held
    AdvanceClock(300);
    EXPECT_EQ(FClicks, 2);
    MouseMove(*b, {5, 5});  // back: the repeat rate resumes
    AdvanceClock(100);
    EXPECT_EQ(FClicks, 3);
    MouseUp();
    EXPECT_EQ(FClicks, 4);
}

TEST_F(MoxSpeedBtnTest, RepeatStopsWhenTheHoldEnds)
{
    struct Case {
        const char* Name;
        std::function<void(TMoxSpeedBtn&)> End;
    };
    Owned<TForm> other(new TForm(nullptr));
    const Case cases[] = {
        {"Disabled", [](TMoxSpeedBtn& b) { b.SetEnabled(false); }},
        {"Hidden", [](TMoxSpeedBtn& b) { b.SetVisible(false); }},
        {"RepeatSwitchedOff", [](TMoxSpeedBtn& b) { b.SetAutoRepeat(false); }},
        {"CaptureCancelled", [this](TMoxSpeedBtn&) { SendMessage(GetForm().GetHandle(), WM_CANCELMODE, 0, 0); }},
        {"CaptureTaken", [&other](TMoxSpeedBtn&) { SetCapture(other->GetHandle()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FClicks = 0;
        TMoxSpeedBtn* b = MakeButton(100, 100);
        MouseDown(*b);
        AdvanceClock(100);
        EXPECT_EQ(FClicks, 1);
        c.End(*b);
        AdvanceClock(500);
        EXPECT_EQ(FClicks, 1);
        ReleaseCapture();
        MouseUp();
        b->Free();
    }
}

TEST_F(MoxSpeedBtnTest, FreeingTheButtonInItsClickStopsTheRepeat)
{
    TMoxSpeedBtn* b = MakeButton(100, 100);
    b->SetOnClick(TNotifyEvent([&](TObject* Sender) {
        ++FClicks;
        static_cast<TMoxSpeedBtn*>(Sender)->Free();
    }));
    MouseDown(*b);
    AdvanceClock(1000);
    MouseUp();
    EXPECT_EQ(FClicks, 1);
    EXPECT_FALSE(LastHandledException());
}

TEST_F(MoxSpeedBtnTest, ARaisingClickStopsTheRepeatAndIsReported)
{
    TMoxSpeedBtn* b = MakeButton(100, 100);
    b->SetOnClick(TNotifyEvent([&](TObject*) {
        ++FClicks;
        throw EInvalidOperation("step refused");
    }));
    MouseDown(*b);
    AdvanceClock(1000);
    EXPECT_EQ(FClicks, 1);
    EXPECT_TRUE(LastHandledIs<EInvalidOperation>("step refused"));
    ClearLastHandledException();
    MouseUp();
}

TEST_F(MoxSpeedBtnTest, WithoutAutoRepeatItIsAPlainSpeedButton)
{
    TMoxSpeedBtn* b = MakeButton(100, 100);
    b->SetAutoRepeat(false);
    MouseDown(*b);
    AdvanceClock(1000);
    MouseUp();
    EXPECT_EQ(FClicks, 1);
}

TEST_F(MoxSpeedBtnTest, FormFileKeepsTheRepeatSettings)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* b = new TMoxSpeedBtn(form.get());
    b->SetName("Up1");
    b->SetParent(form.get());
    b->SetAutoRepeat(true);
    b->SetRepeatDelay(250);
    b->SetRepeatInterval(50);
    b->SetFlat(true);
    const String text = WriteComponentText(form.get());
    EXPECT_EQ(text.find("Version"), String::npos) << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* b2 = dynamic_cast<TMoxSpeedBtn*>(copy->FindComponent("Up1"));
    ASSERT_TRUE(b2);
    EXPECT_TRUE(b2->GetAutoRepeat());
    EXPECT_EQ(b2->GetRepeatDelay(), 250u);
    EXPECT_EQ(b2->GetRepeatInterval(), 50u);
    EXPECT_TRUE(b2->GetFlat());
    EXPECT_EQ(TypInfo::GetStrProp(b2, "Version"), "2.2");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

// ---------------------------------------------------------------- glyphs

namespace {

// A glyph as rows of '#' (black) and '.' (anything else).
std::vector<std::string> Ink(TBitmap& Glyph)
{
    std::vector<std::string> rows;
    for (int32_t y = 0; y < Glyph.GetHeight(); ++y) {
        std::string row;
        for (int32_t x = 0; x < Glyph.GetWidth(); ++x)
            row += Glyph.GetPixel(x, y) == RGB(0, 0, 0) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(MoxGlyphs, UpArrowIsATriangleOnATransparentGround)
{
    Owned<TBitmap> glyph(new TBitmap);
    LoadUpBtn(glyph.get());
    EXPECT_EQ(Ink(*glyph), (std::vector<std::string>{
                               ".........",
                               "....#....",
                               "...###...",
                               "..#####..",
                               ".#######.",
                               ".........",
                           }));
    // The bottom-left pixel is the ground a button leaves out.
    EXPECT_EQ(ColorToRGB(glyph->GetTransparentColor()), glyph->GetPixel(4, 0));
}

TEST(MoxGlyphs, EveryLoaderReplacesTheImageWithOneOnTheGround)
{
    struct Case {
        const char* Name;
        void (*Load)(TBitmap*);
        int32_t Width, Height;
    };
    const Case cases[] = {
        {"Up", LoadUpBtn, 9, 6},           {"Down", LoadDownBtn, 9, 6},
        {"Calc1", LoadCalc1Btn, 16, 16},   {"Calc2", LoadCalc2Btn, 16, 16},
        {"Calendar", LoadCalendarBtn, 16, 16},
    };
    Owned<TBitmap> up(new TBitmap), other(new TBitmap);
    LoadUpBtn(up.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Owned<TBitmap> glyph(new TBitmap);
        glyph->SetSize(40, 3);
        c.Load(glyph.get());
        EXPECT_EQ(glyph->GetWidth(), c.Width);
        EXPECT_EQ(glyph->GetHeight(), c.Height);
        const COLORREF ground = glyph->GetPixel(0, c.Height - 1);
        EXPECT_EQ(ground, up->GetPixel(0, 5));
        int ink = 0;
        for (int32_t y = 0; y < c.Height; ++y)
            for (int32_t x = 0; x < c.Width; ++x)
                ink += glyph->GetPixel(x, y) != ground;
        EXPECT_GT(ink, c.Width * c.Height / 6);  // a picture, not a blank
    }
    LoadDownBtn(other.get());
    EXPECT_NE(Ink(*up), Ink(*other));
}
