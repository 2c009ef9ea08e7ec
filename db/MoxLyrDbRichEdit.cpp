#include "db/MoxLyrDbRichEdit.h"

#include "db/MoxLyrDbEdit.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbRichEdit>();
    return true;
}();

}  // namespace

// ================================================================ TMoxDbRichEdit

TMoxDbRichEdit::TMoxDbRichEdit(TComponent* AOwner)
    : TCustomRichEdit(AOwner),
      FCore(*this, {.LoadBlob = [this](TField& Field) { LoadBlob(Field); },
                    .IsTooLarge = [](const std::exception& e) { return dynamic_cast<const EOutOfResources*>(&e) != nullptr; },
                    .WriteField = [this](TField& Field) {
                        // A blob takes the lines as they stream (RTF unless
                        // PlainText); another field the text.
                        if (Field.GetIsBlob())
                            Field.Assign(GetLines());
                        else
                            Field.SetAsString(GetText());
                    },
                    .StartEdit = [this] { BeginEditing(); },
                    .LoadMemo = [this] { LoadMemo(); },
                    .DisplayText = [this] { DisplayText(); },
                    .SetColors2Defaults = [this] { SetColors2Defaults(); }})
{
    SetColors2Defaults();
    FCore.UpdateColors();
}

TMoxDbRichEdit::~TMoxDbRichEdit() = default;

void TMoxDbRichEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbRichEdit>& c)
{
    using T = TMoxDbRichEdit;
    PublishMemoFamily(c);
    c.Property("HideScrollBars", &T::GetHideScrollBars, &T::SetHideScrollBars, DefaultHideScrollBars);
    c.Property("PlainText", &T::GetPlainText, &T::SetPlainText, DefaultPlainText);
    c.Property("OnProtectChange", &T::GetOnProtectChange, &T::SetOnProtectChange).TypeName("TRichEditProtectChange");
    c.Property("OnResizeRequest", &T::GetOnResizeRequest, &T::SetOnResizeRequest).TypeName("TRichEditResizeEvent");
    c.Property("OnSaveClipboard", &T::GetOnSaveClipboard, &T::SetOnSaveClipboard).TypeName("TRichEditSaveClipboard");
    c.Property("OnSelectionChange", &T::GetOnSelectionChange, &T::SetOnSelectionChange);
}

void TMoxDbRichEdit::SelectNone()
{
    SetSelLength(0);
    SetSelStart(0);
}

bool TMoxDbRichEdit::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FCore.Binding().ExecuteAction(Action);
}

bool TMoxDbRichEdit::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FCore.Binding().UpdateAction(Action);
}

bool TMoxDbRichEdit::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbRichEdit::Loaded()
{
    inherited::Loaded();
    if (GetComponentState().Contains(csDesigning))
        FCore.DataChange();
    FCore.UpdateColors();
}

void TMoxDbRichEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FCore.Binding().Notification(AComponent, Operation);
}

void TMoxDbRichEdit::Change()
{
    FCore.Change();
    inherited::Change();
}

void TMoxDbRichEdit::KeyDown(Word& Key, TShiftState Shift)
{
    const LifetimeWatch alive(this);
    inherited::KeyDown(Key, Shift);
    if (!alive || !FCore.GetMemoLoaded())
        return;
    const bool ctrl = Shift.Contains(ssCtrl);
    if (Key == VK_DELETE || Key == VK_BACK || (Key == VK_INSERT && Shift.Contains(ssShift))
        || ((Key == 'V' || Key == 'X') && ctrl))
        FCore.StartEdit();
}

void TMoxDbRichEdit::LoadBlob(TField& Field)
{
    // Storing a cut text would lose the rest of the blob: it stays unloaded.
    FLoadCut = false;
    GetLines()->Assign(&Field);
    if (FLoadCut)
        throw EOutOfResources("Text exceeds memo capacity");
}

void TMoxDbRichEdit::CNCommand(TMessage& Message)
{
    if (HIWORD(Message.WParam) == EN_MAXTEXT)
        FLoadCut = true;
    inherited::CNCommand(Message);
}

void TMoxDbRichEdit::BeginEditing()
{
    if (!FCore.Link().GetEditing())
        FCore.Link().Edit();
}

void TMoxDbRichEdit::SetDataSource(TDataSource* Value)
{
    FCore.Link().SetDataSource(Value);
    if (Value)
        Value->FreeNotification(this);
}

void TMoxDbRichEdit::KeyPress(char& Key)
{
    const LifetimeWatch alive(this);
    if (!FCore.KeyPressBefore(Key))
        return;
    inherited::KeyPress(Key);
    if (!alive) {
        Key = 0;
        return;
    }
    FCore.KeyPressAfter(Key);
}

void TMoxDbRichEdit::DoEnter()
{
    FCore.DoEnter();
    const LifetimeWatch alive(this);
    inherited::DoEnter();
    if (alive)
        FCore.UpdateColors();
}

void TMoxDbRichEdit::DoExit()
{
    FCore.DoExit();
    inherited::DoExit();
}

void TMoxDbRichEdit::CMEnter(TMessage& Message)
{
    FCore.Enter();
    const LifetimeWatch alive(this);
    inherited::CMEnter(Message);
    if (alive)
        FCore.Entered();
}

void TMoxDbRichEdit::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    FCore.ExitUpdate();
    if (!alive)
        return;
    FCore.Exited();
    inherited::CMExit(Message);
}

void TMoxDbRichEdit::WMLButtonDblClk(TMessage& Message)
{
    if (FCore.BeforeDblClick())
        inherited::WMLButtonDblClk(Message);
}

void TMoxDbRichEdit::WMCut(TMessage& Message)
{
    if (FCore.BeforeClipboard(false))
        inherited::WMCut(Message);
}

void TMoxDbRichEdit::WMPaste(TMessage& Message)
{
    if (FCore.BeforeClipboard(true))
        inherited::WMPaste(Message);
}

void TMoxDbRichEdit::WMUndo(TMessage& Message)
{
    if (FCore.BeforeClipboard(false))
        inherited::WMUndo(Message);
}

void TMoxDbRichEdit::WMNCPaint(TMessage& Message)
{
    inherited::WMNCPaint(Message);
    if (FCore.Border().GetFlat())
        FCore.FlattenControl();
}

void TMoxDbRichEdit::CMGetDataLink(TMessage& Message) { FCore.Binding().AnswerGetDataLink(Message); }

void TMoxDbRichEdit::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    FCore.EnabledChanged();
}

void TMoxDbRichEdit::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    FCore.MouseEnter();
}

void TMoxDbRichEdit::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    FCore.MouseLeave();
}

void TMoxDbRichEdit::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    FCore.UpdateColors();
}

}  // namespace moxlyr
