#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"
#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace vcl;
using vcl::testing::ThrowsWithMessage;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A memory DC with a white bitmap of the given size selected.
struct MemoryCanvas {
    HDC Dc = CreateCompatibleDC(nullptr);
    HBITMAP Bitmap;
    HGDIOBJ Old;

    MemoryCanvas(int w, int h) : Bitmap(CreateCompatibleBitmap(Dc, w, h)), Old(SelectObject(Dc, Bitmap))
    {
        PatBlt(Dc, 0, 0, w, h, WHITENESS);
    }
    ~MemoryCanvas()
    {
        SelectObject(Dc, Old);
        DeleteObject(Bitmap);
        DeleteDC(Dc);
    }
};

// Selects an object for one scope and deletes it afterwards, so a routine
// that throws still gives back what it created.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) : FDc(dc), FObject(object), FOld(SelectObject(dc, object)) {}
    ~SelectGuard()
    {
        SelectObject(FDc, FOld);
        DeleteObject(FObject);
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC FDc;
    HGDIOBJ FObject;
    HGDIOBJ FOld;
};

LRESULT TestWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCPAINT:
        DefPaintNonClient(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return DefEraseBackground(hwnd, reinterpret_cast<HDC>(wParam), GetSysColorBrush(COLOR_WINDOW));
    case WM_PAINT:
        DefPaint(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

const char* TestClass()
{
    static const char* name = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &TestWndProc;
        wc.lpszClassName = "GdiTestWindow";
        RegisterClass(&wc);
        return "GdiTestWindow";
    }();
    return name;
}

struct WindowFixture : ::testing::Test {
    HWND Top = nullptr;
    void SetUp() override
    {
        Top = CreateWindowEx(0, TestClass(), "Top", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, 0);
        ASSERT_NE(Top, nullptr);
    }
    void TearDown() override { DestroyWindow(Top); }

    HWND Child(int x, int y, int w, int h, DWORD style = 0, DWORD ex = 0, HWND parent = nullptr)
    {
        return CreateWindowEx(ex, TestClass(), "", WS_CHILD | WS_VISIBLE | style, x, y, w, h,
                              parent ? parent : Top, 0);
    }
    COLORREF SurfacePixel(int x, int y)
    {
        const TSurfaceView v = GdiWindowSurface(Top);
        const uint32_t p = v.Pixels[size_t(y) * size_t(v.Width) + size_t(x)];
        return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
    }
    void FillWindow(HWND hwnd, COLORREF color, bool whole = false)
    {
        HDC dc = whole ? GetWindowDC(hwnd) : GetDC(hwnd);
        HBRUSH b = CreateSolidBrush(color);
        const TRect all{-1000, -1000, 1000, 1000};
        FillRect(dc, &all, b);
        DeleteObject(b);
        ReleaseDC(hwnd, dc);
    }
};

}  // namespace

// ---------------------------------------------------------------- drawing on pixels

TEST(WinGdiDrawing, FrameRectPaintsOnePixelBorderWithTheBrush)
{
    MemoryCanvas c(20, 20);
    HBRUSH red = CreateSolidBrush(kRed);
    const TRect r{2, 3, 12, 10};
    FrameRect(c.Dc, &r, red);
    DeleteObject(red);
    EXPECT_EQ(GetPixel(c.Dc, 2, 3), kRed);     // top-left corner
    EXPECT_EQ(GetPixel(c.Dc, 11, 9), kRed);    // bottom-right corner, inside the rectangle
    EXPECT_EQ(GetPixel(c.Dc, 12, 9), kWhite);  // right is exclusive
    EXPECT_EQ(GetPixel(c.Dc, 6, 10), kWhite);  // bottom is exclusive
    EXPECT_EQ(GetPixel(c.Dc, 3, 4), kWhite);   // inside untouched
}

TEST(WinGdiDrawing, LineToLeavesOutTheEndPointAndMovesThere)
{
    MemoryCanvas c(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    SelectGuard g(c.Dc, pen);
    MoveToEx(c.Dc, 2, 5, nullptr);
    LineTo(c.Dc, 10, 5);
    LineTo(c.Dc, 10, 12);
    EXPECT_EQ(GetPixel(c.Dc, 2, 5), kBlue);
    EXPECT_EQ(GetPixel(c.Dc, 9, 5), kBlue);
    EXPECT_EQ(GetPixel(c.Dc, 10, 5), kBlue);    // drawn by the second line, as its start
    EXPECT_EQ(GetPixel(c.Dc, 10, 11), kBlue);
    EXPECT_EQ(GetPixel(c.Dc, 10, 12), kWhite);  // the final end point stays undrawn
    TPoint pos;
    GetCurrentPositionEx(c.Dc, &pos);
    EXPECT_EQ(pos, (TPoint{10, 12}));
}

TEST(WinGdiDrawing, RectangleOutlinesWithPenAndFillsWithBrush)
{
    MemoryCanvas c(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH brush = CreateSolidBrush(kRed);
    SelectGuard gp(c.Dc, pen);
    SelectGuard gb(c.Dc, brush);
    Rectangle(c.Dc, 1, 1, 8, 6);
    EXPECT_EQ(GetPixel(c.Dc, 1, 1), kBlue);
    EXPECT_EQ(GetPixel(c.Dc, 7, 5), kBlue);
    EXPECT_EQ(GetPixel(c.Dc, 4, 3), kRed);
    EXPECT_EQ(GetPixel(c.Dc, 8, 6), kWhite);
}

TEST(WinGdiDrawing, ClipRectanglesLimitDrawing)
{
    MemoryCanvas c(20, 20);
    IntersectClipRect(c.Dc, 0, 0, 10, 10);
    ExcludeClipRect(c.Dc, 2, 2, 4, 4);
    HBRUSH red = CreateSolidBrush(kRed);
    const TRect all{0, 0, 20, 20};
    FillRect(c.Dc, &all, red);
    DeleteObject(red);
    SelectClipRgn(c.Dc, nullptr);
    EXPECT_EQ(GetPixel(c.Dc, 0, 0), kRed);
    EXPECT_EQ(GetPixel(c.Dc, 2, 2), kWhite);  // excluded
    EXPECT_EQ(GetPixel(c.Dc, 4, 4), kRed);
    EXPECT_EQ(GetPixel(c.Dc, 10, 0), kWhite);  // outside the intersection
}

TEST(WinGdiDrawing, RasterOperationsCombineSourceAndDestination)
{
    MemoryCanvas src(4, 4), dst(4, 4);
    SetPixel(src.Dc, 0, 0, RGB(0x0F, 0xF0, 0x33));
    SetPixel(dst.Dc, 0, 0, RGB(0xFF, 0x0F, 0x11));
    struct Case { const char* Name; DWORD Rop; COLORREF Expected; };
    const Case cases[] = {
        {"Copy", SRCCOPY, RGB(0x0F, 0xF0, 0x33)},
        {"And", SRCAND, RGB(0x0F, 0x00, 0x11)},
        {"Paint", SRCPAINT, RGB(0xFF, 0xFF, 0x33)},
        {"Invert", SRCINVERT, RGB(0xF0, 0xFF, 0x22)},
        {"NotCopy", NOTSRCCOPY, RGB(0xF0, 0x0F, 0xCC)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        SetPixel(dst.Dc, 0, 0, RGB(0xFF, 0x0F, 0x11));
        BitBlt(dst.Dc, 0, 0, 1, 1, src.Dc, 0, 0, k.Rop);
        EXPECT_EQ(GetPixel(dst.Dc, 0, 0), k.Expected);
    }
}

TEST(WinGdiDrawing, StretchBltScalesAndTransparentBltSkipsTheKeyColour)
{
    MemoryCanvas src(2, 1), dst(8, 2);
    SetPixel(src.Dc, 0, 0, kRed);
    SetPixel(src.Dc, 1, 0, kBlue);
    StretchBlt(dst.Dc, 0, 0, 4, 2, src.Dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(dst.Dc, 1, 1), kRed);
    EXPECT_EQ(GetPixel(dst.Dc, 2, 0), kBlue);
    TransparentBlt(dst.Dc, 4, 0, 2, 1, src.Dc, 0, 0, 2, 1, kRed);
    EXPECT_EQ(GetPixel(dst.Dc, 4, 0), kWhite);
    EXPECT_EQ(GetPixel(dst.Dc, 5, 0), kBlue);
    // A negative destination width mirrors, as in Win32.
    StretchBlt(dst.Dc, 7, 1, -2, 1, src.Dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(dst.Dc, 5, 1), kBlue);
    EXPECT_EQ(GetPixel(dst.Dc, 6, 1), kRed);
}

// ---------------------------------------------------------------- objects

TEST(WinGdiObjects, SelectObjectReturnsThePreviousObject)
{
    MemoryCanvas c(2, 2);
    HBRUSH a = CreateSolidBrush(kRed);
    HBRUSH b = CreateSolidBrush(kBlue);
    HGDIOBJ original = SelectObject(c.Dc, a);
    EXPECT_EQ(original, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(c.Dc, b), a);
    EXPECT_EQ(SelectObject(c.Dc, original), b);
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_TRUE(DeleteObject(b));
}

TEST(WinGdiObjects, DeleteObjectRefusesAnObjectStillSelected)
{
    const int before = GdiLiveObjectCount();
    MemoryCanvas* c = new MemoryCanvas(2, 2);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HGDIOBJ old = SelectObject(c->Dc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), OBJ_PEN);  // still alive
    SelectObject(c->Dc, old);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(pen));  // a dead handle
    delete c;
    EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(WinGdiObjects, StockObjectsAreNotCountedAndSurviveDeletion)
{
    const int before = GdiLiveObjectCount();
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), OBJ_BRUSH);
    EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(WinGdiObjects, GuardedRoutineThatThrowsReleasesEverything)
{
    const int before = GdiLiveObjectCount();
    auto paint = [] {
        MemoryCanvas c(4, 4);
        SelectGuard pen(c.Dc, CreatePen(PS_SOLID, 2, kBlue));
        SelectGuard brush(c.Dc, CreateSolidBrush(kRed));
        Rectangle(c.Dc, 0, 0, 4, 4);
        throw std::runtime_error("painting failed");
    };
    EXPECT_THROW(paint(), std::runtime_error);
    EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(WinGdiObjects, RestoreDCGivesBackSelectionsAndClip)
{
    MemoryCanvas c(10, 10);
    HBRUSH red = CreateSolidBrush(kRed);
    const int saved = SaveDC(c.Dc);
    SelectObject(c.Dc, red);
    IntersectClipRect(c.Dc, 0, 0, 1, 1);
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_TRUE(RestoreDC(c.Dc, saved));
    EXPECT_EQ(GetCurrentObject(c.Dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    TRect box;
    GetClipBox(c.Dc, &box);
    EXPECT_EQ(box, (TRect{0, 0, 10, 10}));
    EXPECT_TRUE(DeleteObject(red));
}

// ---------------------------------------------------------------- text

TEST(WinGdiText, MetricsAreConsistentAndExtentsAdd)
{
    MemoryCanvas c(4, 4);
    LOGFONT lf;
    lf.lfHeight = -11;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    SelectGuard g(c.Dc, CreateFontIndirect(&lf));
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(c.Dc, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);  // the em height asked for
    EXPECT_GT(tm.tmAveCharWidth, 0);
    TSize ab, a, b;
    GetTextExtentPoint32(c.Dc, "ab", 2, &ab);
    GetTextExtentPoint32(c.Dc, "a", 1, &a);
    GetTextExtentPoint32(c.Dc, "b", 1, &b);
    EXPECT_EQ(ab.cx, a.cx + b.cx);  // no kerning, as GDI
    EXPECT_EQ(ab.cy, tm.tmHeight);
    // Windows-1252 bytes map to their characters: the euro sign (0x80) and
    // e acute (0xE9) have glyphs of their own, not the missing-glyph box.
    TSize eacute, e;
    GetTextExtentPoint32(c.Dc, "\xE9", 1, &eacute);
    GetTextExtentPoint32(c.Dc, "e", 1, &e);
    EXPECT_EQ(eacute.cx, e.cx);
    auto ink = [](const char* text) {
        MemoryCanvas m(16, 16);
        TextOut(m.Dc, 0, 0, text, 1);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(GetPixel(m.Dc, x, y));
        return pixels;
    };
    EXPECT_NE(ink("\x80"), ink("\x81"));  // 0x81 is unassigned in 1252: the box
}

TEST(WinGdiText, PositiveHeightAsksForTheCellHeight)
{
    MemoryCanvas c(4, 4);
    LOGFONT lf;
    lf.lfHeight = 20;
    SelectGuard g(c.Dc, CreateFontIndirect(&lf));
    TEXTMETRIC tm;
    GetTextMetrics(c.Dc, &tm);
    EXPECT_NEAR(tm.tmHeight, 20, 1);
}

TEST(WinGdiText, TextOutDrawsInTheTextColourWithinTheCell)
{
    MemoryCanvas c(60, 30);
    SetTextColor(c.Dc, kBlue);
    SetBkMode(c.Dc, TRANSPARENT);
    TextOut(c.Dc, 5, 5, "Hi", 2);
    TSize size;
    GetTextExtentPoint32(c.Dc, "Hi", 2, &size);
    int inked = 0, outside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const COLORREF p = GetPixel(c.Dc, x, y);
            if (p == kWhite)
                continue;
            const bool in = x >= 5 && x < 5 + size.cx && y >= 5 && y < 5 + size.cy;
            (in ? inked : outside)++;
        }
    EXPECT_GT(inked, 10);
    EXPECT_EQ(outside, 0);
}

// Each text pixel is the text colour laid over what was there by one
// coverage for all three channels, rounded to nearest; and the clip (an
// ExtTextOut rectangle, a DC clip of two pieces) cuts glyphs mid-way
// without changing the pixels it lets through.
TEST(WinGdiText, GlyphsBlendPerChannelAndClipMidGlyph)
{
    constexpr int kW = 70, kH = 30;
    const COLORREF text = RGB(200, 40, 120), back = RGB(10, 250, 61);
    auto draw = [&](bool clipped) {
        auto canvas = std::make_unique<MemoryCanvas>(kW, kH);
        HBRUSH brush = CreateSolidBrush(back);
        const TRect all{0, 0, kW, kH};
        FillRect(canvas->Dc, &all, brush);
        DeleteObject(brush);
        SetTextColor(canvas->Dc, text);
        SetBkMode(canvas->Dc, TRANSPARENT);
        if (clipped) {
            ExcludeClipRect(canvas->Dc, 0, 12, kW, 14);  // leaves two pieces
            const TRect cut{9, 0, 31, kH};
            ExtTextOut(canvas->Dc, 5, 5, ETO_CLIPPED, &cut, "Wave", 4, nullptr);
            SelectClipRgn(canvas->Dc, nullptr);  // GetPixel answers only inside the clip
        } else {
            TextOut(canvas->Dc, 5, 5, "Wave", 4);
        }
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                pixels.push_back(GetPixel(canvas->Dc, x, y));
        return pixels;
    };
    const std::vector<COLORREF> whole = draw(false), clipped = draw(true);
    auto blendedOnce = [&](COLORREF p) {
        auto channel = [](COLORREF c, int shift) { return int((c >> shift) & 0xFF); };
        for (int cover = 0; cover <= 255; ++cover) {
            bool all = true;
            for (int shift : {0, 8, 16})
                all = all && channel(p, shift) == (channel(text, shift) * cover + channel(back, shift) * (255 - cover) + 127) / 255;
            if (all)
                return true;
        }
        return false;
    };
    int inked = 0, cutAway = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const COLORREF p = whole[size_t(y * kW + x)], q = clipped[size_t(y * kW + x)];
            EXPECT_TRUE(blendedOnce(p)) << x << "," << y;
            inked += p != back;
            const bool inside = x >= 9 && x < 31 && (y < 12 || y >= 14);
            EXPECT_EQ(q, inside ? p : back) << x << "," << y;
            cutAway += !inside && p != back;
        }
    EXPECT_GT(inked, 40);
    EXPECT_GT(cutAway, 10);
}

TEST(WinGdiText, DrawTextAlignsAndMeasures)
{
    MemoryCanvas c(100, 40);
    TRect calc{0, 0, 100, 0};
    const int h = DrawText(c.Dc, "One\r\nTwo lines", -1, &calc, DT_CALCRECT);
    TSize two;
    GetTextExtentPoint32(c.Dc, "Two lines", 9, &two);
    EXPECT_EQ(h, 2 * two.cy);
    EXPECT_EQ(calc.Right, two.cx);
    EXPECT_EQ(calc.Bottom, h);

    TRect single{0, 0, 100, 0};
    DrawText(c.Dc, "&File", -1, &single, DT_CALCRECT | DT_SINGLELINE);
    TSize file;
    GetTextExtentPoint32(c.Dc, "File", 4, &file);
    EXPECT_EQ(single.Right, file.cx);  // the prefix takes no room

    struct Wrap { const char* Name; const char* Text; int Width; int Lines; };
    const Wrap wraps[] = {
        {"FitsOnOneLine", "one two", 100, 1},
        {"BreaksAtSpaces", "one two three four", 40, 4},
        {"LongWordStaysWhole", "Supercalifragilistic", 20, 1},
        {"LineBreaksCount", "a\r\nb\nc", 100, 3},
        {"EmptyText", "", 100, 0},
    };
    for (const Wrap& w : wraps) {
        SCOPED_TRACE(w.Name);
        TRect r{0, 0, w.Width, 0};
        EXPECT_EQ(DrawText(c.Dc, w.Text, -1, &r, DT_CALCRECT | DT_WORDBREAK), w.Lines * two.cy);
    }

    // Right alignment puts the last ink near the right edge.
    SetTextColor(c.Dc, kBlue);
    TRect r{0, 0, 100, 40};
    DrawText(c.Dc, "X", 1, &r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    int rightmost = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            if (GetPixel(c.Dc, x, y) != kWhite)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, 90);
}

// ---------------------------------------------------------------- window DCs and painting

TEST_F(WindowFixture, ChildDcIsClippedToTheChildWindow)
{
    FillWindow(Top, kWhite);
    HWND child = Child(10, 10, 30, 20);
    FillWindow(child, kRed);
    EXPECT_EQ(SurfacePixel(10, 10), kRed);
    EXPECT_EQ(SurfacePixel(39, 29), kRed);
    EXPECT_EQ(SurfacePixel(40, 29), kWhite);
    EXPECT_EQ(SurfacePixel(9, 10), kWhite);
}

TEST_F(WindowFixture, GrandchildIsClippedToItsParentsClientArea)
{
    FillWindow(Top, kWhite);
    HWND child = Child(10, 10, 30, 20);
    HWND grandchild = Child(20, 5, 40, 40, 0, 0, child);  // reaches past the child
    FillWindow(grandchild, kBlue);
    EXPECT_EQ(SurfacePixel(30, 15), kBlue);
    EXPECT_EQ(SurfacePixel(39, 29), kBlue);
    EXPECT_EQ(SurfacePixel(40, 20), kWhite);
    EXPECT_EQ(SurfacePixel(35, 30), kWhite);
}

TEST_F(WindowFixture, ClipChildrenKeepsTheParentOffItsChildren)
{
    SetWindowLongPtr(Top, GWL_STYLE, GetWindowLongPtr(Top, GWL_STYLE) | WS_CLIPCHILDREN);
    HWND child = Child(10, 10, 30, 20);
    FillWindow(child, kBlue);
    FillWindow(Top, kRed);
    EXPECT_EQ(SurfacePixel(15, 15), kBlue);
    EXPECT_EQ(SurfacePixel(5, 5), kRed);
}

TEST_F(WindowFixture, WindowDcReachesTheNonClientAreaAndGetDcDoesNot)
{
    FillWindow(Top, kWhite);
    HWND child = Child(10, 10, 30, 20, WS_BORDER);
    FillWindow(child, kRed);
    EXPECT_EQ(SurfacePixel(10, 10), kWhite);  // the border is not client area
    EXPECT_EQ(SurfacePixel(11, 11), kRed);
    FillWindow(child, kBlue, true);
    EXPECT_EQ(SurfacePixel(10, 10), kBlue);
}

namespace {

std::vector<std::pair<HWND, UINT>>* gPaintLog = nullptr;

LRESULT LoggingWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (gPaintLog && (msg == WM_NCPAINT || msg == WM_ERASEBKGND || msg == WM_PAINT))
        gPaintLog->emplace_back(hwnd, msg);
    return TestWndProc(hwnd, msg, wParam, lParam);
}

}  // namespace

TEST_F(WindowFixture, PaintWindowTreePaintsParentsBeforeChildrenAndSkipsHiddenOnes)
{
    static const char* cls = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &LoggingWndProc;
        wc.lpszClassName = "GdiLoggingWindow";
        RegisterClass(&wc);
        return "GdiLoggingWindow";
    }();
    HWND a = CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 5, 5, 20, 20, Top, 0);
    HWND b = CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, 2, 2, 5, 5, a, 0);
    HWND hidden = CreateWindowEx(0, cls, "", WS_CHILD, 40, 5, 20, 20, Top, 0);
    std::vector<std::pair<HWND, UINT>> log;
    gPaintLog = &log;
    PaintWindowTree(Top);
    gPaintLog = nullptr;
    const std::vector<std::pair<HWND, UINT>> expected = {
        {a, WM_NCPAINT}, {a, WM_ERASEBKGND}, {a, WM_PAINT},
        {b, WM_NCPAINT}, {b, WM_ERASEBKGND}, {b, WM_PAINT},
    };
    EXPECT_EQ(log, expected);
    (void)hidden;
}

TEST_F(WindowFixture, InvalidateRectPaintsNothingUntilUpdateWindow)
{
    PaintWindowTree(Top);
    TRect r;
    EXPECT_FALSE(GetUpdateRect(Top, &r, FALSE));
    const TRect part{5, 5, 10, 10};
    InvalidateRect(Top, &part, TRUE);
    EXPECT_TRUE(GetUpdateRect(Top, &r, FALSE));
    EXPECT_EQ(r, part);
    UpdateWindow(Top);
    EXPECT_FALSE(GetUpdateRect(Top, &r, FALSE));
}

TEST_F(WindowFixture, DefaultFramePaintsBorderAndClientEdge)
{
    HWND bordered = Child(10, 10, 30, 20, WS_BORDER);
    HWND edged = Child(50, 10, 30, 20, 0, WS_EX_CLIENTEDGE);
    PaintWindowTree(Top);
    EXPECT_EQ(SurfacePixel(10, 10), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(SurfacePixel(11, 11), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(SurfacePixel(50, 10), GetSysColor(COLOR_BTNSHADOW));     // sunken outer, top-left
    EXPECT_EQ(SurfacePixel(79, 29), GetSysColor(COLOR_BTNHIGHLIGHT));  // sunken outer, bottom-right
    EXPECT_EQ(SurfacePixel(51, 11), GetSysColor(COLOR_3DDKSHADOW));
    (void)bordered;
    (void)edged;
}

TEST_F(WindowFixture, DestroyingAWindowReleasesItsOpenDc)
{
    HWND child = Child(0, 0, 10, 10);
    HDC dc = GetDC(child);
    DestroyWindow(child);
    EXPECT_EQ(WindowFromDC(dc), nullptr);
    HBRUSH red = CreateSolidBrush(kRed);
    const TRect r{0, 0, 5, 5};
    FillRect(dc, &r, red);  // harmless on a dead window
    DeleteObject(red);
    EXPECT_EQ(ReleaseDC(child, dc), 1);
}

namespace {

// Paints its whole client area red on WM_PAINT, through BeginPaint.
LRESULT RedPainterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_PAINT)
        return TestWndProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HBRUSH red = CreateSolidBrush(kRed);
    const TRect all{0, 0, 1000, 1000};
    FillRect(dc, &all, red);
    DeleteObject(red);
    EndPaint(hwnd, &ps);
    return 0;
}

}  // namespace

TEST_F(WindowFixture, BeginPaintClipsToTheUpdateRegion)
{
    static const char* cls = [] {
        WNDCLASS wc;
        wc.lpfnWndProc = &RedPainterProc;
        wc.lpszClassName = "GdiRedPainter";
        RegisterClass(&wc);
        return "GdiRedPainter";
    }();
    HWND w = CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, Top, 0);
    ValidateRect(w, nullptr);
    FillWindow(w, kWhite);
    const TRect part{10, 10, 20, 20};
    InvalidateRect(w, &part, FALSE);
    UpdateWindow(w);
    EXPECT_EQ(SurfacePixel(10, 10), kRed);
    EXPECT_EQ(SurfacePixel(19, 19), kRed);
    EXPECT_EQ(SurfacePixel(20, 20), kWhite);
    EXPECT_EQ(SurfacePixel(5, 5), kWhite);
}

TEST(WinGdiObjects, ScreenDcMeasuresTextAndIsReleased)
{
    const int before = GdiLiveObjectCount();
    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(dc, &tm));
    EXPECT_GT(tm.tmHeight, 0);
    EXPECT_EQ(WindowFromDC(dc), nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
    EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(WinGdiText, FontFolderComesFromTheEnvironment)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOXLYR_BINARY_DIR) / "gdi_font_dir_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const String saved = std::getenv("MOXLYR_FONT_DIR") ? std::getenv("MOXLYR_FONT_DIR") : "";
    const fs::path source = GdiFontDirectory();
    setenv("MOXLYR_FONT_DIR", dir.c_str(), 1);
    auto metricsOf = [](int weight) {
        MemoryCanvas c(4, 4);
        LOGFONT lf;
        lf.lfHeight = -13;
        lf.lfWeight = weight;
        SelectGuard g(c.Dc, CreateFontIndirect(&lf));
        TEXTMETRIC tm;
        GetTextMetrics(c.Dc, &tm);
        return tm;
    };
    // No font at all is reported with the file looked for.
    EXPECT_TRUE(ThrowsWithMessage<EOutOfResources>([&] { metricsOf(FW_NORMAL); },
                                                   "Font file not found: " + (dir / "DejaVuSans.ttf").string()));
    // With only the regular face there, bold falls back to it.
    fs::copy_file(source / "DejaVuSans.ttf", dir / "DejaVuSans.ttf");
    EXPECT_EQ(metricsOf(FW_BOLD).tmHeight, metricsOf(FW_NORMAL).tmHeight);
    if (saved.empty())
        unsetenv("MOXLYR_FONT_DIR");
    else
        setenv("MOXLYR_FONT_DIR", saved.c_str(), 1);
    fs::remove_all(dir);
}

TEST_F(WindowFixture, ScrollBarsSitInsideTheClientEdge)
{
    HWND w = Child(10, 10, 60, 50, WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE);
    PaintWindowTree(Top);
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    // The edge still frames the whole window; the arrow buttons are raised.
    EXPECT_EQ(SurfacePixel(10, 10), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(SurfacePixel(69, 59), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(SurfacePixel(70 - 2 - bar, 12), GetSysColor(COLOR_3DLIGHT));  // up button, outer light
    EXPECT_EQ(SurfacePixel(12, 60 - 2 - bar), GetSysColor(COLOR_3DLIGHT));  // left button
    EXPECT_EQ(SurfacePixel(12, 12), GetSysColor(COLOR_WINDOW));            // the client area
    (void)w;
}

TEST(WinGdiDrawing, ScrollArrowsPointTheirWay)
{
    struct Case { const char* Name; UINT Kind; bool Vertical; bool PointFirst; };
    const Case cases[] = {
        {"Up", DFCS_SCROLLUP, true, true},
        {"Down", DFCS_SCROLLDOWN, true, false},
        {"Left", DFCS_SCROLLLEFT, false, true},
        {"Right", DFCS_SCROLLRIGHT, false, false},
    };
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MemoryCanvas m(17, 17);
        TRect r{0, 0, 17, 17};
        DrawFrameControl(m.Dc, &r, DFC_SCROLL, c.Kind);
        // Ink per row (or column) along the arrow's axis, inside the edge.
        std::vector<int> widths;
        for (int a = 2; a < 15; ++a) {
            int n = 0;
            for (int b = 2; b < 15; ++b)
                n += GetPixel(m.Dc, c.Vertical ? b : a, c.Vertical ? a : b) == ink;
            if (n)
                widths.push_back(n);
        }
        ASSERT_EQ(widths.size(), 4u);
        EXPECT_EQ(c.PointFirst ? widths.front() : widths.back(), 1);
        EXPECT_EQ(c.PointFirst ? widths.back() : widths.front(), 7);
    }
}
