#include "db/MoxLyrDbDateTimeSpinEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDBMonthSpinEdit>();
    RegisterClass<TMoxDBDOWSpinEdit>();
    return true;
}();

}  // namespace

TMoxDBMonthSpinEdit::TMoxDBMonthSpinEdit(TComponent* AOwner) : TMoxCustomMonthSpinEdit(AOwner)
{
    AutoInitialize<TMoxDbMonthEdit>();
}

TMoxDBDOWSpinEdit::TMoxDBDOWSpinEdit(TComponent* AOwner) : TMoxCustomDOWSpinEdit(AOwner)
{
    AutoInitialize<TMoxDbDOWEdit>();
}

}  // namespace moxlyr
