// The GDI half of the Win32 API: device contexts over pixel surfaces, GDI
// objects (brushes, pens, fonts, bitmaps, regions) with a live count, line,
// shape, bitmap and text drawing, system colours, and the paint pipeline
// (invalidation, WM_NCPAINT / WM_ERASEBKGND / WM_PAINT delivery).
//
// Every top-level window owns a 32-bit surface the size of its window
// rectangle. A DC of a window draws into the surface of the window's
// top-level ancestor, translated to the window (client origin for GetDC and
// BeginPaint, window origin for GetWindowDC) and clipped to the window and
// its ancestors. Memory DCs (CreateCompatibleDC) draw into the bitmap
// selected into them.
#pragma once

#include "vcl/rtl/System.h"
#include "vcl/win32/WinTypes.h"

#include <cstdint>

namespace vcl {

// ---------------------------------------------------------------- system colours

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;
constexpr int COLOR_GRADIENTACTIVECAPTION = 27;
constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;
constexpr int COLOR_DESKTOP = COLOR_BACKGROUND;
constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT;

// The classic Windows standard scheme; an unknown index gives 0 (black).
COLORREF GetSysColor(int index);
// Changes system colours for the process (tests use it to check that
// painting follows the scheme). Returns FALSE on an unknown index.
BOOL SetSysColors(int count, const int* elements, const COLORREF* values);
// Restores the standard scheme.
void GdiResetSysColors();
// A stock solid brush of the system colour, never counted and never deleted.
HBRUSH GetSysColorBrush(int index);

// ---------------------------------------------------------------- object kinds and stock objects

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int DEFAULT_PALETTE = 15;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_REGION = 8;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_MEMDC = 10;

constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// ---------------------------------------------------------------- logical objects

constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;

constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

struct LOGBRUSH {
    UINT lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    uintptr_t lbHatch = 0;
};

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

struct LOGPEN {
    UINT lopnStyle = PS_SOLID;
    TPoint lopnWidth;  // only X is used
    COLORREF lopnColor = 0;
};

constexpr int LF_FACESIZE = 32;

constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;

constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SYMBOL_CHARSET = 2;
constexpr uint8_t OEM_CHARSET = 255;

constexpr uint8_t OUT_DEFAULT_PRECIS = 0;
constexpr uint8_t CLIP_DEFAULT_PRECIS = 0;
constexpr uint8_t DEFAULT_QUALITY = 0;
constexpr uint8_t NONANTIALIASED_QUALITY = 3;
constexpr uint8_t ANTIALIASED_QUALITY = 4;
constexpr uint8_t DEFAULT_PITCH = 0;
constexpr uint8_t FIXED_PITCH = 1;
constexpr uint8_t VARIABLE_PITCH = 2;
constexpr uint8_t FF_DONTCARE = 0x00;
constexpr uint8_t FF_ROMAN = 0x10;
constexpr uint8_t FF_SWISS = 0x20;
constexpr uint8_t FF_MODERN = 0x30;

// lfHeight < 0 asks for that character (em) height in pixels, > 0 for that
// cell height (ascent + descent), 0 for the default height, as in Win32.
struct LOGFONT {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = FW_NORMAL;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = DEFAULT_CHARSET;
    uint8_t lfOutPrecision = OUT_DEFAULT_PRECIS;
    uint8_t lfClipPrecision = CLIP_DEFAULT_PRECIS;
    uint8_t lfQuality = DEFAULT_QUALITY;
    uint8_t lfPitchAndFamily = DEFAULT_PITCH;
    char lfFaceName[LF_FACESIZE] = {};
};

struct TEXTMETRIC {
    int32_t tmHeight = 0;
    int32_t tmAscent = 0;
    int32_t tmDescent = 0;
    int32_t tmInternalLeading = 0;
    int32_t tmExternalLeading = 0;
    int32_t tmAveCharWidth = 0;
    int32_t tmMaxCharWidth = 0;
    int32_t tmWeight = 0;
    int32_t tmOverhang = 0;
    uint8_t tmFirstChar = 0;
    uint8_t tmLastChar = 0;
    uint8_t tmDefaultChar = 0;
    uint8_t tmBreakChar = 0;
    uint8_t tmItalic = 0;
    uint8_t tmUnderlined = 0;
    uint8_t tmStruckOut = 0;
    uint8_t tmPitchAndFamily = 0;
    uint8_t tmCharSet = 0;
};

// Bitmaps are 32 bits per pixel, rows top-down, each pixel the DIB order
// B, G, R, X in memory (0x00RRGGBB as a little-endian uint32_t).
struct BITMAP {
    int32_t bmType = 0;
    int32_t bmWidth = 0;
    int32_t bmHeight = 0;
    int32_t bmWidthBytes = 0;
    uint16_t bmPlanes = 1;
    uint16_t bmBitsPixel = 32;
    void* bmBits = nullptr;
};

// ---------------------------------------------------------------- DCs

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = 0;  // the background still needs erasing (WM_ERASEBKGND returned 0)
    TRect rcPaint;    // bounding box of the update region, client coordinates
};

// A null window gives a DC of the screen, which measures text like any
// other DC and draws nothing (the screen has no surface here).
HDC GetDC(HWND hwnd);        // client area
HDC GetWindowDC(HWND hwnd);  // whole window, non-client area included
int ReleaseDC(HWND hwnd, HDC dc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HWND WindowFromDC(HDC dc);

// A memory DC starts with a 1 x 1 bitmap selected; select a bitmap to draw on it.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// 96 pixels per inch, 32 bits per pixel, the screen's size in pixels (a
// memory DC reports the size of its bitmap).
int GetDeviceCaps(HDC dc, int index);

int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int savedDC);  // a negative value counts back from the latest

// ---------------------------------------------------------------- objects

HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HFONT CreateFontIndirect(const LOGFONT* font);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// bits, when given, are width * height pixels in the layout of BITMAP.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const TRect* rect);

HGDIOBJ GetStockObject(int index);
// Returns the object previously selected of that kind, or nullptr on an
// invalid DC or object. Selecting a region sets the clip region (as
// SelectClipRgn) and returns the region kind instead of a handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Refuses (FALSE, object kept) an object that is selected into a DC, as Win32
// documents; deleting a stock object is a harmless no-op that succeeds.
BOOL DeleteObject(HGDIOBJ object);
DWORD GetObjectType(HGDIOBJ object);
// Fills LOGBRUSH, LOGPEN, LOGFONT or BITMAP; returns the bytes written (0 on failure).
int GetObject(HGDIOBJ object, int size, void* buffer);
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

// Bitmap pixels as described at BITMAP. Both return the bytes copied.
int32_t GetBitmapBits(HBITMAP bitmap, int32_t bytes, void* bits);
int32_t SetBitmapBits(HBITMAP bitmap, int32_t bytes, const void* bits);

// Region operations on rectangle-list regions.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int GetRgnBox(HRGN region, TRect* rect);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);

// ---------------------------------------------------------------- attributes

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int R2_BLACK = 1;
constexpr int R2_NOTMERGEPEN = 2;
constexpr int R2_MASKNOTPEN = 3;
constexpr int R2_NOTCOPYPEN = 4;
constexpr int R2_MASKPENNOT = 5;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOTMASKPEN = 8;
constexpr int R2_MASKPEN = 9;
constexpr int R2_NOTXORPEN = 10;
constexpr int R2_NOP = 11;
constexpr int R2_MERGENOTPEN = 12;
constexpr int R2_COPYPEN = 13;
constexpr int R2_MERGEPENNOT = 14;
constexpr int R2_MERGEPEN = 15;
constexpr int R2_WHITE = 16;

constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

COLORREF SetTextColor(HDC dc, COLORREF color);  // return the previous value
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// Logical to device mapping is a translation only: device = logical -
// window origin + viewport origin.
BOOL SetWindowOrgEx(HDC dc, int x, int y, TPoint* previous);
BOOL GetWindowOrgEx(HDC dc, TPoint* origin);
BOOL SetViewportOrgEx(HDC dc, int x, int y, TPoint* previous);
BOOL GetViewportOrgEx(HDC dc, TPoint* origin);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* previous);

// ---------------------------------------------------------------- clipping

// All take logical coordinates and return the new clip region's kind.
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// nullptr removes the application clip (the window's own clip stays).
int SelectClipRgn(HDC dc, HRGN region);
int GetClipBox(HDC dc, TRect* rect);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const TRect* rect);

// ---------------------------------------------------------------- drawing

BOOL MoveToEx(HDC dc, int x, int y, TPoint* previous);
// Draws with the selected pen from the current position up to, but not
// including, (x, y), as Win32 does; the end point becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
BOOL GetCurrentPositionEx(HDC dc, TPoint* point);
BOOL Polyline(HDC dc, const TPoint* points, int count);
BOOL Polygon(HDC dc, const TPoint* points, int count);
// Outline with the pen, interior with the brush; right and bottom exclusive.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const TRect* rect, HBRUSH brush);
// A one-pixel frame with the brush (not the pen), inside the rectangle.
int FrameRect(HDC dc, const TRect* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const TRect* rect);
BOOL DrawFocusRect(HDC dc, const TRect* rect);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);  // CLR_INVALID outside the clip region

// Ternary raster operations: any ROP3 code works; these are the named ones.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
// Nearest-neighbour scaling; a negative size mirrors, as in Win32.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
// Copies all source pixels except those of the transparent colour.
BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                    int srcWidth, int srcHeight, UINT transparent);

// ---------------------------------------------------------------- edges and frame controls

constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr UINT BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr UINT BDR_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT BDR_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr UINT BF_TOPRIGHT = BF_TOP | BF_RIGHT;
constexpr UINT BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT;
constexpr UINT BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_MIDDLE = 0x0800;
constexpr UINT BF_SOFT = 0x1000;
constexpr UINT BF_ADJUST = 0x2000;
constexpr UINT BF_FLAT = 0x4000;
constexpr UINT BF_MONO = 0x8000;

// Draws 3-D edges with the system colours; BF_ADJUST shrinks *rect by the
// edge drawn and BF_MIDDLE fills the inside with clBtnFace.
BOOL DrawEdge(HDC dc, TRect* rect, UINT edge, UINT flags);

constexpr UINT DFC_CAPTION = 1;
constexpr UINT DFC_MENU = 2;
constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFC_BUTTON = 4;

constexpr UINT DFCS_BUTTONCHECK = 0x0000;
constexpr UINT DFCS_BUTTONRADIOIMAGE = 0x0001;
constexpr UINT DFCS_BUTTONRADIOMASK = 0x0002;
constexpr UINT DFCS_BUTTONRADIO = 0x0004;
constexpr UINT DFCS_BUTTON3STATE = 0x0008;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_SCROLLUP = 0x0000;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLLEFT = 0x0002;
constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_CHECKED = 0x0400;
constexpr UINT DFCS_ADJUSTRECT = 0x2000;
constexpr UINT DFCS_FLAT = 0x4000;
constexpr UINT DFCS_MONO = 0x8000;

// Push buttons, check boxes (two and three state), radio buttons, and the
// scroll arrows of combo boxes and spin buttons.
BOOL DrawFrameControl(HDC dc, TRect* rect, UINT type, UINT state);

// ---------------------------------------------------------------- text

constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_TABSTOP = 0x00000080;
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_EXTERNALLEADING = 0x00000200;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_INTERNAL = 0x00001000;
constexpr UINT DT_EDITCONTROL = 0x00002000;
constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;
constexpr UINT DT_MODIFYSTRING = 0x00010000;
constexpr UINT DT_RTLREADING = 0x00020000;
constexpr UINT DT_WORD_ELLIPSIS = 0x00040000;
constexpr UINT DT_HIDEPREFIX = 0x00100000;
constexpr UINT DT_PREFIXONLY = 0x00200000;

constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// Text is Windows-1252, as String is everywhere.
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const TRect* rect, const char* text,
                int length, const int* dx);
// length -1 means up to the terminating zero. Returns the height of the text
// drawn (or measured, with DT_CALCRECT, which also sets *rect), 0 on failure.
int DrawText(HDC dc, const char* text, int length, TRect* rect, UINT format);
BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, TSize* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
int GetTextFace(HDC dc, int size, char* name);

// ---------------------------------------------------------------- paint pipeline

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// Adds the rectangle (client coordinates; nullptr: the whole client area) to
// the window's update region. Children are invalidated with it unless the
// window has WS_CLIPCHILDREN, as in Win32. Nothing is painted here.
BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const TRect* rect);
// The bounding box of the update region; FALSE when there is none.
BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase);
// Sends WM_NCPAINT when the frame is invalid and WM_PAINT when the update
// region is not empty, synchronously, to this window only.
BOOL UpdateWindow(HWND hwnd);
// rect in client coordinates; region ignored when rect is given.
BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN region, UINT flags);

// Invalidates the window and all its descendants, frame included, and paints
// them at once: WM_NCPAINT, WM_ERASEBKGND, WM_PAINT for each visible window,
// parents before children.
void PaintWindowTree(HWND hwnd);
// Paints every window that has a pending update, as the message loop does
// when its queue is empty. Returns whether anything was painted.
bool PaintPendingWindows();
// Hands the display each top-level window's pixels that changed since the
// last call: what paint handlers and other window DCs drew, or the whole
// window when its surface was made or resized.
void PresentWindows();

// The default handling of the paint messages, for DefWindowProc:
// WM_NCPAINT draws the frame its styles imply (caption, borders, client
// edge); WM_ERASEBKGND fills the client area with the class brush given;
// WM_PAINT validates through BeginPaint/EndPaint.
void DefPaintNonClient(HWND hwnd);
LRESULT DefEraseBackground(HWND hwnd, HDC dc, HBRUSH classBrush);
void DefPaint(HWND hwnd);

// ---------------------------------------------------------------- scopes

// Scopes that give a GDI resource back when they end, also when the code
// inside throws, so that a paint routine cannot leak a DC or an object.

// A window's DC (GetWindowDC: the whole window, non-client area included;
// or GetDC: the client area), released at the end.
class WindowDC {
public:
    enum TArea { WholeWindow, ClientArea };
    explicit WindowDC(HWND hwnd, TArea area = WholeWindow)
        : FHwnd(hwnd), FDC(area == WholeWindow ? GetWindowDC(hwnd) : GetDC(hwnd))
    {
    }
    ~WindowDC()
    {
        if (FDC)
            ReleaseDC(FHwnd, FDC);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return FDC; }

private:
    HWND FHwnd;
    HDC FDC;
};

// A memory DC (CreateCompatibleDC of the screen), deleted at the end.
class MemoryDC {
public:
    MemoryDC() : FDC(CreateCompatibleDC(nullptr)) {}
    ~MemoryDC()
    {
        if (FDC)
            DeleteDC(FDC);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC Get() const { return FDC; }

private:
    HDC FDC;
};

// The state of a DC (selected objects, origins, clip) saved and restored.
class SavedDC {
public:
    explicit SavedDC(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
    ~SavedDC()
    {
        if (FSaved)
            RestoreDC(FDC, FSaved);
    }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    HDC FDC;
    int FSaved;
};

// An object made for the scope (a brush, a pen, a font), deleted at the
// end; declare it before the SelectedObject that selects it, so that it is
// deselected first.
class GdiObject {
public:
    explicit GdiObject(HGDIOBJ object) : FObject(object) {}
    ~GdiObject()
    {
        if (FObject)
            DeleteObject(FObject);
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    HGDIOBJ Get() const { return FObject; }

private:
    HGDIOBJ FObject;
};

// An object selected into a DC for the scope; the previous one of its kind
// is selected back at the end.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : FDC(dc), FOld(SelectObject(dc, object)) {}
    ~SelectedObject()
    {
        if (FOld)
            SelectObject(FDC, FOld);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC FDC;
    HGDIOBJ FOld;
};

// ---------------------------------------------------------------- inspection

// A read-only view of a surface: Pixels[y * Width + x] is 0xAARRGGBB.
struct TSurfaceView {
    int32_t Width = 0;
    int32_t Height = 0;
    const uint32_t* Pixels = nullptr;
};

// The surface of a top-level window (created on first use; a child window
// gives its top-level ancestor's), or of a bitmap.
TSurfaceView GdiWindowSurface(HWND hwnd);
TSurfaceView GdiBitmapSurface(HBITMAP bitmap);

// Live DCs plus live non-stock GDI objects; a paint routine that released
// everything leaves it where it was.
int GdiLiveObjectCount();
int GdiLiveDCCount();

// The folder of the TrueType files; $MOXLYR_FONT_DIR, else the DejaVu folder.
String GdiFontDirectory();

}  // namespace vcl
