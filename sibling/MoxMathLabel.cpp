#include "sibling/MoxMathLabel.h"

#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "vcl/controls/PublishedSets.h"

namespace moxlyr {

using vcl::String;

TMoxMathLabel::TMoxMathLabel(vcl::TComponent* AOwner) : TMoxCustomLabel(AOwner) { ShowValue(); }

void TMoxMathLabel::ShowValue()
{
    // The routines read the two switches; the label's own hold for the call.
    const SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
    const SettingGuard sign(MoxNumPosSign, FShowPosSign);
    String number;
    if (FScientific)
        number = FTrimTrailingZeroes ? SciFloat2EStr2(FValue, FDecimalPlaces) : SciFloat2EStr(FValue, FDecimalPlaces);
    else if (FTrimTrailingZeroes)
        number = FShowThousandSeparators ? Float2CEStr2(FValue, FDecimalPlaces) : Float2EStr2(FValue, FDecimalPlaces);
    else
        number = FShowThousandSeparators ? Float2CEStr(FValue, FDecimalPlaces) : Float2EStr(FValue, FDecimalPlaces);
    SetCaption(number.empty() ? String() : FPrefix + number + FSuffix);
}

void TMoxMathLabel::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMathLabel>& c)
{
    using T = TMoxMathLabel;
    c.Property("Value", &T::GetValue, &T::SetValue, DefaultValue);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, DefaultDecimalPlaces);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators,
               DefaultShowThousandSeparators);
    c.Property("TrimTrailingZeroes", &T::GetTrimTrailingZeroes, &T::SetTrimTrailingZeroes,
               DefaultTrimTrailingZeroes);
    c.Property("Scientific", &T::GetScientific, &T::SetScientific, DefaultScientific);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("ShowPosSign", &T::GetShowPosSign, &T::SetShowPosSign, DefaultShowPosSign);
    c.Property("Prefix", &T::GetPrefix, &T::SetPrefix, String());
    c.Property("Suffix", &T::GetSuffix, &T::SetSuffix, String());
    vcl::published::CustomLabel(c, {"Caption"});
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (vcl::RegisterClass<TMoxMathLabel>(), true);

}  // namespace

}  // namespace moxlyr
