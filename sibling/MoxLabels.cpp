#include "sibling/MoxLabels.h"

#include "vcl/controls/PublishedSets.h"

namespace moxlyr {

using namespace vcl;

TMoxCustomLabel::TMoxCustomLabel(TComponent* AOwner)
    : TCustomLabel(AOwner)
{
}

void TMoxCustomLabel::Change()
{
    if (FOnChange)
        FOnChange(this);
}

void TMoxCustomLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomLabel>& c) { c.Version(MoxVersion); }

void TMoxLyrLabel::CMTextChanged(TMessage& Message)
{
    // OnChange may free the label: it comes last.
    inherited::CMTextChanged(Message);
    Change();
}

void TMoxLyrLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxLyrLabel>& c)
{
    published::CustomLabel(c);
    c.Property("OnChange", &TMoxLyrLabel::GetOnChange, &TMoxLyrLabel::SetOnChange);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxCustomLabel>();
    RegisterClass<TMoxLyrLabel>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
