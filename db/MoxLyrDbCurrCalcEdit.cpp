#include "db/MoxLyrDbCurrCalcEdit.h"

namespace moxlyr {

void TMoxDbCurrCalcEdit::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCurrCalcEdit>& c)
{
    PublishCalcEdit(c);
    PublishCalcCurrency(c);
    PublishCompositePanel(c);
}

void TMoxDbCurrencyCalcEdit::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCurrencyCalcEdit>& c)
{
    PublishCalcEdit(c);
    PublishCalcCurrency(c);
    PublishCompositePanel(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    vcl::RegisterClass<TMoxDbCurrCalcEdit>();
    vcl::RegisterClass<TMoxDbCurrencyCalcEdit>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
