#include "Formatting.h"

#include "sibling/MoxNumStr.h"
#include "vcl/rtl/SysUtils.h"

#include <charconv>
#include <cstdio>

namespace moxlyr::stats {

std::string ShortestText(double Value)
{
    if (Value == 0)
        Value = 0;  // -0 reads as 0 anyway; print it so
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, result.ptr);
}

std::string SignificantText(long double Value, int Digits)
{
    if (Value == 0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::general, Digits);
    return std::string(buffer, result.ptr);
}

std::string TNumberStyle::operator()(long double Value) const
{
    if (Decimals)
        return vcl::AnsiToUtf8(Float2EStr(Value, *Decimals));
    return SignificantText(Value, Digits);
}

std::string EscapeForTerminal(std::string_view Text)
{
    std::string escaped;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        const auto byte = static_cast<unsigned char>(c);
        // The C1 controls U+0080..U+009F (CSI among them) in UTF-8.
        const auto next = i + 1 < Text.size() ? static_cast<unsigned char>(Text[i + 1]) : 0;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", next);
            escaped += code;
            ++i;
        } else if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else if (byte < 0x20 || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            escaped += hex;
        } else
            escaped += c;
    }
    return escaped;
}

}  // namespace moxlyr::stats
