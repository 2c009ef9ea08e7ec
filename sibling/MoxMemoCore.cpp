#include "sibling/MoxMemoCore.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

// ---------------------------------------------------------------- TMoxMemoCore

TMoxMemoCore::TMoxMemoCore(TCustomMemo& Memo, TMoxMemoHost& Host, TVirtuals Virtuals)
    : Colors({.UpdateColors = [this] { UpdateColors(); },
              .DisabledColorChanged = [this] { EnabledChanged(); },
              .SetColors2Defaults = [this] { FVirtuals.SetColors2Defaults(); }}),
      FMemo(Memo),
      FHost(Host),
      FVirtuals(std::move(Virtuals))
{
    UpdateWindowReadOnly();
}

// ---- settings

void TMoxMemoCore::SetFlat(bool Value)
{
    if (!Border.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        FMemo.RecreateWnd();  // the window paints its own 3-D edge again
}

void TMoxMemoCore::SetFlatBorder(Integer Value)
{
    if (Border.SetFlatBorder(Value) && Border.GetFlat())
        FlattenControl();
}

void TMoxMemoCore::UpdateWindowReadOnly() { SetWindowReadOnly(!FHost.WindowWritable()); }

void TMoxMemoCore::ReadOnlyChanged(bool Value)
{
    UpdateWindowReadOnly();
    UpdateColors();
    if (MoxNoTabStopOnReadOnly)
        FMemo.SetTabStop(!Value);
}

// ---- null

void TMoxMemoCore::ApplyNull(bool Value, const std::function<void()>& ClearStored)
{
    if (Value == IsNull)
        return;
    IsNull = Value;
    if (ClearStored)
        ClearStored();
    if (!FHost.ValueReadOnly())
        FMemo.SetModified(true);
    FVirtuals.DisplayText();
}

void TMoxMemoCore::ShowNull()
{
    if (IsNull)
        FMemo.SetText(String());
}

void TMoxMemoCore::SelectNone()
{
    FMemo.SetSelLength(0);
    FMemo.SetSelStart(0);
}

// ---- keys and clipboard

void TMoxMemoCore::KeyDown(Word& Key, TShiftState Shift, TEditKeys Keys, const TInherited& Inherited)
{
    const LifetimeWatch alive(&FMemo);
    Inherited();
    if (!alive || !MemoLoaded)
        return;
    const bool rich = Keys == TEditKeys::RichEdit;
    const bool ctrl = Shift.Contains(ssCtrl);
    if (Key == VK_DELETE || (Key == VK_INSERT && Shift.Contains(ssShift)) ||
        (rich && (Key == VK_BACK || ((Key == 'V' || Key == 'X') && ctrl))))
        FHost.BeginValueEdit();
}

void TMoxMemoCore::KeyPress(char& Key, const TInherited& Inherited)
{
    const LifetimeWatch alive(&FMemo);
    if (!KeyPressBefore(Key))
        return;
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }
    KeyPressAfter(Key);
}

bool TMoxMemoCore::KeyPressBefore(char& Key)
{
    const auto key = static_cast<unsigned char>(Key);
    if (key == 14 && FAllowKbdNull) {
        const LifetimeWatch alive(&FMemo);
        // A read-only editor keeps its value, as a required field does.
        if (!FHost.ValueReadOnly())
            FHost.SetNull(true);
        if (alive && Assigned(FOnNull))
            FOnNull(&FMemo);
        Key = 0;
        return alive.Alive();
    }
    if (key >= 32) {
        if (FHost.ValueReadOnly()) {
            Key = 0;
            MessageBeep(0);
        } else if (IsNull) {
            FHost.BeginValueEdit();
            FHost.SetNull(false);
        }
    } else if (key == 1) {
        FMemo.SelectAll();
        Key = 0;
    }
    return true;
}

void TMoxMemoCore::KeyPressAfter(char& Key)
{
    const auto key = static_cast<unsigned char>(Key);
    if (!MemoLoaded) {
        // Only Enter does anything on contents not loaded yet: it loads.
        if (key == 13)
            FHost.LoadMemo();
        Key = 0;
        return;
    }
    if (key >= 32 && !FHost.AcceptsChar(Key)) {
        MessageBeep(0);
        Key = 0;
        return;
    }
    switch (key) {
    case 8:
    case 9:
    case 10:
    case 13:
    case 22:
    case 24: FHost.BeginValueEdit(); break;
    case 27: FHost.RestoreValue(); break;
    default:
        if (key >= 32)
            FHost.BeginValueEdit();
        break;
    }
}

void TMoxMemoCore::Clipboard(bool Paste, const TInherited& Inherited)
{
    if (FHost.ValueReadOnly())
        return;
    FHost.BeginValueEdit();
    if (Paste)
        IsNull = false;
    Inherited();
}

void TMoxMemoCore::WMLButtonDblClk(const TInherited& Inherited)
{
    if (MemoLoaded)
        Inherited();
    else
        FHost.LoadMemo();
}

void TMoxMemoCore::Change(const TInherited& Inherited)
{
    if (MemoLoaded)
        FHost.MarkModified();
    MemoLoaded = true;
    Inherited();
}

// ---- focus

void TMoxMemoCore::SetFocused(bool Value)
{
    if (Focused == Value)
        return;
    Focused = Value;
    const LifetimeWatch alive(&FMemo);
    FHost.FocusChanged(Value);
    if (alive)
        UpdateColors();
}

void TMoxMemoCore::CMEnter(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FMemo);
    SetFocused(true);
    if (!alive)
        return;
    Inherited();
    // Far-East input methods need a writable window.
    if (alive && SysLocale.FarEast && FHost.CanModifyValue())
        SetWindowReadOnly(false);
}

void TMoxMemoCore::DoEnter(const TInherited& Inherited)
{
    FMemo.SetModified(false);
    const LifetimeWatch alive(&FMemo);
    Inherited();
    if (alive)
        UpdateColors();
}

void TMoxMemoCore::CMExit(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FMemo);
    FHost.CommitValue();
    if (!alive)
        return;
    SetFocused(false);
    if (alive)
        Inherited();
}

void TMoxMemoCore::DoExit(const TInherited& Inherited)
{
    UpdateColors();
    Inherited();
}

// ---- look

void TMoxMemoCore::TakeParentColor()
{
    if (Colors.GetColorRW() != clNone)
        return;
    FMemo.SetParentColor(false);
    FMemo.SetParentColor(true);
}

void TMoxMemoCore::UpdateColors()
{
    if (FUpdating)
        return;
    TakeParentColor();
    if (Border.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = Colors.Background({FMemo.GetEnabled(), FHost.ValueReadOnly(), Focused});
        if (color != clNone)
            FMemo.SetColor(color);
    }
    FMemo.Invalidate();
}

void TMoxMemoCore::EndUpdate()
{
    FUpdating = false;
    UpdateColors();
}

void TMoxMemoCore::EnabledChanged()
{
    // A disabled colour that is not set falls back as UpdateColors does.
    if (FMemo.GetEnabled() || Colors.GetColorDisabled() == clNone)
        UpdateColors();
    else
        FMemo.SetColor(Colors.GetColorDisabled());
}

void TMoxMemoCore::CMEnabledChanged(const TInherited& Inherited)
{
    Inherited();
    EnabledChanged();
}

void TMoxMemoCore::CMFontChanged(const TInherited& Inherited)
{
    Inherited();
    UpdateColors();
}

void TMoxMemoCore::WMNCPaint(const TInherited& Inherited)
{
    Inherited();
    if (Border.GetFlat())
        FlattenControl();
}

void TMoxMemoCore::FlattenControl()
{
    if (FUpdating || !FMemo.HandleAllocated())
        return;
    TakeParentColor();
    const bool hot = !IsDesigning() && (Focused || FMouseOver);
    const TMoxColorSet::TFlatColors colors =
        Colors.FlatColors({FMemo.GetEnabled(), FHost.ValueReadOnly(), hot}, FMemo.GetColor());
    FMemo.SetColor(colors.Face);
    Border.Paint(FMemo.GetHandle(), colors);
}

void TMoxMemoCore::SetHot(bool Value)
{
    FMouseOver = Value;
    if (Border.GetFlat())
        FlattenControl();
}

void TMoxMemoCore::CMMouseEnter(const TInherited& Inherited)
{
    Inherited();
    const LifetimeWatch alive(&FMemo);
    SetHot(true);
    if (alive && Assigned(FOnMouseEnter))
        FOnMouseEnter(&FMemo);
}

void TMoxMemoCore::CMMouseLeave(const TInherited& Inherited)
{
    Inherited();
    const LifetimeWatch alive(&FMemo);
    SetHot(false);
    if (alive && Assigned(FOnMouseExit))
        FOnMouseExit(&FMemo);
}

// ---------------------------------------------------------------- TMoxMemoText

void TMoxMemoText::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    FCore.ReadOnlyChanged(Value);
}

void TMoxMemoText::SetNull(bool Value) { FCore.ApplyNull(Value); }

void TMoxMemoText::FocusChanged(bool Focused)
{
    if (!Focused)
        return;
    FEntryText = FContents.Save ? FContents.Save() : FCore.Memo().GetText();
    FEntryNull = FCore.IsNull;
}

void TMoxMemoText::RestoreValue()
{
    const LifetimeWatch alive(&FCore.Memo());
    if (FContents.Load)
        FContents.Load(FEntryText);
    else
        FCore.Memo().SetText(FEntryText);
    if (alive)
        SetNull(FEntryNull);
}

}  // namespace moxlyr
