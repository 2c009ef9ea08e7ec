// The currencies the euro replaced, with the conversion rates the Council
// of the European Union fixed irrevocably for each, and conversions through
// the euro.
#pragma once

#include "vcl/rtl/System.h"

#include <vector>

namespace moxlyr {

// One currency of the euro area.
struct TMoxEMUCurrency {
    vcl::String ISOCode;     // ISO 4217: "DEM"
    vcl::String Name;        // English: "German mark"
    vcl::Extended Rate = 1;  // units of the currency to one euro, as fixed (six significant figures); 1 for the euro
    vcl::Word EuroSince = 0;  // the year its rate took effect: 1999 for the first eleven
};

using TMoxEMUCurrencyList = std::vector<TMoxEMUCurrency>;

// The euro and the national currencies it replaced, in code order.
extern const TMoxEMUCurrencyList MoxEMUCurrencyList;

// The position of the currency whose code (case-insensitive, blanks around
// ignored) is Code; -1 when the list has none.
vcl::Integer EMUCurrencyPos(const vcl::String& Code);

// Amounts between a currency of the list and the euro, by its fixed rate
// (never by an inverse rate, as the regulations require), unrounded; an
// unknown code raises EConvertError.
vcl::Extended EMU2Euro(vcl::Extended Amount, const vcl::String& Code);
vcl::Extended Euro2EMU(vcl::Extended Amount, const vcl::String& Code);
// From one currency of the list to another, through the euro (the
// regulations' triangulation; the euro amount is kept unrounded, which they
// allow).
vcl::Extended EMUConvert(vcl::Extended Amount, const vcl::String& FromCode, const vcl::String& ToCode);

}  // namespace moxlyr
