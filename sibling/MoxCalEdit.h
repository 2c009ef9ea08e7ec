// The calendar edits: a date edit with a button at its right that pops up
// a month calendar on the edit's date (also on Alt+Down in the edit); the
// day the user confirms goes back into the edit through its value setter.
// TMoxCalEditBase is what every calendar edit is, plain or data-aware;
// TMoxCalEditOf<E> puts it around a date edit class E. The plain twin is
// TMoxCalEdit.
#pragma once

#include "sibling/MoxCalEditCore.h"
#include "sibling/MoxEditCore.h"
#include "sibling/MoxDateTimeEdit.h"

namespace moxlyr {

class TMoxCalEditBase : public TMoxDropDownEdit {
public:
    using inherited = TMoxDropDownEdit;

    static constexpr vcl::Integer DefaultWidth = 100;
    static constexpr vcl::Integer EditWidth = 79;

    // Published.
    TMoxCalendar* GetCalendarControl() const { return FCal.GetCalendarControl(); }
    void SetCalendarControl(TMoxCalendar* Value) { FCal.SetCalendarControl(Value); }
    TMoxDateFormatType GetFormatType() const { return FDate->GetFormatType(); }
    void SetFormatType(TMoxDateFormatType Value) { FDate->SetFormatType(Value); }
    vcl::TDate GetBoundLower() const { return FDate->GetBoundLower(); }
    void SetBoundLower(vcl::TDate Value) { FDate->SetBoundLower(Value); }
    vcl::TDate GetBoundUpper() const { return FDate->GetBoundUpper(); }
    void SetBoundUpper(vcl::TDate Value) { FDate->SetBoundUpper(Value); }
    // The edit's flat look: the composite's FlatEdit under the name Flat.
    bool GetFlat() const { return GetFlatEdit(); }
    void SetFlat(bool Value) { SetFlatEdit(Value); }
    bool GetFlatCalBtn() const { return FCal.GetFlatCalBtn(); }
    void SetFlatCalBtn(bool Value) { FCal.SetFlatCalBtn(Value); }
    bool GetCalCenter() const { return FCal.GetCalCenter(); }
    void SetCalCenter(bool Value) { FCal.SetCalCenter(Value); }
    vcl::String GetCalTitle() const { return FCal.GetCalTitle(); }
    void SetCalTitle(const vcl::String& Value) { FCal.SetCalTitle(Value); }
    bool IsCalTitleStored() const { return FCal.IsCalTitleStored(); }
    vcl::Word GetBoundLowerYear() const { return FDate->GetBoundLowerYear(); }
    void SetBoundLowerYear(vcl::Word Value) { FDate->SetBoundLowerYear(Value); }
    vcl::Word GetBoundUpperYear() const { return FDate->GetBoundUpperYear(); }
    void SetBoundUpperYear(vcl::Word Value) { FDate->SetBoundUpperYear(Value); }
    vcl::Word GetYearCutoff() const { return FDate->GetYearCutoff(); }
    void SetYearCutoff(vcl::Word Value) { FDate->SetYearCutoff(Value); }
    TMox2DigitYr GetYearDigitType() const { return FDate->GetYearDigitType(); }
    void SetYearDigitType(TMox2DigitYr Value) { FDate->SetYearDigitType(Value); }
    bool GetBoundYearEnable() const { return FDate->GetBoundsYearEnable(); }
    void SetBoundYearEnable(bool Value) { FDate->SetBoundsYearEnable(Value); }
    vcl::String GetFormat() const { return FDate->GetFormat(); }
    void SetFormat(const vcl::String& Value) { FDate->SetFormat(Value); }
    bool IsFormatStored() const { return FDate->GetFormatType() == dfCustomDate; }
    const vcl::TNotifyEvent& GetOnCalClick() const { return FCal.GetOnCalClick(); }
    void SetOnCalClick(const vcl::TNotifyEvent& Value) { FCal.SetOnCalClick(Value); }
    const TMoxCalendarEvent& GetOnPopupCalendar() const { return FCal.GetOnPopupCalendar(); }
    void SetOnPopupCalendar(const TMoxCalendarEvent& Value) { FCal.SetOnPopupCalendar(Value); }

    // Public: the edit's date and its parts and arithmetic.
    vcl::TDateTime GetValue() const { return FDate->GetDateValue(); }
    void SetValue(vcl::TDateTime Value) { FDate->SetDTValue(Value); }
    vcl::Word GetDayValue() const { return FDate->GetDayValue(); }
    void SetDayValue(vcl::Word Value) { FDate->SetDayValue(Value); }
    vcl::Word GetMonthValue() const { return FDate->GetMonthValue(); }
    void SetMonthValue(vcl::Word Value) { FDate->SetMonthValue(Value); }
    vcl::Word GetYearValue() const { return FDate->GetYearValue(); }
    void SetYearValue(vcl::Word Value) { FDate->SetYearValue(Value); }
    void AddDays(vcl::Integer Count) { FDate->AddDays(Count); }
    void AddWeeks(vcl::Integer Count) { FDate->AddWeeks(Count); }
    void AddMonths(vcl::Integer Count) { FDate->AddMonths(Count); }
    void AddQuarters(vcl::Integer Count) { FDate->AddQuarters(Count); }
    void AddSemesters(vcl::Integer Count) { FDate->AddSemesters(Count); }
    void AddYears(vcl::Integer Count) { FDate->AddYears(Count); }
    void SubtractDays(vcl::Integer Count) { FDate->SubtractDays(Count); }
    void SubtractWeeks(vcl::Integer Count) { FDate->SubtractWeeks(Count); }
    void SubtractMonths(vcl::Integer Count) { FDate->SubtractMonths(Count); }
    void SubtractQuarters(vcl::Integer Count) { FDate->SubtractQuarters(Count); }
    void SubtractSemesters(vcl::Integer Count) { FDate->SubtractSemesters(Count); }
    void SubtractYears(vcl::Integer Count) { FDate->SubtractYears(Count); }
    vcl::Byte GetDOW() const { return FDate->GetDOW(); }
    vcl::Byte GetISO_DOW() const { return FDate->GetISO_DOW(); }
    void Today() { FDate->Today(); }
    vcl::String GetShortMonth() const { return FDate->GetShortMonth(); }
    vcl::String GetLongMonth() const { return FDate->GetLongMonth(); }
    vcl::String GetShortDOW() const { return FDate->GetShortDOW(); }
    vcl::String GetLongDOW() const { return FDate->GetLongDOW(); }

    // The button's click handler; Alt+Down in the edit calls it with the
    // edit as Sender.
    void CalClick(vcl::TObject* Sender) { FCal.CalClick(Sender, GetReadOnly()); }
    void RedrawGlyph() override { FCal.RedrawGlyph(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalEditBase>&) {}

protected:
    explicit TMoxCalEditBase(vcl::TComponent* AOwner) : TMoxDropDownEdit(AOwner) {}
    ~TMoxCalEditBase() override = default;

    // The end of a descendant's construction, once it made the date edit:
    // the button, the panel's size and the own copies.
    void FinishCalEdit(TMoxDateValue& Date);

    void DropDown(vcl::TObject* Sender) override { CalClick(Sender); }
    vcl::TSpeedButton& DropDownButton() const override { return *FCal.GetButton(); }
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void AutoDestroy() override;

private:
    TMoxDateValue* FDate = nullptr;
    TMoxCalEditCore FCal{*this};
};

// A calendar edit around a date edit of class E.
template <class E>
class TMoxCalEditOf : public TMoxCalEditBase {
public:
    using inherited = TMoxCalEditBase;

    // Published: the edit's.
    bool GetBoundsEnabled() const { return FEdit->GetBoundsEnabled(); }
    void SetBoundsEnabled(bool Value) { FEdit->SetBoundsEnabled(Value); }
    bool GetIgnoreConvertError() const { return FEdit->GetIgnoreConvertError(); }
    void SetIgnoreConvertError(bool Value) { FEdit->SetIgnoreConvertError(Value); }
    // Public: whether the text converted when it was last read.
    bool GetConvertOK() const { return FEdit->GetConvertOK(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalEditOf>&) {}

protected:
    explicit TMoxCalEditOf(vcl::TComponent* AOwner) : TMoxCalEditBase(AOwner)
    {
        FEdit = MakeEdit<E>(EditWidth);
        FinishCalEdit(*FEdit);
    }
    ~TMoxCalEditOf() override = default;

    E& TypedEdit() const { return *FEdit; }

private:
    E* FEdit = nullptr;
};

// The published properties every calendar edit has, in their order; the
// data-aware one adds its binding.
template <class T>
void PublishCalEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using namespace vcl;
    using E = TMoxCompositeEdit;
    using K = TMoxCalEditCore;
    c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, E::DefaultAutoSize);
    c.Property("Height", &T::GetHeight, &T::SetHeight, E::DefaultHeight);
    c.Property("CalendarControl", &T::GetCalendarControl, &T::SetCalendarControl);
    c.Property("FormatType", &T::GetFormatType, &T::SetFormatType, TMoxDateValue::DefaultFormatType);
    c.Property("BoundsEnabled", &T::GetBoundsEnabled, &T::SetBoundsEnabled, false);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower).TypeName(TypInfo::DateType);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper).TypeName(TypInfo::DateType);
    c.Property("Flat", &T::GetFlat, &T::SetFlat, E::DefaultFlatEdit);
    c.Property("FlatCalBtn", &T::GetFlatCalBtn, &T::SetFlatCalBtn, K::DefaultFlatCalBtn);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, TMoxFlatBorder::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, taLeftJustify);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, E::DefaultAllowKbdNull);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, E::DefaultBlankWhenZero);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, E::DefaultBlankWhenNull);
    c.Property("CalCenter", &T::GetCalCenter, &T::SetCalCenter, K::DefaultCalCenter);
    c.Property("CalTitle", &T::GetCalTitle, &T::SetCalTitle).Stored(&T::IsCalTitleStored);
    PublishColorSet(c);
    if constexpr (requires(T& t) { t.GetDataSource(); }) {
        c.Property("DataField", &T::GetDataField, &T::SetDataField, String());
        c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    }
    c.Property("EditorEnabled", &T::GetEditorEnabled, &T::SetEditorEnabled, E::DefaultEditorEnabled);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, E::DefaultReadOnly);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, E::DefaultTabStop);
    c.Property("BoundLowerYear", &T::GetBoundLowerYear, &T::SetBoundLowerYear);
    c.Property("BoundUpperYear", &T::GetBoundUpperYear, &T::SetBoundUpperYear);
    c.Property("YearCutoff", &T::GetYearCutoff, &T::SetYearCutoff);
    c.Property("YearDigitType", &T::GetYearDigitType, &T::SetYearDigitType);
    c.Property("BoundYearEnable", &T::GetBoundYearEnable, &T::SetBoundYearEnable, false);
    c.Property("Format", &T::GetFormat, &T::SetFormat).Stored(&T::IsFormatStored);
    c.Property("IgnoreConvertError", &T::GetIgnoreConvertError, &T::SetIgnoreConvertError, false);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnCalClick", &T::GetOnCalClick, &T::SetOnCalClick);
    c.Property("OnPopupCalendar", &T::GetOnPopupCalendar, &T::SetOnPopupCalendar);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("Width", &T::GetWidth, &T::SetWidth, TMoxCalEditBase::DefaultWidth);
}

// The plain calendar edit; Value (published) is the edit's date.
class TMoxCalEdit : public TMoxCalEditOf<TMoxDateEdit> {
public:
    using inherited = TMoxCalEditOf<TMoxDateEdit>;
    explicit TMoxCalEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    // Fired after the date the edit holds changed.
    const vcl::TNotifyEvent& GetOnValueChange() const { return TypedEdit().GetOnValueChange(); }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { TypedEdit().SetOnValueChange(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalEdit>& c);

protected:
    ~TMoxCalEdit() override = default;
};

}  // namespace moxlyr
