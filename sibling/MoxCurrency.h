// Money: the suite's fixed-point currency types and the currency routines
// that lay amounts out in the locale's (or a control's own) currency format.
//
// With MoxUseCurrencySymbol an amount is written in the layout that
// MoxCurrencyFormatType (positive amounts) or MoxNegativeFormatType
// (negative amounts) selects, with the locale's CurrencyString as symbol;
// cfLocale and nfLocale take the locale's CurrencyFormat and NegCurrFormat.
// Without it the amount is a plain number with a leading "-" when negative.
// Rounding is half away from zero; an amount that shows as zero is laid out
// as positive and, with MoxBlankWhenZero, renders as "". MoxNumPosSign does
// not apply to amounts.
//
// The parsers read every layout under the current settings, with or without
// the symbol, and raise EConvertError naming the text for anything else.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/rtl/System.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// 32-bit fixed point with four implied decimals (-214748.3648 to
// 214748.3647), as held in an integer field.
class TMoxCurrency {
public:
    static constexpr vcl::Integer Scale = 10000;

    constexpr TMoxCurrency() = default;
    static constexpr TMoxCurrency FromScaled(vcl::Integer scaled)
    {
        TMoxCurrency c;
        c.FScaled = scaled;
        return c;
    }
    constexpr vcl::Integer Scaled() const { return FScaled; }

    friend constexpr auto operator<=>(const TMoxCurrency&, const TMoxCurrency&) = default;

private:
    vcl::Integer FScaled = 0;
};

// 64-bit fixed point with four implied decimals.
class TMoxLongCurrency {
public:
    static constexpr vcl::Int64 Scale = 10000;

    constexpr TMoxLongCurrency() = default;
    static constexpr TMoxLongCurrency FromScaled(vcl::Int64 scaled)
    {
        TMoxLongCurrency c;
        c.FScaled = scaled;
        return c;
    }
    constexpr vcl::Int64 Scaled() const { return FScaled; }

    friend constexpr auto operator<=>(const TMoxLongCurrency&, const TMoxLongCurrency&) = default;

private:
    vcl::Int64 FScaled = 0;
};

// Amount to text with Decimals decimals; the fixed-point forms show all four
// implied decimals unless told otherwise. The "C" forms group thousands.
vcl::String Currency2EStr(vcl::Currency Value, vcl::Integer Decimals = 4);
vcl::String Currency2EStr(TMoxCurrency Value, vcl::Integer Decimals = 4);
vcl::String Currency2EStr(TMoxLongCurrency Value, vcl::Integer Decimals = 4);
vcl::String Currency2EStr(vcl::Extended Value, vcl::Integer Decimals);
vcl::String Currency2CEStr(vcl::Currency Value, vcl::Integer Decimals = 4);
vcl::String Currency2CEStr(TMoxCurrency Value, vcl::Integer Decimals = 4);
vcl::String Currency2CEStr(TMoxLongCurrency Value, vcl::Integer Decimals = 4);
vcl::String Currency2CEStr(vcl::Extended Value, vcl::Integer Decimals);

// Text to amount. Digits beyond the type's four decimals round half away
// from zero; an amount out of the type's range raises EConvertError.
vcl::Currency Str2Currency(const vcl::String& Text);
TMoxCurrency Str2MoxCurrency(const vcl::String& Text);
TMoxLongCurrency Str2MoxLongCurrency(const vcl::String& Text);
// The amount in extended precision, exact to all its digits: for amounts
// kept as floats, which may carry more than four decimals.
vcl::Extended Str2CurrencyFloat(const vcl::String& Text);

vcl::Extended Currency2Float(vcl::Currency Value);
vcl::Extended Currency2Float(TMoxCurrency Value);
vcl::Extended Currency2Float(TMoxLongCurrency Value);

// The amount to the nearest ten-thousandth (halves away from zero, from the
// decimal the float stands for); out of range raises EConvertError.
TMoxCurrency Float2MoxCurrency(vcl::Extended Value);
TMoxLongCurrency Float2MoxLongCurrency(vcl::Extended Value);

// The locale's currency symbol and layouts.
void GetCurrencySettings(vcl::String& CurrencyStr, TCurrencyFormatType& CurrencyFormat,
                         TNegativeFormatType& NegativeFormat);

}  // namespace moxlyr

// Published properties of the fixed-point types are ordinals carrying the
// scaled value, under their own type names so that a property editor can be
// chosen for them.
template <>
struct vcl::TypInfo::ValueTraits<moxlyr::TMoxCurrency> {
    static const TTypeInfo& Info()
    {
        static const TTypeInfo& info = AliasType(IntegerType(otSLong), "TMoxCurrency");
        return info;
    }
    static int64_t To(moxlyr::TMoxCurrency v) { return v.Scaled(); }
    static moxlyr::TMoxCurrency From(int64_t v)
    {
        return moxlyr::TMoxCurrency::FromScaled(static_cast<vcl::Integer>(v));
    }
};

template <>
struct vcl::TypInfo::ValueTraits<moxlyr::TMoxLongCurrency> {
    static const TTypeInfo& Info()
    {
        static const TTypeInfo& info = AliasType(Int64Type(), "TMoxLongCurrency");
        return info;
    }
    static int64_t To(moxlyr::TMoxLongCurrency v) { return v.Scaled(); }
    static moxlyr::TMoxLongCurrency From(int64_t v) { return moxlyr::TMoxLongCurrency::FromScaled(v); }
};
