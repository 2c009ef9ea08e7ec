// The plain edits for calendar values: a month, a weekday, a year, a date
// and a time of day, twins of the data-aware edits of MoxLyrDbDateTimeEdit
// on the same value parts (sibling/MoxDateTimeValues.h), each holding its
// value in a published property. TMoxBaseDateTimeEdit is the composite of
// a date part and a time part; TMoxDateTimeEdit publishes its value.
#pragma once

#include "sibling/MoxDateTimeValues.h"
#include "sibling/MoxEdit.h"
#include "sibling/MoxPanels.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxMonthEdit

class TMoxMonthEdit : public TMoxBaseEdit, public TMoxMonthValue {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxMonthEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowMonth(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMonthEdit>& c);

protected:
    ~TMoxMonthEdit() override = default;

    void Convert2Value() override { ReadMonth(); }
    void DoBoundsValidation() override { CheckMonthBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxDOWEdit

class TMoxDOWEdit : public TMoxBaseEdit, public TMoxDOWValue {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxDOWEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowDOW(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDOWEdit>& c);

protected:
    ~TMoxDOWEdit() override = default;

    void Convert2Value() override { ReadDOW(); }
    void DoBoundsValidation() override { CheckDOWBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxYearEdit

class TMoxYearEdit : public TMoxBaseEdit, public virtual TMoxYearValue {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxYearEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowYear(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxYearEdit>& c);

protected:
    ~TMoxYearEdit() override = default;

    void Convert2Value() override { ReadYear(); }
    void DoBoundsValidation() override { CheckYearBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxDateEdit

class TMoxDateEdit : public TMoxYearEdit, public TMoxDateValue {
public:
    using inherited = TMoxYearEdit;

    explicit TMoxDateEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowDate(); }
    // BoundsEnabled set True ends the year validation.
    void SetBoundsValidation(bool Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDateEdit>& c);

protected:
    ~TMoxDateEdit() override = default;

    void Convert2Value() override { ReadDate(); }
    void DoBoundsValidation() override { CheckDateBounds(); }
};

// ---------------------------------------------------------------- TMoxTimeEdit

class TMoxTimeEdit : public TMoxBaseEdit, public TMoxTimeValue {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxTimeEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowTime(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTimeEdit>& c);

protected:
    ~TMoxTimeEdit() override = default;

    void Convert2Value() override { ReadTime(); }
    void DoBoundsValidation() override { CheckTimeBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxBaseDateTimeEdit

// A date and a time of day side by side: the date part (a TMoxDateEdit) at
// the left and the time part (a TMoxTimeEdit) at the right own their
// display, parsing, colours and keys; the composite holds what the two make
// together: the date-time, the null state and read-only. A change in either
// part runs DoChange (0 the date part, 1 the time part), a part that loses
// the focus DoDateExit or DoTimeExit. The parts are the composite's own and
// are not written to form files; its properties reach them.
class TMoxBaseDateTimeEdit : public TMoxCustomPanel {
public:
    using inherited = TMoxCustomPanel;

    static constexpr vcl::Integer DefaultWidth = 172;
    static constexpr vcl::Integer DefaultHeight = 21;
    // The gap between the parts.
    static constexpr vcl::Integer PartGap = 2;

    explicit TMoxBaseDateTimeEdit(vcl::TComponent* AOwner);

    // Published: the parts' formats and the year rule of the date part.
    TMoxDateFormatType GetDateFormatType() const { return FDateEdit->GetFormatType(); }
    void SetDateFormatType(TMoxDateFormatType Value) { FDateEdit->SetFormatType(Value); }
    vcl::String GetDateFormat() const { return FDateEdit->GetFormat(); }
    void SetDateFormat(const vcl::String& Value) { FDateEdit->SetFormat(Value); }
    TMoxTimeFormatType GetTimeFormatType() const { return FTimeEdit->GetFormatType(); }
    void SetTimeFormatType(TMoxTimeFormatType Value) { FTimeEdit->SetFormatType(Value); }
    vcl::String GetTimeFormat() const { return FTimeEdit->GetFormat(); }
    void SetTimeFormat(const vcl::String& Value) { FTimeEdit->SetFormat(Value); }
    vcl::Word GetYearCutoff() const { return FDateEdit->GetYearCutoff(); }
    void SetYearCutoff(vcl::Word Value) { FDateEdit->SetYearCutoff(Value); }
    TMox2DigitYr GetYearDigitType() const { return FDateEdit->GetYearDigitType(); }
    void SetYearDigitType(TMox2DigitYr Value) { FDateEdit->SetYearDigitType(Value); }
    // The null display and the keyboard null of both parts.
    bool GetBlankWhenNull() const { return FDateEdit->GetBlankWhenNull(); }
    void SetBlankWhenNull(bool Value);
    vcl::String GetNullStr() const { return FDateEdit->GetNullStr(); }
    void SetNullStr(const vcl::String& Value);
    bool GetAllowKbdNull() const { return FDateEdit->GetAllowKbdNull(); }
    void SetAllowKbdNull(bool Value);
    // The look of both parts.
    bool GetFlat() const { return FDateEdit->GetFlat(); }
    void SetFlat(bool Value);
    bool GetLineEdit() const { return FDateEdit->GetLineEdit(); }
    void SetLineEdit(bool Value);
    vcl::Integer GetFlatBorder() const { return FDateEdit->GetFlatBorder(); }
    void SetFlatBorder(vcl::Integer Value);
    bool GetColor_Defaults() const override { return FDateEdit->GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) override;
    vcl::TColor GetColorBorderFocus() const { return FDateEdit->GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value);
    vcl::TColor GetColorBorderUnfocus() const { return FDateEdit->GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value);
    vcl::TColor GetColorDisabled() const { return FDateEdit->GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value);
    vcl::TColor GetColorFocus() const { return FDateEdit->GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value);
    vcl::TColor GetColorRO() const { return FDateEdit->GetColorRO(); }
    void SetColorRO(vcl::TColor Value);
    vcl::TColor GetColorRW() const { return FDateEdit->GetColorRW(); }
    void SetColorRW(vcl::TColor Value);
    const TMoxChangeEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TMoxChangeEvent& Value) { FOnChange = Value; }
    const vcl::TNotifyEvent& GetOnDateExit() const { return FOnDateExit; }
    void SetOnDateExit(const vcl::TNotifyEvent& Value) { FOnDateExit = Value; }
    const vcl::TNotifyEvent& GetOnTimeExit() const { return FOnTimeExit; }
    void SetOnTimeExit(const vcl::TNotifyEvent& Value) { FOnTimeExit = Value; }

    // Public. The date part's whole days with the time part's time of day.
    vcl::TDateTime GetDateTime() const;
    // Shows the date in the date part and the time of day in the time part.
    void SetDateTime(vcl::TDateTime Value);
    bool GetIsNull() const { return FIsNull; }
    TMoxDateEdit* GetDateEdit() const { return FDateEdit; }
    TMoxTimeEdit* GetTimeEdit() const { return FTimeEdit; }
    // The parts come from the constructor, not from the form file.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;

    bool IsColorStored() const { return FDateEdit->IsColorStored(); }
    bool IsNullStrStored() const { return FDateEdit->IsNullStrStored(); }
    bool IsDateFormatStored() const { return GetDateFormatType() == dfCustomDate; }
    bool IsTimeFormatStored() const { return GetTimeFormatType() == tfCustomTime; }
    bool IsYearCutoffStored() const { return GetYearCutoff() != Mox2DigitCutOff; }
    bool IsYearDigitTypeStored() const { return GetYearDigitType() != Mox2DigitYr; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBaseDateTimeEdit>& c);

    // Virtual methods introduced here, in slot order.
protected:
    // A part changed (Index 0 the date, 1 the time): fires OnChange.
    virtual void DoChange(vcl::Integer Index);
    // A part lost the focus: fires OnDateExit or OnTimeExit.
    virtual void DoDateExit();
    virtual void DoTimeExit();

public:
    // Both parts show the null text (True) or their values again (False).
    virtual void SetNull(bool Value);
    virtual bool GetReadOnly() const { return FReadOnly; }
    // Both parts refuse typing while read-only.
    virtual void SetReadOnly(bool Value);

protected:
    ~TMoxBaseDateTimeEdit() override = default;

    // The parts' events are let go first: their exit handling must not
    // reach a composite that is going.
    void BeforeDestruction() override;
    // Focused itself, the composite hands the focus on to the date part.
    void DoEnter() override;
    // The parts share the width as at the default width, with a gap.
    void Resize() override;
    void CMFontChanged(vcl::TMessage& Message) override;

private:
    // Each property of the look and the null display goes to both parts.
    template <class V>
    void SetBoth(void (TMoxCustomEdit::*Setter)(V), V Value);
    void PartChange(vcl::TObject* Sender);
    void PartNull(vcl::TObject* Sender);
    void DateExit(vcl::TObject*) { DoDateExit(); }
    void TimeExit(vcl::TObject*) { DoTimeExit(); }

    TMoxDateEdit* FDateEdit;
    TMoxTimeEdit* FTimeEdit;
    bool FIsNull = false;
    bool FReadOnly = false;
    TMoxChangeEvent FOnChange;
    vcl::TNotifyEvent FOnDateExit;
    vcl::TNotifyEvent FOnTimeExit;
};

// ---------------------------------------------------------------- TMoxDateTimeEdit

// The composite with its value published.
class TMoxDateTimeEdit : public TMoxBaseDateTimeEdit {
public:
    using inherited = TMoxBaseDateTimeEdit;

    explicit TMoxDateTimeEdit(vcl::TComponent* AOwner) : TMoxBaseDateTimeEdit(AOwner) {}

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDateTimeEdit>& c);

protected:
    ~TMoxDateTimeEdit() override = default;
};

}  // namespace moxlyr
