#include "sibling/MoxUrlLabel.h"

#include "sibling/MoxLaunch.h"
#include "vcl/win32/WinApi.h"

namespace moxlyr {

using namespace vcl;

// ---------------------------------------------------------------- TMoxUrlLink

TMoxUrlLink::TMoxUrlLink(TControl& Label)
    : FLabel(Label)
{
    Label.GetFont()->SetColor(LinkColor);
    Label.GetFont()->SetStyle(TFontStyles{fsUnderline});
    Label.SetCursor(DefaultCursor);
}

void TMoxUrlLink::SetHoverColor(TColor Value)
{
    if (Value == FHoverColor)
        return;
    FHoverColor = Value;
    if (FHovering)
        FLabel.GetFont()->SetColor(Value);
}

bool TMoxUrlLink::Open()
{
    if (ExeUrl(FURLType, GetAddress()))
        return true;
    MessageBeep(0);
    return false;
}

void TMoxUrlLink::LinkClicked(bool Double)
{
    if (Double != FSingleClick)
        Open();
}

void TMoxUrlLink::LinkHovered(bool Over)
{
    // The hover colour is a look of the running program: a form designed
    // under the mouse must not store it as the font's.
    if (FLabel.GetComponentState().Contains(csDesigning) || Over == FHovering)
        return;
    FHovering = Over;
    TFont* font = FLabel.GetFont();
    if (Over) {
        FRestColor = font->GetColor();
        font->SetColor(FHoverColor);
    } else if (font->GetColor() == FHoverColor) {
        // A colour set meanwhile by the program stays.
        font->SetColor(FRestColor);
    }
}

// ---------------------------------------------------------------- TMoxUrlLabel

TMoxUrlLabel::TMoxUrlLabel(TComponent* AOwner)
    : TMoxLyrLabel(AOwner), TMoxUrlLink(static_cast<TControl&>(*this))
{
}

void TMoxUrlLabel::Click()
{
    const LifetimeWatch alive(this);
    inherited::Click();
    if (alive)
        LinkClicked(false);
}

void TMoxUrlLabel::DblClick()
{
    const LifetimeWatch alive(this);
    inherited::DblClick();
    if (alive)
        LinkClicked(true);
}

void TMoxUrlLabel::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    LinkHovered(true);
}

void TMoxUrlLabel::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    LinkHovered(false);
}

void TMoxUrlLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxUrlLabel>& c)
{
    c.Property("URL", &TMoxUrlLabel::GetURL, &TMoxUrlLabel::SetURL);
    RegisterLinkProperties(c);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxUrlLabel>(), true);

}  // namespace

}  // namespace moxlyr
