// Texts of the pop-up calendar.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsDefCalCaption;

}  // namespace moxlyr
