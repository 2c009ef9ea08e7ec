#include "sibling/Moxlyr_rs_globals.h"

namespace moxlyr {

const vcl::String rsTrue = "True";
const vcl::String rsFalse = "False";
const vcl::String rsNA = "N/A";
const vcl::String rsNotAnInteger = "'%s' is not a valid integer value";
const vcl::String rsIntegerRange = "'%s' is outside the range of the integer type";
const vcl::String rsNotAFloat = "'%s' is not a valid floating point value";
const vcl::String rsFloatRange = "'%s' is outside the range of a floating point value";
const vcl::String rsNotAFraction = "'%s' is not a valid fraction";
const vcl::String rsFractionRange = "'%s' is outside the range of a fraction";
const vcl::String rsNotAHex = "'%s' is not a valid hexadecimal value";
const vcl::String rsNotAnIPAddress = "'%s' is not a valid IP address";

}  // namespace moxlyr
