#include "sibling/Moxlyr_rs_calc.h"

namespace moxlyr {

const vcl::String rsCalculator = "Calculator";

}  // namespace moxlyr
