// The plain fraction edits, on the fraction engine of the data-aware one
// (sibling/MoxFractCore.h): TMoxFractEdit is the twin of TMoxDbFractEdit,
// its value a float shown as a mixed fraction or as a decimal;
// TMoxFractionEdit holds an exact mixed fraction, always shown as one.
#pragma once

#include "sibling/MoxEdit.h"
#include "sibling/MoxFractCore.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxFractEdit

class TMoxFractEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxFractEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetFullAccuracy() const { return FFraction.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FFraction.SetFullAccuracy(Value); }
    bool GetBlankWhenZero() const { return FFraction.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FFraction.SetBlankWhenZero(Value); }
    TMoxFractionDisplay GetFractionDisplay() const { return FFraction.GetFractionDisplay(); }
    void SetFractionDisplay(TMoxFractionDisplay Value) { FFraction.SetFractionDisplay(Value); }
    vcl::Extended GetBoundLower() const { return FFraction.GetBoundLower(); }
    void SetBoundLower(vcl::Extended Value) { FFraction.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FFraction.GetBoundUpper(); }
    void SetBoundUpper(vcl::Extended Value) { FFraction.SetBoundUpper(Value); }
    vcl::Byte GetDecimalPlaces() const { return FFraction.GetDecimalPlaces(); }
    void SetDecimals(vcl::Byte Value) { FFraction.SetDecimals(Value); }
    void SetDecimalPlaces(vcl::Byte Value) { SetDecimals(Value); }
    vcl::Byte GetDecimalsFract() const { return FFraction.GetDecimalsFract(); }
    void SetDecimalsFract(vcl::Byte Value) { FFraction.SetDecimalsFract(Value); }
    // The float value, as held, for form files.
    vcl::Extended GetValue() const { return FFraction.Held().Float; }
    void SetValue(vcl::Extended Value) { SetFloatValue(Value); }

    // Public: the value in its three forms, each read after the text has
    // been converted.
    vcl::Extended GetFloatValue() { return FFraction.GetFloatValue(); }
    void SetFloatValue(vcl::Extended Value) { FFraction.SetFloatValue(Value); }
    vcl::String GetExpression() { return FFraction.GetExpression(); }
    void SetExpression(const vcl::String& Value) { FFraction.SetExpression(Value); }
    TMoxMixedFraction GetFraction() { return FFraction.GetFraction(); }
    void SetFraction(const TMoxMixedFraction& Value) { FFraction.SetFraction(Value); }
    void Add(const TMoxMixedFraction& F) { FFraction.Add(F); }
    void Subtract(const TMoxMixedFraction& F) { FFraction.Subtract(F); }
    void Multiply(const TMoxMixedFraction& F) { FFraction.Multiply(F); }
    void Divide(const TMoxMixedFraction& F) { FFraction.Divide(F); }
    void Invert() { FFraction.Invert(); }
    void Reduce() { FFraction.Reduce(); }

    void DisplayText() override { FFraction.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFractEdit>& c);

protected:
    ~TMoxFractEdit() override = default;

    void Convert2Value() override { FFraction.Convert(); }
    void DoBoundsValidation() override { FFraction.ValidateBounds(); }

    TMoxFractionEngine FFraction{*this, *this, FCore, FTyped};
};

// ---------------------------------------------------------------- TMoxFractionEdit

// A mixed fraction, kept exactly as typed or set (2/4 stays 2/4 until
// reduced) and always shown as a fraction; a typed decimal becomes the
// fraction it is exactly (0.3333 is 3333/10000).
class TMoxFractionEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;

    static constexpr vcl::Byte DefaultDecimalsFract = 18;

    explicit TMoxFractionEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetBlankWhenZero() const { return FFraction.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FFraction.SetBlankWhenZero(Value); }
    vcl::Extended GetBoundLower() const { return FFraction.GetBoundLower(); }
    void SetBoundLower(vcl::Extended Value) { FFraction.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FFraction.GetBoundUpper(); }
    void SetBoundUpper(vcl::Extended Value) { FFraction.SetBoundUpper(Value); }
    // The fraction's text, as held, for form files.
    vcl::String GetExpression() const { return FFraction.Held().Expression; }
    void SetExpression(const vcl::String& Value) { FFraction.SetExpression(Value); }

    // Public: the fraction, and its float, read after the text has been
    // converted.
    TMoxMixedFraction GetValue() { return FFraction.GetFraction(); }
    void SetValue(const TMoxMixedFraction& Value) { FFraction.SetFraction(Value); }
    vcl::Extended GetFloatValue() { return FFraction.GetFloatValue(); }
    void Add(const TMoxMixedFraction& F) { FFraction.Add(F); }
    void Subtract(const TMoxMixedFraction& F) { FFraction.Subtract(F); }
    void Multiply(const TMoxMixedFraction& F) { FFraction.Multiply(F); }
    void Divide(const TMoxMixedFraction& F) { FFraction.Divide(F); }
    void Invert() { FFraction.Invert(); }
    void Reduce() { FFraction.Reduce(); }

    void DisplayText() override { FFraction.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFractionEdit>& c);

protected:
    ~TMoxFractionEdit() override = default;

    void Convert2Value() override { FFraction.Convert(); }
    void DoBoundsValidation() override { FFraction.ValidateBounds(); }

    TMoxFractionEngine FFraction{*this, *this, FCore, FTyped};
};

}  // namespace moxlyr
