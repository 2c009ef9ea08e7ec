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

// ================================================================ TMoxMemoCore

TMoxMemoCore::TMoxMemoCore(TCustomMemo& Control, THooks Hooks)
    : FControl(Control),
      FHooks(std::move(Hooks)),
      FBinding(&Control, {.DataChange = TNotifyEvent([this](TObject*) { DataChange(); }),
                          .EditingChange = TNotifyEvent([this](TObject*) { EditingChange(); }),
                          .UpdateData = TNotifyEvent([this](TObject*) { UpdateData(); })}),
      FColors({.UpdateColors = [this] { UpdateColors(); },
               .DisabledColorChanged = [this] { EnabledChanged(); },
               .SetColors2Defaults = [this] { FHooks.SetColors2Defaults(); }})
{
    // The window takes no typing until the link edits a loaded memo.
    SetWindowReadOnly(true);
}

// ---- the data link's notifications

void TMoxMemoCore::DataChange()
{
    TField* field = FBinding.GetField();
    if (!field) {
        FControl.SetText(IsDesigning() ? FControl.GetName() : String());
        FMemoLoaded = false;
    } else {
        FIsNull = field->GetIsNull();
        if (field->GetIsBlob()) {
            // Entering edit mode reports a data change; reloading the same
            // contents then would move the caret under the user's first key
            // (a rich edit streams the whole text in again).
            const bool unchanged = Link().GetEditing() && FMemoLoaded && FEditStart && *FEditStart == field->GetAsString();
            if (unchanged) {
                // The editor already holds the field's contents.
            } else if (FAutoDisplay || (Link().GetEditing() && FMemoLoaded)) {
                FMemoLoaded = false;
                FHooks.LoadMemo();
            } else {
                FControl.SetText("(" + field->GetDisplayLabel() + ")");
                FMemoLoaded = false;
            }
        } else {
            FControl.SetText(FFocused && Link().GetCanModify() ? field->GetText() : field->GetDisplayText());
            FMemoLoaded = true;
        }
    }
    if (FControl.HandleAllocated())
        RedrawWindow(FControl.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TMoxMemoCore::LoadMemo()
{
    TField* field = FBinding.GetField();
    if (FMemoLoaded || !field || !field->GetIsBlob())
        return;
    try {
        FHooks.LoadBlob(*field);
        FMemoLoaded = true;
    } catch (const Exception& e) {
        // Contents too large for the control show as a note, not a failure.
        if (!FHooks.IsTooLarge(e))
            throw;
        FControl.GetLines()->SetText("(" + e.Message() + ")");
    }
    EditingChange();
}

void TMoxMemoCore::EditingChange()
{
    if (!Link().GetEditing())
        FEditStart.reset();
    SetWindowReadOnly(!(Link().GetEditing() && FMemoLoaded));
}

void TMoxMemoCore::StartEdit()
{
    TField* field = FBinding.GetField();
    if (!Link().GetEditing() && field && field->GetIsBlob())
        FEditStart = field->GetAsString();
    FHooks.StartEdit();
}

void TMoxMemoCore::UpdateData()
{
    TField* field = FBinding.GetField();
    if (!field)
        return;
    if (FIsNull)
        field->Clear();
    else
        FHooks.WriteField(*field);
}

void TMoxMemoCore::SetAutoDisplay(bool Value)
{
    if (FAutoDisplay == Value)
        return;
    FAutoDisplay = Value;
    if (Value)
        FHooks.LoadMemo();
}

// ---- null

void TMoxMemoCore::SetNull(bool Value)
{
    TField* field = FBinding.GetField();
    // A required field never takes a null.
    if (Value && field && field->GetRequired())
        Value = false;
    if (Value == FIsNull)
        return;
    FIsNull = Value;
    try {
        if (Value && field && !field->GetIsNull()) {
            Link().Edit();
            field->Clear();
        } else if (!Value && !FMemoLoaded) {
            FHooks.LoadMemo();
        }
    } catch (const std::exception&) {
        // The flag and the display change all the same (a dataset that
        // cannot edit, say).
    }
    if (!GetReadOnlyFlag())
        FControl.SetModified(true);
    FHooks.DisplayText();
}

void TMoxMemoCore::DisplayText()
{
    if (FIsNull)
        FControl.SetText(String());
}

// ---- keys and clipboard

bool TMoxMemoCore::KeyPressBefore(char& Key)
{
    const auto key = static_cast<unsigned char>(Key);
    if (key == 14 && FAllowKbdNull) {
        const LifetimeWatch alive(&FControl);
        SetNull(true);
        if (alive && Assigned(FOnNull))
            FOnNull(&FControl);
        Key = 0;
        return alive.Alive();
    }
    if (key >= 32) {
        if (GetReadOnlyFlag()) {
            Key = 0;
            MessageBeep(0);
        } else if (FIsNull) {
            Link().Edit();
            SetNull(false);
        }
    } else if (key == 1) {
        FControl.SelectAll();
        Key = 0;
    }
    return true;
}

void TMoxMemoCore::KeyPressAfter(char& Key)
{
    const auto key = static_cast<unsigned char>(Key);
    if (!FMemoLoaded) {
        // Only Enter does anything on the placeholder: it loads.
        if (key == 13)
            FHooks.LoadMemo();
        Key = 0;
        return;
    }
    TField* field = FBinding.GetField();
    if (key >= 32 && field && !field->IsValidChar(Key)) {
        MessageBeep(0);
        Key = 0;
        return;
    }
    switch (key) {
    case 8:
    case 9:
    case 10:
    case 13:
    case 22:
    case 24:
        StartEdit();
        break;
    case 27:
        // Esc gives the field's contents back, unchanged or not.
        FEditStart.reset();
        Link().Reset();
        break;
    default:
        if (key >= 32)
            StartEdit();
        break;
    }
}

bool TMoxMemoCore::BeforeClipboard(bool Paste)
{
    if (GetReadOnlyFlag())
        return false;
    StartEdit();
    if (Paste)
        FIsNull = false;
    return true;
}

bool TMoxMemoCore::BeforeDblClick()
{
    if (FMemoLoaded)
        return true;
    FHooks.LoadMemo();
    return false;
}

void TMoxMemoCore::Change()
{
    if (FMemoLoaded)
        Link().Modified();
    FMemoLoaded = true;
}

// ---- focus

void TMoxMemoCore::SetFocused(bool Value)
{
    if (FFocused == Value)
        return;
    FFocused = Value;
    // A non-blob field shows its edit text while focused.
    TField* field = FBinding.GetField();
    if (!field || !field->GetIsBlob())
        Link().Reset();
    UpdateColors();
}

void TMoxMemoCore::Enter() { SetFocused(true); }

void TMoxMemoCore::Entered()
{
    if (SysLocale.FarEast && Link().GetCanModify())
        SetWindowReadOnly(false);
}

void TMoxMemoCore::DoEnter()
{
    FControl.SetModified(false);
}

void TMoxMemoCore::ExitUpdate()
{
    FBinding.UpdateRecordOnExit([this] { FControl.SetFocus(); });
}

void TMoxMemoCore::Exited() { SetFocused(false); }

// ---- look

void TMoxMemoCore::SetFlat(bool Value)
{
    if (!FBorder.SetFlat(Value))
        return;
    if (Value)
        FlattenControl();
    else
        FControl.RecreateWnd();  // the window paints its own 3-D edge again
}

void TMoxMemoCore::SetFlatBorder(Integer Value)
{
    if (FBorder.SetFlatBorder(Value) && FBorder.GetFlat())
        FlattenControl();
}

void TMoxMemoCore::SetReadOnly(bool Value)
{
    if (!FBinding.SetReadOnly(Value))
        return;
    // Switching read-only off gives the window back to the link's editing
    // state: a window that took typing while the record cannot be edited
    // would hold text that no write can store.
    SetWindowReadOnly(Value || !(Link().GetEditing() && FMemoLoaded));
    UpdateColors();
    if (MoxNoTabStopOnReadOnly)
        FControl.SetTabStop(!Value);
}

void TMoxMemoCore::TakeParentColor()
{
    if (FColors.GetColorRW() != clNone)
        return;
    FControl.SetParentColor(false);
    FControl.SetParentColor(true);
}

void TMoxMemoCore::UpdateColors()
{
    if (FUpdating)
        return;
    TakeParentColor();
    if (FBorder.GetFlat()) {
        FlattenControl();
    } else {
        const TColor color = FColors.Background({FControl.GetEnabled(), GetReadOnlyFlag(), FFocused});
        if (color != clNone)
            FControl.SetColor(color);
    }
    FControl.Invalidate();
}

void TMoxMemoCore::EndUpdate()
{
    FUpdating = false;
    UpdateColors();
}

void TMoxMemoCore::EnabledChanged()
{
    // A disabled colour that is not set falls back as UpdateColors does.
    if (FControl.GetEnabled() || FColors.GetColorDisabled() == clNone)
        UpdateColors();
    else
        FControl.SetColor(FColors.GetColorDisabled());
}

void TMoxMemoCore::FlattenControl()
{
    if (FUpdating || !FControl.HandleAllocated())
        return;
    TakeParentColor();
    const bool hot = !IsDesigning() && (FFocused || FMouseOver);
    const TMoxColorSet::TFlatColors colors =
        FColors.FlatColors({FControl.GetEnabled(), GetReadOnlyFlag(), hot}, FControl.GetColor());
    FControl.SetColor(colors.Face);
    FBorder.Paint(FControl.GetHandle(), colors);
}

void TMoxMemoCore::MouseEnter()
{
    FMouseOver = true;
    const LifetimeWatch alive(&FControl);
    if (FBorder.GetFlat())
        FlattenControl();
    if (alive && Assigned(FOnMouseEnter))
        FOnMouseEnter(&FControl);
}

void TMoxMemoCore::MouseLeave()
{
    FMouseOver = false;
    const LifetimeWatch alive(&FControl);
    if (FBorder.GetFlat())
        FlattenControl();
    if (alive && Assigned(FOnMouseExit))
        FOnMouseExit(&FControl);
}

// ================================================================ TMoxDbMemo

TMoxDbMemo::TMoxDbMemo(TComponent* AOwner)
    : TCustomMemo(AOwner),
      FCore(*this, {.LoadBlob = [this](TField& Field) { GetLines()->SetText(Field.GetAsString()); },
                    .IsTooLarge = [](const std::exception& e) { return dynamic_cast<const EInvalidOperation*>(&e) != nullptr; },
                    .WriteField = [this](TField& Field) { Field.SetText(GetText()); },
                    .StartEdit = [this] { FCore.Link().Edit(); },
                    .LoadMemo = [this] { LoadMemo(); },
                    .DisplayText = [this] { DisplayText(); },
                    .SetColors2Defaults = [this] { SetColors2Defaults(); }}),
      FPaintControl(std::make_unique<TPaintControl>(this, "EDIT"))
{
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
    SetColors2Defaults();
    FCore.UpdateColors();
}

TMoxDbMemo::~TMoxDbMemo() = default;

void TMoxDbMemo::RegisterProperties(TypInfo::ClassBuilder<TMoxDbMemo>& c) { PublishMemoFamily(c); }

void TMoxDbMemo::SelectNone()
{
    SetSelLength(0);
    SetSelStart(0);
}

bool TMoxDbMemo::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FCore.Binding().ExecuteAction(Action);
}

bool TMoxDbMemo::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FCore.Binding().UpdateAction(Action);
}

bool TMoxDbMemo::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbMemo::Loaded()
{
    inherited::Loaded();
    if (GetComponentState().Contains(csDesigning))
        FCore.DataChange();
    FCore.UpdateColors();
}

void TMoxDbMemo::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FCore.Binding().Notification(AComponent, Operation);
}

void TMoxDbMemo::WndProc(TMessage& Message)
{
    // The paint control follows the control's size and font: its window is
    // made again for the next copy.
    if (Message.Msg == WM_CREATE || Message.Msg == WM_WINDOWPOSCHANGED || Message.Msg == CM_FONTCHANGED)
        FPaintControl->DestroyHandle();
    inherited::WndProc(Message);
}

void TMoxDbMemo::Change()
{
    FCore.Change();
    inherited::Change();
}

void TMoxDbMemo::KeyDown(Word& Key, TShiftState Shift)
{
    const LifetimeWatch alive(this);
    inherited::KeyDown(Key, Shift);
    if (alive && FCore.GetMemoLoaded() && (Key == VK_DELETE || (Key == VK_INSERT && Shift.Contains(ssShift))))
        FCore.StartEdit();
}

void TMoxDbMemo::KeyPress(char& Key)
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

void TMoxDbMemo::DoEnter()
{
    FCore.DoEnter();
    const LifetimeWatch alive(this);
    inherited::DoEnter();
    if (alive)
        FCore.UpdateColors();
}

void TMoxDbMemo::DoExit()
{
    FCore.DoExit();
    inherited::DoExit();
}

void TMoxDbMemo::CMEnter(TMessage& Message)
{
    FCore.Enter();
    const LifetimeWatch alive(this);
    inherited::CMEnter(Message);
    if (alive)
        FCore.Entered();
}

void TMoxDbMemo::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    FCore.ExitUpdate();
    if (!alive)
        return;
    FCore.Exited();
    inherited::CMExit(Message);
}

void TMoxDbMemo::WMLButtonDblClk(TMessage& Message)
{
    if (FCore.BeforeDblClick())
        inherited::WMLButtonDblClk(Message);
}

void TMoxDbMemo::WMCut(TMessage& Message)
{
    if (FCore.BeforeClipboard(false))
        inherited::WMCut(Message);
}

void TMoxDbMemo::WMPaste(TMessage& Message)
{
    if (FCore.BeforeClipboard(true))
        inherited::WMPaste(Message);
}

void TMoxDbMemo::WMUndo(TMessage& Message)
{
    if (FCore.BeforeClipboard(false))
        inherited::WMUndo(Message);
}

String TMoxDbMemo::ReplicaText() const
{
    TField* field = GetField();
    if (!field)
        return String();
    if (!field->GetIsBlob())
        return field->GetDisplayText();
    if (FCore.GetAutoDisplay())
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

void TMoxDbMemo::WMNCPaint(TMessage& Message)
{
    inherited::WMNCPaint(Message);
    if (FCore.Border().GetFlat())
        FCore.FlattenControl();
}

void TMoxDbMemo::CMGetDataLink(TMessage& Message) { FCore.Binding().AnswerGetDataLink(Message); }

void TMoxDbMemo::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    FCore.EnabledChanged();
}

void TMoxDbMemo::CMMouseEnter(TMessage& Message)
{
    inherited::CMMouseEnter(Message);
    FCore.MouseEnter();
}

void TMoxDbMemo::CMMouseLeave(TMessage& Message)
{
    inherited::CMMouseLeave(Message);
    FCore.MouseLeave();
}

void TMoxDbMemo::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    FCore.UpdateColors();
}

}  // namespace moxlyr
