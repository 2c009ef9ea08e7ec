#include "vcl/rtl/System.h"

#include "vcl/rtl/SysUtils.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace vcl {

void TObject::Free()
{
    BeforeDestruction();
    EndLifetime();
    delete this;
}

String TObject::ClassName() const { return DemangledClassName(typeid(*this)); }

String DemangledClassName(const std::type_info& Type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(Type.name(), nullptr, nullptr, &status), std::free);
    const String full = status == 0 && demangled ? demangled.get() : Type.name();
    // A scope ("moxlyr::", "f()::" of a local class) runs back to the start
    // of its segment: after a "<", "(" or separator at the same depth, so
    // that template arguments lose their own scopes and keep the rest.
    static const String kAnonymous = "(anonymous namespace)::";
    String name;
    size_t segment = 0;
    std::vector<size_t> outer;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (full.compare(i, kAnonymous.size(), kAnonymous) == 0) {
            i += kAnonymous.size() - 1;
            continue;
        }
        if (full.compare(i, 2, "::") == 0) {
            name.erase(segment);
            ++i;
            continue;
        }
        name += c;
        if (c == '<' || c == '(') {
            outer.push_back(segment);
            segment = name.size();
        } else if ((c == '>' || c == ')') && !outer.empty()) {
            segment = outer.back();
            outer.pop_back();
        } else if (c == ',' || c == ' ') {
            segment = name.size();
        }
    }
    return name;
}

namespace {

Int64 CheckedToInt64(Extended value)
{
    // 2^63 is exactly representable; everything in [-2^63, 2^63) fits.
    constexpr Extended limit = 9223372036854775808.0L;
    if (!std::isfinite(value) || value >= limit || value < -limit)
        throw EInvalidOp("Invalid floating point operation");
    return static_cast<Int64>(value);
}

}  // namespace

Int64 Round(Extended value) { return CheckedToInt64(std::nearbyint(value)); }
Int64 Trunc(Extended value) { return CheckedToInt64(std::trunc(value)); }
Extended Int(Extended value) { return std::trunc(value); }
Extended Frac(Extended value) { return value - std::trunc(value); }

namespace detail {
uint64_t NextCallableId()
{
    // Odd ids with the top bit set can never equal a real member pointer's
    // first word and a null object together with an empty identity.
    static std::atomic<uint64_t> next{1};
    return (next.fetch_add(1) << 1) | 1 | (uint64_t(1) << 63);
}
}  // namespace detail

namespace {

// Rounds value * 10000 half to even. The value is first taken at its shortest
// decimal form, so that 0.00015 (whose nearest binary value lies just below
// the tie) rounds as the decimal a user wrote: to 0.0002.
template <class Float>
int64_t RoundScaled(Float value)
{
    if (!std::isfinite(value))
        throw EInvalidOp("Invalid floating point operation");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    // text is [-]d[.ddd]e[+-]xx
    const bool negative = text.front() == '-';
    const size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
    // value = 0.digits * 10^(exponent + 1); scaled = value * 10^4.
    const int shift = exponent + 1 + 4 - static_cast<int>(digits.size());
    constexpr __int128 limit = static_cast<__int128>(1) << 63;
    __int128 scaled = 0;
    if (shift >= 0) {
        if (static_cast<int>(digits.size()) + shift > 20)
            throw EInvalidOp("Invalid floating point operation");
        for (char c : digits)
            scaled = scaled * 10 + (c - '0');
        for (int i = 0; i < shift; ++i)
            scaled *= 10;
    } else {
        const int keep = static_cast<int>(digits.size()) + shift;
        for (int i = 0; i < keep; ++i)
            scaled = scaled * 10 + (digits[i] - '0');
        if (keep >= 0 && keep < static_cast<int>(digits.size())) {
            const char first = digits[keep];
            bool restNonZero = false;
            for (size_t i = keep + 1; i < digits.size(); ++i)
                restNonZero |= digits[i] != '0';
            if (first > '5' || (first == '5' && (restNonZero || (scaled & 1))))
                ++scaled;
        }
    }
    if (negative)
        scaled = -scaled;
    if (scaled >= limit || scaled < -limit)
        throw EInvalidOp("Invalid floating point operation");
    return static_cast<int64_t>(scaled);
}

[[noreturn]] void RaiseOverflow() { throw EOverflow("Floating point overflow"); }

}  // namespace

Currency::Currency(long double value)
    : FValue(RoundScaled(value))
{
}

Currency::Currency(double value)
    : FValue(RoundScaled(value))
{
}

int64_t Currency::ScaleInteger(__int128 value)
{
    const __int128 scaled = value * Scale;
    if (scaled > std::numeric_limits<int64_t>::max() || scaled < std::numeric_limits<int64_t>::min())
        throw EInvalidOp("Invalid floating point operation");
    return static_cast<int64_t>(scaled);
}

Currency Currency::operator+(Currency o) const
{
    int64_t r;
    if (__builtin_add_overflow(FValue, o.FValue, &r))
        RaiseOverflow();
    return FromScaled(r);
}

Currency Currency::operator-(Currency o) const
{
    int64_t r;
    if (__builtin_sub_overflow(FValue, o.FValue, &r))
        RaiseOverflow();
    return FromScaled(r);
}

Currency Currency::operator-() const
{
    if (FValue == std::numeric_limits<int64_t>::min())
        RaiseOverflow();
    return FromScaled(-FValue);
}

Currency Currency::operator*(Currency o) const
{
    // The scaled product is exact in 128 bits; dividing by the scale rounds
    // half to even like the FPU path it stands for.
    const __int128 product = static_cast<__int128>(FValue) * o.FValue;
    __int128 q = product / Scale;
    const __int128 rem = product % Scale;
    const __int128 twice = rem < 0 ? -2 * rem : 2 * rem;
    if (twice > Scale || (twice == Scale && (q & 1)))
        q += product < 0 ? -1 : 1;
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        RaiseOverflow();
    return FromScaled(static_cast<int64_t>(q));
}

Currency Currency::operator/(Currency o) const
{
    if (o.FValue == 0)
        throw EZeroDivide("Floating point division by zero");
    const __int128 num = static_cast<__int128>(FValue) * Scale;
    __int128 q = num / o.FValue;
    const __int128 rem = num % o.FValue;
    const __int128 absRem = rem < 0 ? -rem : rem;
    const __int128 absDen = o.FValue < 0 ? -static_cast<__int128>(o.FValue) : o.FValue;
    if (2 * absRem > absDen || (2 * absRem == absDen && (q & 1)))
        q += ((num < 0) != (o.FValue < 0)) ? -1 : 1;
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min())
        RaiseOverflow();
    return FromScaled(static_cast<int64_t>(q));
}

}  // namespace vcl
