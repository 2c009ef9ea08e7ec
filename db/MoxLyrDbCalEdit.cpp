#include "db/MoxLyrDbCalEdit.h"

namespace moxlyr {

void TMoxDbCalEdit::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCalEdit>& c)
{
    PublishCalEdit(c);
    PublishCompositePanel(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    vcl::RegisterClass<TMoxDbCalEdit>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
