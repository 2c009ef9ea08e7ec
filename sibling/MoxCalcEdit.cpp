#include "sibling/MoxCalcEdit.h"

namespace moxlyr {

using namespace vcl;

// ---------------------------------------------------------------- TMoxCalcEditBase

TMoxCalcEditBase::TMoxCalcEditBase(TComponent* AOwner, bool Scientific)
    : TMoxDropDownEdit(AOwner), FCalc(*this, *this, Scientific)
{
}

void TMoxCalcEditBase::FinishCalcEdit()
{
    auto* button = MakeButton<TSpeedButton>(&TMoxCalcEditBase::CalcClick);
    FCalc.Attach(button, &Edit());
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    FinishAutoInitialize();
}

void TMoxCalcEditBase::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FCalc.Notification(AComponent, Operation);
}

void TMoxCalcEditBase::AutoDestroy()
{
    FCalc.Detach();
    inherited::AutoDestroy();
}

// ---------------------------------------------------------------- the plain twins

void TMoxCalcEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCalcEdit>& c)
{
    PublishCalcEdit(c);
    PublishCalcFloat(c);
    c.Property("Value", &TMoxCalcEdit::GetValue, &TMoxCalcEdit::SetValue, Extended(0));
    c.Property("OnValueChange", &TMoxCalcEdit::GetOnValueChange, &TMoxCalcEdit::SetOnValueChange);
    PublishCompositePanel(c);
}

void TMoxCurrCalcEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCurrCalcEdit>& c)
{
    using T = TMoxCurrCalcEdit;
    PublishCalcEdit(c);
    PublishCalcCurrency(c);
    c.Property("Currency", &T::GetCurrency, &T::SetCurrency, TMoxCurrency());
    c.Property("OnValueChange", &T::GetOnValueChange, &T::SetOnValueChange);
    PublishCompositePanel(c);
}

void TMoxLongCurrCalcEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxLongCurrCalcEdit>& c)
{
    using T = TMoxLongCurrCalcEdit;
    PublishCalcEdit(c);
    PublishCalcCurrency(c);
    c.Property("Currency", &T::GetCurrency, &T::SetCurrency, TMoxLongCurrency());
    c.Property("OnValueChange", &T::GetOnValueChange, &T::SetOnValueChange);
    PublishCompositePanel(c);
}

void TMoxCurrencyCalcEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCurrencyCalcEdit>& c)
{
    using T = TMoxCurrencyCalcEdit;
    PublishCalcEdit(c);
    PublishCalcCurrency(c);
    c.Property("Currency", &T::GetCurrency, &T::SetCurrency, Currency());
    c.Property("OnValueChange", &T::GetOnValueChange, &T::SetOnValueChange);
    PublishCompositePanel(c);
}

void TMoxSciCalcEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxSciCalcEdit>& c)
{
    using T = TMoxSciCalcEdit;
    PublishCalcEdit(c);
    PublishCalcSci(c);
    c.Property("Value", &T::GetValue, &T::SetValue, Extended(0));
    c.Property("OnValueChange", &T::GetOnValueChange, &T::SetOnValueChange);
    PublishCompositePanel(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxCalcEdit>();
    RegisterClass<TMoxCurrCalcEdit>();
    RegisterClass<TMoxLongCurrCalcEdit>();
    RegisterClass<TMoxCurrencyCalcEdit>();
    RegisterClass<TMoxSciCalcEdit>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
