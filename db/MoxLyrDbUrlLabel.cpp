#include "db/MoxLyrDbUrlLabel.h"

namespace moxlyr {

using namespace vcl;

TMoxDbUrlLabel::TMoxDbUrlLabel(TComponent* AOwner)
    : TMoxDBLabel(AOwner), TMoxUrlLink(static_cast<TControl&>(*this))
{
}

void TMoxDbUrlLabel::Click()
{
    const LifetimeWatch alive(this);
    inherited::Click();
    if (alive)
        LinkClicked(false);
}

void TMoxDbUrlLabel::DblClick()
{
    const LifetimeWatch alive(this);
    inherited::DblClick();
    if (alive)
        LinkClicked(true);
}

void TMoxDbUrlLabel::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    LinkHovered(true);
}

void TMoxDbUrlLabel::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    LinkHovered(false);
}

void TMoxDbUrlLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxDbUrlLabel>& c) { RegisterLinkProperties(c); }

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxDbUrlLabel>(), true);

}  // namespace

}  // namespace moxlyr
