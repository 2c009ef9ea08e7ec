#include "sibling/MoxColors.h"

#include "sibling/MoxSettings.h"
#include "vcl/win32/WinGdi.h"

#include <algorithm>

using namespace vcl;

namespace moxlyr {

TColor FirstSetColor(std::initializer_list<TColor> Colors)
{
    for (TColor c : Colors)
        if (c != clNone)
            return c;
    return clNone;
}

// ---------------------------------------------------------------- TMoxColorSet

TMoxColorSet::TMoxColorSet(THooks Hooks, TSetRule Rule) : FHooks(std::move(Hooks)), FRule(Rule) {}

void TMoxColorSet::SetColor_Defaults(bool Value)
{
    FColor_Defaults = Value;
    if (!Value)
        return;
    if (FHooks.SetColors2Defaults)
        FHooks.SetColors2Defaults();
    else
        LoadSuiteColors();
    if (FHooks.UpdateColors)
        FHooks.UpdateColors();
}

void TMoxColorSet::Set(TColor& Color, TColor Value)
{
    if (Color == Value)
        return;
    if (FRule == TSetRule::ClearsDefaults)
        FColor_Defaults = false;
    Color = Value;
    if (FHooks.UpdateColors)
        FHooks.UpdateColors();
}

void TMoxColorSet::SetColorDisabled(TColor Value)
{
    if (FColorDisabled == Value)
        return;
    if (FRule == TSetRule::ClearsDefaults)
        FColor_Defaults = false;
    FColorDisabled = Value;
    if (FHooks.DisabledColorChanged)
        FHooks.DisabledColorChanged();
    else if (FHooks.UpdateColors)
        FHooks.UpdateColors();
}

void TMoxColorSet::LoadSuiteColors()
{
    FColorRO = MoxROColor;
    FColorRW = MoxRWColor;
    FColorFocus = MoxFocusColor;
    FColorBorderFocus = MoxBorderFocusColor;
    FColorBorderUnfocus = MoxBorderNonFocusColor;
    FColorDisabled = MoxDisabledColor;
}

TColor TMoxColorSet::Background(const TState& State) const
{
    if (!State.Enabled)
        return FirstSetColor({FColorDisabled, FColorRW});
    if (State.ReadOnly)
        return FirstSetColor({FColorRO, FColorRW});
    if (State.Focused)
        return FirstSetColor({FColorFocus, FColorRW});
    return FColorRW;
}

TMoxColorSet::TFlatColors TMoxColorSet::FlatColors(const TState& Hot, TColor Current) const
{
    const TColor focusBorder = FirstSetColor({FColorBorderFocus, FColorBorderUnfocus, FColorRW, Current});
    const TColor unfocusBorder = FirstSetColor({FColorBorderUnfocus, FColorBorderFocus, FColorRW, Current});
    TColor face;
    if (!Hot.Enabled)
        face = FirstSetColor({FColorDisabled, FColorRW, Current});
    else if (Hot.ReadOnly)
        face = FirstSetColor({FColorRO, FColorRW, Current});
    else if (Hot.Focused && FColorFocus != clNone)
        face = FColorFocus;
    else
        face = FirstSetColor({FColorRW, Current});
    return {Hot.Focused ? focusBorder : unfocusBorder, face, focusBorder};
}

// ---------------------------------------------------------------- TMoxFlatBorder

TMoxFlatBorder::TMoxFlatBorder() : FFlatBorder(std::clamp<Integer>(MoxBorderSize, 1, 2)) {}

bool TMoxFlatBorder::SetFlat(bool Value)
{
    if (FFlat == Value)
        return false;
    FFlat = Value;
    return true;
}

bool TMoxFlatBorder::SetLineEdit(bool Value)
{
    if (FLineEdit == Value)
        return false;
    FLineEdit = Value;
    if (Value)
        FFlat = true;
    return true;
}

bool TMoxFlatBorder::SetFlatBorder(Integer Value)
{
    Value = std::clamp<Integer>(Value, 1, 2);
    if (FFlatBorder == Value)
        return false;
    FFlatBorder = Value;
    return true;
}

void TMoxFlatBorder::Paint(HWND Window, const TMoxColorSet::TFlatColors& Colors) const
{
    const GdiObject borderBrush(CreateSolidBrush(ColorToRGB(Colors.Border)));
    const GdiObject faceBrush(CreateSolidBrush(ColorToRGB(Colors.Face)));
    const HBRUSH border = borderBrush.Get();
    const HBRUSH face = faceBrush.Get();
    const WindowDC dc(Window);
    TRect r;
    GetWindowRect(Window, &r);
    OffsetRect(&r, -r.Left, -r.Top);

    if (FLineEdit) {
        FrameRect(dc.Get(), &r, face);
        InflateRect(&r, -1, -1);
        FrameRect(dc.Get(), &r, face);
        InflateRect(&r, -1, -1);
        {
            // With the rectangle shrunk twice, one below its bottom is the
            // window's bottom pixel row.
            const GdiObject pen(CreatePen(PS_SOLID, FFlatBorder, ColorToRGB(Colors.Line)));
            const SelectedObject selected(dc.Get(), pen.Get());
            MoveToEx(dc.Get(), r.Left - 2, r.Bottom + 1, nullptr);
            LineTo(dc.Get(), r.Right + 2, r.Bottom + 1);
        }
        r.Bottom -= 1;
    } else {
        FrameRect(dc.Get(), &r, border);
        InflateRect(&r, -1, -1);
        if (FFlatBorder == 2) {
            FrameRect(dc.Get(), &r, border);
            InflateRect(&r, -1, -1);
        }
    }
    FrameRect(dc.Get(), &r, face);
}

void TMoxFlatBorder::PaintCombo(HWND Window, const TMoxColorSet::TFlatColors& Colors, Integer ButtonWidth,
                                bool HasButton) const
{
    TRect r;
    GetWindowRect(Window, &r);
    OffsetRect(&r, -r.Left, -r.Top);
    if (HasButton) {
        const GdiObject buttonBrush(CreateSolidBrush(ColorToRGB(clBtnFace)));
        const WindowDC dc(Window);
        TRect button{r.Right - (ButtonWidth + 2), r.Top + 2, r.Right - 2, r.Bottom - 2};
        for (int i = 0; i < 3; ++i) {
            FrameRect(dc.Get(), &button, static_cast<HBRUSH>(buttonBrush.Get()));
            InflateRect(&button, -1, -1);
        }
    }
    Paint(Window, Colors);
    // The frame's inner ring grown by 2, its right edge moved left of the
    // button: its right side is the parting line.
    const GdiObject borderBrush(CreateSolidBrush(ColorToRGB(Colors.Border)));
    const WindowDC dc(Window);
    const Integer inset = FFlatBorder - 2;
    TRect separator{r.Left + inset, r.Top + inset, r.Right - inset - (ButtonWidth + 2), r.Bottom - inset};
    FrameRect(dc.Get(), &separator, static_cast<HBRUSH>(borderBrush.Get()));
}

}  // namespace moxlyr
