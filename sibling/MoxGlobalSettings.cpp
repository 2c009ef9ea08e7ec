#include "sibling/MoxGlobalSettings.h"

namespace moxlyr {

TMoxGlobalSettings::TMoxGlobalSettings(vcl::TComponent* AOwner) : TComponent(AOwner) {}

void TMoxGlobalSettings::RestoreDefaults()
{
    // The published defaults are the start values, so the property table is
    // the one list of them.
    for (vcl::TypInfo::PPropInfo prop : vcl::TypInfo::GetPropList(this)) {
        if (!prop->GetHasDefault())
            continue;
        if (prop->GetKind() == vcl::TypInfo::tkLString)
            vcl::TypInfo::SetStrProp(this, prop, prop->GetStrDefault());
        else
            vcl::TypInfo::SetOrdProp(this, prop, prop->GetDefault());
    }
}

void TMoxGlobalSettings::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxGlobalSettings>& c)
{
    using T = TMoxGlobalSettings;
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr, vcl::String(TMoxSettingsStart::NullStr));
    c.Property("ROColor", &T::GetROColor, &T::SetROColor, TMoxSettingsStart::ROColor);
    c.Property("RWColor", &T::GetRWColor, &T::SetRWColor, TMoxSettingsStart::RWColor);
    c.Property("FocusColor", &T::GetFocusColor, &T::SetFocusColor, TMoxSettingsStart::FocusColor);
    c.Property("DisabledColor", &T::GetDisabledColor, &T::SetDisabledColor, TMoxSettingsStart::DisabledColor);
    c.Property("BorderFocusColor", &T::GetBorderFocusColor, &T::SetBorderFocusColor, TMoxSettingsStart::BorderFocusColor);
    c.Property("BorderNonFocusColor", &T::GetBorderNonFocusColor, &T::SetBorderNonFocusColor, TMoxSettingsStart::BorderNonFocusColor);
    c.Property("PosFontColor", &T::GetPosFontColor, &T::SetPosFontColor, TMoxSettingsStart::PosFontColor);
    c.Property("NegFontColor", &T::GetNegFontColor, &T::SetNegFontColor, TMoxSettingsStart::NegFontColor);
    c.Property("CBListColor", &T::GetCBListColor, &T::SetCBListColor, TMoxSettingsStart::CBListColor);
    c.Property("CBListFontColor", &T::GetCBListFontColor, &T::SetCBListFontColor, TMoxSettingsStart::CBListFontColor);
    c.Property("CBHighColor", &T::GetCBHighColor, &T::SetCBHighColor, TMoxSettingsStart::CBHighColor);
    c.Property("CBHighFontColor", &T::GetCBHighFontColor, &T::SetCBHighFontColor, TMoxSettingsStart::CBHighFontColor);
    c.Property("BorderSize", &T::GetBorderSize, &T::SetBorderSize, TMoxSettingsStart::BorderSize);
    c.Property("EnterAsTab", &T::GetEnterAsTab, &T::SetEnterAsTab, TMoxSettingsStart::EnterAsTab);
    c.Property("ESCAsUndo", &T::GetESCAsUndo, &T::SetESCAsUndo, TMoxSettingsStart::ESCAsUndo);
    c.Property("ArrowsAsTab", &T::GetArrowsAsTab, &T::SetArrowsAsTab, TMoxSettingsStart::ArrowsAsTab);
    c.Property("NoTabStopOnReadOnly", &T::GetNoTabStopOnReadOnly, &T::SetNoTabStopOnReadOnly, TMoxSettingsStart::NoTabStopOnReadOnly);
    c.Property("TwoDigitYr", &T::GetTwoDigitYr, &T::SetTwoDigitYr, TMoxSettingsStart::TwoDigitYr);
    c.Property("TwoDigitCutOff", &T::GetTwoDigitCutOff, &T::SetTwoDigitCutOff, TMoxSettingsStart::TwoDigitCutOff);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, TMoxSettingsStart::BlankWhenZero);
    c.Property("NumPosSign", &T::GetNumPosSign, &T::SetNumPosSign, TMoxSettingsStart::NumPosSign);
    c.Property("UseCurrencySymbol", &T::GetUseCurrencySymbol, &T::SetUseCurrencySymbol, TMoxSettingsStart::UseCurrencySymbol);
    c.Property("CurrencyFormatType", &T::GetCurrencyFormatType, &T::SetCurrencyFormatType, TMoxSettingsStart::CurrencyFormatType);
    c.Property("NegativeFormatType", &T::GetNegativeFormatType, &T::SetNegativeFormatType, TMoxSettingsStart::NegativeFormatType);
    c.Property("RaiseDateError", &T::GetRaiseDateError, &T::SetRaiseDateError, TMoxSettingsStart::RaiseDateError);
    c.Property("RaiseIPError", &T::GetRaiseIPError, &T::SetRaiseIPError, TMoxSettingsStart::RaiseIPError);
    c.Version(MoxVersion);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (vcl::RegisterClass<TMoxGlobalSettings>(), true);

}  // namespace

}  // namespace moxlyr
