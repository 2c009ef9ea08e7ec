#include "db/MoxLyrDbCalcEdit.h"

namespace moxlyr {

void TMoxDBCalcEdit::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBCalcEdit>& c)
{
    PublishCalcEdit(c);
    PublishCalcFloat(c);
    PublishCompositePanel(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    vcl::RegisterClass<TMoxDBCalcEdit>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
