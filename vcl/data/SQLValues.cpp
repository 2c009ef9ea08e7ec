#include "vcl/data/SQLValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace vcl::sqlvalues {

namespace {

std::string Digits(int value, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

std::string IsoDate(TDateTime value)
{
    Word y, m, d;
    DecodeDate(value, y, m, d);
    return Digits(y, 4) + "-" + Digits(m, 2) + "-" + Digits(d, 2);
}

std::string IsoTime(TDateTime value)
{
    Word h, n, s, ms;
    DecodeTime(value, h, n, s, ms);
    std::string text = Digits(h, 2) + ":" + Digits(n, 2) + ":" + Digits(s, 2);
    if (ms)
        text += "." + Digits(ms, 3);
    return text;
}

// Reads the text as an ISO date, time or both, one piece at a time.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : FText(text) {}

    bool AtEnd() const { return FPos == FText.size(); }
    size_t Position() const { return FPos; }
    void Rewind(size_t pos) { FPos = pos; }

    bool Number(int digits, int& value)
    {
        value = 0;
        for (int i = 0; i < digits; ++i, ++FPos) {
            if (FPos >= FText.size() || FText[FPos] < '0' || FText[FPos] > '9')
                return false;
            value = value * 10 + (FText[FPos] - '0');
        }
        return true;
    }

    bool Literal(char c)
    {
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    // Fraction digits after the '.', kept to milliseconds.
    int Milliseconds()
    {
        int ms = 0, digits = 0;
        while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
            if (digits < 3)
                ms = ms * 10 + (FText[FPos] - '0');
            ++digits;
            ++FPos;
        }
        for (; digits < 3; ++digits)
            ms *= 10;
        return ms;
    }

    // 'Z', or '+HH', '+HH:MM', '+HHMM' (and '-').
    bool Zone()
    {
        if (Literal('Z'))
            return true;
        if (!Literal('+') && !Literal('-'))
            return false;
        int h, m;
        if (!Number(2, h))
            return false;
        const size_t at = FPos;
        if (!(Literal(':') && Number(2, m))) {
            Rewind(at);
            if (!AtEnd() && !Number(2, m))
                return false;
        }
        return true;
    }

private:
    std::string_view FText;
    size_t FPos = 0;
};

}  // namespace

std::string QuoteIdent(std::string_view Name)
{
    std::string quoted = "\"";
    for (char c : Name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string IsoText(TDateTime Value, TFieldType Type)
{
    if (Type == ftDate)
        return IsoDate(Value);
    if (Type == ftTime)
        return IsoTime(Value);
    return IsoDate(Value) + " " + IsoTime(Value);
}

bool ParseIso(std::string_view Text, TFieldType Type, double& Out, bool AllowZone)
{
    IsoReader in(Text);
    double date = 0, time = 0;
    bool hasDate = false, hasTime = false;
    int y, m, d;
    if (in.Number(4, y) && in.Literal('-') && in.Number(2, m) && in.Literal('-') && in.Number(2, d)) {
        TDateTime encoded;
        if (!TryEncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d), encoded))
            return false;
        date = encoded;
        hasDate = true;
        if (!in.AtEnd() && !in.Literal(' ') && !in.Literal('T'))
            return false;
    } else {
        in.Rewind(0);
    }
    if (!in.AtEnd()) {
        int h, n, s = 0, ms = 0;
        if (!in.Number(2, h) || !in.Literal(':') || !in.Number(2, n))
            return false;
        if (in.Literal(':')) {
            if (!in.Number(2, s))
                return false;
            if (in.Literal('.'))
                ms = in.Milliseconds();
        }
        if (!in.AtEnd() && !(AllowZone && in.Zone()))
            return false;
        TDateTime encoded;
        if (!in.AtEnd()
            || !TryEncodeTime(static_cast<Word>(h), static_cast<Word>(n), static_cast<Word>(s), static_cast<Word>(ms),
                              encoded))
            return false;
        time = encoded;
        hasTime = true;
    }
    if (!hasDate && !hasTime)
        return false;
    if ((Type == ftDate && !hasDate) || (Type == ftTime && hasDate))
        return false;
    Out = Type == ftDate ? date : Type == ftTime ? time : date + (date < 0 ? -time : time);
    return true;
}

std::string DecimalText(Currency Value)
{
    const int64_t scaled = Value.Scaled();
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string text = std::to_string(magnitude / 10000) + "." + Digits(static_cast<int>(magnitude % 10000), 4);
    return scaled < 0 ? "-" + text : text;
}

bool ParseDecimal(std::string_view Text, Currency& Out)
{
    // The database's text of a number uses '.', whatever the locale says.
    size_t pos = 0;
    const bool negative = !Text.empty() && Text[0] == '-';
    if (!Text.empty() && (Text[0] == '-' || Text[0] == '+'))
        ++pos;
    if (Text.find_first_of("eE") != std::string_view::npos) {
        double value = 0;
        const auto res = std::from_chars(Text.data() + pos, Text.data() + Text.size(), value);
        if (res.ec != std::errc() || res.ptr != Text.data() + Text.size() || !std::isfinite(value))
            return false;
        try {
            Out = Currency(negative ? -value : value);
        } catch (const EMathError&) {
            return false;
        }
        return true;
    }
    // Exact: whole digits, four decimals, and the rest decides the rounding.
    unsigned __int128 scaled = 0;
    int decimals = 0;
    bool digits = false, point = false, roundUp = false, tie = false, beyondTie = false;
    for (; pos < Text.size(); ++pos) {
        const char c = Text[pos];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        digits = true;
        const int digit = c - '0';
        if (!point || decimals < 4) {
            scaled = scaled * 10 + static_cast<unsigned>(digit);
            if (scaled > static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) * 10)
                return false;
            decimals += point ? 1 : 0;
        } else if (decimals == 4) {
            roundUp = digit > 5;
            tie = digit == 5;
            ++decimals;
        } else if (digit != 0) {
            beyondTie = true;
        }
    }
    if (!digits)
        return false;
    for (; decimals < 4; ++decimals)
        scaled *= 10;
    if (roundUp || (tie && (beyondTie || scaled % 2 == 1)))
        ++scaled;
    const unsigned __int128 limit = static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (scaled > limit)
        return false;
    const int64_t value = negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(scaled)) : static_cast<int64_t>(scaled);
    Out = Currency::FromScaled(value);
    return true;
}

std::string FloatText(double Value)
{
    if (std::isnan(Value))
        return "NaN";
    if (std::isinf(Value))
        return Value < 0 ? "-Infinity" : "Infinity";
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, Value);
    return std::string(buf, res.ptr);
}

bool ParseBoolean(std::string_view Text, bool& Out)
{
    String upper(Text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const char* yes : {"T", "TRUE", "Y", "YES", "ON", "1"})
        if (upper == yes) {
            Out = true;
            return true;
        }
    for (const char* no : {"F", "FALSE", "N", "NO", "OFF", "0"})
        if (upper == no) {
            Out = false;
            return true;
        }
    return false;
}

TFieldData TextFieldData(std::string_view Utf8, TFieldType Type, int32_t Size)
{
    String text = Utf8ToAnsi(std::string(Utf8));
    if (!FieldTypeHas(Type, fttMemo) && Size > 0 && text.size() > static_cast<size_t>(Size))
        text.resize(static_cast<size_t>(Size));
    return text.empty() ? TFieldData::Null() : TFieldData::OfBytes(std::move(text));
}

bool FitsIntegerType(int64_t value, TFieldType type)
{
    switch (type) {
    case ftLargeint:
        return true;
    case ftSmallint:
        return value >= -32768 && value <= 32767;
    case ftWord:
        return value >= 0 && value <= 65535;
    default:
        return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
    }
}

namespace {

template <class T>
bool ReadNumber(std::string_view text, T& value)
{
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

}  // namespace

bool FieldDataFromText(std::string_view Text, TFieldType Type, int32_t Size, TFieldData& Out, bool AllowZone)
{
    Out = TFieldData::Null();
    if (IsTextFieldType(Type)) {
        Out = TextFieldData(Text, Type, Size);
        return true;
    }
    if (IsBinaryType(Type)) {
        if (!Text.empty())
            Out = TFieldData::OfBytes(String(Text));
        return true;
    }
    if (IsWholeNumberFieldType(Type)) {
        int64_t value = 0;
        if (!ReadNumber(Text, value) || !FitsIntegerType(value, Type))
            return false;
        Out = TFieldData::OfInt(value);
        return true;
    }
    if (Type == ftBoolean) {
        bool value = false;
        if (!ParseBoolean(Text, value))
            return false;
        Out = TFieldData::OfInt(value ? 1 : 0);
        return true;
    }
    if (Type == ftFloat || Type == ftCurrency) {
        double value = 0;
        if (!ReadNumber(Text, value))
            return false;
        Out = TFieldData::OfFloat(value);
        return true;
    }
    if (Type == ftBCD) {
        Currency value;
        if (!ParseDecimal(Text, value))
            return false;
        Out = TFieldData::OfInt(value.Scaled());
        return true;
    }
    if (IsDateOrTimeType(Type)) {
        double value = 0;
        if (!ParseIso(Text, Type, value, AllowZone))
            return false;
        Out = TFieldData::OfFloat(value);
        return true;
    }
    return false;
}

std::string FieldDataText(const TFieldData& Value, TFieldType Type)
{
    if (IsWholeNumberFieldType(Type))
        return std::to_string(Value.Int());
    if (Type == ftBoolean)
        return Value.Int() ? "true" : "false";
    if (Type == ftFloat || Type == ftCurrency)
        return FloatText(Value.Float());
    if (Type == ftBCD)
        return DecimalText(Currency::FromScaled(Value.Int()));
    if (IsDateOrTimeType(Type))
        return IsoText(Value.Float(), Type);
    if (IsTextFieldType(Type))
        return AnsiToUtf8(Value.Bytes());
    return Value.Bytes();
}

uint64_t CellDigest(int Kind, std::string_view Bytes)
{
    const uint64_t h = std::hash<std::string_view>{}(Bytes);
    return h ^ (static_cast<uint64_t>(Kind) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace vcl::sqlvalues
