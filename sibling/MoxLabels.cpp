#include "sibling/MoxLabels.h"

namespace moxlyr {

TMoxCustomLabel::TMoxCustomLabel(vcl::TComponent* AOwner)
    : vcl::TCustomLabel(AOwner)
{
}

void TMoxCustomLabel::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomLabel>& c) { c.Version(MoxVersion); }

namespace {

[[maybe_unused]] const bool kClassesRegistered = (vcl::RegisterClass<TMoxCustomLabel>(), true);

}  // namespace

}  // namespace moxlyr
