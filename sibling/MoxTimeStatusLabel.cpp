#include "sibling/MoxTimeStatusLabel.h"

#include "vcl/controls/PublishedSets.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace moxlyr {

using vcl::String;

namespace {

// The zone of the table whose Name (by Pick) is Value, if any.
template <class Pick>
std::optional<TMoxTimeZone> FindZone(const String& Value, Pick pick)
{
    TMoxTimeZoneArray zones = GetTimeZoneArray();
    const auto it = std::find_if(zones.begin(), zones.end(), [&](const TMoxTimeZone& z) { return pick(z) == Value; });
    if (it == zones.end())
        return std::nullopt;
    return std::move(*it);
}

[[noreturn]] void UnknownZone(const String& Name)
{
    throw vcl::EConvertError("'" + Name + "' is not a known time zone");
}

}  // namespace

TMoxTimeStatusLabel::TMoxTimeStatusLabel(vcl::TComponent* AOwner)
    : TMoxCustomLabel(AOwner), FTimer(new vcl::TTimer(nullptr))
{
    FTimer->SetInterval(DefaultInterval);
    FTimer->SetOnTimer(vcl::TNotifyEvent(this, &TMoxTimeStatusLabel::Tick));
    UpdateTime();
}

void TMoxTimeStatusLabel::SetKeyName(const String& Value)
{
    if (Value == FKeyName)
        return;
    std::optional<TMoxTimeZone> zone;
    if (!Value.empty()) {
        zone = FindZone(Value, [](const TMoxTimeZone& z) { return z.KeyName; });
        if (!zone && !GetComponentState().Contains(vcl::csLoading))
            UnknownZone(Value);
    }
    FKeyName = Value;
    FZone = std::move(zone);
    UpdateTime();
}

void TMoxTimeStatusLabel::SetDisplayName(const String& Value)
{
    if (Value.empty()) {
        SetKeyName(String());
        return;
    }
    std::optional<TMoxTimeZone> zone = FindZone(Value, [](const TMoxTimeZone& z) { return z.DisplayName; });
    if (!zone)
        UnknownZone(Value);
    SetKeyName(zone->KeyName);
}

void TMoxTimeStatusLabel::SetTimeFormat(const String& Value)
{
    if (Value == FTimeFormat)
        return;
    FTimeFormat = Value;
    UpdateTime();
}

void TMoxTimeStatusLabel::SetShowZoneName(bool Value)
{
    if (Value == FShowZoneName)
        return;
    FShowZoneName = Value;
    UpdateTime();
}

void TMoxTimeStatusLabel::SetInterval(vcl::Cardinal Value) { FTimer->SetInterval(Value); }

vcl::Integer TMoxTimeStatusLabel::GetBias() const
{
    return FZone ? GetTimeZoneBias(*FZone, NowUTC()) : GetLocalTZBias();
}

vcl::TDateTime TMoxTimeStatusLabel::GetZoneTime() const
{
    if (!FZone)
        return vcl::Now();
    const vcl::TDateTime utc = NowUTC();
    return utc - GetTimeZoneBias(*FZone, utc) / 1440.0;
}

void TMoxTimeStatusLabel::UpdateTime()
{
    const vcl::TDateTime utc = NowUTC();
    String text;
    if (FZone) {
        text = vcl::FormatDateTime(FTimeFormat, utc - GetTimeZoneBias(*FZone, utc) / 1440.0);
        if (FShowZoneName)
            text += " " + (IsDaylightTime(*FZone, utc) ? FZone->DaylightName : FZone->StandardName);
    } else {
        text = vcl::FormatDateTime(FTimeFormat, vcl::Now());
        if (FShowZoneName)
            text += " " + GetRFC822Difference();
    }
    SetCaption(text);
}

void TMoxTimeStatusLabel::Tick(vcl::TObject*)
{
    if (!GetComponentState().Contains(vcl::csDesigning))
        UpdateTime();
}

void TMoxTimeStatusLabel::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxTimeStatusLabel>& c)
{
    using T = TMoxTimeStatusLabel;
    c.Property("KeyName", &T::GetKeyName, &T::SetKeyName, String());
    c.Property("DisplayName", &T::GetDisplayName, &T::SetDisplayName).NotStored();
    c.Property("TimeFormat", &T::GetTimeFormat, &T::SetTimeFormat, String(DefaultTimeFormat));
    c.Property("ShowZoneName", &T::GetShowZoneName, &T::SetShowZoneName, DefaultShowZoneName);
    c.Property("Interval", &T::GetInterval, &T::SetInterval, DefaultInterval);
    vcl::published::CustomLabel(c, {"Caption"});
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (vcl::RegisterClass<TMoxTimeStatusLabel>(), true);

}  // namespace

}  // namespace moxlyr
