#include "db/MoxLyrDbDateTimeEdit.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbMonthEdit>();
    RegisterClass<TMoxDbDOWEdit>();
    RegisterClass<TMoxDbYearEdit>();
    RegisterClass<TMoxDbDateEdit>();
    RegisterClass<TMoxDbTimeEdit>();
    RegisterClass<TMoxDbDateTimeEdit>();
    return true;
}();

// The field-type messages are read when raised: resource strings are
// globals of another unit.
const String& IntOnly() { return rsIntOnly; }
const String& DateOnly() { return rsDateOnly; }
const String& TimeOnly() { return rsTimeOnly; }
const String& DateTimeOnly() { return rsDateTimeOnly; }

Integer FieldInteger(const TField* Field) { return Field ? Field->GetAsInteger() : 0; }
TDateTime FieldDateTime(const TField* Field) { return Field ? Field->GetAsDateTime() : 0; }

// What the month, weekday and year edits write: the number. A null flag
// means the field was cleared when the null was asked for; writing the
// number would replace that null.
void WriteInteger(TField* Field, bool IsNull, Integer Value)
{
    if (Field && !IsNull)
        Field->SetAsInteger(Value);
}

// A date or a time written into a date-time field keeps the field's other
// half: the edit shows and reads only its own.
void WriteDateTime(TField* Field, bool IsNull, TDateTime Value, TDateTime (*Merge)(TDateTime Stored, TDateTime Value))
{
    if (!Field || IsNull)
        return;
    if (Field->GetDataType() == ftDateTime && !Field->GetIsNull())
        Value = Merge(Field->GetAsDateTime(), Value);
    Field->SetAsDateTime(Value);
}

TDateTime KeepTimeOfDay(TDateTime Stored, TDateTime Date) { return CombineDateTime(Date, Stored); }
TDateTime KeepDate(TDateTime Stored, TDateTime Time) { return CombineDateTime(Stored, Time); }

}  // namespace

// ---------------------------------------------------------------- TMoxDbMonthEdit

TMoxDbMonthEdit::TMoxDbMonthEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) { StartMonth(); }

void TMoxDbMonthEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbMonthEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbMonthEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(), [this](const TField* f) { LoadMonth(FieldInteger(f)); });
}

void TMoxDbMonthEdit::UpdateData(TObject*) { WriteInteger(GetField(), FCore.IsNull, GetMonth()); }

// ---------------------------------------------------------------- TMoxDbDOWEdit

TMoxDbDOWEdit::TMoxDbDOWEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) { StartDOW(); }

void TMoxDbDOWEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbDOWEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbDOWEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(), [this](const TField* f) { LoadDOW(FieldInteger(f)); });
}

void TMoxDbDOWEdit::UpdateData(TObject*) { WriteInteger(GetField(), FCore.IsNull, GetDOW()); }

// ---------------------------------------------------------------- TMoxDbYearEdit

TMoxDbYearEdit::TMoxDbYearEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) { StartYear(); }

void TMoxDbYearEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbYearEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbYearEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(), [this](const TField* f) { LoadYear(FieldInteger(f)); });
}

void TMoxDbYearEdit::UpdateData(TObject*) { WriteInteger(GetField(), FCore.IsNull, GetYearValue()); }

// ---------------------------------------------------------------- TMoxDbDateEdit

TMoxDbDateEdit::TMoxDbDateEdit(TComponent* AOwner) : TMoxDbYearEdit(AOwner) { StartDate(); }

void TMoxDbDateEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsDateField, DateOnly()); }

void TMoxDbDateEdit::SetBoundsValidation(bool Value)
{
    inherited::SetBoundsValidation(Value);
    BoundsValidationSet(Value);
}

void TMoxDbDateEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsDateField, DateOnly()); }

void TMoxDbDateEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsDateField, DateOnly(), [this](const TField* f) { LoadDate(FieldDateTime(f)); });
}

void TMoxDbDateEdit::UpdateData(TObject*) { WriteDateTime(GetField(), FCore.IsNull, GetDateValue(), KeepTimeOfDay); }

// ---------------------------------------------------------------- TMoxDbTimeEdit

TMoxDbTimeEdit::TMoxDbTimeEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) { StartTime(); }

void TMoxDbTimeEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsTimeField, TimeOnly()); }

void TMoxDbTimeEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsTimeField, TimeOnly()); }

void TMoxDbTimeEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsTimeField, TimeOnly(), [this](const TField* f) { LoadTime(FieldDateTime(f)); });
}

void TMoxDbTimeEdit::UpdateData(TObject*) { WriteDateTime(GetField(), FCore.IsNull, GetTimeValue(), KeepDate); }

// ---------------------------------------------------------------- TMoxDbDateTimeEdit

TMoxDbDateTimeEdit::TMoxDbDateTimeEdit(TComponent* AOwner)
    : TMoxBaseDateTimeEdit(AOwner),
      FBinding(this, {.DataChange = TNotifyEvent(this, &TMoxDbDateTimeEdit::DataChange),
                      .EditingChange = TNotifyEvent(this, &TMoxDbDateTimeEdit::EditingChange),
                      .UpdateData = TNotifyEvent(this, &TMoxDbDateTimeEdit::UpdateData),
                      .ActiveChange = TNotifyEvent(this, &TMoxDbDateTimeEdit::ActiveChange)})
{
}

void TMoxDbDateTimeEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbDateTimeEdit>& c)
{
    using T = TMoxDbDateTimeEdit;
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
}

void TMoxDbDateTimeEdit::CheckFieldType(const String& Name) const
{
    if (FBinding.GetDataLink()->GetActive() && !Name.empty() && !IsDateTimeField(Name))
        throw EInvalidFieldType(DateTimeOnly());
}

void TMoxDbDateTimeEdit::SetDataField(const String& Value)
{
    CheckFieldType(Value);
    FBinding.SetDataField(Value);
}

void TMoxDbDateTimeEdit::ActiveChange(TObject*)
{
    CheckFieldType(GetDataField());
    UpdatePartsReadOnly();
}

void TMoxDbDateTimeEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

bool TMoxDbDateTimeEdit::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbDateTimeEdit::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

bool TMoxDbDateTimeEdit::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbDateTimeEdit::SetReadOnly(bool Value)
{
    if (FBinding.SetReadOnly(Value))
        UpdatePartsReadOnly();
}

void TMoxDbDateTimeEdit::EditingChange(TObject*) { UpdatePartsReadOnly(); }

void TMoxDbDateTimeEdit::UpdatePartsReadOnly()
{
    TFieldDataLink* link = FBinding.GetDataLink();
    const TDataSource* source = link->GetDataSource();
    const bool canEdit = link->GetEditing() || (link->GetCanModify() && source && source->GetAutoEdit());
    inherited::SetReadOnly(GetReadOnly() || !canEdit);
}

void TMoxDbDateTimeEdit::BeginRecordEdit()
{
    const ScopedValue beginning(FBeginningEdit, true, LifetimeWatch(this));
    FBinding.GetDataLink()->Edit();
}

void TMoxDbDateTimeEdit::DataChange(TObject*)
{
    // Entering edit mode changes no value: what the parts show stays.
    if (FBeginningEdit)
        return;
    const LifetimeWatch alive(this);
    const ScopedValue reading(FInDataChange, true, alive);
    if (TField* field = GetField()) {
        SetNull(field->GetIsNull());
        if (alive && !GetIsNull())
            SetDateTime(field->GetAsDateTime());
    } else {
        const String text = GetComponentState().Contains(csDesigning) ? GetName() : String();
        GetDateEdit()->SetText(text);
        GetTimeEdit()->SetText(String());
    }
    if (alive)
        UpdatePartsReadOnly();
}

void TMoxDbDateTimeEdit::UpdateData(TObject*)
{
    // A null was written when it was asked for; the parts' values would
    // replace it.
    if (TField* field = GetField(); field && !GetIsNull())
        field->SetAsDateTime(GetDateTime());
}

void TMoxDbDateTimeEdit::DoChange(Integer Index)
{
    if (!GetReadOnly() && !FInDataChange) {
        const LifetimeWatch alive(this);
        BeginRecordEdit();
        if (!alive)
            return;
        FBinding.GetDataLink()->Modified();
    }
    inherited::DoChange(Index);
}

void TMoxDbDateTimeEdit::WriteOnExit(TMoxBaseEdit& Part)
{
    if (GetReadOnly())
        return;
    FBinding.UpdateRecordOnExit([&Part] {
        Part.SelectAll();
        if (Part.CanFocus())
            Part.SetFocus();
    });
}

void TMoxDbDateTimeEdit::DoDateExit()
{
    const LifetimeWatch alive(this);
    WriteOnExit(*GetDateEdit());
    if (alive)
        inherited::DoDateExit();
}

void TMoxDbDateTimeEdit::DoTimeExit()
{
    const LifetimeWatch alive(this);
    WriteOnExit(*GetTimeEdit());
    if (alive)
        inherited::DoTimeExit();
}

void TMoxDbDateTimeEdit::SetNull(bool Value)
{
    TField* field = GetField();
    // Without a field there is nothing to make null; a required field never
    // takes one.
    if (Value && (!field || field->GetRequired()))
        Value = false;
    if (Value == GetIsNull())
        return;
    const LifetimeWatch alive(this);
    inherited::SetNull(Value);
    if (!alive || !Value || FInDataChange)
        return;
    try {
        if (!field->GetIsNull()) {
            BeginRecordEdit();
            field->Clear();
        }
    } catch (const std::exception&) {
        // The null state changes all the same.
    }
}

}  // namespace moxlyr
