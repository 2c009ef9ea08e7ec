#include "sibling/MoxDecimal.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace moxlyr::decimal {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void StripTrailingZeros(TDecimal& d)
{
    size_t end = d.Digits.size();
    while (end > 0 && d.Digits[end - 1] == '0')
        --end;
    d.Exponent += static_cast<int64_t>(d.Digits.size() - end);
    d.Digits.resize(end);
    if (d.Digits.empty()) {
        d.Exponent = 0;
        d.Negative = false;
    }
}

// Reads the digits of to_chars' scientific form "d.ddde+XX" (sign-free).
TDecimal FromScientific(const char* first, const char* last, bool negative)
{
    TDecimal d;
    d.Negative = negative;
    const char* e = std::find(first, last, 'e');
    d.Digits.reserve(static_cast<size_t>(e - first));
    d.Digits.push_back(*first);
    if (first + 1 < e)  // the digits after the point
        d.Digits.append(first + 2, e);
    int exponent = 0;
    if (e != last)
        std::from_chars(e + 1 + (e[1] == '+'), last, exponent);
    d.Exponent = exponent - static_cast<int64_t>(d.Digits.size()) + 1;
    StripTrailingZeros(d);
    return d;
}

// Powers of ten that the extended type holds exactly (5^27 < 2^64).
constexpr long double kExactPow10[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int64_t kMaxExactPow10 = 27;

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsExactDouble(long double magnitude)
{
    return magnitude <= DBL_MAX
           && static_cast<long double>(static_cast<double>(magnitude)) == magnitude;
}

TDecimal ShortestOfDouble(double magnitude, bool negative)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    return FromScientific(buf, r.ptr, negative);
}

}  // namespace

std::string NonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

int ClampDecimals(int decimals) { return std::clamp(decimals, 0, 255); }

std::string_view TrimBlanks(std::string_view text)
{
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return text.substr(first, last - first);
}

TDecimal FromExtended(long double value)
{
    if (value == 0)
        return {};
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    // A value a double holds exactly is most likely a double's value (a
    // field's float): take the decimal that double stands for.
    if (IsExactDouble(magnitude))
        return ShortestOfDouble(static_cast<double>(magnitude), negative);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                 std::numeric_limits<long double>::digits10 - 1);
    TDecimal d = FromScientific(buf, r.ptr, negative);
    // When those digits read back as a double, show that double's decimal,
    // so that rendering what was read from a rendering gives the same text.
    const long double back = std::fabs(ToExtended(d));
    if (IsExactDouble(back))
        return ShortestOfDouble(static_cast<double>(back), negative);
    return d;
}

TDecimal FromScaled(int64_t scaled, int scaleDigits)
{
    TDecimal d;
    if (scaled == 0)
        return d;
    d.Negative = scaled < 0;
    const uint64_t magnitude = d.Negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.Digits.assign(buf, r.ptr);
    d.Exponent = -scaleDigits;
    StripTrailingZeros(d);
    return d;
}

int64_t LeadingExponent(const TDecimal& d)
{
    return d.IsZero() ? 0 : d.Exponent + static_cast<int64_t>(d.Digits.size()) - 1;
}

void RoundToDecimals(TDecimal& d, int64_t decimals)
{
    const int64_t cut = -decimals;  // power of ten of the last digit kept
    if (d.IsZero() || d.Exponent >= cut)
        return;
    const int64_t count = static_cast<int64_t>(d.Digits.size());
    const int64_t drop = cut - d.Exponent;
    if (drop > count) {  // below a tenth of the last unit kept
        d = {};
        return;
    }
    const size_t keep = static_cast<size_t>(count - drop);
    const bool up = d.Digits[keep] >= '5';  // the dropped tail is exact: '5...' is at least half
    d.Digits.resize(keep);
    d.Exponent = cut;
    if (up) {
        size_t i = keep;
        while (i > 0 && d.Digits[i - 1] == '9')
            d.Digits[--i] = '0';
        if (i == 0)
            d.Digits.insert(d.Digits.begin(), '1');
        else
            ++d.Digits[i - 1];
    }
    StripTrailingZeros(d);
}

void RoundToSignificant(TDecimal& d, int digits)
{
    if (d.IsZero())
        return;
    RoundToDecimals(d, -(LeadingExponent(d) - std::max(digits, 1) + 1));
}

std::string FixedText(const TDecimal& d, int decimals, char decimalSeparator, char groupSeparator,
                      bool trimZeros)
{
    const int64_t lead = LeadingExponent(d);
    const int64_t count = static_cast<int64_t>(d.Digits.size());
    // The digit of 10^power: digit i has the power lead - i.
    auto digitAt = [&](int64_t power) {
        const int64_t i = lead - power;
        return i >= 0 && i < count ? d.Digits[static_cast<size_t>(i)] : '0';
    };
    const int64_t top = d.IsZero() || lead < 0 ? 0 : lead;
    int64_t shown = decimals;
    if (trimZeros)
        shown = d.IsZero() || d.Exponent >= 0 ? 0 : std::min<int64_t>(decimals, -d.Exponent);
    const int64_t groups = groupSeparator ? top / 3 : 0;
    std::string out(static_cast<size_t>(top + 1 + groups + (shown > 0 ? shown + 1 : 0)), '0');
    char* w = out.data();
    if (!d.IsZero()) {
        for (int64_t p = top; p >= 0; --p) {
            if (groups && p != top && (p + 1) % 3 == 0)
                *w++ = groupSeparator;
            *w++ = digitAt(p);
        }
    } else {
        ++w;
    }
    if (shown > 0) {
        *w++ = decimalSeparator;
        if (!d.IsZero())
            for (int64_t p = -1; p >= -shown; --p)
                *w++ = digitAt(p);
    }
    return out;
}

bool ParseUnsigned(std::string_view text, char decimalSeparator, char groupSeparator,
                   bool allowExponent, TDecimal& out)
{
    TDecimal d;
    bool anyDigit = false;
    size_t i = 0;
    const size_t n = text.size();
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!d.Digits.empty() || c != '0')
                d.Digits += c;
        } else if (!(groupSeparator && c == groupSeparator && c != decimalSeparator)) {
            break;
        }
    }
    if (i < n && text[i] == decimalSeparator) {
        for (++i; i < n && IsDigit(text[i]); ++i) {
            anyDigit = true;
            --d.Exponent;
            if (!d.Digits.empty() || text[i] != '0')
                d.Digits += text[i];
        }
    }
    if (allowExponent && i < n && (text[i] == 'E' || text[i] == 'e')) {
        if (!anyDigit)
            return false;
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        int64_t e = 0;
        for (; i < n && IsDigit(text[i]); ++i)
            if (e < 1'000'000'000)  // far beyond any range; stops the count from overflowing
                e = e * 10 + (text[i] - '0');
        d.Exponent += negative ? -e : e;
    }
    if (i != n)
        return false;
    StripTrailingZeros(d);
    out = std::move(d);
    return true;
}

long double ToExtended(const TDecimal& d)
{
    if (d.IsZero())
        return 0;
    const int64_t count = static_cast<int64_t>(d.Digits.size());
    long double v;
    if (count <= 19 && d.Exponent >= -kMaxExactPow10 && d.Exponent <= kMaxExactPow10) {
        // Both operands are exact, so the one multiplication or division is
        // the correctly rounded result.
        uint64_t m = 0;
        for (char c : d.Digits)
            m = m * 10 + static_cast<uint64_t>(c - '0');
        const long double p = kExactPow10[d.Exponent < 0 ? -d.Exponent : d.Exponent];
        v = d.Exponent < 0 ? static_cast<long double>(m) / p : static_cast<long double>(m) * p;
    } else {
        const int64_t lead = LeadingExponent(d);
        if (lead > std::numeric_limits<long double>::max_exponent10 + 1) {
            v = std::numeric_limits<long double>::infinity();
        } else if (lead < std::numeric_limits<long double>::min_exponent10 - 30) {
            v = 0;
        } else {
            const std::string s = d.Digits + 'e' + std::to_string(d.Exponent);
            v = strtold_l(s.c_str(), nullptr, CLocale());
        }
    }
    return d.Negative ? -v : v;
}

bool ToScaled(const TDecimal& d, int scaleDigits, int64_t min, int64_t max, int64_t& out)
{
    __int128 value = 0;
    if (!d.IsZero()) {
        if (LeadingExponent(d) + scaleDigits > 19)
            return false;
        const int64_t count = static_cast<int64_t>(d.Digits.size());
        const int64_t shift = d.Exponent + scaleDigits;
        const int64_t keep = shift >= 0 ? count : count + shift;
        for (int64_t i = 0; i < keep; ++i)
            value = value * 10 + (d.Digits[static_cast<size_t>(i)] - '0');
        for (int64_t i = 0; i < shift; ++i)
            value *= 10;
        if (keep >= 0 && keep < count && d.Digits[static_cast<size_t>(keep)] >= '5')
            ++value;
        if (d.Negative)
            value = -value;
    }
    if (value < min || value > max)
        return false;
    out = static_cast<int64_t>(value);
    return true;
}

}  // namespace moxlyr::decimal
