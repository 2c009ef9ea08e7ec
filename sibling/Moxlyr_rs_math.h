// Messages of the mathematical and statistical routines.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsAtLeastOne;
extern const vcl::String rsAtLeastTwo;
extern const vcl::String rsAtLeastThree;
extern const vcl::String rsAtLeastFour;
extern const vcl::String rsVectorIsEmpty;
extern const vcl::String rsVectorNotPos;
extern const vcl::String rsStdDev;
// "%s is not assigned", with the name of the missing property (DataSource,
// DataSet, DataField, ...).
extern const vcl::String rsStatsNotAssigned;

}  // namespace moxlyr
