#include "sibling/MoxCalEdit.h"

namespace moxlyr {

using namespace vcl;

void TMoxCalEditBase::FinishCalEdit(TMoxDateValue& Date)
{
    FDate = &Date;
    SetAlignment(taLeftJustify);
    auto* button = MakeButton<TSpeedButton>(&TMoxCalEditBase::CalClick);
    FCal.Attach(button, &Edit(), Date);
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    FinishAutoInitialize();
}

void TMoxCalEditBase::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FCal.Notification(AComponent, Operation);
}

void TMoxCalEditBase::AutoDestroy()
{
    FCal.Detach();
    inherited::AutoDestroy();
}

void TMoxCalEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCalEdit>& c)
{
    PublishCalEdit(c);
    c.Property("Value", &TMoxCalEdit::GetValue, &TMoxCalEdit::SetValue).TypeName(TypInfo::DateType);
    c.Property("OnValueChange", &TMoxCalEdit::GetOnValueChange, &TMoxCalEdit::SetOnValueChange);
    PublishCompositePanel(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxCalEdit>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
