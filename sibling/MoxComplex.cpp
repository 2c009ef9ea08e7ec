#include "sibling/MoxComplex.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

#include <cmath>

namespace moxlyr {

using vcl::Extended;
using vcl::String;

namespace {

// A number for the text forms: the package's fixed notation with the
// blank-zero and plus-sign switches off, so that a part never vanishes.
String Number(Extended x, vcl::Byte decimals)
{
    const SettingGuard noBlank(MoxBlankWhenZero, false);
    const SettingGuard noPlus(MoxNumPosSign, false);
    return Float2EStr(x, decimals);
}

String Pair(Extended a, Extended b, vcl::Byte decimals)
{
    const char* separator = vcl::DecimalSeparator == ',' ? "; " : ", ";
    return "(" + Number(a, decimals) + separator + Number(b, decimals) + ")";
}

}  // namespace

Extended ComplexAbs(const TMoxComplex& C)
{
    return std::hypot(C.Real, C.Imaginary);
}

Extended ComplexAmp(const TMoxComplex& C)
{
    // Adding zero turns -0 into +0, so that the result stays in (-pi, pi]
    // for a negative real part with a negative-zero imaginary part.
    return std::atan2(C.Imaginary + 0.0L, C.Real + 0.0L);
}

TMoxComplex Polar2Complex(Extended Modulus, Extended Amplitude)
{
    return {Modulus * std::cos(Amplitude), Modulus * std::sin(Amplitude)};
}

bool ComplexEqual(const TMoxComplex& A, const TMoxComplex& B)
{
    return SameFloat(A.Real, B.Real) && SameFloat(A.Imaginary, B.Imaginary);
}

TMoxComplex ComplexAdd(const TMoxComplex& A, const TMoxComplex& B)
{
    return {A.Real + B.Real, A.Imaginary + B.Imaginary};
}

TMoxComplex ComplexSubtract(const TMoxComplex& A, const TMoxComplex& B)
{
    return {A.Real - B.Real, A.Imaginary - B.Imaginary};
}

TMoxComplex ComplexMultiply(const TMoxComplex& A, const TMoxComplex& B)
{
    return {A.Real * B.Real - A.Imaginary * B.Imaginary,
            A.Real * B.Imaginary + A.Imaginary * B.Real};
}

TMoxComplex ComplexDivide(const TMoxComplex& A, const TMoxComplex& B)
{
    if (B.Real == 0 && B.Imaginary == 0)
        throw vcl::EZeroDivide("Floating point division by zero");
    // Smith's method: divide through by the larger part of B first, so that
    // neither |B|² nor the products overflow or underflow needlessly.
    if (std::fabs(B.Real) >= std::fabs(B.Imaginary)) {
        const Extended r = B.Imaginary / B.Real;
        const Extended d = B.Real + B.Imaginary * r;
        return {(A.Real + A.Imaginary * r) / d, (A.Imaginary - A.Real * r) / d};
    }
    const Extended r = B.Real / B.Imaginary;
    const Extended d = B.Real * r + B.Imaginary;
    return {(A.Real * r + A.Imaginary) / d, (A.Imaginary * r - A.Real) / d};
}

TMoxComplex ComplexConjugate(const TMoxComplex& C)
{
    return {C.Real, -C.Imaginary};
}

String Complex2XYStr(const TMoxComplex& C, vcl::Byte Decimals)
{
    const String imaginary = Number(C.Imaginary, Decimals);
    const bool negative = !imaginary.empty() && imaginary[0] == '-';
    return Number(C.Real, Decimals) + (negative ? " - " : " + ")
           + (negative ? imaginary.substr(1) : imaginary) + "i";
}

String Complex2PairStr(const TMoxComplex& C, vcl::Byte Decimals)
{
    return Pair(C.Real, C.Imaginary, Decimals);
}

String Complex2PolarStr(const TMoxComplex& C, vcl::Byte Decimals)
{
    return Pair(ComplexAbs(C), ComplexAmp(C), Decimals);
}

}  // namespace moxlyr
