#include "sibling/MoxCurrency.h"

#include "sibling/MoxDecimal.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_financials.h"
#include "vcl/rtl/SysUtils.h"

#include <cmath>
#include <limits>

namespace moxlyr {

using namespace decimal;

namespace {

// '$' stands for the currency symbol, '1' for the number (Win32's
// LOCALE_ICURRENCY and LOCALE_INEGCURR layouts, in their order).
constexpr const char* kPositiveLayouts[] = {"$1", "1$", "$ 1", "1 $"};
constexpr const char* kNegativeLayouts[] = {"($1)", "-$1",  "$-1",  "$1-",   "(1$)", "-1$",
                                            "1-$",  "1$-",  "-1 $", "-$ 1",  "1 $-", "$ 1-",
                                            "$ -1", "1- $", "($ 1)", "(1 $)"};

const char* Layout(bool negative)
{
    if (negative) {
        const unsigned f = MoxNegativeFormatType < nfLocale ? unsigned(MoxNegativeFormatType) : vcl::NegCurrFormat;
        return kNegativeLayouts[f < 16 ? f : 0];
    }
    const unsigned f = MoxCurrencyFormatType < cfLocale ? unsigned(MoxCurrencyFormatType) : vcl::CurrencyFormat;
    return kPositiveLayouts[f < 4 ? f : 0];
}

vcl::String AmountText(TDecimal d, vcl::Integer decimals, bool grouped)
{
    decimals = ClampDecimals(decimals);
    RoundToDecimals(d, decimals);
    if (d.IsZero() && MoxBlankWhenZero)
        return "";
    const std::string number = FixedText(d, decimals, vcl::DecimalSeparator,
                                         grouped ? vcl::ThousandSeparator : '\0', false);
    if (!MoxUseCurrencySymbol)
        return d.Negative ? '-' + number : number;
    vcl::String out;
    for (const char* p = Layout(d.Negative); *p; ++p) {
        if (*p == '$')
            out += vcl::CurrencyString;
        else if (*p == '1')
            out += number;
        else
            out += *p;
    }
    return out;
}

vcl::String FloatAmountText(long double value, vcl::Integer decimals, bool grouped)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    return AmountText(FromExtended(value), decimals, grouped);
}

// Takes one sign ("-" or "+") off the front or the back of the text.
bool TakeSign(std::string_view& text, bool front, bool& seen, bool& negative)
{
    if (seen || text.empty())
        return false;
    const char c = front ? text.front() : text.back();
    if (c != '-' && c != '+')
        return false;
    seen = true;
    negative = c == '-';
    text = TrimBlanks(front ? text.substr(1) : text.substr(0, text.size() - 1));
    return true;
}

bool TakeSymbol(std::string_view& text, bool front, bool& seen)
{
    const std::string_view symbol = vcl::CurrencyString;
    if (seen || symbol.empty() || text.size() < symbol.size())
        return false;
    if (front ? !text.starts_with(symbol) : !text.ends_with(symbol))
        return false;
    seen = true;
    text = TrimBlanks(front ? text.substr(symbol.size())
                            : text.substr(0, text.size() - symbol.size()));
    return true;
}

// Reads an amount in any of the layouts: an optional pair of parentheses
// around it (negative) or one sign, and the currency symbol at most once,
// before or after the number, blanks between them.
TDecimal ParseAmount(const vcl::String& text)
{
    std::string_view t = TrimBlanks(text);
    bool negative = false, signSeen = false, symbolSeen = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        signSeen = true;  // parentheses leave no room for a sign
        t = TrimBlanks(t.substr(1, t.size() - 2));
    }
    TakeSign(t, true, signSeen, negative);
    if (TakeSymbol(t, true, symbolSeen))
        TakeSign(t, true, signSeen, negative);
    TakeSign(t, false, signSeen, negative);
    if (TakeSymbol(t, false, symbolSeen))
        TakeSign(t, false, signSeen, negative);
    TDecimal d;
    if (!ParseUnsigned(t, vcl::DecimalSeparator, vcl::ThousandSeparator, false, d))
        throw vcl::EConvertError(vcl::Format(rsNotACurrency, {text}));
    d.Negative = negative && !d.IsZero();
    return d;
}

int64_t ParseScaled(const vcl::String& text, int64_t min, int64_t max)
{
    int64_t scaled;
    if (!ToScaled(ParseAmount(text), 4, min, max, scaled))
        throw vcl::EConvertError(vcl::Format(rsCurrencyRange, {text}));
    return scaled;
}

}  // namespace

vcl::String Currency2EStr(vcl::Currency Value, vcl::Integer Decimals)
{
    return AmountText(FromScaled(Value.Scaled(), 4), Decimals, false);
}

vcl::String Currency2EStr(TMoxCurrency Value, vcl::Integer Decimals)
{
    return AmountText(FromScaled(Value.Scaled(), 4), Decimals, false);
}

vcl::String Currency2EStr(TMoxLongCurrency Value, vcl::Integer Decimals)
{
    return AmountText(FromScaled(Value.Scaled(), 4), Decimals, false);
}

vcl::String Currency2EStr(vcl::Extended Value, vcl::Integer Decimals)
{
    return FloatAmountText(Value, Decimals, false);
}

vcl::String Currency2CEStr(vcl::Currency Value, vcl::Integer Decimals)
{
    return AmountText(FromScaled(Value.Scaled(), 4), Decimals, true);
}

vcl::String Currency2CEStr(TMoxCurrency Value, vcl::Integer Decimals)
{
    return AmountText(FromScaled(Value.Scaled(), 4), Decimals, true);
}

vcl::String Currency2CEStr(TMoxLongCurrency Value, vcl::Integer Decimals)
{
    return AmountText(FromScaled(Value.Scaled(), 4), Decimals, true);
}

vcl::String Currency2CEStr(vcl::Extended Value, vcl::Integer Decimals)
{
    return FloatAmountText(Value, Decimals, true);
}

vcl::Currency Str2Currency(const vcl::String& Text)
{
    return vcl::Currency::FromScaled(ParseScaled(Text, std::numeric_limits<int64_t>::min(),
                                                 std::numeric_limits<int64_t>::max()));
}

TMoxCurrency Str2MoxCurrency(const vcl::String& Text)
{
    return TMoxCurrency::FromScaled(static_cast<vcl::Integer>(ParseScaled(
        Text, std::numeric_limits<vcl::Integer>::min(), std::numeric_limits<vcl::Integer>::max())));
}

TMoxLongCurrency Str2MoxLongCurrency(const vcl::String& Text)
{
    return TMoxLongCurrency::FromScaled(ParseScaled(Text, std::numeric_limits<int64_t>::min(),
                                                    std::numeric_limits<int64_t>::max()));
}

vcl::Extended Str2CurrencyFloat(const vcl::String& Text)
{
    const long double value = ToExtended(ParseAmount(Text));
    if (std::isinf(value))
        throw vcl::EConvertError(vcl::Format(rsCurrencyRange, {Text}));
    return value;
}

vcl::Extended Currency2Float(vcl::Currency Value)
{
    return static_cast<long double>(Value.Scaled()) / vcl::Currency::Scale;
}

vcl::Extended Currency2Float(TMoxCurrency Value)
{
    return static_cast<long double>(Value.Scaled()) / TMoxCurrency::Scale;
}

vcl::Extended Currency2Float(TMoxLongCurrency Value)
{
    return static_cast<long double>(Value.Scaled()) / TMoxLongCurrency::Scale;
}

namespace {

// The amount in ten-thousandths within Min..Max, or EConvertError.
int64_t ScaledAmount(vcl::Extended Value, int64_t Min, int64_t Max)
{
    int64_t scaled;
    if (!std::isfinite(Value) || !ToScaled(FromExtended(Value), 4, Min, Max, scaled))
        throw vcl::EConvertError(vcl::Format(rsCurrencyRange, {vcl::FloatToStr(Value)}));
    return scaled;
}

}  // namespace

TMoxCurrency Float2MoxCurrency(vcl::Extended Value)
{
    return TMoxCurrency::FromScaled(static_cast<vcl::Integer>(
        ScaledAmount(Value, std::numeric_limits<vcl::Integer>::min(), std::numeric_limits<vcl::Integer>::max())));
}

TMoxLongCurrency Float2MoxLongCurrency(vcl::Extended Value)
{
    return TMoxLongCurrency::FromScaled(
        ScaledAmount(Value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()));
}

void GetCurrencySettings(vcl::String& CurrencyStr, TCurrencyFormatType& CurrencyFormat,
                         TNegativeFormatType& NegativeFormat)
{
    CurrencyStr = vcl::CurrencyString;
    CurrencyFormat = static_cast<TCurrencyFormatType>(vcl::CurrencyFormat < 4 ? vcl::CurrencyFormat : 0);
    NegativeFormat = static_cast<TNegativeFormatType>(vcl::NegCurrFormat < 16 ? vcl::NegCurrFormat : 0);
}

}  // namespace moxlyr
