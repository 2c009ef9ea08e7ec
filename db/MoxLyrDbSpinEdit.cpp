#include "db/MoxLyrDbSpinEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDBBaseSpinEdit>();
    RegisterClass<TMoxDBIntSpinEdit>();
    RegisterClass<TMoxDBYearSpinEdit>();
    RegisterClass<TMoxDBFloatSpinEdit>();
    return true;
}();

}  // namespace

TMoxDBBaseSpinEdit::TMoxDBBaseSpinEdit(TComponent* AOwner) : TMoxCustomIntSpinEdit(AOwner)
{
    AutoInitialize<TMoxDbIntEdit>();
}

void TMoxDBIntSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDBIntSpinEdit>& c)
{
    c.Property("Value", &TMoxDBIntSpinEdit::GetValue, &TMoxDBIntSpinEdit::SetValue);
    PublishSpinNumberFormat(c);
}

TMoxDBYearSpinEdit::TMoxDBYearSpinEdit(TComponent* AOwner) : TMoxDBBaseSpinEdit(AOwner) { StartYears(); }

void TMoxDBYearSpinEdit::EditExit(TObject* Sender)
{
    ExpandYear();
    inherited::EditExit(Sender);
}

TMoxDBFloatSpinEdit::TMoxDBFloatSpinEdit(TComponent* AOwner) : TMoxCustomFloatSpinEdit(AOwner)
{
    AutoInitialize<TMoxDbFloatEdit>();
}

}  // namespace moxlyr
