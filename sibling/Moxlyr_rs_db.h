// Messages of the data-aware controls: refused field types, bounds reports and refused property changes.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsIntOnly;
extern const vcl::String rsFloatOnly;
extern const vcl::String rs32IntOnly;
extern const vcl::String rsCurrencyOnly;
extern const vcl::String rsDateOnly;
extern const vcl::String rsTimeOnly;
extern const vcl::String rsDateTimeOnly;
extern const vcl::String rsStringOnly;
extern const vcl::String rsUnaccept;
extern const vcl::String rsLowerBound;
extern const vcl::String rsUpperBound;
extern const vcl::String rsCannot;
extern const vcl::String rsDecimalPlaces;
extern const vcl::String rsCustomFormat;

}  // namespace moxlyr
