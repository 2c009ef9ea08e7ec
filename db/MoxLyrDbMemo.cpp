#include "db/MoxLyrDbMemo.h"

#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxSettings.h"
#include "vcl/controls/Forms.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/WinGdi.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbMemo>();
    return true;
}();

}  // namespace

// ================================================================ TMoxMemoFieldLink

TMoxMemoFieldLink::TMoxMemoFieldLink(TCustomMemo& Memo, TMoxMemoCore& Core, THooks Hooks)
    : FMemo(Memo),
      FCore(Core),
      FHooks(std::move(Hooks)),
      FBinding(&Memo, {.DataChange = TNotifyEvent([this](TObject*) { DataChange(); }),
                       .EditingChange = TNotifyEvent([this](TObject*) { EditingChange(); }),
                       .UpdateData = TNotifyEvent([this](TObject*) { UpdateData(); })})
{
}

// ---- the data link's notifications

void TMoxMemoFieldLink::DataChange()
{
    TField* field = FBinding.GetField();
    if (!field) {
        FMemo.SetText(IsDesigning() ? FMemo.GetName() : String());
        FCore.MemoLoaded = false;
    } else {
        FCore.IsNull = field->GetIsNull();
        if (field->GetIsBlob()) {
            // Entering edit mode reports a data change; reloading the same
            // contents then would move the caret under the user's first key
            // (a rich edit streams the whole text in again).
            const bool unchanged =
                Link().GetEditing() && FCore.MemoLoaded && FEditStart && *FEditStart == field->GetAsString();
            if (unchanged) {
                // The editor already holds the field's contents.
            } else if (FAutoDisplay || (Link().GetEditing() && FCore.MemoLoaded)) {
                FCore.MemoLoaded = false;
                FHooks.LoadMemo();
            } else {
                FMemo.SetText("(" + field->GetDisplayLabel() + ")");
                FCore.MemoLoaded = false;
            }
        } else {
            FMemo.SetText(FCore.Focused && Link().GetCanModify() ? field->GetText() : field->GetDisplayText());
            FCore.MemoLoaded = true;
        }
    }
    if (FMemo.HandleAllocated())
        RedrawWindow(FMemo.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TMoxMemoFieldLink::LoadMemoNow()
{
    TField* field = FBinding.GetField();
    if (FCore.MemoLoaded || !field || !field->GetIsBlob())
        return;
    try {
        FHooks.LoadBlob(*field);
        FCore.MemoLoaded = true;
    } catch (const Exception& e) {
        // Contents too large for the editor show as a note, not a failure.
        if (!FHooks.IsTooLarge(e))
            throw;
        FMemo.GetLines()->SetText("(" + e.Message() + ")");
    }
    EditingChange();
}

void TMoxMemoFieldLink::EditingChange()
{
    if (!Link().GetEditing())
        FEditStart.reset();
    FCore.UpdateWindowReadOnly();
}

bool TMoxMemoFieldLink::WindowWritable() const
{
    return !FBinding.GetReadOnly() && Link().GetEditing() && FCore.MemoLoaded;
}

bool TMoxMemoFieldLink::AcceptsChar(char Key) const
{
    const TField* field = FBinding.GetField();
    return !field || field->IsValidChar(Key);
}

void TMoxMemoFieldLink::BeginValueEdit()
{
    TField* field = FBinding.GetField();
    if (!Link().GetEditing() && field && field->GetIsBlob())
        FEditStart = field->GetAsString();
    FHooks.StartEdit();
}

void TMoxMemoFieldLink::UpdateData()
{
    TField* field = FBinding.GetField();
    if (!field)
        return;
    if (FCore.IsNull)
        field->Clear();
    else
        FHooks.WriteField(*field);
}

void TMoxMemoFieldLink::SetAutoDisplay(bool Value)
{
    if (FAutoDisplay == Value)
        return;
    FAutoDisplay = Value;
    if (Value)
        FHooks.LoadMemo();
}

void TMoxMemoFieldLink::SetReadOnly(bool Value)
{
    if (FBinding.SetReadOnly(Value))
        FCore.ReadOnlyChanged(Value);
}

void TMoxMemoFieldLink::SetNull(bool Value)
{
    TField* field = FBinding.GetField();
    if (Value && field && field->GetRequired())
        Value = false;
    FCore.ApplyNull(Value, [&] {
        try {
            if (Value && field && !field->GetIsNull()) {
                Link().Edit();
                field->Clear();
            } else if (!Value && !FCore.MemoLoaded) {
                FHooks.LoadMemo();
            }
        } catch (const std::exception&) {
            // The flag and the display change all the same.
        }
    });
}

void TMoxMemoFieldLink::FocusChanged(bool)
{
    TField* field = FBinding.GetField();
    if (!field || !field->GetIsBlob())
        Link().Reset();
}

void TMoxMemoFieldLink::RestoreValue()
{
    FEditStart.reset();
    Link().Reset();
}

void TMoxMemoFieldLink::CommitValue()
{
    FBinding.UpdateRecordOnExit([this] { FMemo.SetFocus(); });
}

// ================================================================ TMoxDbMemo

TMoxDbMemo::TMoxDbMemo(TComponent* AOwner)
    : TCustomMemo(AOwner),
      FValue(*this, FCore,
             {.LoadBlob = [this](TField& Field) { GetLines()->SetText(Field.GetAsString()); },
              .IsTooLarge = [](const std::exception& e) { return dynamic_cast<const EInvalidOperation*>(&e) != nullptr; },
              .WriteField = [this](TField& Field) { Field.SetText(GetText()); },
              .StartEdit = [this] { FValue.Link().Edit(); },
              .LoadMemo = [this] { LoadMemo(); }}),
      FCore(*this, FValue, {.DisplayText = [this] { DisplayText(); }, .SetColors2Defaults = [this] { SetColors2Defaults(); }}),
      FPaintControl(std::make_unique<TPaintControl>(this, "EDIT"))
{
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
    SetColors2Defaults();
    FCore.UpdateColors();
}

TMoxDbMemo::~TMoxDbMemo() = default;

void TMoxDbMemo::RegisterProperties(TypInfo::ClassBuilder<TMoxDbMemo>& c) { PublishDbMemoFamily(c); }

bool TMoxDbMemo::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FValue.Binding().ExecuteAction(Action);
}

bool TMoxDbMemo::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FValue.Binding().UpdateAction(Action);
}

bool TMoxDbMemo::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbMemo::Loaded()
{
    inherited::Loaded();
    if (GetComponentState().Contains(csDesigning))
        FValue.DataChange();
    FCore.UpdateColors();
}

void TMoxDbMemo::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FValue.Binding().Notification(AComponent, Operation);
}

void TMoxDbMemo::WndProc(TMessage& Message)
{
    // The paint control follows the control's size and font: its window is
    // made again for the next copy.
    if (Message.Msg == WM_CREATE || Message.Msg == WM_WINDOWPOSCHANGED || Message.Msg == CM_FONTCHANGED)
        FPaintControl->DestroyHandle();
    inherited::WndProc(Message);
}

void TMoxDbMemo::Change() { FCore.Change([this] { inherited::Change(); }); }

void TMoxDbMemo::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, Shift, TMoxMemoCore::TEditKeys::Memo, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxDbMemo::KeyPress(char& Key) { FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }
void TMoxDbMemo::DoEnter() { FCore.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxDbMemo::DoExit() { FCore.DoExit([this] { inherited::DoExit(); }); }
void TMoxDbMemo::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxDbMemo::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }

void TMoxDbMemo::WMLButtonDblClk(TMessage& Message)
{
    FCore.WMLButtonDblClk([&] { inherited::WMLButtonDblClk(Message); });
}

void TMoxDbMemo::WMCut(TMessage& Message) { FCore.WMCut([&] { inherited::WMCut(Message); }); }
void TMoxDbMemo::WMPaste(TMessage& Message) { FCore.WMPaste([&] { inherited::WMPaste(Message); }); }
void TMoxDbMemo::WMUndo(TMessage& Message) { FCore.WMUndo([&] { inherited::WMUndo(Message); }); }

String TMoxDbMemo::ReplicaText() const
{
    TField* field = GetField();
    if (!field)
        return String();
    if (!field->GetIsBlob())
        return field->GetDisplayText();
    if (FValue.GetAutoDisplay())
        return AdjustLineBreaks(field->GetAsString());
    return "(" + field->GetDisplayLabel() + ")";
}

void TMoxDbMemo::WMPaint(TMessage& Message)
{
    if (!GetControlState().Contains(csPaintCopy)) {
        inherited::WMPaint(Message);
        return;
    }
    // A grid paints a copy for another record into its own DC: the paint
    // control shows that record's text there.
    const String text = ReplicaText();
    const HWND paint = FPaintControl->GetHandle();
    SendMessage(paint, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessage(paint, WM_ERASEBKGND, Message.WParam, 0);
    SendMessage(paint, WM_PAINT, Message.WParam, 0);
}

void TMoxDbMemo::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }
void TMoxDbMemo::CMGetDataLink(TMessage& Message) { FValue.Binding().AnswerGetDataLink(Message); }

void TMoxDbMemo::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxDbMemo::CMMouseEnter(TMessage& Message) { FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); }); }
void TMoxDbMemo::CMMouseLeave(TMessage& Message) { FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); }); }
void TMoxDbMemo::CMFontChanged(TMessage& Message) { FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); }); }

}  // namespace moxlyr
