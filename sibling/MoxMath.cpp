#include "sibling/MoxMath.h"

#include "vcl/rtl/SysUtils.h"

#include <cmath>

namespace moxlyr {

using vcl::Extended;
using vcl::Integer;

bool FloatIsZero(Extended X)
{
    return std::fabs(X) < MoxTolerance;
}

bool FloatIsPositive(Extended X)
{
    return X >= MoxTolerance;
}

bool SameFloat(Extended X, Extended Y)
{
    if (std::isnan(X) || std::isnan(Y))
        return false;
    if (X == Y)  // also equal infinities
        return true;
    const Extended scale = std::fmax(1.0L, std::fmax(std::fabs(X), std::fabs(Y)));
    return std::fabs(X - Y) < MoxTolerance * scale;
}

Integer MoxSign(Extended X)
{
    return (X > 0) - (X < 0);
}

Integer MoxSign(vcl::Int64 X)
{
    return (X > 0) - (X < 0);
}

Extended MoxIntPower(Extended X, Integer N)
{
    if (N < 0 && X == 0)
        throw vcl::EZeroDivide("Floating point division by zero");
    // Widen before negating so that the lowest Integer has a magnitude.
    uint64_t e = N < 0 ? uint64_t(-int64_t(N)) : uint64_t(N);
    Extended result = 1, base = X;
    while (e) {
        if (e & 1)
            result *= base;
        base *= base;
        e >>= 1;
    }
    if (N < 0)
        result = 1 / result;
    if (std::isinf(result) && std::isfinite(X))
        throw vcl::EOverflow("Floating point overflow");
    return result;
}

Extended XtoY(Extended X, Extended Y)
{
    if (std::isnan(X) || std::isnan(Y))
        throw vcl::EInvalidOp("Invalid floating point operation");
    if (Y == 0)
        return 1;
    if (X == 0) {
        if (Y < 0)
            throw vcl::EZeroDivide("Floating point division by zero");
        return 0;
    }
    const bool integral = std::nearbyint(Y) == Y;
    if (X < 0 && !integral)
        throw vcl::EInvalidOp("Invalid floating point operation");
    if (integral && std::fabs(Y) <= 64)
        return MoxIntPower(X, Integer(Y));
    const Extended r = std::pow(X, Y);
    if (std::isinf(r) && std::isfinite(X) && std::isfinite(Y))
        throw vcl::EOverflow("Floating point overflow");
    return r;
}

}  // namespace moxlyr
