#include "sibling/MoxTZComboBox.h"

#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxTZComboBox>();
    return true;
}();

}  // namespace

TMoxTZComboBox::TMoxTZComboBox(TComponent* AOwner) : TMoxCustomComboBox(AOwner) { SetWidth(DefaultWidth); }

void TMoxTZComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxTZComboBox>& c)
{
    using T = TMoxTZComboBox;
    c.Property("GMTStr", &T::GetGMTStr, &T::SetGMTStr, String(DefaultGMTStr));
    c.Property("KeyName", &T::GetKeyName, &T::SetKeyName, String());
    // The other names follow from the key.
    c.Property("DisplayName", &T::GetDisplayName, &T::SetDisplayName).NotStored();
    c.Property("StandardName", &T::GetStandardName, &T::SetStandardName).NotStored();
    c.Property("DaylightName", &T::GetDaylightName, &T::SetDaylightName).NotStored();
    c.Property("Width", &T::GetWidth, &T::SetWidth, DefaultWidth);
    PublishCodedCombo(c);
}

// ---- the zone table

const TMoxTimeZoneArray& TMoxTZComboBox::GetZones() const
{
    if (!FZones)
        FZones = GetTimeZoneArray();
    return *FZones;
}

void TMoxTZComboBox::ReloadZones()
{
    const String key = GetKeyName();
    FZones = GetTimeZoneArray();
    FZoneChoice.Choose(-1, String());
    if (FCore.GetItemsSetUp())
        FCore.ReloadItems();
    SetKeyName(key);
}

const TMoxTimeZone* TMoxTZComboBox::Current() const
{
    const Integer position = FZoneChoice.GetPosition();
    const TMoxTimeZoneArray& zones = GetZones();
    return position >= 0 && position < static_cast<Integer>(zones.size()) ? &zones[static_cast<size_t>(position)]
                                                                          : nullptr;
}

String TMoxTZComboBox::DisplayNameOf(const TMoxTimeZone& Zone) const
{
    return TimeZoneDisplayName(Zone.DisplayName, FGMTStr);
}

template <class NameOf>
void TMoxTZComboBox::ChooseNamed(const String& Value, NameOf&& Name)
{
    const String name = Trim(Value);
    Integer position = -1;
    if (!name.empty()) {
        const auto matches = [&](const TMoxTimeZone& z) { return SameText(Name(z), name); };
        const TMoxTimeZoneArray& zones = GetZones();
        if (const TMoxTimeZone* current = Current(); current && matches(*current))
            position = FZoneChoice.GetPosition();
        for (size_t i = 0; position < 0 && i < zones.size(); ++i)
            if (matches(zones[i]))
                position = static_cast<Integer>(i);
    }
    Choose(position);
}

void TMoxTZComboBox::Choose(Integer Position)
{
    const TMoxTimeZoneArray& zones = GetZones();
    FZoneChoice.Choose(Position, Position >= 0 ? DisplayNameOf(zones[static_cast<size_t>(Position)]) : String());
    NoteValueChange();
}

void TMoxTZComboBox::LoadItems()
{
    const TMoxTimeZoneArray& zones = GetZones();
    std::vector<TMoxTableChoice::TItem> items;
    items.reserve(zones.size());
    for (size_t i = 0; i < zones.size(); ++i)
        items.push_back({DisplayNameOf(zones[i]), static_cast<Integer>(i)});
    const TMoxTimeZone* current = Current();
    FZoneChoice.LoadItems(items, false, current ? DisplayNameOf(*current) : String());
}

void TMoxTZComboBox::Change()
{
    FZoneChoice.Change([this] { inherited::Change(); });
}

// ---- the names

void TMoxTZComboBox::SetGMTStr(const String& Value)
{
    if (FGMTStr == Value)
        return;
    FGMTStr = Value;
    if (FCore.GetItemsSetUp())
        FCore.ReloadItems();
    else
        Choose(FZoneChoice.GetPosition());
}

String TMoxTZComboBox::GetKeyName() const { return Current() ? Current()->KeyName : String(); }
String TMoxTZComboBox::GetDisplayName() const { return Current() ? DisplayNameOf(*Current()) : String(); }
String TMoxTZComboBox::GetStandardName() const { return Current() ? Current()->StandardName : String(); }
String TMoxTZComboBox::GetDaylightName() const { return Current() ? Current()->DaylightName : String(); }

void TMoxTZComboBox::SetKeyName(const String& Value)
{
    ChooseNamed(Value, [](const TMoxTimeZone& z) { return z.KeyName; });
}

void TMoxTZComboBox::SetDisplayName(const String& Value)
{
    ChooseNamed(Value, [this](const TMoxTimeZone& z) { return DisplayNameOf(z); });
}

void TMoxTZComboBox::SetStandardName(const String& Value)
{
    ChooseNamed(Value, [](const TMoxTimeZone& z) { return z.StandardName; });
}

void TMoxTZComboBox::SetDaylightName(const String& Value)
{
    ChooseNamed(Value, [](const TMoxTimeZone& z) { return z.DaylightName; });
}

// ---- the zone

TMoxTimeZone TMoxTZComboBox::GetZone() const
{
    const TMoxTimeZone* zone = Current();
    return zone ? *zone : TMoxTimeZone{};
}

Integer TMoxTZComboBox::GetBias() const
{
    const TMoxTimeZone* zone = Current();
    return zone ? zone->Bias + zone->StandardBias : 0;
}

}  // namespace moxlyr
