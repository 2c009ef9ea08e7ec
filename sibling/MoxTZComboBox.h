// The time-zone combo box: the zones of the sibling's zone table
// (GetTimeZoneArray), west to east, by their display names; the value is
// the chosen zone, named by its key, display, standard or daylight name.
#pragma once

#include "sibling/MoxComboBox.h"
#include "sibling/MoxTimeZone.h"

#include <optional>

namespace moxlyr {

class TMoxTZComboBox : public TMoxCustomComboBox {
public:
    using inherited = TMoxCustomComboBox;
    static constexpr const char* DefaultGMTStr = "GMT";
    static constexpr vcl::Integer DefaultWidth = 250;

    explicit TMoxTZComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTZComboBox>& c);

    // Published.
    // What the display names call GMT ("UTC", say); the list follows.
    const vcl::String& GetGMTStr() const { return FGMTStr; }
    void SetGMTStr(const vcl::String& Value);
    // The chosen zone by its key name ("Europe/Berlin"): the value, and the
    // one name a form file stores. A name no zone has chooses none.
    vcl::String GetKeyName() const;
    void SetKeyName(const vcl::String& Value);
    // The chosen zone by its display name in this combo's notation for
    // GMT, "(GMT+01:00) Europe/Berlin".
    vcl::String GetDisplayName() const;
    void SetDisplayName(const vcl::String& Value);
    // The chosen zone by its standard or daylight abbreviation ("CET",
    // "CEST"), which several zones share: writing one keeps the chosen zone
    // when it has it, else chooses the first zone that has it.
    vcl::String GetStandardName() const;
    void SetStandardName(const vcl::String& Value);
    vcl::String GetDaylightName() const;
    void SetDaylightName(const vcl::String& Value);

    // Public.
    // A copy of the chosen zone's entry (display name as the table has it);
    // an empty entry for none.
    TMoxTimeZone GetZone() const;
    // The chosen zone's bias in minutes (UTC = local time + bias) in
    // standard time; 0 for none.
    vcl::Integer GetBias() const;
    // The zone table the combo lists, read on first use.
    const TMoxTimeZoneArray& GetZones() const;
    // Reads the zone table again (a changed zone database) and keeps the
    // chosen zone when the new table has it.
    void ReloadZones();

protected:
    ~TMoxTZComboBox() override = default;
    void LoadItems() override;
    void Change() override;
    vcl::String ValueKey() override { return GetKeyName(); }
    void ShowValueKey(const vcl::String& Key) override { SetKeyName(Key); }

private:
    const TMoxTimeZone* Current() const;
    vcl::String DisplayNameOf(const TMoxTimeZone& Zone) const;
    // Chooses the zone at Position (-1 for none) and reports the change.
    void Choose(vcl::Integer Position);
    // Chooses the zone whose name (as Name gives it) is Value, ignoring
    // case and surrounding blanks: the chosen zone when it has it, else the
    // first that has; none for an empty or unknown name.
    template <class NameOf>
    void ChooseNamed(const vcl::String& Value, NameOf&& Name);

    TMoxTableChoice FZoneChoice{FCore};
    vcl::String FGMTStr = DefaultGMTStr;
    mutable std::optional<TMoxTimeZoneArray> FZones;
};

}  // namespace moxlyr
