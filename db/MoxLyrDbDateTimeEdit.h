// The data-aware edits for calendar values: a month, a weekday and a year
// in integer fields, a date in date or date-time fields, a time of day in
// time or date-time fields. Each is the validated data-aware edit with the
// value part its plain twin has too (sibling/MoxDateTimeValues.h), and adds
// the binding: the field-type check, reading the field and writing it.
// TMoxDbDateTimeEdit binds the sibling's date-time composite to a date-time
// field.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxDateTimeEdit.h"
#include "sibling/MoxDateTimeValues.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbMonthEdit

// A month, 1..12 (0 for none), as a number or a name, in an integer field.
class TMoxDbMonthEdit : public TMoxDbBaseEdit, public TMoxMonthValue {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbMonthEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowMonth(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbMonthEdit>& c) { Publish(c); }

protected:
    ~TMoxDbMonthEdit() override = default;

    void Convert2Value() override { ReadMonth(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { CheckMonthBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxDbDOWEdit

// A weekday, 1..7 (0 for none), numbered from Sunday or, with ISO8601, from
// Monday, as a number or a name, in an integer field.
class TMoxDbDOWEdit : public TMoxDbBaseEdit, public TMoxDOWValue {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbDOWEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowDOW(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbDOWEdit>& c) { Publish(c); }

protected:
    ~TMoxDbDOWEdit() override = default;

    void Convert2Value() override { ReadDOW(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { CheckDOWBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxDbYearEdit

// A year in an integer field; a year typed with two digits is written with
// four.
class TMoxDbYearEdit : public TMoxDbBaseEdit, public virtual TMoxYearValue {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbYearEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowYear(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbYearEdit>& c) { Publish(c); }

protected:
    ~TMoxDbYearEdit() override = default;

    void Convert2Value() override { ReadYear(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { CheckYearBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxDbDateEdit

// A date in a date or date-time field; written into a date-time field, it
// keeps the field's time of day.
class TMoxDbDateEdit : public TMoxDbYearEdit, public TMoxDateValue {
public:
    using inherited = TMoxDbYearEdit;

    explicit TMoxDbDateEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowDate(); }
    void SetDataField(const vcl::String& Value) override;
    // BoundsEnabled set True ends the year validation.
    void SetBoundsValidation(bool Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbDateEdit>& c) { Publish(c); }

protected:
    ~TMoxDbDateEdit() override = default;

    void Convert2Value() override { ReadDate(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { CheckDateBounds(); }
};

// ---------------------------------------------------------------- TMoxDbTimeEdit

// A time of day in a time or date-time field; written into a date-time
// field, it keeps the field's date.
class TMoxDbTimeEdit : public TMoxDbBaseEdit, public TMoxTimeValue {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbTimeEdit(vcl::TComponent* AOwner);

    void DisplayText() override { ShowTime(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbTimeEdit>& c) { Publish(c); }

protected:
    ~TMoxDbTimeEdit() override = default;

    void Convert2Value() override { ReadTime(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { CheckTimeBounds(); }
    TMoxValueEdit ValueEdit() override { return {*this, *this, FCore, FTyped}; }
};

// ---------------------------------------------------------------- TMoxDbDateTimeEdit

// A date-time field in the composite's date and time parts. The record is
// written when either part loses the focus.
class TMoxDbDateTimeEdit : public TMoxBaseDateTimeEdit {
public:
    using inherited = TMoxBaseDateTimeEdit;

    explicit TMoxDbDateTimeEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::String GetDataField() const { return FBinding.GetDataField(); }
    vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }

    // Public.
    vcl::TField* GetField() const { return FBinding.GetField(); }
    // False without a name or an active dataset; a name the dataset lacks
    // raises its field-not-found error.
    bool IsDateTimeField(const vcl::String& FieldName) const { return FBinding.IsDateTimeField(FieldName); }
    // A null is refused silently for a required field; otherwise the field
    // is cleared at once.
    void SetNull(bool Value) override;
    // The control's own flag, kept in the data link.
    bool GetReadOnly() const override { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value) override;
    // Only date-time fields; another type raises EInvalidFieldType.
    virtual void SetDataField(const vcl::String& Value);
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;
    bool UseRightToLeftAlignment() const;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbDateTimeEdit>& c);

protected:
    ~TMoxDbDateTimeEdit() override = default;

    // A part changed: the record goes into edit mode and is marked modified
    // (not while the field is read, not while read-only).
    void DoChange(vcl::Integer Index) override;
    // A part lost the focus: the record is written, once more after Edit
    // when that fails; a second failure keeps the focus in the part.
    void DoDateExit() override;
    void DoTimeExit() override;

    virtual void ActiveChange(vcl::TObject* Sender);
    virtual void DataChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);

    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void CMGetDataLink(vcl::TMessage& Message) override { FBinding.AnswerGetDataLink(Message); }

private:
    void EditingChange(vcl::TObject* Sender);
    // The parts take typing while the record is edited or can be (the
    // dataset goes into edit mode on the first change), never while
    // read-only.
    void UpdatePartsReadOnly();
    // The link's Edit; the data change it reports shows the value that is
    // on show already and is not read again, so nothing typed is lost.
    void BeginRecordEdit();
    void WriteOnExit(TMoxBaseEdit& Part);
    void CheckFieldType(const vcl::String& Name) const;

    TMoxFieldBinding FBinding;
    bool FInDataChange = false;
    bool FBeginningEdit = false;
};

}  // namespace moxlyr
