#include "sibling/MoxNumStr.h"

#include "sibling/MoxDecimal.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_globals.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace moxlyr {

using namespace decimal;

namespace {

// The sign in front of a rendered magnitude: "-" for a negative value, "+"
// for a positive one under MoxNumPosSign, none ('\0') for zero.
char SignOf(bool negative, bool zero)
{
    if (negative)
        return '-';
    return MoxNumPosSign && !zero ? '+' : '\0';
}

vcl::String IntText(vcl::Int64 value, bool grouped)
{
    if (value == 0 && MoxBlankWhenZero)
        return "";
    const TDecimal d = FromScaled(value, 0);
    return FixedText(d, 0, vcl::DecimalSeparator, grouped ? vcl::ThousandSeparator : '\0', false,
                     SignOf(d.Negative, d.IsZero()));
}

vcl::String FixedFloatText(long double value, vcl::Integer decimals, bool grouped, bool trimZeros)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    decimals = ClampDecimals(decimals);
    TDecimal d = FromExtended(value);
    RoundToDecimals(d, decimals);
    if (d.IsZero() && MoxBlankWhenZero)
        return "";
    return FixedText(d, decimals, vcl::DecimalSeparator, grouped ? vcl::ThousandSeparator : '\0', trimZeros,
                     SignOf(d.Negative, d.IsZero()));
}

vcl::String SciText(long double value, vcl::Integer decimals, bool trimZeros)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    decimals = ClampDecimals(decimals);
    TDecimal d = FromExtended(value);
    RoundToSignificant(d, decimals + 1);
    if (d.IsZero() && MoxBlankWhenZero)
        return "";
    const int64_t exponent = LeadingExponent(d);
    TDecimal mantissa = d;
    mantissa.Exponent -= exponent;
    std::string text =
        FixedText(mantissa, decimals, vcl::DecimalSeparator, '\0', trimZeros, SignOf(d.Negative, d.IsZero()));
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const uint64_t e = static_cast<uint64_t>(exponent < 0 ? -exponent : exponent);
    if (e < 10)
        text += '0';
    text += std::to_string(e);
    return text;
}

[[noreturn]] void Raise(const vcl::String& message, const vcl::String& text)
{
    throw vcl::EConvertError(vcl::Format(message, {text}));
}

// A number's text without the blanks around it and without its leading sign.
struct SignedText {
    bool Negative = false;
    std::string_view Body;
};

SignedText SplitSign(std::string_view text)
{
    SignedText out;
    out.Body = TrimBlanks(text);
    if (!out.Body.empty() && (out.Body.front() == '-' || out.Body.front() == '+')) {
        out.Negative = out.Body.front() == '-';
        out.Body.remove_prefix(1);
    }
    return out;
}

// Reads an integer into [min, max]; raises for malformed or out-of-range text.
vcl::Int64 ParseInteger(const vcl::String& text, vcl::Int64 min, vcl::Int64 max)
{
    const SignedText s = SplitSign(text);
    TDecimal d;
    if (s.Body.find(vcl::DecimalSeparator) != std::string_view::npos
        || !ParseUnsigned(s.Body, vcl::DecimalSeparator, vcl::ThousandSeparator, false, d))
        Raise(rsNotAnInteger, text);
    d.Negative = s.Negative && !d.IsZero();
    int64_t value;
    if (!ToScaled(d, 0, min, max, value))
        Raise(rsIntegerRange, text);
    return value;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

vcl::String HexText(vcl::Cardinal value, vcl::Integer digits)
{
    if (value == 0 && MoxBlankWhenZero)
        return "";
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
    std::string text(buf, r.ptr);
    for (char& c : text)
        c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    digits = std::clamp<vcl::Integer>(digits, 0, 255);  // as the decimals of a rendering
    if (digits > static_cast<vcl::Integer>(text.size()))
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return text;
}

// Reads a dotted address; false when it is malformed.
bool ParseIP(std::string_view text, vcl::Cardinal& out)
{
    vcl::Cardinal value = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.')
                return false;
            text.remove_prefix(1);
        }
        unsigned byte = 0;
        size_t n = 0;
        while (n < text.size() && n < 3 && text[n] >= '0' && text[n] <= '9')
            byte = byte * 10 + static_cast<unsigned>(text[n++] - '0');
        if (n == 0 || byte > 255)
            return false;
        text.remove_prefix(n);
        value = value << 8 | byte;
    }
    if (!text.empty())
        return false;
    out = value;
    return true;
}

}  // namespace

vcl::String Int2EStr(vcl::Integer Value) { return IntText(Value, false); }
vcl::String Int2EStr(vcl::Cardinal Value) { return IntText(Value, false); }
vcl::String Int2EStr(vcl::Int64 Value) { return IntText(Value, false); }
vcl::String Int2CEStr(vcl::Integer Value) { return IntText(Value, true); }
vcl::String Int2CEStr(vcl::Cardinal Value) { return IntText(Value, true); }
vcl::String Int2CEStr(vcl::Int64 Value) { return IntText(Value, true); }

vcl::String Float2EStr(vcl::Extended Value, vcl::Integer Decimals)
{
    return FixedFloatText(Value, Decimals, false, false);
}

vcl::String Float2CEStr(vcl::Extended Value, vcl::Integer Decimals)
{
    return FixedFloatText(Value, Decimals, true, false);
}

vcl::String Float2EStr2(vcl::Extended Value, vcl::Integer Decimals)
{
    return FixedFloatText(Value, Decimals, false, true);
}

vcl::String Float2CEStr2(vcl::Extended Value, vcl::Integer Decimals)
{
    return FixedFloatText(Value, Decimals, true, true);
}

vcl::String SciFloat2EStr(vcl::Extended Value, vcl::Integer Decimals)
{
    return SciText(Value, Decimals, false);
}

vcl::String SciFloat2EStr2(vcl::Extended Value, vcl::Integer Decimals)
{
    return SciText(Value, Decimals, true);
}

vcl::String Int2EHex(vcl::Cardinal Value) { return HexText(Value, 0); }

vcl::String Int2ZHex(vcl::Cardinal Value, vcl::Integer Digits) { return HexText(Value, Digits); }

vcl::String LWord2IPStr(vcl::Cardinal Value)
{
    if (Value == 0 && MoxBlankWhenZero)
        return "";
    return std::to_string(Value >> 24) + '.' + std::to_string(Value >> 16 & 0xFF) + '.'
           + std::to_string(Value >> 8 & 0xFF) + '.' + std::to_string(Value & 0xFF);
}

vcl::Integer Str2Int(const vcl::String& Text)
{
    return static_cast<vcl::Integer>(ParseInteger(Text, std::numeric_limits<vcl::Integer>::min(),
                                                  std::numeric_limits<vcl::Integer>::max()));
}

vcl::Int64 Str2Int64(const vcl::String& Text)
{
    return ParseInteger(Text, std::numeric_limits<vcl::Int64>::min(),
                        std::numeric_limits<vcl::Int64>::max());
}

vcl::Word Str2Word(const vcl::String& Text)
{
    return static_cast<vcl::Word>(ParseInteger(Text, 0, std::numeric_limits<vcl::Word>::max()));
}

vcl::Extended Str2Float(const vcl::String& Text)
{
    const SignedText s = SplitSign(Text);
    std::string_view body = s.Body;
    if (!body.empty() && body.back() == '%')
        body = TrimBlanks(body.substr(0, body.size() - 1));
    TDecimal d;
    if (!ParseUnsigned(body, vcl::DecimalSeparator, vcl::ThousandSeparator, true, d))
        Raise(rsNotAFloat, Text);
    d.Negative = s.Negative && !d.IsZero();
    const long double value = ToExtended(d);
    if (std::isinf(value))
        Raise(rsFloatRange, Text);
    return value;
}

vcl::Cardinal Hex2LWord(const vcl::String& Text)
{
    std::string_view body = TrimBlanks(Text);
    if (!body.empty() && body.front() == '$')
        body.remove_prefix(1);
    else if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        body.remove_prefix(2);
    else if (body.empty())
        return 0;
    if (body.empty())
        Raise(rsNotAHex, Text);
    uint64_t value = 0;
    for (char c : body) {
        const int digit = HexDigit(c);
        if (digit < 0)
            Raise(rsNotAHex, Text);
        value = value << 4 | static_cast<unsigned>(digit);
        if (value > std::numeric_limits<vcl::Cardinal>::max())
            Raise(rsIntegerRange, Text);
    }
    return static_cast<vcl::Cardinal>(value);
}

vcl::Cardinal IPStr2LWord(const vcl::String& Text)
{
    const std::string_view body = TrimBlanks(Text);
    vcl::Cardinal value = 0;
    if (body.empty() || ParseIP(body, value))
        return value;
    if (MoxRaiseIPError)
        Raise(rsNotAnIPAddress, Text);
    return 0;
}

}  // namespace moxlyr
