#include "db/MoxLyrDbSciCalcEdit.h"

namespace moxlyr {

void TMoxDBSciCalcEdit::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBSciCalcEdit>& c)
{
    PublishCalcEdit(c);
    PublishCalcSci(c);
    PublishCompositePanel(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    vcl::RegisterClass<TMoxDBSciCalcEdit>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
