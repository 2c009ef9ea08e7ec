// A label that shows the time of day in a chosen time zone, kept current.
#pragma once

#include "sibling/MoxLabels.h"
#include "sibling/MoxTimeZone.h"
#include "vcl/controls/ExtCtrls.h"

#include <optional>

namespace moxlyr {

// Shows the time now in the zone KeyName names (a key of the sibling's zone
// table, "Europe/Berlin"), daylight time included, or the local time while
// KeyName is empty, formatted by TimeFormat (FormatDateTime; "tt", the
// locale's long time, by default) and, with ShowZoneName, followed by the
// zone's abbreviation in force ("CEST"; the RFC 822 difference, "+0100",
// for local time). The caption is renewed every Interval milliseconds of
// the platform clock (0: only when a property changes), not while
// designing.
//
// DisplayName chooses the zone by its display name instead and is not
// stored. A name the table does not know raises EConvertError and changes
// nothing; while a form is read it is kept as written (the form may come
// from a machine with more zones) and local time is shown.
class TMoxTimeStatusLabel : public TMoxCustomLabel {
public:
    using inherited = TMoxCustomLabel;
    static constexpr const char* DefaultTimeFormat = "tt";
    static constexpr bool DefaultShowZoneName = false;
    static constexpr vcl::Cardinal DefaultInterval = 1000;

    explicit TMoxTimeStatusLabel(vcl::TComponent* AOwner);

    const vcl::String& GetKeyName() const { return FKeyName; }
    void SetKeyName(const vcl::String& Value);
    // "" for local time and for a key the table does not know.
    vcl::String GetDisplayName() const { return FZone ? FZone->DisplayName : vcl::String(); }
    void SetDisplayName(const vcl::String& Value);
    const vcl::String& GetTimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const vcl::String& Value);
    bool GetShowZoneName() const { return FShowZoneName; }
    void SetShowZoneName(bool Value);
    vcl::Cardinal GetInterval() const { return FTimer->GetInterval(); }
    void SetInterval(vcl::Cardinal Value);

    // The zone's time now, and its bias now (UTC = zone time + bias).
    vcl::TDateTime GetZoneTime() const;
    vcl::Integer GetBias() const;
    // Renews the caption from the clock.
    void UpdateTime();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTimeStatusLabel>& c);

protected:
    ~TMoxTimeStatusLabel() override = default;

private:
    void Tick(vcl::TObject* Sender);

    vcl::String FKeyName;
    std::optional<TMoxTimeZone> FZone;
    vcl::String FTimeFormat = DefaultTimeFormat;
    bool FShowZoneName = DefaultShowZoneName;
    vcl::Owned<vcl::TTimer> FTimer;
};

}  // namespace moxlyr
