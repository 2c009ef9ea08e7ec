// Complex numbers in extended precision: arithmetic and polar form.
#pragma once

#include "vcl/System.h"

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

}  // namespace moxlyr
