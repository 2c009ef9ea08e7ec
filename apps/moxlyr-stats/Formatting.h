// Numbers and names as the outputs write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace moxlyr::stats {

// The shortest text that reads back as the same double ("0.1", "1e-70",
// "123456789"): the form of the machine-readable outputs.
std::string ShortestText(double Value);

// Value with Digits significant digits, in fixed notation when the decimal
// exponent lies from -5 up to Digits − 1 and in scientific notation
// otherwise (printf's %g): 1.23457e-14, 0.000123457, 22.2733, 1.23457e+12.
// Trailing zeros are dropped; -0 prints as 0.
std::string SignificantText(long double Value, int Digits);

// How the text output prints a figure: fixed decimals as the components do
// (Float2EStr) when Decimals is set, significant digits otherwise.
struct TNumberStyle {
    std::optional<int> Decimals;
    int Digits = 6;

    std::string operator()(long double Value) const;
};

// Text from the data made safe for a terminal: control characters become
// escapes (\n, \t, \x1b), so that a value cannot move the cursor or change
// colours.
std::string EscapeForTerminal(std::string_view Text);

}  // namespace moxlyr::stats
