#include "sibling/MoxEditCore.h"

#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Forms.h"

using namespace vcl;

namespace moxlyr {

// ---------------------------------------------------------------- TMoxEditCore

TMoxEditCore::TMoxEditCore(TCustomEdit& Edit, TMoxEditHost& Host)
    : Colors({.UpdateColors = [this] { UpdateColors(); },
              .DisabledColorChanged = [this] { DisabledColorChanged(); },
              .SetColors2Defaults = [this] { FHost.SetColors2Defaults(); }}),
      FEdit(Edit),
      FHost(Host),
      FNullStr(MoxNullStr)
{
    Colors.LoadSuiteColors();
}

// ---- published settings

void TMoxEditCore::SetFlat(bool Value)
{
    if (!Border.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        FEdit.RecreateWnd();  // the window paints its own 3-D edge again
}

void TMoxEditCore::SetLineEdit(bool Value)
{
    if (!Border.SetLineEdit(Value))
        return;
    if (Value)
        FlattenControl();
    else
        FEdit.RecreateWnd();
}

void TMoxEditCore::SetFlatBorder(Integer Value)
{
    if (Border.SetFlatBorder(Value) && Border.GetFlat())
        FlattenControl();
}

void TMoxEditCore::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    FEdit.RecreateWnd();
}

void TMoxEditCore::SetBlankWhenNull(bool Value)
{
    if (FBlankWhenNull == Value)
        return;
    FBlankWhenNull = Value;
    FHost.DisplayText();
}

void TMoxEditCore::SetNullStr(const String& Value)
{
    if (FNullStr == Value)
        return;
    FNullStr = Value;
    FHost.DisplayText();
}

bool TMoxEditCore::IsNullStrStored() const { return FNullStr != MoxNullStr && !FBlankWhenNull; }

// ---- null

void TMoxEditCore::ShowNull()
{
    if (IsNull)
        FEdit.SetText(FBlankWhenNull ? String() : FNullStr);
}

void TMoxEditCore::ApplyNull(bool Value, const std::function<void()>& ClearStored)
{
    if (Value == IsNull)
        return;
    IsNull = Value;
    // What clears the stored value (a dataset's and a field's events) may
    // free the control, and so may the redisplay's OnChange.
    const LifetimeWatch alive(&FEdit);
    if (Value && ClearStored) {
        ClearStored();
        if (!alive)
            return;
    }
    if (!FHost.ValueReadOnly())
        FEdit.SetModified(true);
    FHost.DisplayText();
    if (alive)
        FHost.ValueChanged();
}

void TMoxEditCore::SelectNone()
{
    FEdit.SetSelLength(0);
    FEdit.SetSelStart(0);
}

// ---- look

void TMoxEditCore::EndUpdate()
{
    Updating = false;
    UpdateColors();
}

void TMoxEditCore::TakeParentColor()
{
    if (Colors.GetColorRW() != clNone)
        return;
    FEdit.SetParentColor(false);
    FEdit.SetParentColor(true);
}

void TMoxEditCore::UpdateColors()
{
    if (Updating)
        return;
    TakeParentColor();
    if (Border.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = Colors.Background({FEdit.GetEnabled(), FHost.ValueReadOnly(), Focused});
        if (color != clNone)
            FEdit.SetColor(color);
    }
    FEdit.Invalidate();
}

void TMoxEditCore::FlattenControl()
{
    // Without a window there is no border to paint yet; WM_NCPAINT paints
    // it once the window exists.
    if (Updating || !FEdit.HandleAllocated())
        return;
    TakeParentColor();
    const bool hot = !Designing() && (Focused || MouseOver);
    const TMoxColorSet::TFlatColors colors =
        Colors.FlatColors({FEdit.GetEnabled(), FHost.ValueReadOnly(), hot}, FEdit.GetColor());
    FEdit.SetColor(colors.Face);
    Border.Paint(FEdit.GetHandle(), colors);
}

void TMoxEditCore::DisabledColorChanged()
{
    if (!FEdit.GetEnabled()) {
        FEdit.SetEnabled(true);
        FEdit.SetEnabled(false);
    }
}

void TMoxEditCore::ReadOnlyChanged(bool Value)
{
    UpdateColors();
    if (MoxNoTabStopOnReadOnly)
        FEdit.SetTabStop(!Value);
}

void TMoxEditCore::CreateParams(TCreateParams& Params) const
{
    if (FAlignment == taRightJustify)
        Params.Style |= ES_RIGHT;
    else if (FAlignment == taCenter)
        Params.Style |= ES_CENTER;
    // Old single-line edits align only with ES_MULTILINE, which in turn
    // would ignore the password character.
    if (FEdit.GetPasswordChar() != '\0')
        Params.Style |= ES_PASSWORD;
    else if (FAlignment != taLeftJustify)
        Params.Style |= ES_MULTILINE;
    if (FHost.ValueReadOnly())
        Params.Style |= ES_READONLY;
}

void TMoxEditCore::CMEnabledChanged(const TInherited& Inherited)
{
    Inherited();
    // A disabled colour that is not set falls back as UpdateColors does.
    if (FEdit.GetEnabled() || Colors.GetColorDisabled() == clNone)
        UpdateColors();
    else
        FEdit.SetColor(Colors.GetColorDisabled());
}

void TMoxEditCore::CMFontChanged(const TInherited& Inherited)
{
    Inherited();
    UpdateColors();
}

void TMoxEditCore::WMNCPaint(const TInherited& Inherited)
{
    Inherited();
    if (Border.GetFlat())
        FlattenControl();
}

void TMoxEditCore::CMMouseEnter(const TInherited& Inherited)
{
    Inherited();
    MouseOver = true;
    if (Border.GetFlat())
        FlattenControl();
    if (Assigned(FOnMouseEnter))
        FOnMouseEnter(&FEdit);
}

void TMoxEditCore::CMMouseLeave(const TInherited& Inherited)
{
    Inherited();
    MouseOver = false;
    if (Border.GetFlat())
        FlattenControl();
    if (Assigned(FOnMouseExit))
        FOnMouseExit(&FEdit);
}

// ---- focus

bool TMoxEditCore::MoveFocus(bool Previous)
{
    TCustomForm* form = GetParentForm(&FEdit);
    if (!form)
        return false;
    SendMessage(form->GetHandle(), WM_NEXTDLGCTL, Previous ? 1 : 0, 0);
    return true;
}

bool TMoxEditCore::TakeFocusBack()
{
    FEdit.SelectAll();
    return RefocusIfPossible();
}

bool TMoxEditCore::RefocusIfPossible()
{
    // SetFocus would raise "Cannot focus a disabled or invisible window".
    if (!FEdit.CanFocus())
        return false;
    FEdit.SetFocus();
    return true;
}

void TMoxEditCore::SetFocused(bool Value)
{
    if (Focused == Value)
        return;
    Focused = Value;
    UpdateColors();
    if (FEdit.GetAutoSelect())
        FEdit.SelectAll();
}

void TMoxEditCore::CMEnter(const TInherited& Inherited)
{
    if (FExiting)
        FFocusReturned = true;
    SetFocused(true);
    const LifetimeWatch alive(&FEdit);
    Inherited();
    if (!alive)
        return;
    // Input method editors need a writable window.
    if (SysLocale.FarEast && FHost.CanModifyValue())
        FEdit.SetReadOnly(false);
}

void TMoxEditCore::DoEnter(const TInherited& Inherited)
{
    FEdit.SetModified(false);
    const LifetimeWatch alive(&FEdit);
    Inherited();
    if (alive)
        UpdateColors();
}

void TMoxEditCore::CMExit(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FEdit);
    const ScopedValue exiting(FExiting, true, alive);
    FFocusReturned = false;
    FAbortExit = false;
    try {
        FHost.DoExitStart();
    } catch (...) {
        // A conversion error aborts the exit: the text stays, selected, for
        // correction, and the focus with it; the exception is reported once,
        // by the caller of the focus change. A control that cannot take the
        // focus back (it is being disabled or hidden) has lost it, and shows
        // so.
        if (alive && !TakeFocusBack())
            SetFocused(false);
        throw;
    }
    if (!alive)
        return;
    if (FAbortExit) {
        // The exit start has dealt with the text and handed the focus back,
        // unless the control could not take it.
        FAbortExit = false;
        if (!FEdit.CanFocus())
            SetFocused(false);
        return;
    }
    FHost.CommitValue();
    if (!alive)
        return;
    // A step of the exit (a bounds report) may have put the focus back
    // here; the control then stays focused and has not been left.
    if (FFocusReturned)
        return;
    SetFocused(false);
    Inherited();
}

void TMoxEditCore::DoExit(const TInherited& Inherited)
{
    UpdateColors();
    Inherited();
}

// ---- keys and clipboard

void TMoxEditCore::KeyDown(Word& Key, TShiftState Shift, const TInherited& Inherited)
{
    const LifetimeWatch alive(&FEdit);
    const bool plain = Shift.Empty();
    // Delete and Shift+Insert (paste) change the text.
    if ((Key == VK_DELETE && plain) || (Key == VK_INSERT && Shift == TShiftState{ssShift})) {
        if (FHost.ValueReadOnly())
            Key = 0;
        else
            FHost.BeginValueEdit();
    } else if (Key == VK_DECIMAL && plain) {
        if (FNumPadDecimal)
            DecimalKeyPending = true;
    } else if ((Key == VK_UP || Key == VK_DOWN) && plain && MoxArrowsAsTab) {
        // Without a form there is nowhere to move: the key stays an arrow.
        if (MoveFocus(Key == VK_UP))
            Key = 0;
    }
    if (!alive)
        return;
    Inherited();
    // A freed control's key goes nowhere: 0 also stops the default handling.
    if (!alive)
        Key = 0;
}

void TMoxEditCore::KeyPress(char& Key, const TInherited& Inherited)
{
    // Moving the focus runs the exit handlers, and the events run user
    // code: any of them may free the control.
    const LifetimeWatch alive(&FEdit);
    const auto key = static_cast<unsigned char>(Key);
    if (key == 13 && MoxEnterAsTab && GetParentForm(&FEdit)) {
        Key = 0;
        MoveFocus(false);
    } else if (key == 27 && MoxESCAsUndo) {
        Key = 0;
        FEdit.Undo();
    } else if (key == 14 && FAllowKbdNull) {
        Key = 0;
        // A read-only control's value is not the user's to clear; as for a
        // required field, the request is refused and OnNull still fires.
        if (!FHost.ValueReadOnly())
            FHost.SetNull(true);
        if (alive && Assigned(FOnNull))
            FOnNull(&FEdit);
    } else if (!ValidChars.Empty()) {
        if (key >= 32 && !ValidChars.Contains(Key)) {
            Key = 0;
            MessageBeep(0);
        } else if (ValidChars.Contains(Key) && IsNull) {
            // The typed character replaces the selected null text.
            FHost.BeginValueEdit();
            if (alive)
                FHost.SetNull(false);
            if (alive) {
                FEdit.SelectAll();
                FEdit.SetModified(true);
            }
        }
    } else if (key >= 32) {
        Key = 0;
        MessageBeep(0);
    } else if (key == 1) {
        FEdit.SelectAll();
        Key = 0;
    }

    if (!alive)
        return;
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }

    const auto result = static_cast<unsigned char>(Key);
    if (result == 8 || result == 22 || result == 24 || result >= 32) {
        FHost.BeginValueEdit();
        if (alive)
            FEdit.SetModified(true);
    } else if (result == 27) {
        Key = 0;
        FHost.RestoreValue();
        if (alive)
            FEdit.SelectAll();
    } else if ((result == 13 || result == 10) && IsMultiLine()) {
        // The window is multi-line only so that the alignment shows; a line
        // break is no more typed into it than into a single-line window,
        // which refuses Enter with a beep (while it takes typing) and
        // ignores Ctrl+Enter.
        if (result == 13 && !FEdit.GetReadOnly())
            MessageBeep(0);
        Key = 0;
    }
}

void TMoxEditCore::WMGetDlgCode(const TInherited& Inherited, TMessage& Message)
{
    Inherited();
    // A multi-line window would keep Enter and Esc from the form's default
    // and cancel buttons; the edit is single-line whatever its alignment.
    Message.Result &= ~LRESULT(DLGC_WANTALLKEYS);
}

bool TMoxEditCore::IsMultiLine() const
{
    return FEdit.HandleAllocated() && (GetWindowLongPtr(FEdit.GetHandle(), GWL_STYLE) & ES_MULTILINE) != 0;
}

void TMoxEditCore::WMCut(const TInherited& Inherited) { ChangeByMessage(Inherited); }
void TMoxEditCore::WMUndo(const TInherited& Inherited) { ChangeByMessage(Inherited); }

void TMoxEditCore::ChangeByMessage(const TInherited& Inherited)
{
    if (FHost.ValueReadOnly())
        return;
    // Beginning the edit runs the dataset's events, which may free the
    // control.
    const LifetimeWatch alive(&FEdit);
    FHost.BeginValueEdit();
    if (alive)
        Inherited();
}

void TMoxEditCore::WMPaste(const TInherited& Inherited)
{
    if (FHost.ValueReadOnly())
        return;
    const LifetimeWatch alive(&FEdit);
    FHost.BeginValueEdit();
    if (!alive)
        return;
    IsNull = false;
    FEdit.SetModified(true);
    Inherited();
}

// ---------------------------------------------------------------- TMoxTextCore

String TMoxTextCore::TrimmedText() const { return Trim(FEdit.GetText()); }
String TMoxTextCore::LowerText() const { return AnsiLowerCase(TrimmedText()); }
String TMoxTextCore::UpperText() const { return AnsiUpperCase(TrimmedText()); }
String TMoxTextCore::ProperText() const { return MoxProperStr(TrimmedText()); }

String TMoxTextCore::TidiedText() const
{
    String text = FEdit.GetText();
    if (FTrimTrailing)
        text = TrimRight(text);
    if (FTrimLeading)
        text = TrimLeft(text);
    if (FProperAdjust)
        text = MoxProperStr(text);
    return text;
}

void TMoxTextCore::ShowTidied(const String& Tidied)
{
    if (FEdit.GetText() != Tidied)
        FEdit.SetText(Tidied);
}

void TMoxTextCore::KeyUp(Word& Key, const TMoxEditCore::TInherited& Inherited)
{
    const LifetimeWatch alive(&FEdit);
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }
    const Integer limit = FEdit.GetMaxLength();
    if (!FEdit.GetComponentState().Contains(csLoading) && FAutoAdvance && limit > 0
        && static_cast<Integer>(FEdit.GetText().size()) == limit && Key >= VK_SPACE)
        FCore.MoveFocus(false);
}

// ---------------------------------------------------------------- TMoxTypedCore

TMoxTypedCore::TMoxTypedCore(TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core)
    : FEdit(Edit), FHost(Host), FCore(Core)
{
    FEdit.SetWidth(DefaultWidth);
}

// ---- the string image

String TMoxTypedCore::GetStrValue()
{
    StrValue = FEdit.GetText();
    return StrValue;
}

bool TMoxTypedCore::NoteValueChange()
{
    if (FHost.ValueReadOnly() || FHost.ReadingValue())
        return true;
    // Beginning the edit runs the dataset's events, which may free the
    // control.
    const LifetimeWatch alive(&FEdit);
    FHost.BeginValueEdit();
    if (!alive)
        return false;
    FHost.MarkModified();
    return true;
}

void TMoxTypedCore::ConvertQuietly() const
{
    try {
        FHost.Convert2Value();
    } catch (const EConvertError&) {
    }
}

bool TMoxTypedCore::HoldsValue() const
{
    return !FCore.IsNull && !FEdit.GetComponentState().Contains(csDesigning);
}

void TMoxTypedCore::ShowValue(const std::function<String()>& Format)
{
    // The font colour does not change for the null display.
    if (FCore.IsNull) {
        DisplayText();
        return;
    }
    const String text = Format();
    // The colour follows the sign the user sees.
    ShowSigned(text, !text.empty() && text[0] == '-');
}

void TMoxTypedCore::SetStrValue(const String& Value)
{
    if (Value == StrValue || ShowsAsGiven(Value))
        return;
    // The text's OnChange may free the control too.
    const LifetimeWatch alive(&FEdit);
    if (!NoteValueChange())
        return;
    StrValue = Value;
    FGivenText = Value;
    {
        const ScopedValue giving(FGiving, true, alive);
        FEdit.SetText(StrValue);
    }
    if (!alive)
        return;
    FShownText = FEdit.GetText();
    FHost.Convert2Value();
    if (!alive || FCore.NoRedisplay)
        return;
    FHost.DisplayText();
}

void TMoxTypedCore::DisplayText()
{
    if (FCore.IsNull) {
        const LifetimeWatch alive(&FEdit);
        FCore.ShowNull();
        if (alive)
            FHost.SetStrValue(FCore.GetBlankWhenNull() ? String() : FCore.GetNullStr());
    } else {
        FHost.SetStrValue(FEdit.GetText());
    }
}

void TMoxTypedCore::SetMaxLength(Integer Value)
{
    // Compared with the window's limit: a field may have set it since.
    if (Value == FEdit.GetMaxLength())
        return;
    FEdit.SetMaxLength(Value);
    FHost.DisplayText();
}

// ---- colours

void TMoxTypedCore::SetColorFontNeg(TColor Value)
{
    if (FColorFontNeg == Value)
        return;
    FCore.Colors.SetColor_Defaults(false);
    FColorFontNeg = Value;
    FHost.DisplayText();
}

void TMoxTypedCore::SetColorFontPos(TColor Value)
{
    if (FColorFontPos == Value)
        return;
    FCore.Colors.SetColor_Defaults(false);
    FColorFontPos = Value;
    FHost.DisplayText();
}

void TMoxTypedCore::LoadSuiteFontColors()
{
    FColorFontNeg = MoxNegFontColor;
    FColorFontPos = MoxPosFontColor;
}

void TMoxTypedCore::ShowSigned(const String& Text, bool Negative)
{
    const LifetimeWatch alive(&FEdit);
    FHost.SetStrValue(Text);
    if (!alive)
        return;
    const TColor colour = Negative ? FColorFontNeg : FColorFontPos;
    if (FEdit.GetFont()->GetColor() != colour) {
        FEdit.GetFont()->SetColor(colour);
        FEdit.Invalidate();
    }
}

// ---- the exit protocol and bounds

void TMoxTypedCore::DoExitStart()
{
    const bool wasModified = FEdit.GetModified();
    bool validate = true;
    const LifetimeWatch alive(&FEdit);
    const ScopedValue inExitStart(FInExitStart, true, alive);
    if (Assigned(FOnExitStart)) {
        FOnExitStart(&FEdit, StrValue, validate);
        if (!alive)
            return;
        FHost.BeginValueEdit();
        if (alive)
            FEdit.SetText(StrValue);
        if (!alive)
            return;
    }
    if (!FIgnoreConvertError) {
        ExitValidating = validate;
        try {
            FHost.Convert2Value();
        } catch (const Exception&) {
            // A control that its own conversion's user code freed has
            // nothing left to report.
            if (!alive)
                return;
            ExitValidating = false;
            if (!Assigned(FOnConvertError))
                throw;
            FOnConvertError(&FEdit, FHost.GetStrValue());
            if (!alive)
                return;
            // The value stays as it was; a control being disabled or hidden
            // cannot take the focus back (CM_EXIT then shows it unfocused).
            FCore.RefocusIfPossible();
            if (alive)
                FCore.AbortExit();
            return;
        }
        if (!alive)
            return;
        ExitValidating = false;
        FHost.DisplayText();
        if (alive && (FBoundsEnabled || FYearValidation) && validate)
            FHost.DoBoundsValidation();
        if (!alive)
            return;
    }
    FEdit.SetModified(wasModified);
}

void TMoxTypedCore::ReportUnacceptable()
{
    if (!FBoundsEnabled)
        return;
    if (Assigned(FOnBoundsError))
        FOnBoundsError(&FEdit, FHost.GetStrValue(), BoundError);
    else
        ErrorMsg(rsUnaccept);
}

void TMoxTypedCore::ReportBounds(bool Below, bool Above, const String& LowerText, const String& UpperText)
{
    // The date edits' year validation checks without BoundsEnabled.
    if (!FBoundsEnabled && !FYearValidation)
        return;
    BoundError = Below ? BoundBelow : Above ? BoundAbove : BoundOk;
    if (BoundError == BoundOk)
        return;
    if (Assigned(FOnBoundsError)) {
        FOnBoundsError(&FEdit, FHost.GetStrValue(), BoundError);
        return;
    }
    // The message box's answer runs user code, which may free the control.
    // A control being disabled or hidden keeps no focus: its exit goes on
    // and commits the value.
    const LifetimeWatch alive(&FEdit);
    ErrorMsg(BoundError == BoundBelow ? rsLowerBound + LowerText : rsUpperBound + UpperText);
    if (alive)
        FCore.RefocusIfPossible();
}

// ---- dynamic methods

void TMoxTypedCore::Change(const TInherited& Inherited)
{
    // The typed value follows every change of the text; the conversion's
    // dataset calls may free the control. Text that does not convert (yet),
    // typed or pasted, keeps the last value: the exit reports it, once.
    const LifetimeWatch alive(&FEdit);
    if (!FEdit.GetComponentState().Contains(csLoading)) {
        try {
            FHost.Convert2Value();
        } catch (const EConvertError&) {
        }
    }
    if (alive)
        Inherited();
}

void TMoxTypedCore::DoEnter(const TInherited& Inherited)
{
    const LifetimeWatch alive(&FEdit);
    Inherited();
    if (alive)
        FConvertOK = false;
}

void TMoxTypedCore::DoExit(const TInherited& Inherited)
{
    FConvertOK = true;
    Inherited();
}

}  // namespace moxlyr
