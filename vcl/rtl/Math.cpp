#include "vcl/rtl/Math.h"

#include "vcl/rtl/SysUtils.h"

#include <cmath>

namespace vcl {

namespace {

[[noreturn]] void RaiseInvalidOp() { throw EInvalidOp("Invalid floating point operation"); }
[[noreturn]] void RaiseZeroDivide() { throw EZeroDivide("Floating point division by zero"); }

template <class F>
bool SameWithin(F a, F b, F epsilon, F resolution)
{
    if (epsilon == 0)
        epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * resolution, resolution);
    return a > b ? (a - b) <= epsilon : (b - a) <= epsilon;
}

Integer ToInteger(Extended value)
{
    if (!std::isfinite(value) || value > std::numeric_limits<Integer>::max()
        || value < std::numeric_limits<Integer>::min())
        RaiseInvalidOp();
    return Integer(value);
}

Extended PowerOfTen(Integer digit) { return IntPower(10, digit); }

}  // namespace

bool IsNan(Extended value) { return std::isnan(value); }
bool IsInfinite(Extended value) { return std::isinf(value); }

bool SameValue(Extended a, Extended b, Extended epsilon)
{
    return SameWithin<Extended>(a, b, epsilon, ExtendedResolution);
}

bool SameValue(Double a, Double b, Double epsilon) { return SameWithin<Double>(a, b, epsilon, DoubleResolution); }

bool IsZero(Extended value, Extended epsilon)
{
    return std::fabs(value) <= (epsilon == 0 ? ExtendedResolution : epsilon);
}

Integer Sign(Extended value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

Extended IntPower(Extended base, Integer exponent)
{
    if (base == 0 && exponent < 0)
        RaiseZeroDivide();
    // Square and multiply; a negative exponent inverts the result once.
    uint64_t n = exponent < 0 ? uint64_t(-Int64(exponent)) : uint64_t(exponent);
    Extended result = 1, factor = base;
    while (n) {
        if (n & 1)
            result *= factor;
        factor *= factor;
        n >>= 1;
    }
    return exponent < 0 ? 1 / result : result;
}

Extended Power(Extended base, Extended exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0) {
        if (exponent < 0)
            RaiseZeroDivide();
        return 0;
    }
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= std::numeric_limits<Integer>::max())
        return IntPower(base, Integer(exponent));
    if (base < 0)
        RaiseInvalidOp();
    return std::pow(base, exponent);
}

Extended Log10(Extended value)
{
    if (value <= 0)
        RaiseInvalidOp();
    return std::log10(value);
}

Integer Floor(Extended value) { return ToInteger(std::floor(value)); }
Integer Ceil(Extended value) { return ToInteger(std::ceil(value)); }

Extended RoundTo(Extended value, Integer digit)
{
    const Extended factor = PowerOfTen(digit);
    return Extended(Round(value / factor)) * factor;
}

Extended SimpleRoundTo(Extended value, Integer digit)
{
    const Extended factor = PowerOfTen(digit);
    const Extended scaled = std::fabs(value) / factor;
    const Extended rounded = std::trunc(scaled + 0.5L) * factor;
    return value < 0 ? -rounded : rounded;
}

}  // namespace vcl
