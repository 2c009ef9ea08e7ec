#include "sibling/MoxEMUComboBox.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxEMUComboBox>();
    return true;
}();

}  // namespace

TMoxEMUComboBox::TMoxEMUComboBox(TComponent* AOwner) : TMoxCustomComboBox(AOwner) { SetWidth(DefaultWidth); }

void TMoxEMUComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxEMUComboBox>& c)
{
    using T = TMoxEMUComboBox;
    c.Property("DisplayFormat", &T::GetDisplayFormat, &T::SetDisplayFormat, DefaultDisplayFormat);
    c.Property("IncludeEuro", &T::GetIncludeEuro, &T::SetIncludeEuro, DefaultIncludeEuro);
    // The value, after the settings that decide what is listed.
    c.Property("CurrencyCode", &T::GetCurrencyCode, &T::SetCurrencyCode, String());
    c.Property("Width", &T::GetWidth, &T::SetWidth, DefaultWidth);
    PublishCodedCombo(c);
}

// ---- the list

bool TMoxEMUComboBox::Listed(Integer Position) const
{
    return Position >= 0 && Position < static_cast<Integer>(MoxEMUCurrencyList.size()) &&
           (FIncludeEuro || MoxEMUCurrencyList[static_cast<size_t>(Position)].ISOCode != "EUR");
}

const TMoxEMUCurrency* TMoxEMUComboBox::Current() const
{
    const Integer position = FCurrencyChoice.GetPosition();
    return Listed(position) ? &MoxEMUCurrencyList[static_cast<size_t>(position)] : nullptr;
}

String TMoxEMUComboBox::Caption(const TMoxEMUCurrency& Currency) const
{
    switch (FDisplayFormat) {
    case emuCode: return Currency.ISOCode;
    case emuName: return Currency.Name;
    default: return Currency.ISOCode + " - " + Currency.Name;
    }
}

void TMoxEMUComboBox::Choose(Integer Position)
{
    if (!Listed(Position))
        Position = -1;
    FCurrencyChoice.Choose(Position,
                           Position >= 0 ? Caption(MoxEMUCurrencyList[static_cast<size_t>(Position)]) : String());
    NoteValueChange();
}

void TMoxEMUComboBox::LoadItems()
{
    std::vector<TMoxTableChoice::TItem> items;
    for (size_t i = 0; i < MoxEMUCurrencyList.size(); ++i)
        if (Listed(static_cast<Integer>(i)))
            items.push_back({Caption(MoxEMUCurrencyList[i]), static_cast<Integer>(i)});
    const TMoxEMUCurrency* current = Current();
    FCurrencyChoice.LoadItems(items, true, current ? Caption(*current) : String());
}

void TMoxEMUComboBox::Change()
{
    FCurrencyChoice.Change([this] { inherited::Change(); });
}

void TMoxEMUComboBox::SetDisplayFormat(TMoxEMUDisplay Value)
{
    if (FDisplayFormat == Value)
        return;
    FDisplayFormat = Value;
    if (FCore.GetItemsSetUp())
        FCore.ReloadItems();
    else
        Choose(FCurrencyChoice.GetPosition());
}

void TMoxEMUComboBox::SetIncludeEuro(bool Value)
{
    if (FIncludeEuro == Value)
        return;
    FIncludeEuro = Value;
    // Leaving the euro out drops it as the choice too.
    Choose(FCurrencyChoice.GetPosition());
    if (FCore.GetItemsSetUp())
        FCore.ReloadItems();
}

// ---- the currency

String TMoxEMUComboBox::GetCurrencyCode() const { return Current() ? Current()->ISOCode : String(); }
void TMoxEMUComboBox::SetCurrencyCode(const String& Value) { Choose(EMUCurrencyPos(Value)); }
String TMoxEMUComboBox::GetCurrencyName() const { return Current() ? Current()->Name : String(); }
Extended TMoxEMUComboBox::GetRate() const { return Current() ? Current()->Rate : 0; }
TMoxEMUCurrency TMoxEMUComboBox::GetCurrency() const { return Current() ? *Current() : TMoxEMUCurrency{"", "", 0, 0}; }
Extended TMoxEMUComboBox::ToEuro(Extended Amount) const { return EMU2Euro(Amount, GetCurrencyCode()); }
Extended TMoxEMUComboBox::FromEuro(Extended Amount) const { return Euro2EMU(Amount, GetCurrencyCode()); }

}  // namespace moxlyr
