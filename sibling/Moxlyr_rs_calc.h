// Texts of the pop-up calculators.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsCalculator;

}  // namespace moxlyr
