#include "sibling/MoxCalPanel.h"

#include "vcl/controls/PublishedSets.h"
#include "vcl/win32/WinApi.h"

namespace moxlyr {

using namespace vcl;

TMoxCalPanel::TMoxCalPanel(TComponent* AOwner) : TMoxCustomPanel(AOwner)
{
    // No caption of its own (a panel would take its name) and no controls
    // dropped on it: the calendar fills it.
    SetControlStyle(GetControlStyle().Exclude(csSetCaption).Exclude(csAcceptsControls));
    SetBevelOuter(bvLowered);
    SetTabStop(DefaultTabStop);
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    FCalendar.OnChange = [this] { UserChanged(); };
    FCalendar.OnAccept = [this] {
        if (FOnAccept)
            FOnAccept(this);
    };
}

void TMoxCalPanel::SetDate(TDateTime Value)
{
    const TDateTime before = GetDate();
    FCalendar.SetDate(Value);
    FChosen = FCalendar.GetDate() == Value;  // else none, shown as today
    if (GetDate() != before)
        Change();
}

void TMoxCalPanel::UserChanged()
{
    FChosen = true;
    // A day or key clicked leaves the keyboard with the calendar, as it
    // would with a calendar control of the system.
    const LifetimeWatch alive(this);
    if (!Focused() && !GetComponentState().Contains(csDesigning) && CanFocus())
        SetFocus();  // the control that loses the focus runs its OnExit
    if (alive)
        Change();
}

void TMoxCalPanel::Change()
{
    if (FOnChange)
        FOnChange(this);
}

void TMoxCalPanel::AlignControls(TControl* AControl, TRect& Rect)
{
    inherited::AlignControls(AControl, Rect);
    FCalendar.Arrange(Rect);
}

void TMoxCalPanel::KeyDown(Word& Key, TShiftState Shift)
{
    if (FCalendar.NavigateKey(Key, Shift)) {
        Key = 0;
        return;
    }
    inherited::KeyDown(Key, Shift);
}

void TMoxCalPanel::WMGetDlgCode(TMessage& Message)
{
    inherited::WMGetDlgCode(Message);
    Message.Result |= DLGC_WANTARROWS;
}

void TMoxCalPanel::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TMoxCalPanel::RegisterProperties(TypInfo::ClassBuilder<TMoxCalPanel>& c)
{
    using T = TMoxCalPanel;
    c.Property("Date", &T::GetDate, &T::SetDate).TypeName("TDateTime");
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnAccept", &T::GetOnAccept, &T::SetOnAccept);
    published::CustomPanel(c, {"Alignment", "BevelOuter", "FullRepaint", "TabStop", "OnClick", "OnDblClick"});
    c.Property("BevelOuter", &T::GetBevelOuter, &T::SetBevelOuter, bvLowered);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, DefaultTabStop);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxCalPanel>(), true);

}  // namespace

}  // namespace moxlyr
