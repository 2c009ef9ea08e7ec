// GDI objects, device contexts and the drawing primitives. Window DCs and the
// paint pipeline are in WinGdiPaint.cpp, text in WinGdiText.cpp.
#include "vcl/win32/WinGdi.h"

#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdiImpl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace vcl {

namespace gdi {

// ---------------------------------------------------------------- surfaces and regions

void Surface::Resize(int32_t width, int32_t height, uint32_t fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width && height == Height)
        return;
    std::vector<uint32_t> next(size_t(width) * size_t(height), fill);
    for (int32_t y = 0; y < std::min(height, Height); ++y)
        std::copy_n(Row(y), std::min(width, Width), next.data() + size_t(y) * size_t(width));
    Pixels = std::move(next);
    Width = width;
    Height = height;
    Damage = Region::FromRect({0, 0, width, height});
}

void Surface::AddDamage(const Region& area)
{
    // Scattered drawing collapses into its bounding box, as update regions
    // do: sending a little more is cheap, an ever longer list is not.
    constexpr size_t kMaxDamageRects = 32;
    Damage.Unite(area);
    if (Damage.Rects.size() > kMaxDamageRects)
        Damage = Region::FromRect(Damage.Bounds());
}

bool IntersectRects(TRect& out, const TRect& a, const TRect& b)
{
    out = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    if (out.Left >= out.Right || out.Top >= out.Bottom) {
        out = {};
        return false;
    }
    return true;
}

Region Region::FromRect(const TRect& r)
{
    Region g;
    if (r.Left < r.Right && r.Top < r.Bottom)
        g.Rects.push_back(r);
    return g;
}

bool Region::Contains(int32_t x, int32_t y) const
{
    for (const TRect& r : Rects)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return true;
    return false;
}

TRect Region::Bounds() const
{
    if (Rects.empty())
        return {};
    TRect b = Rects.front();
    for (const TRect& r : Rects) {
        b.Left = std::min(b.Left, r.Left);
        b.Top = std::min(b.Top, r.Top);
        b.Right = std::max(b.Right, r.Right);
        b.Bottom = std::max(b.Bottom, r.Bottom);
    }
    return b;
}

int Region::Kind() const
{
    return Rects.empty() ? NULLREGION : Rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void Region::Intersect(const TRect& clip)
{
    std::vector<TRect> out;
    for (const TRect& r : Rects) {
        TRect i;
        if (IntersectRects(i, r, clip))
            out.push_back(i);
    }
    Rects = std::move(out);
}

void Region::Intersect(const Region& other)
{
    std::vector<TRect> out;
    for (const TRect& a : Rects)
        for (const TRect& b : other.Rects) {
            TRect i;
            if (IntersectRects(i, a, b))
                out.push_back(i);
        }
    Rects = std::move(out);
}

void Region::Subtract(const TRect& cut)
{
    std::vector<TRect> out;
    for (const TRect& r : Rects) {
        TRect i;
        if (!IntersectRects(i, r, cut)) {
            out.push_back(r);
            continue;
        }
        // Up to four pieces remain: the bands above and below the cut, and
        // the parts left and right of it within the cut's band.
        if (r.Top < i.Top)
            out.push_back({r.Left, r.Top, r.Right, i.Top});
        if (i.Bottom < r.Bottom)
            out.push_back({r.Left, i.Bottom, r.Right, r.Bottom});
        if (r.Left < i.Left)
            out.push_back({r.Left, i.Top, i.Left, i.Bottom});
        if (i.Right < r.Right)
            out.push_back({i.Right, i.Top, r.Right, i.Bottom});
    }
    Rects = std::move(out);
}

void Region::Unite(const Region& other)
{
    for (const TRect& r : other.Rects) {
        Region piece = FromRect(r);
        for (const TRect& mine : Rects)
            piece.Subtract(mine);
        Rects.insert(Rects.end(), piece.Rects.begin(), piece.Rects.end());
    }
}

void Region::Offset(int32_t dx, int32_t dy)
{
    for (TRect& r : Rects)
        r = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// ---------------------------------------------------------------- handle tables

namespace {

struct Registry {
    std::unordered_set<Object*> Objects;
    std::unordered_map<Dc*, std::unique_ptr<Dc>> Dcs;
};

Registry& Reg()
{
    static Registry r;
    return r;
}

}  // namespace

Object* Lookup(HGDIOBJ handle)
{
    auto* o = reinterpret_cast<Object*>(handle);
    return o && Reg().Objects.count(o) ? o : nullptr;
}

namespace {

template <class T>
T* Register(std::unique_ptr<T> object)
{
    T* raw = object.release();
    Reg().Objects.insert(raw);
    return raw;
}

void Destroy(Object* o)
{
    Reg().Objects.erase(o);
    delete o;
}

}  // namespace

Dc* LookupDc(HDC handle)
{
    auto* d = reinterpret_cast<Dc*>(handle);
    auto& dcs = Reg().Dcs;
    return d && dcs.count(d) ? d : nullptr;
}

std::vector<Dc*> AllDcs()
{
    std::vector<Dc*> out;
    for (auto& [k, v] : Reg().Dcs)
        out.push_back(k);
    return out;
}

// ---------------------------------------------------------------- stock objects

namespace {

struct StockTable {
    std::array<Object*, DEFAULT_GUI_FONT + 1> Items{};
    std::array<Brush*, COLOR_GRADIENTINACTIVECAPTION + 1> SysBrushes{};
    Bitmap* DefaultBitmap = nullptr;
};

template <class T>
T* MakeStock(std::unique_ptr<T> o)
{
    o->Stock = true;
    return Register(std::move(o));
}

Brush* StockBrush(UINT style, COLORREF color)
{
    auto b = std::make_unique<Brush>();
    b->Log.lbStyle = style;
    b->Log.lbColor = color;
    return MakeStock(std::move(b));
}

Pen* StockPen(int style, COLORREF color)
{
    auto p = std::make_unique<Pen>();
    p->Log.lopnStyle = UINT(style);
    p->Log.lopnWidth.X = 1;
    p->Log.lopnColor = color;
    return MakeStock(std::move(p));
}

Font* StockFont(const char* face, uint8_t pitch)
{
    auto f = std::make_unique<Font>();
    f->Log.lfHeight = -11;  // 8 points at 96 pixels per inch
    f->Log.lfPitchAndFamily = pitch;
    std::strncpy(f->Log.lfFaceName, face, LF_FACESIZE - 1);
    return MakeStock(std::move(f));
}

StockTable& Stock()
{
    static StockTable t = [] {
        StockTable s;
        s.Items[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        s.Items[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
        s.Items[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
        s.Items[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
        s.Items[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
        s.Items[NULL_BRUSH] = StockBrush(BS_NULL, 0);
        s.Items[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
        s.Items[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
        s.Items[NULL_PEN] = StockPen(PS_NULL, 0);
        s.Items[OEM_FIXED_FONT] = StockFont("Courier New", FIXED_PITCH | FF_MODERN);
        s.Items[ANSI_FIXED_FONT] = StockFont("Courier New", FIXED_PITCH | FF_MODERN);
        s.Items[ANSI_VAR_FONT] = StockFont("MS Sans Serif", VARIABLE_PITCH | FF_SWISS);
        s.Items[SYSTEM_FONT] = StockFont("System", VARIABLE_PITCH | FF_SWISS);
        s.Items[DEVICE_DEFAULT_FONT] = StockFont("System", VARIABLE_PITCH | FF_SWISS);
        s.Items[SYSTEM_FIXED_FONT] = StockFont("Fixedsys", FIXED_PITCH | FF_MODERN);
        s.Items[DEFAULT_GUI_FONT] = StockFont("MS Shell Dlg", VARIABLE_PITCH | FF_SWISS);
        auto one = std::make_unique<Bitmap>();
        one->Bits.Resize(1, 1, 0xFF000000u);
        s.DefaultBitmap = MakeStock(std::move(one));
        return s;
    }();
    return t;
}

}  // namespace

// ---------------------------------------------------------------- DC plumbing

Surface* Dc::Target()
{
    if (Dead)
        return nullptr;
    if (Kind == DcKind::Memory)
        return S.SelBitmap ? &S.SelBitmap->Bits : nullptr;
    return WindowTarget;
}

void Dc::UpdateClip()
{
    Clip = BaseClip;
    if (S.AppClip)
        Clip.Intersect(*S.AppClip);
}

namespace {

void Select(Object*& slot, Object* next)
{
    if (slot)
        --slot->Selections;
    slot = next;
    if (slot)
        ++slot->Selections;
}

template <class T>
void SelectTyped(T*& slot, T* next)
{
    Object* s = slot;
    Select(s, next);
    slot = static_cast<T*>(s);
}

void HoldState(DcState& s, int delta)
{
    for (Object* o : {static_cast<Object*>(s.SelBrush), static_cast<Object*>(s.SelPen),
                      static_cast<Object*>(s.SelFont), static_cast<Object*>(s.SelBitmap)})
        if (o)
            o->Selections += delta;
}

}  // namespace

HDC NewDc(std::unique_ptr<Dc> dc)
{
    StockTable& st = Stock();
    SelectTyped(dc->S.SelBrush, static_cast<Brush*>(st.Items[WHITE_BRUSH]));
    SelectTyped(dc->S.SelPen, static_cast<Pen*>(st.Items[BLACK_PEN]));
    SelectTyped(dc->S.SelFont, static_cast<Font*>(st.Items[SYSTEM_FONT]));
    if (dc->Kind == DcKind::Memory) {
        SelectTyped(dc->S.SelBitmap, st.DefaultBitmap);
        dc->BaseClip = Region::FromRect({0, 0, 1, 1});
    }
    dc->UpdateClip();
    Dc* raw = dc.get();
    Reg().Dcs.emplace(raw, std::move(dc));
    return reinterpret_cast<HDC>(raw);
}

void FreeDc(HDC handle)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return;
    // Whatever a window DC drew lies within its visible area (for a paint
    // DC, the update region): that much of the surface goes to the screen.
    if (dc->Kind != DcKind::Memory && !dc->Dead && dc->WindowTarget)
        dc->WindowTarget->AddDamage(dc->BaseClip);
    HoldState(dc->S, -1);
    for (DcState& s : dc->Saved)
        HoldState(s, -1);
    Reg().Dcs.erase(dc);
}

// ---------------------------------------------------------------- raster operations

uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dest)
{
    // R2 code - 1 is the truth table over (pen, dest): bit (P << 1 | D).
    const unsigned table = unsigned(rop2 - 1) & 0xF;
    uint32_t out = 0;
    for (unsigned m = 0; m < 4; ++m) {
        if (!((table >> m) & 1))
            continue;
        const uint32_t p = (m & 2) ? pen : ~pen;
        const uint32_t d = (m & 1) ? dest : ~dest;
        out |= p & d;
    }
    return 0xFF000000u | (out & 0xFFFFFF);
}

uint32_t ApplyRop3(DWORD rop, uint32_t pattern, uint32_t source, uint32_t dest)
{
    // Bits 16..23 are the truth table over (pattern, source, dest): bit (P << 2 | S << 1 | D).
    const unsigned table = (rop >> 16) & 0xFF;
    uint32_t out = 0;
    for (unsigned m = 0; m < 8; ++m) {
        if (!((table >> m) & 1))
            continue;
        const uint32_t p = (m & 4) ? pattern : ~pattern;
        const uint32_t s = (m & 2) ? source : ~source;
        const uint32_t d = (m & 1) ? dest : ~dest;
        out |= p & s & d;
    }
    return 0xFF000000u | (out & 0xFFFFFF);
}

bool RopUsesSource(DWORD rop)
{
    const unsigned t = (rop >> 16) & 0xFF;
    return ((t >> 2) & 0x33) != (t & 0x33);
}

bool RopUsesPattern(DWORD rop)
{
    const unsigned t = (rop >> 16) & 0xFF;
    return ((t >> 4) & 0x0F) != (t & 0x0F);
}

// ---------------------------------------------------------------- pixels

namespace {

// The 8 x 8 hatch patterns, one byte per row, bit 7 the leftmost pixel.
constexpr uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

}  // namespace

std::optional<uint32_t> BrushPixel(const Dc& dc, const Brush* brush, int32_t x, int32_t y)
{
    if (!brush || brush->Log.lbStyle == BS_NULL)
        return std::nullopt;
    if (brush->Log.lbStyle == BS_HATCHED && brush->Log.lbHatch < 6) {
        const uint8_t row = kHatches[brush->Log.lbHatch][unsigned(y) & 7];
        if ((row >> (7 - (unsigned(x) & 7))) & 1)
            return PixelFromColor(brush->Log.lbColor);
        if (dc.S.BkMode == OPAQUE)
            return PixelFromColor(dc.S.BkColor);
        return std::nullopt;
    }
    return PixelFromColor(brush->Log.lbColor);
}

void FillDeviceRect(Dc& dc, const TRect& r, const Brush* brush, int rop2)
{
    Surface* s = dc.Target();
    if (!s || !brush || brush->Log.lbStyle == BS_NULL)
        return;
    const bool solid = brush->Log.lbStyle == BS_SOLID;
    const uint32_t color = PixelFromColor(brush->Log.lbColor);
    for (const TRect& c : dc.Clip.Rects) {
        TRect i;
        if (!IntersectRects(i, r, c) || !IntersectRects(i, i, {0, 0, s->Width, s->Height}))
            continue;
        if (solid && rop2 == R2_COPYPEN) {
            // One row filled, the others copied from it: the library's copy
            // moves many pixels a step where the fill loop moves one.
            uint32_t* first = s->Row(i.Top) + i.Left;
            std::fill(first, first + i.Width(), color);
            for (int32_t y = i.Top + 1; y < i.Bottom; ++y)
                std::memcpy(s->Row(y) + i.Left, first, size_t(i.Width()) * sizeof(uint32_t));
            continue;
        }
        for (int32_t y = i.Top; y < i.Bottom; ++y) {
            uint32_t* row = s->Row(y);
            for (int32_t x = i.Left; x < i.Right; ++x) {
                if (solid) {
                    row[x] = ApplyRop2(rop2, color, row[x]);
                } else if (const auto p = BrushPixel(dc, brush, x, y)) {
                    row[x] = ApplyRop2(rop2, *p, row[x]);
                }
            }
        }
    }
}

void PlotPixel(Dc& dc, int32_t x, int32_t y, uint32_t color, int rop2)
{
    Surface* s = dc.Target();
    if (!s || x < 0 || y < 0 || x >= s->Width || y >= s->Height || !dc.Clip.Contains(x, y))
        return;
    uint32_t& p = s->Row(y)[x];
    p = rop2 == R2_COPYPEN ? color : ApplyRop2(rop2, color, p);
}

void BlendCoverage(Dc& dc, const TRect& area, const uint8_t* coverage, uint32_t color, const TRect* clip)
{
    Surface* s = dc.Target();
    TRect bounds;
    if (!s || !IntersectRects(bounds, area, {0, 0, s->Width, s->Height}) ||
        (clip && !IntersectRects(bounds, bounds, *clip)))
        return;
    // Each channel becomes (colour·cover + pixel·(255 − cover) + 127) / 255,
    // red and blue side by side in 16-bit lanes of one word, green in
    // another: a lane's sum stays below 65153, where x / 255 equals
    // (x + 1 + (x >> 8)) >> 8, and the lanes cannot carry into each other.
    auto divide255 = [](uint32_t lanes) { return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; };
    const uint32_t colorRB = color & 0x00FF00FFu, colorG = (color >> 8) & 0xFFu;
    auto mix = [&](uint32_t p, uint32_t cover) {
        const uint32_t rb = colorRB * cover + (p & 0x00FF00FFu) * (255u - cover) + 0x007F007Fu;
        const uint32_t g = colorG * cover + ((p >> 8) & 0xFFu) * (255u - cover) + 0x7Fu;
        return 0xFF000000u | divide255(rb) | (divide255(g) << 8);
    };
    const size_t stride = size_t(area.Width());
    // The clip's rectangles do not overlap, so each pixel is blended once.
    for (const TRect& c : dc.Clip.Rects) {
        TRect piece;
        if (!IntersectRects(piece, bounds, c))
            continue;
        for (int32_t y = piece.Top; y < piece.Bottom; ++y) {
            uint32_t* row = s->Row(y);
            const uint8_t* line = coverage + size_t(y - area.Top) * stride;
            for (int32_t x = piece.Left; x < piece.Right; ++x) {
                const uint32_t cover = line[x - area.Left];
                if (!cover)
                    continue;
                row[x] = mix(row[x], cover);
            }
        }
    }
}

}  // namespace gdi

using namespace gdi;

// ---------------------------------------------------------------- system colours

namespace {

constexpr int kSysColorCount = COLOR_GRADIENTINACTIVECAPTION + 1;

// The classic Windows standard scheme.
constexpr std::array<COLORREF, kSysColorCount> kStandardScheme = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // background (desktop)
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(192, 192, 192),  // 3-D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(0, 0, 0),        // (unused index 25)
    RGB(0, 0, 255),      // hot-tracked item
    RGB(16, 132, 208),   // gradient of the active caption
    RGB(181, 181, 181),  // gradient of the inactive caption
};

std::array<COLORREF, kSysColorCount>& Scheme()
{
    static std::array<COLORREF, kSysColorCount> s = kStandardScheme;
    return s;
}

}  // namespace

COLORREF GetSysColor(int index)
{
    return index >= 0 && index < kSysColorCount ? Scheme()[size_t(index)] : 0;
}

BOOL SetSysColors(int count, const int* elements, const COLORREF* values)
{
    for (int i = 0; i < count; ++i)
        if (elements[i] < 0 || elements[i] >= kSysColorCount)
            return 0;
    for (int i = 0; i < count; ++i) {
        Scheme()[size_t(elements[i])] = values[i] & 0xFFFFFF;
        if (Brush* b = Stock().SysBrushes[size_t(elements[i])])
            b->Log.lbColor = values[i] & 0xFFFFFF;
    }
    return 1;
}

void GdiResetSysColors()
{
    for (int i = 0; i < kSysColorCount; ++i) {
        Scheme()[size_t(i)] = kStandardScheme[size_t(i)];
        if (Brush* b = Stock().SysBrushes[size_t(i)])
            b->Log.lbColor = kStandardScheme[size_t(i)];
    }
}

HBRUSH GetSysColorBrush(int index)
{
    if (index < 0 || index >= kSysColorCount)
        return nullptr;
    Brush*& b = Stock().SysBrushes[size_t(index)];
    if (!b)
        b = StockBrush(BS_SOLID, GetSysColor(index));
    return HandleOf(b);
}

// ---------------------------------------------------------------- objects

namespace {

HGDIOBJ NewBrush(const LOGBRUSH& log)
{
    auto b = std::make_unique<Brush>();
    b->Log = log;
    b->Log.lbColor &= 0xFFFFFF;
    return HandleOf(Register(std::move(b)));
}

HBITMAP NewBitmap(int width, int height, const void* bits)
{
    if (width < 0 || height < 0)
        return nullptr;
    auto b = std::make_unique<Bitmap>();
    b->Bits.Resize(width, height, 0xFF000000u);
    if (bits) {
        const auto* src = static_cast<const uint32_t*>(bits);
        for (size_t i = 0; i < b->Bits.Pixels.size(); ++i)
            b->Bits.Pixels[i] = 0xFF000000u | (src[i] & 0xFFFFFF);
    }
    return HandleOf(Register(std::move(b)));
}

}  // namespace

HBRUSH CreateSolidBrush(COLORREF color)
{
    return NewBrush({BS_SOLID, color, 0});
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return nullptr;
    return NewBrush({BS_HATCHED, color, uintptr_t(hatch)});
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush || brush->lbStyle > BS_HATCHED || (brush->lbStyle == BS_HATCHED && brush->lbHatch > HS_DIAGCROSS))
        return nullptr;
    return NewBrush(*brush);
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    LOGPEN log;
    log.lopnStyle = UINT(style);
    log.lopnWidth.X = width;
    log.lopnColor = color;
    return CreatePenIndirect(&log);
}

HPEN CreatePenIndirect(const LOGPEN* log)
{
    if (!log || log->lopnStyle > PS_INSIDEFRAME)
        return nullptr;
    auto p = std::make_unique<Pen>();
    p->Log = *log;
    p->Log.lopnColor &= 0xFFFFFF;
    p->Log.lopnWidth.X = std::max(p->Log.lopnWidth.X, 1);
    // Win32 draws styled pens wider than one pixel solid.
    if (p->Log.lopnWidth.X > 1 && p->Log.lopnStyle >= PS_DASH && p->Log.lopnStyle <= PS_DASHDOTDOT)
        p->Log.lopnStyle = PS_SOLID;
    return HandleOf(Register(std::move(p)));
}

HFONT CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return nullptr;
    auto f = std::make_unique<Font>();
    f->Log = *font;
    f->Log.lfFaceName[LF_FACESIZE - 1] = 0;
    return HandleOf(Register(std::move(f)));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    if (!LookupDc(dc))
        return nullptr;
    return NewBitmap(width, height, nullptr);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // Every bitmap here is 32 bits per pixel; other depths get their pixels
    // through SetBitmapBits after conversion by the caller.
    if (planes != 1 || (bits && bitsPerPixel != 32))
        return nullptr;
    return NewBitmap(width, height, bits);
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    auto r = std::make_unique<Rgn>();
    r->Area = Region::FromRect({std::min(left, right), std::min(top, bottom), std::max(left, right),
                                std::max(top, bottom)});
    return HandleOf(Register(std::move(r)));
}

HRGN CreateRectRgnIndirect(const TRect* rect)
{
    return rect ? CreateRectRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : nullptr;
}

HGDIOBJ GetStockObject(int index)
{
    if (index < 0 || index > DEFAULT_GUI_FONT)
        return nullptr;
    return HandleOf(Stock().Items[size_t(index)]);
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object)
{
    Dc* dc = LookupDc(handle);
    Object* o = Lookup(object);
    if (!dc || !o)
        return nullptr;
    switch (o->Kind) {
    case OBJ_BRUSH: {
        Brush* old = dc->S.SelBrush;
        SelectTyped(dc->S.SelBrush, static_cast<Brush*>(o));
        return HandleOf(old);
    }
    case OBJ_PEN: {
        Pen* old = dc->S.SelPen;
        SelectTyped(dc->S.SelPen, static_cast<Pen*>(o));
        return HandleOf(old);
    }
    case OBJ_FONT: {
        Font* old = dc->S.SelFont;
        SelectTyped(dc->S.SelFont, static_cast<Font*>(o));
        return HandleOf(old);
    }
    case OBJ_BITMAP: {
        // Only a memory DC takes a bitmap, and a bitmap lives in one DC at a time.
        auto* b = static_cast<Bitmap*>(o);
        if (dc->Kind != DcKind::Memory || (b->Selections > 0 && dc->S.SelBitmap != b && !b->Stock))
            return nullptr;
        Bitmap* old = dc->S.SelBitmap;
        SelectTyped(dc->S.SelBitmap, b);
        dc->BaseClip = Region::FromRect({0, 0, b->Bits.Width, b->Bits.Height});
        dc->S.AppClip.reset();
        dc->UpdateClip();
        return HandleOf(old);
    }
    case OBJ_REGION:
        return reinterpret_cast<HGDIOBJ>(intptr_t(SelectClipRgn(handle, object)));
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    Object* o = Lookup(object);
    if (!o)
        return 0;
    if (o->Stock)
        return 1;
    if (o->Selections > 0)
        return 0;
    Destroy(o);
    return 1;
}

DWORD GetObjectType(HGDIOBJ object)
{
    if (Object* o = Lookup(object))
        return o->Kind;
    if (Dc* dc = LookupDc(reinterpret_cast<HDC>(object)))
        return dc->Kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
    return 0;
}

int GetObject(HGDIOBJ object, int size, void* buffer)
{
    Object* o = Lookup(object);
    if (!o)
        return 0;
    auto copy = [&](const auto& value) {
        if (!buffer)
            return int(sizeof value);
        if (size < int(sizeof value))
            return 0;
        std::memcpy(buffer, &value, sizeof value);
        return int(sizeof value);
    };
    switch (o->Kind) {
    case OBJ_BRUSH:
        return copy(static_cast<Brush*>(o)->Log);
    case OBJ_PEN:
        return copy(static_cast<Pen*>(o)->Log);
    case OBJ_FONT:
        return copy(static_cast<Font*>(o)->Log);
    case OBJ_BITMAP: {
        auto* b = static_cast<Bitmap*>(o);
        BITMAP bm;
        bm.bmWidth = b->Bits.Width;
        bm.bmHeight = b->Bits.Height;
        bm.bmWidthBytes = b->Bits.Width * 4;
        bm.bmBits = b->Bits.Pixels.data();
        return copy(bm);
    }
    default:
        return 0;
    }
}

HGDIOBJ GetCurrentObject(HDC handle, UINT kind)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return nullptr;
    switch (kind) {
    case OBJ_BRUSH:
        return HandleOf(dc->S.SelBrush);
    case OBJ_PEN:
        return HandleOf(dc->S.SelPen);
    case OBJ_FONT:
        return HandleOf(dc->S.SelFont);
    case OBJ_BITMAP:
        return HandleOf(dc->S.SelBitmap);
    default:
        return nullptr;
    }
}

int32_t GetBitmapBits(HBITMAP bitmap, int32_t bytes, void* bits)
{
    auto* b = LookupAs<Bitmap>(bitmap, OBJ_BITMAP);
    if (!b || !bits || bytes <= 0)
        return 0;
    const auto n = std::min<size_t>(size_t(bytes), b->Bits.Pixels.size() * 4);
    std::memcpy(bits, b->Bits.Pixels.data(), n);
    return int32_t(n);
}

int32_t SetBitmapBits(HBITMAP bitmap, int32_t bytes, const void* bits)
{
    auto* b = LookupAs<Bitmap>(bitmap, OBJ_BITMAP);
    if (!b || !bits || bytes <= 0)
        return 0;
    const size_t count = std::min<size_t>(size_t(bytes) / 4, b->Bits.Pixels.size());
    const auto* src = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < count; ++i)
        b->Bits.Pixels[i] = 0xFF000000u | (src[i] & 0xFFFFFF);
    return int32_t(count * 4);
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    auto* d = LookupAs<Rgn>(dest, OBJ_REGION);
    auto* a = LookupAs<Rgn>(src1, OBJ_REGION);
    auto* b = mode == RGN_COPY ? a : LookupAs<Rgn>(src2, OBJ_REGION);
    if (!d || !a || !b)
        return ERROR;
    Region result = a->Area;
    switch (mode) {
    case RGN_AND:
        result.Intersect(b->Area);
        break;
    case RGN_OR:
        result.Unite(b->Area);
        break;
    case RGN_DIFF:
        for (const TRect& r : b->Area.Rects)
            result.Subtract(r);
        break;
    case RGN_XOR: {
        Region other = b->Area;
        for (const TRect& r : a->Area.Rects)
            other.Subtract(r);
        for (const TRect& r : b->Area.Rects)
            result.Subtract(r);
        result.Unite(other);
        break;
    }
    case RGN_COPY:
        break;
    default:
        return ERROR;
    }
    d->Area = std::move(result);
    return d->Area.Kind();
}

int GetRgnBox(HRGN region, TRect* rect)
{
    auto* r = LookupAs<Rgn>(region, OBJ_REGION);
    if (!r || !rect)
        return ERROR;
    *rect = r->Area.Bounds();
    return r->Area.Kind();
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    auto* r = LookupAs<Rgn>(region, OBJ_REGION);
    return r && r->Area.Contains(x, y);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    auto* r = LookupAs<Rgn>(region, OBJ_REGION);
    if (!r)
        return 0;
    r->Area = Region::FromRect({left, top, right, bottom});
    return 1;
}

// ---------------------------------------------------------------- DCs

HDC CreateCompatibleDC(HDC dc)
{
    if (dc && !LookupDc(dc))
        return nullptr;
    auto d = std::make_unique<Dc>();
    d->Kind = DcKind::Memory;
    return NewDc(std::move(d));
}

BOOL DeleteDC(HDC handle)
{
    Dc* dc = LookupDc(handle);
    if (!dc || dc->Kind != DcKind::Memory)
        return 0;
    FreeDc(handle);
    return 1;
}

int GetDeviceCaps(HDC handle, int index)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    const TRect area = dc->BaseClip.Bounds();
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;  // more than 256 colours
    case HORZRES:
        return dc->Kind == DcKind::Memory ? area.Width() : GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return dc->Kind == DcKind::Memory ? area.Height() : GetSystemMetrics(SM_CYSCREEN);
    default:
        return 0;
    }
}

int SaveDC(HDC handle)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    dc->Saved.push_back(dc->S);
    HoldState(dc->Saved.back(), +1);
    return int(dc->Saved.size());
}

BOOL RestoreDC(HDC handle, int savedDC)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    const int level = savedDC < 0 ? int(dc->Saved.size()) + 1 + savedDC : savedDC;
    if (level < 1 || level > int(dc->Saved.size()))
        return 0;
    HoldState(dc->S, -1);
    dc->S = dc->Saved[size_t(level - 1)];
    // The restored state keeps the hold its saved copy had; the copies above it go.
    for (size_t i = size_t(level); i < dc->Saved.size(); ++i)
        HoldState(dc->Saved[i], -1);
    dc->Saved.resize(size_t(level - 1));
    if (dc->Kind == DcKind::Memory && dc->S.SelBitmap)
        dc->BaseClip = Region::FromRect({0, 0, dc->S.SelBitmap->Bits.Width, dc->S.SelBitmap->Bits.Height});
    dc->UpdateClip();
    return 1;
}

// ---------------------------------------------------------------- attributes

namespace {

template <class T>
T Exchange(HDC handle, T DcState::*field, T value, T failure)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return failure;
    T old = dc->S.*field;
    dc->S.*field = value;
    return old;
}

template <class T>
T Read(HDC handle, T DcState::*field, T failure)
{
    Dc* dc = LookupDc(handle);
    return dc ? dc->S.*field : failure;
}

BOOL SetOrigin(HDC handle, TPoint DcState::*field, TPoint value, TPoint* previous)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    if (previous)
        *previous = dc->S.*field;
    dc->S.*field = value;
    return 1;
}

BOOL GetOrigin(HDC handle, TPoint DcState::*field, TPoint* out)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !out)
        return 0;
    *out = dc->S.*field;
    return 1;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return Exchange(dc, &DcState::TextColor, color & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return Read(dc, &DcState::TextColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return Exchange(dc, &DcState::BkColor, color & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetBkColor(HDC dc) { return Read(dc, &DcState::BkColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Exchange(dc, &DcState::BkMode, mode, 0);
}
int GetBkMode(HDC dc) { return Read(dc, &DcState::BkMode, 0); }

int SetROP2(HDC dc, int mode)
{
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return Exchange(dc, &DcState::Rop2, mode, 0);
}
int GetROP2(HDC dc) { return Read(dc, &DcState::Rop2, 0); }

UINT SetTextAlign(HDC dc, UINT align) { return Exchange(dc, &DcState::TextAlign, align, UINT(0xFFFFFFFF)); }
UINT GetTextAlign(HDC dc) { return Read(dc, &DcState::TextAlign, UINT(0xFFFFFFFF)); }

BOOL SetWindowOrgEx(HDC dc, int x, int y, TPoint* previous)
{
    return SetOrigin(dc, &DcState::WindowOrg, {x, y}, previous);
}
BOOL GetWindowOrgEx(HDC dc, TPoint* origin) { return GetOrigin(dc, &DcState::WindowOrg, origin); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, TPoint* previous)
{
    return SetOrigin(dc, &DcState::ViewportOrg, {x, y}, previous);
}
BOOL GetViewportOrgEx(HDC dc, TPoint* origin) { return GetOrigin(dc, &DcState::ViewportOrg, origin); }

BOOL OffsetViewportOrgEx(HDC handle, int dx, int dy, TPoint* previous)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    if (previous)
        *previous = dc->S.ViewportOrg;
    dc->S.ViewportOrg.X += dx;
    dc->S.ViewportOrg.Y += dy;
    return 1;
}

// ---------------------------------------------------------------- clipping

namespace {

// The application clip starts as the whole DC when none is set.
Region& AppClipOf(Dc& dc)
{
    if (!dc.S.AppClip)
        dc.S.AppClip = dc.BaseClip;
    return *dc.S.AppClip;
}

TRect Normalized(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return ERROR;
    AppClipOf(*dc).Subtract(dc->ToDevice(Normalized(left, top, right, bottom)));
    dc->UpdateClip();
    return dc->Clip.Kind();
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return ERROR;
    AppClipOf(*dc).Intersect(dc->ToDevice(Normalized(left, top, right, bottom)));
    dc->UpdateClip();
    return dc->Clip.Kind();
}

int SelectClipRgn(HDC handle, HRGN region)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return ERROR;
    if (!region) {
        dc->S.AppClip.reset();
    } else {
        auto* r = LookupAs<Rgn>(region, OBJ_REGION);
        if (!r)
            return ERROR;
        // Region coordinates are device units relative to the DC's origin.
        Region area = r->Area;
        area.Offset(dc->Origin.X, dc->Origin.Y);
        dc->S.AppClip = std::move(area);
    }
    dc->UpdateClip();
    return dc->Clip.Kind();
}

int GetClipBox(HDC handle, TRect* rect)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect)
        return ERROR;
    *rect = dc->Clip.Empty() ? TRect{} : dc->ToLogical(dc->Clip.Bounds());
    return dc->Clip.Kind();
}

BOOL PtVisible(HDC handle, int x, int y)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    const TPoint p = dc->ToDevice(x, y);
    return dc->Clip.Contains(p.X, p.Y);
}

BOOL RectVisible(HDC handle, const TRect* rect)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect)
        return 0;
    Region r = dc->Clip;
    r.Intersect(dc->ToDevice(*rect));
    return !r.Empty();
}

// ---------------------------------------------------------------- lines

namespace {

// On/off lengths of the cosmetic pen styles, in pixels.
std::vector<int> DashPattern(UINT style)
{
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// Stamps the pen at a device point: a single pixel, or a square of the pen's
// width centred on it.
void StampPen(Dc& dc, const Pen& pen, int32_t x, int32_t y)
{
    const uint32_t color = PixelFromColor(pen.Log.lopnColor);
    const int w = pen.Log.lopnWidth.X;
    if (w <= 1) {
        PlotPixel(dc, x, y, color, dc.S.Rop2);
        return;
    }
    const int lo = -(w - 1) / 2;
    for (int dy = lo; dy < lo + w; ++dy)
        for (int dx = lo; dx < lo + w; ++dx)
            PlotPixel(dc, x + dx, y + dy, color, dc.S.Rop2);
}

// Bresenham from a to b in device coordinates, leaving out b itself.
void DrawDeviceLine(Dc& dc, TPoint a, TPoint b)
{
    const Pen* pen = dc.S.SelPen;
    if (!pen || pen->Log.lopnStyle == PS_NULL)
        return;
    const std::vector<int> dashes = DashPattern(pen->Log.lopnStyle);
    size_t dash = 0;
    int left = dashes.empty() ? 0 : dashes[0];
    const uint32_t gap = PixelFromColor(dc.S.BkColor);
    const int dx = std::abs(b.X - a.X), sx = a.X < b.X ? 1 : -1;
    const int dy = -std::abs(b.Y - a.Y), sy = a.Y < b.Y ? 1 : -1;
    int err = dx + dy;
    int32_t x = a.X, y = a.Y;
    while (x != b.X || y != b.Y) {
        if (dashes.empty() || dash % 2 == 0)
            StampPen(dc, *pen, x, y);
        else if (dc.S.BkMode == OPAQUE)
            PlotPixel(dc, x, y, gap, dc.S.Rop2);
        if (!dashes.empty() && --left == 0) {
            dash = (dash + 1) % dashes.size();
            left = dashes[dash];
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void DrawLogicalLine(Dc& dc, TPoint a, TPoint b)
{
    DrawDeviceLine(dc, dc.ToDevice(a.X, a.Y), dc.ToDevice(b.X, b.Y));
}

// Fills a polygon (device coordinates) with the selected brush, alternate
// rule, sampling pixel centres.
void FillDevicePolygon(Dc& dc, const std::vector<TPoint>& pts)
{
    const Brush* brush = dc.S.SelBrush;
    if (!brush || brush->Log.lbStyle == BS_NULL || pts.size() < 3)
        return;
    int32_t top = pts[0].Y, bottom = pts[0].Y;
    for (const TPoint& p : pts) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    std::vector<double> xs;
    for (int32_t y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const TPoint& p = pts[i];
            const TPoint& q = pts[(i + 1) % pts.size()];
            if ((p.Y <= cy) == (q.Y <= cy))
                continue;
            xs.push_back(p.X + (cy - p.Y) * double(q.X - p.X) / double(q.Y - p.Y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const auto x0 = int32_t(std::ceil(xs[i] - 0.5));
            const auto x1 = int32_t(std::ceil(xs[i + 1] - 0.5));
            if (x0 < x1)
                FillDeviceRect(dc, {x0, y, x1, y + 1}, brush, dc.S.Rop2);
        }
    }
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, TPoint* previous)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    if (previous)
        *previous = dc->S.Pos;
    dc->S.Pos = {x, y};
    return 1;
}

BOOL LineTo(HDC handle, int x, int y)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    DrawLogicalLine(*dc, dc->S.Pos, {x, y});
    dc->S.Pos = {x, y};
    return 1;
}

BOOL GetCurrentPositionEx(HDC handle, TPoint* point)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !point)
        return 0;
    *point = dc->S.Pos;
    return 1;
}

BOOL Polyline(HDC handle, const TPoint* points, int count)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !points || count < 2)
        return 0;
    for (int i = 0; i + 1 < count; ++i)
        DrawLogicalLine(*dc, points[i], points[i + 1]);
    return 1;
}

BOOL Polygon(HDC handle, const TPoint* points, int count)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !points || count < 2)
        return 0;
    std::vector<TPoint> device;
    for (int i = 0; i < count; ++i)
        device.push_back(dc->ToDevice(points[i].X, points[i].Y));
    FillDevicePolygon(*dc, device);
    for (int i = 0; i < count; ++i)
        DrawDeviceLine(*dc, device[size_t(i)], device[size_t((i + 1) % count)]);
    return 1;
}

// ---------------------------------------------------------------- shapes

BOOL Rectangle(HDC handle, int left, int top, int right, int bottom)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    TRect r = dc->ToDevice(Normalized(left, top, right, bottom));
    if (r.Width() < 2 || r.Height() < 2)
        return 1;
    const Pen* pen = dc->S.SelPen;
    const bool outline = pen && pen->Log.lopnStyle != PS_NULL;
    // The interior excludes the outline; with a null pen the rectangle is one
    // pixel smaller on the right and bottom, as in Win32.
    TRect inner = outline ? TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}
                          : TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    if (outline && pen->Log.lopnWidth.X > 1 && pen->Log.lopnStyle == PS_INSIDEFRAME) {
        const int w = pen->Log.lopnWidth.X;
        inner = {r.Left + w, r.Top + w, r.Right - w, r.Bottom - w};
    }
    FillDeviceRect(*dc, inner, dc->S.SelBrush, dc->S.Rop2);
    if (!outline)
        return 1;
    if (pen->Log.lopnStyle == PS_INSIDEFRAME && pen->Log.lopnWidth.X > 1) {
        Brush b;
        b.Log.lbColor = pen->Log.lopnColor;
        Region frame = Region::FromRect(r);
        frame.Subtract(inner);
        for (const TRect& piece : frame.Rects)
            FillDeviceRect(*dc, piece, &b, dc->S.Rop2);
        return 1;
    }
    const TPoint corners[] = {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1},
                              {r.Left, r.Bottom - 1}};
    for (int i = 0; i < 4; ++i)
        DrawDeviceLine(*dc, corners[i], corners[(i + 1) % 4]);
    return 1;
}

BOOL Ellipse(HDC handle, int left, int top, int right, int bottom)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    const TRect r = dc->ToDevice(Normalized(left, top, right, bottom));
    if (r.Width() < 1 || r.Height() < 1)
        return 1;
    const double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    auto inside = [&](int32_t x, int32_t y) {
        if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom)
            return false;
        const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
        return nx * nx + ny * ny <= 1.0;
    };
    const Pen* pen = dc->S.SelPen;
    const bool outline = pen && pen->Log.lopnStyle != PS_NULL;
    const uint32_t penColor = outline ? PixelFromColor(pen->Log.lopnColor) : 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
        for (int32_t x = r.Left; x < r.Right; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            if (edge && outline)
                PlotPixel(*dc, x, y, penColor, dc->S.Rop2);
            else if (const auto p = BrushPixel(*dc, dc->S.SelBrush, x, y))
                PlotPixel(*dc, x, y, *p, dc->S.Rop2);
        }
    return 1;
}

int FillRect(HDC handle, const TRect* rect, HBRUSH brush)
{
    Dc* dc = LookupDc(handle);
    auto* b = LookupAs<Brush>(brush, OBJ_BRUSH);
    if (!dc || !rect || !b)
        return 0;
    FillDeviceRect(*dc, dc->ToDevice(*rect), b, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC handle, const TRect* rect, HBRUSH brush)
{
    Dc* dc = LookupDc(handle);
    auto* b = LookupAs<Brush>(brush, OBJ_BRUSH);
    if (!dc || !rect || !b)
        return 0;
    const TRect r = dc->ToDevice(*rect);
    if (r.Width() <= 0 || r.Height() <= 0)
        return 1;
    FillDeviceRect(*dc, {r.Left, r.Top, r.Right, r.Top + 1}, b, R2_COPYPEN);
    FillDeviceRect(*dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, b, R2_COPYPEN);
    FillDeviceRect(*dc, {r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, b, R2_COPYPEN);
    FillDeviceRect(*dc, {r.Right - 1, r.Top + 1, r.Right, r.Bottom - 1}, b, R2_COPYPEN);
    return 1;
}

BOOL InvertRect(HDC handle, const TRect* rect)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect)
        return 0;
    Brush black;
    FillDeviceRect(*dc, dc->ToDevice(*rect), &black, R2_NOT);
    return 1;
}

BOOL DrawFocusRect(HDC handle, const TRect* rect)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect)
        return 0;
    // A dotted frame drawn by inverting every other pixel, so that drawing
    // it twice removes it, as in Win32.
    const TRect r = dc->ToDevice(*rect);
    auto flip = [&](int32_t x, int32_t y) {
        if (((x + y) & 1) == 0)
            PlotPixel(*dc, x, y, 0xFF000000u, R2_NOT);
    };
    for (int32_t x = r.Left; x < r.Right; ++x) {
        flip(x, r.Top);
        if (r.Bottom - 1 > r.Top)
            flip(x, r.Bottom - 1);
    }
    for (int32_t y = r.Top + 1; y < r.Bottom - 1; ++y) {
        flip(r.Left, y);
        if (r.Right - 1 > r.Left)
            flip(r.Right - 1, y);
    }
    return 1;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return CLR_INVALID;
    const TPoint p = dc->ToDevice(x, y);
    Surface* s = dc->Target();
    if (!s || !dc->Clip.Contains(p.X, p.Y) || p.X < 0 || p.Y < 0 || p.X >= s->Width || p.Y >= s->Height)
        return CLR_INVALID;
    s->Row(p.Y)[p.X] = PixelFromColor(color);
    return color & 0xFFFFFF;
}

COLORREF GetPixel(HDC handle, int x, int y)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return CLR_INVALID;
    const TPoint p = dc->ToDevice(x, y);
    Surface* s = dc->Target();
    if (!s || !dc->Clip.Contains(p.X, p.Y) || p.X < 0 || p.Y < 0 || p.X >= s->Width || p.Y >= s->Height)
        return CLR_INVALID;
    return ColorFromPixel(s->Row(p.Y)[p.X]);
}

// ---------------------------------------------------------------- block transfers

namespace {

// Copies through the raster operation from a source rectangle scaled onto a
// destination rectangle (device coordinates both; a negative size mirrors).
// Source pixels are read from a snapshot so that overlapping copies on one
// surface behave as a copy.
BOOL Transfer(Dc& dest, TRect to, Dc* src, TRect from, DWORD rop, std::optional<uint32_t> transparent)
{
    Surface* d = dest.Target();
    if (!d)
        return 1;
    const bool flipX = (to.Width() < 0) != (from.Width() < 0);
    const bool flipY = (to.Height() < 0) != (from.Height() < 0);
    to = Normalized(to.Left, to.Top, to.Right, to.Bottom);
    from = Normalized(from.Left, from.Top, from.Right, from.Bottom);
    const int32_t tw = to.Width(), th = to.Height(), fw = from.Width(), fh = from.Height();
    if (tw == 0 || th == 0)
        return 1;
    const bool needsSource = transparent || RopUsesSource(rop);
    Surface* s = needsSource && src ? src->Target() : nullptr;
    if (needsSource && (!s || fw == 0 || fh == 0))
        return needsSource && !src ? 0 : 1;
    Surface copy;
    if (s && s == d) {
        copy = *s;
        s = &copy;
    }
    const Brush* pattern = dest.S.SelBrush;
    for (const TRect& c : dest.Clip.Rects) {
        TRect i;
        if (!IntersectRects(i, to, c) || !IntersectRects(i, i, {0, 0, d->Width, d->Height}))
            continue;
        for (int32_t y = i.Top; y < i.Bottom; ++y) {
            int32_t oy = y - to.Top;
            if (flipY)
                oy = th - 1 - oy;
            const int32_t sy = from.Top + int32_t(int64_t(oy) * fh / th);
            uint32_t* row = d->Row(y);
            for (int32_t x = i.Left; x < i.Right; ++x) {
                uint32_t source = 0xFF000000u;
                if (s) {
                    int32_t ox = x - to.Left;
                    if (flipX)
                        ox = tw - 1 - ox;
                    const int32_t sx = from.Left + int32_t(int64_t(ox) * fw / tw);
                    // Pixels outside the source surface are not transferred.
                    if (sx < 0 || sy < 0 || sx >= s->Width || sy >= s->Height)
                        continue;
                    source = s->Row(sy)[sx];
                    if (transparent && (source & 0xFFFFFF) == (*transparent & 0xFFFFFF))
                        continue;
                }
                if (transparent) {
                    row[x] = source;
                    continue;
                }
                uint32_t pat = 0;
                if (RopUsesPattern(rop)) {
                    const auto p = BrushPixel(dest, pattern, x, y);
                    pat = p ? *p : 0;
                }
                row[x] = rop == SRCCOPY ? source : ApplyRop3(rop, pat, source, row[x]);
            }
        }
    }
    return 1;
}

}  // namespace

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop)
{
    Dc* dc = LookupDc(handle);
    if (!dc || RopUsesSource(rop))
        return 0;
    return Transfer(*dc, dc->ToDevice(TRect{x, y, x + width, y + height}), nullptr, {}, rop, std::nullopt);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop)
{
    return StretchBlt(dest, x, y, width, height, src, srcX, srcY, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop)
{
    Dc* d = LookupDc(dest);
    Dc* s = LookupDc(src);
    if (!d || (RopUsesSource(rop) && !s))
        return 0;
    const TPoint to = d->ToDevice(x, y);
    TRect from{};
    if (s) {
        const TPoint f = s->ToDevice(srcX, srcY);
        from = {f.X, f.Y, f.X + srcWidth, f.Y + srcHeight};
    }
    return Transfer(*d, {to.X, to.Y, to.X + width, to.Y + height}, s, from, rop, std::nullopt);
}

BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                    int srcWidth, int srcHeight, UINT transparent)
{
    Dc* d = LookupDc(dest);
    Dc* s = LookupDc(src);
    if (!d || !s || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0)
        return 0;
    const TPoint to = d->ToDevice(x, y);
    const TPoint f = s->ToDevice(srcX, srcY);
    return Transfer(*d, {to.X, to.Y, to.X + width, to.Y + height}, s,
                    {f.X, f.Y, f.X + srcWidth, f.Y + srcHeight}, SRCCOPY, PixelFromColor(transparent));
}

// ---------------------------------------------------------------- edges and frame controls

namespace {

void FillSys(Dc& dc, const TRect& r, int sysColor)
{
    Brush b;
    b.Log.lbColor = GetSysColor(sysColor);
    FillDeviceRect(dc, r, &b, R2_COPYPEN);
}

// One ring of an edge: the top-left sides in one colour, the bottom-right in
// another, one pixel wide, like the two lines Win32 draws per border.
void EdgeRing(Dc& dc, const TRect& r, UINT flags, int topLeft, int bottomRight)
{
    if (flags & BF_TOP)
        FillSys(dc, {r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
    if (flags & BF_LEFT)
        FillSys(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
    if (flags & BF_BOTTOM)
        FillSys(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    if (flags & BF_RIGHT)
        FillSys(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

TRect Shrunk(TRect r, UINT flags)
{
    if (flags & BF_LEFT)
        ++r.Left;
    if (flags & BF_TOP)
        ++r.Top;
    if (flags & BF_RIGHT)
        --r.Right;
    if (flags & BF_BOTTOM)
        --r.Bottom;
    return r;
}

}  // namespace

BOOL DrawEdge(HDC handle, TRect* rect, UINT edge, UINT flags)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect)
        return 0;
    TRect r = dc->ToDevice(*rect);
    // Win32's colours: the outer ring uses light/dark shadow for raised and
    // shadow/highlight for sunken edges, the inner ring the softer pair.
    const UINT outer = edge & BDR_OUTER;
    const UINT inner = edge & BDR_INNER;
    if (flags & (BF_FLAT | BF_MONO)) {
        const int c = (flags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
        if (outer) {
            EdgeRing(*dc, r, flags, c, c);
            r = Shrunk(r, flags);
        }
        if (inner) {
            const int in = (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE;
            EdgeRing(*dc, r, flags, in, in);
            r = Shrunk(r, flags);
        }
    } else {
        if (outer == BDR_RAISEDOUTER) {
            EdgeRing(*dc, r, flags, (flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW);
            r = Shrunk(r, flags);
        } else if (outer == BDR_SUNKENOUTER) {
            EdgeRing(*dc, r, flags, (flags & BF_SOFT) ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
            r = Shrunk(r, flags);
        }
        if (inner == BDR_RAISEDINNER) {
            EdgeRing(*dc, r, flags, (flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
            r = Shrunk(r, flags);
        } else if (inner == BDR_SUNKENINNER) {
            EdgeRing(*dc, r, flags, (flags & BF_SOFT) ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT);
            r = Shrunk(r, flags);
        }
    }
    if (flags & BF_MIDDLE)
        FillSys(*dc, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    if (flags & BF_ADJUST)
        *rect = dc->ToLogical(r);
    return 1;
}

namespace {

// The check mark of a check box, in a 13 x 13 box: seven columns of three
// pixels, falling then rising.
void DrawCheckMark(Dc& dc, const TRect& box, uint32_t color)
{
    static constexpr int kRise[7] = {2, 3, 4, 3, 2, 1, 0};
    const int32_t x0 = box.Left + (box.Width() - 7) / 2;
    const int32_t y0 = box.Top + (box.Height() - 7) / 2;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 3; ++j)
            PlotPixel(dc, x0 + i, y0 + kRise[i] + j, color, R2_COPYPEN);
}

void DrawArrow(Dc& dc, const TRect& r, UINT kind, uint32_t color)
{
    // A filled triangle four pixels deep, centred, its point towards the
    // direction: row i of it is 2i + 1 pixels wide counted from the point.
    const int32_t cx = r.Left + r.Width() / 2;
    const int32_t cy = r.Top + r.Height() / 2;
    for (int i = 0; i < 4; ++i)
        for (int j = -i; j <= i; ++j) {
            switch (kind) {
            case DFCS_SCROLLUP:
                PlotPixel(dc, cx + j, cy - 2 + i, color, R2_COPYPEN);
                break;
            case DFCS_SCROLLLEFT:
                PlotPixel(dc, cx - 2 + i, cy + j, color, R2_COPYPEN);
                break;
            case DFCS_SCROLLRIGHT:
                PlotPixel(dc, cx + 1 - i, cy + j, color, R2_COPYPEN);
                break;
            default:  // down and the combo box button
                PlotPixel(dc, cx + j, cy + 1 - i, color, R2_COPYPEN);
                break;
            }
        }
}

void DrawRadio(Dc& dc, const TRect& box, UINT state)
{
    const double cx = box.Left + box.Width() / 2.0, cy = box.Top + box.Height() / 2.0;
    const double rad = std::min(box.Width(), box.Height()) / 2.0;
    const uint32_t face = PixelFromColor(GetSysColor((state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW));
    for (int32_t y = box.Top; y < box.Bottom; ++y)
        for (int32_t x = box.Left; x < box.Right; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d > rad)
                continue;
            uint32_t c = face;
            if (d > rad - 1)
                c = PixelFromColor(GetSysColor((x + y < cx + cy) ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
            else if (d > rad - 2)
                c = PixelFromColor(GetSysColor((x + y < cx + cy) ? COLOR_3DDKSHADOW : COLOR_3DLIGHT));
            else if ((state & DFCS_CHECKED) && d < rad / 2.5)
                c = PixelFromColor(GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
            PlotPixel(dc, x, y, c, R2_COPYPEN);
        }
}

}  // namespace

BOOL DrawFrameControl(HDC handle, TRect* rect, UINT type, UINT state)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect)
        return 0;
    TRect r = dc->ToDevice(*rect);
    if (type == DFC_BUTTON) {
        if (state & DFCS_BUTTONPUSH) {
            TRect logical = *rect;
            if (state & (DFCS_PUSHED | DFCS_CHECKED))
                DrawEdge(handle, &logical, (state & DFCS_FLAT) ? BDR_SUNKENOUTER : EDGE_SUNKEN,
                         BF_RECT | BF_MIDDLE | BF_ADJUST);
            else
                DrawEdge(handle, &logical, (state & DFCS_FLAT) ? BDR_RAISEDINNER : EDGE_RAISED,
                         BF_RECT | BF_MIDDLE | BF_ADJUST | BF_SOFT);
            if (state & DFCS_ADJUSTRECT)
                *rect = logical;
            return 1;
        }
        if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
            DrawRadio(*dc, r, state);
            return 1;
        }
        // Check boxes: a sunken box, white inside (grey when pushed, inactive
        // or indeterminate), the mark in window text or grey.
        TRect logical = *rect;
        if (state & DFCS_FLAT)
            DrawEdge(handle, &logical, BDR_SUNKENOUTER, BF_RECT | BF_FLAT | BF_ADJUST);
        else
            DrawEdge(handle, &logical, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        const TRect inner = dc->ToDevice(logical);
        const bool grey = (state & (DFCS_PUSHED | DFCS_INACTIVE)) ||
                          ((state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED));
        FillSys(*dc, inner, grey ? COLOR_BTNFACE : COLOR_WINDOW);
        if (state & DFCS_CHECKED) {
            const bool greyMark = (state & DFCS_INACTIVE) || (state & DFCS_BUTTON3STATE);
            DrawCheckMark(*dc, inner, PixelFromColor(GetSysColor(greyMark ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT)));
        }
        return 1;
    }
    if (type == DFC_SCROLL) {
        TRect logical = *rect;
        DrawEdge(handle, &logical, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED,
                 BF_RECT | BF_MIDDLE | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0));
        TRect inner = dc->ToDevice(logical);
        if (state & DFCS_PUSHED)
            inner = {inner.Left + 1, inner.Top + 1, inner.Right + 1, inner.Bottom + 1};
        const UINT kind = state & 0xFF;
        DrawArrow(*dc, inner, kind == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : kind,
                  PixelFromColor(GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT)));
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- inspection

TSurfaceView GdiBitmapSurface(HBITMAP bitmap)
{
    auto* b = LookupAs<Bitmap>(bitmap, OBJ_BITMAP);
    if (!b)
        return {};
    return {b->Bits.Width, b->Bits.Height, b->Bits.Pixels.data()};
}

int GdiLiveObjectCount()
{
    int n = 0;
    for (Object* o : Reg().Objects)
        if (!o->Stock)
            ++n;
    return n + GdiLiveDCCount();
}

int GdiLiveDCCount()
{
    return int(Reg().Dcs.size());
}

}  // namespace vcl
