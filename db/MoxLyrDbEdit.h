// The data-aware edit core: TMoxDbCustomEdit binds a single-line edit to one
// field and fixes what every data-aware control of the suite shares (the
// binding, null display and keyboard null, the colour set, flat borders,
// navigation keys); TMoxLyrDbEdit is the plain text edit; TMoxDbBaseEdit is
// the validated base of the typed edits, with its exit protocol and bounds
// reporting.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "sibling/MoxColors.h"
#include "sibling/MoxTypes.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <initializer_list>
#include <memory>

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbCustomEdit

class TMoxDbCustomEdit : public vcl::TCustomEdit {
public:
    using inherited = vcl::TCustomEdit;

    static constexpr bool DefaultFlat = TMoxFlatBorder::DefaultFlat;
    static constexpr bool DefaultLineEdit = TMoxFlatBorder::DefaultLineEdit;
    static constexpr vcl::Integer DefaultFlatBorder = TMoxFlatBorder::DefaultFlatBorder;
    static constexpr bool DefaultNumPadDecimal = false;
    static constexpr bool DefaultAllowKbdNull = true;
    static constexpr vcl::TAlignment DefaultAlignment = vcl::taLeftJustify;
    static constexpr bool DefaultBlankWhenNull = false;
    static constexpr vcl::TColor DefaultColorBorderFocus = TMoxColorSet::DefaultColorBorderFocus;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = TMoxColorSet::DefaultColorBorderUnfocus;
    static constexpr vcl::TColor DefaultColorDisabled = TMoxColorSet::DefaultColorDisabled;
    static constexpr vcl::TColor DefaultColorFocus = TMoxColorSet::DefaultColorFocus;
    static constexpr vcl::TColor DefaultColorRO = TMoxColorSet::DefaultColorRO;
    static constexpr vcl::TColor DefaultColorRW = TMoxColorSet::DefaultColorRW;
    static constexpr bool DefaultReadOnly = false;

    explicit TMoxDbCustomEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetFlat() const { return FBorder.GetFlat(); }
    void SetFlat(bool Value);
    bool GetLineEdit() const { return FBorder.GetLineEdit(); }
    void SetLineEdit(bool Value);
    vcl::Integer GetFlatBorder() const { return FBorder.GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value);
    bool GetNumPadDecimal() const { return FNumPadDecimal; }
    void SetNumPadDecimal(bool Value) { FNumPadDecimal = Value; }
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
    vcl::TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(vcl::TAlignment Value);
    bool GetBlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);
    bool GetColor_Defaults() const { return FColors.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) { FColors.SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const { return FColors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FColors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FColors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FColors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FColors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FColors.SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const { return FColors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FColors.SetColorFocus(Value); }
    vcl::TColor GetColorRO() const { return FColors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FColors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FColors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FColors.SetColorRW(Value); }
    vcl::String GetDataField() const { return FBinding.GetDataField(); }
    vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }
    vcl::String GetNullStr() const { return FNullStr; }
    void SetNullStr(const vcl::String& Value);
    // The control's own read-only flag, kept in the data link; the window's
    // read-only state (the inherited one) follows the dataset's editing.
    bool GetReadOnly() const { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value);
    // AsString: through the virtual GetStrValue and SetStrValue.
    vcl::String GetAsString() const;
    void SetAsString(const vcl::String& Value) { SetStrValue(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FOnNull; }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FOnNull = Value; }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }

    // Public.
    // The bound field; nullptr when unbound or inactive.
    vcl::TField* GetField() const { return FBinding.GetField(); }
    bool GetIsNull() const { return FIsNull; }
    void SetNull(bool Value);
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    void SelectNone();
    bool IsClear();
    void UpdateColors();
    void FlattenControl();
    void ResetMaxLength();
    // Right-to-left when the locale is and the field's alignment may mirror.
    bool UseRightToLeftAlignment() const;
    // The control itself as the action's target, else its data source.
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCustomEdit>& c);

    // Virtual methods introduced here, in slot order.
protected:
    virtual void DoExitStart() {}
    virtual void Convert2Value() {}
    virtual void DisplayText();

public:
    virtual void SetDataField(const vcl::String& Value);
    virtual vcl::String GetStrValue() { return GetText(); }
    virtual void SetStrValue(const vcl::String& Value) { SetText(Value); }

protected:
    virtual void ActiveChange(vcl::TObject* Sender);
    virtual void DataChange(vcl::TObject* Sender);
    virtual void EditingChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);
    virtual void SetColors2Defaults();

    ~TMoxDbCustomEdit() override;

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
    // The colour properties are stored only once they stopped following the
    // suite settings.
    bool IsColorStored() const { return FColors.IsStored(); }
    // Sends WM_NEXTDLGCTL to the parent form; false when there is none.
    bool MoveFocus(bool Previous);
    // The focus back to a control whose exit failed, when it can take it:
    // false for a control being disabled or hidden. TakeFocusBack also
    // selects the text for correction.
    bool TakeFocusBack();
    bool RefocusIfPossible();
    TMoxFieldBinding FBinding;
    // The binding's link, as the descendants reach it.
    vcl::TFieldDataLink* const FDataLink;
    TMoxColorSet FColors;
    TMoxFlatBorder FBorder;
    bool FIsNull = false;
    bool FFocused = false;
    bool FMouseOver = false;
    bool FUpdating = false;
    bool FInDataChange = false;
    bool FNoRedisplay = false;
    bool FDecimalKeyPending = false;
    // Characters typing may insert; descendants narrow it in their
    // constructors. Empty: every printable character is refused.
    vcl::TSysCharSet FValidChars{{' ', '\xFF'}};
    // Set by a DoExitStart that handed the focus back to the control after
    // dealing with the text itself: CM_EXIT then stops before the record
    // is updated.
    bool FAbortExit = false;

private:
    void SetFocused(bool Value);
    // ColorRW clNone: the control takes its parent's colour afresh.
    void TakeParentColor();
    // ColorDisabled changed: the enabled-change handling repaints a
    // disabled control.
    void DisabledColorChanged();
    bool IsNullStrStored() const;

    bool FNumPadDecimal = DefaultNumPadDecimal;
    bool FAllowKbdNull = DefaultAllowKbdNull;
    vcl::TAlignment FAlignment = DefaultAlignment;
    bool FBlankWhenNull = DefaultBlankWhenNull;
    vcl::String FNullStr;
    vcl::TNotifyEvent FOnNull;
    vcl::TNotifyEvent FOnMouseEnter;
    vcl::TNotifyEvent FOnMouseExit;
    // Inside CM_EXIT, and whether the focus came back (CM_ENTER) meanwhile.
    bool FExiting = false;
    bool FFocusReturned = false;
};

// ---------------------------------------------------------------- TMoxLyrDbEdit

// The plain data-aware text edit: writes the field's text, trimmed and in
// proper case when asked, and can move on when the text is full.
class TMoxLyrDbEdit : public TMoxDbCustomEdit {
public:
    using inherited = TMoxDbCustomEdit;

    static constexpr bool DefaultAutoAdvance = false;
    static constexpr bool DefaultTrimTrailing = true;
    static constexpr bool DefaultTrimLeading = false;
    static constexpr bool DefaultProperAdjust = false;

    explicit TMoxLyrDbEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetAutoAdvance() const { return FAutoAdvance; }
    void SetAutoAdvance(bool Value) { FAutoAdvance = Value; }
    bool GetTrimTrailing() const { return FTrimTrailing; }
    void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
    bool GetTrimLeading() const { return FTrimLeading; }
    void SetTrimLeading(bool Value) { FTrimLeading = Value; }
    bool GetProperAdjust() const { return FProperAdjust; }
    void SetProperAdjust(bool Value) { FProperAdjust = Value; }

    // Public. The text trimmed at both ends, and case-converted.
    vcl::String LowerText();
    vcl::String UpperText();
    vcl::String ProperText();
    vcl::String TrimmedText();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLyrDbEdit>& c);

protected:
    ~TMoxLyrDbEdit() override = default;

    void UpdateData(vcl::TObject* Sender) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

private:
    bool FAutoAdvance = DefaultAutoAdvance;
    bool FTrimTrailing = DefaultTrimTrailing;
    bool FTrimLeading = DefaultTrimLeading;
    bool FProperAdjust = DefaultProperAdjust;
};

// ---------------------------------------------------------------- TMoxDbBaseEdit

// The validated base of the typed edits: keeps the string image of the
// value, converts the text whenever it changes and when the focus leaves,
// and reports conversion errors and bounds violations.
class TMoxDbBaseEdit : public TMoxDbCustomEdit {
public:
    using inherited = TMoxDbCustomEdit;

    static constexpr bool DefaultBoundsEnabled = false;
    static constexpr vcl::TColor DefaultColorFontNeg = vcl::clWindowText;
    static constexpr vcl::TColor DefaultColorFontPos = vcl::clWindowText;
    static constexpr vcl::Integer DefaultWidth = 81;

    // The kinds of bounds violation passed to OnBoundsError.
    static constexpr vcl::Byte BoundOk = 0;
    static constexpr vcl::Byte BoundBelow = 1;
    static constexpr vcl::Byte BoundAbove = 2;

    explicit TMoxDbBaseEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetBoundsEnabled() const { return FBoundsEnabled; }
    void SetBoundsEnabled(bool Value) { SetBoundsValidation(Value); }
    // The window's length limit (cached in FMaxLength).
    vcl::Integer GetMaxLength() const;
    void SetMaxLength(vcl::Integer Value);
    const TMoxBoundsValidationEvent& GetOnBoundsError() const { return FOnBoundsError; }
    void SetOnBoundsError(const TMoxBoundsValidationEvent& Value) { FOnBoundsError = Value; }
    const TMoxExitStartEvent& GetOnExitStart() const { return FOnExitStart; }
    void SetOnExitStart(const TMoxExitStartEvent& Value) { FOnExitStart = Value; }

    // Published by the typed descendants.
    vcl::TColor GetColorFontNeg() const { return FColorFontNeg; }
    void SetColorFontNeg(vcl::TColor Value);
    vcl::TColor GetColorFontPos() const { return FColorFontPos; }
    void SetColorFontPos(vcl::TColor Value);
    bool GetIgnoreConvertError() const { return FIgnoreConvertError; }
    void SetIgnoreConvertError(bool Value) { FIgnoreConvertError = Value; }
    const TMoxConvertErrorEvent& GetOnConvertError() const { return FOnConvertError; }
    void SetOnConvertError(const TMoxConvertErrorEvent& Value) { FOnConvertError = Value; }
    bool GetYearValidation() const { return FYearValidation; }

    // Public.
    // False while the control has the focus, True after it left.
    bool GetConvertOK() const { return FConvertOK; }
    vcl::String GetStrValue() override;
    void SetStrValue(const vcl::String& Value) override;
    void DisplayText() override;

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

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbBaseEdit>& c);

    // Virtual methods introduced here, in slot order.
protected:
    virtual void DoBoundsValidation();

public:
    virtual void SetBoundsValidation(bool Value) { FBoundsEnabled = Value; }

protected:
    ~TMoxDbBaseEdit() override = default;

    void SetColors2Defaults() override;
    void DoExitStart() override;
    void DoEnter() override;
    void DoExit() override;
    void Change() override;

    // Stored by the descendants that publish the font colours.
    bool IsFontColorStored() const { return IsColorStored(); }
    // For the date edits, whose BoundsYearEnable also enables the check.
    void SetYearValidation(bool Value) { FYearValidation = Value; }

    vcl::String FStrValue;
    vcl::Byte FBoundError = BoundOk;
    bool FExitValidating = false;
    mutable vcl::Integer FMaxLength = 0;

private:
    bool FBoundsEnabled = DefaultBoundsEnabled;
    vcl::TColor FColorFontNeg = DefaultColorFontNeg;
    vcl::TColor FColorFontPos = DefaultColorFontPos;
    bool FIgnoreConvertError = false;
    bool FYearValidation = false;
    bool FConvertOK = true;
    TMoxBoundsValidationEvent FOnBoundsError;
    TMoxExitStartEvent FOnExitStart;
    TMoxConvertErrorEvent FOnConvertError;
};

}  // namespace moxlyr
