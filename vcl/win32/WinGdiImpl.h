// Internal to the GDI implementation (WinGdi*.cpp): the objects behind the
// handles, the device context state, and the shared pixel routines.
#pragma once

#include "vcl/win32/WinGdi.h"

#include <memory>
#include <optional>
#include <vector>

namespace vcl::gdi {

constexpr uint32_t PixelFromColor(COLORREF c)
{
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorFromPixel(uint32_t p)
{
    return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}

// A set of disjoint rectangles, in device coordinates.
struct Region {
    std::vector<TRect> Rects;

    static Region FromRect(const TRect& r);
    bool Empty() const { return Rects.empty(); }
    bool Contains(int32_t x, int32_t y) const;
    TRect Bounds() const;
    int Kind() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
    void Intersect(const TRect& r);
    void Intersect(const Region& other);
    void Subtract(const TRect& r);
    void Unite(const Region& other);
    void Offset(int32_t dx, int32_t dy);
};

bool IntersectRects(TRect& out, const TRect& a, const TRect& b);

// A pixel buffer; pixels are 0xAARRGGBB, always opaque. Damage collects the
// areas window DCs may have drawn on, for the display.
struct Surface {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;
    Region Damage;

    void Resize(int32_t width, int32_t height, uint32_t fill);
    uint32_t* Row(int32_t y) { return Pixels.data() + size_t(y) * size_t(Width); }
    void AddDamage(const Region& area);
};

// ---------------------------------------------------------------- objects

struct Object {
    explicit Object(DWORD kind) : Kind(kind) {}
    virtual ~Object() = default;
    DWORD Kind;
    bool Stock = false;
    int Selections = 0;  // how many DCs hold it selected
};

struct Brush : Object {
    Brush() : Object(OBJ_BRUSH) {}
    LOGBRUSH Log;
};

struct Pen : Object {
    Pen() : Object(OBJ_PEN) {}
    LOGPEN Log;
};

struct Bitmap : Object {
    Bitmap() : Object(OBJ_BITMAP) {}
    Surface Bits;
};

struct Rgn : Object {
    Rgn() : Object(OBJ_REGION) {}
    Region Area;
};

struct FontFace;  // the resolved FreeType face, see WinGdiText.cpp

struct Font : Object {
    Font() : Object(OBJ_FONT) {}
    LOGFONT Log;
    std::shared_ptr<FontFace> Face;  // resolved on first use
};

Object* Lookup(HGDIOBJ handle);  // nullptr when the handle is not live
template <class T>
T* LookupAs(HGDIOBJ handle, DWORD kind)
{
    Object* o = Lookup(handle);
    return o && o->Kind == kind ? static_cast<T*>(o) : nullptr;
}
inline HGDIOBJ HandleOf(Object* o) { return reinterpret_cast<HGDIOBJ>(o); }

// ---------------------------------------------------------------- DCs

enum class DcKind { Memory, Client, Window, Paint };

struct DcState {
    Brush* SelBrush = nullptr;
    Pen* SelPen = nullptr;
    Font* SelFont = nullptr;
    Bitmap* SelBitmap = nullptr;
    std::optional<Region> AppClip;  // device coordinates
    COLORREF TextColor = RGB(0, 0, 0);
    COLORREF BkColor = RGB(255, 255, 255);
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    UINT TextAlign = TA_LEFT | TA_TOP;
    TPoint Pos;
    TPoint WindowOrg;
    TPoint ViewportOrg;
};

struct Dc {
    DcKind Kind = DcKind::Memory;
    HWND Wnd = nullptr;
    bool Dead = false;     // its window was destroyed while it was open
    Surface* WindowTarget = nullptr;  // the top-level surface of a window DC
    TPoint Origin;         // device position of the DC's logical (0, 0) before mapping
    Region BaseClip;       // the visible area of the window, or the bitmap bounds
    Region Clip;           // BaseClip within AppClip
    DcState S;
    std::vector<DcState> Saved;

    Surface* Target();
    void UpdateClip();
    TPoint ToDevice(int32_t x, int32_t y) const
    {
        return {x - S.WindowOrg.X + S.ViewportOrg.X + Origin.X,
                y - S.WindowOrg.Y + S.ViewportOrg.Y + Origin.Y};
    }
    TRect ToDevice(const TRect& r) const
    {
        const TPoint a = ToDevice(r.Left, r.Top);
        return {a.X, a.Y, a.X + r.Width(), a.Y + r.Height()};
    }
    TRect ToLogical(const TRect& r) const
    {
        const TPoint a = ToDevice(0, 0);
        return {r.Left - a.X, r.Top - a.Y, r.Right - a.X, r.Bottom - a.Y};
    }
};

// The surface of the window's top-level ancestor, created or resized to its
// window rectangle; nullptr when the window does not exist.
Surface* WindowSurface(HWND hwnd);

Dc* LookupDc(HDC handle);
HDC NewDc(std::unique_ptr<Dc> dc);
// Releases the DC: deselects its objects and frees it.
void FreeDc(HDC handle);
// All live DCs (for dropping those of a destroyed window).
std::vector<Dc*> AllDcs();

// ---------------------------------------------------------------- pixel routines

// Both evaluate a raster operation bit-wise over the 24 colour bits.
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dest);
uint32_t ApplyRop3(DWORD rop, uint32_t pattern, uint32_t source, uint32_t dest);
bool RopUsesSource(DWORD rop);
bool RopUsesPattern(DWORD rop);

// The brush colour at a device pixel (hatches leave the gaps to the
// background mode); nullopt for no paint.
std::optional<uint32_t> BrushPixel(const Dc& dc, const Brush* brush, int32_t x, int32_t y);

// Fills a device rectangle with the brush through the DC's clip, with the
// given ROP2 (FillRect uses R2_COPYPEN whatever the DC says).
void FillDeviceRect(Dc& dc, const TRect& r, const Brush* brush, int rop2);
void PlotPixel(Dc& dc, int32_t x, int32_t y, uint32_t color, int rop2);
// Blends a colour over the device rectangle Area through the DC's clip and
// Clip (when given), each pixel by its coverage 0..255 (text): Coverage
// holds Area's rows one after the other.
void BlendCoverage(Dc& dc, const TRect& area, const uint8_t* coverage, uint32_t color, const TRect* clip);

// ---------------------------------------------------------------- text (WinGdiText.cpp)

struct TextMetrics {
    int32_t Ascent = 0;
    int32_t Descent = 0;
    int32_t Height = 0;
    int32_t InternalLeading = 0;
    int32_t AveCharWidth = 0;
    int32_t MaxCharWidth = 0;
    int32_t UnderlinePos = 0;  // below the baseline
    int32_t UnderlineThickness = 1;
    int32_t StrikeOutPos = 0;  // above the baseline
};

// The font selected into the DC (the system font when none is).
Font* DcFont(Dc& dc);
const TextMetrics& MetricsOf(Font& font);
// The advance of each character of the 1252 text, in pixels.
std::vector<int32_t> Advances(Font& font, const char* text, int length);
// Draws the glyphs with their top-left cell corner at the device point.
void DrawGlyphs(Dc& dc, Font& font, int32_t x, int32_t y, const char* text, int length,
                const int32_t* advances, uint32_t color, const TRect* clip);

}  // namespace vcl::gdi
