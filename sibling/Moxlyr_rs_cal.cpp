#include "sibling/Moxlyr_rs_cal.h"

namespace moxlyr {

const vcl::String rsDefCalCaption = "Select a date";
const vcl::String rsCalToday = "Today";

}  // namespace moxlyr
