#include "sibling/MoxDropDown.h"

#include <algorithm>

namespace moxlyr {

using namespace vcl;

TPoint DropDownPoint(TControl& Control, Integer Height, TSize PopupSize)
{
    TPoint at{Control.GetLeft(), Control.GetTop() + Height};
    if (TWinControl* parent = Control.GetParent())
        at = parent->ClientToScreen(at);
    else if (auto* owner = dynamic_cast<TControl*>(Control.GetOwner()))
        at = owner->ClientToScreen(at);
    if (Screen->GetHeight() < at.Y + PopupSize.cy)
        at.Y -= Height + PopupSize.cy;
    if (Screen->GetWidth() < at.X + PopupSize.cx)
        at.X = Screen->GetWidth() - PopupSize.cx;
    return at;
}

void RunWithPartsDisabled(TComponent& Owner, std::initializer_list<TControl*> Parts, const std::function<void()>& Show)
{
    const LifetimeWatch alive(&Owner);
    auto enable = [&](bool Value) {
        if (alive)
            for (TControl* part : Parts)
                part->SetEnabled(Value);
    };
    enable(false);
    try {
        Show();
    } catch (...) {
        enable(true);
        throw;
    }
    enable(true);
}

bool TMoxPopupLink::Set(TMoxPopupComponent* Value)
{
    if (Value == FLinked)
        return false;
    if (FLinked)
        FLinked->RemoveFromNotifyGlyphChanges(&FPanel);
    FLinked = Value;
    if (FLinked) {
        FLinked->FreeNotification(&FPanel);
        FLinked->AddToNotifyGlyphChanges(&FPanel);
    }
    return true;
}

bool TMoxPopupLink::Removed(TComponent* AComponent, TOperation Operation)
{
    if (Operation != opRemove || !FLinked || AComponent != FLinked)
        return false;
    FLinked = nullptr;
    return true;
}

void TMoxPopupLink::Detach()
{
    if (FLinked)
        FLinked->RemoveFromNotifyGlyphChanges(&FPanel);
}

void TMoxPopupLink::ShowGlyph(TSpeedButton& Button, const std::function<void(TBitmap*)>& LoadBuiltIn) const
{
    if (FLinked && FLinked->UseGlyph()) {
        TBitmap* glyph = FLinked->GetGlyph();
        Button.GetGlyph()->Assign(glyph);
        Button.SetNumGlyphs(std::max<Integer>(glyph->GetWidth() / glyph->GetHeight(), 1));
        return;
    }
    if (LoadBuiltIn)
        LoadBuiltIn(Button.GetGlyph());
    Button.SetNumGlyphs(1);
}

void TMoxDropDownEdit::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    inherited::EditKeyDown(Sender, Key, Shift);
    if (alive && Key == VK_DOWN && Shift.Contains(ssAlt))
        DropDown(Sender);
}

void TMoxDropDownEdit::ReadOnlyChanged() { DropDownButton().SetEnabled(Edit().GetEnabled() && !GetReadOnly()); }

}  // namespace moxlyr
