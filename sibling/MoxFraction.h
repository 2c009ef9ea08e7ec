// Mixed fractions such as 1 3/4: construction, approximation of a float,
// text forms, tests and exact arithmetic.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

// A mixed fraction ±(WholePart + Numerator/Denominator). The parts are never
// negative, the sign is kept apart, zero is never negative, and the
// fraction part is proper (Numerator < Denominator) but need not be in
// lowest terms: what a user typed as 2/4 stays 2/4 until reduced. The
// arithmetic routines return their results in lowest terms.
struct TMoxMixedFraction {
    bool Negative = false;
    vcl::Int64 WholePart = 0;
    vcl::Int64 Numerator = 0;
    vcl::Int64 Denominator = 1;
};

// Numerator/Denominator as a mixed fraction, not reduced: (6, 4) is 1 2/4.
// A zero denominator raises EZeroDivide.
TMoxMixedFraction MakeMixedFraction(vcl::Int64 Numerator, vcl::Int64 Denominator);
// The fraction with the smallest denominator that lies within half a unit of
// the Decimals-th decimal of X (Decimals is capped at 18): 1.75 gives 1 3/4,
// 0.333 with 3 decimals gives 1/3. NaN and infinities raise EInvalidOp,
// magnitudes beyond 64-bit integers EIntOverflow.
TMoxMixedFraction Float2MixedFraction(vcl::Extended X, vcl::Byte Decimals);
vcl::Extended Fraction2Float(const TMoxMixedFraction& F);

// "1 3/4", "-2/3", "5", "0".
vcl::String Fraction2Str(const TMoxMixedFraction& F);
// Reads what Fraction2Str writes, with an optional sign, blanks around the
// parts and "/", improper parts ("7/4" is 1 3/4), thousands separators in the
// whole number, and decimals written with the locale's DecimalSeparator,
// taken exactly ("1.75" is 1 3/4; digits past the 18th decimal are
// rounded). An empty or blank text, or a sign alone (as while a negative
// fraction is being typed), is 0. Anything else, and parts beyond
// 64-bit integers, raise EConvertError naming the text.
TMoxMixedFraction Str2MixedFraction(const vcl::String& S);

bool ZeroFraction(const TMoxMixedFraction& F);
bool NegativeFraction(const TMoxMixedFraction& F);
// Same value, whatever the terms: 2/4 is the same as 1/2.
bool SameFraction(const TMoxMixedFraction& A, const TMoxMixedFraction& B);

// Exact arithmetic in lowest terms. Dividing by zero, or inverting zero,
// raises EZeroDivide; a result whose parts leave 64-bit integers raises
// EIntOverflow.
TMoxMixedFraction FractionAdd(const TMoxMixedFraction& A, const TMoxMixedFraction& B);
TMoxMixedFraction FractionSubtract(const TMoxMixedFraction& A, const TMoxMixedFraction& B);
TMoxMixedFraction FractionMultiply(const TMoxMixedFraction& A, const TMoxMixedFraction& B);
TMoxMixedFraction FractionDivide(const TMoxMixedFraction& A, const TMoxMixedFraction& B);
TMoxMixedFraction FractionInvert(const TMoxMixedFraction& F);
TMoxMixedFraction FractionReduce(const TMoxMixedFraction& F);

}  // namespace moxlyr
