#include "db/MoxLyrDbBtnEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbBtnEdit>();
    return true;
}();

}  // namespace

TMoxDbBtnEdit::TMoxDbBtnEdit(TComponent* AOwner) : TMoxCustomBtnEdit(AOwner) { AutoInitialize<TMoxLyrDbEdit>(); }

}  // namespace moxlyr
