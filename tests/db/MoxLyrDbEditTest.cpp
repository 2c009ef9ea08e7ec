// The data-aware edit core driven as a user drives it: a plain text edit on a
// form bound to the fixture's table, typed into, tabbed out of, nulled with
// Ctrl+N, painted flat.
#include "db/MoxLyrDbEdit.h"

#include "sibling/MoxGlobalSettings.h"
#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/win32/WinGdi.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::SettingGuard;
using moxlyr::TMoxLyrDbEdit;

namespace {

// An edit that accepts only what a test gives it, as the typed edits narrow
// their character set.
class CharsEdit : public TMoxLyrDbEdit {
public:
    using inherited = TMoxLyrDbEdit;
    explicit CharsEdit(TComponent* AOwner) : TMoxLyrDbEdit(AOwner) {}
    void SetValidChars(const TSysCharSet& Chars) { FValidChars = Chars; }
    static void RegisterProperties(TypInfo::ClassBuilder<CharsEdit>&) {}

protected:
    ~CharsEdit() override = default;
};

// The colour of a pixel of a window, in window coordinates.
COLORREF WindowPixel(TWinControl& Control, int X, int Y)
{
    const HWND window = Control.GetHandle();
    const HDC dc = GetWindowDC(window);
    const COLORREF color = GetPixel(dc, X, Y);
    ReleaseDC(window, dc);
    return color;
}

class MoxLyrDbEditTest : public DbFormFixture {
protected:
    TMoxLyrDbEdit& MakeEdit(const String& Field = "Name") { return AddControl<TMoxLyrDbEdit>("Edit1", Field); }
    TEdit& MakeNext() { return AddEdit("Next"); }
};

// ---------------------------------------------------------------- reading the field

TEST_F(MoxLyrDbEditTest, ShowsTheFieldAndFollowsTheRecord)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    EXPECT_EQ(edit.GetText(), "Alice");
    GetDataSet().Next();
    EXPECT_EQ(edit.GetText(), "Bob");
    edit.SetDataField("");
    EXPECT_EQ(edit.GetText(), "");
}

TEST_F(MoxLyrDbEditTest, UnboundEditShowsItsNameOnlyWhileDesigning)
{
    TMoxLyrDbEdit& edit = MakeEdit("");
    // Named at run time, the edit took its name as its text (csSetCaption);
    // the first data change without a field clears it.
    EXPECT_EQ(edit.GetText(), "Edit1");
    GetDataSet().Next();
    EXPECT_EQ(edit.GetText(), "");
    GetDataSet().First();
    edit.SetDesigning(true);
    edit.SetDataField("Name");
    EXPECT_EQ(edit.GetText(), "Alice");
    edit.SetDataField("");
    EXPECT_EQ(edit.GetText(), "Edit1");
}

// ---------------------------------------------------------------- typing and writing

TEST_F(MoxLyrDbEditTest, FirstAcceptedKeyEditsTheRecordAndTabWritesTheText)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    Focus(edit);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    // Entering selects all, so typing replaces the value.
    Type("Zed");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetText(), "Zed");
    Tab();
    EXPECT_EQ(GetField("Name").GetAsString(), "Zed");
    GetDataSet().Post();
    GetDataSet().Next();
    GetDataSet().Prior();
    EXPECT_EQ(edit.GetText(), "Zed");
}

TEST_F(MoxLyrDbEditTest, RefusedKeyBeepsAndLeavesTheRecordInBrowseMode)
{
    auto& edit = AddControl<CharsEdit>("Edit1", "Name");
    edit.SetValidChars(TSysCharSet{{'0', '9'}});
    Type(edit, "a");
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(edit.GetText(), "Alice");
    Type("7");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetText(), "7");
}

TEST_F(MoxLyrDbEditTest, FailingWriteOnExitIsRetriedOnce)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    TEdit& next = MakeNext();
    int validations = 0;
    GetField("Name").SetOnValidate([&](TField*) {
        if (++validations == 1)
            throw EDatabaseError("busy");
    });
    Type(edit, "Zed");
    Tab();
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(GetField("Name").GetAsString(), "Zed");
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    EXPECT_EQ(LastHandledException(), nullptr);
}

TEST_F(MoxLyrDbEditTest, SecondFailingWriteKeepsTheFocusWithTheTextSelected)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    GetField("Name").SetOnValidate([](TField*) { throw EDatabaseError("Name is taken"); });
    Type(edit, "Zed");
    Tab();
    // The window procedure's wrapper reports what the exit re-raised.
    EXPECT_EQ(LastHandledMessage(), "Name is taken");
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.GetSelStart(), 0);
    EXPECT_EQ(edit.GetSelLength(), 3);
    EXPECT_EQ(GetField("Name").GetAsString(), "Alice");
    // A direct CM_EXIT has no wrapper: its caller gets the exception.
    EXPECT_THROW(edit.Perform(CM_EXIT), EDatabaseError);
}

TEST_F(MoxLyrDbEditTest, TrimsAndProperCasesBeforeWriting)
{
    struct Case {
        const char* Name;
        bool TrimLeading;
        bool ProperAdjust;
        const char* Typed;
        const char* Stored;
    };
    const Case cases[] = {
        {"TrailingBlanksGo", false, false, "abc  ", "abc"},
        {"LeadingBlanksStay", false, false, "  abc", "  abc"},
        {"LeadingBlanksGoWhenAsked", true, false, "  abc ", "abc"},
        {"ProperCaseAfterTrimming", true, true, " o'neil-smith ", "O'neil-Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxLyrDbEdit& edit = MakeEdit();
        TEdit& next = MakeNext();
        edit.SetTrimLeading(c.TrimLeading);
        edit.SetProperAdjust(c.ProperAdjust);
        Type(edit, c.Typed);
        Tab();
        EXPECT_EQ(GetField("Name").GetAsString(), c.Stored);
        EXPECT_EQ(edit.GetText(), c.Stored);
        GetDataSet().Cancel();
        edit.Free();
        next.Free();
    }
}

// ---------------------------------------------------------------- length limit

TEST_F(MoxLyrDbEditTest, MaxLengthFollowsAStringFieldUntilRebound)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    EXPECT_EQ(edit.GetMaxLength(), 20);
    edit.SetDataField("City");
    EXPECT_EQ(edit.GetMaxLength(), 30);
    edit.SetDataField("Qty");
    EXPECT_EQ(edit.GetMaxLength(), 0);
    // A limit the user chose stays on rebinding.
    edit.SetMaxLength(10);
    edit.SetDataField("Name");
    EXPECT_EQ(edit.GetMaxLength(), 10);
    edit.SetDataField("City");
    EXPECT_EQ(edit.GetMaxLength(), 10);
}

// ---------------------------------------------------------------- null

TEST_F(MoxLyrDbEditTest, NullFieldShowsTheNullTextOrBlank)
{
    TMoxLyrDbEdit& edit = MakeEdit("City");
    GetDataSet().Next();
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), moxlyr::MoxNullStr);
    edit.SetNullStr("<none>");
    EXPECT_EQ(edit.GetText(), "<none>");
    edit.SetBlankWhenNull(true);
    EXPECT_EQ(edit.GetText(), "");
    EXPECT_TRUE(edit.IsClear());
    GetDataSet().Prior();
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), "Paris");
}

TEST_F(MoxLyrDbEditTest, SettingsComponentReadFirstGivesTheEditItsNullTextAndEnterAsTab)
{
    // A form file lists the settings component before the edits, so the
    // settings it holds are in place when the edits are made.
    auto* settings = static_cast<moxlyr::TMoxGlobalSettings*>(ReadComponentText(
        "object Settings1: TMoxGlobalSettings\r\n  NullStr = 'n/a'\r\n  EnterAsTab = True\r\nend\r\n",
        &GetForm()));
    struct Restore {
        moxlyr::TMoxGlobalSettings* Settings;
        ~Restore() { Settings->RestoreDefaults(); }
    } restore{settings};
    TMoxLyrDbEdit& edit = MakeEdit("City");
    TEdit& next = MakeNext();
    GetDataSet().Next();
    EXPECT_EQ(edit.GetText(), "n/a");
    Focus(edit);
    Press(VK_RETURN);
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
}

TEST_F(MoxLyrDbEditTest, CtrlNClearsTheFieldAndFiresOnNull)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    EventLog log;
    edit.SetOnNull(log.Notify("OnNull"));
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_TRUE(GetField("Name").GetIsNull());
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), moxlyr::MoxNullStr);
    EXPECT_TRUE(edit.GetModified());
    EXPECT_EQ(log, (std::vector<String>{"OnNull"}));
}

TEST_F(MoxLyrDbEditTest, LeavingANullFieldWritesNoNullText)
{
    // A null text shown anew (a program changing NullStr) marks the text
    // changed, so leaving writes the record being edited (another field
    // was typed into): the null must stay a null.
    TMoxLyrDbEdit& edit = MakeEdit("City");
    TMoxLyrDbEdit& name = AddControl<TMoxLyrDbEdit>("NameEdit", "Name");
    GetDataSet().Next();
    Type(name, "!");
    ASSERT_EQ(GetDataSet().GetState(), dsEdit);
    Focus(edit);
    edit.SetNullStr("(none)");
    EXPECT_EQ(edit.GetText(), "(none)");
    Tab();
    EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
    GetDataSet().Post();
    EXPECT_TRUE(GetField("City").GetIsNull());
}

TEST_F(MoxLyrDbEditTest, CtrlNOnARequiredFieldKeepsTheValue)
{
    GetField("Name").SetRequired(true);
    TMoxLyrDbEdit& edit = MakeEdit();
    EventLog log;
    edit.SetOnNull(log.Notify("OnNull"));
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_EQ(GetField("Name").GetAsString(), "Alice");
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), "Alice");
    EXPECT_EQ(log, (std::vector<String>{"OnNull"}));
    EXPECT_EQ(BeepCount(), 0);
}

TEST_F(MoxLyrDbEditTest, CtrlNWithoutKeyboardNullReachesTheWindow)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    edit.SetAllowKbdNull(false);
    std::vector<int> pressed;
    edit.SetOnKeyPress([&](TObject*, char& Key) { pressed.push_back(static_cast<unsigned char>(Key)); });
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_EQ(pressed, std::vector<int>{14});
    EXPECT_FALSE(GetField("Name").GetIsNull());
    EXPECT_EQ(edit.GetText(), "Alice");
}

TEST_F(MoxLyrDbEditTest, CtrlNOnAnUnboundEditIsIgnored)
{
    TMoxLyrDbEdit& edit = MakeEdit("");
    edit.SetText("free text");
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), "free text");
}

TEST_F(MoxLyrDbEditTest, TypingWhileNullReplacesTheNullText)
{
    TMoxLyrDbEdit& edit = MakeEdit("City");
    MakeNext();
    GetDataSet().Next();
    edit.SetAutoSelect(false);
    Focus(edit);
    Press(VK_END);
    Type("Rome");
    EXPECT_EQ(edit.GetText(), "Rome");
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    Tab();
    EXPECT_EQ(GetField("City").GetAsString(), "Rome");
}

// ---------------------------------------------------------------- keys

TEST_F(MoxLyrDbEditTest, EmptyCharacterSetBeepsAndCtrlASelectsAll)
{
    auto& edit = AddControl<CharsEdit>("Edit1", "Name");
    edit.SetValidChars({});
    edit.SetAutoSelect(false);
    Type(edit, "xy");
    EXPECT_EQ(BeepCount(), 2);
    EXPECT_EQ(edit.GetText(), "Alice");
    EXPECT_EQ(edit.GetSelLength(), 0);
    Press('A', {ssCtrl});
    EXPECT_EQ(edit.GetSelLength(), 5);
}

TEST_F(MoxLyrDbEditTest, CtrlAPassesOnWithTheDefaultCharacterSet)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    std::vector<int> pressed;
    edit.SetOnKeyPress([&](TObject*, char& Key) { pressed.push_back(static_cast<unsigned char>(Key)); });
    Focus(edit);
    Press('A', {ssCtrl});
    EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(MoxLyrDbEditTest, EscRestoresTheFieldOrUndoes)
{
    {
        SCOPED_TRACE("EscRestoresTheField");
        SettingGuard undo(moxlyr::MoxESCAsUndo, false);
        TMoxLyrDbEdit& edit = MakeEdit();
        Type(edit, "Zed");
        Press(VK_ESCAPE);
        EXPECT_EQ(edit.GetText(), "Alice");
        EXPECT_EQ(edit.GetSelLength(), 5);
        edit.Free();
    }
    {
        SCOPED_TRACE("EscUndoesTheLastChange");
        SettingGuard undo(moxlyr::MoxESCAsUndo, true);
        TMoxLyrDbEdit& edit = MakeEdit();
        edit.SetAutoSelect(false);
        Focus(edit);
        Press(VK_END);
        Type("xy");
        EXPECT_EQ(edit.GetText(), "Alicexy");
        Press(VK_ESCAPE);
        EXPECT_EQ(edit.GetText(), "Alice");
    }
}

TEST_F(MoxLyrDbEditTest, EnterAndArrowsMoveTheFocusWhenSwitchedOn)
{
    SettingGuard enter(moxlyr::MoxEnterAsTab, true);
    SettingGuard arrows(moxlyr::MoxArrowsAsTab, true);
    TEdit& first = AddEdit("First");
    TMoxLyrDbEdit& edit = MakeEdit();
    TEdit& last = MakeNext();
    Focus(edit);
    Press(VK_RETURN);
    EXPECT_EQ(GetForm().GetActiveControl(), &last);
    Focus(edit);
    Press(VK_UP);
    EXPECT_EQ(GetForm().GetActiveControl(), &first);
    Focus(edit);
    Press(VK_DOWN);
    EXPECT_EQ(GetForm().GetActiveControl(), &last);
    // With Shift held the arrow extends the selection instead.
    Focus(edit);
    Press(VK_DOWN, {ssShift});
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_EQ(edit.GetText(), "Alice");
}

TEST_F(MoxLyrDbEditTest, AutoAdvanceMovesOnWhenTheTextIsFull)
{
    TMoxLyrDbEdit& edit = MakeEdit("Qty");
    TEdit& next = MakeNext();
    edit.SetAutoAdvance(true);
    edit.SetMaxLength(3);
    Type(edit, "12");
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    Type("3");
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    // At full length Shift and Backspace (at the start, deleting nothing)
    // do not advance; an arrow does.
    edit.SetAutoSelect(false);
    Focus(edit);
    Press(VK_HOME);
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    Focus(edit);
    Press(VK_SHIFT);
    Press(VK_BACK);
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_EQ(edit.GetText(), "123");
}

// ---------------------------------------------------------------- read-only

TEST_F(MoxLyrDbEditTest, ReadOnlyEditColoursItselfAndTabSkipsIt)
{
    SettingGuard noTab(moxlyr::MoxNoTabStopOnReadOnly, true);
    TEdit& first = AddEdit("First");
    TMoxLyrDbEdit& edit = MakeEdit();
    TEdit& last = MakeNext();
    edit.SetColorRO(clSilver);
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.GetColor(), clSilver);
    Focus(first);
    Tab();
    EXPECT_EQ(GetForm().GetActiveControl(), &last);
    edit.SetReadOnly(false);
    EXPECT_NE(edit.GetColor(), clSilver);
    EXPECT_TRUE(edit.GetTabStop());
}

TEST_F(MoxLyrDbEditTest, ReadOnlyEditRefusesWhatTheWindowAloneWouldLetThrough)
{
    // The read-only window refuses typing by itself; these are the paths
    // where only the edit's own read-only rules stand between the user (or
    // the program) and the record.
    TMoxLyrDbEdit& edit = MakeEdit("City");
    MakeNext();

    // Delete and Shift+Insert are cleared before OnKeyDown sees them.
    std::vector<int> keys;
    edit.SetOnKeyDown([&](TObject*, Word& Key, TShiftState) {
        if (Key != VK_SHIFT)
            keys.push_back(Key);
    });
    edit.SetReadOnly(true);
    Focus(edit);
    Press(VK_DELETE);
    Press(VK_INSERT, {ssShift});
    EXPECT_EQ(keys, (std::vector<int>{0, 0}));

    // Undo from a menu does not take back what was typed before.
    edit.SetReadOnly(false);
    Press(VK_END);
    Type("x");
    edit.SetReadOnly(true);
    edit.Undo();
    EXPECT_EQ(edit.GetText(), "Parisx");
    GetDataSet().Cancel();

    // A paste from a menu keeps a null field's null.
    GetDataSet().Next();
    ASSERT_TRUE(edit.GetIsNull());
    SetClipboardText("Oslo");
    edit.PasteFromClipboard();
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_FALSE(edit.GetModified());

    // A text the program shows is not written when the focus leaves.
    GetDataSet().Prior();
    edit.SetText("Rome");
    Focus(edit);
    Tab();
    EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
    EXPECT_EQ(GetField("City").GetAsString(), "Paris");
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

TEST_F(MoxLyrDbEditTest, PastingEditsTheRecordAndEndsTheNull)
{
    TMoxLyrDbEdit& edit = MakeEdit("City");
    MakeNext();
    GetDataSet().Next();
    ASSERT_TRUE(edit.GetIsNull());
    SetClipboardText("Oslo");
    Focus(edit);
    Press('V', {ssCtrl});
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), "Oslo");
    Tab();
    EXPECT_EQ(GetField("City").GetAsString(), "Oslo");
}

TEST_F(MoxLyrDbEditTest, CutEditsTheRecordAndWritesWhatIsLeft)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    Focus(edit);
    Press(VK_END);
    Press(VK_LEFT, {ssShift});
    Press('X', {ssCtrl});
    EXPECT_EQ(GetClipboardText(), "e");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    Tab();
    EXPECT_EQ(GetField("Name").GetAsString(), "Alic");
}

TEST_F(MoxLyrDbEditTest, ReadOnlyOffLeavesTheWindowToTheDatasetState)
{
    GetDataSource().SetAutoEdit(false);
    TMoxLyrDbEdit& edit = MakeEdit();
    edit.SetReadOnly(true);
    edit.SetReadOnly(false);
    // The record cannot go into edit mode by typing, so typing changes nothing.
    Type(edit, "Zed");
    EXPECT_EQ(edit.GetText(), "Alice");
    GetDataSet().Edit();
    Type(edit, "Zed");
    EXPECT_EQ(edit.GetText(), "Zed");
}

TEST_F(MoxLyrDbEditTest, FarEastLocaleMakesTheWindowWritableOnEntry)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    auto windowReadOnly = [&] {
        return (static_cast<DWORD>(GetWindowLong(edit.GetHandle(), GWL_STYLE)) & ES_READONLY) != 0;
    };
    EXPECT_TRUE(windowReadOnly());
    LocaleGuard locale;
    SysLocale.FarEast = true;
    Focus(edit);
    // Input method editors need a writable window before the first key.
    EXPECT_FALSE(windowReadOnly());
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

// ---------------------------------------------------------------- colours

TEST_F(MoxLyrDbEditTest, ColourFollowsTheState)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    edit.SetColorRW(clWindow);
    edit.SetColorFocus(clYellow);
    edit.SetColorRO(clSilver);
    edit.SetColorDisabled(clGray);
    EXPECT_FALSE(edit.GetColor_Defaults());
    EXPECT_EQ(edit.GetColor(), clWindow);
    Focus(edit);
    EXPECT_EQ(edit.GetColor(), clYellow);
    Tab();
    EXPECT_EQ(edit.GetColor(), clWindow);
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.GetColor(), clSilver);
    edit.SetEnabled(false);
    EXPECT_EQ(edit.GetColor(), clGray);
    edit.SetColorDisabled(clMaroon);
    EXPECT_EQ(edit.GetColor(), clMaroon);
    edit.SetEnabled(true);
    EXPECT_EQ(edit.GetColor(), clSilver);
    edit.SetColor_Defaults(true);
    EXPECT_EQ(edit.GetColorRO(), moxlyr::MoxROColor);
    EXPECT_EQ(edit.GetColor(), moxlyr::MoxROColor);
}

TEST_F(MoxLyrDbEditTest, UnsetColoursFallBack)
{
    GetForm().SetColor(clTeal);
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    struct Case {
        const char* Name;
        TColor RW, RO, Focus, Disabled;
        bool ReadOnly, Focused, Enabled;
        TColor Shown;
    };
    const Case cases[] = {
        {"ReadWriteNoneTakesTheParentColour", clNone, clSilver, clYellow, clGray, false, false, true, clTeal},
        {"ReadOnlyNoneFallsBackToReadWrite", clLime, clNone, clYellow, clGray, true, false, true, clLime},
        {"FocusNoneFallsBackToReadWrite", clLime, clSilver, clNone, clGray, false, true, true, clLime},
        {"DisabledNoneFallsBackToReadWrite", clLime, clSilver, clYellow, clNone, false, false, false, clLime},
        {"AllNoneKeepTheParentColour", clNone, clNone, clNone, clNone, true, false, true, clTeal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        edit.SetEnabled(true);
        edit.SetReadOnly(false);
        GetForm().GetActiveControl() == &edit ? Tab() : void();
        edit.BeginUpdate();
        edit.SetColorRW(c.RW);
        edit.SetColorRO(c.RO);
        edit.SetColorFocus(c.Focus);
        edit.SetColorDisabled(c.Disabled);
        edit.SetReadOnly(c.ReadOnly);
        edit.SetColor(clFuchsia);
        edit.EndUpdate();
        if (c.Focused)
            Focus(edit);
        edit.SetEnabled(c.Enabled);
        EXPECT_EQ(edit.GetColor(), c.Shown);
    }
}

// ---------------------------------------------------------------- borders

TEST_F(MoxLyrDbEditTest, FlatBorderIsClampedAndLineEditOffKeepsFlat)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    edit.SetFlatBorder(0);
    EXPECT_EQ(edit.GetFlatBorder(), 1);
    edit.SetFlatBorder(5);
    EXPECT_EQ(edit.GetFlatBorder(), 2);
    edit.SetLineEdit(true);
    EXPECT_TRUE(edit.GetFlat());
    edit.SetLineEdit(false);
    EXPECT_TRUE(edit.GetFlat());
}

TEST_F(MoxLyrDbEditTest, FlatBorderPaintsTheStateColours)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    edit.SetColorBorderFocus(clRed);
    edit.SetColorBorderUnfocus(clBlue);
    edit.SetColorRW(clWhite);
    edit.SetColorFocus(clYellow);
    struct Case {
        const char* Name;
        int Border;
        bool Hot;
        COLORREF Outer, Second, Inner;
    };
    const Case cases[] = {
        {"TwoPixelsUnfocused", 2, false, RGB(0, 0, 255), RGB(0, 0, 255), RGB(255, 255, 255)},
        {"OnePixelUnfocused", 1, false, RGB(0, 0, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
        {"TwoPixelsFocused", 2, true, RGB(255, 0, 0), RGB(255, 0, 0), RGB(255, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Hot)
            Focus(edit);
        edit.SetFlatBorder(c.Border);
        edit.SetFlat(true);
        // A real repaint of the window's frame (WM_NCPAINT, whose default
        // draws the 3-D edge first) ends with the flat border, and gives
        // back its DC, brushes and pen (the first paint makes the fonts and
        // brushes the windows keep).
        PaintWindowTree(GetForm().GetHandle());
        const int before = LiveGdiObjects();
        PaintWindowTree(GetForm().GetHandle());
        EXPECT_EQ(LiveGdiObjects(), before);
        EXPECT_EQ(WindowPixel(edit, 0, 0), c.Outer);
        EXPECT_EQ(WindowPixel(edit, 1, 1), c.Second);
        EXPECT_EQ(WindowPixel(edit, c.Border, c.Border), c.Inner);
    }
}

TEST_F(MoxLyrDbEditTest, UnsetBorderColoursFallBack)
{
    GetForm().SetColor(clTeal);
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    Focus(edit);
    struct Case {
        const char* Name;
        TColor Focus, Unfocus, RW;
        COLORREF Border;
    };
    const Case cases[] = {
        {"FocusNoneTakesUnfocus", clNone, clBlue, clWhite, RGB(0, 0, 255)},
        {"BothNoneTakeReadWrite", clNone, clNone, clLime, RGB(0, 255, 0)},
        {"AllNoneTakeTheParentColour", clNone, clNone, clNone, RGB(0, 128, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        edit.BeginUpdate();
        edit.SetColorBorderFocus(c.Focus);
        edit.SetColorBorderUnfocus(c.Unfocus);
        edit.SetColorRW(c.RW);
        edit.SetFlat(true);
        edit.EndUpdate();
        EXPECT_EQ(WindowPixel(edit, 0, 0), c.Border);
    }
}

TEST_F(MoxLyrDbEditTest, BeginUpdateHoldsTheColourUntilEndUpdate)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    edit.SetColorRW(clWhite);
    edit.BeginUpdate();
    edit.SetColorRW(clLime);
    EXPECT_EQ(edit.GetColor(), clWhite);
    edit.EndUpdate();
    EXPECT_EQ(edit.GetColor(), clLime);
}

TEST_F(MoxLyrDbEditTest, LineEditPaintsOnlyTheBottomLine)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    edit.SetColorBorderFocus(clRed);
    edit.SetColorBorderUnfocus(clBlue);
    edit.SetColorRW(clWhite);
    edit.SetFlatBorder(1);
    edit.SetLineEdit(true);
    PaintWindowTree(GetForm().GetHandle());
    const int before = LiveGdiObjects();
    PaintWindowTree(GetForm().GetHandle());
    const int w = edit.GetWidth();
    const int h = edit.GetHeight();
    EXPECT_EQ(WindowPixel(edit, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(WindowPixel(edit, 1, 1), RGB(255, 255, 255));
    // The line is in the focus colour even without the focus, full width.
    EXPECT_EQ(WindowPixel(edit, 0, h - 1), RGB(255, 0, 0));
    EXPECT_EQ(WindowPixel(edit, w - 1, h - 1), RGB(255, 0, 0));
    EXPECT_EQ(WindowPixel(edit, w / 2, h - 2), RGB(255, 255, 255));
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(MoxLyrDbEditTest, MouseOverAFlatEditFiresItsEventsAndLightsTheBorder)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    TEdit& next = MakeNext();
    edit.SetColorBorderFocus(clRed);
    edit.SetColorBorderUnfocus(clBlue);
    edit.SetFlat(true);
    EventLog log;
    edit.SetOnMouseEnter(log.Notify("OnMouseEnter"));
    edit.SetOnMouseExit(log.Notify("OnMouseExit"));
    Hover(edit);
    EXPECT_EQ(WindowPixel(edit, 0, 0), RGB(255, 0, 0));
    Hover(next);
    EXPECT_EQ(WindowPixel(edit, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(log, (std::vector<String>{"OnMouseEnter", "OnMouseExit"}));
}

// ---------------------------------------------------------------- window style

TEST_F(MoxLyrDbEditTest, AlignmentAndPasswordChooseTheWindowStyle)
{
    struct Case {
        const char* Name;
        TAlignment Alignment;
        char Password;
        DWORD Present, Absent;
    };
    const Case cases[] = {
        {"LeftIsPlain", taLeftJustify, '\0', 0, ES_RIGHT | ES_CENTER | ES_MULTILINE},
        {"RightIsMultiLine", taRightJustify, '\0', ES_RIGHT | ES_MULTILINE, ES_PASSWORD},
        {"CentreIsMultiLine", taCenter, '\0', ES_CENTER | ES_MULTILINE, ES_RIGHT},
        {"PasswordIsNotMultiLine", taRightJustify, '*', ES_RIGHT | ES_PASSWORD, ES_MULTILINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxLyrDbEdit& edit = MakeEdit();
        edit.SetPasswordChar(c.Password);
        edit.SetAlignment(c.Alignment);
        edit.SetReadOnly(true);
        edit.RecreateWnd();
        const auto style = static_cast<DWORD>(GetWindowLong(edit.GetHandle(), GWL_STYLE));
        EXPECT_EQ(style & c.Present, c.Present);
        EXPECT_EQ(style & c.Absent, 0u);
        EXPECT_EQ(style & ES_READONLY, DWORD(ES_READONLY));
        EXPECT_EQ(edit.GetText(), "Alice");
        edit.Free();
    }
}

TEST_F(MoxLyrDbEditTest, EnterNeverBreaksTheLineWhateverTheAlignment)
{
    // A right- or centre-aligned edit has a multi-line window; it still
    // takes no line break, and Enter still reaches the default button.
    for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
        SCOPED_TRACE(int(alignment));
        TMoxLyrDbEdit& edit = MakeEdit();
        edit.SetAlignment(alignment);
        Focus(edit);
        Press(VK_END);
        Type("x");
        const int beeps = BeepCount();
        Press(VK_RETURN);
        Press(VK_RETURN, {ssCtrl});
        EXPECT_EQ(edit.GetText(), "Alicex");
        EXPECT_EQ(BeepCount(), beeps + 1);
        auto* button = new TButton(&GetForm());
        button->SetParent(&GetForm());
        button->SetDefault(true);
        int clicks = 0;
        button->SetOnClick([&](TObject*) { ++clicks; });
        Press(VK_RETURN);
        EXPECT_EQ(clicks, 1);
        Tab();
        EXPECT_EQ(GetField("Name").GetAsString(), "Alicex");
        GetDataSet().Cancel();
        button->Free();
        edit.Free();
    }
}

// ---------------------------------------------------------------- lifetime

TEST_F(MoxLyrDbEditTest, FreeingTheDataSourceUnbindsTheEdit)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    GetDataSource().Free();
    EXPECT_EQ(edit.GetDataSource(), nullptr);
    EXPECT_EQ(edit.GetField(), nullptr);
    EXPECT_EQ(edit.GetText(), "");
}

TEST_F(MoxLyrDbEditTest, HandlerThatFreesTheEditEndsTheKeyAndFocusPaths)
{
    struct Case {
        const char* Name;
        std::function<void(TMoxLyrDbEdit&, TNotifyEvent)> Bind;
        std::function<void(TMoxLyrDbEdit&)> Act;
    };
    auto focusFirst = [](TMoxLyrDbEdit& e) { Focus(e); };
    const Case cases[] = {
        {"OnNull", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnNull(f); },
         [&](TMoxLyrDbEdit& e) { focusFirst(e); Press('N', {ssCtrl}); }},
        {"OnKeyPress", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnKeyPress([f](TObject* s, char&) { f(s); }); },
         [&](TMoxLyrDbEdit& e) { focusFirst(e); Type("a"); }},
        {"OnKeyDown", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnKeyDown([f](TObject* s, Word&, TShiftState) { f(s); }); },
         [&](TMoxLyrDbEdit& e) { focusFirst(e); Press(VK_DELETE); }},
        {"OnKeyUp", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnKeyUp([f](TObject* s, Word&, TShiftState) { f(s); }); },
         [&](TMoxLyrDbEdit& e) { focusFirst(e); Type("a"); }},
        {"OnEnter", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnEnter(f); }, focusFirst},
        {"OnExit", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnExit(f); },
         [&](TMoxLyrDbEdit& e) { focusFirst(e); Tab(); }},
        {"OnExitAfterEnterAsTab", [](TMoxLyrDbEdit& e, TNotifyEvent f) { e.SetOnExit(f); },
         [&](TMoxLyrDbEdit& e) {
             SettingGuard enter(moxlyr::MoxEnterAsTab, true);
             focusFirst(e);
             Press(VK_RETURN);
         }},
        // The field's events run inside the edit's own paths too.
        {"FieldOnChangeWhileLeaving",
         [this](TMoxLyrDbEdit&, TNotifyEvent f) { GetField("Name").SetOnChange([f](TField* s) { f(s); }); },
         [&](TMoxLyrDbEdit& e) {
             focusFirst(e);
             Type("x ");
             Tab();
         }},
        {"FieldOnChangeOnCtrlN",
         [this](TMoxLyrDbEdit&, TNotifyEvent f) { GetField("Name").SetOnChange([f](TField* s) { f(s); }); },
         [&](TMoxLyrDbEdit& e) {
             focusFirst(e);
             Press('N', {ssCtrl});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxLyrDbEdit* edit = &MakeEdit();
        TEdit& next = MakeNext();
        TMoxLyrDbEdit& target = *edit;
        c.Bind(target, [&edit](TObject*) { FreeAndNil(edit); });
        c.Act(target);
        EXPECT_EQ(edit, nullptr);
        GetField("Name").SetOnChange({});
        GetDataSet().Cancel();
        next.Free();
    }
}

// Posts the dataset of the data source it is given, as a dataset action does.
class PostAction : public TBasicAction {
public:
    using inherited = TBasicAction;
    explicit PostAction(TComponent* AOwner) : TBasicAction(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<PostAction>&) {}
    bool HandlesTarget(TObject* Target) override { return dynamic_cast<TDataSource*>(Target) != nullptr; }
    void ExecuteTarget(TObject* Target) override { static_cast<TDataSource*>(Target)->GetDataSet()->Post(); }
    void UpdateTarget(TObject*) override { ++Updates; }
    int Updates = 0;

protected:
    ~PostAction() override = default;
};

TEST_F(MoxLyrDbEditTest, DatasetActionsReachTheDataSourceThroughTheEdit)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    MakeNext();
    auto* action = new PostAction(&GetForm());
    EXPECT_TRUE(edit.UpdateAction(action));
    EXPECT_EQ(action->Updates, 1);
    Type(edit, "Zed");
    Tab();
    EXPECT_TRUE(edit.ExecuteAction(action));
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(GetField("Name").GetAsString(), "Zed");
    // Unbound, the edit offers no data source.
    edit.SetDataSource(nullptr);
    EXPECT_FALSE(edit.ExecuteAction(action));
}

TEST_F(MoxLyrDbEditTest, AnswersTheDataLinkQuery)
{
    TMoxLyrDbEdit& edit = MakeEdit();
    auto* link = reinterpret_cast<TFieldDataLink*>(edit.Perform(CM_GETDATALINK));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetField(), &GetField("Name"));
}

}  // namespace
