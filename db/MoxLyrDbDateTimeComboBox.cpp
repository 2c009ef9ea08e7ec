#include "db/MoxLyrDbDateTimeComboBox.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDBMonthComboBox>();
    RegisterClass<TMoxDBDOWComboBox>();
    return true;
}();

// The number of an integer field as the combos read it: a null is 0, and a
// negative number becomes a large one that no list holds.
Word FieldNumber(const TField* Field) { return static_cast<Word>(Field->GetAsInteger()); }

// What the combos write: the selected item's number, 0 for none.
void WriteSelectedNumber(TField* Field, Integer ItemIndex)
{
    if (Field)
        Field->SetAsInteger(ItemIndex + 1);
}

}  // namespace

// ---------------------------------------------------------------- TMoxDBMonthComboBox

TMoxDBMonthComboBox::TMoxDBMonthComboBox(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner)
{
    FDataLink->SetOnActiveChange(TNotifyEvent(this, &TMoxDBMonthComboBox::ActiveChange));
}

void TMoxDBMonthComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBMonthComboBox>& c)
{
    c.Property("MonthFormat", &TMoxDBMonthComboBox::GetMonthFormat, &TMoxDBMonthComboBox::SetMonthFormat,
               DefaultMonthFormat);
    PublishCodedCombo(c);
}

void TMoxDBMonthComboBox::SetDataField(const String& Value)
{
    RequireFieldType(Value, &TMoxFieldBinding::IsIntegerField, rsIntOnly);
    inherited::SetDataField(Value);
}

void TMoxDBMonthComboBox::ActiveChange(TObject*)
{
    RequireFieldType(GetDataField(), &TMoxFieldBinding::IsIntegerField, rsIntOnly);
}

void TMoxDBMonthComboBox::DataChange(TObject*)
{
    if (TField* field = FieldToShow(&TMoxFieldBinding::IsIntegerField, rsIntOnly))
        SetMonth(FieldNumber(field));
}

void TMoxDBMonthComboBox::UpdateData(TObject*) { WriteSelectedNumber(GetField(), GetItemIndex()); }

// ---------------------------------------------------------------- TMoxDBDOWComboBox

TMoxDBDOWComboBox::TMoxDBDOWComboBox(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner)
{
    FDataLink->SetOnActiveChange(TNotifyEvent(this, &TMoxDBDOWComboBox::ActiveChange));
}

void TMoxDBDOWComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBDOWComboBox>& c)
{
    c.Property("DOWFormat", &TMoxDBDOWComboBox::GetDOWFormat, &TMoxDBDOWComboBox::SetDOWFormat, DefaultDOWFormat);
    c.Property("ISO8601", &TMoxDBDOWComboBox::GetISO8601, &TMoxDBDOWComboBox::SetISO8601, DefaultISO8601);
    PublishCodedCombo(c);
}

void TMoxDBDOWComboBox::SetDataField(const String& Value)
{
    RequireFieldType(Value, &TMoxFieldBinding::IsIntegerField, rsIntOnly);
    inherited::SetDataField(Value);
}

void TMoxDBDOWComboBox::ActiveChange(TObject*)
{
    RequireFieldType(GetDataField(), &TMoxFieldBinding::IsIntegerField, rsIntOnly);
}

void TMoxDBDOWComboBox::DataChange(TObject*)
{
    if (TField* field = FieldToShow(&TMoxFieldBinding::IsIntegerField, rsIntOnly))
        SetDOW(FieldNumber(field));
}

void TMoxDBDOWComboBox::UpdateData(TObject*) { WriteSelectedNumber(GetField(), GetItemIndex()); }

}  // namespace moxlyr
