#include "sibling/MoxEuro.h"

#include "sibling/Moxlyr_rs_financials.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

// The rates as the Council regulations fixed them: Regulation (EC)
// No 2866/98 for the first eleven currencies (1 January 1999), amended by
// Regulations (EC) No 1478/2000 (Greece), 1086/2006 (Slovenia), 1134/2007
// (Cyprus, Malta), 694/2008 (Slovakia), 671/2010 (Estonia), (EU)
// No 870/2013 (Latvia), 851/2014 (Lithuania), (EU) 2022/1208 (Croatia) and
// the regulation of July 2025 for Bulgaria (1 January 2026).
const TMoxEMUCurrencyList MoxEMUCurrencyList = {
    {"ATS", "Austrian schilling", 13.7603L, 1999}, {"BEF", "Belgian franc", 40.3399L, 1999},
    {"BGN", "Bulgarian lev", 1.95583L, 2026},      {"CYP", "Cypriot pound", 0.585274L, 2008},
    {"DEM", "German mark", 1.95583L, 1999},        {"EEK", "Estonian kroon", 15.6466L, 2011},
    {"ESP", "Spanish peseta", 166.386L, 1999},     {"EUR", "Euro", 1.0L, 1999},
    {"FIM", "Finnish markka", 5.94573L, 1999},     {"FRF", "French franc", 6.55957L, 1999},
    {"GRD", "Greek drachma", 340.750L, 2001},      {"HRK", "Croatian kuna", 7.53450L, 2023},
    {"IEP", "Irish pound", 0.787564L, 1999},       {"ITL", "Italian lira", 1936.27L, 1999},
    {"LTL", "Lithuanian litas", 3.45280L, 2015},   {"LUF", "Luxembourg franc", 40.3399L, 1999},
    {"LVL", "Latvian lats", 0.702804L, 2014},      {"MTL", "Maltese lira", 0.429300L, 2008},
    {"NLG", "Dutch guilder", 2.20371L, 1999},      {"PTE", "Portuguese escudo", 200.482L, 1999},
    {"SIT", "Slovenian tolar", 239.640L, 2007},    {"SKK", "Slovak koruna", 30.1260L, 2009},
};

namespace {

const TMoxEMUCurrency& CurrencyOf(const String& Code)
{
    const Integer position = EMUCurrencyPos(Code);
    if (position < 0)
        throw EConvertError(Format(rsNotEMUCurrency, {Code}));
    return MoxEMUCurrencyList[static_cast<size_t>(position)];
}

}  // namespace

Integer EMUCurrencyPos(const String& Code)
{
    const String code = Trim(Code);
    for (size_t i = 0; i < MoxEMUCurrencyList.size(); ++i)
        if (SameText(MoxEMUCurrencyList[i].ISOCode, code))
            return static_cast<Integer>(i);
    return -1;
}

Extended EMU2Euro(Extended Amount, const String& Code) { return Amount / CurrencyOf(Code).Rate; }

Extended Euro2EMU(Extended Amount, const String& Code) { return Amount * CurrencyOf(Code).Rate; }

Extended EMUConvert(Extended Amount, const String& FromCode, const String& ToCode)
{
    // The same currency is the same amount, not one rounded twice.
    if (CurrencyOf(FromCode).ISOCode == CurrencyOf(ToCode).ISOCode)
        return Amount;
    return Euro2EMU(EMU2Euro(Amount, FromCode), ToCode);
}

}  // namespace moxlyr
