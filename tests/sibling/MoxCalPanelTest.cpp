// The embedded calendar: choosing a day by mouse and keyboard as on the
// pop-up, the change and accept events, the date set by the program, a
// handler that frees the calendar, a snapshot, and the form file.
#include "sibling/MoxCalPanel.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxCalPanelTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        GetForm().SetBounds(0, 0, 260, 300);
        Other = new TEdit(&GetForm());
        Other->SetParent(&GetForm());
        Other->SetBounds(200, 8, 40, 21);
        Panel = new TMoxCalPanel(&GetForm());
        Panel->SetName("Cal1");
        Panel->SetParent(&GetForm());
        Panel->SetBounds(8, 8, TMoxCalPanel::DefaultWidth, TMoxCalPanel::DefaultHeight);
        Panel->SetOnChange(TNotifyEvent([this](TObject*) { Changes.Add(DateToStr(Panel->GetDate())); }));
        Panel->SetOnAccept(Changes.Notify("Accept"));
    }

    void ClickDay(TDateTime Day, bool Double = false)
    {
        const TRect cell = Panel->GetGrid()->GetDayRect(Integer(Day));
        ASSERT_GT(cell.Width(), 0);
        const TPoint centre{cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2};
        if (Double)
            DblClick(*Panel->GetGrid(), centre);
        else
            Click(*Panel->GetGrid(), centre);
    }

    void ClickKey(const char* Name)
    {
        auto* key = dynamic_cast<TControl*>(Panel->FindComponent(Name));
        ASSERT_NE(key, nullptr) << Name;
        Click(*key);
    }

    const FixedClock FToday{EncodeDate(2024, 7, 4) + EncodeTime(9, 30, 0, 0)};
    TEdit* Other = nullptr;
    TMoxCalPanel* Panel = nullptr;
    EventLog Changes;
};

TEST_F(MoxCalPanelTest, NoDateChosenShowsTodaysMonth)
{
    EXPECT_EQ(Panel->GetDate(), 0);
    EXPECT_EQ(Panel->GetMonthText(), "July 2024");
    EXPECT_EQ(Panel->GetGrid()->GetDay(), Integer(EncodeDate(2024, 7, 4)));
    EXPECT_EQ(Panel->GetCaption(), "");  // a panel would show its name
}

TEST_F(MoxCalPanelTest, ClickingADayChoosesItAndTakesTheKeyboard)
{
    Focus(*Other);
    ClickDay(EncodeDate(2024, 7, 18));
    EXPECT_EQ(Panel->GetDate(), EncodeDate(2024, 7, 18));
    EXPECT_EQ(GetForm().GetActiveControl(), Panel);
    Press(VK_RIGHT);
    Press(VK_DOWN);
    EXPECT_EQ(Panel->GetDate(), EncodeDate(2024, 7, 26));
    EXPECT_EQ(GetForm().GetActiveControl(), Panel);  // the arrows stay with the calendar
    EXPECT_EQ(Changes, (std::vector<String>{"7/18/2024", "7/19/2024", "7/26/2024"}));
    Tab();
    EXPECT_NE(GetForm().GetActiveControl(), Panel);
}

TEST_F(MoxCalPanelTest, KeysWorkAsOnThePopUp)
{
    struct Case {
        const char* Name;
        Word Key;
        TShiftState Shift;
        TDateTime From;
        TDateTime To;
    };
    const Case cases[] = {
        {"Left", VK_LEFT, {}, EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 29)},
        {"Up", VK_UP, {}, EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 23)},
        {"PageDown", VK_NEXT, {}, EncodeDate(2024, 1, 31), EncodeDate(2024, 2, 29)},
        {"CtrlPageUp", VK_PRIOR, {ssCtrl}, EncodeDate(2024, 2, 29), EncodeDate(2023, 2, 28)},
        {"Home", VK_HOME, {}, EncodeDate(2024, 2, 14), EncodeDate(2024, 2, 1)},
        {"End", VK_END, {}, EncodeDate(2024, 2, 14), EncodeDate(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Panel->SetDate(c.From);
        Focus(*Panel);
        Press(c.Key, c.Shift);
        EXPECT_EQ(Panel->GetDate(), c.To);
    }
    // The first year's first day is as far as it goes.
    Panel->SetDate(EncodeDate(1, 1, 1));
    ResetBeepCount();
    Press(VK_LEFT);
    EXPECT_EQ(Panel->GetDate(), EncodeDate(1, 1, 1));
    EXPECT_EQ(BeepCount(), 1);
}

TEST_F(MoxCalPanelTest, CalendarKeysMoveByMonthsAndYearsAndBackToToday)
{
    Panel->SetDate(EncodeDate(2024, 1, 31));
    Changes.Clear();
    ClickKey("KeyNextMonth");
    EXPECT_EQ(Panel->GetDate(), EncodeDate(2024, 2, 29));
    ClickKey("KeyNextYear");
    EXPECT_EQ(Panel->GetDate(), EncodeDate(2025, 2, 28));
    EXPECT_EQ(Panel->GetMonthText(), "February 2025");
    ClickKey("KeyToday");
    EXPECT_EQ(Panel->GetDate(), EncodeDate(2024, 7, 4));
    EXPECT_EQ(Changes, (std::vector<String>{"2/29/2024", "2/28/2025", "7/4/2024"}));
}

TEST_F(MoxCalPanelTest, DateSetByTheProgramKeepsItsTimeAndReportsRealChangesOnly)
{
    const TDateTime noon = EncodeDate(2024, 5, 10) + 0.5;
    Panel->SetDate(noon);
    Panel->SetDate(noon);
    EXPECT_EQ(Panel->GetDate(), noon);
    Focus(*Panel);
    Press(VK_RIGHT);
    EXPECT_EQ(Panel->GetDate(), noon + 1);  // the time of day stays
    Panel->SetDate(0);
    EXPECT_EQ(Panel->GetDate(), 0);
    Panel->SetDate(EncodeDate(9999, 12, 31) + 1);  // past the last day: none
    EXPECT_EQ(Panel->GetDate(), 0);
    EXPECT_EQ(Changes, (std::vector<String>{"5/10/2024", "5/11/2024", "12/30/1899"}));
}

TEST_F(MoxCalPanelTest, DoubleClickOnADayAccepts)
{
    ClickDay(EncodeDate(2024, 7, 9), true);
    EXPECT_EQ(Changes, (std::vector<String>{"7/9/2024", "Accept"}));
}

TEST_F(MoxCalPanelTest, HandlerThatFreesTheCalendarEndsTheClick)
{
    Panel->SetOnChange(TNotifyEvent([this](TObject*) { FreeAndNil(Panel); }));
    ClickDay(EncodeDate(2024, 7, 10));
    EXPECT_EQ(Panel, nullptr);
}

TEST_F(MoxCalPanelTest, SnapshotOfTheCalendarWithAChosenDay)
{
    Panel->SetDate(EncodeDate(2024, 7, 18));
    PaintWindowTree(GetForm().GetHandle());
    const int gdi = LiveGdiObjects();
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxCalPanelTest_Calendar.png");
    EXPECT_EQ(LiveGdiObjects(), gdi);
    const TRect cell = Panel->GetGrid()->GetDayRect(Integer(EncodeDate(2024, 7, 18)));
    EXPECT_EQ(ClientPixel(Panel->GetGrid(), {cell.Left + 2, cell.Top + 2}), ColorToRGB(clHighlight));
}

TEST_F(MoxCalPanelTest, FormFileHoldsTheDateAndNoneOfTheParts)
{
    GetForm().SetName("Form1");
    Panel->SetOnChange(TNotifyEvent());
    Panel->SetOnAccept(TNotifyEvent());
    String text = WriteComponentText(&GetForm());
    const size_t panelAt = text.find("object Cal1: TMoxCalPanel");
    ASSERT_NE(panelAt, String::npos) << text;
    EXPECT_EQ(text.find("Date", panelAt), String::npos) << text;
    EXPECT_EQ(text.find("KeyToday"), String::npos) << text;

    Panel->SetDate(EncodeDate(2024, 12, 24));
    Panel->SetBevelOuter(bvRaised);
    text = WriteComponentText(&GetForm());
    Owned<TForm> copy(new TForm(nullptr));
    ReadComponentTextInto(copy.get(), text);
    auto* read = dynamic_cast<TMoxCalPanel*>(copy->FindComponent("Cal1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDate(), EncodeDate(2024, 12, 24));
    EXPECT_EQ(read->GetMonthText(), "December 2024");
    EXPECT_EQ(read->GetBevelOuter(), bvRaised);
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

}  // namespace
