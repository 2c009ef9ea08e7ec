#include "design/MoxLyrDesignGen.h"

#include "sibling/MoxCalc.h"
#include "sibling/MoxCurrency.h"
#include "sibling/MoxSettings.h"

namespace moxlyr {

bool DesignThousandSeparators = DefaultDesignThousandSeparators;
bool DesignCurrencySymbol = DefaultDesignCurrencySymbol;
bool DesignCalcInFloats = DefaultDesignCalcInFloats;

namespace {

using vcl::design::TPropertyEditorBase;

// What the three currency editors differ in: how the amount is read from
// and written to the property, and how a text is parsed.
template <class Amount>
struct AmountAccess;

template <>
struct AmountAccess<TMoxCurrency> {
    static TMoxCurrency Read(const TPropertyEditorBase& E, vcl::Integer Index)
    {
        return TMoxCurrency::FromScaled(static_cast<vcl::Integer>(E.GetOrdValueAt(Index)));
    }
    static void Write(TPropertyEditorBase& E, TMoxCurrency V) { E.SetOrdValue(V.Scaled()); }
    static TMoxCurrency Parse(const vcl::String& S) { return Str2MoxCurrency(S); }
};

template <>
struct AmountAccess<TMoxLongCurrency> {
    static TMoxLongCurrency Read(const TPropertyEditorBase& E, vcl::Integer Index)
    {
        return TMoxLongCurrency::FromScaled(E.GetInt64ValueAt(Index));
    }
    static void Write(TPropertyEditorBase& E, TMoxLongCurrency V) { E.SetInt64Value(V.Scaled()); }
    static TMoxLongCurrency Parse(const vcl::String& S) { return Str2MoxLongCurrency(S); }
};

template <>
struct AmountAccess<vcl::Currency> {
    static vcl::Currency Read(const TPropertyEditorBase& E, vcl::Integer Index)
    {
        return vcl::Currency::FromScaled(vcl::Round(E.GetFloatValueAt(Index) * 10000));
    }
    static void Write(TPropertyEditorBase& E, vcl::Currency V)
    {
        E.SetFloatValue(static_cast<vcl::Extended>(V.Scaled()) / 10000);
    }
    static vcl::Currency Parse(const vcl::String& S) { return Str2Currency(S); }
};

// The inspector's text of an amount: the design settings decide symbol and
// separators; the application's own symbol setting comes back afterwards,
// also when rendering fails.
template <class Amount>
vcl::String InspectorText(Amount Value)
{
    const SettingGuard symbol(MoxUseCurrencySymbol, DesignCurrencySymbol);
    return DesignThousandSeparators ? Currency2CEStr(Value) : Currency2EStr(Value);
}

// Whether every selected component holds the same amount. The values are
// compared as the editor reads them: comparing the parsed string values,
// as the IDE's GetStrValue would give them, compares nothing, since a
// property that is no string reads as '' there.
template <class Amount>
bool AllAmountsEqual(TPropertyEditorBase& E)
{
    if (E.GetPropCount() <= 1)
        return true;
    const Amount first = AmountAccess<Amount>::Read(E, 0);
    for (vcl::Integer i = 1; i < E.GetPropCount(); ++i)
        if (!(AmountAccess<Amount>::Read(E, i) == first))
            return false;
    return true;
}

template <class Amount>
void SetAmountText(TPropertyEditorBase& E, const vcl::String& Value)
{
    // A text the parser refuses raises before anything is written.
    AmountAccess<Amount>::Write(E, AmountAccess<Amount>::Parse(Value));
}

template <class Amount>
vcl::String AmountText(TPropertyEditorBase& E)
{
    return InspectorText(AmountAccess<Amount>::Read(E, 0));
}

}  // namespace

bool TMoxCurrProperty::AllEqual() { return AllAmountsEqual<TMoxCurrency>(*this); }
ide::TPropertyAttributes TMoxCurrProperty::GetAttributes() { return CurrencyEditorAttributes; }
vcl::Integer TMoxCurrProperty::GetEditLimit() { return EditLimit; }
vcl::String TMoxCurrProperty::GetValue() { return AmountText<TMoxCurrency>(*this); }
void TMoxCurrProperty::SetValue(const vcl::String& Value) { SetAmountText<TMoxCurrency>(*this, Value); }

bool TMoxLongCurrProperty::AllEqual() { return AllAmountsEqual<TMoxLongCurrency>(*this); }
ide::TPropertyAttributes TMoxLongCurrProperty::GetAttributes() { return CurrencyEditorAttributes; }
vcl::Integer TMoxLongCurrProperty::GetEditLimit() { return EditLimit; }
vcl::String TMoxLongCurrProperty::GetValue() { return AmountText<TMoxLongCurrency>(*this); }
void TMoxLongCurrProperty::SetValue(const vcl::String& Value) { SetAmountText<TMoxLongCurrency>(*this, Value); }

bool TMoxCurrencyProperty::AllEqual() { return AllAmountsEqual<vcl::Currency>(*this); }
ide::TPropertyAttributes TMoxCurrencyProperty::GetAttributes() { return CurrencyEditorAttributes; }
vcl::Integer TMoxCurrencyProperty::GetEditLimit() { return EditLimit; }
vcl::String TMoxCurrencyProperty::GetValue() { return AmountText<vcl::Currency>(*this); }
void TMoxCurrencyProperty::SetValue(const vcl::String& Value) { SetAmountText<vcl::Currency>(*this, Value); }

void TMoxCalcProperty::Edit()
{
    vcl::Extended value = GetFloatValue();
    if (DisplayCalc(CalcTitle, value, CalcDecimals, false))
        SetFloatValue(value);
}

ide::TPropertyAttributes TMoxCalcProperty::GetAttributes() { return CalcEditorAttributes; }

}  // namespace moxlyr
