// Complex numbers in extended precision: arithmetic, polar form and the
// package's three text renderings.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

// A complex number Real + Imaginary·i.
struct TMoxComplex {
    vcl::Extended Real = 0;
    vcl::Extended Imaginary = 0;
};

// The modulus |C|, computed without overflow for large parts.
vcl::Extended ComplexAbs(const TMoxComplex& C);
// The amplitude (argument) of C in radians, in (−π, π]; 0 for 0.
vcl::Extended ComplexAmp(const TMoxComplex& C);
// The number with the given modulus and amplitude (radians).
TMoxComplex Polar2Complex(vcl::Extended Modulus, vcl::Extended Amplitude);
// Both parts the same by SameFloat.
bool ComplexEqual(const TMoxComplex& A, const TMoxComplex& B);

TMoxComplex ComplexAdd(const TMoxComplex& A, const TMoxComplex& B);
TMoxComplex ComplexSubtract(const TMoxComplex& A, const TMoxComplex& B);
TMoxComplex ComplexMultiply(const TMoxComplex& A, const TMoxComplex& B);
// Division by zero raises EZeroDivide.
TMoxComplex ComplexDivide(const TMoxComplex& A, const TMoxComplex& B);
TMoxComplex ComplexConjugate(const TMoxComplex& C);

// The text forms show each number with Decimals decimals in the locale's
// DecimalSeparator, whatever MoxBlankWhenZero and MoxNumPosSign say; a pair
// is parted by ", " (by "; " where the DecimalSeparator is a comma).
// "3.0000 + 4.0000i" ("3.0000 - 4.0000i" for a negative imaginary part).
vcl::String Complex2XYStr(const TMoxComplex& C, vcl::Byte Decimals);
// "(3.0000, 4.0000)": the real and imaginary parts.
vcl::String Complex2PairStr(const TMoxComplex& C, vcl::Byte Decimals);
// "(5.0000, 0.9273)": the modulus and the amplitude in radians.
vcl::String Complex2PolarStr(const TMoxComplex& C, vcl::Byte Decimals);

}  // namespace moxlyr
