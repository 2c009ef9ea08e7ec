// The data-aware currency calculator edits: TMoxDbCurrCalcEdit around a
// TMoxDbCurrEdit (the suite's 32-bit currency) and TMoxDbCurrencyCalcEdit
// around a TMoxDbCurrencyEdit (the platform's Currency). Their plain twins
// are sibling's TMoxCurrCalcEdit and TMoxCurrencyCalcEdit.
#pragma once

#include "db/MoxLyrDbCurrEdit.h"
#include "sibling/MoxCalcEdit.h"

namespace moxlyr {

class TMoxDbCurrCalcEdit : public TMoxCurrCalcEditOf<TMoxDbCurrEdit, TMoxCalculator> {
public:
    using inherited = TMoxCurrCalcEditOf<TMoxDbCurrEdit, TMoxCalculator>;
    explicit TMoxDbCurrCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;
    // Public: the edit's amount, exactly.
    TMoxCurrency GetCurrency() const { return TypedEdit().GetCurrencyValue(); }
    void SetCurrency(TMoxCurrency Value) { TypedEdit().SetCurrencyValue(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCurrCalcEdit>& c);

protected:
    ~TMoxDbCurrCalcEdit() override = default;
};

class TMoxDbCurrencyCalcEdit : public TMoxCurrCalcEditOf<TMoxDbCurrencyEdit, TMoxCalculator> {
public:
    using inherited = TMoxCurrCalcEditOf<TMoxDbCurrencyEdit, TMoxCalculator>;
    explicit TMoxDbCurrencyCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    using TMoxCompositeEdit::GetDataField;
    using TMoxCompositeEdit::GetDataSource;
    using TMoxCompositeEdit::GetField;
    using TMoxCompositeEdit::SetDataField;
    using TMoxCompositeEdit::SetDataSource;
    bool GetUseFloat() const { return TypedEdit().GetUseFloat(); }
    void SetUseFloat(bool Value) { TypedEdit().SetUseFloat(Value); }
    // Public: the edit's amount, exactly.
    vcl::Currency GetCurrency() const { return TypedEdit().GetCurrencyValue(); }
    void SetCurrency(vcl::Currency Value) { TypedEdit().SetCurrencyValue(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCurrencyCalcEdit>& c);

protected:
    ~TMoxDbCurrencyCalcEdit() override = default;
};

}  // namespace moxlyr
