// Texts of the pop-up calendar.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsDefCalCaption;
// The button that moves the calendar to the current date.
extern const vcl::String rsCalToday;

}  // namespace moxlyr
