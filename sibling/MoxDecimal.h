// The decimal engine under the number and currency routines: a value as its
// decimal digits, rounded and laid out in the locale's separators, and text
// read back into extended precision or fixed point without a detour through
// binary floating point.
#pragma once

#include "vcl/rtl/System.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace moxlyr::decimal {

// The rendering of an infinity or NaN: "INF", "-INF", "NAN".
std::string NonFiniteText(long double value);

// Decimals a rendering takes: below 0 counts as 0, above 255 (the range of a
// DecimalPlaces property) as 255.
int ClampDecimals(int decimals);

// The text without the blanks and control characters (up to #32) around it.
std::string_view TrimBlanks(std::string_view text);

// Digit characters, kept in place up to 40 of them (the digits of a double,
// an extended or a 64-bit amount) and on the heap beyond.
class TDigits {
public:
    bool empty() const { return FSize == 0; }
    size_t size() const { return FSize; }
    char* data() { return FHeap.empty() ? FInline.data() : FHeap.data(); }
    const char* data() const { return FHeap.empty() ? FInline.data() : FHeap.data(); }
    char& operator[](size_t i) { return data()[i]; }
    char operator[](size_t i) const { return data()[i]; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + FSize; }

    // Growing leaves the new places to be written.
    void resize(size_t n)
    {
        if (n > FInline.size() && FHeap.empty())
            FHeap.assign(FInline.data(), FSize);
        if (!FHeap.empty() || n > FInline.size())
            FHeap.resize(std::max<size_t>(n, 1));
        FSize = n;
    }
    void assign(const char* first, const char* last)
    {
        resize(static_cast<size_t>(last - first));
        std::copy(first, last, data());
    }
    void push_front(char c)
    {
        resize(FSize + 1);
        char* d = data();
        std::copy_backward(d, d + FSize - 1, d + FSize);
        d[0] = c;
    }

private:
    std::array<char, 40> FInline{};
    std::string FHeap;  // used once the digits outgrow FInline
    size_t FSize = 0;
};

// value = (Negative ? -1 : 1) * Digits * 10^Exponent. Digits has neither
// leading nor trailing zeros; zero has no digits. The digits of a double, an
// extended or a 64-bit amount fit in place, so the common conversions
// allocate nothing for them.
struct TDecimal {
    bool Negative = false;
    TDigits Digits;
    int64_t Exponent = 0;

    bool IsZero() const { return Digits.empty(); }
};

// The decimal a float stands for: the shortest decimal that reads back as the
// same double when the value is exactly a double (so a double field holding
// 2.675 is 2.675), else the value to 18 significant digits, the precision the
// extended type keeps, unless those digits read back as a double, whose
// shortest decimal is taken then. Rendering a value read from a rendering
// thus gives the same text. The value must be finite.
TDecimal FromExtended(long double value);

// The decimal of a fixed-point amount: scaled / 10^scaleDigits.
TDecimal FromScaled(int64_t scaled, int scaleDigits);

// Rounds to the given number of decimals (negative: to tens, hundreds ...),
// halves away from zero.
void RoundToDecimals(TDecimal& d, int64_t decimals);

// Rounds to the given number of significant digits (at least 1).
void RoundToSignificant(TDecimal& d, int digits);

// Power of ten of the leading digit (0 for zero).
int64_t LeadingExponent(const TDecimal& d);

// The magnitude of an already rounded decimal in fixed notation: the integer
// part (grouped by groupSeparator unless it is '\0'), then, when there are
// decimals, the decimal separator and either exactly `decimals` digits or,
// with trimZeros, the digits up to the last non-zero one (no separator when
// none is left). A Sign other than '\0' comes first.
std::string FixedText(const TDecimal& d, int decimals, char decimalSeparator, char groupSeparator,
                      bool trimZeros, char sign = '\0');

// Reads an unsigned number: digits, group separators anywhere among the
// integer digits, at most one decimal separator followed by digits, and,
// when allowExponent, an exponent "E" or "e" with an optional sign and
// digits. Parts still being typed read as absent: no digits at all is zero,
// an exponent without digits is 10^0. Returns false for anything else.
bool ParseUnsigned(std::string_view text, char decimalSeparator, char groupSeparator,
                   bool allowExponent, TDecimal& out);

// The extended value nearest to the decimal; ±infinity when it is too large.
long double ToExtended(const TDecimal& d);

// The decimal times 10^scaleDigits, rounded half away from zero to an
// integer, when it lies in [min, max]; false otherwise.
bool ToScaled(const TDecimal& d, int scaleDigits, int64_t min, int64_t max, int64_t& out);

}  // namespace moxlyr::decimal
