// The Math unit's float tests, comparisons with tolerance, powers and
// rounding helpers.
#pragma once

#include "vcl/rtl/System.h"

#include <limits>

namespace vcl {

constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
constexpr Extended NegInfinity = -std::numeric_limits<Extended>::infinity();
constexpr Double MinDouble = 5.0e-324;
constexpr Double MaxDouble = 1.7e+308;
constexpr Extended MinExtended = 3.6e-4951L;
constexpr Extended MaxExtended = 1.1e+4932L;

// The tolerances SameValue and IsZero use when given no epsilon.
constexpr Extended FuzzFactor = 1000;
constexpr Extended ExtendedResolution = 1E-19L * FuzzFactor;
constexpr Double DoubleResolution = 1E-15 * 1000;

bool IsNan(Extended value);
bool IsInfinite(Extended value);

// Equal within epsilon; an epsilon of 0 scales the type's resolution by the
// smaller magnitude.
bool SameValue(Extended a, Extended b, Extended epsilon = 0);
bool SameValue(Double a, Double b, Double epsilon = 0);
bool IsZero(Extended value, Extended epsilon = 0);

// -1, 0 or 1.
Integer Sign(Extended value);

// Power raises EInvalidOp for a negative base with a fractional exponent
// and EZeroDivide for zero to a negative power.
Extended Power(Extended base, Extended exponent);
Extended IntPower(Extended base, Integer exponent);
Extended Log10(Extended value);

// The integer toward minus / plus infinity; EInvalidOp outside Integer.
Integer Floor(Extended value);
Integer Ceil(Extended value);

// Rounds to a multiple of 10^digit: RoundTo(1234.5, 1) = 1230 and
// RoundTo(1.235, -2) = 1.24. RoundTo rounds a half to even as Round does;
// SimpleRoundTo rounds it away from zero.
Extended RoundTo(Extended value, Integer digit);
Extended SimpleRoundTo(Extended value, Integer digit = -2);

template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Min(T a, T b)
{
    return a < b ? a : b;
}

template <class T>
    requires std::is_arithmetic_v<T>
constexpr T Max(T a, T b)
{
    return a > b ? a : b;
}

template <class T>
    requires std::is_arithmetic_v<T>
constexpr bool InRange(T value, T low, T high)
{
    return value >= low && value <= high;
}

template <class T>
    requires std::is_arithmetic_v<T>
constexpr T EnsureRange(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

}  // namespace vcl
