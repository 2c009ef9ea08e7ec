#include "design/MoxLyrDesignTZ.h"

#include "sibling/MoxText.h"
#include "sibling/MoxTimeZone.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

namespace {

// Fills a list (sorted or in the source's order) and hands each line to the
// inspector; the list is freed also when filling or the inspector throws.
template <class Fill>
void OfferList(bool Sorted, Fill fill, const ide::TGetStrProc& Proc)
{
    vcl::Owned<vcl::TStringList> list(new vcl::TStringList);
    fill(list.get());
    if (Sorted)
        list->Sort();
    for (vcl::Integer i = 0; i < list->GetCount(); ++i)
        Proc(list->GetStrings(i));
}

}  // namespace

vcl::String WithGmtNotation(const vcl::String& DisplayName, const vcl::String& GMTText)
{
    const vcl::Integer p = vcl::Pos("GMT", DisplayName);
    if (p < 1)
        return DisplayName;
    return LeftStr(DisplayName, p - 1) + GMTText + RightAfterStr(DisplayName, p + 2);
}

ide::TPropertyAttributes TTZKeyNameProperty::GetAttributes() { return TimeZoneEditorAttributes; }

void TTZKeyNameProperty::GetValues(const ide::TGetStrProc& Proc)
{
    OfferList(true, [](vcl::TStrings* l) { GetTimeZoneStrings(l); }, Proc);
}

ide::TPropertyAttributes TTZDisplayNameProperty::GetAttributes() { return TimeZoneEditorAttributes; }

void TTZDisplayNameProperty::GetValues(const ide::TGetStrProc& Proc)
{
    TMoxTimeZoneArray zones = GetTimeZoneArray();
    const vcl::String gmt = vcl::VarToStr(vcl::TypInfo::GetPropValue(GetComponent(0), "GMTStr", true));
    if (gmt != "GMT")
        for (TMoxTimeZone& zone : zones)
            zone.DisplayName = WithGmtNotation(zone.DisplayName, gmt);
    OfferList(false, [&](vcl::TStrings* l) { GetTimeZoneDisplayStrings(zones, l); }, Proc);
}

ide::TPropertyAttributes TTZStandardNameProperty::GetAttributes() { return TimeZoneEditorAttributes; }

void TTZStandardNameProperty::GetValues(const ide::TGetStrProc& Proc)
{
    OfferList(true, [](vcl::TStrings* l) { GetTimeZoneStandardStrings(l); }, Proc);
}

ide::TPropertyAttributes TTZDaylightNameProperty::GetAttributes() { return TimeZoneEditorAttributes; }

void TTZDaylightNameProperty::GetValues(const ide::TGetStrProc& Proc)
{
    OfferList(true, [](vcl::TStrings* l) { GetTimeZoneDaylightStrings(l); }, Proc);
}

}  // namespace moxlyr
