// A label that shows a number in the suite's number formats.
#pragma once

#include "sibling/MoxLabels.h"

namespace moxlyr {

// Shows Value as the suite's number routines render it: fixed with
// DecimalPlaces decimals, grouped by thousands or not, trailing zeros
// dropped or not, or in scientific notation; blank for zero or with a plus
// sign when asked; between Prefix and Suffix ("Total: ", " kg"), unless it
// is blank. The caption follows every change and is not stored.
class TMoxMathLabel : public TMoxCustomLabel {
public:
    using inherited = TMoxCustomLabel;
    static constexpr vcl::Extended DefaultValue = 0;
    static constexpr vcl::Byte DefaultDecimalPlaces = 2;
    static constexpr bool DefaultShowThousandSeparators = false;
    static constexpr bool DefaultTrimTrailingZeroes = false;
    static constexpr bool DefaultScientific = false;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultShowPosSign = false;

    explicit TMoxMathLabel(vcl::TComponent* AOwner);

    vcl::Extended GetValue() const { return FValue; }
    void SetValue(vcl::Extended Value) { Change(FValue, Value); }
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value) { Change(FDecimalPlaces, Value); }
    bool GetShowThousandSeparators() const { return FShowThousandSeparators; }
    void SetShowThousandSeparators(bool Value) { Change(FShowThousandSeparators, Value); }
    bool GetTrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool Value) { Change(FTrimTrailingZeroes, Value); }
    // Scientific notation ignores ShowThousandSeparators.
    bool GetScientific() const { return FScientific; }
    void SetScientific(bool Value) { Change(FScientific, Value); }
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value) { Change(FBlankWhenZero, Value); }
    bool GetShowPosSign() const { return FShowPosSign; }
    void SetShowPosSign(bool Value) { Change(FShowPosSign, Value); }
    const vcl::String& GetPrefix() const { return FPrefix; }
    void SetPrefix(const vcl::String& Value) { Change(FPrefix, Value); }
    const vcl::String& GetSuffix() const { return FSuffix; }
    void SetSuffix(const vcl::String& Value) { Change(FSuffix, Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMathLabel>& c);

protected:
    ~TMoxMathLabel() override = default;

private:
    template <class V>
    void Change(V& Field, const V& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        ShowValue();
    }
    void ShowValue();

    vcl::Extended FValue = DefaultValue;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
    bool FShowThousandSeparators = DefaultShowThousandSeparators;
    bool FTrimTrailingZeroes = DefaultTrimTrailingZeroes;
    bool FScientific = DefaultScientific;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    bool FShowPosSign = DefaultShowPosSign;
    vcl::String FPrefix;
    vcl::String FSuffix;
};

}  // namespace moxlyr
