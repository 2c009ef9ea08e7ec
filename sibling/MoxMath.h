// Floating-point helpers of the sibling package: comparisons with the
// package tolerance, signs and powers in extended precision.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

// The package tolerance. FloatIsZero and FloatIsPositive compare against it
// as an absolute amount; SameFloat scales it by the larger magnitude once
// that exceeds 1, so that large values compare by their leading digits.
inline constexpr vcl::Extended MoxTolerance = 1e-12L;

// True when |X| is below the tolerance.
bool FloatIsZero(vcl::Extended X);
// True when X is at or above the tolerance: a value so small that it counts
// as zero is not positive either.
bool FloatIsPositive(vcl::Extended X);
// True when X and Y differ by less than the tolerance, relative to the larger
// magnitude when that is above 1. NaN is never the same as anything.
bool SameFloat(vcl::Extended X, vcl::Extended Y);

// -1, 0 or 1 by the sign of X (NaN gives 0).
vcl::Integer MoxSign(vcl::Extended X);
vcl::Integer MoxSign(vcl::Int64 X);

// X raised to the integer power N by repeated squaring. 0 to a negative
// power raises EZeroDivide.
vcl::Extended MoxIntPower(vcl::Extended X, vcl::Integer N);

// X raised to the power Y. A negative base needs an integral exponent (else
// EInvalidOp, as the RTL's Power); 0 to a negative power raises EZeroDivide;
// a result too large for an extended raises EOverflow.
vcl::Extended XtoY(vcl::Extended X, vcl::Extended Y);

}  // namespace moxlyr
