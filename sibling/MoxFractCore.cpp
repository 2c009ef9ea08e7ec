#include "sibling/MoxFractCore.h"

#include "sibling/MoxNumCore.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_globals.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>

using namespace vcl;

namespace moxlyr {

namespace {

// "-" or "+", with blanks around it.
bool IsSignAlone(const String& Text)
{
    const String t = Trim(Text);
    return t == "-" || t == "+";
}

bool SameTerms(const TMoxMixedFraction& A, const TMoxMixedFraction& B)
{
    return A.Negative == B.Negative && A.WholePart == B.WholePart && A.Numerator == B.Numerator &&
           A.Denominator == B.Denominator;
}

bool IsBlank(const String& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

// ---------------------------------------------------------------- TMoxFractionForms

TMoxFractionForms TMoxFractionForms::FromFloat(Extended X, Byte DecimalsFract, const String& Text)
{
    TMoxFractionForms forms;
    try {
        forms.Fraction = Float2MixedFraction(X, DecimalsFract);
    } catch (const EIntOverflow&) {
        throw EConvertError(Format(rsFractionRange, {Text}));
    } catch (const EInvalidOp&) {
        throw EConvertError(Format(rsNotAFraction, {Text}));
    }
    forms.Float = X;
    forms.Expression = Fraction2Str(forms.Fraction);
    return forms;
}

TMoxFractionForms TMoxFractionForms::FromFraction(const TMoxMixedFraction& F)
{
    TMoxFractionForms forms;
    forms.Fraction = F;
    forms.Float = Fraction2Float(F);
    forms.Expression = Fraction2Str(F);
    return forms;
}

TMoxFractionForms TMoxFractionForms::FromExpression(const String& Text)
{
    TMoxFractionForms forms;
    forms.Fraction = Str2MixedFraction(Text);
    forms.Float = Fraction2Float(forms.Fraction);
    // The empty text of a blank zero is zero, not an expression of its own.
    forms.Expression = IsBlank(Text) ? String("0") : Text;
    return forms;
}

bool TMoxFractionForms::operator==(const TMoxFractionForms& Other) const
{
    return Float == Other.Float && Expression == Other.Expression && SameTerms(Fraction, Other.Fraction);
}

// ---------------------------------------------------------------- TMoxFractionEngine

TMoxFractionEngine::TMoxFractionEngine(TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core,
                                       TMoxTypedCore& Typed)
    : FEdit(Edit), FHost(Host), FCore(Core), FTyped(Typed)
{
    FCore.ValidChars = TSysCharSet{' ', '+', '-', '/', {'0', '9'}, ThousandSeparator, DecimalSeparator};
}

// ---- published settings

void TMoxFractionEngine::SetFullAccuracy(bool Value)
{
    if (FFullAccuracy == Value)
        return;
    FFullAccuracy = Value;
    if (!Value)
        FHost.Convert2Value();
}

void TMoxFractionEngine::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    FHost.DisplayText();
}

void TMoxFractionEngine::SetFractionDisplay(TMoxFractionDisplay Value)
{
    if (FFractionDisplay == Value)
        return;
    FFractionDisplay = Value;
    MarkConverted();
    FHost.DisplayText();
}

void TMoxFractionEngine::SetDecimals(Byte Value)
{
    if (FDecimalPlaces == Value)
        return;
    FDecimalPlaces = Value;
    FHost.DisplayText();
}

void TMoxFractionEngine::SetDecimalsFract(Byte Value)
{
    if (FDecimalsFract == Value)
        return;
    FDecimalsFract = Value;
    // The float stays; its fraction (and so its expression) is found again.
    // A float no fraction holds keeps the forms it has.
    try {
        FForms = TMoxFractionForms::FromFloat(FForms.Float, FDecimalsFract, DecimalText());
    } catch (const EConvertError&) {
        return;
    }
    MarkConverted();
    FHost.DisplayText();
}

// ---- the value

Extended TMoxFractionEngine::GetFloatValue()
{
    try {
        FHost.Convert2Value();
    } catch (const EConvertError&) {
    }
    return FForms.Float;
}

String TMoxFractionEngine::GetExpression()
{
    GetFloatValue();
    return FForms.Expression;
}

TMoxMixedFraction TMoxFractionEngine::GetFraction()
{
    GetFloatValue();
    return FForms.Fraction;
}

void TMoxFractionEngine::SetFloatValue(Extended Value)
{
    Store(Value == FForms.Float, TMoxFractionForms::FromFloat(Value, FDecimalsFract, FloatToStr(Value)));
}

void TMoxFractionEngine::SetExpression(const String& Value)
{
    Store(Value == FForms.Expression, TMoxFractionForms::FromExpression(Value));
}

void TMoxFractionEngine::SetFraction(const TMoxMixedFraction& Value)
{
    // The same value in other terms is a change of its form (Reduce).
    Store(SameTerms(Value, FForms.Fraction), TMoxFractionForms::FromFraction(Value));
}

void TMoxFractionEngine::Add(const TMoxMixedFraction& F) { SetFraction(FractionAdd(GetFraction(), F)); }
void TMoxFractionEngine::Subtract(const TMoxMixedFraction& F) { SetFraction(FractionSubtract(GetFraction(), F)); }
void TMoxFractionEngine::Multiply(const TMoxMixedFraction& F) { SetFraction(FractionMultiply(GetFraction(), F)); }
void TMoxFractionEngine::Divide(const TMoxMixedFraction& F) { SetFraction(FractionDivide(GetFraction(), F)); }
void TMoxFractionEngine::Invert() { SetFraction(FractionInvert(GetFraction())); }
void TMoxFractionEngine::Reduce() { SetFraction(FractionReduce(GetFraction())); }

void TMoxFractionEngine::Store(bool Same, const TMoxFractionForms& Forms)
{
    if (Same && !FCore.IsNull)
        return;
    // The dataset's events (the edit begun) and the text's OnChange (the
    // redisplay) may free the edit.
    const LifetimeWatch alive(&FEdit);
    if (!FTyped.NoteValueChange())
        return;
    FForms = Forms;
    // Ending a null tells the edit's listeners itself.
    const bool wasNull = FCore.IsNull;
    FHost.SetNull(false);
    if (alive)
        FHost.DisplayText();
    if (alive && !wasNull)
        FHost.ValueChanged();
}

void TMoxFractionEngine::LoadNull()
{
    FForms = TMoxFractionForms();
    FForms.Expression.clear();
}

void TMoxFractionEngine::LoadFloat(Extended Value)
{
    try {
        FForms = TMoxFractionForms::FromFloat(Value, FDecimalsFract, String());
    } catch (const EConvertError&) {
        FForms = TMoxFractionForms();
        FForms.Float = Value;
        FForms.Expression = Float2EStr(Value, FDecimalPlaces);
    }
}

void TMoxFractionEngine::LoadExpression(const String& Value)
{
    try {
        FForms = TMoxFractionForms::FromExpression(Value);
    } catch (const EConvertError&) {
        FForms = TMoxFractionForms();
        FForms.Expression = Value;
    }
}

// ---- the edit's virtual methods

String TMoxFractionEngine::DecimalText() const
{
    const SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
    return Float2EStr(FForms.Float, FDecimalPlaces);
}

Extended TMoxFractionEngine::ReadDecimal(const String& Text)
{
    // A fraction edit names what it reads as a fraction.
    try {
        return Str2Float(Text);
    } catch (const EConvertError&) {
        throw EConvertError(Format(rsNotAFraction, {Text}));
    }
}

void TMoxFractionEngine::Convert()
{
    // A null shows the null text, and an unbound edit shows its name while
    // designing: neither is a value.
    if (FCore.IsNull || FEdit.GetComponentState().Contains(csDesigning))
        return;
    const String text = FHost.GetStrValue();
    // A sign typed alone reads as zero while more is typed; the exit
    // refuses it.
    if (FTyped.ExitValidating && IsSignAlone(text))
        throw EConvertError(Format(rsNotAFraction, {text}));
    // The text shown for the value only shows it rounded (a decimal, or
    // the fraction within DecimalsFract): untouched, it keeps every digit.
    if (FFullAccuracy && text == ShownText())
        return;
    try {
        if (text.find(DecimalSeparator) == String::npos)
            TakeConverted(TMoxFractionForms::FromExpression(text));
        else
            TakeConverted(TMoxFractionForms::FromFloat(ReadDecimal(text), FDecimalsFract, text));
    } catch (const EConvertError&) {
        // A field's value that is no fraction shows as it is; only the user
        // is told, when leaving the edit.
        if (!FHost.ReadingValue())
            throw;
    }
}

void TMoxFractionEngine::TakeConverted(const TMoxFractionForms& Forms)
{
    const bool changed = !(Forms == FForms);
    FForms = Forms;
    MarkConverted();
    if (changed && !FHost.ReadingValue())
        FHost.ValueChanged();
}

void TMoxFractionEngine::MarkConverted()
{
    if (!FHost.ValueReadOnly() && !FHost.ReadingValue())
        FHost.MarkModified();
}

void TMoxFractionEngine::Display()
{
    // The font colour does not change for the null display.
    if (FCore.IsNull) {
        FTyped.DisplayText();
        return;
    }
    FTyped.ShowSigned(ShownText(), NegativeFraction(FForms.Fraction));
}

String TMoxFractionEngine::ShownText() const
{
    if (FBlankWhenZero && ZeroFraction(FForms.Fraction))
        return String();
    return FFractionDisplay == fdDecimal ? DecimalText() : FForms.Expression;
}

void TMoxFractionEngine::ValidateBounds()
{
    const Extended value = FForms.Float;
    // "Not at or below" the upper bound: a NaN is above it.
    FTyped.ReportBounds(value < FBoundLower, !(value <= FBoundUpper), BoundText(FBoundLower, FDecimalPlaces),
                        BoundText(FBoundUpper, FDecimalPlaces));
}

}  // namespace moxlyr
