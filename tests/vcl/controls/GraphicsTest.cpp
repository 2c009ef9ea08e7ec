#include "vcl/controls/Graphics.h"

#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

using namespace vcl;
using vcl::testing::ThrowsWithMessage;

// The largest single allocation while a test watches, so a test can show
// that a file is refused before its picture is allocated.
namespace {
std::atomic<bool> gWatchAllocations{false};
std::atomic<size_t> gLargestAllocation{0};

void* Allocate(size_t size)
{
    if (gWatchAllocations && size > gLargestAllocation)
        gLargestAllocation = size;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

TEST(GraphicsColors, SystemColoursResolveThroughTheScheme)
{
    EXPECT_EQ(uint32_t(clBtnFace), 0x8000000Fu);
    EXPECT_EQ(uint32_t(clInfoBk), 0x80000018u);
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clWindowText), RGB(0, 0, 0));
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    // The markers pass through unchanged, as in the VCL.
    EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
    EXPECT_EQ(ColorToRGB(clDefault), 0x20000000u);

    const int element = COLOR_BTNFACE;
    const COLORREF value = RGB(1, 2, 3);
    SetSysColors(1, &element, &value);
    EXPECT_EQ(ColorToRGB(clBtnFace), value);
    GdiResetSysColors();
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(192, 192, 192));
}

TEST(GraphicsColors, NamesRoundTripAndNumbersParse)
{
    struct Case { const char* Text; TColor Color; const char* Written; };
    const Case cases[] = {
        {"clBtnFace", clBtnFace, "clBtnFace"},
        {"CLRED", clRed, "clRed"},
        {"clNone", clNone, "clNone"},
        {"$00123456", TColor(0x123456), "$00123456"},
        {"255", clRed, "clRed"},
        {"-2147483633", clBtnFace, "clBtnFace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringToColor(c.Text), c.Color);
        EXPECT_EQ(ColorToString(c.Color), c.Written);
    }
    EXPECT_THROW(StringToColor("clPink"), EConvertError);
    EXPECT_THROW(StringToColor("$"), EConvertError);
}

// ---------------------------------------------------------------- font, pen, brush

namespace {

struct ChangeCounter : TObject {
    int Count = 0;
    void Changed(TObject*) { ++Count; }
};

}  // namespace

TEST(GraphicsFont, SizeAndHeightFollowPixelsPerInch)
{
    Owned<TFont> f(new TFont);
    EXPECT_EQ(f->GetName(), "MS Sans Serif");
    EXPECT_EQ(f->GetHeight(), -11);
    EXPECT_EQ(f->GetSize(), 8);
    EXPECT_EQ(f->GetColor(), clWindowText);
    f->SetSize(10);
    EXPECT_EQ(f->GetHeight(), -13);  // 10 * 96 / 72 = 13.33
    f->SetHeight(-16);
    EXPECT_EQ(f->GetSize(), 12);
    f->SetHeight(20);  // a cell height gives a negative size
    EXPECT_EQ(f->GetSize(), -15);
}

TEST(GraphicsFont, OnChangeFiresOncePerRealChange)
{
    Owned<TFont> f(new TFont);
    ChangeCounter counter;
    f->SetOnChange(TNotifyEvent(&counter, &ChangeCounter::Changed));
    f->SetColor(clRed);
    f->SetColor(clRed);
    f->SetStyle({fsBold, fsItalic});
    f->SetSize(8);  // unchanged
    EXPECT_EQ(counter.Count, 2);

    Owned<TFont> other(new TFont);
    other->SetName("Courier New");
    other->SetStyle({fsUnderline});
    f->Assign(other.get());
    EXPECT_EQ(counter.Count, 3);
    EXPECT_EQ(f->GetName(), "Courier New");
    EXPECT_EQ(f->GetStyle(), TFontStyles{fsUnderline});
    EXPECT_EQ(f->GetColor(), clWindowText);
    f->Assign(other.get());  // nothing differs
    EXPECT_EQ(counter.Count, 3);
}

TEST(GraphicsFont, HandleFollowsTheProperties)
{
    Owned<TFont> f(new TFont);
    f->SetStyle({fsBold});
    LOGFONT lf;
    ASSERT_EQ(GetObject(f->GetHandle(), sizeof lf, &lf), int(sizeof lf));
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    f->SetHeight(-20);
    GetObject(f->GetHandle(), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -20);
}

TEST(GraphicsFont, ListenerSeesAHandleOfTheNewValues)
{
    Owned<TFont> f(new TFont);
    HFONT seen = nullptr;
    f->SetOnChange(TNotifyEvent([&](TObject*) { seen = f->GetHandle(); }));
    f->SetHeight(-20);
    // The handle the listener took must still be the font's live handle.
    ASSERT_EQ(seen, f->GetHandle());
    LOGFONT lf;
    ASSERT_EQ(GetObject(seen, sizeof lf, &lf), int(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -20);
}

TEST(GraphicsObjects, AssignFromAnUnrelatedClassRaises)
{
    Owned<TFont> f(new TFont);
    Owned<TPen> p(new TPen);
    EXPECT_THROW(f->Assign(p.get()), EConvertError);
}

TEST(GraphicsObjects, BrushColourMakesAClearBrushSolid)
{
    Owned<TBrush> b(new TBrush);
    b->SetStyle(bsClear);
    b->SetColor(clRed);
    EXPECT_EQ(b->GetStyle(), bsSolid);
}

// ---------------------------------------------------------------- canvas

namespace {

COLORREF CanvasPixel(TCanvas* c, int x, int y) { return COLORREF(c->GetPixels(x, y)); }

}  // namespace

TEST(GraphicsCanvas, DrawsWithItsObjectsAndReleasesEverything)
{
    const int before = GdiLiveObjectCount();
    {
        Owned<TBitmap> bmp(new TBitmap);
        bmp->SetSize(20, 20);
        TCanvas* c = bmp->GetCanvas();
        c->GetBrush()->SetColor(clRed);
        c->FillRect(Rect(0, 0, 20, 20));
        c->GetPen()->SetColor(clBlue);
        c->MoveTo(0, 5);
        c->LineTo(20, 5);
        c->GetBrush()->SetColor(clLime);  // changes while selected
        c->FrameRect(Rect(10, 10, 15, 15));
        c->GetFont()->SetColor(clYellow);
        c->TextOut(0, 0, "x");
        EXPECT_EQ(CanvasPixel(c, 3, 16), RGB(255, 0, 0));
        EXPECT_EQ(CanvasPixel(c, 7, 5), RGB(0, 0, 255));
        EXPECT_EQ(CanvasPixel(c, 0, 0), RGB(0, 255, 0));  // the text cell takes the brush colour
        EXPECT_EQ(CanvasPixel(c, 10, 12), RGB(0, 255, 0));
        EXPECT_EQ(CanvasPixel(c, 12, 12), RGB(255, 0, 0));
        EXPECT_EQ(c->GetPenPos(), (TPoint{c->TextWidth("x"), 0}));
    }
    EXPECT_EQ(GdiLiveObjectCount(), before);
}

TEST(GraphicsCanvas, CanvasWithoutDcRefusesToDraw)
{
    Owned<TCanvas> c(new TCanvas);
    EXPECT_THROW(c->FillRect(Rect(0, 0, 1, 1)), EInvalidOperation);
}

TEST(GraphicsCanvas, TextRectClipsToTheRectangle)
{
    Owned<TBitmap> bmp(new TBitmap);
    bmp->SetSize(60, 20);
    TCanvas* c = bmp->GetCanvas();
    c->GetBrush()->SetColor(clWhite);
    c->GetFont()->SetColor(clBlack);
    c->TextRect(Rect(0, 0, 6, 20), 0, 2, "WWWW");
    int inkRight = 0, inkLeft = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (CanvasPixel(c, x, y) != RGB(255, 255, 255))
                (x < 6 ? inkLeft : inkRight)++;
    EXPECT_GT(inkLeft, 0);
    EXPECT_EQ(inkRight, 0);
}

TEST(GraphicsCanvas, DrawHonoursTheTransparentColour)
{
    Owned<TBitmap> glyph(new TBitmap);
    glyph->SetSize(4, 4);
    glyph->GetCanvas()->GetBrush()->SetColor(clFuchsia);
    glyph->GetCanvas()->FillRect(Rect(0, 0, 4, 4));
    glyph->GetCanvas()->SetPixels(1, 1, clBlue);
    glyph->SetTransparent(true);  // tmAuto: the bottom-left pixel, fuchsia

    Owned<TBitmap> target(new TBitmap);
    target->SetSize(10, 10);
    target->GetCanvas()->Draw(3, 3, glyph.get());
    EXPECT_EQ(target->GetPixel(4, 4), RGB(0, 0, 255));
    EXPECT_EQ(target->GetPixel(3, 3), RGB(255, 255, 255));

    glyph->SetTransparent(false);
    target->GetCanvas()->Draw(3, 3, glyph.get());
    EXPECT_EQ(target->GetPixel(3, 3), RGB(255, 0, 255));
}

// ---------------------------------------------------------------- bitmaps and BMP files

namespace {

std::vector<uint8_t> StreamBytes(TBitmap* bmp)
{
    Owned<TMemoryStream> s(new TMemoryStream);
    bmp->SaveToStream(s.get());
    const auto* p = static_cast<const uint8_t*>(s->GetMemory());
    return std::vector<uint8_t>(p, p + s->GetSize());
}

Owned<TBitmap> Reload(TBitmap* bmp)
{
    Owned<TMemoryStream> s(new TMemoryStream);
    bmp->SaveToStream(s.get());
    s->SetPosition(0);
    Owned<TBitmap> back(new TBitmap);
    back->LoadFromStream(s.get());
    return back;
}

// The 16 colours of the classic VGA palette that palette bitmaps use.
std::vector<COLORREF> VgaPalette()
{
    return {RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
            RGB(0, 0, 128),   RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
            RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
            RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
}

}  // namespace

TEST(GraphicsBitmap, FourBitPaletteBitmapRoundTrips)
{
    Owned<TBitmap> bmp(new TBitmap);
    bmp->SetSize(24, 24);
    bmp->SetPixelFormat(pf4bit);
    bmp->SetPalette(VgaPalette());
    const std::vector<COLORREF> vga = VgaPalette();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            bmp->SetPixel(x, y, vga[size_t((x + 3 * y) % 16)]);
    const std::vector<uint8_t> bytes = StreamBytes(bmp.get());
    // 14 + 40 header bytes, 16 palette entries, 24 rows of 12 bytes.
    EXPECT_EQ(bytes.size(), 14u + 40u + 64u + 24u * 12u);
    EXPECT_EQ(bytes[28], 4);  // bits per pixel

    Owned<TBitmap> back = Reload(bmp.get());
    EXPECT_EQ(back->GetPixelFormat(), pf4bit);
    ASSERT_EQ(back->GetWidth(), 24);
    ASSERT_EQ(back->GetHeight(), 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(back->GetPixel(x, y), vga[size_t((x + 3 * y) % 16)]) << x << "," << y;
    EXPECT_EQ(StreamBytes(back.get()), bytes);
}

TEST(GraphicsBitmap, TrueColourFormatsRoundTrip)
{
    for (TPixelFormat format : {pf24bit, pf32bit, pfDevice}) {
        SCOPED_TRACE(int(format));
        Owned<TBitmap> bmp(new TBitmap);
        bmp->SetSize(5, 3);  // rows need padding at 24 bits
        bmp->SetPixelFormat(format);
        bmp->SetPixel(0, 0, RGB(1, 2, 3));
        bmp->SetPixel(4, 2, RGB(250, 128, 7));
        Owned<TBitmap> back = Reload(bmp.get());
        EXPECT_EQ(back->GetPixel(0, 0), RGB(1, 2, 3));
        EXPECT_EQ(back->GetPixel(4, 2), RGB(250, 128, 7));
        EXPECT_EQ(back->GetPixel(2, 1), RGB(255, 255, 255));
        EXPECT_EQ(back->GetPixelFormat(), format == pf32bit ? pf32bit : pf24bit);
    }
}

TEST(GraphicsBitmap, FileRoundTripThroughSaveToFile)
{
    const String path = String(MOXLYR_BINARY_DIR) + "/graphics_test_roundtrip.bmp";
    Owned<TBitmap> bmp(new TBitmap);
    bmp->SetSize(3, 2);
    bmp->SetPixel(2, 1, RGB(9, 8, 7));
    bmp->SaveToFile(path);
    Owned<TBitmap> back(new TBitmap);
    back->LoadFromFile(path);
    EXPECT_EQ(back->GetPixel(2, 1), RGB(9, 8, 7));
    std::remove(path.c_str());
}

TEST(GraphicsBitmap, DamagedFileRaisesAndKeepsTheImage)
{
    Owned<TBitmap> bmp(new TBitmap);
    bmp->SetSize(2, 2);
    bmp->SetPixel(0, 0, RGB(1, 1, 1));
    std::vector<uint8_t> bytes = StreamBytes(bmp.get());
    struct Case { const char* Name; std::vector<uint8_t> Data; };
    std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 4);
    truncated[2] = 0;  // no size in the header: read to the end of the stream
    truncated[3] = truncated[4] = truncated[5] = 0;
    std::vector<uint8_t> badMagic = bytes;
    badMagic[0] = 'X';
    std::vector<uint8_t> hugeWidth = bytes;
    hugeWidth[21] = 0x7F;
    std::vector<uint8_t> oddDepth = bytes;
    oddDepth[28] = 7;
    const Case cases[] = {{"Truncated", truncated}, {"BadMagic", badMagic}, {"HugeWidth", hugeWidth},
                          {"OddDepth", oddDepth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Owned<TMemoryStream> s(new TMemoryStream);
        s->WriteBuffer(c.Data.data(), int32_t(c.Data.size()));
        s->SetPosition(0);
        EXPECT_TRUE(ThrowsWithMessage<EInvalidGraphic>([&] { bmp->LoadFromStream(s.get()); },
                                                       "Bitmap image is not valid"));
        EXPECT_EQ(bmp->GetWidth(), 2);
        EXPECT_EQ(bmp->GetPixel(0, 0), RGB(1, 1, 1));
    }
}

TEST(GraphicsBitmap, ReadsRunLengthEncodedEightBitFiles)
{
    // A 4 x 2 RLE8 image: row 0 (bottom) = two runs, row 1 = an absolute run.
    std::vector<uint8_t> f = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,
                              40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 255, 0, 255, 0, 0, 0,  // palette: red, blue
                              2, 0, 2, 1, 0, 0, 0, 4, 1, 0, 1, 0, 0, 1};
    Owned<TMemoryStream> s(new TMemoryStream);
    s->WriteBuffer(f.data(), int32_t(f.size()));
    s->SetPosition(0);
    Owned<TBitmap> bmp(new TBitmap);
    bmp->LoadFromStream(s.get());
    EXPECT_EQ(bmp->GetPixelFormat(), pf8bit);
    EXPECT_EQ(bmp->GetPixel(0, 1), RGB(255, 0, 0));  // bottom row
    EXPECT_EQ(bmp->GetPixel(3, 1), RGB(0, 0, 255));
    EXPECT_EQ(bmp->GetPixel(0, 0), RGB(0, 0, 255));  // top row: 1 0 1 0
    EXPECT_EQ(bmp->GetPixel(1, 0), RGB(255, 0, 0));
}

namespace {

// An 8-bit RLE file (a 4-bit one with Four) with the palette black, red,
// blue and the given compressed data; Height < 0 writes a top-down header.
std::vector<uint8_t> RleFile(int32_t width, int32_t height, const std::vector<uint8_t>& data, bool four = false)
{
    auto put32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    std::vector<uint8_t> f = {'B', 'M'};
    put32(f, uint32_t(14 + 40 + 12 + data.size()));
    put32(f, 0);
    put32(f, 14 + 40 + 12);
    put32(f, 40);
    put32(f, uint32_t(width));
    put32(f, uint32_t(height));
    f.insert(f.end(), {1, 0, uint8_t(four ? 4 : 8), 0});
    put32(f, four ? 2 : 1);  // BI_RLE4 : BI_RLE8
    put32(f, uint32_t(data.size()));
    put32(f, 0);
    put32(f, 0);
    put32(f, 3);  // colours used
    put32(f, 0);
    f.insert(f.end(), {0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0});
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

void Load(TBitmap* bmp, const std::vector<uint8_t>& file)
{
    Owned<TMemoryStream> s(new TMemoryStream);
    s->WriteBuffer(file.data(), int32_t(file.size()));
    s->SetPosition(0);
    bmp->LoadFromStream(s.get());
}

// Row after row of runs of 255 pixels and an end of line each, as an
// encoder that writes every row's runs does.
std::vector<uint8_t> RowRuns(int32_t width, int32_t height, uint8_t index)
{
    std::vector<uint8_t> data;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t left = width; left > 0; left -= 255)
            data.insert(data.end(), {uint8_t(std::min(left, 255)), index});
        data.insert(data.end(), {0, 0});
    }
    data.insert(data.end(), {0, 1});
    return data;
}

}  // namespace

TEST(GraphicsBitmap, RunsAndDeltasPastTheRowEndStayInsideThePicture)
{
    const COLORREF black = RGB(0, 0, 0), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    // Each file is 3 x 2; the bottom row is read first.
    // Enough commands that each moving 255 columns passes 2^31 columns.
    const auto repeated = [](std::vector<uint8_t> head, std::vector<uint8_t> command, std::vector<uint8_t> tail) {
        const size_t bytes = size_t((int64_t(1) << 31) / 255 + 2) * command.size();
        std::vector<uint8_t> body = std::move(command);
        while (body.size() < bytes) {  // doubling, one block copy a step
            const size_t n = body.size();
            body.resize(2 * n);
            std::memcpy(body.data() + n, body.data(), n);
        }
        head.insert(head.end(), body.begin(), body.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<uint8_t> longRow = repeated({}, {255, 1}, {0, 0, 3, 2, 0, 1});
    const std::vector<uint8_t> longDelta = repeated({1, 2}, {0, 2, 255, 0}, {1, 1, 0, 0, 1, 1, 0, 1});
    struct Case {
        const char* Name;
        std::vector<uint8_t> File;
        std::vector<COLORREF> Bottom, Top;
    };
    const Case cases[] = {
        {"run past the end of the row", RleFile(3, 2, {5, 1, 0, 0, 2, 2, 0, 1}), {red, red, red}, {blue, blue, black}},
        {"absolute run past the end", RleFile(3, 2, {0, 4, 2, 1, 1, 2, 0, 0, 1, 2, 0, 1}), {blue, red, red},
         {blue, black, black}},
        {"delta past both edges", RleFile(3, 2, {1, 2, 0, 2, 200, 0, 1, 1, 0, 2, 9, 9, 1, 1}), {blue, black, black},
         {black, black, black}},
        {"RLE4 run past the end", RleFile(3, 2, {7, 0x12, 0, 0, 1, 0x20, 0, 1}, true), {red, blue, red},
         {blue, black, black}},
        {"long row of runs", RleFile(3, 2, longRow), {red, red, red}, {blue, blue, blue}},
        {"long row of deltas", RleFile(3, 2, longDelta), {blue, black, black}, {red, black, black}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Owned<TBitmap> bmp(new TBitmap);
        Load(bmp.get(), c.File);
        ASSERT_EQ(bmp->GetWidth(), 3);
        ASSERT_EQ(bmp->GetHeight(), 2);
        for (int32_t x = 0; x < 3; ++x) {
            EXPECT_EQ(bmp->GetPixel(x, 1), c.Bottom[size_t(x)]) << x;
            EXPECT_EQ(bmp->GetPixel(x, 0), c.Top[size_t(x)]) << x;
        }
    }
}

TEST(GraphicsBitmap, SizesTheFileCannotBackAreRefusedBeforeTheyAreAllocated)
{
    auto header = [](int32_t width, int32_t height) {
        Owned<TBitmap> one(new TBitmap);
        one->SetSize(1, 1);
        std::vector<uint8_t> f = StreamBytes(one.get());
        f.resize(54);  // the headers alone
        for (int i = 0; i < 4; ++i) {
            f[size_t(18 + i)] = uint8_t(uint32_t(width) >> (8 * i));
            f[size_t(22 + i)] = uint8_t(uint32_t(height) >> (8 * i));
        }
        return f;
    };
    std::vector<uint8_t> kilobyteRle(1000, 0);  // 500 ends of line, then the end of the bitmap
    kilobyteRle.insert(kilobyteRle.end(), {0, 1});
    struct Case {
        const char* Name;
        std::vector<uint8_t> File;
    };
    const Case cases[] = {
        {"headers declaring 8192 x 8192", header(8192, 8192)},
        {"headers declaring 4096 x 4096", header(4096, 4096)},
        {"headers declaring a wide top-down row", header(TBitmap::MaxFileSide, -1)},
        {"a kilobyte of RLE declaring 4096 x 4096", RleFile(4096, 4096, kilobyteRle)},
        {"beyond the pixel limit", RleFile(4097, 4096, RowRuns(4097, 4096, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Owned<TBitmap> bmp(new TBitmap);
        gLargestAllocation = 0;
        gWatchAllocations = true;
        EXPECT_THROW(Load(bmp.get(), c.File), EInvalidGraphic);
        gWatchAllocations = false;
        EXPECT_LE(gLargestAllocation.load(), c.File.size() + 4096);
        EXPECT_TRUE(bmp->GetEmpty());
    }

    // What an encoder writes row by row loads, however well it compresses.
    Owned<TBitmap> big(new TBitmap);
    Load(big.get(), RleFile(2048, 1024, RowRuns(2048, 1024, 2)));
    EXPECT_EQ(big->GetWidth(), 2048);
    EXPECT_EQ(big->GetPixel(2047, 0), RGB(0, 0, 255));
}

TEST(GraphicsBitmap, ResizingKeepsThePixelsThatStay)
{
    Owned<TBitmap> bmp(new TBitmap);
    bmp->SetSize(4, 4);
    bmp->SetPixel(1, 1, RGB(5, 5, 5));
    bmp->SetPixel(3, 3, RGB(6, 6, 6));
    bmp->SetSize(2, 6);
    EXPECT_EQ(bmp->GetPixel(1, 1), RGB(5, 5, 5));
    EXPECT_EQ(bmp->GetPixel(1, 5), RGB(255, 255, 255));
    EXPECT_EQ(bmp->GetPixel(3, 3), CLR_INVALID);
}

TEST(GraphicsObjects, PublishedPropertiesFollowTheVcl)
{
    Owned<TFont> f(new TFont);
    std::vector<String> names;
    for (const TypInfo::TPropInfo* p : TypInfo::GetPropList(f.get()))
        names.push_back(p->GetName());
    EXPECT_EQ(names, (std::vector<String>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
    EXPECT_EQ(TypInfo::GetPropInfo(f.get(), "Color")->GetPropType()->Name, "TColor");
    EXPECT_EQ(TypInfo::PropType(f.get(), "Color"), TypInfo::tkInteger);
    TypInfo::SetSetProp(f.get(), "Style", "[fsBold,fsItalic]");
    EXPECT_EQ(f->GetStyle(), (TFontStyles{fsBold, fsItalic}));

    Owned<TPen> pen(new TPen);
    const TypInfo::TPropInfo* color = TypInfo::GetPropInfo(pen.get(), "Color");
    EXPECT_TRUE(TypInfo::IsDefaultPropValue(pen.get(), color));
    pen->SetColor(clRed);
    EXPECT_FALSE(TypInfo::IsDefaultPropValue(pen.get(), color));
}

TEST(GraphicsBitmap, MutatedFilesLoadOrRaiseButNeverMisbehave)
{
    // Every byte of a small 4-bit and a 24-bit file is a chance for a reader
    // that trusts the header to run past its buffers; ASan watches.
    for (TPixelFormat format : {pf4bit, pf24bit}) {
        Owned<TBitmap> bmp(new TBitmap);
        bmp->SetSize(7, 5);
        bmp->SetPixelFormat(format);
        bmp->SetPixel(3, 2, RGB(255, 0, 0));
        const std::vector<uint8_t> good = StreamBytes(bmp.get());
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return seed >> 16;
        };
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> bad = good;
            for (int k = 0; k < 3; ++k)
                bad[next() % bad.size()] = uint8_t(next());
            if (round % 7 == 0)
                bad.resize(next() % bad.size());
            Owned<TMemoryStream> s(new TMemoryStream);
            if (!bad.empty())
                s->WriteBuffer(bad.data(), int32_t(bad.size()));
            s->SetPosition(0);
            Owned<TBitmap> target(new TBitmap);
            try {
                target->LoadFromStream(s.get());
                EXPECT_LE(int64_t(target->GetWidth()) * target->GetHeight(), TBitmap::MaxFilePixels);
            } catch (const EInvalidGraphic&) {
            }
        }
    }
}
