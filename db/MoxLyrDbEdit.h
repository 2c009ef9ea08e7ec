// The data-aware edit core: TMoxDbCustomEdit binds a single-line edit to one
// field and fixes what every data-aware control of the suite shares (the
// binding, null display and keyboard null, the colour set, flat borders,
// navigation keys); TMoxLyrDbEdit is the plain text edit; TMoxDbBaseEdit is
// the validated base of the typed edits, with its exit protocol and bounds
// reporting. The behaviour they share with their plain twins of the sibling
// package (TMoxCustomEdit, TMoxLyrEdit, TMoxBaseEdit) is in the edit parts
// (sibling/MoxEditCore.h); these classes add the binding.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxEditCore.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbCustomEdit

class TMoxDbCustomEdit : public vcl::TCustomEdit, protected TMoxEditHost {
public:
    using inherited = vcl::TCustomEdit;

    static constexpr bool DefaultFlat = TMoxFlatBorder::DefaultFlat;
    static constexpr bool DefaultLineEdit = TMoxFlatBorder::DefaultLineEdit;
    static constexpr vcl::Integer DefaultFlatBorder = TMoxFlatBorder::DefaultFlatBorder;
    static constexpr bool DefaultNumPadDecimal = TMoxEditCore::DefaultNumPadDecimal;
    static constexpr bool DefaultAllowKbdNull = TMoxEditCore::DefaultAllowKbdNull;
    static constexpr vcl::TAlignment DefaultAlignment = TMoxEditCore::DefaultAlignment;
    static constexpr bool DefaultBlankWhenNull = TMoxEditCore::DefaultBlankWhenNull;
    static constexpr vcl::TColor DefaultColorBorderFocus = TMoxColorSet::DefaultColorBorderFocus;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = TMoxColorSet::DefaultColorBorderUnfocus;
    static constexpr vcl::TColor DefaultColorDisabled = TMoxColorSet::DefaultColorDisabled;
    static constexpr vcl::TColor DefaultColorFocus = TMoxColorSet::DefaultColorFocus;
    static constexpr vcl::TColor DefaultColorRO = TMoxColorSet::DefaultColorRO;
    static constexpr vcl::TColor DefaultColorRW = TMoxColorSet::DefaultColorRW;
    static constexpr bool DefaultReadOnly = false;

    explicit TMoxDbCustomEdit(vcl::TComponent* AOwner);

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
    vcl::String GetDataField() const { return FBinding.GetDataField(); }
    vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }
    vcl::String GetNullStr() const { return FCore.GetNullStr(); }
    void SetNullStr(const vcl::String& Value) { FCore.SetNullStr(Value); }
    // The control's own read-only flag, kept in the data link; the window's
    // read-only state (the inherited one) follows the dataset's editing.
    bool GetReadOnly() const { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value);
    // AsString: through the virtual GetStrValue and SetStrValue.
    vcl::String GetAsString() const;
    void SetAsString(const vcl::String& Value) { SetStrValue(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FCore.GetOnNull(); }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FCore.SetOnNull(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    // The bound field; nullptr when unbound or inactive.
    vcl::TField* GetField() const { return FBinding.GetField(); }
    bool GetIsNull() const { return FCore.IsNull; }
    // A null is refused silently for a required field and ignored without
    // a field; otherwise the field is cleared at once.
    void SetNull(bool Value) override;
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    void SelectNone() { FCore.SelectNone(); }
    bool IsClear() const { return FCore.IsClear(); }
    void UpdateColors() { FCore.UpdateColors(); }
    void FlattenControl() { FCore.FlattenControl(); }
    void ResetMaxLength();
    // Right-to-left when the locale is and the field's alignment may mirror.
    bool UseRightToLeftAlignment() const;
    // The control itself as the action's target, else its data source.
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;

    // Stored rules: the colours once they stopped following the suite
    // settings, the null text when it differs from MoxNullStr.
    bool IsColorStored() const { return FCore.Colors.IsStored(); }
    bool IsNullStrStored() const { return FCore.IsNullStrStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCustomEdit>& c);

    // Virtual methods introduced here, in slot order.
protected:
    void DoExitStart() override {}
    void Convert2Value() override {}
    void DisplayText() override { FCore.ShowNull(); }

public:
    virtual void SetDataField(const vcl::String& Value);
    vcl::String GetStrValue() override { return GetText(); }
    void SetStrValue(const vcl::String& Value) override { SetText(Value); }

protected:
    virtual void ActiveChange(vcl::TObject* Sender);
    virtual void DataChange(vcl::TObject* Sender);
    virtual void EditingChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);
    void SetColors2Defaults() override { FCore.Colors.LoadSuiteColors(); }

    ~TMoxDbCustomEdit() override;

    // The data-aware side of the parts.
    bool ValueReadOnly() const override { return GetReadOnly(); }
    bool ReadingValue() const override { return FInDataChange; }
    bool BeginValueEdit() override { return FDataLink->Edit(); }
    void MarkModified() override { FDataLink->Modified(); }
    // Esc while MoxESCAsUndo is off: the field's value is shown again.
    void RestoreValue() override { FDataLink->Reset(); }
    bool CanModifyValue() const override { return FDataLink->GetCanModify(); }
    // The record is written, once more after Edit when that fails.
    void CommitValue() override;

    void Loaded() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void CreateParams(vcl::TCreateParams& Params) override;

    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;
    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;
    void WMCut(vcl::TMessage& Message) override;
    void WMPaste(vcl::TMessage& Message) override;
    void WMUndo(vcl::TMessage& Message) override;
    void WMGetDlgCode(vcl::TMessage& Message) override;

    void DoEnter() override;
    void DoExit() override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void Change() override;

    bool IsDesigning() const { return GetComponentState().Contains(vcl::csDesigning); }
    bool IsLoading() const { return GetComponentState().Contains(vcl::csLoading); }

    TMoxFieldBinding FBinding;
    // The binding's link, as the descendants reach it.
    vcl::TFieldDataLink* const FDataLink;
    // The look, the null state, the keys and the focus sequence; descendants
    // read and set its state (FCore.IsNull, FCore.ValidChars ...).
    TMoxEditCore FCore{*this, *this};
    // True while DataChange runs: what the control writes then is the
    // field's value, not a change.
    bool FInDataChange = false;
};

// ---------------------------------------------------------------- TMoxLyrDbEdit

// The plain data-aware text edit: writes the field's text, trimmed and in
// proper case when asked, and can move on when the text is full.
class TMoxLyrDbEdit : public TMoxDbCustomEdit {
public:
    using inherited = TMoxDbCustomEdit;

    static constexpr bool DefaultAutoAdvance = TMoxTextCore::DefaultAutoAdvance;
    static constexpr bool DefaultTrimTrailing = TMoxTextCore::DefaultTrimTrailing;
    static constexpr bool DefaultTrimLeading = TMoxTextCore::DefaultTrimLeading;
    static constexpr bool DefaultProperAdjust = TMoxTextCore::DefaultProperAdjust;

    explicit TMoxLyrDbEdit(vcl::TComponent* AOwner) : TMoxDbCustomEdit(AOwner) {}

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
    vcl::String LowerText() { return FText.LowerText(); }
    vcl::String UpperText() { return FText.UpperText(); }
    vcl::String ProperText() { return FText.ProperText(); }
    vcl::String TrimmedText() { return FText.TrimmedText(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLyrDbEdit>& c) { PublishTextEdit(c); }

protected:
    ~TMoxLyrDbEdit() override = default;

    void UpdateData(vcl::TObject* Sender) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    TMoxTextCore FText{*this, FCore};
};

// ---------------------------------------------------------------- TMoxDbBaseEdit

// The validated base of the typed edits: keeps the string image of the
// value, converts the text whenever it changes and when the focus leaves,
// and reports conversion errors and bounds violations.
class TMoxDbBaseEdit : public TMoxDbCustomEdit {
public:
    using inherited = TMoxDbCustomEdit;

    static constexpr bool DefaultBoundsEnabled = TMoxTypedCore::DefaultBoundsEnabled;
    static constexpr vcl::TColor DefaultColorFontNeg = TMoxTypedCore::DefaultColorFontNeg;
    static constexpr vcl::TColor DefaultColorFontPos = TMoxTypedCore::DefaultColorFontPos;
    static constexpr vcl::Integer DefaultWidth = TMoxTypedCore::DefaultWidth;

    // The kinds of bounds violation passed to OnBoundsError.
    static constexpr vcl::Byte BoundOk = TMoxTypedCore::BoundOk;
    static constexpr vcl::Byte BoundBelow = TMoxTypedCore::BoundBelow;
    static constexpr vcl::Byte BoundAbove = TMoxTypedCore::BoundAbove;

    explicit TMoxDbBaseEdit(vcl::TComponent* AOwner) : TMoxDbCustomEdit(AOwner) {}

    // Published.
    bool GetBoundsEnabled() const { return FTyped.GetBoundsEnabled(); }
    void SetBoundsEnabled(bool Value) { SetBoundsValidation(Value); }
    // The window's length limit.
    vcl::Integer GetMaxLength() const { return FTyped.GetMaxLength(); }
    void SetMaxLength(vcl::Integer Value) { FTyped.SetMaxLength(Value); }
    const TMoxBoundsValidationEvent& GetOnBoundsError() const { return FTyped.GetOnBoundsError(); }
    void SetOnBoundsError(const TMoxBoundsValidationEvent& Value) { FTyped.SetOnBoundsError(Value); }
    const TMoxExitStartEvent& GetOnExitStart() const { return FTyped.GetOnExitStart(); }
    void SetOnExitStart(const TMoxExitStartEvent& Value) { FTyped.SetOnExitStart(Value); }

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
    // False while the control has the focus, True after it left.
    bool GetConvertOK() const { return FTyped.GetConvertOK(); }
    vcl::String GetStrValue() override { return FTyped.GetStrValue(); }
    void SetStrValue(const vcl::String& Value) override { FTyped.SetStrValue(Value); }
    void DisplayText() override { FTyped.DisplayText(); }

    // Field-type tests: False without a name, a link, a dataset or an
    // active dataset; a name the dataset lacks raises its field-not-found
    // error.
    bool IsIntegerField(const vcl::String& FieldName) const { return FBinding.IsIntegerField(FieldName); }
    bool IsFloatField(const vcl::String& FieldName) const { return FBinding.IsFloatField(FieldName); }
    bool IsCurrencyField(const vcl::String& FieldName) const { return FBinding.IsCurrencyField(FieldName); }
    bool IsMoxCurrencyField(const vcl::String& FieldName) const { return FBinding.IsMoxCurrencyField(FieldName); }
    bool IsStringField(const vcl::String& FieldName) const { return FBinding.IsStringField(FieldName); }
    bool IsDateField(const vcl::String& FieldName) const { return FBinding.IsDateField(FieldName); }
    bool IsTimeField(const vcl::String& FieldName) const { return FBinding.IsTimeField(FieldName); }
    bool IsDateTimeField(const vcl::String& FieldName) const { return FBinding.IsDateTimeField(FieldName); }

    // The font colours are stored as the other colours are.
    bool IsFontColorStored() const { return IsColorStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbBaseEdit>& c) { PublishTypedEdit(c); }

    // Virtual methods introduced here, in slot order.
protected:
    void DoBoundsValidation() override { FTyped.ReportUnacceptable(); }

public:
    virtual void SetBoundsValidation(bool Value) { FTyped.SetBoundsEnabled(Value); }

protected:
    ~TMoxDbBaseEdit() override = default;

    void SetColors2Defaults() override;
    void DoExitStart() override { FTyped.DoExitStart(); }
    void DoEnter() override;
    void DoExit() override;
    void Change() override;

    // For the date edits, whose BoundsYearEnable also enables the check.
    void SetYearValidation(bool Value) { FTyped.SetYearValidation(Value); }

    // Binding a typed edit: a field of the wrong type is refused with
    // EInvalidFieldType carrying Message, when the name is set on an active
    // link and when the dataset opens with it.
    using FieldTest = bool (TMoxDbBaseEdit::*)(const vcl::String&) const;
    void BindField(const vcl::String& Value, FieldTest Accepts, const vcl::String& Message);
    void CheckBoundField(FieldTest Accepts, const vcl::String& Message);
    // Reads the field: its type checked, the null flag, then Load (with
    // nullptr for a null field), then the display; without a field, the
    // name while designing.
    void ReadField(FieldTest Accepts, const vcl::String& Message, const std::function<void(const vcl::TField*)>& Load);

    // The string image, the exit protocol and the bounds report;
    // descendants read and set its state (FTyped.StrValue,
    // FTyped.BoundError, FTyped.ExitValidating).
    TMoxTypedCore FTyped{*this, *this, FCore};
};

}  // namespace moxlyr
