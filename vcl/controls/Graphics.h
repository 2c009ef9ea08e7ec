// The VCL's Graphics unit: colours, the font, pen and brush objects, the
// canvas over a device context, and bitmaps with Windows BMP files.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/System.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/win32/WinGdi.h"

#include <cstdint>
#include <vector>

namespace vcl {

// ---------------------------------------------------------------- colours

// A colour as the VCL stores it: 0x00BBGGRR for an RGB value, or
// 0x80000000 | COLOR_xxx for a system colour (negative as an Integer), plus
// the two markers clNone and clDefault. A distinct type so that form files
// and the object inspector can show its names.
enum TColor : int32_t {};

constexpr TColor MakeSysColor(int index) { return TColor(int32_t(0x80000000u | uint32_t(index))); }

constexpr TColor clScrollBar = MakeSysColor(COLOR_SCROLLBAR);
constexpr TColor clBackground = MakeSysColor(COLOR_BACKGROUND);
constexpr TColor clActiveCaption = MakeSysColor(COLOR_ACTIVECAPTION);
constexpr TColor clInactiveCaption = MakeSysColor(COLOR_INACTIVECAPTION);
constexpr TColor clMenu = MakeSysColor(COLOR_MENU);
constexpr TColor clWindow = MakeSysColor(COLOR_WINDOW);
constexpr TColor clWindowFrame = MakeSysColor(COLOR_WINDOWFRAME);
constexpr TColor clMenuText = MakeSysColor(COLOR_MENUTEXT);
constexpr TColor clWindowText = MakeSysColor(COLOR_WINDOWTEXT);
constexpr TColor clCaptionText = MakeSysColor(COLOR_CAPTIONTEXT);
constexpr TColor clActiveBorder = MakeSysColor(COLOR_ACTIVEBORDER);
constexpr TColor clInactiveBorder = MakeSysColor(COLOR_INACTIVEBORDER);
constexpr TColor clAppWorkSpace = MakeSysColor(COLOR_APPWORKSPACE);
constexpr TColor clHighlight = MakeSysColor(COLOR_HIGHLIGHT);
constexpr TColor clHighlightText = MakeSysColor(COLOR_HIGHLIGHTTEXT);
constexpr TColor clBtnFace = MakeSysColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = MakeSysColor(COLOR_BTNSHADOW);
constexpr TColor clGrayText = MakeSysColor(COLOR_GRAYTEXT);
constexpr TColor clBtnText = MakeSysColor(COLOR_BTNTEXT);
constexpr TColor clInactiveCaptionText = MakeSysColor(COLOR_INACTIVECAPTIONTEXT);
constexpr TColor clBtnHighlight = MakeSysColor(COLOR_BTNHIGHLIGHT);
constexpr TColor cl3DDkShadow = MakeSysColor(COLOR_3DDKSHADOW);
constexpr TColor cl3DLight = MakeSysColor(COLOR_3DLIGHT);
constexpr TColor clInfoText = MakeSysColor(COLOR_INFOTEXT);
constexpr TColor clInfoBk = MakeSysColor(COLOR_INFOBK);
constexpr TColor clHotLight = MakeSysColor(COLOR_HOTLIGHT);
constexpr TColor clGradientActiveCaption = MakeSysColor(COLOR_GRADIENTACTIVECAPTION);
constexpr TColor clGradientInactiveCaption = MakeSysColor(COLOR_GRADIENTINACTIVECAPTION);

constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clMaroon = TColor(0x000080);
constexpr TColor clGreen = TColor(0x008000);
constexpr TColor clOlive = TColor(0x008080);
constexpr TColor clNavy = TColor(0x800000);
constexpr TColor clPurple = TColor(0x800080);
constexpr TColor clTeal = TColor(0x808000);
constexpr TColor clGray = TColor(0x808080);
constexpr TColor clSilver = TColor(0xC0C0C0);
constexpr TColor clRed = TColor(0x0000FF);
constexpr TColor clLime = TColor(0x00FF00);
constexpr TColor clYellow = TColor(0x00FFFF);
constexpr TColor clBlue = TColor(0xFF0000);
constexpr TColor clFuchsia = TColor(0xFF00FF);
constexpr TColor clAqua = TColor(0xFFFF00);
constexpr TColor clLtGray = TColor(0xC0C0C0);
constexpr TColor clDkGray = TColor(0x808080);
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clMoneyGreen = TColor(0xC0DCC0);
constexpr TColor clSkyBlue = TColor(0xF0CAA6);
constexpr TColor clCream = TColor(0xF0FBFF);
constexpr TColor clMedGray = TColor(0xA4A0A0);

constexpr TColor clNone = TColor(0x1FFFFFFF);
constexpr TColor clDefault = TColor(0x20000000);

// A system colour becomes the scheme's RGB value; anything else (clNone and
// clDefault included) is returned unchanged, as in the VCL.
COLORREF ColorToRGB(TColor color);

// The names form files use ("clBtnFace"); false when the colour has none.
bool ColorToIdent(TColor color, String& ident);
bool IdentToColor(const String& ident, TColor& color);
// The name when there is one, else "$00BBGGRR" (eight hex digits).
String ColorToString(TColor color);
// Accepts a colour name or an integer ("$00FF00", "255"); raises
// EConvertError for anything else.
TColor StringToColor(const String& text);

namespace TypInfo {
// A colour property is an Integer named "TColor", as in the VCL's RTTI;
// form files spell its value with ColorToIdent when there is a name.
template <>
struct ValueTraits<TColor> {
    static const TTypeInfo& Info();
    static int64_t To(TColor v) { return int32_t(v); }
    static TColor From(int64_t v) { return TColor(int32_t(v)); }
};
}  // namespace TypInfo

// Win32's MulDiv: a * b / c rounded half away from zero, -1 when c is 0.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// ---------------------------------------------------------------- exceptions

class EInvalidGraphic : public Exception {
public:
    explicit EInvalidGraphic(String message) : Exception(std::move(message)) {}
};
class EInvalidGraphicOperation : public Exception {
public:
    explicit EInvalidGraphicOperation(String message) : Exception(std::move(message)) {}
};

// ---------------------------------------------------------------- graphics objects

// The base of TFont, TPen and TBrush: a persistent object that reports every
// change through OnChange and owns the GDI handle made from its properties.
class TGraphicsObject : public TPersistent {
public:
    using inherited = TPersistent;
    static void RegisterProperties(TypInfo::ClassBuilder<TGraphicsObject>& c);
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent value) { FOnChange = std::move(value); }

protected:
    // Detaches the handle made from the old properties, fires OnChange, then
    // deletes the old handle: a listener asking for the handle (a control
    // sending WM_SETFONT) gets one made from the new values, and a canvas
    // deselects the old one first, so the deletion succeeds.
    virtual void Changed();
    // Deletes the handle; one still selected into a DC stays alive, as
    // DeleteObject refuses it.
    void FreeHandle();
    ~TGraphicsObject() override;

    // Made from the properties on first use by the descendant's GetHandle.
    HGDIOBJ FHandle = nullptr;

private:
    TNotifyEvent FOnChange;
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = uint8_t;

class TFont : public TGraphicsObject {
public:
    using inherited = TGraphicsObject;
    static void RegisterProperties(TypInfo::ClassBuilder<TFont>& c);
    static constexpr const char* DefaultName = "MS Sans Serif";
    static constexpr int32_t DefaultHeight = -11;  // 8 points at 96 pixels per inch
    static constexpr int32_t DefaultPixelsPerInch = 96;
    static constexpr TColor DefaultColor = clWindowText;

    TFont() = default;

    void Assign(TPersistent* Source) override;

    TFontCharset GetCharset() const { return FCharset; }
    void SetCharset(TFontCharset value);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    int32_t GetHeight() const { return FHeight; }
    void SetHeight(int32_t value);
    const String& GetName() const { return FName; }
    void SetName(const String& value);
    TFontPitch GetPitch() const { return FPitch; }
    void SetPitch(TFontPitch value);
    // Size in points: -Height * 72 / PixelsPerInch, rounded as MulDiv.
    int32_t GetSize() const;
    void SetSize(int32_t value);
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles value);
    int32_t GetPixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int32_t value);

    // The font's HFONT, made on demand; the font owns and deletes it.
    HFONT GetHandle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    LOGFONT GetLogFont() const;

private:
    template <class T>
    void Store(T& field, const T& value);

    String FName = DefaultName;
    int32_t FHeight = DefaultHeight;
    int32_t FPixelsPerInch = DefaultPixelsPerInch;
    TFontStyles FStyle;
    TColor FColor = DefaultColor;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontPitch FPitch = fpDefault;
};

// The height of a line of text in the font (the metrics' tmHeight), measured
// from the font's current description: a control may ask while its font's
// change notification runs, when the cached handle is still the old one.
int32_t FontLineHeight(const TFont* font);

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

// The ROP2 code of a pen mode.
int PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
public:
    using inherited = TGraphicsObject;
    static void RegisterProperties(TypInfo::ClassBuilder<TPen>& c);
    static constexpr TColor DefaultColor = clBlack;
    static constexpr int32_t DefaultWidth = 1;

    TPen() = default;

    void Assign(TPersistent* Source) override;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    TPenMode GetMode() const { return FMode; }
    void SetMode(TPenMode value);
    TPenStyle GetStyle() const { return FStyle; }
    void SetStyle(TPenStyle value);
    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t value);

    HPEN GetHandle();

private:
    TColor FColor = DefaultColor;
    int32_t FWidth = DefaultWidth;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
public:
    using inherited = TGraphicsObject;
    static void RegisterProperties(TypInfo::ClassBuilder<TBrush>& c);
    static constexpr TColor DefaultColor = clWhite;

    TBrush() = default;

    void Assign(TPersistent* Source) override;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle GetStyle() const { return FStyle; }
    void SetStyle(TBrushStyle value);

    HBRUSH GetHandle();

private:
    TColor FColor = DefaultColor;
    TBrushStyle FStyle = bsSolid;
};

// ---------------------------------------------------------------- canvas

class TGraphic;

using TCopyMode = DWORD;
constexpr TCopyMode cmSrcCopy = SRCCOPY;
constexpr TCopyMode cmSrcAnd = SRCAND;
constexpr TCopyMode cmSrcPaint = SRCPAINT;
constexpr TCopyMode cmSrcInvert = SRCINVERT;
constexpr TCopyMode cmNotSrcCopy = NOTSRCCOPY;
constexpr TCopyMode cmPatCopy = PATCOPY;
constexpr TCopyMode cmBlackness = BLACKNESS;
constexpr TCopyMode cmWhiteness = WHITENESS;
constexpr TCopyMode cmDstInvert = DSTINVERT;

// Drawing on a device context with the VCL's font, pen and brush objects.
// The canvas selects their handles into the DC only when a drawing call
// needs them, and deselects them before the DC goes away or an object
// changes, so that no handle stays selected in a DC it outlives.
class TCanvas : public TPersistent {
public:
    TCanvas();

    // The DC with the font, pen and brush selected; a canvas without one
    // asks CreateHandle, and raises EInvalidOperation "Canvas does not allow
    // drawing" when that gives none.
    HDC GetHandle();
    // Attaches a DC the caller owns (nullptr detaches, deselecting first).
    void SetHandle(HDC value);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TBrush* GetBrush() const { return FBrush; }
    void SetBrush(TBrush* value) { FBrush->Assign(value); }
    TFont* GetFont() const { return FFont; }
    void SetFont(TFont* value) { FFont->Assign(value); }
    TPen* GetPen() const { return FPen; }
    void SetPen(TPen* value) { FPen->Assign(value); }
    TCopyMode GetCopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode value) { FCopyMode = value; }
    TPoint GetPenPos();
    void SetPenPos(TPoint value);
    TColor GetPixels(int32_t x, int32_t y);
    void SetPixels(int32_t x, int32_t y, TColor value);
    TRect GetClipRect();
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent value) { FOnChange = std::move(value); }
    TNotifyEvent GetOnChanging() const { return FOnChanging; }
    void SetOnChanging(TNotifyEvent value) { FOnChanging = std::move(value); }

    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    void Polyline(const std::vector<TPoint>& points);
    void Polygon(const std::vector<TPoint>& points);
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);
    void TextOut(int32_t x, int32_t y, const String& text);
    // Text clipped to the rectangle, on the brush colour unless bsClear.
    void TextRect(const TRect& r, int32_t x, int32_t y, const String& text);
    TSize TextExtent(const String& text);
    int32_t TextWidth(const String& text) { return TextExtent(text).cx; }
    int32_t TextHeight(const String& text) { return TextExtent(text).cy; }
    void Draw(int32_t x, int32_t y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    // Copies from another canvas with CopyMode.
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);
    // Deselects the objects, so that they are selected afresh on next use.
    void Refresh();

protected:
    // Gives a canvas without a DC one; the base has none to give.
    virtual void CreateHandle() {}
    // The DC without selecting the drawing objects.
    HDC RequireHandle();
    virtual void Changing();
    virtual void Changed();
    ~TCanvas() override;

private:
    enum class Part { Handle, Font, Pen, Brush };
    void RequireState(std::initializer_list<Part> parts);
    void DeselectHandles();
    void ObjectChanged(TObject* sender);

    HDC FHandle = nullptr;
    TFont* FFont;
    TPen* FPen;
    TBrush* FBrush;
    bool FFontValid = false;
    bool FPenValid = false;
    bool FBrushValid = false;
    HGDIOBJ FOldFont = nullptr;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    TCopyMode FCopyMode = cmSrcCopy;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
};

// ---------------------------------------------------------------- graphics and bitmaps

// An image that can draw itself on a canvas and live in a file or stream.
class TGraphic : public TPersistent {
public:
    using inherited = TPersistent;
    static void RegisterProperties(TypInfo::ClassBuilder<TGraphic>& c);
    virtual bool GetEmpty() const = 0;
    virtual int32_t GetWidth() const = 0;
    virtual void SetWidth(int32_t value) = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetHeight(int32_t value) = 0;
    virtual bool GetTransparent() const { return FTransparent; }
    virtual void SetTransparent(bool value);
    bool GetModified() const { return FModified; }
    void SetModified(bool value);
    TNotifyEvent GetOnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent value) { FOnChange = std::move(value); }

    virtual void LoadFromStream(TStream* stream) = 0;
    virtual void SaveToStream(TStream* stream) = 0;
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName);

protected:
    friend class TCanvas;
    virtual void Draw(TCanvas* canvas, const TRect& r) = 0;
    virtual void Changed();
    ~TGraphic() override = default;

private:
    bool FTransparent = false;
    bool FModified = false;
    TNotifyEvent FOnChange;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap;

// The canvas of a bitmap: a memory DC with the bitmap selected, made on
// first use and kept until the bitmap changes its handle or dies.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
    // The memory DC with the bitmap, without the drawing objects selected.
    HDC GetContext();
    void FreeContext();

protected:
    void CreateHandle() override;
    ~TBitmapCanvas() override;

private:
    TBitmap* FBitmap;
    HGDIOBJ FOldBitmap = nullptr;
};

// A 32-bit device-independent image (every pixel format is held as 32 bits;
// PixelFormat decides how the image is written to a file). Reads Windows BMP
// files of 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or RLE;
// writes paletted formats through the palette it was read with.
class TBitmap : public TGraphic {
public:
    using inherited = TGraphic;
    static void RegisterProperties(TypInfo::ClassBuilder<TBitmap>& c);
    TBitmap() = default;

    void Assign(TPersistent* Source) override;

    bool GetEmpty() const override { return FWidth == 0 || FHeight == 0; }
    int32_t GetWidth() const override { return FWidth; }
    void SetWidth(int32_t value) override { SetSize(value, FHeight); }
    int32_t GetHeight() const override { return FHeight; }
    void SetHeight(int32_t value) override { SetSize(FWidth, value); }
    // Keeps the pixels that stay inside; new ones are white, as a fresh
    // bitmap canvas would show them.
    void SetSize(int32_t width, int32_t height);
    TCanvas* GetCanvas();
    HBITMAP GetHandle();
    TPixelFormat GetPixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat value);
    // The colours a paletted format writes with (read from the file, or set).
    const std::vector<COLORREF>& GetPalette() const { return FPalette; }
    void SetPalette(std::vector<COLORREF> palette);
    // tmAuto takes the bottom-left pixel, as the VCL does; setting a colour
    // switches to tmFixed.
    TColor GetTransparentColor();
    void SetTransparentColor(TColor value);
    TTransparentMode GetTransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode value);

    // What LoadFromStream takes: sides up to 32768 pixels and 2^24 pixels
    // in all (4096 x 4096, 64 MB held); an RLE file at most 1024 pixels per
    // byte of its compressed data, several times what an encoder that
    // writes each row's runs needs, so a small file cannot claim a huge
    // picture.
    static constexpr int32_t MaxFileSide = 32768;
    static constexpr int64_t MaxFilePixels = int64_t(1) << 24;
    static constexpr int64_t MaxRlePixelsPerByte = 1024;

    // Windows BMP; a bad file, or one beyond the limits above, raises
    // EInvalidGraphic "Bitmap image is not valid" before the picture is
    // allocated and leaves the bitmap as it was.
    void LoadFromStream(TStream* stream) override;
    void SaveToStream(TStream* stream) override;

    // Reading and writing pixels without a canvas.
    COLORREF GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, COLORREF color);

protected:
    void Draw(TCanvas* canvas, const TRect& r) override;
    ~TBitmap() override;

private:
    void ReplaceImage(int32_t width, int32_t height, const std::vector<uint32_t>& pixels);
    // Drawing on the canvas changes the bitmap, as in the VCL.
    void CanvasChanged(TObject*) { Changed(); }

    int32_t FWidth = 0;
    int32_t FHeight = 0;
    HBITMAP FHandle = nullptr;
    TBitmapCanvas* FCanvas = nullptr;
    TPixelFormat FPixelFormat = pfDevice;
    std::vector<COLORREF> FPalette;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
};

}  // namespace vcl
