#include "sibling/MoxComposite.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxCompositeEdit>();
    return true;
}();

}  // namespace

TMoxCompositeEdit::TMoxCompositeEdit(TComponent* AOwner)
    : TMoxCustomBtnPanel(AOwner), FNullStr(MoxNullStr)
{
}

void TMoxCompositeEdit::BindEdit(std::unique_ptr<TMoxInnerEdit> Inner)
{
    FInner = std::move(Inner);
    TCustomEdit& edit = FInner->Control();
    AdoptEdit(&edit);
    FInner->SetAlignment(FAlignment);
    edit.SetOnChange(TNotifyEvent(this, &TMoxCompositeEdit::EditChange));
    edit.SetOnKeyDown(TKeyEvent(this, &TMoxCompositeEdit::KeyDownOfEdit));
    edit.SetOnKeyPress(TKeyPressEvent(this, &TMoxCompositeEdit::KeyPressOfEdit));
    edit.SetOnEnter(TNotifyEvent(this, &TMoxCompositeEdit::EditEntered));
    edit.SetOnExit(TNotifyEvent(this, &TMoxCompositeEdit::EditExited));
    FInner->SetOnNull(TNotifyEvent(this, &TMoxCompositeEdit::EditNull));
}

void TMoxCompositeEdit::AutoDestroy()
{
    if (GetInnerEdit())
        FInner->SetOnNull(TNotifyEvent());
    inherited::AutoDestroy();
}

void TMoxCompositeEdit::Loaded()
{
    inherited::Loaded();
    Resize();
}

// ---------------------------------------------------------------- own copies

void TMoxCompositeEdit::SetReadOnly(bool Value)
{
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    FInner->SetReadOnly(Value);
    ReadOnlyChanged();
}

void TMoxCompositeEdit::SetTabStop(bool Value)
{
    if (Value == FTabStop)
        return;
    FTabStop = Value;
    Edit().SetTabStop(Value);
}

void TMoxCompositeEdit::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    FInner->SetAlignment(Value);
}

void TMoxCompositeEdit::SetAllowKbdNull(bool Value)
{
    if (Value == FAllowKbdNull)
        return;
    FAllowKbdNull = Value;
    FInner->SetAllowKbdNull(Value);
}

void TMoxCompositeEdit::SetBlankWhenZero(bool Value)
{
    if (Value == FBlankWhenZero)
        return;
    FBlankWhenZero = Value;
    FInner->SetBlankWhenZero(Value);
}

void TMoxCompositeEdit::SetBlankWhenNull(bool Value)
{
    if (Value == FBlankWhenNull)
        return;
    FBlankWhenNull = Value;
    FInner->SetBlankWhenNull(Value);
}

void TMoxCompositeEdit::SetFlatEdit(bool Value)
{
    if (Value == FFlatEdit)
        return;
    FFlatEdit = Value;
    FInner->SetFlat(Value);
}

void TMoxCompositeEdit::SetNullStr(const String& Value)
{
    if (Value == FNullStr)
        return;
    FNullStr = Value;
    FInner->SetNullStr(Value);
}

void TMoxCompositeEdit::SetNull(bool Value)
{
    if (Value == FIsNull)
        return;
    FIsNull = Value;
    FInner->SetNull(Value);
}

void TMoxCompositeEdit::SetLineEdit(bool Value)
{
    FInner->SetLineEdit(Value);
    if (Value)
        FFlatEdit = true;
}

// ---------------------------------------------------------------- sign colours

TColor TMoxCompositeEdit::GetColorFontNeg() const
{
    return FInner->HasSignColors() ? FInner->GetColorFontNeg() : inherited::GetColorFontNeg();
}

void TMoxCompositeEdit::SetColorFontNeg(TColor Value)
{
    if (FInner->HasSignColors())
        FInner->SetColorFontNeg(Value);
    else
        inherited::SetColorFontNeg(Value);
}

TColor TMoxCompositeEdit::GetColorFontPos() const
{
    return FInner->HasSignColors() ? FInner->GetColorFontPos() : inherited::GetColorFontPos();
}

void TMoxCompositeEdit::SetColorFontPos(TColor Value)
{
    if (FInner->HasSignColors())
        FInner->SetColorFontPos(Value);
    else
        inherited::SetColorFontPos(Value);
}

// ---------------------------------------------------------------- size and state

void TMoxCompositeEdit::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    Edit().SetAutoSize(Value);
    DoFontChange();
}

void TMoxCompositeEdit::SetHeight(Integer Value)
{
    if (Value == GetHeight())
        return;
    FHeight = Value;
    TControl::SetHeight(Value);
    Resize();
}

bool TMoxCompositeEdit::GetEnabled() const
{
    // The first button speaks for the parts; a composite without buttons
    // has its edit's.
    return GetButtonCount() > 0 ? GetButtons(0)->GetEnabled() : Edit().GetEnabled();
}

void TMoxCompositeEdit::SetEnabled(bool Value)
{
    for (Integer i = 0; i < GetButtonCount(); ++i)
        GetButtons(i)->SetEnabled(ButtonsEnabled(Value));
    Edit().SetEnabled(Value);
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

// ---------------------------------------------------------------- events

void TMoxCompositeEdit::SetOnClick(const TNotifyEvent& Value)
{
    Edit().SetOnClick(Value);
    TControl::SetOnClick(Value);
}

void TMoxCompositeEdit::SetOnDblClick(const TNotifyEvent& Value)
{
    Edit().SetOnDblClick(Value);
    TControl::SetOnDblClick(Value);
}

void TMoxCompositeEdit::SetOnMouseDown(const TMouseEvent& Value)
{
    Edit().SetOnMouseDown(Value);
    TControl::SetOnMouseDown(Value);
}

void TMoxCompositeEdit::SetOnMouseUp(const TMouseEvent& Value)
{
    Edit().SetOnMouseUp(Value);
    TControl::SetOnMouseUp(Value);
}

void TMoxCompositeEdit::SetOnMouseMove(const TMouseMoveEvent& Value)
{
    Edit().SetOnMouseMove(Value);
    for (Integer i = 0; i < GetButtonCount(); ++i)
        GetButtons(i)->SetOnMouseMove(Value);
    TControl::SetOnMouseMove(Value);
}

void TMoxCompositeEdit::DoChange(TObject*)
{
    if (Assigned(FOnChange))
        FOnChange(this);
}

void TMoxCompositeEdit::EditNull(TObject*)
{
    FIsNull = FInner->GetIsNull();
    if (Assigned(FOnNull))
        FOnNull(this);
}

void TMoxCompositeEdit::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (FReadOnly)
        return;
    if (Assigned(GetOnKeyDown()))
        GetOnKeyDown()(Sender, Key, Shift);
}

void TMoxCompositeEdit::EditKeyPress(TObject* Sender, char& Key)
{
    if (Assigned(GetOnKeyPress()))
        GetOnKeyPress()(Sender, Key);
    if (!FEditorEnabled && static_cast<unsigned char>(Key) >= 32)
        Key = '\0';
}

}  // namespace moxlyr
