#include "sibling/MoxBtnEdit.h"

#include "sibling/MoxEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxCustomBtnEdit>();
    RegisterClass<TMoxBtnEdit>();
    return true;
}();

}  // namespace

void TMoxCustomBtnEdit::FinishParts()
{
    FButton->SetBounds(Edit().GetWidth(), 0, ButtonWidth, Edit().GetHeight());
    FButton->SetFlat(DefaultFlatBtn);
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    FinishAutoInitialize();
    SetAlignment(DefaultAlignment);
}

void TMoxCustomBtnEdit::BtnClick(TObject* Sender)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    if (Assigned(FOnBtnClick))
        FOnBtnClick(Sender);
    if (alive && Edit().CanFocus())
        Edit().SetFocus();
}

void TMoxCustomBtnEdit::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    inherited::EditKeyDown(Sender, Key, Shift);
    if (alive && Key == VK_DOWN && Shift.Contains(ssAlt))
        BtnClick(Sender);
}

// ---------------------------------------------------------------- TMoxBtnEdit

TMoxBtnEdit::TMoxBtnEdit(TComponent* AOwner) : TMoxCustomBtnEdit(AOwner) { AutoInitialize<TMoxLyrEdit>(); }

void TMoxBtnEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxBtnEdit>& c)
{
    PublishBtnEdit(c);
    c.Property("Text", &TMoxBtnEdit::GetText, &TMoxBtnEdit::SetText);
}

}  // namespace moxlyr
