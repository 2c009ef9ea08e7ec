#include "sibling/MoxPopup.h"

#include <algorithm>

namespace moxlyr {

using namespace vcl;

// ---------------------------------------------------------------- TMoxPopupForm

TMoxPopupForm::TMoxPopupForm(TComponent* AOwner, const String& Title, Integer Width, Integer Height)
    : TPopupForm(AOwner)
{
    SetBorderStyle(bsToolWindow);
    SetCaption(Title);
    SetBounds(0, 0, Width, Height);
}

bool TMoxPopupForm::Run(const TPoint* At)
{
    if (At) {
        SetPosition(poDesigned);
        PlaceAt(At->X, At->Y);
    } else {
        SetPosition(poScreenCenter);
    }
    return ShowModal() == mrOk;
}

void TMoxPopupForm::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    if (Key == VK_ESCAPE) {
        Key = 0;
        CancelPopup();
    }
}

TSpeedButton* TMoxPopupForm::AddKey(const String& Name, const String& Caption, bool Flat, const TNotifyEvent& Action)
{
    return NewPopupKey(this, this, Name, Caption, Flat, Action);
}

TSpeedButton* NewPopupKey(TComponent* Owner, TWinControl* Parent, const String& Name, const String& Caption,
                          bool Flat, const TNotifyEvent& Action)
{
    auto* key = new TSpeedButton(Owner);
    key->SetName(Name);
    key->SetCaption(Caption);
    key->SetFlat(Flat);
    key->SetOnClick(Action);
    key->SetParent(Parent);
    return key;
}

// ---------------------------------------------------------------- TMoxPopupComponent

TMoxPopupComponent::TMoxPopupComponent(TComponent* AOwner)
    : TComponent(AOwner), FGlyph(new TBitmap)
{
    FGlyph->SetOnChange(TNotifyEvent(this, &TMoxPopupComponent::GlyphChanged));
}

TMoxPopupComponent::~TMoxPopupComponent()
{
    FGlyph->SetOnChange(TNotifyEvent());
    FGlyph->Free();
}

bool TMoxPopupComponent::UseGlyph() const { return FGlyph->GetWidth() > 0 && FGlyph->GetHeight() > 0; }

void TMoxPopupComponent::AddToNotifyGlyphChanges(TMoxCustomBtnPanel* Panel)
{
    if (!Panel || std::find(FPanels.begin(), FPanels.end(), Panel) != FPanels.end())
        return;
    FPanels.push_back(Panel);
    Panel->FreeNotification(this);
}

void TMoxPopupComponent::RemoveFromNotifyGlyphChanges(TMoxCustomBtnPanel* Panel)
{
    // The free-notification link stays: the panel may hold this component
    // by a reference of its own that must hear of its death.
    std::erase(FPanels, Panel);
}

void TMoxPopupComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove)
        std::erase(FPanels, AComponent);
}

void TMoxPopupComponent::GlyphChanged(TObject*)
{
    if (GetComponentState().Contains(csDestroying))
        return;
    // A panel's redraw may unregister panels; the list is walked as it was.
    for (TMoxCustomBtnPanel* panel : std::vector<TMoxCustomBtnPanel*>(FPanels))
        if (std::find(FPanels.begin(), FPanels.end(), panel) != FPanels.end())
            panel->RedrawGlyph();
}

void TMoxPopupComponent::RegisterProperties(TypInfo::ClassBuilder<TMoxPopupComponent>& c)
{
    c.Property("Glyph", &TMoxPopupComponent::GetGlyph, &TMoxPopupComponent::SetGlyph);
    c.Version(MoxVersion);
}

}  // namespace moxlyr
