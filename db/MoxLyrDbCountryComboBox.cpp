#include "db/MoxLyrDbCountryComboBox.h"

#include "sibling/Moxlyr_rs_db.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbCountryComboBox>();
    return true;
}();

}  // namespace

TMoxDbCountryComboBox::TMoxDbCountryComboBox(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner)
{
    FDataLink->SetOnActiveChange(TNotifyEvent(this, &TMoxDbCountryComboBox::ActiveChange));
    SetWidth(DefaultWidth);
}

void TMoxDbCountryComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCountryComboBox>& c)
{
    using T = TMoxDbCountryComboBox;
    c.Property("StoreName", &T::GetStoreName, &T::SetStoreName, DefaultStoreName);
    c.Property("Width", &T::GetWidth, &T::SetWidth, DefaultWidth);
    PublishCodedCombo(c);
}

void TMoxDbCountryComboBox::Change()
{
    FCountries.Change([this] { inherited::Change(); });
}

void TMoxDbCountryComboBox::SetDataField(const String& Value)
{
    RequireFieldType(Value, &TMoxFieldBinding::IsStringField, rsStringOnly);
    inherited::SetDataField(Value);
}

void TMoxDbCountryComboBox::ActiveChange(TObject*)
{
    RequireFieldType(GetDataField(), &TMoxFieldBinding::IsStringField, rsStringOnly);
}

void TMoxDbCountryComboBox::DataChange(TObject*)
{
    TField* field = FieldToShow(&TMoxFieldBinding::IsStringField, rsStringOnly);
    if (!field)
        return;
    if (FStoreName)
        SetDisplayName(field->GetAsString());
    else
        SetISOA2(field->GetAsString());
}

void TMoxDbCountryComboBox::UpdateData(TObject*)
{
    TField* field = GetField();
    if (!field)
        return;
    field->SetAsString(FStoreName ? GetDisplayName() : GetISOA2());
}

}  // namespace moxlyr
