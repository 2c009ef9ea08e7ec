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
    const char* digits = d.Digits.data();
    size_t end = d.Digits.size();
    while (end > 0 && digits[end - 1] == '0')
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
    const char* e = first;
    while (e != last && *e != 'e')
        ++e;
    int64_t exponent = 0;
    if (e != last) {
        const char* p = e + 1;
        const bool below = *p == '-';
        for (p += *p == '-' || *p == '+'; p != last; ++p)
            exponent = exponent * 10 + (*p - '0');
        exponent = below ? -exponent : exponent;
    }
    // The leading digit, then those after the point without trailing zeros.
    const char* fraction = first + 1 < e ? first + 2 : e;
    const char* end = e;
    while (end > fraction && end[-1] == '0')
        --end;
    const size_t count = 1 + static_cast<size_t>(end - fraction);
    d.Digits.resize(count);
    char* out = d.Digits.data();
    out[0] = *first;
    std::copy(fraction, end, out + 1);
    d.Exponent = exponent - static_cast<int64_t>(count) + 1;
    StripTrailingZeros(d);  // a lone leading zero: the value zero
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
            d.Digits.push_front('1');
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
                      bool trimZeros, char sign)
{
    const int64_t lead = LeadingExponent(d);
    const int64_t count = static_cast<int64_t>(d.Digits.size());
    // Digit i has the power lead - i. Copies the digits from index First on
    // into Count places of Out; places without a digit keep their '0'.
    auto copyDigits = [&](int64_t first, int64_t places, char* out) {
        const int64_t from = std::max<int64_t>(first, 0);
        const int64_t to = std::min(first + places, count);
        if (from < to)
            std::copy(d.Digits.begin() + from, d.Digits.begin() + to, out + (from - first));
    };
    const int64_t top = d.IsZero() || lead < 0 ? 0 : lead;
    int64_t shown = decimals;
    if (trimZeros)
        shown = d.IsZero() || d.Exponent >= 0 ? 0 : std::min<int64_t>(decimals, -d.Exponent);
    const int64_t integerDigits = top + 1;
    const int64_t groups = groupSeparator ? top / 3 : 0;
    std::string out(static_cast<size_t>((sign ? 1 : 0) + integerDigits + groups + (shown > 0 ? shown + 1 : 0)), '0');
    char* w = out.data();
    if (sign)
        *w++ = sign;
    if (d.IsZero()) {
        ++w;
    } else if (groups == 0) {
        copyDigits(lead - top, integerDigits, w);
        w += integerDigits;
    } else {
        // Groups of three from the right; the leftmost may be shorter.
        int64_t group = integerDigits - 3 * groups;
        for (int64_t first = lead - top; first < lead + 1; first += group, group = 3) {
            if (first != lead - top)
                *w++ = groupSeparator;
            copyDigits(first, group, w);
            w += group;
        }
    }
    if (shown > 0) {
        *w++ = decimalSeparator;
        if (!d.IsZero())
            copyDigits(lead + 1, shown, w);
    }
    return out;
}

bool ParseUnsigned(std::string_view text, char decimalSeparator, char groupSeparator,
                   bool allowExponent, TDecimal& out)
{
    TDecimal d;
    // Room for every character as a digit; what is left over goes at the end.
    d.Digits.resize(text.size());
    char* const digits = d.Digits.data();
    size_t count = 0;
    bool anyDigit = false;
    size_t i = 0;
    const size_t n = text.size();
    const char* t = text.data();
    const bool grouping = groupSeparator && groupSeparator != decimalSeparator;
    for (; i < n; ++i) {
        const char c = t[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (count > 0 || c != '0')
                digits[count++] = c;
        } else if (!(grouping && c == groupSeparator)) {
            break;
        }
    }
    if (i < n && t[i] == decimalSeparator) {
        for (++i; i < n && IsDigit(t[i]); ++i) {
            anyDigit = true;
            --d.Exponent;
            if (count > 0 || t[i] != '0')
                digits[count++] = t[i];
        }
    }
    if (allowExponent && i < n && (t[i] == 'E' || t[i] == 'e')) {
        if (!anyDigit)
            return false;
        ++i;
        bool negative = false;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            negative = t[i++] == '-';
        int64_t e = 0;
        for (; i < n && IsDigit(t[i]); ++i)
            if (e < 1'000'000'000)  // far beyond any range; stops the count from overflowing
                e = e * 10 + (t[i] - '0');
        d.Exponent += negative ? -e : e;
    }
    if (i != n)
        return false;
    d.Digits.resize(count);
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
            const std::string s = std::string(d.Digits.begin(), d.Digits.end()) + 'e' + std::to_string(d.Exponent);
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
