// Texts shared by the whole suite: yes/no words, the not-applicable mark, and the messages of the number conversions.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsTrue;
extern const vcl::String rsFalse;
extern const vcl::String rsNA;
extern const vcl::String rsNotAnInteger;
extern const vcl::String rsIntegerRange;
extern const vcl::String rsNotAFloat;
extern const vcl::String rsFloatRange;
extern const vcl::String rsNotAFraction;
extern const vcl::String rsFractionRange;
extern const vcl::String rsNotAHex;
extern const vcl::String rsNotAnIPAddress;

}  // namespace moxlyr
