#include "sibling/MoxFraction.h"

#include "sibling/Moxlyr_rs_globals.h"
#include "vcl/rtl/SysUtils.h"

#include <cmath>
#include <limits>

namespace moxlyr {

using vcl::Extended;
using vcl::Int64;
using vcl::String;

namespace {

using Wide = __int128;

constexpr Int64 kInt64Max = std::numeric_limits<Int64>::max();

[[noreturn]] void RaiseOverflow()
{
    throw vcl::EIntOverflow("Arithmetic overflow");
}

[[noreturn]] void RaiseZeroDivide()
{
    throw vcl::EZeroDivide("Floating point division by zero");
}

Wide Abs(Wide v) { return v < 0 ? -v : v; }

Wide Gcd(Wide a, Wide b)
{
    a = Abs(a);
    b = Abs(b);
    while (b) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Wide Multiply(Wide a, Wide b)
{
    Wide r;
    if (__builtin_mul_overflow(a, b, &r))
        RaiseOverflow();
    return r;
}

Wide AddWide(Wide a, Wide b)
{
    Wide r;
    if (__builtin_add_overflow(a, b, &r))
        RaiseOverflow();
    return r;
}

// A signed improper fraction with a positive denominator; the working form
// of the arithmetic, wide enough that the parts of any mixed fraction fit.
struct Ratio {
    Wide Num;
    Wide Den;
};

Ratio ToRatio(const TMoxMixedFraction& f)
{
    if (f.Denominator == 0)
        RaiseZeroDivide();
    if (f.Denominator < 0 || f.WholePart < 0 || f.Numerator < 0)
        throw vcl::EInvalidOp("Invalid floating point operation");
    const Wide magnitude = Wide(f.WholePart) * f.Denominator + f.Numerator;
    return {f.Negative ? -magnitude : magnitude, f.Denominator};
}

// Splits a ratio into whole and proper parts, keeping its terms.
TMoxMixedFraction FromRatio(Ratio r)
{
    if (r.Den == 0)
        RaiseZeroDivide();
    if (r.Den < 0) {
        r.Num = -r.Num;
        r.Den = -r.Den;
    }
    const Wide magnitude = Abs(r.Num);
    const Wide whole = magnitude / r.Den;
    if (r.Den > kInt64Max || whole > kInt64Max)
        RaiseOverflow();
    TMoxMixedFraction f;
    f.Negative = r.Num < 0;
    f.WholePart = Int64(whole);
    f.Numerator = Int64(magnitude % r.Den);
    f.Denominator = Int64(r.Den);
    return f;
}

Ratio Reduced(Ratio r)
{
    const Wide g = Gcd(r.Num, r.Den);
    if (g > 1) {
        r.Num /= g;
        r.Den /= g;
    }
    if (r.Num == 0)
        r.Den = 1;
    return r;
}

TMoxMixedFraction Result(Ratio r)
{
    if (r.Den == 0)
        RaiseZeroDivide();
    if (r.Den < 0) {
        r.Num = -r.Num;
        r.Den = -r.Den;
    }
    return FromRatio(Reduced(r));
}

// Reduces both sides before the cross products, which keeps them small.
Ratio Sum(Ratio a, Ratio b)
{
    a = Reduced(a);
    b = Reduced(b);
    const Wide g = Gcd(a.Den, b.Den);
    const Wide num = AddWide(Multiply(a.Num, b.Den / g), Multiply(b.Num, a.Den / g));
    return {num, Multiply(a.Den / g, b.Den)};
}

// The simplest fraction p/q (smallest q) in [x - tol, x + tol], for x in
// [0, 1): a walk down the Stern-Brocot tree between 0/1 and 1/1 that takes
// each run of steps in one direction at once.
Ratio SimplestNear(Extended x, Extended tol)
{
    const Extended lo = x - tol, hi = x + tol;
    if (lo <= 0)
        return {0, 1};
    if (hi >= 1)
        return {1, 1};
    // Denominators beyond this cannot be told apart from x in an extended.
    constexpr Extended kLimit = 4e18L;
    Extended lp = 0, lq = 1, rp = 1, rq = 1;
    for (;;) {
        const Extended mp = lp + rp, mq = lq + rq;
        if (mq > kLimit)
            return (x - lp / lq) <= (rp / rq - x) ? Ratio{Wide(lp), Wide(lq)}
                                                  : Ratio{Wide(rp), Wide(rq)};
        if (mp < lo * mq) {
            // Move the left bound right as far as it stays below lo.
            Extended k = std::floor((lo * lq - lp) / (rp - lo * rq));
            k = std::fmax(1, std::fmin(k, (kLimit - lq) / rq));
            // The estimate can be off by a rounding step; k = 1 is always
            // right, since the mediant itself lies below lo.
            for (int step = 0; step < 4 && k > 1 && lp + k * rp >= lo * (lq + k * rq); ++step)
                k -= 1;
            if (lp + k * rp >= lo * (lq + k * rq))
                k = 1;
            lp += k * rp;
            lq += k * rq;
        } else if (mp > hi * mq) {
            Extended k = std::floor((rp - hi * rq) / (hi * lq - lp));
            k = std::fmax(1, std::fmin(k, (kLimit - rq) / lq));
            for (int step = 0; step < 4 && k > 1 && rp + k * lp <= hi * (rq + k * lq); ++step)
                k -= 1;
            if (rp + k * lp <= hi * (rq + k * lq))
                k = 1;
            rp += k * lp;
            rq += k * lq;
        } else {
            return {Wide(mp), Wide(mq)};
        }
    }
}

// ---------------------------------------------------------------- parsing

class FractionReader {
public:
    explicit FractionReader(const String& text) : FText(text) {}

    TMoxMixedFraction Read()
    {
        SkipBlanks();
        if (AtEnd())
            return {};
        bool negative = false;
        if (Peek() == '+' || Peek() == '-')
            negative = Next() == '-';
        SkipBlanksAfterSign();
        if (AtEnd())
            return {};  // a sign alone, as while typing "-3/4", reads as zero
        TMoxMixedFraction f = FText.find(vcl::DecimalSeparator) != String::npos ? ReadDecimal()
                                                                                : ReadMixed();
        SkipBlanks();
        if (!AtEnd())
            Fail();
        f.Negative = negative && (f.WholePart != 0 || f.Numerator != 0);
        return f;
    }

private:
    // "W", "N/D" or "W N/D".
    TMoxMixedFraction ReadMixed()
    {
        bool grouped = false;
        const Int64 first = ReadNumber(true, grouped);
        SkipBlanks();
        if (Peek() == '/') {
            if (grouped)
                Fail();
            return Compose(0, first, ReadDenominator());
        }
        if (!IsDigit(Peek()))
            return Compose(first, 0, 1);
        bool unused = false;
        const Int64 numerator = ReadNumber(false, unused);
        SkipBlanks();
        if (Peek() != '/')
            Fail();
        return Compose(first, numerator, ReadDenominator());
    }

    Int64 ReadDenominator()
    {
        Next();  // the '/'
        SkipBlanks();
        bool unused = false;
        const Int64 d = ReadNumber(false, unused);
        if (d == 0)
            Fail();
        return d;
    }

    TMoxMixedFraction Compose(Int64 whole, Int64 numerator, Int64 denominator)
    {
        TMoxMixedFraction f = FromRatio({Wide(numerator), Wide(denominator)});
        if (__builtin_add_overflow(f.WholePart, whole, &f.WholePart))
            Fail();
        return f;
    }

    // Digits, then the locale's DecimalSeparator and more digits, taken
    // exactly as a decimal fraction.
    TMoxMixedFraction ReadDecimal()
    {
        Int64 whole = 0;
        bool grouped = false;
        const bool hasWhole = IsDigit(Peek());
        if (hasWhole)
            whole = ReadNumber(true, grouped);
        if (Peek() != vcl::DecimalSeparator)
            Fail();
        Next();
        constexpr int kMaxDecimals = 18;
        Int64 fraction = 0, scale = 1;
        int digits = 0;
        bool roundUp = false;
        while (IsDigit(Peek())) {
            const int d = Next() - '0';
            if (digits < kMaxDecimals) {
                fraction = fraction * 10 + d;
                scale *= 10;
            } else if (digits == kMaxDecimals) {
                roundUp = d >= 5;
            }
            ++digits;
        }
        if (!hasWhole && digits == 0)
            Fail();
        if (roundUp && ++fraction == scale) {
            fraction = 0;
            if (__builtin_add_overflow(whole, 1, &whole))
                Fail();
        }
        TMoxMixedFraction f = FromRatio(Reduced({Wide(fraction), Wide(scale)}));
        f.WholePart = whole;
        return f;
    }

    // A run of digits whose value fits a 64-bit integer; with Grouping,
    // thousands separators before each group of three digits are skipped
    // (not a blank one, which parts the number).
    Int64 ReadNumber(bool grouping, bool& grouped)
    {
        if (!IsDigit(Peek()))
            Fail();
        Int64 value = 0;
        for (;;) {
            if (IsDigit(Peek())) {
                if (__builtin_mul_overflow(value, 10, &value)
                    || __builtin_add_overflow(value, Next() - '0', &value))
                    Fail();
            } else if (grouping && IsGroupSeparator(Peek()) && IsGroupOfThree()) {
                Next();
                grouped = true;
            } else {
                return value;
            }
        }
    }

    // A thousands separator stands before exactly three digits.
    bool IsGroupOfThree() const
    {
        return IsDigit(PeekAt(1)) && IsDigit(PeekAt(2)) && IsDigit(PeekAt(3)) && !IsDigit(PeekAt(4));
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }
    static bool IsGroupSeparator(char c)
    {
        return c == vcl::ThousandSeparator && !IsBlank(c) && c != vcl::DecimalSeparator;
    }

    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek() const { return PeekAt(0); }
    char PeekAt(size_t ahead) const
    {
        return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
    }
    char Next() { return FText[FPos++]; }
    // Only trailing blanks may follow a lone sign: "- 1" stays an error.
    void SkipBlanksAfterSign()
    {
        size_t p = FPos;
        while (p < FText.size() && IsBlank(FText[p]))
            ++p;
        if (p == FText.size())
            FPos = p;
    }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++FPos;
    }
    [[noreturn]] void Fail() const
    {
        throw vcl::EConvertError(vcl::Format(rsNotAFraction, {FText}));
    }

    const String& FText;
    size_t FPos = 0;
};

}  // namespace

TMoxMixedFraction MakeMixedFraction(Int64 Numerator, Int64 Denominator)
{
    return FromRatio({Wide(Numerator), Wide(Denominator)});
}

TMoxMixedFraction Float2MixedFraction(Extended X, vcl::Byte Decimals)
{
    if (!std::isfinite(X))
        throw vcl::EInvalidOp("Invalid floating point operation");
    const Extended magnitude = std::fabs(X);
    const Extended whole = std::floor(magnitude);
    // 2^63 exactly: every whole number below it is an Int64 (an extended
    // holds them all), and no fraction part can round it up to 2^63, as
    // from 2^62 on the part is 0 or 1/2.
    if (whole >= 0x1p63L)
        RaiseOverflow();
    const Extended tol = 0.5L * std::pow(10.0L, -Extended(std::min<int>(Decimals, 18)));
    const Ratio part = SimplestNear(magnitude - whole, tol);
    const Wide num = AddWide(Multiply(Wide(whole), part.Den), part.Num);
    return Result({X < 0 ? -num : num, part.Den});
}

Extended Fraction2Float(const TMoxMixedFraction& F)
{
    const Extended magnitude =
        Extended(F.WholePart) + Extended(F.Numerator) / Extended(F.Denominator);
    return F.Negative ? -magnitude : magnitude;
}

String Fraction2Str(const TMoxMixedFraction& F)
{
    if (ZeroFraction(F))
        return "0";
    String s = F.Negative ? "-" : "";
    if (F.WholePart != 0)
        s += std::to_string(F.WholePart);
    if (F.Numerator != 0) {
        if (F.WholePart != 0)
            s += ' ';
        s += std::to_string(F.Numerator) + '/' + std::to_string(F.Denominator);
    }
    return s;
}

TMoxMixedFraction Str2MixedFraction(const String& S)
{
    return FractionReader(S).Read();
}

bool ZeroFraction(const TMoxMixedFraction& F)
{
    return F.WholePart == 0 && F.Numerator == 0;
}

bool NegativeFraction(const TMoxMixedFraction& F)
{
    return F.Negative && !ZeroFraction(F);
}

bool SameFraction(const TMoxMixedFraction& A, const TMoxMixedFraction& B)
{
    const Ratio a = Reduced(ToRatio(A)), b = Reduced(ToRatio(B));
    return a.Num == b.Num && a.Den == b.Den;
}

TMoxMixedFraction FractionAdd(const TMoxMixedFraction& A, const TMoxMixedFraction& B)
{
    return Result(Sum(ToRatio(A), ToRatio(B)));
}

TMoxMixedFraction FractionSubtract(const TMoxMixedFraction& A, const TMoxMixedFraction& B)
{
    Ratio b = ToRatio(B);
    b.Num = -b.Num;
    return Result(Sum(ToRatio(A), b));
}

TMoxMixedFraction FractionMultiply(const TMoxMixedFraction& A, const TMoxMixedFraction& B)
{
    const Ratio a = Reduced(ToRatio(A)), b = Reduced(ToRatio(B));
    // Cancel across before multiplying so the products stay small.
    const Wide g1 = std::max<Wide>(1, Gcd(a.Num, b.Den));
    const Wide g2 = std::max<Wide>(1, Gcd(b.Num, a.Den));
    return Result({Multiply(a.Num / g1, b.Num / g2), Multiply(a.Den / g2, b.Den / g1)});
}

TMoxMixedFraction FractionDivide(const TMoxMixedFraction& A, const TMoxMixedFraction& B)
{
    return FractionMultiply(A, FractionInvert(B));
}

TMoxMixedFraction FractionInvert(const TMoxMixedFraction& F)
{
    const Ratio r = ToRatio(F);
    if (r.Num == 0)
        RaiseZeroDivide();
    return Result({r.Den, r.Num});
}

TMoxMixedFraction FractionReduce(const TMoxMixedFraction& F)
{
    return Result(ToRatio(F));
}

}  // namespace moxlyr
