#include "vcl/Graphics.h"

#include <cctype>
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
