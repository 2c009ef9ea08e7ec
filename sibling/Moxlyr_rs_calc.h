// Texts of the pop-up calculators.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsCalculator;
// What the display shows when a calculation fails.
extern const vcl::String rsCalcDivideByZero;
extern const vcl::String rsCalcInvalidInput;
extern const vcl::String rsCalcOverflow;

}  // namespace moxlyr
