// What the pop-up calculators and the pop-up calendar share: the modal
// pop-up form they show, and the component base that carries a button
// glyph for the panels linked to it.
#pragma once

#include "sibling/MoxPanels.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/Buttons.h"
#include "vcl/controls/Forms.h"

#include <vector>

namespace moxlyr {

// A pop-up of the suite: a small tool window with the caller's title,
// shown modally either centred on the screen or with its top-left corner at
// a screen point (kept on the screen). Esc, a click outside it or switching
// to another window cancel it; Accept closes it confirmed.
class TMoxPopupForm : public vcl::TPopupForm {
public:
    using inherited = vcl::TPopupForm;

    TMoxPopupForm(vcl::TComponent* AOwner, const vcl::String& Title, vcl::Integer Width, vcl::Integer Height);

    // Shows the form modally, at At when given, else centred; true when the
    // user confirmed it.
    bool Run(const vcl::TPoint* At);
    void Accept() { SetModalResult(vcl::mrOk); }

protected:
    ~TMoxPopupForm() override = default;
    // Esc cancels; descendants handle their other keys first and call this.
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    // A key of the pop-up: a flat or raised speed button with a caption,
    // named Name (so that a test or a script can find it), whose click runs
    // Action.
    vcl::TSpeedButton* AddKey(const vcl::String& Name, const vcl::String& Caption, bool Flat,
                              const vcl::TNotifyEvent& Action);
};

// A key of a pop-up or calendar: a flat or raised speed button of Owner on
// Parent with a caption, named Name (so that a test or a script can find
// it), whose click runs Action.
vcl::TSpeedButton* NewPopupKey(vcl::TComponent* Owner, vcl::TWinControl* Parent, const vcl::String& Name,
                               const vcl::String& Caption, bool Flat, const vcl::TNotifyEvent& Action);

// A component that pops up a form and can give the button of a linked
// panel its glyph. While a panel is registered, every change of the glyph
// runs the panel's RedrawGlyph; a panel that dies is forgotten.
class TMoxPopupComponent : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;

    explicit TMoxPopupComponent(vcl::TComponent* AOwner);

    vcl::TBitmap* GetGlyph() const { return FGlyph; }
    void SetGlyph(vcl::TBitmap* Value) { FGlyph->Assign(Value); }
    // True when the component supplies the glyph: a picture with a width
    // and a height (so a panel can count its images).
    bool UseGlyph() const;
    void AddToNotifyGlyphChanges(TMoxCustomBtnPanel* Panel);
    void RemoveFromNotifyGlyphChanges(TMoxCustomBtnPanel* Panel);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPopupComponent>& c);

protected:
    ~TMoxPopupComponent() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    void GlyphChanged(vcl::TObject* Sender);

    vcl::TBitmap* FGlyph;
    std::vector<TMoxCustomBtnPanel*> FPanels;
};

}  // namespace moxlyr
