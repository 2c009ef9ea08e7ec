// The currency part of the suite's money edits, plain and data-aware:
// TMoxCurrencyEngine keeps an amount beside its fixed-point form (the
// suite's 32-bit or 64-bit currency, or the VCL Currency), lays it out in
// one of the three currency-symbol modes, parses it back, regroups it while
// the user types, and checks it against bounds kept in the fixed-point form.
#pragma once

#include "sibling/MoxCurrency.h"
#include "sibling/MoxNumCore.h"

namespace moxlyr {

class TMoxCurrencyEngine {
public:
    // The fixed-point form kept beside the amount: a 32-bit count of
    // ten-thousandths (TMoxCurrency) or a 64-bit one (TMoxLongCurrency,
    // the VCL Currency).
    enum TFixedKind { fk32, fk64 };

    static constexpr vcl::Extended DefaultScale = 1;
    static constexpr TMoxCurrencyFormatType DefaultFormatType = cftNone;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr vcl::Extended DefaultBound = 0;
    static constexpr TMoxSeparatorStyle DefaultThousandSeparators = sepNone;
    static constexpr bool DefaultFullAccuracy = false;
    static constexpr vcl::Byte DefaultDecimalPlaces = 2;
    static constexpr vcl::Byte DefaultMaxDecimals = 2;
    static constexpr bool DefaultUseFloat = false;
    static constexpr vcl::Byte MaxFixedDecimals = 4;
    static constexpr vcl::Byte MaxFloatDecimals = 19;

    using TInherited = TMoxEditCore::TInherited;
    using Redisplay = TMoxTypedCore::Redisplay;

    // The currency settings start as the locale's.
    TMoxCurrencyEngine(vcl::TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core, TMoxTypedCore& Typed,
                       TFixedKind Kind, vcl::Byte MaxDecimals = DefaultMaxDecimals);
    TMoxCurrencyEngine(const TMoxCurrencyEngine&) = delete;
    TMoxCurrencyEngine& operator=(const TMoxCurrencyEngine&) = delete;

    // ---- published settings; a change redisplays
    vcl::Extended GetScale() const { return FScale; }
    // The magnitude is taken; zero is ignored.
    void SetScale(vcl::Extended Value);
    TMoxCurrencyFormatType GetFormatType() const { return FFormatType; }
    // A change reloads the symbol and the layouts from the locale.
    void SetFormatType(TMoxCurrencyFormatType Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    vcl::Extended GetBoundLower() const { return FBoundLower; }
    vcl::Extended GetBoundUpper() const { return FBoundUpper; }
    // The bound and its fixed-point copy; a bound the fixed-point form
    // cannot hold raises EConvertError and leaves the bound.
    void SetBoundLower(vcl::Extended Value);
    void SetBoundUpper(vcl::Extended Value);
    // The control's own symbol and layouts: changed only while FormatType
    // is cftCustom (a warning while designing, ignored at run time), and
    // stored only then.
    TCurrencyFormatType GetCurrencyFormat() const { return FCurrencyFormat; }
    void SetCurrencyFormat(TCurrencyFormatType Value);
    const vcl::String& GetCurrencyStr() const { return FCurrencyStr; }
    // Trimmed first.
    void SetCurrencyStr(const vcl::String& Value);
    TNegativeFormatType GetNegativeFormat() const { return FNegativeFormat; }
    void SetNegativeFormat(TNegativeFormatType Value);
    bool IsCustomFormatStored() const { return FFormatType == cftCustom; }
    TMoxSeparatorStyle GetThousandSeparators() const { return FThousandSeparators; }
    void SetThousandSeparators(TMoxSeparatorStyle Value);
    bool GetShowThousandSeparators() const { return FThousandSeparators != sepNone; }
    void SetShowThousandSeparators(bool Value) { SetThousandSeparators(Value ? sepGrouped : sepNone); }
    // True: an amount with more decimals than shown survives a text that
    // still shows it. Switching it off converts at once.
    bool GetFullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value);
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    // More than the maximum decimals is refused with an error message.
    void SetDecimalPlaces(vcl::Byte Value);
    // The amount is held as a float (up to 19 decimals) rather than in the
    // fixed-point form (4).
    bool GetUseFloat() const { return FUseFloat; }
    void SetUseFloat(bool Value);

    // ---- the amount
    vcl::Extended GetAmount() const { return FValue.Amount; }
    // The amount setters (SetFloatValue, SetFloatValue2): the value setters'
    // rule; an amount the fixed-point form cannot hold raises
    // EConvertError before anything changes.
    void SetAmount(vcl::Extended Value, Redisplay Show);
    // The fixed-point form in ten-thousandths.
    vcl::Int64 GetFixed() const { return FValue.Fixed; }
    void SetFixed(vcl::Int64 Value, Redisplay Show);
    // What a field holds, loaded as it is (no change by anyone).
    void LoadAmount(vcl::Extended Value);
    void LoadFixed(vcl::Int64 Value);
    // The amount as shown (divided by Scale, 0 when Scale is zero), and its
    // fixed-point form.
    vcl::Extended GetScaledFloat() const;
    void SetScaledFloat(vcl::Extended Value, Redisplay Show);
    vcl::Int64 GetScaledFixed() const;
    // The amount, converted from the text first, as a 64-bit integer: its
    // magnitude plus half a unit of the last of the maximum decimals,
    // truncated, with its sign.
    vcl::Int64 GetInt64() const;

    // ---- the control's steps
    void Convert();
    void Display();
    void ValidateBounds();
    // The numeric-pad decimal and one decimal separator; no sign handling:
    // signs are typed as text and read by the parser.
    void KeyPress(char& Key, const TInherited& Inherited);
    // The live grouping after any key.
    void KeyUp(vcl::Word& Key, const TInherited& Inherited);
    // DoThousands.
    void Regroup() { FTyping.Regroup(); }

private:
    // The suite settings and the locale's symbol that the formatters and
    // the parser read, set for this control's FormatType for the length of
    // a call and restored afterwards, also when the call raises.
    class TLayoutScope;

    struct TValue {
        vcl::Extended Amount = 0;
        vcl::Int64 Fixed = 0;
        friend bool operator==(const TValue&, const TValue&) = default;
    };

    // The amount's fixed-point form; EConvertError beyond the kind's range.
    vcl::Int64 ToFixed(vcl::Extended Amount) const;
    void CheckFixed(vcl::Int64 Fixed) const;
    // The fixed-point form is the value, shown and parsed exactly: not a
    // float amount, nor a scaled one.
    bool Exact() const { return !FUseFloat && FScale == 1; }
    vcl::String AmountText() const;
    // Only while designing: the warning for a custom setting changed while
    // FormatType is not cftCustom.
    bool AcceptCustomChange(const vcl::String& Warning) const;
    void ReloadLocaleSettings();

    vcl::TCustomEdit& FEdit;
    TMoxEditHost& FHost;
    TMoxEditCore& FCore;
    TMoxTypedCore& FTyped;
    TMoxNumberTyping FTyping;
    const TFixedKind FKind;
    TValue FValue;
    vcl::Extended FScale = DefaultScale;
    TMoxCurrencyFormatType FFormatType = DefaultFormatType;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    vcl::Extended FBoundLower = DefaultBound;
    vcl::Extended FBoundUpper = DefaultBound;
    vcl::Int64 FFixedLower = 0;
    vcl::Int64 FFixedUpper = 0;
    TCurrencyFormatType FCurrencyFormat = cfPrefix;
    vcl::String FCurrencyStr;
    TNegativeFormatType FNegativeFormat = nfParenSymNum;
    TMoxSeparatorStyle FThousandSeparators = DefaultThousandSeparators;
    bool FFullAccuracy = DefaultFullAccuracy;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
    vcl::Byte FMaxDecimals;
    bool FUseFloat = DefaultUseFloat;
};

// The published properties of the currency base, in the order a form is
// read back in: FormatType before the custom settings it unlocks.
template <class T>
void PublishCurrencyEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    using C = TMoxCurrencyEngine;
    // A float with no declared default: always written.
    c.Property("Scale", &T::GetScale, &T::SetScale);
    c.Property("FormatType", &T::GetFormatType, &T::SetFormatType, C::DefaultFormatType);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, C::DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, C::DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, C::DefaultBound);
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, TMoxTypedCore::DefaultColorFontNeg)
        .Stored(&T::IsFontColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, TMoxTypedCore::DefaultColorFontPos)
        .Stored(&T::IsFontColorStored);
    c.Property("CurrencyFormat", &T::GetCurrencyFormat, &T::SetCurrencyFormat).Stored(&T::IsCustomFormatStored);
    c.Property("CurrencyStr", &T::GetCurrencyStr, &T::SetCurrencyStr).Stored(&T::IsCustomFormatStored);
    c.Property("NegativeFormat", &T::GetNegativeFormat, &T::SetNegativeFormat).Stored(&T::IsCustomFormatStored);
    c.Property("ThousandSeparators", &T::GetThousandSeparators, &T::SetThousandSeparators,
               C::DefaultThousandSeparators);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators)
        .NotStored();
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, C::DefaultFullAccuracy);
}

// The members' DecimalPlaces and, for the VCL Currency edits, UseFloat
// before it: read the other way round, a form's DecimalPlaces above 4
// would be refused before UseFloat allows it.
template <class T>
void PublishCurrencyDecimals(vcl::TypInfo::ClassBuilder<T>& c)
{
    using C = TMoxCurrencyEngine;
    if constexpr (requires { &T::GetUseFloat; })
        c.Property("UseFloat", &T::GetUseFloat, &T::SetUseFloat, C::DefaultUseFloat);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, C::DefaultDecimalPlaces);
}

}  // namespace moxlyr
