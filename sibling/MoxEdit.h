// The suite's plain (not data-aware) single-line edits: TMoxCustomEdit is
// their base, with the suite's look, null display and navigation keys and
// the text accessors GetStrValue/SetStrValue; TMoxLyrEdit is the text edit;
// TMoxBaseEdit is the validated base of the typed edits, with the exit
// protocol and the bounds report. They behave as their data-aware twins in
// MoxLyrDbEdit do, minus the binding, and share their parts
// (sibling/MoxEditCore.h).
#pragma once

#include "sibling/MoxEditCore.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxCustomEdit

class TMoxCustomEdit : public vcl::TCustomEdit, protected TMoxEditHost {
public:
    using inherited = vcl::TCustomEdit;

    explicit TMoxCustomEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetFlat() const { return FCore.Border.GetFlat(); }
    void SetFlat(bool Value) { FCore.SetFlat(Value); }
    bool GetLineEdit() const { return FCore.Border.GetLineEdit(); }
    void SetLineEdit(bool Value) { FCore.SetLineEdit(Value); }
    vcl::Integer GetFlatBorder() const { return FCore.Border.GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value) { FCore.SetFlatBorder(Value); }
    bool GetNumPadDecimal() const { return FCore.GetNumPadDecimal(); }
    void SetNumPadDecimal(bool Value) { FCore.SetNumPadDecimal(Value); }
    bool GetAllowKbdNull() const { return FCore.GetAllowKbdNull(); }
    void SetAllowKbdNull(bool Value) { FCore.SetAllowKbdNull(Value); }
    vcl::TAlignment GetAlignment() const { return FCore.GetAlignment(); }
    void SetAlignment(vcl::TAlignment Value) { FCore.SetAlignment(Value); }
    bool GetBlankWhenNull() const { return FCore.GetBlankWhenNull(); }
    void SetBlankWhenNull(bool Value) { FCore.SetBlankWhenNull(Value); }
    bool GetColor_Defaults() const { return FCore.Colors.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) { FCore.Colors.SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const { return FCore.Colors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FCore.Colors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FCore.Colors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FCore.Colors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FCore.Colors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FCore.Colors.SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const { return FCore.Colors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FCore.Colors.SetColorFocus(Value); }
    vcl::TColor GetColorRO() const { return FCore.Colors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FCore.Colors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FCore.Colors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FCore.Colors.SetColorRW(Value); }
    vcl::String GetNullStr() const { return FCore.GetNullStr(); }
    void SetNullStr(const vcl::String& Value) { FCore.SetNullStr(Value); }
    // The window is read-only exactly while the edit is.
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // Through the virtual GetStrValue and SetStrValue.
    vcl::String GetAsString() const;
    void SetAsString(const vcl::String& Value) { SetStrValue(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FCore.GetOnNull(); }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FCore.SetOnNull(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    bool GetIsNull() const { return FCore.IsNull; }
    // The edit's value becomes null (the null text shows) or stops being.
    void SetNull(bool Value) override;
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    void SelectNone() { FCore.SelectNone(); }
    bool IsClear() const { return FCore.IsClear(); }
    void UpdateColors() { FCore.UpdateColors(); }
    void FlattenControl() { FCore.FlattenControl(); }

    // The text accessors the typed edits and the super edit build on.
    vcl::String GetStrValue() override { return GetText(); }
    void SetStrValue(const vcl::String& Value) override { SetText(Value); }

    // Stored rules: the colours once they stopped following the suite
    // settings, the null text when it differs from MoxNullStr.
    bool IsColorStored() const { return FCore.Colors.IsStored(); }
    bool IsNullStrStored() const { return FCore.IsNullStrStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomEdit>& c);

protected:
    ~TMoxCustomEdit() override = default;

    // The plain edit's side of the parts.
    void DoExitStart() override {}
    void Convert2Value() override {}
    void DisplayText() override { FCore.ShowNull(); }
    void SetColors2Defaults() override { FCore.Colors.LoadSuiteColors(); }
    bool ValueReadOnly() const override { return FReadOnly; }
    bool BeginValueEdit() override { return !FReadOnly; }
    void MarkModified() override {}
    // Esc while MoxESCAsUndo is off: the text the edit had when it got the
    // focus.
    void RestoreValue() override { SetStrValue(FEntryText); }
    bool CanModifyValue() const override { return !FReadOnly; }
    // Nothing to store: the text is the value.
    void CommitValue() override {}

    void Loaded() override;
    void CreateParams(vcl::TCreateParams& Params) override;

    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;
    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void WMCut(vcl::TMessage& Message) override;
    void WMPaste(vcl::TMessage& Message) override;
    void WMUndo(vcl::TMessage& Message) override;
    void WMGetDlgCode(vcl::TMessage& Message) override;

    void DoEnter() override;
    void DoExit() override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    TMoxEditCore FCore{*this, *this};

private:
    bool FReadOnly = false;
    // The text on entry, which Esc brings back.
    vcl::String FEntryText;
};

// ---------------------------------------------------------------- TMoxLyrEdit

// The plain text edit: its text, trimmed and in proper case when asked once
// the user has changed it and leaves, and the focus moved on when it is full.
class TMoxLyrEdit : public TMoxCustomEdit {
public:
    using inherited = TMoxCustomEdit;

    explicit TMoxLyrEdit(vcl::TComponent* AOwner) : TMoxCustomEdit(AOwner) {}

    // Published.
    bool GetAutoAdvance() const { return FText.GetAutoAdvance(); }
    void SetAutoAdvance(bool Value) { FText.SetAutoAdvance(Value); }
    bool GetTrimTrailing() const { return FText.GetTrimTrailing(); }
    void SetTrimTrailing(bool Value) { FText.SetTrimTrailing(Value); }
    bool GetTrimLeading() const { return FText.GetTrimLeading(); }
    void SetTrimLeading(bool Value) { FText.SetTrimLeading(Value); }
    bool GetProperAdjust() const { return FText.GetProperAdjust(); }
    void SetProperAdjust(bool Value) { FText.SetProperAdjust(Value); }

    // Public. The text trimmed at both ends, and case-converted.
    vcl::String LowerText() const { return FText.LowerText(); }
    vcl::String UpperText() const { return FText.UpperText(); }
    vcl::String ProperText() const { return FText.ProperText(); }
    vcl::String TrimmedText() const { return FText.TrimmedText(); }

    // Its value is its text, which its form file keeps (a bound twin reads
    // its text from the field).
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLyrEdit>& c)
    {
        PublishTextEdit(c);
        c.Property("Text", &TMoxLyrEdit::GetText, &TMoxLyrEdit::SetText, vcl::String()).TypeName(vcl::CaptionType);
    }

protected:
    ~TMoxLyrEdit() override = default;

    // A text the user changed is tidied when the focus leaves; the null text
    // is no text to tidy.
    void CommitValue() override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    TMoxTextCore FText{*this, FCore};
};

// ---------------------------------------------------------------- TMoxBaseEdit

// The validated base of the plain typed edits: keeps the string image of
// the value, converts the text whenever it changes and when the focus
// leaves, reports conversion errors and bounds violations, and tells
// OnValueChange when the value it holds changes.
class TMoxBaseEdit : public TMoxCustomEdit {
public:
    using inherited = TMoxCustomEdit;

    static constexpr vcl::Byte BoundOk = TMoxTypedCore::BoundOk;
    static constexpr vcl::Byte BoundBelow = TMoxTypedCore::BoundBelow;
    static constexpr vcl::Byte BoundAbove = TMoxTypedCore::BoundAbove;

    explicit TMoxBaseEdit(vcl::TComponent* AOwner) : TMoxCustomEdit(AOwner) {}

    // Published.
    bool GetBoundsEnabled() const { return FTyped.GetBoundsEnabled(); }
    void SetBoundsEnabled(bool Value) { SetBoundsValidation(Value); }
    vcl::Integer GetMaxLength() const { return FTyped.GetMaxLength(); }
    void SetMaxLength(vcl::Integer Value) { FTyped.SetMaxLength(Value); }
    const TMoxBoundsValidationEvent& GetOnBoundsError() const { return FTyped.GetOnBoundsError(); }
    void SetOnBoundsError(const TMoxBoundsValidationEvent& Value) { FTyped.SetOnBoundsError(Value); }
    const TMoxExitStartEvent& GetOnExitStart() const { return FTyped.GetOnExitStart(); }
    void SetOnExitStart(const TMoxExitStartEvent& Value) { FTyped.SetOnExitStart(Value); }
    // Fired after the value the edit holds changed: typed, set by the
    // program, or made null.
    const vcl::TNotifyEvent& GetOnValueChange() const { return FOnValueChange; }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { FOnValueChange = Value; }

    // Published by the typed descendants.
    vcl::TColor GetColorFontNeg() const { return FTyped.GetColorFontNeg(); }
    void SetColorFontNeg(vcl::TColor Value) { FTyped.SetColorFontNeg(Value); }
    vcl::TColor GetColorFontPos() const { return FTyped.GetColorFontPos(); }
    void SetColorFontPos(vcl::TColor Value) { FTyped.SetColorFontPos(Value); }
    bool GetIgnoreConvertError() const { return FTyped.GetIgnoreConvertError(); }
    void SetIgnoreConvertError(bool Value) { FTyped.SetIgnoreConvertError(Value); }
    const TMoxConvertErrorEvent& GetOnConvertError() const { return FTyped.GetOnConvertError(); }
    void SetOnConvertError(const TMoxConvertErrorEvent& Value) { FTyped.SetOnConvertError(Value); }
    bool GetYearValidation() const { return FTyped.GetYearValidation(); }

    // Public.
    // False while the edit has the focus, True after it left.
    bool GetConvertOK() const { return FTyped.GetConvertOK(); }
    vcl::String GetStrValue() override { return FTyped.GetStrValue(); }
    void SetStrValue(const vcl::String& Value) override { FTyped.SetStrValue(Value); }
    void DisplayText() override { FTyped.DisplayText(); }
    virtual void SetBoundsValidation(bool Value) { FTyped.SetBoundsEnabled(Value); }

    // The font colours are stored as the other colours are.
    bool IsFontColorStored() const { return IsColorStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBaseEdit>& c);

protected:
    ~TMoxBaseEdit() override = default;

    void DoBoundsValidation() override { FTyped.ReportUnacceptable(); }
    void SetColors2Defaults() override;
    void DoExitStart() override { FTyped.DoExitStart(); }
    void ValueChanged() override;
    void DoEnter() override;
    void DoExit() override;
    void Change() override;

    // For the date edits, whose BoundsYearEnable also enables the check.
    void SetYearValidation(bool Value) { FTyped.SetYearValidation(Value); }

    TMoxTypedCore FTyped{*this, *this, FCore};

private:
    vcl::TNotifyEvent FOnValueChange;
};

}  // namespace moxlyr
