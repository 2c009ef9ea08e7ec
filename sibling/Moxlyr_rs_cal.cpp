#include "sibling/Moxlyr_rs_cal.h"

namespace moxlyr {

const vcl::String rsDefCalCaption = "Select a date";

}  // namespace moxlyr
