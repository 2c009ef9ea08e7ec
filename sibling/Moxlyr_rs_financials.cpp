#include "sibling/Moxlyr_rs_financials.h"

namespace moxlyr {

const vcl::String rsCurrencyFormat1 = "The currency symbol can only be changed when the control uses its own currency format";
const vcl::String rsCurrencyFormat2 = "The position of the currency symbol can only be changed when the control uses its own currency format";
const vcl::String rsCurrencyFormat3 = "The layout of negative amounts can only be changed when the control uses its own currency format";
const vcl::String rsNotACurrency = "'%s' is not a valid currency amount";
const vcl::String rsCurrencyRange = "'%s' is outside the range of the currency type";
const vcl::String rsNotEMUCurrency = "'%s' is not a currency of the euro area";

}  // namespace moxlyr
