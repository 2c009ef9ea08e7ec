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
      FValue(*this, FCore,
             {.LoadBlob = [this](TField& Field) { LoadBlob(Field); },
              .IsTooLarge = [](const std::exception& e) { return dynamic_cast<const EOutOfResources*>(&e) != nullptr; },
              .WriteField =
                  [this](TField& Field) {
                      // A blob takes the lines as they stream (RTF unless
                      // PlainText); another field the text.
                      if (Field.GetIsBlob())
                          Field.Assign(GetLines());
                      else
                          Field.SetAsString(GetText());
                  },
              .StartEdit = [this] { BeginEditing(); },
              .LoadMemo = [this] { LoadMemo(); }}),
      FCore(*this, FValue, {.DisplayText = [this] { DisplayText(); }, .SetColors2Defaults = [this] { SetColors2Defaults(); }})
{
    SetColors2Defaults();
    FCore.UpdateColors();
}

TMoxDbRichEdit::~TMoxDbRichEdit() = default;

void TMoxDbRichEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbRichEdit>& c)
{
    PublishDbMemoFamily(c);
    PublishRichEditExtras(c);
}

bool TMoxDbRichEdit::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FValue.Binding().ExecuteAction(Action);
}

bool TMoxDbRichEdit::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FValue.Binding().UpdateAction(Action);
}

bool TMoxDbRichEdit::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbRichEdit::Loaded()
{
    inherited::Loaded();
    if (GetComponentState().Contains(csDesigning))
        FValue.DataChange();
    FCore.UpdateColors();
}

void TMoxDbRichEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FValue.Binding().Notification(AComponent, Operation);
}

void TMoxDbRichEdit::Change() { FCore.Change([this] { inherited::Change(); }); }

void TMoxDbRichEdit::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, Shift, TMoxMemoCore::TEditKeys::RichEdit, [&] { inherited::KeyDown(Key, Shift); });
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
    if (!FValue.Link().GetEditing())
        FValue.Link().Edit();
}

void TMoxDbRichEdit::SetDataSource(TDataSource* Value)
{
    FValue.Link().SetDataSource(Value);
    if (Value)
        Value->FreeNotification(this);
}

void TMoxDbRichEdit::KeyPress(char& Key) { FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }
void TMoxDbRichEdit::DoEnter() { FCore.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxDbRichEdit::DoExit() { FCore.DoExit([this] { inherited::DoExit(); }); }
void TMoxDbRichEdit::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxDbRichEdit::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }

void TMoxDbRichEdit::WMLButtonDblClk(TMessage& Message)
{
    FCore.WMLButtonDblClk([&] { inherited::WMLButtonDblClk(Message); });
}

void TMoxDbRichEdit::WMCut(TMessage& Message) { FCore.WMCut([&] { inherited::WMCut(Message); }); }
void TMoxDbRichEdit::WMPaste(TMessage& Message) { FCore.WMPaste([&] { inherited::WMPaste(Message); }); }
void TMoxDbRichEdit::WMUndo(TMessage& Message) { FCore.WMUndo([&] { inherited::WMUndo(Message); }); }
void TMoxDbRichEdit::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }
void TMoxDbRichEdit::CMGetDataLink(TMessage& Message) { FValue.Binding().AnswerGetDataLink(Message); }

void TMoxDbRichEdit::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxDbRichEdit::CMMouseEnter(TMessage& Message)
{
    FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); });
}

void TMoxDbRichEdit::CMMouseLeave(TMessage& Message)
{
    FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); });
}

void TMoxDbRichEdit::CMFontChanged(TMessage& Message)
{
    FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); });
}

}  // namespace moxlyr
