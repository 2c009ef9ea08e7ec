// The data-aware fraction edit: TMoxDbFractEdit edits a float field as a
// mixed fraction such as 1 3/4 or, with DataFieldExpr, a string field that
// holds the fraction's text. What it shares with its plain twins of the
// sibling package (TMoxFractEdit, TMoxFractionEdit) is the fraction engine
// (sibling/MoxFractCore.h); this class adds the binding.
#pragma once

#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxFractCore.h"

namespace moxlyr {

class TMoxDbFractEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;

    static constexpr bool DefaultDataFieldExpr = false;
    static constexpr bool DefaultFullAccuracy = TMoxFractionEngine::DefaultFullAccuracy;
    static constexpr bool DefaultBlankWhenZero = TMoxFractionEngine::DefaultBlankWhenZero;
    static constexpr TMoxFractionDisplay DefaultFractionDisplay = TMoxFractionEngine::DefaultFractionDisplay;
    static constexpr vcl::Extended DefaultBound = TMoxFractionEngine::DefaultBound;
    static constexpr vcl::Byte DefaultDecimalPlaces = TMoxFractionEngine::DefaultDecimalPlaces;
    static constexpr vcl::Byte DefaultDecimalsFract = TMoxFractionEngine::DefaultDecimalsFract;

    explicit TMoxDbFractEdit(vcl::TComponent* AOwner);

    // Published.
    // True: the field is a string field holding the expression; False: a
    // float field. Changing it reads the field again in the new mode.
    bool GetDataFieldExpr() const { return FDataFieldExpr; }
    void SetDataFieldExpr(bool Value);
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
    // The conventional name of the same setter.
    void SetDecimalPlaces(vcl::Byte Value) { SetDecimals(Value); }
    vcl::Byte GetDecimalsFract() const { return FFraction.GetDecimalsFract(); }
    void SetDecimalsFract(vcl::Byte Value) { FFraction.SetDecimalsFract(Value); }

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
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbFractEdit>& c);

protected:
    ~TMoxDbFractEdit() override = default;

    void Convert2Value() override { FFraction.Convert(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FFraction.ValidateBounds(); }

    // The field test and its message for the current mode.
    FieldTest AcceptedField() const;
    const vcl::String& FieldTypeMessage() const;

    TMoxFractionEngine FFraction{*this, *this, FCore, FTyped};

private:
    bool FDataFieldExpr = DefaultDataFieldExpr;
};

}  // namespace moxlyr
