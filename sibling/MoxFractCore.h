// The engine of the suite's fraction edits, plain and data-aware: one value
// held in three synchronised forms (an extended float, a mixed fraction and
// the fraction's text, the expression), read from the typed text, shown as
// the fraction or as a decimal, changed by the program and by fraction
// arithmetic, and checked against float bounds.
#pragma once

#include "sibling/MoxEditCore.h"
#include "sibling/MoxFraction.h"

namespace moxlyr {

// The three forms of a fraction edit's value.
struct TMoxFractionForms {
    vcl::Extended Float = 0;
    TMoxMixedFraction Fraction;
    vcl::String Expression = "0";

    // The forms made from one of them. FromFloat approximates the float by
    // the fraction within DecimalsFract decimals; a float that no mixed
    // fraction holds (NaN, an infinity, a magnitude of 2^63 or more) raises
    // EConvertError naming Text. FromExpression raises the fraction
    // parser's EConvertError; a blank text is zero, written "0".
    static TMoxFractionForms FromFloat(vcl::Extended X, vcl::Byte DecimalsFract, const vcl::String& Text);
    static TMoxFractionForms FromFraction(const TMoxMixedFraction& F);
    static TMoxFractionForms FromExpression(const vcl::String& Text);

    bool operator==(const TMoxFractionForms& Other) const;
};

class TMoxFractionEngine {
public:
    static constexpr bool DefaultFullAccuracy = true;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr TMoxFractionDisplay DefaultFractionDisplay = fdFraction;
    static constexpr vcl::Extended DefaultBound = 0;
    static constexpr vcl::Byte DefaultDecimalPlaces = 4;
    static constexpr vcl::Byte DefaultDecimalsFract = 9;

    // Gives the edit the characters a fraction or a decimal is typed with.
    TMoxFractionEngine(vcl::TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core, TMoxTypedCore& Typed);
    TMoxFractionEngine(const TMoxFractionEngine&) = delete;
    TMoxFractionEngine& operator=(const TMoxFractionEngine&) = delete;

    // ---- published settings
    // True: the text is read only once it differs from the text shown for
    // the value (the decimal or the fraction), so a value with more digits
    // than shown keeps them until edited. Switching it off converts at once.
    bool GetFullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    TMoxFractionDisplay GetFractionDisplay() const { return FFractionDisplay; }
    // A new display form marks the value modified: the form written (a
    // string field's expression) follows what is shown.
    void SetFractionDisplay(TMoxFractionDisplay Value);
    vcl::Extended GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Extended Value) { FBoundLower = Value; }
    vcl::Extended GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Extended Value) { FBoundUpper = Value; }
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimals(vcl::Byte Value);
    vcl::Byte GetDecimalsFract() const { return FDecimalsFract; }
    // Derives the fraction from the float again at once.
    void SetDecimalsFract(vcl::Byte Value);

    // ---- the value
    // The forms as held, without converting the text.
    const TMoxFractionForms& Held() const { return FForms; }
    // Each form after the text has been converted; a text that does not
    // convert (yet) leaves the last value, as typing does.
    vcl::Extended GetFloatValue();
    vcl::String GetExpression();
    TMoxMixedFraction GetFraction();
    // The value setters: an equal value on a non-null edit changes nothing;
    // otherwise the value is changed by the program (a data-aware edit
    // enters edit mode and marks its link), the null flag cleared and the
    // value shown. An expression that is no fraction, or a float that no
    // fraction holds, raises EConvertError and changes nothing.
    void SetFloatValue(vcl::Extended Value);
    void SetExpression(const vcl::String& Value);
    void SetFraction(const TMoxMixedFraction& Value);
    // Fraction arithmetic on the value, through SetFraction.
    void Add(const TMoxMixedFraction& F);
    void Subtract(const TMoxMixedFraction& F);
    void Multiply(const TMoxMixedFraction& F);
    void Divide(const TMoxMixedFraction& F);
    void Invert();
    void Reduce();

    // Reading a field: the forms from the field's value, or zero for a
    // null. A value that is no fraction is held as its text, with the value
    // zero: it shows as it is and is reported when the user leaves the edit.
    void LoadNull();
    void LoadFloat(vcl::Extended Value);
    void LoadExpression(const vcl::String& Value);

    // ---- the edit's virtual methods
    // Convert2Value: a text without the decimal separator is an expression;
    // a decimal text is a float, approximated by a fraction within
    // DecimalsFract decimals. With FullAccuracy, the text shown for the
    // value changes nothing. While the edit reads its value, a text that
    // does not convert is held as it is; when the exit validates, a sign
    // without digits is refused.
    void Convert();
    // DisplayText: the null display, or the fraction (or, with fdDecimal,
    // the decimal) in the font colour of its sign; blank for zero with
    // BlankWhenZero.
    void Display();
    // DoBoundsValidation: the float against both bounds, inclusive.
    void ValidateBounds();

private:
    vcl::String DecimalText() const;
    // The text Display shows for the value held.
    vcl::String ShownText() const;
    vcl::Extended ReadDecimal(const vcl::String& Text);
    // Takes new forms from the user's or the program's text: the conversion
    // marks the value modified, and a changed value tells the edit.
    void TakeConverted(const TMoxFractionForms& Forms);
    // The value setters' rule with the forms made beforehand.
    void Store(bool Same, const TMoxFractionForms& Forms);
    // The link's Modified of the conversions: not while read-only, not for
    // the edit's reading of its own value.
    void MarkConverted();

    vcl::TCustomEdit& FEdit;
    TMoxEditHost& FHost;
    TMoxEditCore& FCore;
    TMoxTypedCore& FTyped;
    TMoxFractionForms FForms;
    bool FFullAccuracy = DefaultFullAccuracy;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    TMoxFractionDisplay FFractionDisplay = DefaultFractionDisplay;
    vcl::Extended FBoundLower = DefaultBound;
    vcl::Extended FBoundUpper = DefaultBound;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
    vcl::Byte FDecimalsFract = DefaultDecimalsFract;
};

// The published properties of the engine, for a control's
// RegisterProperties: the data-aware fraction edit and its plain twin
// publish them all; the exact fraction edit, whose value is always shown as
// a fraction, publishes only the zero display, the bounds and the colours.
template <class T>
void PublishFractionBounds(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, TMoxFractionEngine::DefaultBound).AlwaysStored();
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, TMoxFractionEngine::DefaultBound).AlwaysStored();
}

template <class T>
void PublishFractionColors(vcl::TypInfo::ClassBuilder<T>& c)
{
    // Stored only once they stopped following the suite settings.
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, TMoxTypedCore::DefaultColorFontNeg)
        .Stored(&T::IsFontColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, TMoxTypedCore::DefaultColorFontPos)
        .Stored(&T::IsFontColorStored);
}

template <class T>
void PublishFractionEngine(vcl::TypInfo::ClassBuilder<T>& c)
{
    using F = TMoxFractionEngine;
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, F::DefaultFullAccuracy);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, F::DefaultBlankWhenZero);
    c.Property("FractionDisplay", &T::GetFractionDisplay, &T::SetFractionDisplay, F::DefaultFractionDisplay);
    PublishFractionBounds(c);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimals, F::DefaultDecimalPlaces);
    c.Property("DecimalsFract", &T::GetDecimalsFract, &T::SetDecimalsFract, F::DefaultDecimalsFract);
    PublishFractionColors(c);
}

}  // namespace moxlyr
