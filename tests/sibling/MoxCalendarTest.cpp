#include "sibling/MoxCalendar.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <functional>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxCalendarTest : public FormFixture {
protected:
    static TMoxCalendarForm& Cal(TCustomForm& Form) { return dynamic_cast<TMoxCalendarForm&>(Form); }
    static void ClickDay(TCustomForm& Form, TDateTime Day, bool Double = false)
    {
        TMoxCalendarGrid* grid = Cal(Form).GetGrid();
        const TRect cell = grid->GetDayRect(Integer(Day));
        ASSERT_FALSE(cell.Width() == 0);
        const TPoint centre{cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2};
        if (Double)
            DblClick(*grid, centre);
        else
            Click(*grid, centre);
    }

    static void ClickKey(TCustomForm& Form, const char* Name)
    {
        auto* key = dynamic_cast<TControl*>(Form.FindComponent(Name));
        ASSERT_TRUE(key) << Name;
        Click(*key);
    }

    // The date a calendar opened on From ends with after the keys.
    TDateTime Run(TDateTime From, const std::function<void(TCustomForm&)>& Keys)
    {
        OnNextModal([&](TCustomForm& f) {
            Keys(f);
            Press(VK_RETURN);
        });
        TDateTime date = From;
        EXPECT_TRUE(DisplayCalendar(rsDefCalCaption, date));
        return date;
    }
};

}  // namespace

TEST_F(MoxCalendarTest, KeysMoveTheChosenDay)
{
    struct Case {
        const char* Name;
        Word Key;
        TShiftState Shift;
        TDateTime Expected;
    };
    const Case cases[] = {
        {"PageDownIsNextMonth", VK_NEXT, {}, EncodeDate(2024, 3, 29)},
        {"CtrlPageDownIsNextYearClamped", VK_NEXT, {ssCtrl}, EncodeDate(2025, 2, 28)},
        {"PageUpIsLastMonth", VK_PRIOR, {}, EncodeDate(2024, 1, 29)},
        {"CtrlPageUpIsLastYear", VK_PRIOR, {ssCtrl}, EncodeDate(2023, 2, 28)},
        {"RightIsTomorrow", VK_RIGHT, {}, EncodeDate(2024, 3, 1)},
        {"LeftIsYesterday", VK_LEFT, {}, EncodeDate(2024, 2, 28)},
        {"DownIsNextWeek", VK_DOWN, {}, EncodeDate(2024, 3, 7)},
        {"UpIsLastWeek", VK_UP, {}, EncodeDate(2024, 2, 22)},
        {"HomeIsTheFirst", VK_HOME, {}, EncodeDate(2024, 2, 1)},
        {"EndIsTheLast", VK_END, {}, EncodeDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Run(EncodeDate(2024, 2, 29), [&](TCustomForm&) { Press(c.Key, c.Shift); }), c.Expected);
    }
}

TEST_F(MoxCalendarTest, EscapeCancelsAndLeavesTheDate)
{
    OnNextModal([](TCustomForm&) {
        Press(VK_NEXT);
        Press(VK_ESCAPE);
    });
    TDateTime date = EncodeDate(2024, 2, 29);
    EXPECT_FALSE(DisplayCalendar("Due", date));
    EXPECT_EQ(date, EncodeDate(2024, 2, 29));
}

TEST_F(MoxCalendarTest, TimeOfDayIsKept)
{
    const TDateTime start = EncodeDate(2024, 5, 10) + EncodeTime(14, 30, 0, 0);
    EXPECT_EQ(Run(start, [](TCustomForm&) { Press(VK_RIGHT); }), EncodeDate(2024, 5, 11) + EncodeTime(14, 30, 0, 0));
    const TDateTime old = EncodeDate(1899, 12, 20) - EncodeTime(6, 0, 0, 0);  // before day 0 the time runs back
    EXPECT_EQ(Run(old, [](TCustomForm&) { Press(VK_RIGHT); }), EncodeDate(1899, 12, 21) - EncodeTime(6, 0, 0, 0));
}

TEST_F(MoxCalendarTest, NoDateOpensOnToday)
{
    FixedClock clock(EncodeDate(2024, 7, 4) + 0.5);
    String month;
    EXPECT_EQ(Run(0, [&](TCustomForm& f) { month = Cal(f).GetMonthText(); }), EncodeDate(2024, 7, 4));
    EXPECT_EQ(month, "July 2024");
}

TEST_F(MoxCalendarTest, MouseChoosesAndADoubleClickAccepts)
{
    OnNextModal([](TCustomForm& f) {
        ClickDay(f, EncodeDate(2024, 3, 2));  // a grey day of the next month
        EXPECT_EQ(Cal(f).GetMonthText(), "March 2024");
        ClickKey(f, "KeyPrevYear");
        ClickDay(f, EncodeDate(2023, 3, 28), true);
    });
    TDateTime date = EncodeDate(2024, 2, 10);
    EXPECT_TRUE(DisplayCalendar("Due", date));
    EXPECT_EQ(date, EncodeDate(2023, 3, 28));
}

TEST_F(MoxCalendarTest, ButtonsMoveByMonthYearAndToToday)
{
    FixedClock clock(EncodeDate(2024, 7, 4));
    const auto click = [](TCustomForm& f, const char* name) { ClickKey(f, name); };
    EXPECT_EQ(Run(EncodeDate(2024, 1, 31), [&](TCustomForm& f) { click(f, "KeyNextMonth"); }), EncodeDate(2024, 2, 29));
    EXPECT_EQ(Run(EncodeDate(2024, 1, 31), [&](TCustomForm& f) { click(f, "KeyNextYear"); }), EncodeDate(2025, 1, 31));
    EXPECT_EQ(Run(EncodeDate(2024, 1, 31), [&](TCustomForm& f) { click(f, "KeyPrevMonth"); }), EncodeDate(2023, 12, 31));
    EXPECT_EQ(Run(EncodeDate(2021, 1, 31), [&](TCustomForm& f) { click(f, "KeyToday"); }), EncodeDate(2024, 7, 4));
}

TEST_F(MoxCalendarTest, WeeksStartOnTheLocalesFirstDay)
{
    struct Case {
        const char* Locale;
        TDateTime FirstCell;  // of February 2024, which starts on a Thursday
    };
    for (const Case& c : {Case{"en-US", EncodeDate(2024, 1, 28)}, Case{"de-DE", EncodeDate(2024, 1, 29)}}) {
        SCOPED_TRACE(c.Locale);
        LocaleGuard locale(c.Locale);
        OnNextModal([&](TCustomForm& f) {
            TMoxCalendarGrid* grid = Cal(f).GetGrid();
            const TRect first = grid->GetDayRect(Integer(c.FirstCell));
            EXPECT_EQ(first.Left, 0);
            EXPECT_GT(first.Top, 0);  // below the weekday names
            EXPECT_EQ(grid->GetDayRect(Integer(c.FirstCell) - 1).Width(), 0);  // not shown
            Press(VK_ESCAPE);
        });
        TDateTime date = EncodeDate(2024, 2, 15);
        DisplayCalendar("", date);
    }
}

TEST_F(MoxCalendarTest, CalendarStopsAtTheEndOfTime)
{
    ResetBeepCount();
    EXPECT_EQ(Run(EncodeDate(9999, 12, 31), [](TCustomForm&) {
        Press(VK_RIGHT);
        Press(VK_NEXT, {ssCtrl});
    }), EncodeDate(9999, 12, 31));
    EXPECT_EQ(BeepCount(), 2);
}

TEST_F(MoxCalendarTest, PositionedPopUpStaysOnTheScreen)
{
    TPoint topLeft;
    OnNextModal([&](TCustomForm& f) {
        topLeft = {f.GetLeft(), f.GetTop()};
        Press(VK_ESCAPE);
    });
    TDateTime date = EncodeDate(2024, 2, 29);
    DisplayCalendarPos("Due", date, 1000, 600);
    EXPECT_EQ(topLeft, (TPoint{1024 - 202, 768 - 272}));
}

TEST_F(MoxCalendarTest, Snapshot)
{
    FixedClock clock(EncodeDate(2024, 3, 10));
    OnNextModal([](TCustomForm& f) {
        Press(VK_NEXT);
        vcl::testing::Snapshot(&f, String(MOXLYR_BINARY_DIR) + "/MoxCalendarTest_Calendar.png");
        Press(VK_ESCAPE);
    });
    TDateTime date = EncodeDate(2024, 2, 29);
    DisplayCalendar(rsDefCalCaption, date);
}

// ---------------------------------------------------------------- component

TEST_F(MoxCalendarTest, ComponentShowsItsDateAndTitle)
{
    Owned<TMoxCalendar> cal(new TMoxCalendar(nullptr));
    EXPECT_EQ(cal->GetTitle(), rsDefCalCaption);
    cal->SetTitle("Delivery");
    cal->SetDate(EncodeDate(2024, 2, 29));
    String caption;
    OnNextModal([&](TCustomForm& f) {
        caption = f.GetCaption();
        Press(VK_NEXT, {ssCtrl});
        Press(VK_RETURN);
    });
    EXPECT_TRUE(cal->ExecutePos(20, 20));
    EXPECT_EQ(caption, "Delivery");
    EXPECT_EQ(cal->GetDate(), EncodeDate(2025, 2, 28));
    OnNextModal([](TCustomForm&) {
        Press(VK_RIGHT);
        Press(VK_ESCAPE);
    });
    EXPECT_FALSE(cal->Execute());
    EXPECT_EQ(cal->GetDate(), EncodeDate(2025, 2, 28));
}

TEST(MoxCalendarFormFile, ComponentRoundTripsWithNonDefaults)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* cal = new TMoxCalendar(form.get());
    cal->SetName("Cal1");
    cal->SetDate(EncodeDate(2024, 2, 29));
    cal->SetTitle("Delivery");
    auto* plain = new TMoxCalendar(form.get());
    plain->SetName("Cal2");
    const String text = WriteComponentText(form.get());
    for (const char* absent : {"Version", "Select a date"})
        EXPECT_EQ(text.find(absent), String::npos) << absent << "\n" << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* cal2 = dynamic_cast<TMoxCalendar*>(copy->FindComponent("Cal1"));
    ASSERT_TRUE(cal2) << text;
    EXPECT_EQ(cal2->GetDate(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(cal2->GetTitle(), "Delivery");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
