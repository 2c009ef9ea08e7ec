#include "sibling/Moxlyr_rs_db.h"

namespace moxlyr {

const vcl::String rsIntOnly = "This control can only be bound to an integer field";
const vcl::String rsFloatOnly = "This control can only be bound to a floating-point field";
const vcl::String rs32IntOnly = "This control can only be bound to a 32-bit integer field";
const vcl::String rsCurrencyOnly = "This control can only be bound to a float, currency or BCD field";
const vcl::String rsDateOnly = "This control can only be bound to a date or date-time field";
const vcl::String rsTimeOnly = "This control can only be bound to a time or date-time field";
const vcl::String rsDateTimeOnly = "This control can only be bound to a date-time field";
const vcl::String rsStringOnly = "This control can only be bound to a string field";
const vcl::String rsUnaccept = "The value is not acceptable";
const vcl::String rsLowerBound = "The value must not be less than ";
const vcl::String rsUpperBound = "The value must not be greater than ";
const vcl::String rsCannot = "The control cannot show more than ";
const vcl::String rsDecimalPlaces = " decimal places";
const vcl::String rsCustomFormat = "The format can only be changed when the custom format type is selected";

}  // namespace moxlyr
