// What the calculator and calendar edits share about their pop-up: where it
// drops down, the linked pop-up component with its free and glyph notices,
// the button's glyph, the modal run with the parts disabled, and the
// composite base whose button (or Alt+Down) drops the pop-up down.
#pragma once

#include "sibling/MoxComposite.h"
#include "sibling/MoxPopup.h"

#include <functional>
#include <initializer_list>

namespace moxlyr {

// The screen point where a pop-up of PopupSize drops down under Control,
// whose height is Height: the control's bottom-left corner (Left,
// Top + Height) through its parent's client coordinates, or its owner's
// when it has no parent and the owner is a control, else as it is. When
// the screen has less room below than the pop-up's height, the pop-up
// opens above the control; when it would cross the screen's right edge,
// it ends there. The pop-up form still keeps itself on the screen.
vcl::TPoint DropDownPoint(vcl::TControl& Control, vcl::Integer Height, vcl::TSize PopupSize);

// Runs Show with Parts disabled, in their order, and enables them again in
// the same order afterwards, also when Show throws. Nothing is touched
// afterwards when Owner died meanwhile (a handler freed the form).
void RunWithPartsDisabled(vcl::TComponent& Owner, std::initializer_list<vcl::TControl*> Parts,
                          const std::function<void()>& Show);

// The pop-up component a panel links to: the panel hears of its death
// (FreeNotification) and, while linked, of every change of its glyph
// (the panel's RedrawGlyph).
class TMoxPopupLink {
public:
    explicit TMoxPopupLink(TMoxCustomBtnPanel& Panel) : FPanel(Panel) {}
    TMoxPopupLink(const TMoxPopupLink&) = delete;
    TMoxPopupLink& operator=(const TMoxPopupLink&) = delete;

    TMoxPopupComponent* Get() const { return FLinked; }
    // False, and nothing done, when Value is linked already.
    bool Set(TMoxPopupComponent* Value);
    // True when the linked component is the one going: the link is gone.
    bool Removed(vcl::TComponent* AComponent, vcl::TOperation Operation);
    // The panel is going: the component stops sending it glyph notices.
    void Detach();
    // Gives Button the linked component's glyph, with one image per square
    // of the picture, when the component supplies one; otherwise the
    // built-in picture LoadBuiltIn loads, with one image. A picture without
    // height counts as none (UseGlyph), so counting its squares never
    // divides by zero.
    void ShowGlyph(vcl::TSpeedButton& Button, const std::function<void(vcl::TBitmap*)>& LoadBuiltIn) const;

private:
    TMoxCustomBtnPanel& FPanel;
    TMoxPopupComponent* FLinked = nullptr;
};

// A composite with one button that drops a pop-up down: the button's
// click and Alt+Down in the edit (Sender the edit) run DropDown. The button
// is usable only while the edit is enabled and the composite not read-only;
// the edit speaks for the parts' Enabled.
class TMoxDropDownEdit : public TMoxCompositeEdit {
public:
    using inherited = TMoxCompositeEdit;

    bool GetEnabled() const override { return Edit().GetEnabled(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDropDownEdit>&) {}

protected:
    explicit TMoxDropDownEdit(vcl::TComponent* AOwner) : TMoxCompositeEdit(AOwner) {}
    ~TMoxDropDownEdit() override = default;

    virtual void DropDown(vcl::TObject* Sender) = 0;
    virtual vcl::TSpeedButton& DropDownButton() const = 0;

    void EditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift) override;
    bool ButtonsEnabled(bool Value) const override { return Value && !GetReadOnly(); }
    void ReadOnlyChanged() override;
};

}  // namespace moxlyr
