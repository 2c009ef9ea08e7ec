// Messages of the currency routines and the currency controls.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsCurrencyFormat1;
extern const vcl::String rsCurrencyFormat2;
extern const vcl::String rsCurrencyFormat3;
extern const vcl::String rsNotACurrency;
extern const vcl::String rsCurrencyRange;
extern const vcl::String rsNotEMUCurrency;

}  // namespace moxlyr
