// The URL labels' link behaviour, and the plain URL label built on it.
#pragma once

#include "sibling/MoxLabels.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/Graphics.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// What makes a label a link: it shows in the highlight colour, underlined,
// with the hand cursor and, while the mouse is over it, in HoverColor; a
// click (or with SingleClick off a double click) opens its address with
// the sibling launcher that URLType names (ExeUrl), which refuses an
// address of another scheme or with control characters and starts no
// shell. The plain and the data-aware URL labels inherit it beside their
// label base and say which address they open.
class TMoxUrlLink {
public:
    static constexpr bool DefaultSingleClick = true;
    static constexpr TMoxUrlType DefaultURLType = utHTTP;
    static constexpr vcl::TCursor DefaultCursor = vcl::crHandPoint;
    static constexpr vcl::TColor DefaultHoverColor = vcl::clRed;
    // The font colour a new label gets.
    static constexpr vcl::TColor LinkColor = vcl::clHighlight;

    bool GetSingleClick() const { return FSingleClick; }
    void SetSingleClick(bool Value) { FSingleClick = Value; }
    TMoxUrlType GetURLType() const { return FURLType; }
    void SetURLType(TMoxUrlType Value) { FURLType = Value; }
    vcl::TColor GetHoverColor() const { return FHoverColor; }
    void SetHoverColor(vcl::TColor Value);
    // The mouse is over the label (never while designing).
    bool GetHovering() const { return FHovering; }

    // Opens the address now; false, with a beep, when the launcher refused
    // it or the handler failed.
    bool Open();

    // The link properties, in their published order (Cursor is the
    // control's, published with the hand as its default).
    template <class T>
    static void RegisterLinkProperties(vcl::TypInfo::ClassBuilder<T>& c)
    {
        c.Property("SingleClick", &T::GetSingleClick, &T::SetSingleClick, DefaultSingleClick);
        c.Property("URLType", &T::GetURLType, &T::SetURLType, DefaultURLType);
        c.Property("Cursor", &T::GetCursor, &T::SetCursor, DefaultCursor).TypeName("TCursor");
        c.Property("HoverColor", &T::GetHoverColor, &T::SetHoverColor, DefaultHoverColor);
    }

protected:
    // Label is the control that shows the link; it outlives this part.
    explicit TMoxUrlLink(vcl::TControl& Label);
    virtual ~TMoxUrlLink() = default;
    TMoxUrlLink(const TMoxUrlLink&) = delete;
    TMoxUrlLink& operator=(const TMoxUrlLink&) = delete;

    // What Open hands to the launcher.
    virtual vcl::String GetAddress() const = 0;
    // The label was clicked (Double: double-clicked) and its own click
    // handling is done: opens when SingleClick says this click opens.
    void LinkClicked(bool Double);
    // The mouse entered (Over) or left the label.
    void LinkHovered(bool Over);

private:
    vcl::TControl& FLabel;
    bool FSingleClick = DefaultSingleClick;
    TMoxUrlType FURLType = DefaultURLType;
    vcl::TColor FHoverColor = DefaultHoverColor;
    bool FHovering = false;
    // The font colour the hover colour replaced.
    vcl::TColor FRestColor = LinkColor;
};

// The suite's URL label: the caption is shown; URL, or the caption when URL
// is empty, is opened.
class TMoxUrlLabel : public TMoxLyrLabel, public TMoxUrlLink {
public:
    using inherited = TMoxLyrLabel;
    explicit TMoxUrlLabel(vcl::TComponent* AOwner);

    const vcl::String& GetURL() const { return FURL; }
    void SetURL(const vcl::String& Value) { FURL = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxUrlLabel>& c);

protected:
    ~TMoxUrlLabel() override = default;
    vcl::String GetAddress() const override { return FURL.empty() ? GetCaption() : FURL; }
    void Click() override;
    void DblClick() override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;

private:
    vcl::String FURL;
};

}  // namespace moxlyr
