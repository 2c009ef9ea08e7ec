// The pop-up calendar: its month grid, the form, the component an
// application links to its calendar edits, and the routines that show a
// calendar for a date.
#pragma once

#include "sibling/MoxPopup.h"
#include "sibling/MoxTypes.h"
#include "sibling/Moxlyr_rs_cal.h"
#include "vcl/controls/Buttons.h"
#include "vcl/controls/StdCtrls.h"

#include <functional>
#include <vector>

namespace moxlyr {

// Six weeks of days under a row of weekday names, starting on the locale's
// first day of the week: the chosen day highlighted, today framed, the days
// of the months before and after in grey. A click chooses a day (moving to
// its month); a double click accepts it. Days count as whole day numbers
// (TDateTime without the time).
class TMoxCalendarGrid : public vcl::TGraphicControl {
public:
    using inherited = vcl::TGraphicControl;

    explicit TMoxCalendarGrid(vcl::TComponent* AOwner);

    vcl::Integer GetDay() const { return FDay; }
    void SetDay(vcl::Integer Value);
    // The cell of a day among the six weeks shown; empty when not shown.
    vcl::TRect GetDayRect(vcl::Integer Day);
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }
    const vcl::TNotifyEvent& GetOnAccept() const { return FOnAccept; }
    void SetOnAccept(const vcl::TNotifyEvent& Value) { FOnAccept = Value; }

protected:
    ~TMoxCalendarGrid() override = default;
    void Paint() override;
    void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X, vcl::Integer Y) override;
    void DblClick() override;

private:
    // The first day shown, and whether a day lies in the shown month.
    vcl::Integer FirstShown() const;
    bool InMonth(vcl::Integer Day) const;
    vcl::Integer HeaderHeight() const;
    // The day under a point of the grid, or false outside the days.
    bool DayAt(vcl::TPoint Point, vcl::Integer& Day);

    vcl::Integer FDay;
    vcl::TNotifyEvent FOnChange;
    vcl::TNotifyEvent FOnAccept;
};

// The parts of a month calendar and how they work together, for the pop-up
// and for the calendar embedded in a form: above the days the keys
// "KeyPrevYear" and "KeyPrevMonth", the month's title and the keys
// "KeyNextMonth" and "KeyNextYear", below them "KeyToday". The parts are
// components of Owner on Parent. The navigation keys (NavigateKey) move a
// day or a week with the arrows, a month with PageUp/PageDown and a year
// with Ctrl, to the month's first or last day with Home and End; moving a
// month keeps the day, or takes the month's last day when it has fewer.
class TMoxMonthCalendar {
public:
    TMoxMonthCalendar(vcl::TComponent* Owner, vcl::TWinControl* Parent);
    TMoxMonthCalendar(const TMoxMonthCalendar&) = delete;
    TMoxMonthCalendar& operator=(const TMoxMonthCalendar&) = delete;

    // Lays the parts out inside Area of the parent's client area.
    void Arrange(const vcl::TRect& Area);

    TMoxCalendarGrid* GetGrid() const { return FGrid; }
    vcl::String GetMonthText() const;
    // The chosen day with the time of day of the date last given. A date of
    // 0 (no date), or one outside the years 1 to 9999, shows today.
    void SetDate(vcl::TDateTime Value);
    vcl::TDateTime GetDate() const;
    // Chooses and shows a day, without OnChange.
    void ShowDay(vcl::Integer Day);
    // Moves the chosen day by days or by months; false (and a beep) when
    // that leaves the years 1 to 9999.
    bool MoveDays(vcl::Integer Days);
    bool MoveMonths(vcl::Integer Months);
    // True when Key is one of the navigation keys (and has been acted on).
    bool NavigateKey(vcl::Word Key, vcl::TShiftState Shift);

    // After the user chose another day (a key, a click on a day or a key
    // of the calendar), and after a double click on a day.
    std::function<void()> OnChange;
    std::function<void()> OnAccept;

private:
    void NavClick(vcl::Integer Months);
    void Changed();

    TMoxCalendarGrid* FGrid;
    vcl::TLabel* FMonthLabel;
    std::vector<vcl::TSpeedButton*> FMonthKeys;  // previous year, previous month, next month, next year
    vcl::TSpeedButton* FTodayKey;
    vcl::TDateTime FTime = 0;
};

// A calendar the user works by mouse or keyboard: the arrows move a day or
// a week, PageUp/PageDown a month and Ctrl+PageUp/Ctrl+PageDown a year
// (keeping the day, or the month's last day when it has fewer), Home and
// End go to the month's first and last day; the buttons "KeyPrevYear",
// "KeyPrevMonth", "KeyNextMonth", "KeyNextYear" and "KeyToday" do the same
// by mouse. Enter or a double click on a day accepts, Esc, a click outside
// or another window cancel. The time of day of the date given is kept.
class TMoxCalendarForm : public TMoxPopupForm {
public:
    using inherited = TMoxPopupForm;

    static constexpr vcl::Integer FormWidth = 202;
    static constexpr vcl::Integer FormHeight = 272;

    TMoxCalendarForm(vcl::TComponent* AOwner, const vcl::String& Title);

    // A date of 0 (no date) opens on today.
    void SetDate(vcl::TDateTime Value) { FCalendar.SetDate(Value); }
    vcl::TDateTime GetDate() const { return FCalendar.GetDate(); }
    TMoxCalendarGrid* GetGrid() const { return FCalendar.GetGrid(); }
    vcl::String GetMonthText() const { return FCalendar.GetMonthText(); }

    // Moves the chosen day by days or by months; false (and a beep) when
    // that leaves the years 1 to 9999.
    bool MoveDays(vcl::Integer Days) { return FCalendar.MoveDays(Days); }
    bool MoveMonths(vcl::Integer Months) { return FCalendar.MoveMonths(Months); }

protected:
    ~TMoxCalendarForm() override = default;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;

private:
    TMoxMonthCalendar FCalendar{this, this};
};

// A calendar an application drops on a form and links to its calendar
// edits: they set Date and Title before it pops up and take Date when the
// user confirmed. OnBeforeConvert is handed to a linked edit, which runs it
// before it converts typed text; Glyph, when set, is the picture the edit's
// button shows.
class TMoxCalendar : public TMoxPopupComponent {
public:
    using inherited = TMoxPopupComponent;

    explicit TMoxCalendar(vcl::TComponent* AOwner);

    vcl::TDateTime GetDate() const { return FDate; }
    void SetDate(vcl::TDateTime Value) { FDate = Value; }
    vcl::String GetTitle() const { return FTitle; }
    void SetTitle(const vcl::String& Value) { FTitle = Value; }
    const TMoxConvertEvent& GetOnBeforeConvert() const { return FOnBeforeConvert; }
    void SetOnBeforeConvert(const TMoxConvertEvent& Value) { FOnBeforeConvert = Value; }

    // Shows the calendar on Date, centred on the screen or with its top-left
    // corner at the screen point; true, with the chosen day in Date, when
    // the user confirmed. Date is left alone otherwise.
    bool Execute() { return Show(nullptr); }
    bool ExecutePos(vcl::Integer X, vcl::Integer Y);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalendar>& c);

protected:
    ~TMoxCalendar() override = default;

private:
    bool Show(const vcl::TPoint* At);
    bool IsTitleStored() const { return FTitle != rsDefCalCaption; }

    vcl::TDateTime FDate = 0;
    vcl::String FTitle;
    TMoxConvertEvent FOnBeforeConvert;
};

// Show a calendar titled Title on Date (today for 0), centred on the
// screen or with its top-left corner at (X, Y) kept on the screen; true,
// with the chosen date in Date, when the user confirmed; false, with Date
// untouched, when they cancelled.
bool DisplayCalendar(const vcl::String& Title, vcl::TDateTime& Date);
bool DisplayCalendarPos(const vcl::String& Title, vcl::TDateTime& Date, vcl::Integer X, vcl::Integer Y);

}  // namespace moxlyr
