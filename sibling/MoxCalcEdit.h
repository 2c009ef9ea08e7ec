// The calculator edits: a typed edit with a button at its right that pops
// up a calculator loaded with the edit's value (also on Alt+Down in the
// edit); a confirmed result goes back into the edit through its value
// setter. TMoxCalcEditBase is what every calculator edit is, plain or
// data-aware; TMoxCalcEditOf<E, C> puts it around an edit class E with a
// linked calculator of class C. The plain twins: TMoxCalcEdit (float),
// TMoxCurrCalcEdit, TMoxLongCurrCalcEdit, TMoxCurrencyCalcEdit (32-bit,
// 64-bit and platform currency) and TMoxSciCalcEdit (scientific).
#pragma once

#include "sibling/MoxCalcEditCore.h"
#include "sibling/MoxEditCore.h"
#include "sibling/MoxCurrEdit.h"
#include "sibling/MoxNumEdit.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxCalcEditBase

class TMoxCalcEditBase : public TMoxDropDownEdit, protected TMoxCalcEditHost {
public:
    using inherited = TMoxDropDownEdit;

    static constexpr vcl::Integer DefaultWidth = 92;
    static constexpr vcl::Integer EditWidth = 71;

    // Published (the linked calculator is published by each class, typed).
    // The edit's flat look: the composite's FlatEdit under the name Flat.
    bool GetFlat() const { return GetFlatEdit(); }
    void SetFlat(bool Value) { SetFlatEdit(Value); }
    bool GetFlatCalc() const { return FCalc.GetFlatCalc(); }
    void SetFlatCalc(bool Value) { FCalc.SetFlatCalc(Value); }
    bool GetFlatCalcBtn() const { return FCalc.GetFlatCalcBtn(); }
    void SetFlatCalcBtn(bool Value) { FCalc.SetFlatCalcBtn(Value); }
    bool GetCalcCenter() const { return FCalc.GetCalcCenter(); }
    void SetCalcCenter(bool Value) { FCalc.SetCalcCenter(Value); }
    TMoxCalcGlyphType GetCalcGlyphType() const { return FCalc.GetCalcGlyphType(); }
    void SetCalcGlyphType(TMoxCalcGlyphType Value) { FCalc.SetCalcGlyphType(Value); }
    vcl::String GetCalcTitle() const { return FCalc.GetCalcTitle(); }
    void SetCalcTitle(const vcl::String& Value) { FCalc.SetCalcTitle(Value); }
    bool IsCalcTitleStored() const { return FCalc.IsCalcTitleStored(); }
    const vcl::TNotifyEvent& GetOnCalcClick() const { return FCalc.GetOnCalcClick(); }
    void SetOnCalcClick(const vcl::TNotifyEvent& Value) { FCalc.SetOnCalcClick(Value); }
    const TMoxCalcEvent& GetOnPopupCalc() const { return FCalc.GetOnPopupCalc(); }
    void SetOnPopupCalc(const TMoxCalcEvent& Value) { FCalc.SetOnPopupCalc(Value); }

    // Public: the edit's float value; written through its value setter.
    // The edits' float getters are not const (some convert the text first).
    vcl::Extended GetValue() const { return const_cast<TMoxCalcEditBase*>(this)->GetCalcValue(); }
    void SetValue(vcl::Extended Value) { SetCalcValue(Value); }

    // The button's click handler; Alt+Down in the edit calls it with the
    // edit as Sender.
    void CalcClick(vcl::TObject* Sender) { FCalc.CalcClick(Sender, GetReadOnly()); }
    void RedrawGlyph() override { FCalc.RedrawGlyph(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalcEditBase>&) {}

protected:
    TMoxCalcEditBase(vcl::TComponent* AOwner, bool Scientific);
    ~TMoxCalcEditBase() override = default;

    // The end of a descendant's construction, once it made the edit: the
    // button, the panel's size and the own copies.
    void FinishCalcEdit();
    TMoxCalculator* GetCalculator() const { return FCalc.GetCalculatorControl(); }
    void SetCalculator(TMoxCalculator* Value) { FCalc.SetCalculatorControl(Value); }

    void DropDown(vcl::TObject* Sender) override { CalcClick(Sender); }
    vcl::TSpeedButton& DropDownButton() const override { return *FCalc.GetButton(); }
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void AutoDestroy() override;

private:
    TMoxCalcEditCore FCalc;
};

// The published properties every calculator edit has, in their order,
// before the class's own; the data-aware ones add their binding.
template <class T>
void PublishCalcEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using namespace vcl;
    using E = TMoxCompositeEdit;
    using K = TMoxCalcEditCore;
    c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, E::DefaultAutoSize);
    c.Property("Height", &T::GetHeight, &T::SetHeight, E::DefaultHeight);
    c.Property("Width", &T::GetWidth, &T::SetWidth, TMoxCalcEditBase::DefaultWidth);
    c.Property("CalculatorControl", &T::GetCalculatorControl, &T::SetCalculatorControl);
    c.Property("FlatCalc", &T::GetFlatCalc, &T::SetFlatCalc, K::DefaultFlatCalc);
    c.Property("Flat", &T::GetFlat, &T::SetFlat, E::DefaultFlatEdit);
    c.Property("FlatCalcBtn", &T::GetFlatCalcBtn, &T::SetFlatCalcBtn, K::DefaultFlatCalcBtn);
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, taRightJustify);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, E::DefaultAllowKbdNull);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, E::DefaultBlankWhenZero);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, E::DefaultBlankWhenNull);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, E::DefaultReadOnly);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, E::DefaultTabStop);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, TMoxFlatBorder::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength, vcl::TCustomEdit::DefaultMaxLength);
    PublishColorSet(c);
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, TMoxCustomBtnPanel::DefaultColorFontNeg)
        .Stored(&T::IsColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, TMoxCustomBtnPanel::DefaultColorFontPos)
        .Stored(&T::IsColorStored);
    if constexpr (requires(T& t) { t.GetDataSource(); }) {
        c.Property("DataField", &T::GetDataField, &T::SetDataField, String());
        c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    }
    c.Property("EditorEnabled", &T::GetEditorEnabled, &T::SetEditorEnabled, E::DefaultEditorEnabled);
    c.Property("CalcCenter", &T::GetCalcCenter, &T::SetCalcCenter, K::DefaultCalcCenter);
    c.Property("CalcGlyphType", &T::GetCalcGlyphType, &T::SetCalcGlyphType, K::DefaultCalcGlyphType);
    c.Property("CalcTitle", &T::GetCalcTitle, &T::SetCalcTitle).Stored(&T::IsCalcTitleStored);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnCalcClick", &T::GetOnCalcClick, &T::SetOnCalcClick);
    c.Property("OnPopupCalc", &T::GetOnPopupCalc, &T::SetOnPopupCalc);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
}

// ---------------------------------------------------------------- TMoxCalcEditOf

// A calculator edit around an edit of class E, linking calculators of
// class C: the value, the decimals and (for the scientific calculator)
// the range are E's.
template <class E, class C>
class TMoxCalcEditOf : public TMoxCalcEditBase {
public:
    using inherited = TMoxCalcEditBase;

    C* GetCalculatorControl() const { return static_cast<C*>(GetCalculator()); }
    void SetCalculatorControl(C* Value) { SetCalculator(Value); }

    // Published where the class's table has them: the edit's.
    bool GetFullAccuracy() const { return FEdit->GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FEdit->SetFullAccuracy(Value); }
    vcl::Byte GetDecimalPlaces() const { return FEdit->GetDecimalPlaces(); }
    void SetDecimalPlaces(vcl::Byte Value) { FEdit->SetDecimalPlaces(Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalcEditOf>&) {}

protected:
    explicit TMoxCalcEditOf(vcl::TComponent* AOwner)
        : TMoxCalcEditBase(AOwner, std::is_same_v<C, TMoxSciCalculator>)
    {
        FEdit = MakeEdit<E>(EditWidth);
        FinishCalcEdit();
    }
    ~TMoxCalcEditOf() override = default;

    E& TypedEdit() const { return *FEdit; }

    vcl::Extended GetCalcValue() override
    {
        if constexpr (requires(E& e) { e.GetFloatValue(); })
            return FEdit->GetFloatValue();
        else
            return FEdit->GetValue();
    }
    void SetCalcValue(vcl::Extended Value) override
    {
        if constexpr (requires(E& e) { e.SetFloatValue(Value); })
            FEdit->SetFloatValue(Value);
        else
            FEdit->SetValue(Value);
    }
    vcl::Byte GetCalcDecimals() override { return FEdit->GetDecimalPlaces(); }
    void HandOverSciRange(TMoxSciCalculator& Calc) override
    {
        if constexpr (requires(E& e) { e.GetSciRange(); }) {
            Calc.SetSciRange(FEdit->GetSciRange());
            Calc.SetSciMax(FEdit->GetSciMax());
            Calc.SetSciMin(FEdit->GetSciMin());
        }
    }

private:
    E* FEdit = nullptr;
};

// The number formats a float calculator edit publishes (its own table).
template <class T>
void PublishCalcFloat(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, TMoxFloatEngine::DefaultFullAccuracy);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, TMoxNumericCore::DefaultDecimalPlaces);
    c.Property("ThousandSeparators", &T::GetThousandSeparators, &T::SetThousandSeparators,
               TMoxNumericCore::DefaultThousandSeparators);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators).NotStored();
    c.Property("ZeroPad", &T::GetZeroPad, &T::SetZeroPad, TMoxNumericCore::DefaultZeroPad);
}

// What a currency calculator edit publishes of its edit: its decimals and
// layout (the custom layout stored only with the custom symbol), with
// FullAccuracy and UseFloat where the edit has them.
template <class T>
void PublishCalcCurrency(vcl::TypInfo::ClassBuilder<T>& c)
{
    using K = TMoxCurrencyEngine;
    if constexpr (requires { &T::GetUseFloat; }) {
        c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, K::DefaultFullAccuracy);
        c.Property("UseFloat", &T::GetUseFloat, &T::SetUseFloat, K::DefaultUseFloat);
    }
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, K::DefaultDecimalPlaces);
    c.Property("ThousandSeparators", &T::GetThousandSeparators, &T::SetThousandSeparators,
               K::DefaultThousandSeparators);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators).NotStored();
    c.Property("FormatType", &T::GetFormatType, &T::SetFormatType, K::DefaultFormatType);
    c.Property("CurrencyFormat", &T::GetCurrencyFormat, &T::SetCurrencyFormat).Stored(&T::IsCustomFormatStored);
    c.Property("CurrencyStr", &T::GetCurrencyStr, &T::SetCurrencyStr).Stored(&T::IsCustomFormatStored);
    c.Property("NegativeFormat", &T::GetNegativeFormat, &T::SetNegativeFormat).Stored(&T::IsCustomFormatStored);
}

// What a scientific calculator edit publishes of its edit.
template <class T>
void PublishCalcSci(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxSciFloatEngine;
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, S::DefaultFullAccuracy);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, S::DefaultDecimalPlaces);
    c.Property("SciRange", &T::GetSciRange, &T::SetSciRange, S::DefaultSciRange);
    c.Property("SciMax", &T::GetSciMax, &T::SetSciMax).AlwaysStored();
    c.Property("SciMin", &T::GetSciMin, &T::SetSciMin).AlwaysStored();
}

// The currency edits' layout settings, reached on the edit E.
template <class E, class C>
class TMoxCurrCalcEditOf : public TMoxCalcEditOf<E, C> {
public:
    using inherited = TMoxCalcEditOf<E, C>;

    TMoxCurrencyFormatType GetFormatType() const { return this->TypedEdit().GetFormatType(); }
    void SetFormatType(TMoxCurrencyFormatType Value) { this->TypedEdit().SetFormatType(Value); }
    TCurrencyFormatType GetCurrencyFormat() const { return this->TypedEdit().GetCurrencyFormat(); }
    void SetCurrencyFormat(TCurrencyFormatType Value) { this->TypedEdit().SetCurrencyFormat(Value); }
    vcl::String GetCurrencyStr() const { return this->TypedEdit().GetCurrencyStr(); }
    void SetCurrencyStr(const vcl::String& Value) { this->TypedEdit().SetCurrencyStr(Value); }
    TNegativeFormatType GetNegativeFormat() const { return this->TypedEdit().GetNegativeFormat(); }
    void SetNegativeFormat(TNegativeFormatType Value) { this->TypedEdit().SetNegativeFormat(Value); }
    bool IsCustomFormatStored() const { return this->TypedEdit().IsCustomFormatStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCurrCalcEditOf>&) {}

protected:
    using TMoxCalcEditOf<E, C>::TMoxCalcEditOf;
    ~TMoxCurrCalcEditOf() override = default;
};

// ---------------------------------------------------------------- the plain twins

// Floats; Value (published) is the edit's.
class TMoxCalcEdit : public TMoxCalcEditOf<TMoxFloatEdit, TMoxCalculator> {
public:
    using inherited = TMoxCalcEditOf<TMoxFloatEdit, TMoxCalculator>;
    explicit TMoxCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    // Fired after the value the edit holds changed.
    const vcl::TNotifyEvent& GetOnValueChange() const { return TypedEdit().GetOnValueChange(); }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { TypedEdit().SetOnValueChange(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalcEdit>& c);

protected:
    ~TMoxCalcEdit() override = default;
};

// 32-bit fixed-point currency; Currency (published) is the edit's amount.
class TMoxCurrCalcEdit : public TMoxCurrCalcEditOf<TMoxCurrEdit, TMoxCalculator> {
public:
    using inherited = TMoxCurrCalcEditOf<TMoxCurrEdit, TMoxCalculator>;
    explicit TMoxCurrCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    TMoxCurrency GetCurrency() const { return TypedEdit().GetValue(); }
    void SetCurrency(TMoxCurrency Value) { TypedEdit().SetValue(Value); }
    const vcl::TNotifyEvent& GetOnValueChange() const { return TypedEdit().GetOnValueChange(); }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { TypedEdit().SetOnValueChange(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCurrCalcEdit>& c);

protected:
    ~TMoxCurrCalcEdit() override = default;
};

// 64-bit fixed-point currency.
class TMoxLongCurrCalcEdit : public TMoxCurrCalcEditOf<TMoxLongCurrEdit, TMoxCalculator> {
public:
    using inherited = TMoxCurrCalcEditOf<TMoxLongCurrEdit, TMoxCalculator>;
    explicit TMoxLongCurrCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    TMoxLongCurrency GetCurrency() const { return TypedEdit().GetValue(); }
    void SetCurrency(TMoxLongCurrency Value) { TypedEdit().SetValue(Value); }
    const vcl::TNotifyEvent& GetOnValueChange() const { return TypedEdit().GetOnValueChange(); }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { TypedEdit().SetOnValueChange(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLongCurrCalcEdit>& c);

protected:
    ~TMoxLongCurrCalcEdit() override = default;
};

// The platform's Currency, with the edit's FullAccuracy and UseFloat.
class TMoxCurrencyCalcEdit : public TMoxCurrCalcEditOf<TMoxCurrencyEdit, TMoxCalculator> {
public:
    using inherited = TMoxCurrCalcEditOf<TMoxCurrencyEdit, TMoxCalculator>;
    explicit TMoxCurrencyCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    bool GetUseFloat() const { return TypedEdit().GetUseFloat(); }
    void SetUseFloat(bool Value) { TypedEdit().SetUseFloat(Value); }
    vcl::Currency GetCurrency() const { return TypedEdit().GetValue(); }
    void SetCurrency(vcl::Currency Value) { TypedEdit().SetValue(Value); }
    const vcl::TNotifyEvent& GetOnValueChange() const { return TypedEdit().GetOnValueChange(); }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { TypedEdit().SetOnValueChange(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCurrencyCalcEdit>& c);

protected:
    ~TMoxCurrencyCalcEdit() override = default;
};

// Scientific notation, with the scientific calculator.
class TMoxSciCalcEdit : public TMoxCalcEditOf<TMoxSciFloatEdit, TMoxSciCalculator> {
public:
    using inherited = TMoxCalcEditOf<TMoxSciFloatEdit, TMoxSciCalculator>;
    explicit TMoxSciCalcEdit(vcl::TComponent* AOwner) : inherited(AOwner) {}
    bool GetSciRange() const { return TypedEdit().GetSciRange(); }
    void SetSciRange(bool Value) { TypedEdit().SetSciRange(Value); }
    vcl::Extended GetSciMax() const { return TypedEdit().GetSciMax(); }
    void SetSciMax(vcl::Extended Value) { TypedEdit().SetSciMax(Value); }
    vcl::Extended GetSciMin() const { return TypedEdit().GetSciMin(); }
    void SetSciMin(vcl::Extended Value) { TypedEdit().SetSciMin(Value); }
    const vcl::TNotifyEvent& GetOnValueChange() const { return TypedEdit().GetOnValueChange(); }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { TypedEdit().SetOnValueChange(Value); }
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxSciCalcEdit>& c);

protected:
    ~TMoxSciCalcEdit() override = default;
};

}  // namespace moxlyr
