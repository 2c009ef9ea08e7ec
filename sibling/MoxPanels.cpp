#include "sibling/MoxPanels.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <string>

namespace moxlyr {

using namespace vcl;

// ---------------------------------------------------------------- TMoxCustomPanel

TMoxCustomPanel::TMoxCustomPanel(TComponent* AOwner)
    : TCustomPanel(AOwner)
{
}

void TMoxCustomPanel::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomPanel>& c) { c.Version(MoxVersion); }

// ---------------------------------------------------------------- TMoxCustomBtnPanel

TMoxCustomBtnPanel::TMoxCustomBtnPanel(TComponent* AOwner)
    : TMoxCustomPanel(AOwner)
{
    FColors.LoadSuiteColors();
}

void TMoxCustomBtnPanel::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomBtnPanel>&) {}

TControl* TMoxCustomBtnPanel::GetButtons(Integer Index) const
{
    if (Index < 0 || Index >= GetButtonCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FButtons[size_t(Index)];
}

void TMoxCustomBtnPanel::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TMoxCustomBtnPanel::AdoptEdit(TCustomEdit* Edit)
{
    FEdit = Edit;
    if (FEdit)
        FEdit->FreeNotification(this);
}

void TMoxCustomBtnPanel::AdoptButton(TControl* Button)
{
    FButtons.push_back(Button);
    Button->FreeNotification(this);
}

void TMoxCustomBtnPanel::FinishAutoInitialize()
{
    SetCaption(" ");
    SetBevelOuter(bvNone);
    SetTabStop(false);
}

void TMoxCustomBtnPanel::AutoDestroy()
{
    if (FEdit) {
        FEdit->SetOnChange(TNotifyEvent());
        FEdit->SetOnKeyDown(TKeyEvent());
        FEdit->SetOnKeyPress(TKeyPressEvent());
        FEdit->SetOnEnter(TNotifyEvent());
        FEdit->SetOnExit(TNotifyEvent());
    }
    for (TControl* button : FButtons)
        button->SetOnClick(TNotifyEvent());
    // Forgotten before they go, so that Notification finds nothing to drop.
    TCustomEdit* edit = std::exchange(FEdit, nullptr);
    std::vector<TControl*> buttons = std::exchange(FButtons, {});
    if (edit)
        edit->Free();
    for (TControl* button : buttons)
        button->Free();
}

void TMoxCustomBtnPanel::BeforeDestruction()
{
    Destroying();
    AutoDestroy();
    inherited::BeforeDestruction();
}

void TMoxCustomBtnPanel::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FEdit)
        FEdit = nullptr;
    std::erase(FButtons, AComponent);
}

void TMoxCustomBtnPanel::DoEnter()
{
    if (FEdit && FEdit->CanFocus())
        FEdit->SetFocus();
    inherited::DoEnter();
}

void TMoxCustomBtnPanel::Resize()
{
    const auto state = GetComponentState();
    if (FEdit && !state.Contains(csLoading) && !state.Contains(csDestroying)) {
        const Integer height = GetClientHeight();
        Integer right = GetClientWidth();
        for (auto it = FButtons.rbegin(); it != FButtons.rend(); ++it) {
            right -= (*it)->GetWidth();
            (*it)->SetBounds(right, 0, (*it)->GetWidth(), height);
        }
        FEdit->SetBounds(0, 0, std::max(right, 0), height);
    }
    inherited::Resize();
}

void TMoxCustomBtnPanel::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    DoFontChange();
}

void TMoxCustomBtnPanel::DoFontChange()
{
    if (FEdit && FEdit->GetAutoSize())
        SetClientHeight(FEdit->GetHeight());
}

// The editing members act on the edit; without one they read as empty.

Integer TMoxCustomBtnPanel::GetSelLength() { return FEdit ? FEdit->GetSelLength() : 0; }

void TMoxCustomBtnPanel::SetSelLength(Integer Value)
{
    if (FEdit)
        FEdit->SetSelLength(Value);
}

Integer TMoxCustomBtnPanel::GetSelStart() { return FEdit ? FEdit->GetSelStart() : 0; }

void TMoxCustomBtnPanel::SetSelStart(Integer Value)
{
    if (FEdit)
        FEdit->SetSelStart(Value);
}

String TMoxCustomBtnPanel::GetSelText() { return FEdit ? FEdit->GetSelText() : String(); }

void TMoxCustomBtnPanel::SetSelText(const String& Value)
{
    if (FEdit)
        FEdit->SetSelText(Value);
}

bool TMoxCustomBtnPanel::GetModified() { return FEdit && FEdit->GetModified(); }

void TMoxCustomBtnPanel::SetModified(bool Value)
{
    if (FEdit)
        FEdit->SetModified(Value);
}

String TMoxCustomBtnPanel::GetText() const { return FEdit ? FEdit->GetText() : String(); }

void TMoxCustomBtnPanel::SetText(const String& Value)
{
    if (FEdit)
        FEdit->SetText(Value);
}

void TMoxCustomBtnPanel::Clear()
{
    if (FEdit)
        FEdit->Clear();
}

void TMoxCustomBtnPanel::ClearSelection()
{
    if (FEdit)
        FEdit->ClearSelection();
}

void TMoxCustomBtnPanel::CopyToClipboard()
{
    if (FEdit)
        FEdit->CopyToClipboard();
}

void TMoxCustomBtnPanel::CutToClipboard()
{
    if (FEdit)
        FEdit->CutToClipboard();
}

void TMoxCustomBtnPanel::PasteFromClipboard()
{
    if (FEdit)
        FEdit->PasteFromClipboard();
}

void TMoxCustomBtnPanel::Undo()
{
    if (FEdit)
        FEdit->Undo();
}

void TMoxCustomBtnPanel::ClearUndo()
{
    if (FEdit)
        FEdit->ClearUndo();
}

Integer TMoxCustomBtnPanel::GetSelTextBuf(char* Buffer, Integer BufSize)
{
    if (FEdit)
        return FEdit->GetSelTextBuf(Buffer, BufSize);
    if (Buffer && BufSize > 0)
        Buffer[0] = '\0';
    return 0;
}

void TMoxCustomBtnPanel::SelectAll()
{
    if (FEdit)
        FEdit->SelectAll();
}

void TMoxCustomBtnPanel::SetSelTextBuf(const char* Buffer)
{
    if (FEdit)
        FEdit->SetSelTextBuf(Buffer);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxCustomPanel>();
    RegisterClass<TMoxCustomBtnPanel>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
