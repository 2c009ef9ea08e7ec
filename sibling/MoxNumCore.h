// The numeric parts of the suite's number edits, plain and data-aware:
// TMoxNumberTyping holds the key steps every number edit shares (the
// numeric-pad decimal key, one decimal separator, live thousands grouping);
// TMoxNumericCore is the numeric base (both values, the sign keys, the
// formatting switches, the value setters' rule); TMoxIntegerEngine,
// TMoxFloatEngine and TMoxPercentEngine format, parse and check the bounds
// of one value type each.
#pragma once

#include "sibling/MoxEditCore.h"

#include <functional>

namespace moxlyr {

// The live grouping of a number text: the thousands separators taken out,
// the digits before the decimal separator grouped by three again (a run of
// digits interrupted by anything else starts a new count). Empty stays
// empty.
vcl::String RegroupThousands(const vcl::String& Text);

// A bound as the built-in bounds message names it: never blank, never with
// "+", whatever the suite's switches say.
vcl::String BoundText(vcl::Int64 Bound);
vcl::String BoundText(vcl::Extended Bound, vcl::Integer Decimals);

// ---------------------------------------------------------------- TMoxNumberTyping

class TMoxNumberTyping {
public:
    TMoxNumberTyping(vcl::TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core);

    // The numeric-pad decimal key (with NumPadDecimal) types the locale's
    // decimal separator.
    void TakePendingDecimal(char& Key);
    // A decimal separator typed: refused with a beep when the text that
    // remains already holds one (before anything changes, so that a refused
    // key leaves the value as it was); else the null text or the selection
    // makes room for it.
    void SeparatorKey(char& Key);
    // Whether the value may change now: not read-only, and the edit begun.
    bool CanEditValue();
    // Deletes what a typed key replaces: the null text or the selection.
    void ClearForKey();
    // The text once a typed key has replaced what ClearForKey deletes.
    vcl::String TextAfterKey();
    // After the text was rewritten: the caret at its old distance from the
    // end, nothing selected.
    void KeepCaretFromEnd(vcl::Integer OldCaret, vcl::Integer OldLength);
    // The live grouping after a key, through the control's DoThousands,
    // with the redisplay held off.
    void RegroupAfterKey();
    // DoThousands: regroups the string image and keeps the caret's
    // distance from the end; a text grouped already keeps its caret and
    // selection.
    void Regroup();

private:
    vcl::TCustomEdit& FEdit;
    TMoxEditHost& FHost;
    TMoxEditCore& FCore;
};

// ---------------------------------------------------------------- TMoxNumericCore

class TMoxNumericCore {
public:
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultShowPosSign = false;
    static constexpr TMoxSeparatorStyle DefaultThousandSeparators = sepNone;
    static constexpr bool DefaultUseSignToggling = true;
    static constexpr bool DefaultZeroPad = false;
    static constexpr vcl::Byte DefaultDecimalPlaces = 4;
    static constexpr bool DefaultForceDecimals = false;

    using Redisplay = TMoxTypedCore::Redisplay;

    using TInherited = TMoxEditCore::TInherited;

    TMoxNumericCore(vcl::TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core, TMoxTypedCore& Typed);
    TMoxNumericCore(const TMoxNumericCore&) = delete;
    TMoxNumericCore& operator=(const TMoxNumericCore&) = delete;

    // Both values; each edit shows and stores the one of its kind.
    vcl::Int64 IntValue = 0;
    vcl::Extended FloatValue = 0;
    vcl::Byte DecimalPlaces = DefaultDecimalPlaces;
    bool ForceDecimals = DefaultForceDecimals;
    TMoxNumberTyping Typing;

    // ---- published settings; the setters of the display switches
    // redisplay a change
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    bool GetShowPosSign() const { return FShowPosSign; }
    void SetShowPosSign(bool Value);
    TMoxSeparatorStyle GetThousandSeparators() const { return FThousandSeparators; }
    void SetThousandSeparators(TMoxSeparatorStyle Value);
    bool GetShowThousandSeparators() const { return FThousandSeparators != sepNone; }
    void SetShowThousandSeparators(bool Value);
    bool GetUseSignToggling() const { return FUseSignToggling; }
    void SetUseSignToggling(bool Value) { FUseSignToggling = Value; }
    bool GetZeroPad() const { return FZeroPad; }
    void SetZeroPad(bool Value);
    void SetDecimalPlaces(vcl::Byte Value);

    // ---- values, by the value setters' rule (TMoxTypedCore::Store)
    void StoreInt(vcl::Int64 Value, Redisplay Show) { FTyped.Store(IntValue, Value, Show); }
    void StoreFloat(vcl::Extended Value, Redisplay Show) { FTyped.Store(FloatValue, Value, Show); }

    // ---- formatting
    // Formats with the suite's switches set to this control's BlankWhenZero
    // and ShowPosSign, then pads with zeros when ZeroPad asks for it.
    vcl::String FormatNumber(const std::function<vcl::String()>& Format) const;
    // Float2EStr and its grouped and zero-trimming forms, as the
    // ThousandSeparators and TrimZeroes switches choose.
    vcl::String FloatText(vcl::Extended Value, bool TrimZeroes) const;

    // ---- the control's dynamic methods, with their inherited handling
    // The sign, decimal-separator and ForceDecimals rules run before the
    // common key chain.
    void KeyPress(char& Key, const TInherited& Inherited);
    // After the inherited KeyUp, the live grouping (ThousandSeparators 2),
    // except after the keys that leave or page.
    void KeyUp(vcl::Word& Key, const TInherited& Inherited);

private:
    void SignKey(char& Key, bool Plus);
    bool RefusesDigit();

    vcl::TCustomEdit& FEdit;
    TMoxEditHost& FHost;
    TMoxEditCore& FCore;
    TMoxTypedCore& FTyped;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    bool FShowPosSign = DefaultShowPosSign;
    TMoxSeparatorStyle FThousandSeparators = DefaultThousandSeparators;
    bool FUseSignToggling = DefaultUseSignToggling;
    bool FZeroPad = DefaultZeroPad;
};

// The published properties of the numeric base.
template <class T>
void PublishNumeric(vcl::TypInfo::ClassBuilder<T>& c)
{
    using N = TMoxNumericCore;
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, N::DefaultBlankWhenZero);
    // Stored only once they stopped following the suite settings.
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, TMoxTypedCore::DefaultColorFontNeg)
        .Stored(&T::IsFontColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, TMoxTypedCore::DefaultColorFontPos)
        .Stored(&T::IsFontColorStored);
    c.Property("ShowPosSign", &T::GetShowPosSign, &T::SetShowPosSign, N::DefaultShowPosSign);
    c.Property("ThousandSeparators", &T::GetThousandSeparators, &T::SetThousandSeparators,
               N::DefaultThousandSeparators);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators)
        .NotStored();
    c.Property("UseSignToggling", &T::GetUseSignToggling, &T::SetSignToggling, N::DefaultUseSignToggling);
    c.Property("ZeroPad", &T::GetZeroPad, &T::SetZeroPad, N::DefaultZeroPad);
}

// ---------------------------------------------------------------- value engines

// Integers: 64 bits held, 32-bit bounds.
class TMoxIntegerEngine {
public:
    static constexpr vcl::Integer DefaultBound = 0;

    TMoxIntegerEngine(TMoxEditHost& Host, TMoxNumericCore& Number, TMoxTypedCore& Typed)
        : FHost(Host), FNumber(Number), FTyped(Typed)
    {
    }

    vcl::Integer GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Integer Value) { FBoundLower = Value; }
    vcl::Integer GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Integer Value) { FBoundUpper = Value; }

    // Convert2Value: the text as a 64-bit integer, which Check (a
    // data-aware edit's field range) may refuse by raising.
    void Convert(const std::function<void(vcl::Int64)>& Check = {});
    // DisplayText: the null display, or the value grouped or not.
    void Display();
    void ValidateBounds();

private:
    TMoxEditHost& FHost;
    TMoxNumericCore& FNumber;
    TMoxTypedCore& FTyped;
    vcl::Integer FBoundLower = DefaultBound;
    vcl::Integer FBoundUpper = DefaultBound;
};

// A floating-point value that the edit shows and parses divided by Scale:
// what the float, percent and scientific edits share. The value is held
// unscaled; the text is the one FormatText gives.
class TMoxScaledFloatEngine {
public:
    static constexpr bool DefaultTrimTrailingZeroes = false;
    static constexpr vcl::Extended DefaultScale = 1;
    static constexpr vcl::Extended DefaultBound = 0;
    static constexpr bool DefaultFullAccuracy = false;

    TMoxScaledFloatEngine(const TMoxScaledFloatEngine&) = delete;
    TMoxScaledFloatEngine& operator=(const TMoxScaledFloatEngine&) = delete;

    bool GetTrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool Value);
    vcl::Extended GetScale() const { return FScale; }
    // The magnitude is taken; zero becomes 1.
    void SetScale(vcl::Extended Value);
    vcl::Extended GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Extended Value) { FBoundLower = Value; }
    vcl::Extended GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Extended Value) { FBoundUpper = Value; }
    // True: the text is parsed only once it differs from the shown value,
    // so a value with more digits than shown keeps them until edited.
    // Switching it off converts at once.
    bool GetFullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value);

    // The value as shown.
    vcl::Extended GetScaledFloat() const;
    void SetScaledFloat(vcl::Extended Value);

    void Convert();
    void Display();
    // The unscaled value against the bounds, named with DecimalPlaces.
    void ValidateBounds();

protected:
    // Value and Decimals are the engine's value and its decimals, which
    // the engine (or its descendant) keeps elsewhere.
    TMoxScaledFloatEngine(TMoxEditHost& Host, TMoxTypedCore& Typed, vcl::Extended& Value, const vcl::Byte& Decimals)
        : FHost(Host), FTyped(Typed), FValue(Value), FDecimals(Decimals)
    {
    }
    virtual ~TMoxScaledFloatEngine() = default;

    // The text this control shows for its value. FullAccuracy compares
    // with it (switches, trimmed zeros, padding and suffix alike), or the
    // plain form would never match and the digits would be lost.
    virtual vcl::String FormatText() const = 0;

    TMoxEditHost& FHost;
    TMoxTypedCore& FTyped;
    vcl::Extended& FValue;
    const vcl::Byte& FDecimals;

private:
    bool FTrimTrailingZeroes = DefaultTrimTrailingZeroes;
    vcl::Extended FScale = DefaultScale;
    vcl::Extended FBoundLower = DefaultBound;
    vcl::Extended FBoundUpper = DefaultBound;
    bool FFullAccuracy = DefaultFullAccuracy;
};

// The float edits: the numeric base's float value in fixed notation.
class TMoxFloatEngine : public TMoxScaledFloatEngine {
public:
    TMoxFloatEngine(TMoxEditHost& Host, TMoxNumericCore& Number, TMoxTypedCore& Typed)
        : TMoxScaledFloatEngine(Host, Typed, Number.FloatValue, Number.DecimalPlaces), FNumber(Number)
    {
    }

protected:
    vcl::String FormatText() const override;
    // What follows the number ("%" in a percent edit showing it).
    void SetSuffix(const vcl::String& Value) { FSuffix = Value; }

    TMoxNumericCore& FNumber;

private:
    vcl::String FSuffix;
};

// Percentages: the value held is the percentage as shown (scale 1); with
// Scaled, what a field or a caller sees as the float value is a hundredth
// of it (12.5 shown, 0.125 stored).
class TMoxPercentEngine : public TMoxFloatEngine {
public:
    static constexpr vcl::Byte DefaultPercentDecimals = 2;
    static constexpr bool DefaultScaled = true;
    static constexpr bool DefaultShowPercent = false;

    // Gives the numeric base the percent edits' decimals.
    TMoxPercentEngine(TMoxEditHost& Host, TMoxNumericCore& Number, TMoxTypedCore& Typed);

    bool GetScaled() const { return FScaled; }
    // Rescales the held value so that the float value stays the same.
    void SetScaled(bool Value);
    bool GetShowPercent() const { return FShowPercent; }
    void SetShowPercent(bool Value);

    // The percentage, converted from the text first.
    vcl::Extended GetPercentValue();
    // The float value (a hundredth of the percentage when Scaled), converted
    // from the text first.
    vcl::Extended GetFloatValue();
    void SetFloatValue(vcl::Extended Value);
    // Float value to percentage.
    vcl::Extended Factor() const { return FScaled ? 100 : 1; }

private:
    bool FScaled = DefaultScaled;
    bool FShowPercent = DefaultShowPercent;
};

// The scientific edits: a value of their own, shown in scientific notation,
// or in fixed notation inside SciMin..SciMax (and for zero) with SciRange.
class TMoxSciFloatEngine : public TMoxScaledFloatEngine {
public:
    static constexpr bool DefaultSciRange = false;
    static constexpr vcl::Extended DefaultSciMax = 1000000;
    static constexpr vcl::Extended DefaultSciMin = 0.0001L;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr vcl::Byte DefaultDecimalPlaces = 4;

    TMoxSciFloatEngine(TMoxEditHost& Host, TMoxTypedCore& Typed)
        : TMoxScaledFloatEngine(Host, Typed, FloatValue, FDecimalPlaces)
    {
    }

    // The value, unscaled (bound to the base before it is initialised
    // here: the base only keeps the reference).
    vcl::Extended FloatValue = 0;

    bool GetSciRange() const { return FSciRange; }
    void SetSciRange(bool Value);
    vcl::Extended GetSciMax() const { return FSciMax; }
    // A change by the package tolerance (SameFloat) only redisplays.
    void SetSciMax(vcl::Extended Value);
    vcl::Extended GetSciMin() const { return FSciMin; }
    void SetSciMin(vcl::Extended Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value);

    void StoreFloat(vcl::Extended Value, TMoxTypedCore::Redisplay Show) { FTyped.Store(FloatValue, Value, Show); }

protected:
    vcl::String FormatText() const override;

private:
    bool FSciRange = DefaultSciRange;
    vcl::Extended FSciMax = DefaultSciMax;
    vcl::Extended FSciMin = DefaultSciMin;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
};

// An unsigned 32-bit value in a text form of its own, with bounds in that
// form compared as unsigned numbers: the IP and hexadecimal edits.
class TMoxLongWordEngine {
public:
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr vcl::Cardinal DefaultBoundLower = 0;
    static constexpr vcl::Cardinal DefaultBoundUpper = 0xFFFFFFFF;

    TMoxLongWordEngine(const TMoxLongWordEngine&) = delete;
    TMoxLongWordEngine& operator=(const TMoxLongWordEngine&) = delete;

    vcl::Cardinal Value = 0;

    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    // The bounds in the text form; a text that is no value raises
    // EConvertError and leaves the bound.
    vcl::String GetBoundLower() const { return BoundText(FBoundLower); }
    void SetBoundLower(const vcl::String& Text) { FBoundLower = ParseBound(Text); }
    vcl::String GetBoundUpper() const { return BoundText(FBoundUpper); }
    void SetBoundUpper(const vcl::String& Text) { FBoundUpper = ParseBound(Text); }

    // The value, converted from the text first (a read that refreshes the
    // value changes nothing the caller can see, so it is const).
    vcl::Cardinal GetLongWord() const;
    void SetLongWord(vcl::Cardinal Value) { FTyped.Store(this->Value, Value, TMoxTypedCore::Redisplay::Yes); }

    void Convert();
    void Display();
    void ValidateBounds();

protected:
    TMoxLongWordEngine(TMoxEditHost& Host, TMoxTypedCore& Typed) : FHost(Host), FTyped(Typed) {}
    virtual ~TMoxLongWordEngine() = default;

    // The text to value of a typed text, of a bound, and value to text of
    // the display (under the control's BlankWhenZero) and of a bound.
    virtual vcl::Cardinal Parse(const vcl::String& Text) const = 0;
    virtual vcl::Cardinal ParseBound(const vcl::String& Text) const = 0;
    virtual vcl::String Format(vcl::Cardinal Value) const = 0;
    virtual vcl::String BoundText(vcl::Cardinal Bound) const = 0;

    TMoxEditHost& FHost;
    TMoxTypedCore& FTyped;

private:
    bool FBlankWhenZero = DefaultBlankWhenZero;
    vcl::Cardinal FBoundLower = DefaultBoundLower;
    vcl::Cardinal FBoundUpper = DefaultBoundUpper;
};

// Dotted IPv4 addresses. A malformed address raises while the exit
// protocol validates, and also while the user types (the last address is
// kept, the exit reports the text); an exit without validation reads it as
// 0.0.0.0, as IPStr2LWord does when not asked to raise.
class TMoxIPEngine : public TMoxLongWordEngine {
public:
    TMoxIPEngine(TMoxEditHost& Host, TMoxTypedCore& Typed) : TMoxLongWordEngine(Host, Typed) {}

protected:
    vcl::Cardinal Parse(const vcl::String& Text) const override;
    vcl::Cardinal ParseBound(const vcl::String& Text) const override;
    vcl::String Format(vcl::Cardinal Value) const override;
    vcl::String BoundText(vcl::Cardinal Bound) const override;
};

// Hexadecimal numbers, zero-padded to MaxLength digits with ZeroPad.
class TMoxHexEngine : public TMoxLongWordEngine {
public:
    static constexpr bool DefaultZeroPad = true;
    static constexpr vcl::Integer DefaultMaxLength = 8;

    TMoxHexEngine(vcl::TCustomEdit& Edit, TMoxEditHost& Host, TMoxTypedCore& Typed)
        : TMoxLongWordEngine(Host, Typed), FEdit(Edit)
    {
    }

    bool GetZeroPad() const { return FZeroPad; }
    void SetZeroPad(bool Value);

protected:
    vcl::Cardinal Parse(const vcl::String& Text) const override;
    vcl::Cardinal ParseBound(const vcl::String& Text) const override { return Parse(Text); }
    vcl::String Format(vcl::Cardinal Value) const override;
    vcl::String BoundText(vcl::Cardinal Bound) const override;

private:
    const vcl::TCustomEdit& FEdit;
    bool FZeroPad = DefaultZeroPad;
};

// The published properties of the members, after the numeric base's.
template <class T>
void PublishIntegerEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, TMoxIntegerEngine::DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, TMoxIntegerEngine::DefaultBound);
}

template <class T>
void PublishFloatEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    using F = TMoxFloatEngine;
    c.Property("TrimTrailingZeroes", &T::GetTrimTrailingZeroes, &T::SetTrimTrailingZeroes,
               F::DefaultTrimTrailingZeroes);
    c.Property("Scale", &T::GetScale, &T::SetScale, F::DefaultScale);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, F::DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, F::DefaultBound);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, TMoxNumericCore::DefaultDecimalPlaces);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, F::DefaultFullAccuracy);
    c.Property("ForceDecimals", &T::GetForceDecimals, &T::SetForceDecimals, TMoxNumericCore::DefaultForceDecimals);
}

template <class T>
void PublishPercentEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    using P = TMoxPercentEngine;
    c.Property("TrimTrailingZeroes", &T::GetTrimTrailingZeroes, &T::SetTrimTrailingZeroes,
               P::DefaultTrimTrailingZeroes);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, P::DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, P::DefaultBound);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, P::DefaultPercentDecimals);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, P::DefaultFullAccuracy);
    c.Property("ForceDecimals", &T::GetForceDecimals, &T::SetForceDecimals, TMoxNumericCore::DefaultForceDecimals);
    c.Property("Scaled", &T::GetScaled, &T::SetScaled, P::DefaultScaled);
    c.Property("ShowPercent", &T::GetShowPercent, &T::SetShowPercent, P::DefaultShowPercent);
}

// The scientific edit's own published properties, in the order of their
// table; the font colours are the typed base's.
template <class T>
void PublishSciFloatEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxSciFloatEngine;
    c.Property("TrimTrailingZeroes", &T::GetTrimTrailingZeroes, &T::SetTrimTrailingZeroes,
               S::DefaultTrimTrailingZeroes);
    c.Property("SciRange", &T::GetSciRange, &T::SetSciRange, S::DefaultSciRange);
    c.Property("SciMax", &T::GetSciMax, &T::SetSciMax, S::DefaultSciMax);
    c.Property("SciMin", &T::GetSciMin, &T::SetSciMin, S::DefaultSciMin);
    c.Property("Scale", &T::GetScale, &T::SetScale, S::DefaultScale);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, S::DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, S::DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, S::DefaultBound);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, S::DefaultDecimalPlaces);
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, TMoxTypedCore::DefaultColorFontNeg)
        .Stored(&T::IsFontColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, TMoxTypedCore::DefaultColorFontPos)
        .Stored(&T::IsFontColorStored);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, S::DefaultFullAccuracy);
}

template <class T>
void PublishIPEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, TMoxIPEngine::DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, vcl::String("0.0.0.0"));
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, vcl::String("255.255.255.255"));
    c.Property("IgnoreConvertError", &T::GetIgnoreConvertError, &T::SetIgnoreConvertError, false);
}

template <class T>
void PublishHexEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    using H = TMoxHexEngine;
    c.Property("AsLongWord", &T::GetAsLongWord, &T::SetAsLongWord, vcl::Cardinal(0));
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, H::DefaultBlankWhenZero);
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength, H::DefaultMaxLength);
    c.Property("ZeroPad", &T::GetZeroPad, &T::SetZeroPad, H::DefaultZeroPad);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, vcl::String("00000000"));
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, vcl::String("FFFFFFFF"));
}

}  // namespace moxlyr
