#include "sibling/MoxCheckCtrls.h"

#include "vcl/controls/Forms.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/win32/WinGdi.h"

#include <algorithm>
#include <string>

namespace moxlyr {

using namespace vcl;

namespace {

constexpr Integer kCaptionGap = 4;

}  // namespace

// ---------------------------------------------------------------- TMoxCustomCheckBox

TMoxCustomCheckBox::TMoxCustomCheckBox(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle(TControlStyle{csSetCaption, csCaptureMouse, csDoubleClicks});
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    SetTabStop(true);
}

void TMoxCustomCheckBox::SetAlignment(TLeftRight Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TMoxCustomCheckBox::SetState(TCheckBoxState Value)
{
    if (Value == FState)
        return;
    FState = Value;
    DrawCheckBox();
    // OnClick may free the box.
    const LifetimeWatch alive(this);
    Click();
    if (alive)
        Change();
}

void TMoxCustomCheckBox::Toggle()
{
    switch (FState) {
    case cbUnchecked: SetState(GrayedAllowed() ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TMoxCustomCheckBox::UserToggle()
{
    if (CanToggle())
        Toggle();
}

void TMoxCustomCheckBox::Change()
{
    if (FOnChange)
        FOnChange(this);
}

TRect TMoxCustomCheckBox::GetBoxRect()
{
    const TRect client = GetClientRect();
    const Integer top = (client.Height() - BoxSize) / 2;
    const Integer left = FAlignment == taRightJustify ? 0 : client.Width() - BoxSize;
    return Rect(left, top, left + BoxSize, top + BoxSize);
}

TRect TMoxCustomCheckBox::CaptionRect()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const String caption = GetCaption();
    TRect r = Rect(0, 0, 0, 0);
    DrawText(canvas->GetHandle(), caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    const TRect client = GetClientRect();
    const Integer top = (client.Height() - r.Height()) / 2;
    const Integer left = FAlignment == taRightJustify ? BoxSize + kCaptionGap : 1;
    const Integer right = FAlignment == taRightJustify ? client.Right : client.Right - BoxSize - kCaptionGap;
    return Rect(left, top, std::min(left + r.Width(), right), top + r.Height());
}

void TMoxCustomCheckBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->GetBrush()->SetColor(GetColor());
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(GetClientRect());

    TRect box = GetBoxRect();
    UINT state = FState == cbGrayed ? DFCS_BUTTON3STATE | DFCS_CHECKED : DFCS_BUTTONCHECK;
    if (FState == cbChecked)
        state |= DFCS_CHECKED;
    if (!GetEnabled())
        state |= DFCS_INACTIVE;
    if (FPressed)
        state |= DFCS_PUSHED;
    DrawFrameControl(canvas->GetHandle(), &box, DFC_BUTTON, state);

    const String caption = GetCaption();
    if (caption.empty())
        return;
    TRect text = CaptionRect();
    canvas->SetFont(GetFont());
    if (!GetEnabled())
        canvas->GetFont()->SetColor(clGrayText);
    canvas->GetBrush()->SetStyle(bsClear);
    DrawText(canvas->GetHandle(), caption.c_str(), -1, &text, DT_SINGLELINE | DT_LEFT | DT_VCENTER);
    if (Focused()) {
        const TRect frame = Rect(text.Left - 1, text.Top, text.Right + 1, text.Bottom);
        canvas->GetBrush()->SetStyle(bsSolid);
        canvas->DrawFocusRect(frame);
    }
}

void TMoxCustomCheckBox::DrawCheckBox()
{
    if (!HandleAllocated())
        return;
    const TRect box = GetBoxRect();
    InvalidateRect(GetHandle(), &box, FALSE);
    UpdateWindow(GetHandle());
}

void TMoxCustomCheckBox::WndProc(TMessage& Message)
{
    // The box answers the native check messages; setting the check this way
    // tells nobody, as on a native button.
    switch (Message.Msg) {
    case BM_GETCHECK:
        Message.Result = FState;
        return;
    case BM_SETCHECK:
        FState = Message.WParam == BST_CHECKED ? cbChecked
                 : Message.WParam == BST_INDETERMINATE ? cbGrayed
                                                        : cbUnchecked;
        DrawCheckBox();
        Message.Result = 0;
        return;
    default:
        inherited::WndProc(Message);
    }
}

void TMoxCustomCheckBox::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    if (Key)
        KeyProcess(Key);
}

void TMoxCustomCheckBox::KeyProcess(char& Key)
{
    if (Key != ' ')
        return;
    Key = '\0';
    UserToggle();
}

void TMoxCustomCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y)
{
    if (Button == mbLeft && GetEnabled()) {
        if (!Focused() && CanFocus())
            SetFocus();
        FPressed = true;
        DrawCheckBox();
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TMoxCustomCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y)
{
    if (Button == mbLeft && FPressed) {
        FPressed = false;
        DrawCheckBox();
        const TRect client = GetClientRect();
        if (PtInRect(&client, TPoint{X, Y})) {
            const LifetimeWatch alive(this);
            UserToggle();
            if (!alive)
                return;
        }
    }
    inherited::MouseUp(Button, Shift, X, Y);
}

void TMoxCustomCheckBox::CMCancelMode(TMessage& Message)
{
    inherited::CMCancelMode(Message);
    if (FPressed) {
        FPressed = false;
        DrawCheckBox();
    }
}

void TMoxCustomCheckBox::CMEnter(TMessage& Message)
{
    inherited::CMEnter(Message);
    Invalidate();
}

void TMoxCustomCheckBox::CMExit(TMessage& Message)
{
    inherited::CMExit(Message);
    Invalidate();
}

void TMoxCustomCheckBox::CMTextChanged(TMessage& Message)
{
    inherited::CMTextChanged(Message);
    Invalidate();
}

void TMoxCustomCheckBox::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    Invalidate();
}

void TMoxCustomCheckBox::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    Invalidate();
}

void TMoxCustomCheckBox::CMDialogChar(TMessage& Message)
{
    if (IsAccel(Message.WParam, GetCaption()) && CanFocus()) {
        SetFocus();
        if (Focused())
            UserToggle();
        Message.Result = 1;
        return;
    }
    inherited::CMDialogChar(Message);
}

void TMoxCustomCheckBox::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomCheckBox>& c)
{
    c.Property("ReadOnly", &TMoxCustomCheckBox::GetReadOnly, &TMoxCustomCheckBox::SetReadOnly, DefaultReadOnly);
    c.Property("OnChange", &TMoxCustomCheckBox::GetOnChange, &TMoxCustomCheckBox::SetOnChange);
    published::CustomCheckBox(c);
    c.Version(MoxVersion);
}

// ---------------------------------------------------------------- TMoxRadioBtn

TMoxRadioBtn::TMoxRadioBtn(TComponent* AOwner)
    : TRadioButton(AOwner)
{
}

void TMoxRadioBtn::CNCommand(TMessage& Message)
{
    // The native click (a press, Space, the focus arriving) checks nothing.
    if (FReadOnly && HIWORD(Message.WParam) == BN_CLICKED)
        return;
    inherited::CNCommand(Message);
}

void TMoxRadioBtn::RegisterProperties(TypInfo::ClassBuilder<TMoxRadioBtn>& c)
{
    c.Property("ReadOnly", &TMoxRadioBtn::GetReadOnly, &TMoxRadioBtn::SetReadOnly, DefaultReadOnly);
    c.Version(MoxVersion);
}

// ---------------------------------------------------------------- TMoxGroupBox

TMoxGroupBox::TMoxGroupBox(TComponent* AOwner)
    : TGroupBox(AOwner)
{
}

void TMoxGroupBox::RegisterProperties(TypInfo::ClassBuilder<TMoxGroupBox>& c) { c.Version(MoxVersion); }

// ---------------------------------------------------------------- TMoxCustomRadioGroup

TMoxCustomRadioGroup::TMoxCustomRadioGroup(TComponent* AOwner)
    : TRadioGroup(AOwner), FValues(new TStringList)
{
}

TMoxCustomRadioGroup::~TMoxCustomRadioGroup() { FValues->Free(); }

void TMoxCustomRadioGroup::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    UpdateTabStops();
}

void TMoxCustomRadioGroup::UpdateTabStops()
{
    const bool readOnly = GetReadOnly();
    for (Integer i = 0; i < GetButtonCount(); ++i)
        GetButtons(i)->SetTabStop(!readOnly && GetButtons(i)->GetChecked());
}

String TMoxCustomRadioGroup::GetButtonValue(Integer Index) const
{
    if (Index < 0)
        return String();
    if (Index < FValues->GetCount() && !(*FValues)[Index].empty())
        return (*FValues)[Index];
    if (Index < GetItems()->GetCount())
        return (*GetItems())[Index];
    return String();
}

void TMoxCustomRadioGroup::SetValue(const String& Value)
{
    if (Value != FValue)
        ChooseValue(Value);
}

void TMoxCustomRadioGroup::ChooseValue(const String& Value)
{
    const LifetimeWatch alive(this);
    {
        const ScopedValue setting(FSettingValue, true, alive);
        Integer chosen = -1;
        for (Integer i = 0; i < GetItems()->GetCount() && chosen < 0; ++i)
            if (GetButtonValue(i) == Value)
                chosen = i;
        SetItemIndex(chosen);
    }
    if (!alive || Value == FValue)
        return;
    FValue = Value;
    Change();
}

void TMoxCustomRadioGroup::Change()
{
    if (FOnChange)
        FOnChange(this);
}

void TMoxCustomRadioGroup::SetItemIndex(Integer Value)
{
    if (Value >= 0)
        FIsNull = false;
    inherited::SetItemIndex(Value);
}

void TMoxCustomRadioGroup::SetNull(bool Value)
{
    FIsNull = Value;
    if (!Value)
        return;
    inherited::SetItemIndex(-1);
    // No choice, and no value.
    if (!FValue.empty()) {
        FValue.clear();
        Change();
    }
}

void TMoxCustomRadioGroup::Click()
{
    if (GetItemIndex() >= 0)
        FIsNull = false;
    UpdateTabStops();
    if (FSettingValue)
        return;
    // OnClick may free the group.
    const LifetimeWatch alive(this);
    inherited::Click();
    if (alive && GetItemIndex() >= 0)
        SetValue(GetButtonValue(GetItemIndex()));
}

void TMoxCustomRadioGroup::Loaded()
{
    inherited::Loaded();
    // The form file chose the button by ItemIndex, without a click.
    if (GetItemIndex() >= 0)
        FValue = GetButtonValue(GetItemIndex());
}

void TMoxCustomRadioGroup::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomRadioGroup>& c)
{
    c.Property("ReadOnly", &TMoxCustomRadioGroup::GetReadOnly, &TMoxCustomRadioGroup::SetReadOnly, DefaultReadOnly);
    c.Property("OnChange", &TMoxCustomRadioGroup::GetOnChange, &TMoxCustomRadioGroup::SetOnChange);
    c.Version(MoxVersion);
}

void TMoxRadioGroup::RegisterProperties(TypInfo::ClassBuilder<TMoxRadioGroup>& c)
{
    c.Property("Values", &TMoxRadioGroup::GetValues, &TMoxRadioGroup::SetValues);
    c.Property("Value", &TMoxRadioGroup::GetValue, &TMoxRadioGroup::SetValue).Stored(&TMoxRadioGroup::IsValueStored);
}

// ---------------------------------------------------------------- TMoxCustomCheckGroup

TMoxGroupCheckBox::TMoxGroupCheckBox(TMoxCustomCheckGroup* Group)
    : TMoxCustomCheckBox(Group), FGroup(Group)
{
    SetEnabled(Group->GetEnabled());
    SetOnClick(TNotifyEvent(Group, &TMoxCustomCheckGroup::BoxClick));
}

bool TMoxGroupCheckBox::CanToggle() { return inherited::CanToggle() && FGroup->CanModify(); }

void TMoxGroupCheckBox::KeyPress(char& Key)
{
    FGroup->KeyPress(Key);
    if ((Key == '\b' || Key == ' ') && !FGroup->CanModify())
        Key = '\0';
    if (Key)
        inherited::KeyPress(Key);
}

void TMoxGroupCheckBox::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    if (Key)
        FGroup->KeyDown(Key, Shift);
}

TMoxCustomCheckGroup::TMoxCustomCheckGroup(TComponent* AOwner)
    : TMoxGroupBox(AOwner), FItems(new TStringList)
{
    FItems->SetOnChange(TNotifyEvent(this, &TMoxCustomCheckGroup::ItemsChanged));
}

TMoxCustomCheckGroup::~TMoxCustomCheckGroup()
{
    FItems->SetOnChange(TNotifyEvent());
    FItems->Free();
}

TMoxCustomCheckBox* TMoxCustomCheckGroup::GetBoxes(Integer Index) const
{
    if (Index < 0 || Index >= GetBoxCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FBoxes[size_t(Index)];
}

void TMoxCustomCheckGroup::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TMoxCustomCheckGroup::SetColumns(Integer Value)
{
    Value = std::clamp(Value, 1, MaxColumns);
    if (Value == FColumns)
        return;
    FColumns = Value;
    ArrangeBoxes();
}

void TMoxCustomCheckGroup::SetValue(Cardinal Value)
{
    if (Value == FValue && !FIsNull)
        return;
    FValue = Value;
    FIsNull = false;
    ShowValue();
    Change();
}

bool TMoxCustomCheckGroup::GetChecked(Integer Index) const
{
    return Index >= 0 && Index < MaxItems && !FIsNull && (FValue >> Index) & 1u;
}

void TMoxCustomCheckGroup::SetChecked(Integer Index, bool Value)
{
    if (Index < 0 || Index >= MaxItems)
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    const Cardinal bit = Cardinal(1) << Index;
    const Cardinal base = FIsNull ? 0 : FValue;
    SetValue(Value ? base | bit : base & ~bit);
}

void TMoxCustomCheckGroup::SetNull(bool Value)
{
    if (Value == FIsNull)
        return;
    FIsNull = Value;
    if (Value)
        FValue = 0;
    ShowValue();
    Change();
}

void TMoxCustomCheckGroup::Change()
{
    if (FOnChange)
        FOnChange(this);
}

void TMoxCustomCheckGroup::ItemsChanged(TObject*)
{
    if (!GetComponentState().Contains(csLoading))
        UpdateBoxes();
}

void TMoxCustomCheckGroup::UpdateBoxes()
{
    const Integer count = std::min(FItems->GetCount(), MaxItems);
    while (GetBoxCount() < count) {
        auto* box = new TMoxGroupCheckBox(this);
        FBoxes.push_back(box);
        box->SetParent(this);
    }
    while (GetBoxCount() > count) {
        TMoxGroupCheckBox* box = FBoxes.back();
        FBoxes.pop_back();
        box->Free();
    }
    for (Integer i = 0; i < count; ++i)
        FBoxes[size_t(i)]->SetCaption((*FItems)[i]);
    ShowValue();
    ArrangeBoxes();
}

void TMoxCustomCheckGroup::ShowValue()
{
    const ScopedValue updating(FUpdating, true, LifetimeWatch(this));
    for (Integer i = 0; i < GetBoxCount(); ++i)
        FBoxes[size_t(i)]->SetState(FIsNull ? cbGrayed : ((FValue >> i) & 1u) ? cbChecked : cbUnchecked);
}

void TMoxCustomCheckGroup::BoxClick(TObject* Sender)
{
    if (FUpdating)
        return;
    const auto it = std::find(FBoxes.begin(), FBoxes.end(), Sender);
    if (it == FBoxes.end())
        return;
    const Cardinal bit = Cardinal(1) << (it - FBoxes.begin());
    // A change out of the null state starts from no box checked; the bits
    // of the other boxes (and those without a box) stay.
    if (FIsNull) {
        FIsNull = false;
        FValue = 0;
    }
    FValue = (*it)->GetChecked() ? FValue | bit : FValue & ~bit;
    ShowValue();
    // OnClick may free the group.
    const LifetimeWatch alive(this);
    Click();
    if (alive)
        Change();
}

void TMoxCustomCheckGroup::ArrangeBoxes()
{
    ArrangeInColumns(std::vector<TWinControl*>(FBoxes.begin(), FBoxes.end()), FColumns);
}

void TMoxCustomCheckGroup::Loaded()
{
    inherited::Loaded();
    UpdateBoxes();
}

void TMoxCustomCheckGroup::Resize()
{
    ArrangeBoxes();
    inherited::Resize();
}

void TMoxCustomCheckGroup::CMEnabledChanged(TMessage& Message)
{
    inherited::CMEnabledChanged(Message);
    for (TMoxGroupCheckBox* box : FBoxes)
        box->SetEnabled(GetEnabled());
}

void TMoxCustomCheckGroup::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    ArrangeBoxes();
}

void TMoxCustomCheckGroup::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomCheckGroup>& c)
{
    using T = TMoxCustomCheckGroup;
    c.Property("Columns", &T::GetColumns, &T::SetColumns, DefaultColumns);
    c.Property("Items", &T::GetItems, &T::SetItems);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, DefaultReadOnly);
    c.Property("Value", &T::GetValue, &T::SetValue, DefaultValue);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxCustomCheckBox>();
    RegisterClass<TMoxRadioBtn>();
    RegisterClass<TMoxGroupBox>();
    RegisterClass<TMoxCustomRadioGroup>();
    RegisterClass<TMoxCustomCheckGroup>();
    RegisterClass<TMoxCheckBox>();
    RegisterClass<TMoxRadioGroup>();
    RegisterClass<TMoxCheckGroup>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
