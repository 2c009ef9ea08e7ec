#include "vcl/controls/Graphics.h"

#include "vcl/rtl/Streaming.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace vcl {

// ---------------------------------------------------------------- colours

namespace {

struct ColorName {
    TColor Color;
    const char* Name;
};

// The VCL's colour names, in the order its identifier table lists them.
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

bool SameIdent(const String& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

}  // namespace

COLORREF ColorToRGB(TColor color)
{
    if (int32_t(color) < 0)
        return GetSysColor(int32_t(color) & 0xFF);
    return COLORREF(color);
}

bool ColorToIdent(TColor color, String& ident)
{
    for (const ColorName& c : kColorNames)
        if (c.Color == color) {
            ident = c.Name;
            return true;
        }
    return false;
}

bool IdentToColor(const String& ident, TColor& color)
{
    for (const ColorName& c : kColorNames)
        if (SameIdent(ident, c.Name)) {
            color = c.Color;
            return true;
        }
    return false;
}

String ColorToString(TColor color)
{
    String ident;
    if (ColorToIdent(color, ident))
        return ident;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", unsigned(uint32_t(color)));
    return buf;
}

TColor StringToColor(const String& text)
{
    TColor color;
    if (IdentToColor(text, color))
        return color;
    // An integer as the language writes it: decimal, or hexadecimal after '$'.
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && (*first == '-' || *first == '+'))
        negative = *first++ == '-';
    int base = 10;
    if (first != last && *first == '$') {
        base = 16;
        ++first;
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, base);
    if (first == last || ec != std::errc() || end != last)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return TColor(int32_t(negative ? 0u - value : value));
}

}  // namespace vcl

namespace vcl {

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    int64_t num = int64_t(a) * b;
    int64_t den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int64_t q = num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
    return int32_t(q);
}

// ---------------------------------------------------------------- published properties

namespace {

const auto& kFontStyle = TypInfo::RegisterEnum<TFontStyle>("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
const auto& kFontStyles = TypInfo::RegisterSet<TFontStyle>("TFontStyles");
const auto& kFontPitch = TypInfo::RegisterEnum<TFontPitch>("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
const auto& kPenStyle = TypInfo::RegisterEnum<TPenStyle>(
    "TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
const auto& kPenMode = TypInfo::RegisterEnum<TPenMode>(
    "TPenMode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
                 "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"});
const auto& kBrushStyle = TypInfo::RegisterEnum<TBrushStyle>(
    "TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
                    "bsDiagCross"});

}  // namespace

// Form files spell colours by name where they have one ("clBtnFace"), as
// the VCL's Graphics unit registers them.
const bool kColorNamesRegistered = (RegisterIntegerConsts(
                                        "TColor",
                                        [](const String& ident, int32_t& value) {
                                            TColor c;
                                            if (!IdentToColor(ident, c))
                                                return false;
                                            value = int32_t(c);
                                            return true;
                                        },
                                        [](int32_t value, String& ident) { return ColorToIdent(TColor(value), ident); }),
                                    true);

const TypInfo::TTypeInfo& TypInfo::ValueTraits<TColor>::Info()
{
    static const TTypeInfo& info = AliasType(IntegerType(otSLong), "TColor");
    return info;
}

void TGraphicsObject::RegisterProperties(TypInfo::ClassBuilder<TGraphicsObject>&) {}

// The VCL declares no defaults for these, so a font that is streamed at all
// is streamed whole; Size is the same value as Height and never stored.
void TFont::RegisterProperties(TypInfo::ClassBuilder<TFont>& c)
{
    c.Property("Charset", &TFont::GetCharset, &TFont::SetCharset).TypeName("TFontCharset");
    c.Property("Color", &TFont::GetColor, &TFont::SetColor);
    c.Property("Height", &TFont::GetHeight, &TFont::SetHeight);
    c.Property("Name", &TFont::GetName, &TFont::SetName).TypeName("TFontName");
    c.Property("Pitch", &TFont::GetPitch, &TFont::SetPitch, fpDefault);
    c.Property("Size", &TFont::GetSize, &TFont::SetSize).NotStored();
    c.Property("Style", &TFont::GetStyle, &TFont::SetStyle);
}

void TPen::RegisterProperties(TypInfo::ClassBuilder<TPen>& c)
{
    c.Property("Color", &TPen::GetColor, &TPen::SetColor, DefaultColor);
    c.Property("Mode", &TPen::GetMode, &TPen::SetMode, pmCopy);
    c.Property("Style", &TPen::GetStyle, &TPen::SetStyle, psSolid);
    c.Property("Width", &TPen::GetWidth, &TPen::SetWidth, DefaultWidth);
}

void TBrush::RegisterProperties(TypInfo::ClassBuilder<TBrush>& c)
{
    c.Property("Color", &TBrush::GetColor, &TBrush::SetColor, DefaultColor);
    c.Property("Style", &TBrush::GetStyle, &TBrush::SetStyle, bsSolid);
}

void TGraphic::RegisterProperties(TypInfo::ClassBuilder<TGraphic>&) {}
void TBitmap::RegisterProperties(TypInfo::ClassBuilder<TBitmap>&) {}

namespace {

// Built at load time, after the enumerations above, so that the records
// exist before any caller asks an instance for them.
const TypInfo::TClassInfo* const kGraphicsClasses[] = {
    &TypInfo::ClassInfoOf<TFont>(), &TypInfo::ClassInfoOf<TPen>(), &TypInfo::ClassInfoOf<TBrush>(),
    &TypInfo::ClassInfoOf<TBitmap>()};

}  // namespace


// ---------------------------------------------------------------- graphics objects

void TGraphicsObject::Changed()
{
    const HGDIOBJ old = FHandle;
    FHandle = nullptr;
    if (FOnChange)
        FOnChange(this);
    if (old)
        DeleteObject(old);
}

void TGraphicsObject::FreeHandle()
{
    if (FHandle && DeleteObject(FHandle))
        FHandle = nullptr;
}

TGraphicsObject::~TGraphicsObject()
{
    FreeHandle();
}

template <class T>
void TFont::Store(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TFont::Assign(TPersistent* Source)
{
    auto* f = dynamic_cast<TFont*>(Source);
    if (!f) {
        TGraphicsObject::Assign(Source);
        return;
    }
    if (f == this)
        return;
    const bool same = FName == f->FName && FHeight == f->FHeight && FStyle == f->FStyle && FColor == f->FColor &&
                      FCharset == f->FCharset && FPitch == f->FPitch;
    FName = f->FName;
    // The VCL keeps the point size across fonts of different resolutions.
    FHeight = FPixelsPerInch == f->FPixelsPerInch ? f->FHeight
                                                  : -MulDiv(f->GetSize(), FPixelsPerInch, 72);
    FStyle = f->FStyle;
    FColor = f->FColor;
    FCharset = f->FCharset;
    FPitch = f->FPitch;
    if (!same)
        Changed();
}

void TFont::SetCharset(TFontCharset value) { Store(FCharset, value); }
void TFont::SetColor(TColor value) { Store(FColor, value); }
void TFont::SetHeight(int32_t value) { Store(FHeight, value); }
void TFont::SetName(const String& value)
{
    // An empty name keeps the current face, as in the VCL.
    if (!value.empty())
        Store(FName, value);
}
void TFont::SetPitch(TFontPitch value) { Store(FPitch, value); }
int32_t TFont::GetSize() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }
void TFont::SetSize(int32_t value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }
void TFont::SetStyle(TFontStyles value) { Store(FStyle, value); }

void TFont::SetPixelsPerInch(int32_t value)
{
    if (value > 0)
        FPixelsPerInch = value;
}

LOGFONT TFont::GetLogFont() const
{
    LOGFONT lf;
    lf.lfHeight = FHeight;
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic);
    lf.lfUnderline = FStyle.Contains(fsUnderline);
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    lf.lfCharSet = FCharset;
    lf.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    const size_t n = std::min(FName.size(), size_t(LF_FACESIZE - 1));
    std::memcpy(lf.lfFaceName, FName.data(), n);
    lf.lfFaceName[n] = 0;
    return lf;
}

HFONT TFont::GetHandle()
{
    if (!FHandle) {
        const LOGFONT lf = GetLogFont();
        FHandle = CreateFontIndirect(&lf);
        if (!FHandle)
            throw EOutOfResources("Out of system resources");
    }
    return FHandle;
}


int32_t FontLineHeight(const TFont* font)
{
    const LOGFONT description = font->GetLogFont();
    const GdiObject handle(CreateFontIndirect(&description));
    const MemoryDC measure;
    const SelectedObject selected(measure.Get(), handle.Get());
    TEXTMETRIC tm;
    GetTextMetrics(measure.Get(), &tm);
    return tm.tmHeight;
}

int PenModeToRop2(TPenMode mode)
{
    static constexpr int kRop2[] = {R2_BLACK,      R2_WHITE,       R2_NOP,         R2_NOT,
                                    R2_COPYPEN,    R2_NOTCOPYPEN,  R2_MERGEPENNOT, R2_MASKPENNOT,
                                    R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,    R2_NOTMERGEPEN,
                                    R2_MASKPEN,    R2_NOTMASKPEN,  R2_XORPEN,      R2_NOTXORPEN};
    return kRop2[mode];
}

void TPen::Assign(TPersistent* Source)
{
    auto* p = dynamic_cast<TPen*>(Source);
    if (!p) {
        TGraphicsObject::Assign(Source);
        return;
    }
    if (p == this || (FColor == p->FColor && FWidth == p->FWidth && FStyle == p->FStyle && FMode == p->FMode))
        return;
    FColor = p->FColor;
    FWidth = p->FWidth;
    FStyle = p->FStyle;
    FMode = p->FMode;
    Changed();
}

void TPen::SetColor(TColor value)
{
    if (value == FColor)
        return;
    FColor = value;
    Changed();
}

void TPen::SetMode(TPenMode value)
{
    // The mode is a DC attribute, not part of the handle; the canvas applies it.
    if (value == FMode)
        return;
    FMode = value;
    Changed();
}

void TPen::SetStyle(TPenStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    Changed();
}

void TPen::SetWidth(int32_t value)
{
    if (value < 0 || value == FWidth)
        return;
    FWidth = value;
    Changed();
}

HPEN TPen::GetHandle()
{
    if (!FHandle) {
        static constexpr int kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL,
                                          PS_INSIDEFRAME};
        FHandle = CreatePen(kStyles[FStyle], FWidth, ColorToRGB(FColor));
        if (!FHandle)
            throw EOutOfResources("Out of system resources");
    }
    return FHandle;
}


void TBrush::Assign(TPersistent* Source)
{
    auto* b = dynamic_cast<TBrush*>(Source);
    if (!b) {
        TGraphicsObject::Assign(Source);
        return;
    }
    if (b == this || (FColor == b->FColor && FStyle == b->FStyle))
        return;
    FColor = b->FColor;
    FStyle = b->FStyle;
    Changed();
}

void TBrush::SetColor(TColor value)
{
    // A colour on a clear brush makes it solid, as in the VCL.
    const TBrushStyle style = FStyle == bsClear ? bsSolid : FStyle;
    if (value == FColor && style == FStyle)
        return;
    FColor = value;
    FStyle = style;
    Changed();
}

void TBrush::SetStyle(TBrushStyle value)
{
    if (value == FStyle)
        return;
    FStyle = value;
    Changed();
}

HBRUSH TBrush::GetHandle()
{
    if (!FHandle) {
        const COLORREF c = ColorToRGB(FColor);
        switch (FStyle) {
        case bsSolid:
            FHandle = CreateSolidBrush(c);
            break;
        case bsClear: {
            LOGBRUSH lb;
            lb.lbStyle = BS_NULL;
            FHandle = CreateBrushIndirect(&lb);
            break;
        }
        default:
            FHandle = CreateHatchBrush(int(FStyle) - int(bsHorizontal) + HS_HORIZONTAL, c);
            break;
        }
        if (!FHandle)
            throw EOutOfResources("Out of system resources");
    }
    return FHandle;
}


// ---------------------------------------------------------------- canvas

TCanvas::TCanvas()
    : FFont(new TFont), FPen(new TPen), FBrush(new TBrush)
{
    FFont->SetOnChange(TNotifyEvent(this, &TCanvas::ObjectChanged));
    FPen->SetOnChange(TNotifyEvent(this, &TCanvas::ObjectChanged));
    FBrush->SetOnChange(TNotifyEvent(this, &TCanvas::ObjectChanged));
}

TCanvas::~TCanvas()
{
    DeselectHandles();
    FFont->Free();
    FPen->Free();
    FBrush->Free();
}

HDC TCanvas::GetHandle()
{
    // As in the VCL, whoever takes the handle draws with the canvas's
    // objects, so they are all selected first.
    RequireState({Part::Handle, Part::Font, Part::Pen, Part::Brush});
    return FHandle;
}

HDC TCanvas::RequireHandle()
{
    RequireState({Part::Handle});
    return FHandle;
}

void TCanvas::SetHandle(HDC value)
{
    if (value == FHandle)
        return;
    DeselectHandles();
    FHandle = value;
}

void TCanvas::DeselectHandles()
{
    if (!FHandle)
        return;
    if (FFontValid)
        SelectObject(FHandle, FOldFont);
    if (FPenValid)
        SelectObject(FHandle, FOldPen);
    if (FBrushValid)
        SelectObject(FHandle, FOldBrush);
    FFontValid = FPenValid = FBrushValid = false;
}

void TCanvas::Refresh()
{
    DeselectHandles();
}

void TCanvas::ObjectChanged(TObject* sender)
{
    // Deselect the changed object's handle so that the object can delete
    // it; the next drawing call selects the new one.
    if (!FHandle)
        return;
    if (sender == FFont && FFontValid) {
        SelectObject(FHandle, FOldFont);
        FFontValid = false;
    } else if (sender == FPen && FPenValid) {
        SelectObject(FHandle, FOldPen);
        FPenValid = false;
    } else if (sender == FBrush && FBrushValid) {
        SelectObject(FHandle, FOldBrush);
        FBrushValid = false;
    }
}

void TCanvas::RequireState(std::initializer_list<Part> parts)
{
    if (!FHandle) {
        CreateHandle();
        if (!FHandle)
            throw EInvalidOperation("Canvas does not allow drawing");
    }
    for (Part p : parts) {
        switch (p) {
        case Part::Handle:
            break;
        case Part::Font:
            if (!FFontValid) {
                FOldFont = SelectObject(FHandle, FFont->GetHandle());
                FFontValid = true;
            }
            SetTextColor(FHandle, ColorToRGB(FFont->GetColor()));
            break;
        case Part::Pen:
            if (!FPenValid) {
                FOldPen = SelectObject(FHandle, FPen->GetHandle());
                FPenValid = true;
            }
            SetROP2(FHandle, PenModeToRop2(FPen->GetMode()));
            break;
        case Part::Brush:
            if (!FBrushValid) {
                FOldBrush = SelectObject(FHandle, FBrush->GetHandle());
                FBrushValid = true;
            }
            // The brush decides the text background too, as the VCL sets it.
            SetBkColor(FHandle, ColorToRGB(FBrush->GetColor()));
            SetBkMode(FHandle, FBrush->GetStyle() == bsSolid ? OPAQUE : TRANSPARENT);
            break;
        }
    }
}

void TCanvas::Changing()
{
    if (FOnChanging)
        FOnChanging(this);
}

void TCanvas::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

TPoint TCanvas::GetPenPos()
{
    TPoint p;
    GetCurrentPositionEx(RequireHandle(), &p);
    return p;
}

void TCanvas::SetPenPos(TPoint value)
{
    MoveTo(value.X, value.Y);
}

TColor TCanvas::GetPixels(int32_t x, int32_t y)
{
    const COLORREF c = GetPixel(RequireHandle(), x, y);
    return c == CLR_INVALID ? TColor(-1) : TColor(int32_t(c));
}

void TCanvas::SetPixels(int32_t x, int32_t y, TColor value)
{
    Changing();
    RequireState({Part::Pen});
    SetPixel(FHandle, x, y, ColorToRGB(value));
    Changed();
}

TRect TCanvas::GetClipRect()
{
    TRect r;
    GetClipBox(RequireHandle(), &r);
    return r;
}

void TCanvas::MoveTo(int32_t x, int32_t y)
{
    MoveToEx(RequireHandle(), x, y, nullptr);
}

void TCanvas::LineTo(int32_t x, int32_t y)
{
    Changing();
    RequireState({Part::Pen, Part::Brush});
    vcl::LineTo(FHandle, x, y);
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    Changing();
    RequireState({Part::Pen, Part::Brush});
    vcl::Polyline(FHandle, points.data(), int(points.size()));
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    Changing();
    RequireState({Part::Pen, Part::Brush});
    vcl::Polygon(FHandle, points.data(), int(points.size()));
    Changed();
}

void TCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Changing();
    RequireState({Part::Pen, Part::Brush});
    vcl::Rectangle(FHandle, x1, y1, x2, y2);
    Changed();
}

void TCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    Changing();
    RequireState({Part::Pen, Part::Brush});
    vcl::Ellipse(FHandle, x1, y1, x2, y2);
    Changed();
}

void TCanvas::FillRect(const TRect& r)
{
    Changing();
    RequireState({Part::Brush});
    vcl::FillRect(FHandle, &r, FBrush->GetHandle());
    Changed();
}

void TCanvas::FrameRect(const TRect& r)
{
    Changing();
    RequireState({Part::Brush});
    vcl::FrameRect(FHandle, &r, FBrush->GetHandle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    Changing();
    RequireState({Part::Brush});
    vcl::DrawFocusRect(FHandle, &r);
    Changed();
}

void TCanvas::TextOut(int32_t x, int32_t y, const String& text)
{
    Changing();
    RequireState({Part::Font, Part::Brush});
    vcl::TextOut(FHandle, x, y, text.data(), int(text.size()));
    MoveTo(x + TextWidth(text), y);
    Changed();
}

void TCanvas::TextRect(const TRect& r, int32_t x, int32_t y, const String& text)
{
    Changing();
    RequireState({Part::Font, Part::Brush});
    UINT options = ETO_CLIPPED;
    if (FBrush->GetStyle() != bsClear)
        options |= ETO_OPAQUE;
    ExtTextOut(FHandle, x, y, options, &r, text.data(), int(text.size()), nullptr);
    Changed();
}

TSize TCanvas::TextExtent(const String& text)
{
    RequireState({Part::Font});
    TSize s;
    GetTextExtentPoint32(FHandle, text.data(), int(text.size()), &s);
    return s;
}

void TCanvas::Draw(int32_t x, int32_t y, TGraphic* graphic)
{
    if (!graphic || graphic->GetEmpty())
        return;
    Changing();
    RequireState({Part::Handle});
    graphic->Draw(this, {x, y, x + graphic->GetWidth(), y + graphic->GetHeight()});
    Changed();
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic)
{
    if (!graphic || graphic->GetEmpty())
        return;
    Changing();
    RequireState({Part::Handle});
    graphic->Draw(this, r);
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source)
{
    Changing();
    RequireState({Part::Brush});
    canvas->RequireState({Part::Handle});
    StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), canvas->FHandle, source.Left,
               source.Top, source.Width(), source.Height(), FCopyMode);
    Changed();
}

// ---------------------------------------------------------------- TGraphic

void TGraphic::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    Changed();
}

void TGraphic::SetModified(bool value)
{
    if (value)
        Changed();
    else
        FModified = false;
}

void TGraphic::Changed()
{
    FModified = true;
    if (FOnChange)
        FOnChange(this);
}

void TGraphic::LoadFromFile(const String& fileName)
{
    Owned<TFileStream> s(new TFileStream(fileName, fmOpenRead | fmShareDenyWrite));
    LoadFromStream(s.get());
}

void TGraphic::SaveToFile(const String& fileName)
{
    Owned<TFileStream> s(new TFileStream(fileName, fmCreate));
    SaveToStream(s.get());
}

// ---------------------------------------------------------------- TBitmap

TBitmapCanvas::~TBitmapCanvas()
{
    FreeContext();
}

void TBitmapCanvas::CreateHandle()
{
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        throw EOutOfResources("Out of system resources");
    if (HBITMAP b = FBitmap->GetHandle())
        FOldBitmap = SelectObject(dc, b);
    SetHandle(dc);
}

HDC TBitmapCanvas::GetContext()
{
    return RequireHandle();
}

void TBitmapCanvas::FreeContext()
{
    if (!HandleAllocated())
        return;
    HDC dc = RequireHandle();
    SetHandle(nullptr);
    if (FOldBitmap)
        SelectObject(dc, FOldBitmap);
    FOldBitmap = nullptr;
    DeleteDC(dc);
}

TBitmap::~TBitmap()
{
    if (FCanvas)
        FCanvas->Free();
    if (FHandle)
        DeleteObject(FHandle);
}

TCanvas* TBitmap::GetCanvas()
{
    if (!FCanvas) {
        FCanvas = new TBitmapCanvas(this);
        FCanvas->SetOnChange(TNotifyEvent(this, &TBitmap::CanvasChanged));
    }
    return FCanvas;
}

HBITMAP TBitmap::GetHandle()
{
    return FHandle;
}

void TBitmap::ReplaceImage(int32_t width, int32_t height, const std::vector<uint32_t>& pixels)
{
    if (width < 0 || height < 0)
        throw EInvalidGraphicOperation("Invalid image size");
    HBITMAP next = nullptr;
    if (width > 0 && height > 0) {
        next = CreateBitmap(width, height, 1, 32, pixels.empty() ? nullptr : pixels.data());
        if (!next)
            throw EOutOfResources("Out of system resources");
    }
    // The canvas's DC holds the old bitmap; let it go before deleting.
    if (FCanvas)
        FCanvas->FreeContext();
    if (FHandle)
        DeleteObject(FHandle);
    FHandle = next;
    FWidth = next ? width : 0;
    FHeight = next ? height : 0;
}

void TBitmap::SetSize(int32_t width, int32_t height)
{
    if (width == FWidth && height == FHeight)
        return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0x00FFFFFFu);
    const TSurfaceView old = GdiBitmapSurface(FHandle);
    for (int32_t y = 0; y < std::min(height, old.Height); ++y)
        for (int32_t x = 0; x < std::min(width, old.Width); ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] = old.Pixels[size_t(y) * size_t(old.Width) + size_t(x)];
    ReplaceImage(width, height, pixels);
    Changed();
}

void TBitmap::Assign(TPersistent* Source)
{
    auto* b = dynamic_cast<TBitmap*>(Source);
    if (!b) {
        if (!Source) {
            ReplaceImage(0, 0, {});
            Changed();
            return;
        }
        TGraphic::Assign(Source);
        return;
    }
    if (b == this)
        return;
    const TSurfaceView v = GdiBitmapSurface(b->FHandle);
    ReplaceImage(b->FWidth, b->FHeight, std::vector<uint32_t>(v.Pixels, v.Pixels + size_t(v.Width) * size_t(v.Height)));
    FPixelFormat = b->FPixelFormat;
    FPalette = b->FPalette;
    FTransparentColor = b->FTransparentColor;
    FTransparentMode = b->FTransparentMode;
    TGraphic::SetTransparent(b->GetTransparent());
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value)
{
    if (value == FPixelFormat)
        return;
    FPixelFormat = value;
    Changed();
}

void TBitmap::SetPalette(std::vector<COLORREF> palette)
{
    for (COLORREF& c : palette)
        c &= 0xFFFFFF;
    FPalette = std::move(palette);
    Changed();
}

TColor TBitmap::GetTransparentColor()
{
    if (FTransparentMode == tmFixed)
        return FTransparentColor;
    if (GetEmpty())
        return clDefault;
    return TColor(int32_t(GetPixel(0, FHeight - 1)));
}

void TBitmap::SetTransparentColor(TColor value)
{
    if (value == FTransparentColor && FTransparentMode == tmFixed)
        return;
    FTransparentColor = value;
    FTransparentMode = value == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value)
{
    if (value == FTransparentMode)
        return;
    FTransparentMode = value;
    if (value == tmAuto)
        FTransparentColor = clDefault;
    Changed();
}

COLORREF TBitmap::GetPixel(int32_t x, int32_t y) const
{
    const TSurfaceView v = GdiBitmapSurface(FHandle);
    if (x < 0 || y < 0 || x >= v.Width || y >= v.Height)
        return CLR_INVALID;
    const uint32_t p = v.Pixels[size_t(y) * size_t(v.Width) + size_t(x)];
    return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
}

void TBitmap::SetPixel(int32_t x, int32_t y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return;
    // Through the canvas's DC, so that the pixel lands in the GDI bitmap the
    // canvas draws on.
    GetCanvas();
    vcl::SetPixel(FCanvas->GetContext(), x, y, color);
    Changed();
}

// ---------------------------------------------------------------- BMP files

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

[[noreturn]] void InvalidBitmap()
{
    throw EInvalidGraphic("Bitmap image is not valid");
}

// Little-endian reads that refuse to run past the data.
struct Bytes {
    const uint8_t* Data;
    size_t Size;

    uint8_t U8(size_t at) const
    {
        if (at >= Size)
            InvalidBitmap();
        return Data[at];
    }
    uint16_t U16(size_t at) const { return uint16_t(U8(at) | U8(at + 1) << 8); }
    uint32_t U32(size_t at) const { return uint32_t(U16(at)) | uint32_t(U16(at + 2)) << 16; }
    int32_t I32(size_t at) const { return int32_t(U32(at)); }
};

struct BmpImage {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;  // top-down, 0x00RRGGBB
    TPixelFormat Format = pf24bit;
    std::vector<COLORREF> Palette;
};

// One channel described by a bit mask, scaled to eight bits.
uint32_t Channel(uint32_t value, uint32_t mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const uint32_t max = mask >> shift;
    return ((value & mask) >> shift) * 255u / max;
}

// Expands RLE4 or RLE8 data into one palette index per pixel, bottom-up.
// The position never leaves the picture: the part of a run past the end of
// its row is dropped, as GDI clips it, and a delta stops at the edge.
std::vector<uint8_t> DecodeRle(const Bytes& b, size_t at, int32_t w, int32_t h, bool four)
{
    std::vector<uint8_t> idx(size_t(w) * size_t(h), 0);
    int32_t x = 0, y = 0;
    // The n pixels of a run, the i-th given by pixel(i), clipped to the row.
    auto run = [&](int n, auto pixel) {
        const int shown = std::min(n, w - x);
        uint8_t* row = idx.data() + size_t(y) * size_t(w);
        for (int i = 0; i < shown; ++i)
            row[x + i] = pixel(i);
        x += shown;
    };
    auto nibble = [four](uint8_t v, int i) { return four ? uint8_t((i & 1) ? v & 0x0F : v >> 4) : v; };
    for (;;) {
        const uint8_t count = b.U8(at), value = b.U8(at + 1);
        at += 2;
        if (count > 0) {
            run(count, [&](int i) { return nibble(value, i); });
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            x = std::min(w, x + b.U8(at));
            y = std::min(h, y + b.U8(at + 1));
            at += 2;
        } else {  // absolute run, padded to a 16-bit boundary
            const size_t bytes = four ? size_t(value + 1) / 2 : size_t(value);
            if (bytes > b.Size - at)
                InvalidBitmap();  // the run's bytes are not all in the file
            run(value, [&](int i) { return nibble(b.U8(at + size_t(four ? i / 2 : i)), i); });
            at += (bytes + 1) & ~size_t(1);
        }
        if (y >= h)
            break;
    }
    return idx;
}

BmpImage DecodeBmp(const Bytes& b)
{
    if (b.Size < 26 || b.U8(0) != 'B' || b.U8(1) != 'M')
        InvalidBitmap();
    const uint32_t offBits = b.U32(10);
    const uint32_t headerSize = b.U32(14);
    int32_t w = 0, h = 0;
    uint16_t planes = 1, bpp = 0;
    uint32_t compression = BI_RGB, colorsUsed = 0;
    size_t paletteEntry = 4;
    if (headerSize == 12) {  // the OS/2 core header
        w = b.U16(18);
        h = int16_t(b.U16(20));
        planes = b.U16(22);
        bpp = b.U16(24);
        paletteEntry = 3;
    } else if (headerSize >= 40) {
        w = b.I32(18);
        h = b.I32(22);
        planes = b.U16(26);
        bpp = b.U16(28);
        compression = b.U32(30);
        colorsUsed = b.U32(46);
    } else {
        InvalidBitmap();
    }
    const bool topDown = h < 0;
    const int64_t absH = topDown ? -int64_t(h) : int64_t(h);
    if (w <= 0 || absH <= 0 || w > TBitmap::MaxFileSide || absH > TBitmap::MaxFileSide
        || int64_t(w) * absH > TBitmap::MaxFilePixels || planes != 1)
        InvalidBitmap();
    const bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    if ((bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) ||
        (compression == BI_RLE8 && bpp != 8) || (compression == BI_RLE4 && bpp != 4) ||
        (compression == BI_BITFIELDS && bpp != 16 && bpp != 32) || compression > BI_BITFIELDS || (rle && topDown))
        InvalidBitmap();
    // Refuse a size the file cannot back before anything is allocated: the
    // rows of an uncompressed image must all be there, and compressed data
    // may stand for only so many pixels per byte.
    if (offBits > b.Size)
        InvalidBitmap();
    const size_t dataBytes = b.Size - offBits;
    const size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
    if (rle ? int64_t(w) * absH > int64_t(dataBytes) * TBitmap::MaxRlePixelsPerByte
            : stride * size_t(absH) > dataBytes)
        InvalidBitmap();

    BmpImage img;
    img.Width = w;
    img.Height = int32_t(absH);
    const size_t tableAt = 14 + headerSize;
    uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    if (bpp == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (compression == BI_BITFIELDS) {
        // The masks follow a 40-byte header, or are part of a longer one.
        const size_t at = headerSize >= 52 ? 54 : tableAt;
        for (int i = 0; i < 3; ++i)
            masks[i] = b.U32(at + size_t(i) * 4);
    }
    if (bpp <= 8) {
        const uint32_t n = colorsUsed ? colorsUsed : (1u << bpp);
        if (n > (1u << bpp))
            InvalidBitmap();
        for (uint32_t i = 0; i < n; ++i) {
            const size_t at = tableAt + i * paletteEntry;
            img.Palette.push_back(RGB(b.U8(at + 2), b.U8(at + 1), b.U8(at)));
        }
    }
    img.Format = bpp == 1 ? pf1bit : bpp == 4 ? pf4bit : bpp == 8 ? pf8bit
               : bpp == 16 ? (masks[1] == 0x07E0 ? pf16bit : pf15bit) : bpp == 24 ? pf24bit : pf32bit;

    auto fromPalette = [&](uint32_t index) -> uint32_t {
        // An index past the table is black rather than an error, as GDI shows it.
        if (index >= img.Palette.size())
            return 0;
        const COLORREF c = img.Palette[index];
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    };
    img.Pixels.assign(size_t(w) * size_t(absH), 0);
    if (rle) {
        const std::vector<uint8_t> idx = DecodeRle(b, offBits, w, int32_t(absH), compression == BI_RLE4);
        for (int64_t y = 0; y < absH; ++y)
            for (int32_t x = 0; x < w; ++x)
                img.Pixels[size_t(absH - 1 - y) * size_t(w) + size_t(x)] = fromPalette(idx[size_t(y) * size_t(w) + size_t(x)]);
        return img;
    }
    for (int64_t row = 0; row < absH; ++row) {
        const uint8_t* src = b.Data + offBits + size_t(row) * stride;
        const size_t y = topDown ? size_t(row) : size_t(absH - 1 - row);
        uint32_t* dst = img.Pixels.data() + y * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            switch (bpp) {
            case 1:
                dst[x] = fromPalette((src[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                dst[x] = fromPalette((x & 1) ? src[x / 2] & 0x0F : src[x / 2] >> 4);
                break;
            case 8:
                dst[x] = fromPalette(src[x]);
                break;
            case 16: {
                const uint32_t v = uint32_t(src[2 * x]) | uint32_t(src[2 * x + 1]) << 8;
                dst[x] = Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
                break;
            }
            case 24:
                dst[x] = uint32_t(src[3 * x + 2]) << 16 | uint32_t(src[3 * x + 1]) << 8 | src[3 * x];
                break;
            default: {
                const uint8_t* p = src + 4 * x;
                const uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
                dst[x] = Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
                break;
            }
            }
        }
    }
    return img;
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The palette entry closest to the colour (exact when the colour is in it).
uint32_t NearestIndex(const std::vector<COLORREF>& palette, uint32_t pixel)
{
    uint32_t best = 0;
    int64_t bestDistance = INT64_MAX;
    for (uint32_t i = 0; i < palette.size(); ++i) {
        const int dr = int(GetRValue(palette[i])) - int((pixel >> 16) & 0xFF);
        const int dg = int(GetGValue(palette[i])) - int((pixel >> 8) & 0xFF);
        const int db = int(GetBValue(palette[i])) - int(pixel & 0xFF);
        const int64_t d = int64_t(dr) * dr + int64_t(dg) * dg + int64_t(db) * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    return best;
}

// The palette a paletted format writes: the bitmap's own, else its colours
// when they fit, else none (the image is then written with 24 bits).
std::vector<COLORREF> PaletteFor(const std::vector<uint32_t>& pixels, const std::vector<COLORREF>& own, int bpp)
{
    const size_t max = size_t(1) << bpp;
    if (!own.empty() && own.size() <= max)
        return own;
    std::vector<COLORREF> colours;
    for (uint32_t p : pixels) {
        const COLORREF c = RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) {
            if (colours.size() == max)
                return {};
            colours.push_back(c);
        }
    }
    return colours;
}

std::vector<uint8_t> EncodeBmp(int32_t w, int32_t h, const std::vector<uint32_t>& pixels, TPixelFormat format,
                               const std::vector<COLORREF>& ownPalette)
{
    int bpp = format == pf1bit ? 1 : format == pf4bit ? 4 : format == pf8bit ? 8
            : (format == pf15bit || format == pf16bit) ? 16 : format == pf32bit ? 32 : 24;
    std::vector<COLORREF> palette;
    if (bpp <= 8) {
        palette = PaletteFor(pixels, ownPalette, bpp);
        if (palette.empty())
            bpp = 24;
    }
    const bool bitfields = format == pf16bit && bpp == 16;
    const size_t stride = ((size_t(w) * size_t(bpp) + 31) / 32) * 4;
    const uint32_t tableBytes = uint32_t(palette.size() * 4 + (bitfields ? 12 : 0));
    const uint32_t offBits = 14 + 40 + tableBytes;
    const uint32_t imageBytes = uint32_t(stride * size_t(h));
    std::vector<uint8_t> out;
    out.reserve(offBits + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offBits + imageBytes);
    Put32(out, 0);
    Put32(out, offBits);
    Put32(out, 40);
    Put32(out, uint32_t(w));
    Put32(out, uint32_t(h));  // bottom-up
    Put16(out, 1);
    Put16(out, uint32_t(bpp));
    Put32(out, bitfields ? BI_BITFIELDS : BI_RGB);
    Put32(out, imageBytes);
    Put32(out, 3780);  // 96 pixels per inch
    Put32(out, 3780);
    Put32(out, uint32_t(palette.size()));
    Put32(out, 0);
    if (bitfields) {
        Put32(out, 0xF800);
        Put32(out, 0x07E0);
        Put32(out, 0x001F);
    }
    for (COLORREF c : palette) {
        out.push_back(GetBValue(c));
        out.push_back(GetGValue(c));
        out.push_back(GetRValue(c));
        out.push_back(0);
    }
    std::vector<uint8_t> row(stride);
    for (int32_t y = h - 1; y >= 0; --y) {
        std::fill(row.begin(), row.end(), 0);
        const uint32_t* src = pixels.data() + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = src[x];
            const uint8_t r = uint8_t(p >> 16), g = uint8_t(p >> 8), b = uint8_t(p);
            switch (bpp) {
            case 1:
                row[size_t(x) / 8] |= uint8_t(NearestIndex(palette, p) << (7 - x % 8));
                break;
            case 4:
                row[size_t(x) / 2] |= uint8_t(NearestIndex(palette, p) << ((x & 1) ? 0 : 4));
                break;
            case 8:
                row[size_t(x)] = uint8_t(NearestIndex(palette, p));
                break;
            case 16: {
                const uint32_t v = bitfields ? (uint32_t(r >> 3) << 11 | uint32_t(g >> 2) << 5 | uint32_t(b >> 3))
                                             : (uint32_t(r >> 3) << 10 | uint32_t(g >> 3) << 5 | uint32_t(b >> 3));
                row[2 * size_t(x)] = uint8_t(v);
                row[2 * size_t(x) + 1] = uint8_t(v >> 8);
                break;
            }
            case 24:
                row[3 * size_t(x)] = b;
                row[3 * size_t(x) + 1] = g;
                row[3 * size_t(x) + 2] = r;
                break;
            default:
                row[4 * size_t(x)] = b;
                row[4 * size_t(x) + 1] = g;
                row[4 * size_t(x) + 2] = r;
                break;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

void TBitmap::LoadFromStream(TStream* stream)
{
    // Read the file header for the size, then the rest of the file; a
    // writer that left the size at 0 gets the rest of the stream.
    // An empty stream holds an empty bitmap, as SaveToStream writes one.
    if (stream->GetSize() - stream->GetPosition() == 0) {
        ReplaceImage(0, 0, {});
        Changed();
        return;
    }
    std::vector<uint8_t> data(14);
    if (stream->Read(data.data(), 14) != 14)
        InvalidBitmap();
    uint32_t fileSize = uint32_t(data[2]) | uint32_t(data[3]) << 8 | uint32_t(data[4]) << 16 | uint32_t(data[5]) << 24;
    const int64_t remaining = stream->GetSize() - stream->GetPosition();
    const int64_t rest = fileSize >= 26 && int64_t(fileSize) - 14 <= remaining ? int64_t(fileSize) - 14 : remaining;
    if (rest <= 0 || rest > (int64_t(1) << 30))
        InvalidBitmap();
    data.resize(size_t(14 + rest));
    if (stream->Read(data.data() + 14, int32_t(rest)) != int32_t(rest))
        InvalidBitmap();
    BmpImage img = DecodeBmp(Bytes{data.data(), data.size()});
    ReplaceImage(img.Width, img.Height, img.Pixels);
    FPixelFormat = img.Format;
    FPalette = std::move(img.Palette);
    Changed();
}

void TBitmap::SaveToStream(TStream* stream)
{
    if (GetEmpty())
        return;
    const TSurfaceView v = GdiBitmapSurface(FHandle);
    const std::vector<uint32_t> pixels(v.Pixels, v.Pixels + size_t(v.Width) * size_t(v.Height));
    const std::vector<uint8_t> data = EncodeBmp(FWidth, FHeight, pixels, FPixelFormat, FPalette);
    stream->WriteBuffer(data.data(), int32_t(data.size()));
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r)
{
    GetCanvas();
    HDC src = FCanvas->GetContext();
    HDC dest = canvas->GetHandle();
    if (GetTransparent())
        TransparentBlt(dest, r.Left, r.Top, r.Width(), r.Height(), src, 0, 0, FWidth, FHeight,
                       ColorToRGB(GetTransparentColor()));
    else
        StretchBlt(dest, r.Left, r.Top, r.Width(), r.Height(), src, 0, 0, FWidth, FHeight, canvas->GetCopyMode());
}

}  // namespace vcl
