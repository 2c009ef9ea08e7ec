#include "sibling/MoxCalendar.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/WinGdi.h"

#include <algorithm>
#include <cmath>

namespace moxlyr {

using namespace vcl;

namespace {

constexpr Integer kWeeks = 6;
constexpr Integer kDaysShown = kWeeks * 7;
// The day numbers of 0001-01-01 and 9999-12-31.
constexpr Integer kFirstDay = -693593;
constexpr Integer kLastDay = 2958465;

bool InRange(Integer Day) { return Day >= kFirstDay && Day <= kLastDay; }

Integer Today() { return Integer(std::trunc(vcl::Date())); }

// The weekday the calendar starts with, counted from Sunday (0).
Integer StartWeekday() { return (FirstDayOfWeek + 1) % 7; }

}  // namespace

// ---------------------------------------------------------------- TMoxCalendarGrid

TMoxCalendarGrid::TMoxCalendarGrid(TComponent* AOwner)
    : TGraphicControl(AOwner), FDay(Today())
{
    SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 7 * 24, 18 + kWeeks * 20);
}

void TMoxCalendarGrid::SetDay(Integer Value)
{
    if (Value == FDay || !InRange(Value))
        return;
    FDay = Value;
    Invalidate();
}

Integer TMoxCalendarGrid::FirstShown() const
{
    Word year, month, day;
    DecodeDate(FDay, year, month, day);
    const auto first = Integer(EncodeDate(year, month, 1));
    const Integer weekday = DayOfWeek(first) - 1;
    return first - (weekday - StartWeekday() + 7) % 7;
}

bool TMoxCalendarGrid::InMonth(Integer Day) const
{
    Word y1, m1, d1, y2, m2, d2;
    DecodeDate(Day, y1, m1, d1);
    DecodeDate(FDay, y2, m2, d2);
    return y1 == y2 && m1 == m2;
}

Integer TMoxCalendarGrid::HeaderHeight() const { return FontLineHeight(GetFont()) + 4; }

TRect TMoxCalendarGrid::GetDayRect(Integer Day)
{
    const Integer index = Day - FirstShown();
    if (index < 0 || index >= kDaysShown)
        return Rect(0, 0, 0, 0);
    const Integer header = HeaderHeight();
    const Integer width = GetWidth() / 7;
    const Integer height = (GetHeight() - header) / kWeeks;
    const Integer column = index % 7, row = index / 7;
    return Rect(column * width, header + row * height, (column + 1) * width, header + (row + 1) * height);
}

bool TMoxCalendarGrid::DayAt(TPoint Point, Integer& Day)
{
    const Integer first = FirstShown();
    for (Integer d = first; d < first + kDaysShown; ++d) {
        const TRect cell = GetDayRect(d);
        if (PtInRect(&cell, Point)) {
            Day = d;
            return InRange(d);
        }
    }
    return false;
}

void TMoxCalendarGrid::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const Integer header = HeaderHeight();
    const Integer width = GetWidth() / 7;
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clWindow);
    canvas->FillRect(GetClientRect());
    canvas->GetBrush()->SetColor(clBtnFace);
    canvas->FillRect(Rect(0, 0, GetWidth(), header));

    canvas->GetBrush()->SetStyle(bsClear);
    for (Integer column = 0; column < 7; ++column) {
        TRect cell = Rect(column * width, 0, (column + 1) * width, header);
        const String& name = ShortDayNames[(StartWeekday() + column) % 7];
        canvas->GetFont()->SetColor(clBtnText);
        DrawText(canvas->GetHandle(), name.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    const Integer first = FirstShown();
    const Integer today = Today();
    for (Integer d = first; d < first + kDaysShown; ++d) {
        if (!InRange(d))
            continue;
        TRect cell = GetDayRect(d);
        Word year, month, day;
        DecodeDate(d, year, month, day);
        const String text = IntToStr(day);
        if (d == FDay) {
            canvas->GetBrush()->SetStyle(bsSolid);
            canvas->GetBrush()->SetColor(clHighlight);
            canvas->FillRect(Rect(cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1));
            canvas->GetFont()->SetColor(clHighlightText);
        } else {
            canvas->GetFont()->SetColor(InMonth(d) ? clWindowText : clGrayText);
        }
        canvas->GetBrush()->SetStyle(bsClear);
        DrawText(canvas->GetHandle(), text.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (d == today) {
            canvas->GetBrush()->SetStyle(bsSolid);
            canvas->GetBrush()->SetColor(clRed);
            canvas->FrameRect(cell);
        }
    }
}

void TMoxCalendarGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y)
{
    Integer day = 0;
    if (Button == mbLeft && DayAt(TPoint{X, Y}, day) && day != FDay) {
        SetDay(day);
        const LifetimeWatch alive(this);
        if (FOnChange)
            FOnChange(this);
        if (!alive)  // the handler freed the calendar
            return;
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TMoxCalendarGrid::DblClick()
{
    // The first press of the double click chose the day.
    inherited::DblClick();
    if (FOnAccept)
        FOnAccept(this);
}

// ---------------------------------------------------------------- TMoxMonthCalendar

namespace {

constexpr Integer kMargin = 4;
constexpr Integer kNavSize = 22;
constexpr Integer kTodayWidth = 72;

}  // namespace

TMoxMonthCalendar::TMoxMonthCalendar(TComponent* Owner, TWinControl* Parent)
{
    // Every part exists before any is placed on the parent, whose layout
    // (Arrange) may run as soon as the first one arrives.
    struct Nav {
        const char* Name;
        const char* Caption;
        Integer Months;
    };
    const Nav navs[] = {
        {"KeyPrevYear", "\xAB", -12},
        {"KeyPrevMonth", "\x8B", -1},
        {"KeyNextMonth", "\x9B", 1},
        {"KeyNextYear", "\xBB", 12},
    };
    for (const Nav& nav : navs) {
        const Integer months = nav.Months;
        FMonthKeys.push_back(NewPopupKey(Owner, nullptr, nav.Name, nav.Caption, true,
                                         TNotifyEvent([this, months](TObject*) { NavClick(months); })));
    }

    FMonthLabel = new TLabel(Owner);
    FMonthLabel->SetName("MonthLabel");
    FMonthLabel->SetAutoSize(false);
    FMonthLabel->SetAlignment(taCenter);
    FMonthLabel->SetLayout(tlCenter);
    FMonthLabel->GetFont()->SetStyle(TFontStyles{fsBold});

    FGrid = new TMoxCalendarGrid(Owner);
    FGrid->SetName("Days");
    FGrid->SetOnChange(TNotifyEvent([this](TObject*) {
        ShowDay(FGrid->GetDay());
        Changed();
    }));
    FGrid->SetOnAccept(TNotifyEvent([this](TObject*) {
        if (OnAccept)
            OnAccept();
    }));

    FTodayKey = NewPopupKey(Owner, nullptr, "KeyToday", rsCalToday, false,
                            TNotifyEvent([this](TObject*) { NavClick(0); }));
    ShowDay(FGrid->GetDay());
    for (TControl* part : std::initializer_list<TControl*>{FMonthKeys[0], FMonthKeys[1], FMonthKeys[2], FMonthKeys[3],
                                                           FMonthLabel, FGrid, FTodayKey})
        part->SetParent(Parent);
}

void TMoxMonthCalendar::Arrange(const TRect& Area)
{
    const Integer left = Area.Left + kMargin, top = Area.Top + kMargin;
    const Integer width = Area.Width() - 2 * kMargin;
    const Integer lefts[] = {left, left + kNavSize + 2, left + width - 2 * kNavSize - 2, left + width - kNavSize};
    for (size_t i = 0; i < FMonthKeys.size(); ++i)
        FMonthKeys[i]->SetBounds(lefts[i], top, kNavSize, kNavSize);
    const Integer labelInset = 2 * kNavSize + 4;
    FMonthLabel->SetBounds(left + labelInset, top, width - 2 * labelInset, kNavSize);
    const Integer gridTop = top + kNavSize + kMargin;
    const Integer bottomTop = Area.Bottom - kMargin - kNavSize;
    FGrid->SetBounds(left, gridTop, width, bottomTop - kMargin - gridTop);
    FTodayKey->SetBounds(Area.Left + (Area.Width() - kTodayWidth) / 2, bottomTop, kTodayWidth, kNavSize);
}

String TMoxMonthCalendar::GetMonthText() const { return FMonthLabel->GetCaption(); }

void TMoxMonthCalendar::SetDate(TDateTime Value)
{
    const TDateTime day = std::trunc(Value);
    if (Value == 0 || !std::isfinite(Value) || day < kFirstDay || day > kLastDay) {
        FTime = 0;
        ShowDay(Today());
        return;
    }
    FTime = std::fabs(Value - day);
    ShowDay(Integer(day));
}

TDateTime TMoxMonthCalendar::GetDate() const
{
    const Integer day = FGrid->GetDay();
    return day >= 0 ? day + FTime : day - FTime;
}

void TMoxMonthCalendar::ShowDay(Integer Day)
{
    FGrid->SetDay(Day);
    Word year, month, day;
    DecodeDate(FGrid->GetDay(), year, month, day);
    FMonthLabel->SetCaption(LongMonthNames[month - 1] + " " + IntToStr(year));
}

bool TMoxMonthCalendar::MoveDays(Integer Days)
{
    const Integer target = FGrid->GetDay() + Days;
    if (!InRange(target)) {
        MessageBeep(0);
        return false;
    }
    ShowDay(target);
    return true;
}

bool TMoxMonthCalendar::MoveMonths(Integer Months)
{
    Word year, month, day;
    DecodeDate(FGrid->GetDay(), year, month, day);
    const Integer total = Integer(year) * 12 + (month - 1) + Months;
    const Integer newYear = total / 12;
    if (total < 0 || newYear < 1 || newYear > 9999) {
        MessageBeep(0);
        return false;
    }
    const auto newMonth = Word(total % 12 + 1);
    // A day the new month lacks becomes its last day (29 February + a year
    // is 28 February).
    const Word lastDay = MonthDays[IsLeapYear(Word(newYear))][newMonth - 1];
    ShowDay(Integer(EncodeDate(Word(newYear), newMonth, std::min(day, lastDay))));
    return true;
}

bool TMoxMonthCalendar::NavigateKey(Word Key, TShiftState Shift)
{
    const bool ctrl = Shift.Contains(ssCtrl);
    Word year, month, day;
    DecodeDate(FGrid->GetDay(), year, month, day);
    bool moved = false;
    switch (Key) {
    case VK_LEFT: moved = MoveDays(-1); break;
    case VK_RIGHT: moved = MoveDays(1); break;
    case VK_UP: moved = MoveDays(-7); break;
    case VK_DOWN: moved = MoveDays(7); break;
    case VK_PRIOR: moved = MoveMonths(ctrl ? -12 : -1); break;
    case VK_NEXT: moved = MoveMonths(ctrl ? 12 : 1); break;
    case VK_HOME: moved = MoveDays(1 - day); break;
    case VK_END: moved = MoveDays(MonthDays[IsLeapYear(year)][month - 1] - day); break;
    default: return false;
    }
    if (moved)
        Changed();
    return true;
}

void TMoxMonthCalendar::NavClick(Integer Months)
{
    if (Months == 0)
        ShowDay(Today());
    else if (!MoveMonths(Months))
        return;
    Changed();
}

void TMoxMonthCalendar::Changed()
{
    if (OnChange)
        OnChange();
}

// ---------------------------------------------------------------- TMoxCalendarForm

TMoxCalendarForm::TMoxCalendarForm(TComponent* AOwner, const String& Title)
    : TMoxPopupForm(AOwner, Title, FormWidth, FormHeight)
{
    SetName("MoxCalendarForm");
    HandleNeeded();
    FCalendar.Arrange(GetClientRect());
    FCalendar.OnAccept = [this] { Accept(); };
}

void TMoxCalendarForm::KeyDown(Word& Key, TShiftState Shift)
{
    if (FCalendar.NavigateKey(Key, Shift) || Key == VK_RETURN) {
        if (Key == VK_RETURN)
            Accept();
        Key = 0;
        return;
    }
    inherited::KeyDown(Key, Shift);
}

// ---------------------------------------------------------------- showing a calendar

namespace {

bool ShowCalendar(const String& Title, TDateTime& Date, const TPoint* At)
{
    Owned<TMoxCalendarForm> form(new TMoxCalendarForm(nullptr, Title));
    form->SetDate(Date);
    if (!form->Run(At))
        return false;
    Date = form->GetDate();
    return true;
}

}  // namespace

bool DisplayCalendar(const String& Title, TDateTime& Date) { return ShowCalendar(Title, Date, nullptr); }

bool DisplayCalendarPos(const String& Title, TDateTime& Date, Integer X, Integer Y)
{
    const TPoint at{X, Y};
    return ShowCalendar(Title, Date, &at);
}

TMoxCalendar::TMoxCalendar(TComponent* AOwner)
    : TMoxPopupComponent(AOwner), FTitle(rsDefCalCaption)
{
}

bool TMoxCalendar::ExecutePos(Integer X, Integer Y)
{
    const TPoint at{X, Y};
    return Show(&at);
}

bool TMoxCalendar::Show(const TPoint* At) { return ShowCalendar(FTitle, FDate, At); }

void TMoxCalendar::RegisterProperties(TypInfo::ClassBuilder<TMoxCalendar>& c)
{
    c.Property("Date", &TMoxCalendar::GetDate, &TMoxCalendar::SetDate).TypeName("TDateTime");
    c.Property("Title", &TMoxCalendar::GetTitle, &TMoxCalendar::SetTitle).Stored(&TMoxCalendar::IsTitleStored);
    c.Property("OnBeforeConvert", &TMoxCalendar::GetOnBeforeConvert, &TMoxCalendar::SetOnBeforeConvert)
        .TypeName("TMoxConvertEvent");
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxCalendar>(), true);

}  // namespace

}  // namespace moxlyr
