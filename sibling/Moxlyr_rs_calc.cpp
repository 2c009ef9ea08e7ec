#include "sibling/Moxlyr_rs_calc.h"

namespace moxlyr {

const vcl::String rsCalculator = "Calculator";
const vcl::String rsCalcDivideByZero = "Cannot divide by zero";
const vcl::String rsCalcInvalidInput = "Invalid input";
const vcl::String rsCalcOverflow = "Result too large";

}  // namespace moxlyr
