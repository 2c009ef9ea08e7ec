#include "db/MoxLyrDbCountryComboBox.h"

#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/PublishedSets.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbCountryComboBox>();
    return true;
}();

// Each item carries its entry's place in the table as its object.
TObject* PositionObject(Integer Position) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(Position)); }
Integer ObjectPosition(const TObject* Object) { return static_cast<Integer>(reinterpret_cast<intptr_t>(Object)); }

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
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    published::CustomComboBox(c,
                              {"Style", "Color", "Font", "ParentColor", "Text", "OnCloseUp", "OnEnter", "OnExit",
                               "OnSelect", "Items", "Sorted"},
                              DefaultItemHeight);
}

const TMoxCountry* TMoxDbCountryComboBox::Current() const
{
    return FPosition >= 0 && FPosition < static_cast<Integer>(MoxCountryList.size())
               ? &MoxCountryList[static_cast<size_t>(FPosition)]
               : nullptr;
}

String TMoxDbCountryComboBox::GetDisplayName() const
{
    const TMoxCountry* country = Current();
    return country ? country->Name : String();
}

String TMoxDbCountryComboBox::GetISOA2() const
{
    const TMoxCountry* country = Current();
    return country ? country->ISOA2 : String();
}

TMoxCountry TMoxDbCountryComboBox::GetCurrCountry() const
{
    const TMoxCountry* country = Current();
    return country ? *country : TMoxCountry{};
}

void TMoxDbCountryComboBox::SetDisplayName(const String& Value)
{
    FPosition = CountryName2Pos(MoxCountryList, Value);
    DisplayText();
}

void TMoxDbCountryComboBox::SetISOA2(const String& Value)
{
    FPosition = CountryISO2Pos(MoxCountryList, Value);
    DisplayText();
}

void TMoxDbCountryComboBox::DisplayText()
{
    const TMoxCountry* country = Current();
    if (GetItemsSetUp())
        ShowItemIndex(country ? GetItems()->IndexOfObject(PositionObject(FPosition)) : -1);
    TControl::SetText(country ? country->Name : String());
}

void TMoxDbCountryComboBox::LoadItems()
{
    // Filled unsorted, then sorted by name; each item keeps its table place.
    SetSorted(false);
    TStrings* items = GetItems();
    items->Clear();
    for (size_t i = 0; i < MoxCountryList.size(); ++i)
        if (!MoxCountryList[i].Excluded)
            items->AddObject(MoxCountryList[i].Name, PositionObject(static_cast<Integer>(i)));
    SetSorted(true);
    DisplayText();
    ShowItemIndex(Current() ? items->IndexOfObject(PositionObject(FPosition)) : -1);
}

void TMoxDbCountryComboBox::TakeSelectedPosition()
{
    const Integer index = GetItemIndex();
    FPosition = index >= 0 ? ObjectPosition(GetItems()->GetObjects(index)) : -1;
}

void TMoxDbCountryComboBox::Change()
{
    TakeSelectedPosition();
    const LifetimeWatch alive(this);
    inherited::Change();
    // A read-only box has put its old choice back.
    if (alive)
        TakeSelectedPosition();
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
    const TMoxCountry* country = Current();
    field->SetAsString(!country ? String() : FStoreName ? country->Name : country->ISOA2);
}

}  // namespace moxlyr
