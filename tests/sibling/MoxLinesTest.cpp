// The bevelled lines: where each paints its two strokes, lowered and raised,
// their own colours, the diagonal's two directions, a snapshot, and the
// lines in a form file.
#include "sibling/MoxLines.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxLinesTest : public FormFixture {
protected:
    template <class T>
    T* Place(Integer Left, Integer Top, Integer Width, Integer Height)
    {
        auto* line = new T(&GetForm());
        line->SetParent(&GetForm());
        line->SetBounds(Left, Top, Width, Height);
        return line;
    }

    // The colours of the line's pixels along one column (or row), as text:
    // 's' the shadow, 'h' the highlight, '.' anything else.
    String Strip(TControl* Line, bool Column, Integer At, Integer Length)
    {
        PaintWindowTree(GetForm().GetHandle());
        String text;
        for (Integer i = 0; i < Length; ++i) {
            const COLORREF c = ClientPixel(Line, Column ? TPoint{At, i} : TPoint{i, At});
            text += c == ColorToRGB(clBtnShadow) ? 's' : c == ColorToRGB(clBtnHighlight) ? 'h' : '.';
        }
        return text;
    }
};

TEST_F(MoxLinesTest, LoweredLinesPutTheShadowFirstAndRaisedOnesTheHighlight)
{
    GetForm().SetColor(clYellow);  // neither bevel colour, so the strokes stand out
    GetForm().SetBounds(0, 0, 440, 200);
    TMoxHLine* h = Place<TMoxHLine>(5, 76, 406, TMoxHLine::DefaultHeight);
    TMoxHLine* tall = Place<TMoxHLine>(5, 90, 100, 6);
    TMoxVLine* v = Place<TMoxVLine>(420, 5, 4, 100);
    EXPECT_EQ(Strip(h, true, 0, 2), "sh");
    EXPECT_EQ(Strip(h, true, 405, 2), "sh");
    EXPECT_EQ(Strip(h, false, 1, 406), String(406, 'h'));
    EXPECT_EQ(Strip(tall, true, 50, 6), "..sh..");  // in the middle of its height
    EXPECT_EQ(Strip(v, false, 50, 4), ".sh.");
    EXPECT_EQ(Strip(v, true, 1, 100), String(100, 's'));

    h->SetStyle(lsRaised);
    v->SetStyle(lsRaised);
    EXPECT_EQ(Strip(h, true, 200, 2), "hs");
    EXPECT_EQ(Strip(v, false, 0, 4), ".hs.");
}

TEST_F(MoxLinesTest, OwnColoursReplaceTheBevelColours)
{
    TMoxHLine* h = Place<TMoxHLine>(0, 0, 50, 2);
    h->SetShadowColor(clRed);
    h->SetHighlightColor(clLime);
    PaintWindowTree(GetForm().GetHandle());
    EXPECT_EQ(ClientPixel(h, {10, 0}), ColorToRGB(clRed));
    EXPECT_EQ(ClientPixel(h, {10, 1}), ColorToRGB(clLime));
}

TEST_F(MoxLinesTest, DiagonalJoinsTheCornersOfItsDirection)
{
    GetForm().SetColor(clYellow);
    TMoxDLine* down = Place<TMoxDLine>(10, 10, 40, 21);
    EXPECT_EQ(Strip(down, true, 0, 21), "sh" + String(19, '.'));
    EXPECT_EQ(Strip(down, true, 39, 21), String(19, '.') + "sh");
    EXPECT_EQ(Strip(down, true, 20, 21).find("sh"), 10u);  // through the middle

    down->SetDirection(ldUp);
    EXPECT_EQ(Strip(down, true, 0, 21), String(19, '.') + "sh");
    EXPECT_EQ(Strip(down, true, 39, 21), "sh" + String(19, '.'));
}

TEST_F(MoxLinesTest, SnapshotOfTheLinesInBothStyles)
{
    GetForm().SetBounds(0, 0, 440, 200);
    Place<TMoxHLine>(5, 76, 406, TMoxHLine::DefaultHeight);
    Place<TMoxHLine>(5, 86, 406, TMoxHLine::DefaultHeight)->SetStyle(lsRaised);
    Place<TMoxVLine>(5, 96, TMoxVLine::DefaultWidth, 60);
    Place<TMoxVLine>(15, 96, TMoxVLine::DefaultWidth, 60)->SetStyle(lsRaised);
    Place<TMoxDLine>(30, 96, 60, 60);
    Place<TMoxDLine>(100, 96, 60, 60)->SetDirection(ldUp);
    PaintWindowTree(GetForm().GetHandle());
    const int gdi = LiveGdiObjects();
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxLinesTest_Lines.png");
    EXPECT_EQ(LiveGdiObjects(), gdi);
}

TEST_F(MoxLinesTest, FormFileKeepsBoundsStyleColoursAndDirection)
{
    GetForm().SetName("Form1");
    TMoxHLine* h = Place<TMoxHLine>(5, 76, 406, TMoxHLine::DefaultHeight);
    h->SetName("MoxHLine1");
    TMoxDLine* d = Place<TMoxDLine>(0, 0, TMoxDLine::DefaultWidth, TMoxDLine::DefaultHeight);
    d->SetName("MoxDLine1");
    d->SetStyle(lsRaised);
    d->SetShadowColor(clNavy);
    d->SetDirection(ldUp);
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("  object MoxHLine1: TMoxHLine\r\n    Left = 5\r\n    Top = 76\r\n    Width = 406\r\n"
                        "    Height = 2\r\n  end\r\n"),
              String::npos)
        << text;
    EXPECT_NE(text.find("    Style = lsRaised\r\n    ShadowColor = clNavy\r\n    Direction = ldUp\r\n"), String::npos)
        << text;

    Owned<TForm> copy(new TForm(nullptr));
    ReadComponentTextInto(copy.get(), text);
    auto* read = dynamic_cast<TMoxDLine*>(copy->FindComponent("MoxDLine1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDirection(), ldUp);
    EXPECT_EQ(read->GetShadowColor(), clNavy);
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

}  // namespace
