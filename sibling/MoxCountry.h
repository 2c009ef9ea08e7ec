// The country table: every current ISO 3166-1 country with its alpha-2
// code and English short name, and look-ups by code and by name.
#pragma once

#include "vcl/rtl/System.h"

#include <vector>

namespace moxlyr {

// One country. A list control leaves out the entries flagged Excluded.
struct TMoxCountry {
    vcl::String ISOA2;  // "DE"
    vcl::String Name;   // "Germany" (Windows-1252)
    bool Excluded = false;
};

using TMoxCountryList = std::vector<TMoxCountry>;

// The package's table in code order, every entry included. Applications may
// flag entries Excluded (or add their own) to shape the country lists.
extern TMoxCountryList MoxCountryList;

// The position of the entry whose name (case-insensitive, locale-aware) or
// alpha-2 code (case-insensitive) matches, ignoring surrounding blanks;
// -1 when none does.
vcl::Integer CountryName2Pos(const TMoxCountryList& List, const vcl::String& Name);
vcl::Integer CountryISO2Pos(const TMoxCountryList& List, const vcl::String& ISOA2);

}  // namespace moxlyr
