// Text that SQLite would store as a number in a column of NUMERIC affinity.
#pragma once

#include <optional>
#include <string_view>

namespace moxlyr::stats {

// The value of Text when it is a well-formed decimal integer or real
// literal, with blanks (space, tab, line feed, vertical tab, form feed,
// carriage return) allowed around it: "12", " 2.5 ", ".5", "5.", "+1e5",
// "1E-2". Hexadecimal, thousands separators, "inf" and "nan" are not
// numbers. A literal beyond the range of a double gives ±infinity, one
// below it 0, as SQLite converts them. Otherwise nothing.
std::optional<double> ReadNumericText(std::string_view Text);

}  // namespace moxlyr::stats
