#include "NumericText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace moxlyr::stats {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at Pos.
size_t Digits(std::string_view Text, size_t Pos)
{
    size_t end = Pos;
    while (end < Text.size() && IsDigit(Text[end]))
        ++end;
    return end - Pos;
}

// Roughly the power of ten of a well-formed literal that no double can hold:
// positive when it is too large, negative when too small. The exponent is
// read saturating, as it may have any number of digits.
int64_t DecimalExponent(std::string_view Literal)
{
    const size_t e = Literal.find_first_of("eE");
    int64_t exponent = 0;
    if (e != std::string_view::npos) {
        const bool minus = Literal[e + 1] == '-';
        for (size_t i = e + 1; i < Literal.size(); ++i)
            if (IsDigit(Literal[i]))
                exponent = std::min<int64_t>(exponent * 10 + (Literal[i] - '0'), 1'000'000'000);
        if (minus)
            exponent = -exponent;
    }
    const std::string_view mantissa = Literal.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return -1;  // zero; never out of range in fact
    const int64_t position = firstDigit < point ? static_cast<int64_t>(point - firstDigit) - 1
                                                : -static_cast<int64_t>(firstDigit - point);
    return position + exponent;
}

}  // namespace

std::optional<double> ReadNumericText(std::string_view Text)
{
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back()))
        Text.remove_suffix(1);
    const bool negative = !Text.empty() && Text.front() == '-';
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+'))
        Text.remove_prefix(1);

    // digits [. digits] | . digits, then [e [sign] digits], and nothing else.
    size_t pos = 0;
    const size_t whole = Digits(Text, pos);
    pos += whole;
    size_t fraction = 0;
    if (pos < Text.size() && Text[pos] == '.') {
        fraction = Digits(Text, pos + 1);
        pos += 1 + fraction;
    }
    if (whole + fraction == 0)
        return std::nullopt;
    if (pos < Text.size() && (Text[pos] == 'e' || Text[pos] == 'E')) {
        size_t sign = pos + 1 < Text.size() && (Text[pos + 1] == '+' || Text[pos + 1] == '-') ? 1 : 0;
        const size_t exponent = Digits(Text, pos + 1 + sign);
        if (exponent == 0)
            return std::nullopt;
        pos += 1 + sign + exponent;
    }
    if (pos != Text.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (error == std::errc::result_out_of_range)
        value = DecimalExponent(Text) > 0 ? HUGE_VAL : 0;
    else if (error != std::errc() || end != Text.data() + Text.size())
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace moxlyr::stats
