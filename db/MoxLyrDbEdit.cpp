#include "db/MoxLyrDbEdit.h"

#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/win32/WinGdi.h"

#include <algorithm>

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbCustomEdit>();
    RegisterClass<TMoxLyrDbEdit>();
    RegisterClass<TMoxDbBaseEdit>();
    return true;
}();

bool IsStringType(TFieldType Type) { return Type == ftString || Type == ftWideString; }

}  // namespace

// ---------------------------------------------------------------- TMoxDbCustomEdit

TMoxDbCustomEdit::TMoxDbCustomEdit(TComponent* AOwner)
    : TCustomEdit(AOwner),
      FBinding(this, {.DataChange = TNotifyEvent(this, &TMoxDbCustomEdit::DataChange),
                      .EditingChange = TNotifyEvent(this, &TMoxDbCustomEdit::EditingChange),
                      .UpdateData = TNotifyEvent(this, &TMoxDbCustomEdit::UpdateData),
                      .ActiveChange = TNotifyEvent(this, &TMoxDbCustomEdit::ActiveChange)}),
      FDataLink(FBinding.GetDataLink()),
      FColors({.UpdateColors = [this] { UpdateColors(); },
               .DisabledColorChanged = [this] { DisabledColorChanged(); },
               .SetColors2Defaults = [this] { SetColors2Defaults(); }})
{
    // The window takes no typing until the data link reports editing.
    inherited::SetReadOnly(true);
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
    FNullStr = MoxNullStr;
    // A constructor reaches only this class's SetColors2Defaults; the
    // descendants' constructors complete their own colours.
    SetColors2Defaults();
    UpdateColors();
}

// The binding frees the data link before the inherited destructor runs.
TMoxDbCustomEdit::~TMoxDbCustomEdit() = default;

void TMoxDbCustomEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCustomEdit>& c)
{
    using T = TMoxDbCustomEdit;
    c.Property("Flat", &T::GetFlat, &T::SetFlat, DefaultFlat);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, DefaultFlatBorder);
    c.Property("NumPadDecimal", &T::GetNumPadDecimal, &T::SetNumPadDecimal, DefaultNumPadDecimal);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, DefaultAllowKbdNull);
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, DefaultAlignment);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, DefaultBlankWhenNull);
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
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, DefaultReadOnly);
    c.Property("AsString", &T::GetAsString, &T::SetAsString).NotStored();
    c.Version(MoxVersion);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
    c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, DefaultAutoSize);
    c.Property("Font", &T::GetFont, &T::SetFont);
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
}

// ---- binding

void TMoxDbCustomEdit::SetDataField(const String& Value)
{
    if (!IsDesigning())
        ResetMaxLength();
    FBinding.SetDataField(Value);
}

void TMoxDbCustomEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbCustomEdit::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

void TMoxDbCustomEdit::SetReadOnly(bool Value)
{
    if (!FBinding.SetReadOnly(Value))
        return;
    // Switching read-only off gives the window back to the dataset's
    // editing state: a window that took typing while the record cannot be
    // edited would hold text that no write can store.
    inherited::SetReadOnly(Value || !FDataLink->GetEditing());
    UpdateColors();
    if (MoxNoTabStopOnReadOnly)
        SetTabStop(!Value);
}

bool TMoxDbCustomEdit::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbCustomEdit::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

bool TMoxDbCustomEdit::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

String TMoxDbCustomEdit::GetAsString() const
{
    // GetStrValue refreshes the string image a typed edit keeps, so the
    // property read goes through it although reading changes no value.
    return const_cast<TMoxDbCustomEdit*>(this)->GetStrValue();
}

void TMoxDbCustomEdit::EditingChange(TObject*) { inherited::SetReadOnly(!FDataLink->GetEditing()); }

void TMoxDbCustomEdit::ActiveChange(TObject*) { ResetMaxLength(); }

void TMoxDbCustomEdit::DataChange(TObject*)
{
    // The text's OnChange may free the control.
    const LifetimeWatch alive(this);
    const ScopedValue inDataChange(FInDataChange, true, alive);
    TField* field = GetField();
    if (!field) {
        SetText(IsDesigning() ? GetName() : String());
        return;
    }
    FIsNull = field->GetIsNull();
    if (!FIsNull) {
        // The length limit follows a string field unless one was set.
        if (!IsDesigning() && IsStringType(field->GetDataType()) && inherited::GetMaxLength() == 0)
            inherited::SetMaxLength(field->GetSize());
        if (FFocused && FDataLink->GetCanModify())
            SetText(field->GetEditText());
        else
            SetText(field->GetDisplayText());
        if (!alive)
            return;
    }
    DisplayText();
}

void TMoxDbCustomEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (!field)
        return;
    if (FIsNull)
        field->Clear();
    else
        field->SetEditText(GetText());
}

void TMoxDbCustomEdit::ResetMaxLength()
{
    const Integer limit = inherited::GetMaxLength();
    TDataSource* source = GetDataSource();
    if (limit <= 0 || !source || !source->GetDataSet())
        return;
    TField* field = source->GetDataSet()->FindField(GetDataField());
    if (field && IsStringType(field->GetDataType()) && field->GetSize() == limit)
        inherited::SetMaxLength(0);
}

void TMoxDbCustomEdit::Loaded()
{
    inherited::Loaded();
    ResetMaxLength();
    if (IsDesigning())
        DataChange(this);
    UpdateColors();
}

void TMoxDbCustomEdit::Change()
{
    if (!GetReadOnly())
        FDataLink->Modified();
    inherited::Change();
}

// ---- null

void TMoxDbCustomEdit::DisplayText()
{
    if (FIsNull)
        SetText(FBlankWhenNull ? String() : FNullStr);
}

void TMoxDbCustomEdit::SetBlankWhenNull(bool Value)
{
    if (FBlankWhenNull == Value)
        return;
    FBlankWhenNull = Value;
    DisplayText();
}

void TMoxDbCustomEdit::SetNullStr(const String& Value)
{
    if (FNullStr == Value)
        return;
    FNullStr = Value;
    DisplayText();
}

bool TMoxDbCustomEdit::IsNullStrStored() const { return FNullStr != MoxNullStr && !FBlankWhenNull; }

void TMoxDbCustomEdit::SetNull(bool Value)
{
    TField* field = GetField();
    // Without a field there is nothing to make null.
    if (Value && !field)
        return;
    // A required field never takes a null; the request is refused silently.
    if (Value && field->GetRequired())
        Value = false;
    if (Value == FIsNull)
        return;
    FIsNull = Value;
    // The dataset's and the field's events may free the control.
    const LifetimeWatch alive(this);
    if (Value) {
        try {
            if (!field->GetIsNull()) {
                FDataLink->Edit();
                field->Clear();
            }
        } catch (const std::exception&) {
            // The flag and the display change all the same.
        }
        if (!alive)
            return;
    }
    if (!GetReadOnly())
        SetModified(true);
    DisplayText();
}

bool TMoxDbCustomEdit::IsClear() { return FIsNull || GetText().empty(); }

void TMoxDbCustomEdit::SelectNone()
{
    SetSelLength(0);
    SetSelStart(0);
}

// ---- keys and clipboard

bool TMoxDbCustomEdit::MoveFocus(bool Previous)
{
    TCustomForm* form = GetParentForm(this);
    if (!form)
        return false;
    SendMessage(form->GetHandle(), WM_NEXTDLGCTL, Previous ? 1 : 0, 0);
    return true;
}

void TMoxDbCustomEdit::KeyDown(Word& Key, TShiftState Shift)
{
    const LifetimeWatch alive(this);
    const bool plain = Shift.Empty();
    if (Key == VK_DELETE && plain) {
        if (GetReadOnly())
            Key = 0;
        else
            FDataLink->Edit();
    } else if (Key == VK_DECIMAL && plain) {
        if (FNumPadDecimal)
            FDecimalKeyPending = true;
    } else if (Key == VK_INSERT && Shift == TShiftState{ssShift}) {
        // Shift+Insert pastes.
        if (GetReadOnly())
            Key = 0;
        else
            FDataLink->Edit();
    } else if ((Key == VK_UP || Key == VK_DOWN) && plain && MoxArrowsAsTab) {
        // Without a form there is nowhere to move: the key stays an arrow.
        if (MoveFocus(Key == VK_UP))
            Key = 0;
    }
    if (alive)
        inherited::KeyDown(Key, Shift);
}

void TMoxDbCustomEdit::KeyPress(char& Key)
{
    // Moving the focus runs the exit handlers, and the events run user
    // code: any of them may free the control.
    const LifetimeWatch alive(this);
    const auto key = static_cast<unsigned char>(Key);
    if (key == 13 && MoxEnterAsTab && GetParentForm(this)) {
        Key = 0;
        MoveFocus(false);
    } else if (key == 27 && MoxESCAsUndo) {
        Key = 0;
        Undo();
    } else if (key == 14 && FAllowKbdNull) {
        Key = 0;
        SetNull(true);
        if (alive && Assigned(FOnNull))
            FOnNull(this);
    } else if (!FValidChars.Empty()) {
        if (key >= 32 && !FValidChars.Contains(Key)) {
            Key = 0;
            MessageBeep(0);
        } else if (FValidChars.Contains(Key) && FIsNull) {
            // The typed character replaces the selected null text.
            FDataLink->Edit();
            if (alive)
                SetNull(false);
            if (alive) {
                SelectAll();
                SetModified(true);
            }
        }
    } else if (key >= 32) {
        Key = 0;
        MessageBeep(0);
    } else if (key == 1) {
        SelectAll();
        Key = 0;
    }

    if (!alive)
        return;
    inherited::KeyPress(Key);
    if (!alive)
        return;

    const auto result = static_cast<unsigned char>(Key);
    if (result == 8 || result == 22 || result == 24 || result >= 32) {
        FDataLink->Edit();
        if (alive)
            SetModified(true);
    } else if (result == 27) {
        Key = 0;
        FDataLink->Reset();
        if (alive)
            SelectAll();
    } else if ((result == 13 || result == 10) && IsMultiLine()) {
        // The window is multi-line only so that the alignment shows; a line
        // break is no more typed into it than into a single-line window,
        // which refuses Enter with a beep (while it takes typing) and
        // ignores Ctrl+Enter.
        if (result == 13 && !inherited::GetReadOnly())
            MessageBeep(0);
        Key = 0;
    }
}

void TMoxDbCustomEdit::WMGetDlgCode(TMessage& Message)
{
    inherited::WMGetDlgCode(Message);
    // A multi-line window would keep Enter and Esc from the form's default
    // and cancel buttons; this edit is single-line whatever its alignment.
    Message.Result &= ~LRESULT(DLGC_WANTALLKEYS);
}

// The dataset's events, run by Edit, may free the control.
void TMoxDbCustomEdit::WMCut(TMessage& Message)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    FDataLink->Edit();
    if (alive)
        inherited::WMCut(Message);
}

void TMoxDbCustomEdit::WMUndo(TMessage& Message)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    FDataLink->Edit();
    if (alive)
        inherited::WMUndo(Message);
}

void TMoxDbCustomEdit::WMPaste(TMessage& Message)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    FDataLink->Edit();
    if (!alive)
        return;
    FIsNull = false;
    SetModified(true);
    inherited::WMPaste(Message);
}

// ---- entering and leaving

void TMoxDbCustomEdit::SetFocused(bool Value)
{
    if (FFocused == Value)
        return;
    FFocused = Value;
    UpdateColors();
    if (GetAutoSelect())
        SelectAll();
}

void TMoxDbCustomEdit::CMEnter(TMessage& Message)
{
    if (FExiting)
        FFocusReturned = true;
    SetFocused(true);
    const LifetimeWatch alive(this);
    inherited::CMEnter(Message);
    if (!alive)
        return;
    // Input method editors need a writable window.
    if (SysLocale.FarEast && FDataLink->GetCanModify())
        inherited::SetReadOnly(false);
}

void TMoxDbCustomEdit::DoEnter()
{
    SetModified(false);
    const LifetimeWatch alive(this);
    inherited::DoEnter();
    if (alive)
        UpdateColors();
}

void TMoxDbCustomEdit::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    const ScopedValue exiting(FExiting, true, alive);
    FFocusReturned = false;
    FAbortExit = false;
    try {
        DoExitStart();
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
        if (!CanFocus())
            SetFocused(false);
        return;
    }
    FBinding.UpdateRecordOnExit([this] { TakeFocusBack(); });
    if (!alive)
        return;
    // A step of the exit (a bounds report) may have put the focus back
    // here; the control then stays focused and has not been left.
    if (FFocusReturned)
        return;
    SetFocused(false);
    inherited::CMExit(Message);
}

bool TMoxDbCustomEdit::TakeFocusBack()
{
    SelectAll();
    // SetFocus would raise "Cannot focus a disabled or invisible window".
    if (!CanFocus())
        return false;
    SetFocus();
    return true;
}

bool TMoxDbCustomEdit::RefocusIfPossible()
{
    if (!CanFocus())
        return false;
    SetFocus();
    return true;
}

void TMoxDbCustomEdit::DoExit()
{
    UpdateColors();
    inherited::DoExit();
}

// ---- window style

void TMoxDbCustomEdit::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    RecreateWnd();
}

void TMoxDbCustomEdit::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    if (FAlignment == taRightJustify)
        Params.Style |= ES_RIGHT;
    else if (FAlignment == taCenter)
        Params.Style |= ES_CENTER;
    // Old single-line edits align only with ES_MULTILINE, which in turn
    // would ignore the password character.
    if (GetPasswordChar() != '\0')
        Params.Style |= ES_PASSWORD;
    else if (FAlignment != taLeftJustify)
        Params.Style |= ES_MULTILINE;
    if (GetReadOnly())
        Params.Style |= ES_READONLY;
}

// ---- colours

void TMoxDbCustomEdit::EndUpdate()
{
    FUpdating = false;
    UpdateColors();
}

void TMoxDbCustomEdit::TakeParentColor()
{
    if (FColors.GetColorRW() != clNone)
        return;
    SetParentColor(false);
    SetParentColor(true);
}

void TMoxDbCustomEdit::UpdateColors()
{
    if (FUpdating)
        return;
    TakeParentColor();
    if (FBorder.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = FColors.Background({GetEnabled(), GetReadOnly(), FFocused});
        if (color != clNone)
            SetColor(color);
    }
    Invalidate();
}

void TMoxDbCustomEdit::SetColors2Defaults() { FColors.LoadSuiteColors(); }

void TMoxDbCustomEdit::DisabledColorChanged()
{
    if (!GetEnabled()) {
        SetEnabled(true);
        SetEnabled(false);
    }
}

void TMoxDbCustomEdit::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    // A disabled colour that is not set falls back as UpdateColors does.
    if (GetEnabled() || FColors.GetColorDisabled() == clNone)
        UpdateColors();
    else
        SetColor(FColors.GetColorDisabled());
}

void TMoxDbCustomEdit::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    UpdateColors();
}

// ---- flat border

void TMoxDbCustomEdit::SetFlat(bool Value)
{
    if (!FBorder.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        RecreateWnd();  // the window paints its own 3-D edge again
}

void TMoxDbCustomEdit::SetLineEdit(bool Value)
{
    if (!FBorder.SetLineEdit(Value))
        return;
    if (Value)
        FlattenControl();
    else
        RecreateWnd();
}

void TMoxDbCustomEdit::SetFlatBorder(Integer Value)
{
    if (FBorder.SetFlatBorder(Value) && FBorder.GetFlat())
        FlattenControl();
}

void TMoxDbCustomEdit::WMNCPaint(TMessage& Message)
{
    inherited::WMNCPaint(Message);
    if (FBorder.GetFlat())
        FlattenControl();
}

void TMoxDbCustomEdit::FlattenControl()
{
    // Without a window there is no border to paint yet; WM_NCPAINT paints
    // it once the window exists.
    if (FUpdating || !HandleAllocated())
        return;
    TakeParentColor();
    const bool hot = !IsDesigning() && (FFocused || FMouseOver);
    const TMoxColorSet::TFlatColors colors = FColors.FlatColors({GetEnabled(), GetReadOnly(), hot}, GetColor());
    SetColor(colors.Face);
    FBorder.Paint(GetHandle(), colors);
}

// ---- mouse

void TMoxDbCustomEdit::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    FMouseOver = true;
    if (FBorder.GetFlat())
        FlattenControl();
    if (Assigned(FOnMouseEnter))
        FOnMouseEnter(this);
}

void TMoxDbCustomEdit::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    FMouseOver = false;
    if (FBorder.GetFlat())
        FlattenControl();
    if (Assigned(FOnMouseExit))
        FOnMouseExit(this);
}

// ---------------------------------------------------------------- TMoxLyrDbEdit

TMoxLyrDbEdit::TMoxLyrDbEdit(TComponent* AOwner) : TMoxDbCustomEdit(AOwner) {}

void TMoxLyrDbEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxLyrDbEdit>& c)
{
    using T = TMoxLyrDbEdit;
    c.Property("AutoAdvance", &T::GetAutoAdvance, &T::SetAutoAdvance, DefaultAutoAdvance);
    c.Property("TrimTrailing", &T::GetTrimTrailing, &T::SetTrimTrailing, DefaultTrimTrailing);
    c.Property("TrimLeading", &T::GetTrimLeading, &T::SetTrimLeading, DefaultTrimLeading);
    c.Property("ProperAdjust", &T::GetProperAdjust, &T::SetProperAdjust, DefaultProperAdjust);
    published::CustomEdit(c, {"AutoSize", "Color", "Font", "ParentColor", "ParentFont", "ReadOnly", "Text", "OnEnter", "OnExit"});
}

String TMoxLyrDbEdit::TrimmedText() { return Trim(GetText()); }
String TMoxLyrDbEdit::LowerText() { return AnsiLowerCase(TrimmedText()); }
String TMoxLyrDbEdit::UpperText() { return AnsiUpperCase(TrimmedText()); }
String TMoxLyrDbEdit::ProperText() { return MoxProperStr(TrimmedText()); }

void TMoxLyrDbEdit::UpdateData(TObject* Sender)
{
    TField* field = GetField();
    if (!field)
        return;
    // A null stays a null: the null text on show is no value to write.
    if (FIsNull) {
        inherited::UpdateData(Sender);
        return;
    }
    String text = GetText();
    if (FTrimTrailing)
        text = TrimRight(text);
    if (FTrimLeading)
        text = TrimLeft(text);
    if (FProperAdjust)
        text = MoxProperStr(text);
    // The field's events may free the control.
    const LifetimeWatch alive(this);
    field->SetText(text);
    if (alive && GetText() != text)
        SetText(text);
}

void TMoxLyrDbEdit::KeyUp(Word& Key, TShiftState Shift)
{
    const LifetimeWatch alive(this);
    inherited::KeyUp(Key, Shift);
    if (!alive)
        return;
    // Printable, navigation and function keys (VK_SPACE and up) advance;
    // Backspace, Tab, Enter, Shift, Ctrl, Alt and Esc do not.
    const Integer limit = GetMaxLength();
    if (!IsLoading() && FAutoAdvance && limit > 0 && static_cast<Integer>(GetText().size()) == limit
        && Key >= VK_SPACE)
        MoveFocus(false);
}

// ---------------------------------------------------------------- TMoxDbBaseEdit

TMoxDbBaseEdit::TMoxDbBaseEdit(TComponent* AOwner) : TMoxDbCustomEdit(AOwner)
{
    // The font colours start as the window text colour, not the suite
    // settings, until Color_Defaults is set True again.
    SetWidth(DefaultWidth);
}

void TMoxDbBaseEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbBaseEdit>& c)
{
    using T = TMoxDbBaseEdit;
    c.Property("BoundsEnabled", &T::GetBoundsEnabled, &T::SetBoundsEnabled, DefaultBoundsEnabled);
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength);
    c.Property("OnBoundsError", &T::GetOnBoundsError, &T::SetOnBoundsError).TypeName("TMoxBoundsValidationEvent");
    c.Property("OnExitStart", &T::GetOnExitStart, &T::SetOnExitStart).TypeName("TMoxExitStartEvent");
    // MaxLength is the base edit's own; AutoSize is published again in its
    // ancestor's place.
    published::CustomEdit(c, {"MaxLength", "Color", "Font", "ParentColor", "ParentFont", "ReadOnly", "Text", "OnEnter", "OnExit"});
}

String TMoxDbBaseEdit::GetStrValue()
{
    FStrValue = GetText();
    return FStrValue;
}

void TMoxDbBaseEdit::SetStrValue(const String& Value)
{
    if (Value == FStrValue)
        return;
    // The dataset's events and the text's OnChange may free the control.
    const LifetimeWatch alive(this);
    // A value from the program or the user, not from reading the field.
    if (!GetReadOnly() && !FInDataChange) {
        FDataLink->Edit();
        if (!alive)
            return;
        FDataLink->Modified();
    }
    FStrValue = Value;
    SetText(FStrValue);
    if (!alive)
        return;
    Convert2Value();
    if (alive && !FNoRedisplay)
        DisplayText();
}

void TMoxDbBaseEdit::DisplayText()
{
    if (FIsNull) {
        const LifetimeWatch alive(this);
        inherited::DisplayText();
        if (alive)
            SetStrValue(GetBlankWhenNull() ? String() : GetNullStr());
    } else {
        SetStrValue(GetText());
    }
}

Integer TMoxDbBaseEdit::GetMaxLength() const
{
    FMaxLength = inherited::GetMaxLength();
    return FMaxLength;
}

void TMoxDbBaseEdit::SetMaxLength(Integer Value)
{
    // The cache is refreshed first: a field may have set the limit since.
    if (Value == GetMaxLength())
        return;
    FMaxLength = Value;
    inherited::SetMaxLength(Value);
    DisplayText();
}

void TMoxDbBaseEdit::SetColorFontNeg(TColor Value)
{
    if (FColorFontNeg == Value)
        return;
    SetColor_Defaults(false);
    FColorFontNeg = Value;
    DisplayText();
}

void TMoxDbBaseEdit::SetColorFontPos(TColor Value)
{
    if (FColorFontPos == Value)
        return;
    SetColor_Defaults(false);
    FColorFontPos = Value;
    DisplayText();
}

void TMoxDbBaseEdit::SetColors2Defaults()
{
    inherited::SetColors2Defaults();
    FColorFontNeg = MoxNegFontColor;
    FColorFontPos = MoxPosFontColor;
    DisplayText();
}

void TMoxDbBaseEdit::Change()
{
    // The typed value follows every change of the text; the conversion's
    // dataset calls may free the control. Text that does not convert (yet),
    // typed or pasted, keeps the last value: the exit reports it, once.
    const LifetimeWatch alive(this);
    if (!IsLoading()) {
        try {
            Convert2Value();
        } catch (const EConvertError&) {
        }
    }
    if (alive)
        inherited::Change();
}

void TMoxDbBaseEdit::DoEnter()
{
    const LifetimeWatch alive(this);
    inherited::DoEnter();
    if (alive)
        FConvertOK = false;
}

void TMoxDbBaseEdit::DoExit()
{
    FConvertOK = true;
    inherited::DoExit();
}

void TMoxDbBaseEdit::DoExitStart()
{
    const bool wasModified = GetModified();
    bool validate = true;
    const LifetimeWatch alive(this);
    if (Assigned(FOnExitStart)) {
        FOnExitStart(this, FStrValue, validate);
        if (!alive)
            return;
        FDataLink->Edit();
        if (alive)
            SetText(FStrValue);
        if (!alive)
            return;
    }
    if (!FIgnoreConvertError) {
        FExitValidating = validate;
        try {
            Convert2Value();
        } catch (const Exception&) {
            // A control that its own conversion's user code freed has
            // nothing left to report.
            if (!alive)
                return;
            FExitValidating = false;
            if (!Assigned(FOnConvertError))
                throw;
            FOnConvertError(this, GetStrValue());
            if (!alive)
                return;
            // The record stays as it was; a control being disabled or
            // hidden cannot take the focus back (CM_EXIT then shows it
            // unfocused).
            RefocusIfPossible();
            if (alive)
                FAbortExit = true;
            return;
        }
        if (!alive)
            return;
        FExitValidating = false;
        DisplayText();
        if (alive && (FBoundsEnabled || FYearValidation) && validate)
            DoBoundsValidation();
        if (!alive)
            return;
    }
    SetModified(wasModified);
}

void TMoxDbBaseEdit::DoBoundsValidation()
{
    if (!FBoundsEnabled)
        return;
    if (Assigned(FOnBoundsError))
        FOnBoundsError(this, GetStrValue(), FBoundError);
    else
        ErrorMsg(rsUnaccept);
}

}  // namespace moxlyr
