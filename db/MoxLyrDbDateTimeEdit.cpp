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
    return true;
}();

// The field-type messages are read when raised: resource strings are
// globals of another unit.
const String& IntOnly() { return rsIntOnly; }
const String& DateOnly() { return rsDateOnly; }
const String& TimeOnly() { return rsTimeOnly; }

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

}  // namespace moxlyr
