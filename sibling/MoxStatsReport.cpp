#include "sibling/MoxStatsReport.h"

#include "sibling/MoxNumStr.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "vcl/rtl/SysUtils.h"

namespace moxlyr {

using vcl::String;

TMoxStatsReport::TMoxStatsReport(uint8_t DecimalPlaces)
    : FLines(new vcl::TStringList), FDecimalPlaces(DecimalPlaces)
{
}

void TMoxStatsReport::Add(const String& Caption) { FLines->Add(Caption); }

void TMoxStatsReport::Add(const String& Caption, const String& Value) { FLines->Add(Caption + "\t" + Value); }

void TMoxStatsReport::AddFloat(const String& Caption, vcl::Extended Value) { Add(Caption, Num(Value)); }

void TMoxStatsReport::AddCount(const String& Caption, vcl::Integer Value) { Add(Caption, Int2EStr(Value)); }

void TMoxStatsReport::AddUndefined(const String& Caption, const String& Reason)
{
    Add(vcl::Format(rsDSUndefined, {Caption, Reason}));
}

String TMoxStatsReport::Num(vcl::Extended Value) const { return Float2EStr(Value, FDecimalPlaces); }

}  // namespace moxlyr
