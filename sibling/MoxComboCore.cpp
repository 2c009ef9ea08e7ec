#include "sibling/MoxComboCore.h"

#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"
#include "vcl/controls/Forms.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

bool EnterAsTab(TWinControl& Control, char& Key)
{
    if (Key != '\r' || !MoxEnterAsTab)
        return false;
    Key = 0;
    if (TCustomForm* form = GetParentForm(&Control))
        SendMessage(form->GetHandle(), WM_NEXTDLGCTL, 0, 0);
    return true;
}

TMoxComboCore::TMoxComboCore(TCustomComboBox& Combo, TMoxComboHost& Host)
    : Colors({.UpdateColors = [this] { UpdateColors(); },
              .DisabledColorChanged = [this] { DisabledColorChanged(); },
              .SetColors2Defaults = [this] { FHost.SetColors2Defaults(); }},
             TMoxColorSet::TSetRule::KeepsDefaults),
      FCombo(Combo),
      FHost(Host),
      FButtonWidth(GetSystemMetrics(SM_CXVSCROLL))
{
    FCombo.SetControlStyle(FCombo.GetControlStyle() + TControlStyle{csReplicatable});
    FCombo.SetStyle(csOwnerDrawVariable);
    FCombo.SetWidth(DefaultWidth);
    FCombo.SetItemHeight(DefaultItemHeight);
    // A constructor cannot reach the combo's SetColors2Defaults yet; the
    // combo's own colour is left as it is.
    LoadSuiteColors();
}

// ---- settings

void TMoxComboCore::LoadSuiteColors()
{
    Colors.LoadSuiteColors();
    FColorFontList = MoxCBListFontColor;
    FColorFontHighlight = MoxCBHighFontColor;
    FColorList = MoxCBListColor;
    FColorHighlight = MoxCBHighColor;
}

void TMoxComboCore::SetListColor(TColor& Color, TColor Value)
{
    if (Color == Value)
        return;
    Color = Value;
    FCombo.Invalidate();
}

void TMoxComboCore::SetFlat(bool Value)
{
    if (!Border.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        FCombo.RecreateWnd();  // the window paints its own 3-D edge again
}

void TMoxComboCore::SetFlatBorder(Integer Value)
{
    if (Border.SetFlatBorder(Value) && Border.GetFlat())
        FlattenControl();
}

void TMoxComboCore::ReadOnlyChanged(bool Value)
{
    FValidChars = Value ? TSysCharSet() : FSavedValidChars;
    UpdateColors();
    FCombo.SetTabStop(!Value);
}

// ---- items and the shown choice

void TMoxComboCore::SetupItems()
{
    if (FItemsSetUp)
        return;
    FItemsSetUp = true;
    const LifetimeWatch alive(&FCombo);
    FHost.LoadItems();
    if (alive)
        FSavedItemIndex = FCombo.GetItemIndex();
}

void TMoxComboCore::SetParent(TWinControl* AParent, const TInherited& Inherited)
{
    Inherited();
    if (AParent)
        FHost.SetupItems();
}

void TMoxComboCore::Loaded(const TInherited& Inherited)
{
    Inherited();
    FHost.SetupItems();
}

void TMoxComboCore::SetItemIndex(Integer Value, const TInherited& Change)
{
    if (Value == FCombo.GetItemIndex())
        return;
    // A data-aware combo reads its field again on entering edit mode; that
    // must come before the change, or the change would be undone at once.
    if (FItemIndexChange)
        FHost.BeginValueEdit();
    ShowItemIndex(Value);
    if (FItemIndexChange)
        Change();
}

String TMoxComboCore::TrimmedText() const { return Trim(FCombo.GetText()); }
String TMoxComboCore::LowerText() const { return AnsiLowerCase(TrimmedText()); }
String TMoxComboCore::UpperText() const { return AnsiUpperCase(TrimmedText()); }
String TMoxComboCore::ProperText() const { return MoxProperStr(TrimmedText()); }

// ---- selection and typing

void TMoxComboCore::DropDown(const TInherited& Inherited)
{
    FSavedItemIndex = FCombo.GetItemIndex();
    const LifetimeWatch alive(&FCombo);
    FHost.BeginValueEdit();
    if (alive)
        Inherited();
}

void TMoxComboCore::Change(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FCombo);
    // A read-only combo undoes the choice and leaves nothing to store.
    const bool readOnly = FHost.ValueReadOnly();
    if (readOnly)
        ShowItemIndex(FSavedItemIndex);
    FHost.BeginValueEdit();
    if (!alive)
        return;
    Inherited();
    if (alive && !readOnly)
        FHost.MarkModified();
}

void TMoxComboCore::Click(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FCombo);
    FHost.BeginValueEdit();
    if (!alive)
        return;
    Inherited();
    if (alive && !FHost.ValueReadOnly())
        FHost.MarkModified();
}

void TMoxComboCore::KeyDown(Word& Key, const TInherited& Inherited)
{
    const LifetimeWatch alive(&FCombo);
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }
    if (Key != VK_BACK && (Key < 32 || Key > 255))
        return;
    // A combo whose value cannot change keeps its selection.
    const bool editing = FHost.BeginValueEdit();
    if (!alive)
        Key = 0;
    else if (!editing && (Key == VK_UP || Key == VK_DOWN))
        Key = 0;
}

void TMoxComboCore::KeyPress(char& Key, const TInherited& Inherited, const TInherited& Process)
{
    const LifetimeWatch alive(&FCombo);
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }
    Process();
    if (!alive)
        Key = 0;
}

void TMoxComboCore::KeyProcess(char& Key)
{
    if (EnterAsTab(FCombo, Key))
        return;
    const auto key = static_cast<unsigned char>(Key);
    if (FValidChars.Empty()) {
        // Read-only: every key, control characters too.
        Key = 0;
        MessageBeep(0);
    } else if (key >= 32 && (!FValidChars.Contains(Key) || !FHost.AcceptsChar(Key))) {
        Key = 0;
        MessageBeep(0);
    }
    const auto result = static_cast<unsigned char>(Key);
    if (result == 8 || result == 22 || result == 24 || result >= 32) {
        FHost.BeginValueEdit();
    } else if (result == 27) {
        const LifetimeWatch alive(&FCombo);
        FHost.RestoreValue();
        if (alive)
            FCombo.SelectAll();
        Key = 0;
    }
}

// ---- focus and mouse

void TMoxComboCore::SetFocused(bool Value)
{
    if (FFocused == Value)
        return;
    FFocused = Value;
    const LifetimeWatch alive(&FCombo);
    FHost.FocusChanged(Value);
    if (alive)
        FCombo.SelectAll();
}

void TMoxComboCore::CMEnter(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FCombo);
    SetFocused(true);
    if (alive)
        Inherited();
}

void TMoxComboCore::CMExit(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FCombo);
    FHost.CommitValue();
    if (!alive)
        return;
    SetFocused(false);
    if (!alive)
        return;
    FCombo.SetColor(FHost.ValueReadOnly() ? Colors.GetColorRO() : FColorList);
    Inherited();
}

void TMoxComboCore::CMMouseEnter(const TInherited& Inherited)
{
    Inherited();
    FMouseInside = true;
    if (Assigned(FOnMouseEnter))
        FOnMouseEnter(&FCombo);
}

void TMoxComboCore::CMMouseLeave(const TInherited& Inherited)
{
    Inherited();
    FMouseInside = false;
    if (Assigned(FOnMouseExit))
        FOnMouseExit(&FCombo);
}

// ---- look

void TMoxComboCore::DisabledColorChanged()
{
    if (!FCombo.GetEnabled()) {
        FCombo.SetEnabled(true);
        FCombo.SetEnabled(false);
    }
}

void TMoxComboCore::UpdateColors()
{
    if (FUpdateLock)
        return;
    if (Border.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = Colors.Background({FCombo.GetEnabled(), FHost.ValueReadOnly(), FFocused});
        if (color != clNone)
            FCombo.SetColor(color);
    }
    FCombo.Invalidate();
}

void TMoxComboCore::EndUpdate()
{
    FUpdateLock = false;
    UpdateColors();
}

void TMoxComboCore::CMFontChanged(const TInherited& Inherited)
{
    Inherited();
    UpdateColors();
}

void TMoxComboCore::CMEnabledChanged(const TInherited& Inherited)
{
    Inherited();
    UpdateColors();
}

void TMoxComboCore::DrawItem(TOwnerDrawState State, const TInherited& Inherited)
{
    TCanvas* canvas = FCombo.GetCanvas();
    if (!FCombo.GetEnabled()) {
        canvas->GetFont()->SetColor(clInactiveCaption);
    } else if (State.Contains(odComboBoxEdit)) {
        // The item in the selection field keeps the combo's colours.
    } else if (State.Contains(odFocused) || State.Contains(odSelected)) {
        canvas->GetFont()->SetColor(FColorFontHighlight);
        canvas->GetBrush()->SetColor(FColorHighlight);
    } else if (!FHost.ValueReadOnly()) {
        canvas->GetFont()->SetColor(FColorFontList);
        canvas->GetBrush()->SetColor(FColorList);
    }
    Inherited();
}

void TMoxComboCore::Resize(const TInherited& Inherited)
{
    Inherited();
    FButtonWidth = GetSystemMetrics(SM_CXVSCROLL);
}

void TMoxComboCore::WMPaint(const TInherited& Inherited)
{
    Inherited();
    if (Border.GetFlat())
        FlattenControl();
}

void TMoxComboCore::WMNCPaint(const TInherited& Inherited)
{
    Inherited();
    if (Border.GetFlat())
        FlattenControl();
}

void TMoxComboCore::FlattenControl()
{
    // Without a window there is no border to paint yet; WM_NCPAINT paints
    // it once the window exists.
    if (FUpdateLock || !FCombo.HandleAllocated())
        return;
    const bool hot = !IsDesigning() && (FFocused || FMouseInside);
    const TMoxColorSet::TFlatColors colors =
        Colors.FlatColors({FCombo.GetEnabled(), FHost.ValueReadOnly(), hot}, FCombo.GetColor());
    FCombo.SetColor(colors.Face);
    Border.PaintCombo(FCombo.GetHandle(), colors, FButtonWidth, FCombo.GetStyle() != csSimple);
}

}  // namespace moxlyr
