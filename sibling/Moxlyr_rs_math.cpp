#include "sibling/Moxlyr_rs_math.h"

namespace moxlyr {

const vcl::String rsAtLeastOne = "At least one value is needed";
const vcl::String rsAtLeastTwo = "At least two values are needed";
const vcl::String rsAtLeastThree = "At least three values are needed";
const vcl::String rsAtLeastFour = "At least four values are needed";
const vcl::String rsVectorIsEmpty = "There are no values";
const vcl::String rsVectorNotPos = "Every value must be greater than zero";
const vcl::String rsStdDev = "The standard deviation is zero";
const vcl::String rsStatsNotAssigned = "%s is not assigned";

}  // namespace moxlyr
