#include "db/MoxLyrDbLUCombo.h"

#include "sibling/MoxSettings.h"
#include "vcl/controls/Forms.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDBLookupComboBox>();
    return true;
}();

}  // namespace

TMoxDBLookupComboBox::TMoxDBLookupComboBox(TComponent* AOwner)
    : TDBLookupComboBox(AOwner),
      FColors({.UpdateColors = [this] { UpdateColors(); },
               .DisabledColorChanged = [this] { DisabledColorChanged(); },
               .SetColors2Defaults = [this] { SetColors2Defaults(); }}),
      FButtonWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    // A constructor reaches only this class's SetColors2Defaults.
    SetColors2Defaults();
    UpdateColors();
}

void TMoxDBLookupComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBLookupComboBox>& c)
{
    using T = TMoxDBLookupComboBox;
    c.Property("Flat", &T::GetFlat, &T::SetFlat, DefaultFlat);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, DefaultFlatBorder);
    c.Property("Color_Defaults", &T::GetColor_Defaults, &T::SetColor_Defaults, true).NotStored();
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus, DefaultColorBorderFocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus, DefaultColorBorderUnfocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, DefaultColorDisabled)
        .Stored(&T::IsColorStored);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, DefaultColorFocus).Stored(&T::IsColorStored);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, DefaultColorRO).Stored(&T::IsColorStored);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, DefaultColorRW).Stored(&T::IsColorStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, DefaultReadOnly);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
}

// ---- colours

void TMoxDBLookupComboBox::UpdateColors()
{
    if (FUpdateLock)
        return;
    // ColorRW clNone: the control takes its parent's colour afresh.
    if (FColors.GetColorRW() == clNone) {
        SetParentColor(false);
        SetParentColor(true);
    }
    if (FBorder.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = FColors.Background({GetEnabled(), GetReadOnly(), FFocused});
        if (color != clNone)
            SetColor(color);
    }
    Invalidate();
}

void TMoxDBLookupComboBox::EndUpdate()
{
    FUpdateLock = false;
    UpdateColors();
}

void TMoxDBLookupComboBox::DisabledColorChanged()
{
    if (!GetEnabled()) {
        SetEnabled(true);
        SetEnabled(false);
    }
}

void TMoxDBLookupComboBox::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    UpdateColors();
}

void TMoxDBLookupComboBox::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    UpdateColors();
}

void TMoxDBLookupComboBox::SetFont(TFont* Value)
{
    inherited::SetFont(Value);
    UpdateColors();
}

void TMoxDBLookupComboBox::SetReadOnly(bool Value)
{
    inherited::SetReadOnly(Value);
    SetTabStop(!Value);
    UpdateColors();
}

// ---- flat border

void TMoxDBLookupComboBox::SetFlat(bool Value)
{
    if (!FBorder.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        RecreateWnd();
}

void TMoxDBLookupComboBox::SetFlatBorder(Integer Value)
{
    if (FBorder.SetFlatBorder(Value) && FBorder.GetFlat())
        FlattenControl();
}

void TMoxDBLookupComboBox::Resize()
{
    inherited::Resize();
    FButtonWidth = GetSystemMetrics(SM_CXVSCROLL);
}

void TMoxDBLookupComboBox::WMPaint(TMessage& Message)
{
    inherited::WMPaint(Message);
    if (FBorder.GetFlat())
        FlattenControl();
}

void TMoxDBLookupComboBox::WMNCPaint(TMessage& Message)
{
    inherited::WMNCPaint(Message);
    if (FBorder.GetFlat())
        FlattenControl();
}

void TMoxDBLookupComboBox::FlattenControl()
{
    if (FUpdateLock || !HandleAllocated())
        return;
    const bool hot = !GetComponentState().Contains(csDesigning) && (FFocused || FMouseInside);
    const TMoxColorSet::TFlatColors colors = FColors.FlatColors({GetEnabled(), GetReadOnly(), hot}, GetColor());
    SetColor(colors.Face);
    FBorder.PaintCombo(GetHandle(), colors, FButtonWidth, true);
}

// ---- focus, mouse and keys

void TMoxDBLookupComboBox::DoEnter()
{
    FFocused = true;
    UpdateColors();
    if (Assigned(FOnEnter))
        FOnEnter(this);
}

void TMoxDBLookupComboBox::DoExit()
{
    FFocused = false;
    UpdateColors();
    if (Assigned(FOnExit))
        FOnExit(this);
}

void TMoxDBLookupComboBox::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    FMouseInside = true;
    if (FBorder.GetFlat())
        FlattenControl();
    if (Assigned(FOnMouseEnter))
        FOnMouseEnter(this);
}

void TMoxDBLookupComboBox::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    FMouseInside = false;
    if (FBorder.GetFlat())
        FlattenControl();
    if (Assigned(FOnMouseExit))
        FOnMouseExit(this);
}

void TMoxDBLookupComboBox::KeyPress(char& Key)
{
    const LifetimeWatch alive(this);
    inherited::KeyPress(Key);
    if (alive)
        KeyProcess(Key);
    else
        Key = 0;
}

void TMoxDBLookupComboBox::KeyProcess(char& Key)
{
    if (Key != '\r' || !MoxEnterAsTab)
        return;
    Key = 0;
    if (TCustomForm* form = GetParentForm(this))
        SendMessage(form->GetHandle(), WM_NEXTDLGCTL, 0, 0);
}

}  // namespace moxlyr
