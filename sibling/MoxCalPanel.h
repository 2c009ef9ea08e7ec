// A month calendar embedded in a form, made of the same parts as the
// pop-up calendar.
#pragma once

#include "sibling/MoxCalendar.h"
#include "sibling/MoxPanels.h"

namespace moxlyr {

// The pop-up calendar's keys, month title, days and today key on a panel
// that stays on the form. Date is the chosen day (0 while none is chosen:
// the calendar then shows today); the user chooses by clicking a day or a
// key of the calendar, or, with the focus on the panel, by the arrows,
// PageUp/PageDown (a month, with Ctrl a year), Home and End. OnChange fires
// whenever Date changed, by the user or by the program; OnAccept on a
// double click on a day. The parts are the panel's own and are not stored.
class TMoxCalPanel : public TMoxCustomPanel {
public:
    using inherited = TMoxCustomPanel;
    static constexpr vcl::Integer DefaultWidth = 190;
    static constexpr vcl::Integer DefaultHeight = 200;
    static constexpr bool DefaultTabStop = true;

    explicit TMoxCalPanel(vcl::TComponent* AOwner);

    vcl::TDateTime GetDate() const { return FChosen ? FCalendar.GetDate() : 0; }
    // The time of day of Value is kept as the user chooses other days; a
    // date outside the years 1 to 9999 counts as none.
    void SetDate(vcl::TDateTime Value);
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }
    const vcl::TNotifyEvent& GetOnAccept() const { return FOnAccept; }
    void SetOnAccept(const vcl::TNotifyEvent& Value) { FOnAccept = Value; }

    TMoxCalendarGrid* GetGrid() const { return FCalendar.GetGrid(); }
    vcl::String GetMonthText() const { return FCalendar.GetMonthText(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalPanel>& c);

protected:
    ~TMoxCalPanel() override = default;

    void AlignControls(vcl::TControl* AControl, vcl::TRect& Rect) override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    // The arrows move the day rather than the focus.
    void WMGetDlgCode(vcl::TMessage& Message) override;
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;
    // Fires OnChange.
    virtual void Change();

private:
    void UserChanged();

    bool FChosen = false;
    vcl::TNotifyEvent FOnChange;
    vcl::TNotifyEvent FOnAccept;
    TMoxMonthCalendar FCalendar{this, this};
};

}  // namespace moxlyr
