// The calendar edits driven as a user drives them: the calendar opened
// from the button or with Alt+Down, a day chosen with the keys and
// confirmed or cancelled, and what the field holds once the record is
// posted; where the calendar drops down; a linked calendar; the plain twin.
#include "db/MoxLyrDbCalEdit.h"

#include "sibling/MoxButtons.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/DateUtils.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class CalEditTest : public DbFormFixture {
protected:
    TMoxDbCalEdit& Make() { return AddControl<TMoxDbCalEdit>("Cal1", "Day"); }

    static TSpeedButton& Button(TMoxCustomBtnPanel& Edit) { return dynamic_cast<TSpeedButton&>(*Edit.GetButtons(0)); }
    static TWinControl& Inner(TMoxCustomBtnPanel& Edit) { return *Edit.GetInnerEdit(); }
    static TMoxCalendarForm& Calendar(TCustomForm& Form) { return dynamic_cast<TMoxCalendarForm&>(Form); }
    // Selects the edit's whole text as a user does and types Keys over it.
    static void ReplaceText(TWinControl& Edit, const String& Keys)
    {
        Click(Edit);
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(Keys);
    }
    // The user lets go of Alt+Down before working the calendar.
    static void ReleaseAltDown()
    {
        KeyUp(VK_DOWN, {ssAlt});
        KeyUp(VK_MENU);
    }
};

// ---------------------------------------------------------------- the user stories

TEST_F(CalEditTest, NullDateOpensOnTodayAndTheChosenDayReachesTheField)
{
    const FixedClock clock(EncodeDateTime(2026, 3, 10, 14, 30, 0, 0));
    GetDataSet().Last();  // Bob: no day yet
    TMoxDbCalEdit& edit = Make();
    TDateTime shown = 0;
    bool buttonDisabled = false;
    OnNextModal([&](TCustomForm& f) {
        shown = Calendar(f).GetDate();
        buttonDisabled = !Button(edit).GetEnabled();
        Press(VK_RIGHT);
        Press(VK_RETURN);
    });
    Click(Button(edit));
    EXPECT_EQ(shown, EncodeDate(2026, 3, 10));
    EXPECT_TRUE(buttonDisabled);
    EXPECT_TRUE(Button(edit).GetEnabled());
    EXPECT_EQ(GetForm().GetActiveControl(), &Inner(edit));
    GetDataSet().Post();
    EXPECT_EQ(GetField("Day").GetAsDateTime(), EncodeDate(2026, 3, 11));
}

TEST_F(CalEditTest, AltDownOpensOnTheDateAndCancelLeavesEverythingAlone)
{
    TMoxDbCalEdit& edit = Make();
    const String shown = Inner(edit).GetText();
    TDateTime opened = 0;
    OnNextModal([&](TCustomForm& f) {
        ReleaseAltDown();
        opened = Calendar(f).GetDate();
        Press(VK_RIGHT);
        Press(VK_ESCAPE);
    });
    Click(Inner(edit));
    Press(VK_DOWN, {ssAlt});
    EXPECT_EQ(opened, EncodeDate(2024, 1, 15));
    EXPECT_EQ(Inner(edit).GetText(), shown);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(GetField("Day").GetAsDateTime(), EncodeDate(2024, 1, 15));

    OnNextModal([](TCustomForm&) {
        ReleaseAltDown();
        Press(VK_DOWN);  // a week on
        Press(VK_RETURN);
    });
    Press(VK_DOWN, {ssAlt});
    Tab();
    GetDataSet().Post();
    EXPECT_EQ(GetField("Day").GetAsDateTime(), EncodeDate(2024, 1, 22));
}

TEST_F(CalEditTest, ChosenDayOutsideTheBoundsIsReportedOnExitLikeATypedOne)
{
    TMoxDbCalEdit& edit = Make();
    edit.SetBoundsEnabled(true);
    edit.SetBoundLower(EncodeDate(2024, 1, 1));
    edit.SetBoundUpper(EncodeDate(2024, 1, 31));
    OnNextModal([](TCustomForm&) {
        Press(VK_NEXT);  // a month on: 15 February
        Press(VK_RETURN);
    });
    Click(Button(edit));
    ClearShownDialogs();
    AddEdit("Next");
    Tab();
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_NE(ShownDialogs()[0].Text.find(DateToStr(EncodeDate(2024, 1, 31))), String::npos)
        << ShownDialogs()[0].Text;
}

TEST_F(CalEditTest, CalendarDropsBelowOrAboveAndEndsAtTheRightEdge)
{
    struct Case {
        const char* Name;
        int ScreenWidth, ScreenHeight, Left, Bottom;  // the edit, in screen pixels
        int PopupX, PopupY;
    };
    const Case cases[] = {
        {"Below", 1024, 768, 100, 200, 100, 200},
        {"NearTheBottom", 1280, 1024, 100, 900, 100, 900 - 21 - 272},
        {"NearTheRightEdge", 1024, 768, 900, 200, 1024 - 202, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Screen->SetWidth(c.ScreenWidth);
        Screen->SetHeight(c.ScreenHeight);
        GetForm().SetBounds(0, 0, c.ScreenWidth, c.ScreenHeight);
        TMoxDbCalEdit& edit = Make();
        const TPoint origin = GetForm().ClientToScreen(TPoint{0, 0});
        edit.SetBounds(c.Left - origin.X, c.Bottom - 21 - origin.Y, 100, 21);
        TPoint at;
        OnNextModal([&](TCustomForm& f) {
            at = TPoint{f.GetLeft(), f.GetTop()};
            Press(VK_ESCAPE);
        });
        Click(Button(edit));
        EXPECT_EQ(at, (TPoint{c.PopupX, c.PopupY}));
        edit.Free();
    }
}

// ---------------------------------------------------------------- events and read-only

TEST_F(CalEditTest, PopupEventReplacesTheCalendarAndItsDateIsAlwaysWrittenBack)
{
    TMoxDbCalEdit& edit = Make();
    EventLog log;
    edit.SetOnCalClick(log.Notify("OnCalClick"));
    edit.SetOnPopupCalendar(TMoxCalendarEvent([&](TObject*, TDateTime& Date) {
        log.Add("OnPopupCalendar");
        Date += 3;
    }));
    Click(Button(edit));
    EXPECT_EQ(log, (std::vector<String>{"OnCalClick", "OnPopupCalendar"}));
    EXPECT_EQ(edit.GetValue(), EncodeDate(2024, 1, 18));
}

TEST_F(CalEditTest, ReadOnlyEditNeitherOpensNorFires)
{
    TMoxDbCalEdit& edit = Make();
    EventLog log;
    edit.SetOnCalClick(log.Notify("OnCalClick"));
    edit.SetReadOnly(true);
    EXPECT_FALSE(Button(edit).GetEnabled());
    edit.CalClick(&Button(edit));
    Click(Inner(edit));
    Press(VK_DOWN, {ssAlt});
    EXPECT_TRUE(log.Empty());
}

// ---------------------------------------------------------------- a linked calendar

TEST_F(CalEditTest, LinkedCalendarShowsWithTheEditsTitleAndKeepsItsOwn)
{
    TMoxDbCalEdit& edit = Make();
    auto* calendar = new TMoxCalendar(&GetForm());
    calendar->SetTitle("Mine");
    edit.SetCalendarControl(calendar);
    edit.SetCalTitle("Delivery");
    String caption;
    OnNextModal([&](TCustomForm& f) {
        caption = f.GetCaption();
        Press(VK_RIGHT);
        Press(VK_RETURN);
    });
    Click(Button(edit));
    EXPECT_EQ(caption, "Delivery");
    EXPECT_EQ(calendar->GetTitle(), "Mine");
    EXPECT_EQ(edit.GetValue(), EncodeDate(2024, 1, 16));
}

TEST_F(CalEditTest, LinkedCalendarsConversionEventRewritesTypedText)
{
    TMoxDbCalEdit& edit = Make();
    auto* calendar = new TMoxCalendar(&GetForm());
    calendar->SetOnBeforeConvert(TMoxConvertEvent([](TObject*, String& Text) {
        if (Text == "xmas")
            Text = "12/25/2024";
    }));
    edit.SetCalendarControl(calendar);
    ReplaceText(Inner(edit), "xmas");
    AddEdit("Next");
    Tab();
    GetDataSet().Post();
    EXPECT_EQ(GetField("Day").GetAsDateTime(), EncodeDate(2024, 12, 25));
}

TEST_F(CalEditTest, FreeingTheLinkedCalendarClearsTheLinkAndBringsBackTheGlyph)
{
    TMoxDbCalEdit& edit = Make();
    Owned<TBitmap> builtIn(new TBitmap);
    LoadCalendarBtn(builtIn.get());
    auto* calendar = new TMoxCalendar(&GetForm());
    edit.SetCalendarControl(calendar);
    calendar->GetGlyph()->SetSize(54, 18);
    EXPECT_EQ(Button(edit).GetGlyph()->GetWidth(), 54);
    EXPECT_EQ(Button(edit).GetNumGlyphs(), 3);
    calendar->Free();
    EXPECT_EQ(edit.GetCalendarControl(), nullptr);
    EXPECT_EQ(Button(edit).GetGlyph()->GetWidth(), builtIn->GetWidth());
    EXPECT_EQ(Button(edit).GetNumGlyphs(), 1);
    // The calendar's conversion event went with it.
    ReplaceText(Inner(edit), "1/20/2024");
    AddEdit("Next");
    Tab();
    EXPECT_EQ(edit.GetValue(), EncodeDate(2024, 1, 20));
}

// ---------------------------------------------------------------- form files, the twin, pictures

TEST_F(CalEditTest, FormFileLeavesTheStandardTitleAndDefaultsOut)
{
    TMoxDbCalEdit& edit = Make();
    String text = WriteComponentText(&edit);
    for (const char* name : {"CalTitle", "Alignment", "FlatCalBtn", "CalCenter"})
        EXPECT_EQ(text.find(name), String::npos) << name << "\n" << text;
    edit.SetCalTitle("Due");
    text = WriteComponentText(&edit);
    EXPECT_NE(text.find("CalTitle = 'Due'"), String::npos) << text;
}

TEST_F(CalEditTest, PlainTwinChoosesTheSameDay)
{
    TMoxDbCalEdit& bound = Make();
    auto& plain = AddControl<TMoxCalEdit>("Plain");
    plain.SetValue(EncodeDate(2024, 1, 15));
    EventLog log;
    plain.SetOnValueChange(log.Notify("OnValueChange"));
    for (TMoxCalEditBase* edit : {static_cast<TMoxCalEditBase*>(&bound), static_cast<TMoxCalEditBase*>(&plain)}) {
        OnNextModal([](TCustomForm&) {
            Press(VK_LEFT);
            Press(VK_RETURN);
        });
        Click(Button(*edit));
    }
    EXPECT_EQ(plain.GetValue(), EncodeDate(2024, 1, 14));
    EXPECT_EQ(bound.GetValue(), plain.GetValue());
    EXPECT_EQ(Inner(bound).GetText(), Inner(plain).GetText());
    EXPECT_EQ(log, (std::vector<String>{"OnValueChange"}));
}

TEST_F(CalEditTest, SnapshotWithTheCalendarOpen)
{
    TMoxDbCalEdit& edit = Make();
    const String base = String(MOXLYR_BINARY_DIR) + "/CalEdit";
    OnNextModal([&](TCustomForm& f) {
        Snapshot(&GetForm(), base + "_form.png");
        Snapshot(&f, base + "_popup.png");
        Press(VK_ESCAPE);
    });
    Click(Button(edit));
    EXPECT_TRUE(IsSnapshotFile(base + "_form.png"));
    EXPECT_TRUE(IsSnapshotFile(base + "_popup.png"));
}

}  // namespace
}  // namespace moxlyr
