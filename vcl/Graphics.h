// The VCL's Graphics unit: colours, the font, pen and brush objects, the
// canvas over a device context, and bitmaps with Windows BMP files.
#pragma once

#include "vcl/SysUtils.h"
#include "vcl/System.h"
#include "vcl/WinGdi.h"

#include <cstdint>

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

}  // namespace vcl
