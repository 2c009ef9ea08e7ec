#include "vcl/controls/ExtCtrls.h"

#include "vcl/controls/Forms.h"
#include "vcl/controls/PublishedSets.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace vcl {

namespace {

const auto& kBevelCut = TypInfo::RegisterEnum<TBevelCut>("TBevelCut", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});

// The colours of a bevel: light above and left when raised, dark when lowered.
void BevelColors(TBevelCut Bevel, TColor& TopColor, TColor& BottomColor)
{
    TopColor = Bevel == bvLowered ? clBtnShadow : clBtnHighlight;
    BottomColor = Bevel == bvLowered ? clBtnHighlight : clBtnShadow;
}

}  // namespace

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width)
{
    Canvas->GetPen()->SetWidth(1);
    // The corners: top-left and top-right belong to the top colour, bottom-
    // left and bottom-right to the bottom colour, as the VCL draws them.
    --Rect.Bottom;
    --Rect.Right;
    for (; Width > 0; --Width) {
        Canvas->GetPen()->SetColor(TopColor);
        Canvas->Polyline({{Rect.Left, Rect.Bottom}, {Rect.Left, Rect.Top}, {Rect.Right, Rect.Top}});
        Canvas->GetPen()->SetColor(BottomColor);
        Canvas->Polyline({{Rect.Right, Rect.Top}, {Rect.Right, Rect.Bottom}, {Rect.Left - 1, Rect.Bottom}});
        Rect = {Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
    }
    ++Rect.Bottom;
    ++Rect.Right;
}

// ---------------------------------------------------------------- TCustomPanel

TCustomPanel::TCustomPanel(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                     csReplicatable};
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value)
{
    if (Value == FBevelInner)
        return;
    FBevelInner = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value)
{
    if (Value == FBevelOuter)
        return;
    FBevelOuter = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int32_t Value)
{
    Value = std::max(Value, 1);
    if (Value == FBevelWidth)
        return;
    FBevelWidth = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderWidth(int32_t Value)
{
    Value = std::max(Value, 0);
    if (Value == FBorderWidth)
        return;
    FBorderWidth = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    RecreateWnd();
}

void TCustomPanel::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // A single border is the 3-D client edge, as with Ctl3D on.
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

int32_t TCustomPanel::FrameWidth() const
{
    int32_t w = FBorderWidth;
    if (FBevelOuter != bvNone)
        w += FBevelWidth;
    if (FBevelInner != bvNone)
        w += FBevelWidth;
    return w;
}

void TCustomPanel::AlignControls(TControl* AControl, TRect& Rect)
{
    const int32_t f = FrameWidth();
    Rect = {Rect.Left + f, Rect.Top + f, Rect.Right - f, Rect.Bottom - f};
    TCustomControl::AlignControls(AControl, Rect);
}

void TCustomPanel::CMTextChanged(TMessage& Message)
{
    TCustomControl::CMTextChanged(Message);
    Invalidate();
}

void TCustomPanel::Paint()
{
    TCanvas* canvas = GetCanvas();
    TRect r = GetClientRect();
    TColor top, bottom;
    if (FBevelOuter != bvNone) {
        BevelColors(FBevelOuter, top, bottom);
        Frame3D(canvas, r, top, bottom, FBevelWidth);
    }
    Frame3D(canvas, r, GetColor(), GetColor(), FBorderWidth);
    if (FBevelInner != bvNone) {
        BevelColors(FBevelInner, top, bottom);
        Frame3D(canvas, r, top, bottom, FBevelWidth);
    }
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(r);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->SetFont(GetFont());
    // One line, centred vertically on the client area.
    const int32_t h = canvas->TextHeight("W");
    r.Top = (r.Top + r.Bottom - h) / 2;
    r.Bottom = r.Top + h;
    static constexpr UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    const String caption = GetCaption();
    DrawText(canvas->GetHandle(), caption.c_str(), -1, &r, DT_EXPANDTABS | DT_VCENTER | kAlignments[FAlignment]);
}

void TCustomPanel::RegisterProperties(TypInfo::ClassBuilder<TCustomPanel>&) {}

// TCustomPanel keeps its properties protected, as in the VCL, so that the
// panels built on it publish only what they choose; TPanel publishes them.
void TPanel::RegisterProperties(TypInfo::ClassBuilder<TPanel>& c) { published::CustomPanel(c); }

// ---------------------------------------------------------------- TCustomRadioGroup

TGroupButton::TGroupButton(TCustomRadioGroup* Group)
    : TRadioButton(Group), FGroup(Group)
{
    SetVisible(false);
    SetEnabled(Group->GetEnabled());
    SetParentShowHint(false);
    SetOnClick(TNotifyEvent(Group, &TCustomRadioGroup::ButtonClick));
}

void TGroupButton::CNCommand(TMessage& Message)
{
    // The group may refuse the choice (a read-only group, a dataset that
    // cannot go into edit mode): the click changes nothing.
    if (HIWORD(Message.WParam) == BN_CLICKED && !FGroup->CanModify())
        return;
    inherited::CNCommand(Message);
}

void TGroupButton::KeyPress(char& Key)
{
    FGroup->KeyPress(Key);
    if ((Key == '\b' || Key == ' ') && !FGroup->CanModify())
        Key = '\0';
    if (Key)
        inherited::KeyPress(Key);
}

void TGroupButton::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    if (Key)
        FGroup->KeyDown(Key, Shift);
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(new TStringList)
{
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    FItems->SetOnChange(TNotifyEvent(this, &TCustomRadioGroup::ItemsChanged));
}

TCustomRadioGroup::~TCustomRadioGroup()
{
    FItems->SetOnChange(TNotifyEvent());
    FItems->Free();
}

TRadioButton* TCustomRadioGroup::GetButtons(int32_t Index) const
{
    if (Index < 0 || Index >= GetButtonCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FButtons[size_t(Index)];
}

void TCustomRadioGroup::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TCustomRadioGroup::SetColumns(int32_t Value)
{
    Value = std::clamp(Value, 1, MaxColumns);
    if (Value == FColumns)
        return;
    FColumns = Value;
    ArrangeButtons();
    Invalidate();
}

void TCustomRadioGroup::SetItemIndex(int32_t Value)
{
    // While the form is read, Items may still follow: Loaded checks the button.
    if (GetComponentState().Contains(csLoading)) {
        FItemIndex = Value;
        return;
    }
    Value = std::clamp(Value, -1, GetButtonCount() - 1);
    if (Value == FItemIndex)
        return;
    if (FItemIndex >= 0 && FItemIndex < GetButtonCount())
        FButtons[size_t(FItemIndex)]->SetChecked(false);
    FItemIndex = Value;
    // The new button's click runs ButtonClick, which fires OnClick.
    if (FItemIndex >= 0)
        FButtons[size_t(FItemIndex)]->SetChecked(true);
}

void TCustomRadioGroup::SetItems(TStrings* Value) { FItems->Assign(Value); }

void TCustomRadioGroup::ItemsChanged(TObject*)
{
    if (!GetComponentState().Contains(csLoading))
        UpdateButtons();
}

void TCustomRadioGroup::ButtonClick(TObject* Sender)
{
    if (FUpdating)
        return;
    const auto it = std::find(FButtons.begin(), FButtons.end(), Sender);
    if (it == FButtons.end())
        return;
    FItemIndex = int32_t(it - FButtons.begin());
    Click();
}

void TCustomRadioGroup::UpdateButtons()
{
    const ScopedValue updating(FUpdating, true);
    const int32_t count = FItems->GetCount();
    while (GetButtonCount() < count) {
        auto* button = new TGroupButton(this);
        FButtons.push_back(button);
        button->SetParent(this);
    }
    while (GetButtonCount() > count) {
        TGroupButton* button = FButtons.back();
        FButtons.pop_back();
        button->Free();
    }
    for (int32_t i = 0; i < count; ++i)
        FButtons[size_t(i)]->SetCaption((*FItems)[i]);
    FItemIndex = std::min(FItemIndex, count - 1);
    for (int32_t i = 0; i < count; ++i)
        FButtons[size_t(i)]->SetChecked(i == FItemIndex);
    ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons()
{
    ArrangeInColumns(std::vector<TWinControl*>(FButtons.begin(), FButtons.end()), FColumns);
    for (TGroupButton* button : FButtons)
        button->SetVisible(true);
}

void TCustomRadioGroup::Loaded()
{
    TCustomGroupBox::Loaded();
    UpdateButtons();
}

void TCustomRadioGroup::Resize()
{
    ArrangeButtons();
    TCustomGroupBox::Resize();
}

void TCustomRadioGroup::CMEnabledChanged(TMessage& Message)
{
    TCustomGroupBox::CMEnabledChanged(Message);
    for (TGroupButton* button : FButtons)
        button->SetEnabled(GetEnabled());
}

void TCustomRadioGroup::CMFontChanged(TMessage& Message)
{
    TCustomGroupBox::CMFontChanged(Message);
    ArrangeButtons();
}

void TCustomRadioGroup::UpdateFocus()
{
    TCustomForm* form = GetParentForm(this);
    if (!form || FItemIndex < 0)
        return;
    TWinControl* active = form->GetActiveControl();
    TGroupButton* checked = FButtons[size_t(FItemIndex)];
    if (active && active != checked && ContainsControl(active) && checked->CanFocus())
        checked->SetFocus();
}

void TCustomRadioGroup::RegisterProperties(TypInfo::ClassBuilder<TCustomRadioGroup>&) {}

void TRadioGroup::RegisterProperties(TypInfo::ClassBuilder<TRadioGroup>& c) { published::CustomRadioGroup(c); }

// ---------------------------------------------------------------- TTimer

namespace {

// The running timers by the id SetTimer gave them.
std::unordered_map<UINT_PTR, TTimer*>& RunningTimers()
{
    static std::unordered_map<UINT_PTR, TTimer*> timers;
    return timers;
}

}  // namespace

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TTimer::~TTimer()
{
    FEnabled = false;
    UpdateTimer();
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(Cardinal Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& Value)
{
    FOnTimer = Value;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    if (FTimerId) {
        KillTimer(nullptr, FTimerId);
        RunningTimers().erase(FTimerId);
        FTimerId = 0;
    }
    if (FInterval == 0 || !FEnabled || !FOnTimer)
        return;
    FTimerId = SetTimer(nullptr, 0, FInterval, &TTimer::TimerProc);
    if (!FTimerId)
        throw EOutOfResources("Not enough timers available");
    RunningTimers()[FTimerId] = this;
}

void TTimer::TimerProc(HWND, UINT, UINT_PTR Id, DWORD)
{
    auto it = RunningTimers().find(Id);
    if (it == RunningTimers().end())
        return;
    TTimer* timer = it->second;
    // As the VCL's timer window does, an exception from OnTimer goes to the
    // application's handler instead of unwinding the message loop. The
    // handler may have freed the timer, which then is no sender any more.
    try {
        timer->Timer();
    } catch (...) {
        if (!Application)
            throw;
        Application->HandleException(RunningTimers().count(Id) ? timer : nullptr);
    }
}

void TTimer::Timer()
{
    if (FOnTimer)
        FOnTimer(this);
}

void TTimer::RegisterProperties(TypInfo::ClassBuilder<TTimer>& c)
{
    c.Property("Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled, DefaultEnabled);
    c.Property("Interval", &TTimer::GetInterval, &TTimer::SetInterval, DefaultInterval);
    c.Property("OnTimer", &TTimer::GetOnTimer, &TTimer::SetOnTimer);
}

namespace {

// The form reader creates these classes by name.
[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TPanel>();
    RegisterClass<TRadioGroup>();
    RegisterClass<TTimer>();
    return true;
}();

}  // namespace

}  // namespace vcl
