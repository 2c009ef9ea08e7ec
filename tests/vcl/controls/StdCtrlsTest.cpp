#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/controls/Menus.h"
#include "vcl/controls/PublishedSets.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/win32/WinGdi.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

class StdCtrlsTest : public FormFixture {
protected:
    template <class T>
    T& Make(int32_t top = 10)
    {
        auto* control = new T(&GetForm());
        control->SetParent(&GetForm());
        control->SetBounds(10, top, control->GetWidth(), control->GetHeight());
        return *control;
    }
    // Two edits, so that Tab has somewhere to go and come back from.
    TEdit& MakeEdit(const String& text = "")
    {
        TEdit& edit = Make<TEdit>();
        edit.SetText(text);
        return edit;
    }

    EventLog Log;
};

using Names = std::vector<String>;

// ---------------------------------------------------------------- edits

TEST_F(StdCtrlsTest, TypingIntoAReadOnlyEditChangesNothing)
{
    TEdit& edit = MakeEdit("fixed");
    edit.SetReadOnly(true);
    edit.SetOnChange(Log.Notify("OnChange"));
    SetClipboardText("pasted");
    Focus(edit);
    Type(edit, "abc\b");
    Press(VK_DELETE);
    Press('V', {ssCtrl});
    Press('X', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "fixed");
    EXPECT_FALSE(edit.GetModified());
    EXPECT_TRUE(Log.Empty());
    // Leaving read-only lets the same keys through.
    edit.SetReadOnly(false);
    Press(VK_END);
    Type(edit, "!");
    EXPECT_EQ(edit.GetText(), "fixed!");
}

TEST_F(StdCtrlsTest, OnlyEnterAndTheLimitMakeAnEditBeep)
{
    struct Case {
        const char* Name;
        bool ReadOnly;
        int32_t MaxLength;
        const char* Typed;
        int Beeps;
    };
    const Case cases[] = {
        {"PlainTyping", false, 0, "abc", 0},
        {"EnterWithoutDefaultButton", false, 0, "\r", 1},
        {"TypingPastTheLimit", false, 2, "abcd", 2},
        {"ReadOnlyIsSilent", true, 0, "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEdit& edit = MakeEdit();
        edit.SetReadOnly(c.ReadOnly);
        edit.SetMaxLength(c.MaxLength);
        ResetBeepCount();
        Type(edit, c.Typed);
        EXPECT_EQ(BeepCount(), c.Beeps);
    }
}

TEST_F(StdCtrlsTest, MaxLengthCutsTypingAndPasteButNotProgramWrites)
{
    TEdit& edit = MakeEdit();
    edit.SetMaxLength(4);
    edit.SetOnChange(Log.Notify("OnChange"));
    Type(edit, "123456");
    EXPECT_EQ(edit.GetText(), "1234");
    // One OnChange per accepted character.
    EXPECT_EQ(Log, (Names{"OnChange", "OnChange", "OnChange", "OnChange"}));
    edit.SetSelStart(1);
    edit.SetSelLength(2);
    SetClipboardText("abcdef");
    edit.PasteFromClipboard();
    EXPECT_EQ(edit.GetText(), "1ab4");
    edit.SetText("longer than four");
    EXPECT_EQ(edit.GetText(), "longer than four");
    EXPECT_EQ(edit.GetMaxLength(), 4);
}

TEST_F(StdCtrlsTest, UndoRevertsTheLastChangeAndPasteReplacesTheSelection)
{
    TEdit& edit = MakeEdit("hello world");
    Focus(edit);
    edit.SetSelStart(6);
    edit.SetSelLength(5);
    SetClipboardText("there");
    Press('V', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "hello there");
    EXPECT_TRUE(edit.GetCanUndo());
    Press('Z', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "hello world");
    EXPECT_EQ(edit.GetSelText(), "world");
    edit.ClearUndo();
    EXPECT_FALSE(edit.GetCanUndo());
    edit.Undo();
    EXPECT_EQ(edit.GetText(), "hello world");
}

TEST_F(StdCtrlsTest, OnChangeFiresOnceForEveryEffectiveChange)
{
    struct Case {
        const char* Name;
        bool Memo;
        void (*Act)(TCustomEdit&);
        int Changes;
    };
    const Case cases[] = {
        {"ProgramWrite", false, [](TCustomEdit& e) { e.SetText("new"); }, 1},
        {"SameTextIsNoChange", false, [](TCustomEdit& e) { e.SetText("start"); }, 0},
        {"MemoProgramWrite", true, [](TCustomEdit& e) { e.SetText("new"); }, 1},
        {"SelText", false, [](TCustomEdit& e) { e.SelectAll(); e.SetSelText("x"); }, 1},
        {"ClearSelection", false, [](TCustomEdit& e) { e.SelectAll(); e.ClearSelection(); }, 1},
        {"Clear", false, [](TCustomEdit& e) { e.Clear(); }, 1},
        {"CutEmptySelection", false, [](TCustomEdit& e) { e.SetSelLength(0); e.CutToClipboard(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TCustomEdit& edit = c.Memo ? static_cast<TCustomEdit&>(Make<TMemo>()) : MakeEdit();
        edit.SetText("start");
        EventLog log;
        edit.SetOnChange(log.Notify("OnChange"));
        c.Act(edit);
        EXPECT_EQ(log.GetEntries().size(), size_t(c.Changes));
    }
}

TEST_F(StdCtrlsTest, ProgramWriteClearsModifiedButTheSameTextKeepsIt)
{
    TEdit& edit = MakeEdit("abc");
    Type(edit, "d");
    EXPECT_TRUE(edit.GetModified());
    edit.SetText(edit.GetText());
    EXPECT_TRUE(edit.GetModified());
    edit.SetText("other");
    EXPECT_FALSE(edit.GetModified());
    EXPECT_FALSE(edit.GetCanUndo());
}

TEST_F(StdCtrlsTest, RecreateWndKeepsTextAndModifiedButDropsUndoAndSelection)
{
    TEdit& edit = MakeEdit("abc");
    edit.SetMaxLength(5);
    Focus(edit);
    Press(VK_END);
    Type(edit, "de");
    edit.SetSelStart(1);
    edit.SetSelLength(2);
    ASSERT_TRUE(edit.GetCanUndo());
    edit.SetOnChange(Log.Notify("OnChange"));
    // A property that needs a new window.
    edit.SetCharCase(ecUpperCase);
    EXPECT_EQ(edit.GetText(), "ABCDE");
    EXPECT_TRUE(edit.GetModified());
    EXPECT_FALSE(edit.GetCanUndo());
    EXPECT_EQ(edit.GetSelLength(), 0);
    EXPECT_TRUE(Log.Empty());
    Type(edit, "x");  // still limited to five
    EXPECT_EQ(edit.GetText().size(), 5u);
}

TEST_F(StdCtrlsTest, AutoSelectSelectsAllWhenTabbedInto)
{
    TEdit& first = MakeEdit("one");
    TEdit& second = Make<TEdit>(40);
    second.SetText("two words");
    TEdit& third = Make<TEdit>(70);
    third.SetText("no select");
    third.SetAutoSelect(false);
    Focus(first);
    Tab();
    EXPECT_EQ(second.GetSelText(), "two words");
    Tab();
    EXPECT_EQ(third.GetSelLength(), 0);
}

TEST_F(StdCtrlsTest, ClickingIntoAnEditPlacesTheCaretWithoutAutoSelect)
{
    TEdit& other = MakeEdit("other");
    TEdit& edit = Make<TEdit>(40);
    edit.SetText("abcdef");
    Focus(other);
    Click(edit, TPoint{1, 5});
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.GetSelLength(), 0);
    Type("X");
    EXPECT_EQ(edit.GetText(), "Xabcdef");
}

TEST_F(StdCtrlsTest, AutoSizeHeightFollowsTheFont)
{
    TEdit& edit = MakeEdit();
    const int32_t small = edit.GetHeight();
    edit.GetFont()->SetSize(20);
    EXPECT_GT(edit.GetHeight(), small);
    edit.SetAutoSize(false);
    edit.SetHeight(50);
    edit.GetFont()->SetSize(8);
    EXPECT_EQ(edit.GetHeight(), 50);
}

TEST_F(StdCtrlsTest, PasswordEditKeepsTheRealTextAndRefusesCopy)
{
    TEdit& edit = MakeEdit("secret");
    edit.SetPasswordChar('*');
    SetClipboardText("before");
    edit.SelectAll();
    edit.CopyToClipboard();
    EXPECT_EQ(GetClipboardText(), "before");
    EXPECT_EQ(edit.GetText(), "secret");
    EXPECT_EQ(SendMessage(edit.GetHandle(), EM_GETPASSWORDCHAR), '*');
}

// ---------------------------------------------------------------- memo

TEST_F(StdCtrlsTest, MemoLinesAreAViewOfTheText)
{
    TMemo& memo = Make<TMemo>();
    TStrings* lines = memo.GetLines();
    lines->Add("first");
    lines->Add("second");
    EXPECT_EQ(memo.GetText(), "first\r\nsecond\r\n");
    EXPECT_EQ(lines->GetCount(), 2);
    lines->Insert(1, "middle");
    lines->SetStrings(0, "FIRST");
    lines->Delete(2);
    EXPECT_EQ(memo.GetText(), "FIRST\r\nmiddle\r\n");
    memo.SetText("a\r\nb");
    EXPECT_EQ(lines->GetCount(), 2);
    EXPECT_EQ(lines->GetStrings(1), "b");
    EXPECT_THROW(lines->GetStrings(2), EListError);
    // Lines.Text is the memo's text, without a line break added at the end,
    // and writing it is one change.
    EXPECT_EQ(lines->GetText(), "a\r\nb");
    memo.SetOnChange(Log.Notify("OnChange"));
    lines->SetText("x\ny\rz");
    EXPECT_EQ(memo.GetText(), "x\r\ny\r\nz");
    EXPECT_EQ(Log, (Names{"OnChange"}));
}

TEST_F(StdCtrlsTest, MemoTakesEnterUnlessWantReturnsIsOff)
{
    TMemo& memo = Make<TMemo>();
    Focus(memo);
    Type(memo, "a");
    Press(VK_RETURN);
    Type(memo, "b");
    EXPECT_EQ(memo.GetText(), "a\r\nb");
    memo.SetWantReturns(false);
    Press(VK_RETURN);
    EXPECT_EQ(memo.GetText(), "a\r\nb");
    EXPECT_EQ(memo.GetCaretPos(), (TPoint{1, 1}));
}

TEST_F(StdCtrlsTest, WordWrapBreaksLongLinesAtBlanksOnScreenOnly)
{
    TMemo& memo = Make<TMemo>();
    String text;
    for (int i = 0; i < 12; ++i)
        text += "word" + std::to_string(i) + " ";
    memo.SetText(text);
    auto rowOf = [&](size_t pos) {
        return HIWORD(uintptr_t(SendMessage(memo.GetHandle(), EM_POSFROMCHAR, WPARAM(pos))));
    };
    const size_t last = text.rfind("word11");
    EXPECT_GT(rowOf(last), rowOf(0));
    // A row starts with a word, not inside one.
    const LRESULT start = SendMessage(memo.GetHandle(), EM_CHARFROMPOS, 0, MAKELPARAM(2, WORD(rowOf(last) + 2)));
    EXPECT_EQ(text.substr(LOWORD(uintptr_t(start)), 4), "word");
    // Lines are the displayed rows (Win32 counts them so); the text keeps
    // no soft breaks.
    const int rows = memo.GetLines()->GetCount();
    EXPECT_EQ(rows, int(SendMessage(memo.GetHandle(), EM_LINEFROMCHAR, WPARAM(last))) + 1);
    EXPECT_GT(rows, 1);
    EXPECT_EQ(memo.GetLines()->GetStrings(1).substr(0, 4), "word");
    EXPECT_EQ(memo.GetLines()->GetText(), text);
    memo.SetWordWrap(false);
    EXPECT_EQ(rowOf(last), rowOf(0));
    EXPECT_EQ(memo.GetLines()->GetCount(), 1);
}

// A memo of `count` numbered lines with a vertical scroll bar.
TMemo& MakeLongMemo(TForm& form, int count)
{
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetScrollBars(ssVertical);
    String text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + String("line ") + std::to_string(i);
    memo->SetText(text);
    return *memo;
}

int FirstVisibleLine(TMemo& memo) { return int(SendMessage(memo.GetHandle(), EM_GETFIRSTVISIBLELINE)); }

TEST_F(StdCtrlsTest, MemoCaretMovesOverLinesAndPages)
{
    TMemo& memo = MakeLongMemo(GetForm(), 30);
    Focus(memo);
    memo.SetCaretPos(TPoint{3, 0});
    Press(VK_DOWN);
    EXPECT_EQ(memo.GetCaretPos(), (TPoint{3, 1}));
    Press(VK_END);
    EXPECT_EQ(memo.GetCaretPos(), (TPoint{6, 1}));
    Press(VK_HOME, {ssShift});
    EXPECT_EQ(memo.GetSelText(), "line 1");
    Press(VK_HOME);
    // A page down moves the caret a window's worth of lines and the view
    // with it; Ctrl+End and Ctrl+Home go to the ends of the text.
    auto rowTop = [&](int line) {
        const LRESULT start = SendMessage(memo.GetHandle(), EM_LINEINDEX, WPARAM(line));
        return int(HIWORD(uintptr_t(SendMessage(memo.GetHandle(), EM_POSFROMCHAR, WPARAM(start)))));
    };
    const int visible = (memo.GetClientHeight() - 1) / (rowTop(1) - rowTop(0));
    Press(VK_NEXT);
    EXPECT_EQ(memo.GetCaretPos().Y, 1 + visible);
    EXPECT_EQ(FirstVisibleLine(memo), visible);
    Press(VK_PRIOR);
    EXPECT_EQ(memo.GetCaretPos().Y, 1);
    Press(VK_END, {ssCtrl});
    EXPECT_EQ(memo.GetCaretPos(), (TPoint{7, 29}));
    EXPECT_EQ(FirstVisibleLine(memo), 30 - visible);
    Press(VK_HOME, {ssCtrl});
    EXPECT_EQ(memo.GetCaretPos(), (TPoint{0, 0}));
    EXPECT_EQ(FirstVisibleLine(memo), 0);
}

// Rows of the memo's scroll bar column (window coordinates of the memo)
// where the bar shows its thumb: the track is checkered, the thumb's face
// is solid.
std::pair<int, int> ThumbRows(TForm& form, TMemo& memo)
{
    PaintWindowTree(form.GetHandle());
    const TSurfaceView view = GdiWindowSurface(form.GetHandle());
    RECT formRect, memoRect;
    GetWindowRect(form.GetHandle(), &formRect);
    GetWindowRect(memo.GetHandle(), &memoRect);
    TPoint bar = memo.ClientToScreen(TPoint{memo.GetClientWidth() + GetSystemMetrics(SM_CXVSCROLL) / 2, 0});
    const int x = bar.X - formRect.Left;
    const uint32_t face = GetSysColor(COLOR_BTNFACE);
    auto faceAt = [&](int y) {
        const uint32_t p = view.Pixels[size_t(y - formRect.Top) * size_t(view.Width) + size_t(x)] & 0xFFFFFF;
        return RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)) == face;
    };
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    int first = -1, last = -1;
    for (int y = bar.Y + arrow; y + 1 < bar.Y + memo.GetClientHeight() - arrow; ++y)
        if (faceAt(y) && faceAt(y + 1)) {
            if (first < 0)
                first = y;
            last = y + 1;
        }
    return {first - bar.Y, last - bar.Y};
}

TEST_F(StdCtrlsTest, MemoScrollBarShowsTheViewAndItsArrowsStepIt)
{
    TMemo& memo = MakeLongMemo(GetForm(), 40);
    Focus(memo);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    PaintWindowTree(GetForm().GetHandle());
    GetScrollInfo(memo.GetHandle(), SB_VERT, &info);
    EXPECT_EQ(info.nMax, 39);
    const int page = int(info.nPage);
    ASSERT_GT(page, 1);
    EXPECT_EQ(info.nPos, 0);

    // The thumb starts under the up arrow and is the page's share of the track.
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const int track = memo.GetClientHeight() - 2 * arrow;
    auto [top, bottom] = ThumbRows(GetForm(), memo);
    EXPECT_NEAR(top, arrow, 2);
    EXPECT_NEAR(bottom - top + 1, track * page / 40, 4);

    // The down arrow scrolls one line, the track below the thumb a page;
    // neither moves the caret.
    const int barX = memo.GetClientWidth() + arrow / 2;
    Click(memo, TPoint{barX, memo.GetClientHeight() - 3});
    EXPECT_EQ(FirstVisibleLine(memo), 1);
    Click(memo, TPoint{barX, memo.GetClientHeight() - arrow - 3});
    EXPECT_EQ(FirstVisibleLine(memo), 1 + page);
    EXPECT_EQ(memo.GetSelStart(), 0);
    GetScrollInfo(memo.GetHandle(), SB_VERT, &info);
    EXPECT_EQ(info.nPos, 1 + page);
    Click(memo, TPoint{barX, 3});
    EXPECT_EQ(FirstVisibleLine(memo), page);

    // At the end of the text the thumb ends on the down arrow.
    Press(VK_END, {ssCtrl});
    std::tie(top, bottom) = ThumbRows(GetForm(), memo);
    EXPECT_NEAR(bottom, memo.GetClientHeight() - arrow - 1, 2);
}

TEST_F(StdCtrlsTest, MemoTakesTabOnlyWithWantTabs)
{
    TMemo& memo = Make<TMemo>();
    TEdit& next = Make<TEdit>(120);
    Focus(memo);
    Press(VK_TAB);
    EXPECT_TRUE(next.Focused());
    memo.SetWantTabs(true);
    Focus(memo);
    Press(VK_TAB);
    EXPECT_TRUE(memo.Focused());
    EXPECT_EQ(memo.GetText(), "\t");
}

// ---------------------------------------------------------------- buttons

TEST_F(StdCtrlsTest, CheckBoxStateToggleAndOnClick)
{
    TCheckBox& box = Make<TCheckBox>();
    box.SetOnClick(Log.Notify("OnClick"));
    box.SetChecked(true);  // a program write fires OnClick too
    EXPECT_EQ(SendMessage(box.GetHandle(), BM_GETCHECK), BST_CHECKED);
    box.SetChecked(true);  // no change, no click
    EXPECT_EQ(Log, (Names{"OnClick"}));

    struct Case {
        bool AllowGrayed;
        std::vector<TCheckBoxState> States;  // after each click
    };
    const Case cases[] = {
        {false, {cbChecked, cbUnchecked, cbChecked}},
        {true, {cbGrayed, cbChecked, cbUnchecked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AllowGrayed ? "AllowGrayed" : "TwoStates");
        box.SetState(cbUnchecked);
        box.SetAllowGrayed(c.AllowGrayed);
        std::vector<TCheckBoxState> states;
        for (int i = 0; i < 3; ++i) {
            Click(box);
            states.push_back(box.GetState());
        }
        EXPECT_EQ(states, c.States);
        EXPECT_EQ(SendMessage(box.GetHandle(), BM_GETCHECK), static_cast<LRESULT>(box.GetState()));
    }
}

TEST_F(StdCtrlsTest, CheckBoxStateSurvivesRecreateWnd)
{
    TCheckBox& box = Make<TCheckBox>();
    box.SetAllowGrayed(true);
    box.SetState(cbGrayed);
    box.SetAlignment(taLeftJustify);  // recreates the window
    EXPECT_EQ(SendMessage(box.GetHandle(), BM_GETCHECK), BST_INDETERMINATE);
}

TEST_F(StdCtrlsTest, SpaceTogglesTheFocusedCheckBox)
{
    TCheckBox& box = Make<TCheckBox>();
    Focus(box);
    Press(VK_SPACE);
    EXPECT_TRUE(box.GetChecked());
}

TEST_F(StdCtrlsTest, CheckingARadioButtonClearsItsSiblings)
{
    TRadioButton& a = Make<TRadioButton>(10);
    TRadioButton& b = Make<TRadioButton>(40);
    a.SetOnClick(Log.Notify("a"));
    b.SetOnClick(Log.Notify("b"));
    a.SetChecked(true);
    Click(b);
    EXPECT_FALSE(a.GetChecked());
    EXPECT_TRUE(b.GetChecked());
    EXPECT_EQ(SendMessage(a.GetHandle(), BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(Log, (Names{"a", "b"}));
}

TEST_F(StdCtrlsTest, ButtonClickSetsTheFormsModalResult)
{
    TButton& ok = Make<TButton>();
    ok.SetModalResult(mrOk);
    ok.SetOnClick(Log.Notify("OnClick"));
    Click(ok);
    EXPECT_EQ(GetForm().GetModalResult(), mrOk);
    EXPECT_EQ(Log, (Names{"OnClick"}));
}

TEST_F(StdCtrlsTest, EnterClicksTheDefaultButtonAndEscTheCancelButton)
{
    TEdit& edit = MakeEdit();
    TButton& ok = Make<TButton>(40);
    ok.SetDefault(true);
    ok.SetModalResult(mrOk);
    TButton& cancel = Make<TButton>(70);
    cancel.SetCancel(true);
    cancel.SetModalResult(mrCancel);
    Focus(edit);
    Press(VK_RETURN);
    EXPECT_EQ(GetForm().GetModalResult(), mrOk);
    Press(VK_ESCAPE);
    EXPECT_EQ(GetForm().GetModalResult(), mrCancel);
    // A focused button takes Enter itself.
    Focus(cancel);
    Press(VK_RETURN);
    EXPECT_EQ(GetForm().GetModalResult(), mrCancel);
}

TEST_F(StdCtrlsTest, MultiLineEditKeepsEnterFromTheDefaultButton)
{
    TMemo& memo = Make<TMemo>();
    TButton& ok = Make<TButton>(120);
    ok.SetDefault(true);
    ok.SetModalResult(mrOk);
    Focus(memo);
    Press(VK_RETURN);
    EXPECT_EQ(GetForm().GetModalResult(), mrNone);
    EXPECT_EQ(memo.GetText(), "\r\n");
}

// ---------------------------------------------------------------- label

TEST_F(StdCtrlsTest, LabelAutoSizesAndHandsItsAcceleratorToFocusControl)
{
    TLabel& label = Make<TLabel>();
    TEdit& edit = Make<TEdit>(40);
    label.SetCaption("&Name");
    const int32_t width = label.GetWidth();
    label.SetCaption("&Name of the customer");
    EXPECT_GT(label.GetWidth(), width);
    label.SetFocusControl(&edit);
    EXPECT_EQ(label.Perform(CM_DIALOGCHAR, 'n'), 1);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(label.Perform(CM_DIALOGCHAR, 'x'), 0);
    edit.Free();
    EXPECT_EQ(label.GetFocusControl(), nullptr);
}

int CountPixels(TWinControl& window, TColor color)
{
    const COLORREF rgb = ColorToRGB(color);
    const uint32_t wanted = (uint32_t(GetRValue(rgb)) << 16) | (uint32_t(GetGValue(rgb)) << 8) | GetBValue(rgb);
    PaintWindowTree(window.GetHandle());
    const TSurfaceView view = GdiWindowSurface(window.GetHandle());
    int count = 0;
    for (int32_t i = 0; i < view.Width * view.Height; ++i)
        count += (view.Pixels[i] & 0xFFFFFF) == wanted;
    return count;
}

TEST_F(StdCtrlsTest, OpaqueLabelFillsItsBoundsTransparentOneDoesNot)
{
    TLabel& label = Make<TLabel>();
    label.SetCaption("Label");
    label.SetColor(clRed);
    const int opaque = CountPixels(GetForm(), clRed);
    EXPECT_GT(opaque, label.GetWidth() * label.GetHeight() / 2);
    label.SetTransparent(true);
    EXPECT_EQ(CountPixels(GetForm(), clRed), 0);
}

// ---------------------------------------------------------------- combo box

TEST_F(StdCtrlsTest, ComboUserSelectionFiresTextClickThenChange)
{
    TComboBox& combo = Make<TComboBox>();
    for (const char* s : {"red", "green", "blue"})
        combo.GetItems()->Add(s);
    combo.SetOnClick([&](TObject*) { Log.Add("OnClick:" + combo.GetText()); });
    combo.SetOnChange(Log.Notify("OnChange"));
    Focus(combo);
    Press(VK_DOWN);
    EXPECT_EQ(combo.GetItemIndex(), 0);
    EXPECT_EQ(Log, (Names{"OnClick:red", "OnChange"}));
    // With OnSelect assigned it replaces OnChange.
    Log.Clear();
    combo.SetOnSelect(Log.Notify("OnSelect"));
    Press(VK_DOWN);
    EXPECT_EQ(Log, (Names{"OnClick:green", "OnSelect"}));
}

TEST_F(StdCtrlsTest, ComboFreedByItsOnClickStopsTheSelectionEvents)
{
    TComboBox* combo = &Make<TComboBox>();
    combo->GetItems()->Add("one");
    combo->SetOnClick([&](TObject*) {
        Log.Add("OnClick");
        FreeAndNil(combo);
    });
    combo->SetOnChange(Log.Notify("OnChange"));
    Focus(*combo);
    Press(VK_DOWN);
    EXPECT_EQ(combo, nullptr);
    EXPECT_EQ(Log, (Names{"OnClick"}));
}

TEST_F(StdCtrlsTest, ComboProgramWritesFireNothing)
{
    TComboBox& combo = Make<TComboBox>();
    combo.GetItems()->Add("one");
    combo.GetItems()->Add("two");
    combo.SetOnClick(Log.Notify("OnClick"));
    combo.SetOnChange(Log.Notify("OnChange"));
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.GetText(), "two");
    combo.SetText("free");
    EXPECT_EQ(combo.GetItemIndex(), 1);
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_TRUE(Log.Empty());
    // The user's typing does change it.
    Type(combo, "x");
    EXPECT_EQ(Log, (Names{"OnChange"}));
}

TEST_F(StdCtrlsTest, DropDownListTextFollowsTheSelectionOnly)
{
    TComboBox& combo = Make<TComboBox>();
    combo.SetStyle(csDropDownList);
    combo.GetItems()->Add("Alpha");
    combo.GetItems()->Add("Beta");
    combo.SetText("Beta");
    EXPECT_EQ(combo.GetText(), "");
    Focus(combo);
    Type(combo, "b");
    EXPECT_EQ(combo.GetText(), "Beta");
    EXPECT_EQ(combo.GetItems()->IndexOf("ALPHA"), 0);
}

TEST_F(StdCtrlsTest, ComboDropDownAndCloseUpEvents)
{
    TComboBox& combo = Make<TComboBox>();
    combo.GetItems()->Add("one");
    combo.SetOnDropDown(Log.Notify("OnDropDown"));
    combo.SetOnCloseUp(Log.Notify("OnCloseUp"));
    Focus(combo);
    Press(VK_F4);
    EXPECT_TRUE(combo.GetDroppedDown());
    Press(VK_ESCAPE);
    EXPECT_FALSE(combo.GetDroppedDown());
    EXPECT_EQ(Log, (Names{"OnDropDown", "OnCloseUp"}));
}

TEST_F(StdCtrlsTest, ClickingAnItemOfTheOpenListSelectsIt)
{
    TComboBox& combo = Make<TComboBox>();
    combo.SetStyle(csDropDownList);
    for (const char* s : {"one", "two", "three"})
        combo.GetItems()->Add(s);
    combo.SetOnChange(Log.Notify("OnChange"));
    combo.SetOnCloseUp(Log.Notify("OnCloseUp"));
    Click(combo);
    ASSERT_TRUE(combo.GetDroppedDown());
    // The third item of the list below the box.
    const int32_t itemHeight = combo.GetItemHeight();
    Click(combo, TPoint{5, combo.GetHeight() + 2 * itemHeight + itemHeight / 2});
    EXPECT_FALSE(combo.GetDroppedDown());
    EXPECT_EQ(combo.GetText(), "three");
    // The list closes before the pick is reported.
    EXPECT_EQ(Log, (Names{"OnCloseUp", "OnChange"}));
}

TEST_F(StdCtrlsTest, DropDownComboIsAsHighAsItsSelectionField)
{
    TEdit& edit = MakeEdit();
    TComboBox& combo = Make<TComboBox>(40);
    combo.HandleNeeded();
    // Both are a font line and a 3-D border high.
    EXPECT_EQ(combo.GetHeight(), edit.GetHeight());
    combo.SetHeight(60);
    EXPECT_EQ(combo.GetHeight(), edit.GetHeight());
    TComboBox& drawn = Make<TComboBox>(80);
    drawn.SetStyle(csOwnerDrawFixed);
    drawn.SetItemHeight(30);
    drawn.HandleNeeded();
    EXPECT_EQ(drawn.GetHeight(), 36);
    // The list's items took the same height from CN_MEASUREITEM.
    EXPECT_EQ(SendMessage(drawn.GetHandle(), CB_GETITEMHEIGHT, 0), 30);
    TComboBox& simple = Make<TComboBox>(120);
    simple.SetStyle(csSimple);
    simple.SetHeight(90);
    simple.HandleNeeded();
    EXPECT_EQ(simple.GetHeight(), 90);
}

// A combo that looks at its selection as soon as it has a parent, as the
// suite's combos do to set up their items.
class TSelectionCombo : public TCustomComboBox {
public:
    using inherited = TCustomComboBox;
    explicit TSelectionCombo(TComponent* AOwner) : TCustomComboBox(AOwner) {}
    int32_t SelectionWhenParented = -2;
    bool WindowWhenParented = false;
    void SetParent(TWinControl* AParent) override
    {
        inherited::SetParent(AParent);
        if (!AParent)
            return;
        SelectionWhenParented = GetItemIndex();
        WindowWhenParented = HandleAllocated();
    }
    static void RegisterProperties(TypInfo::ClassBuilder<TSelectionCombo>& c) { published::CustomComboBox(c); }

protected:
    ~TSelectionCombo() override = default;
};

TEST_F(StdCtrlsTest, SimpleComboReadFromAFormKeepsItsHeight)
{
    RegisterClass<TSelectionCombo>();
    // Height comes before Style in a form file: a window made before the
    // combo is read would be a drop-down's, of fixed height.
    const String text = "object Form1: TForm\n"
                        "  object Combo1: TSelectionCombo\n"
                        "    Left = 8\n    Top = 8\n    Width = 120\n    Height = 90\n"
                        "    Style = csSimple\n"
                        "    Items.Strings = (\n      'one'\n      'two')\n"
                        "  end\n"
                        "end\n";
    // Into a form that has no window yet, and into one on show.
    Owned<TForm> hidden(new TForm(nullptr));
    for (TForm* form : {hidden.get(), &GetForm()}) {
        SCOPED_TRACE(form->HandleAllocated() ? "shown" : "no window");
        ReadComponentTextInto(form, text);
        auto* combo = dynamic_cast<TSelectionCombo*>(form->FindComponent("Combo1"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->SelectionWhenParented, -1);
        EXPECT_FALSE(combo->WindowWhenParented);
        combo->HandleNeeded();
        EXPECT_EQ(combo->GetHeight(), 90);
        EXPECT_EQ(combo->GetItems()->GetCount(), 2);
        // Once loaded, the selection is the window's.
        combo->SetItemIndex(1);
        EXPECT_EQ(SendMessage(combo->GetHandle(), CB_GETCURSEL, 0), 1);
        EXPECT_NE(WriteComponentText(form).find("Height = 90"), String::npos);
    }
}

TEST_F(StdCtrlsTest, ComboFrameShowsNoScrollBar)
{
    // The VCL asks for WS_VSCROLL, which the combo hands to its list.
    TComboBox& combo = Make<TComboBox>();
    combo.HandleNeeded();
    EXPECT_EQ(GetWindowLongPtr(combo.GetHandle(), GWL_STYLE) & WS_VSCROLL, 0);
    RECT client;
    GetClientRect(combo.GetHandle(), &client);
    EXPECT_GT(client.Right, combo.GetWidth() - GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(StdCtrlsTest, ComboItemsSelectionAndTextSurviveRecreateWnd)
{
    TComboBox& combo = Make<TComboBox>();
    for (const char* s : {"pear", "apple", "fig"})
        combo.GetItems()->Add(s);
    combo.SetItemIndex(0);
    combo.SetSorted(true);
    EXPECT_EQ(combo.GetItems()->GetCommaText(), "apple,fig,pear");
    EXPECT_EQ(combo.GetText(), "pear");
    // Clearing the items keeps the edit text.
    combo.GetItems()->Clear();
    EXPECT_EQ(combo.GetItems()->GetCount(), 0);
    EXPECT_EQ(combo.GetText(), "pear");
}

TEST_F(StdCtrlsTest, OwnerDrawComboDrawsThroughOnDrawItem)
{
    TComboBox& combo = Make<TComboBox>();
    combo.SetStyle(csOwnerDrawFixed);
    combo.GetItems()->Add("drawn");
    combo.SetItemIndex(0);
    std::vector<int32_t> drawn;
    combo.SetOnDrawItem([&](TObject*, int32_t index, TRect, TOwnerDrawState state) {
        drawn.push_back(index);
        EXPECT_TRUE(state.Contains(odComboBoxEdit));
    });
    combo.Repaint();
    EXPECT_EQ(drawn, (std::vector<int32_t>{0}));
    // The canvas caches its font; a second paint creates nothing new.
    const int objects = LiveGdiObjects();
    combo.Repaint();
    EXPECT_EQ(LiveGdiObjects(), objects);
}

// ---------------------------------------------------------------- list box

TEST_F(StdCtrlsTest, ListItemsAreAsHighAsAFontLine)
{
    TListBox& list = Make<TListBox>();
    list.GetItems()->Add("x");
    const int32_t small = list.GetItemHeight();
    EXPECT_EQ(list.ItemRect(0).Height(), small);
    list.GetFont()->SetSize(16);
    list.SetStyle(lbOwnerDrawFixed);  // a new window, with the new font
    list.SetStyle(lbStandard);
    EXPECT_GT(list.GetItemHeight(), small);
}

TEST_F(StdCtrlsTest, ListBoxSelectsByClickAndReportsOnClick)
{
    TListBox& list = Make<TListBox>();
    for (const char* s : {"a", "b", "c"})
        list.GetItems()->Add(s);
    list.SetOnClick(Log.Notify("OnClick"));
    const TRect second = list.ItemRect(1);
    Click(list, TPoint{second.Left + 3, second.Top + 2});
    EXPECT_EQ(list.GetItemIndex(), 1);
    EXPECT_TRUE(list.GetSelected(1));
    EXPECT_EQ(Log, (Names{"OnClick"}));
    list.SetItemIndex(2);  // silent
    EXPECT_EQ(Log, (Names{"OnClick"}));
    EXPECT_EQ(list.ItemAtPos(TPoint{3, second.Top + 2}, true), 1);
    EXPECT_THROW(list.GetSelected(9), EListError);
}

TEST_F(StdCtrlsTest, MultiSelectListBoxSelectsSeveralAndItemsSurviveRecreateWnd)
{
    TListBox& list = Make<TListBox>();
    list.SetMultiSelect(true);
    for (const char* s : {"c", "a", "b"})
        list.GetItems()->Add(s);
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    EXPECT_EQ(list.GetSelCount(), 2);
    EXPECT_FALSE(list.GetSelected(1));
    list.SetSorted(true);
    EXPECT_EQ(list.GetItems()->GetCommaText(), "a,b,c");
}

}  // namespace

// ---------------------------------------------------------------- form files

namespace {

TEST_F(StdCtrlsTest, FormFileStoresOnlyWhatDiffersFromTheDefaults)
{
    TEdit& edit = MakeEdit("typed");
    edit.SetName("Edit1");
    edit.SetMaxLength(10);
    TCheckBox& box = Make<TCheckBox>(40);
    box.SetName("CheckBox1");
    box.SetCaption("&Agree");
    box.SetState(cbChecked);
    TComboBox& combo = Make<TComboBox>(70);
    combo.SetName("ComboBox1");
    combo.SetStyle(csDropDownList);
    combo.GetItems()->Add("one");
    GetForm().SetName("Form1");
    const String text = WriteComponentText(&GetForm());
    for (const char* expected : {"object Edit1: TEdit", "MaxLength = 10", "Text = 'typed'", "object CheckBox1: TCheckBox",
                                 "Caption = '&Agree'", "State = cbChecked", "Style = csDropDownList", "'one'"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), String::npos) << text;
    }
    for (const char* absent : {"AutoSelect", "PasswordChar", "ReadOnly", "Checked =", "TabStop", "AllowGrayed"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(text.find(absent), String::npos) << text;
    }
}

// ---------------------------------------------------------------- names and captions

TEST_F(StdCtrlsTest, NewControlsTakeTheirNameAsTextWhileTheTextIsTheOldName)
{
    const std::vector<std::pair<String, std::function<TControl&()>>> controls = {
        {"Button", [&]() -> TControl& { return Make<TButton>(); }},
        {"Label", [&]() -> TControl& { return Make<TLabel>(); }},
        {"CheckBox", [&]() -> TControl& { return Make<TCheckBox>(); }},
        {"GroupBox", [&]() -> TControl& { return Make<TGroupBox>(); }},
        {"Edit", [&]() -> TControl& { return Make<TEdit>(); }},
    };
    for (const auto& [name, make] : controls) {
        SCOPED_TRACE(name);
        TControl& control = make();
        control.SetName(name + "1");
        EXPECT_EQ(control.GetText(), name + "1");
        control.SetName(name + "2");
        EXPECT_EQ(control.GetText(), name + "2");
        EXPECT_THROW(control.SetName("2" + name), EComponentError);
        EXPECT_EQ(control.GetText(), name + "2");
        control.SetText("Own");
        control.SetName(name + "3");
        EXPECT_EQ(control.GetText(), "Own");
    }
    TButton& plain = Make<TButton>();
    plain.SetControlStyle(plain.GetControlStyle().Exclude(csSetCaption));
    plain.SetName("Plain1");
    EXPECT_EQ(plain.GetCaption(), "");
}

TEST_F(StdCtrlsTest, ReadingAFormFileGivesNoControlItsNameAsText)
{
    const String text = "object Group1: TGroupBox\n"
                        "  object Button1: TButton\n"
                        "  end\n"
                        "  object Edit1: TEdit\n"
                        "    Text = 'streamed'\n"
                        "  end\n"
                        "end\n";
    Owned<TComponent> owner(new TComponent(nullptr));
    auto* group = dynamic_cast<TGroupBox*>(ReadComponentText(text, owner.get()));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCaption(), "");
    auto* button = dynamic_cast<TButton*>(group->FindComponent("Button1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetCaption(), "");
    auto* edit = dynamic_cast<TEdit*>(group->FindComponent("Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "streamed");
    // Read in, the controls are no longer loading: a caption that is the
    // name follows it again.
    button->SetCaption("Button1");
    button->SetName("Button9");
    EXPECT_EQ(button->GetCaption(), "Button9");
}

TEST_F(StdCtrlsTest, TabOrdersReadBackWhateverOrderTheFileListsThemIn)
{
    // The file lists the edits in creation order, which is the reverse of
    // their tab order; each must land where its TabOrder says.
    const String text = "object Group1: TGroupBox\n"
                        "  object A: TEdit\n"
                        "    TabOrder = 2\n"
                        "  end\n"
                        "  object B: TEdit\n"
                        "    TabOrder = 1\n"
                        "  end\n"
                        "  object C: TEdit\n"
                        "    TabOrder = 0\n"
                        "  end\n"
                        "end\n";
    Owned<TComponent> owner(new TComponent(nullptr));
    Owned<TComponent> group(ReadComponentText(text, owner.get()));
    const auto order = [&](const char* name) {
        return static_cast<TWinControl*>(group->FindComponent(name))->GetTabOrder();
    };
    EXPECT_EQ(order("A"), 2);
    EXPECT_EQ(order("B"), 1);
    EXPECT_EQ(order("C"), 0);
    const String written = WriteComponentText(group.get());
    group.reset();
    Owned<TComponent> again(ReadComponentText(written, owner.get()));
    EXPECT_EQ(WriteComponentText(again.get()), written);
}

TEST_F(StdCtrlsTest, StandardControlsPublishTheirPopupMenuAsAReference)
{
    TButton& button = Make<TButton>();
    button.SetName("Button1");
    auto* menu = new TPopupMenu(&GetForm());
    menu->SetName("PopupMenu1");
    button.SetPopupMenu(menu);
    GetForm().SetName("Form1");
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("PopupMenu = PopupMenu1"), String::npos) << text;
    for (TControl* control : {static_cast<TControl*>(&Make<TEdit>()), static_cast<TControl*>(&Make<TLabel>()),
                              static_cast<TControl*>(&Make<TListBox>())}) {
        SCOPED_TRACE(control->ClassName());
        EXPECT_NE(TypInfo::GetPropInfo(control, "PopupMenu"), nullptr);
    }
}

// A small edit of a suite: one property of its own, then the VCL edit's
// published set without the colour it does not publish.
class TTaggedEdit : public TCustomEdit {
public:
    using inherited = TCustomEdit;
    explicit TTaggedEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
    bool GetMarked() const { return FMarked; }
    void SetMarked(bool Value) { FMarked = Value; }

    static void RegisterProperties(TypInfo::ClassBuilder<TTaggedEdit>& c)
    {
        c.Property("Marked", &TTaggedEdit::GetMarked, &TTaggedEdit::SetMarked, false);
        published::CustomEdit(c, {"Color", "ParentColor"});
    }

protected:
    ~TTaggedEdit() override = default;

private:
    bool FMarked = false;
};

TEST(PublishedSetTest, DescendantStreamsItsOwnAndTheInheritedSetsProperties)
{
    RegisterClass<TTaggedEdit>();
    const TypInfo::TClassInfo& info = TypInfo::ClassInfoOf<TTaggedEdit>();
    // Its own property first, then the set in the VCL's order, less the
    // names it left out.
    std::vector<String> names;
    for (TypInfo::PPropInfo p : info.GetProperties())
        names.push_back(p->GetName());
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), String(name)) - names.begin(); };
    EXPECT_LT(at("Marked"), at("Align"));
    EXPECT_LT(at("Align"), at("BiDiMode"));
    EXPECT_LT(at("ShowHint"), at("OnStartDrag"));
    EXPECT_EQ(info.FindProperty("Color"), nullptr);
    EXPECT_EQ(info.FindProperty("ParentColor"), nullptr);
    EXPECT_EQ(info.FindProperty("ShowHint")->GetPropType()->Name, "Boolean");
    EXPECT_EQ(info.FindProperty("OnKeyDown")->GetPropType()->Name, "TKeyEvent");

    Owned<TTaggedEdit> edit(new TTaggedEdit(nullptr));
    edit->SetName("Tagged1");
    edit->SetMarked(true);
    edit->SetMaxLength(12);
    edit->SetShowHint(true);
    edit->SetCtl3D(false);
    edit->SetCharCase(ecUpperCase);
    const String text = WriteComponentText(edit.get());
    for (const char* line : {"Marked = True", "MaxLength = 12", "ShowHint = True", "Ctl3D = False",
                             "CharCase = ecUpperCase"})
        EXPECT_NE(text.find(line), String::npos) << line << "\n" << text;
    // Defaults stay out of the text.
    EXPECT_EQ(text.find("AutoSelect"), String::npos) << text;

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TTaggedEdit*>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->GetMarked());
    EXPECT_EQ(read->GetMaxLength(), 12);
    EXPECT_TRUE(read->GetShowHint());
    EXPECT_FALSE(read->GetCtl3D());
    EXPECT_EQ(read->GetCharCase(), ecUpperCase);
}

// ---------------------------------------------------------------- lifetime

TEST_F(StdCtrlsTest, HandlerThatFreesItsControlEndsTheMessage)
{
    // Each row frees the control (or its menu) from a handler that runs in
    // the middle of a message; nothing of the freed object may run after.
    using Freer = std::function<void()>;
    struct Case {
        const char* Name;
        std::function<TControl*()> Make;
        std::function<void(TControl&, Freer)> Hook;
        std::function<void(TControl&)> Act;
    };
    auto edit = [this]() -> TControl* { return &Make<TEdit>(); };
    auto button = [this]() -> TControl* {
        auto& b = Make<TButton>();
        b.SetCaption("Press");
        return &b;
    };
    auto typeA = [](TControl& c) { Type(static_cast<TWinControl&>(c), "a"); };
    const Case cases[] = {
        {"OnKeyDown", edit,
         [](TControl& c, Freer f) { static_cast<TEdit&>(c).SetOnKeyDown([f](TObject*, Word&, TShiftState) { f(); }); },
         typeA},
        {"OnKeyPress", edit,
         [](TControl& c, Freer f) { static_cast<TEdit&>(c).SetOnKeyPress([f](TObject*, char&) { f(); }); }, typeA},
        {"OnKeyUp", edit,
         [](TControl& c, Freer f) { static_cast<TEdit&>(c).SetOnKeyUp([f](TObject*, Word&, TShiftState) { f(); }); },
         typeA},
        {"OnChange", edit, [](TControl& c, Freer f) { static_cast<TEdit&>(c).SetOnChange([f](TObject*) { f(); }); },
         typeA},
        {"OnEnter of a clicked edit", edit,
         [](TControl& c, Freer f) { static_cast<TEdit&>(c).SetOnEnter([f](TObject*) { f(); }); },
         [](TControl& c) { Click(c); }},
        {"OnClick", edit, [](TControl& c, Freer f) { c.SetOnClick([f](TObject*) { f(); }); },
         [](TControl& c) { Click(c); }},
        {"OnDblClick", edit, [](TControl& c, Freer f) { c.SetOnDblClick([f](TObject*) { f(); }); },
         [](TControl& c) { DblClick(c); }},
        {"OnContextPopup that leaves the click unhandled", edit,
         [](TControl& c, Freer f) { c.SetOnContextPopup([f](TObject*, TPoint, bool&) { f(); }); },
         [](TControl& c) { RightClick(c); }},
        {"OnCanResize", edit,
         [](TControl& c, Freer f) { c.SetOnCanResize([f](TObject*, int32_t&, int32_t&, bool&) { f(); }); },
         [](TControl& c) { c.SetWidth(200); }},
        {"OnEnter of a clicked button", button,
         [](TControl& c, Freer f) { static_cast<TButton&>(c).SetOnEnter([f](TObject*) { f(); }); },
         [](TControl& c) { Click(c); }},
        {"OnClick of a button", button, [](TControl& c, Freer f) { c.SetOnClick([f](TObject*) { f(); }); },
         [](TControl& c) { Click(c); }},
        {"OnEnter of a check box reached by its accelerator",
         [this]() -> TControl* {
             auto& box = Make<TCheckBox>();
             box.SetCaption("&Check");
             return &box;
         },
         [](TControl& c, Freer f) { static_cast<TCheckBox&>(c).SetOnEnter([f](TObject*) { f(); }); },
         [](TControl& c) { c.GetParent()->Perform(CM_DIALOGCHAR, 'c'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEdit& other = Make<TEdit>(60);
        Focus(other);
        TControl* control = c.Make();
        TControl& target = *control;
        c.Hook(target, [&control] { FreeAndNil(control); });
        c.Act(target);
        EXPECT_EQ(control, nullptr);
        if (control)
            control->Free();
        other.Free();
    }

    // A menu that its own OnPopup frees is not shown.
    TEdit& owner = Make<TEdit>();
    TPopupMenu* menu = new TPopupMenu(&GetForm());
    owner.SetPopupMenu(menu);
    menu->SetOnPopup([&menu](TObject*) { FreeAndNil(menu); });
    RightClick(owner);
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(ShowingPopupMenu(), nullptr);
}

}  // namespace

TEST_F(StdCtrlsTest, GroupBoxChildrenGoInsideTheFrameBelowTheCaption)
{
    auto& group = Make<TGroupBox>();
    group.SetBounds(10, 10, 185, 105);
    group.SetCaption("Terms");
    auto* inner = new TPanel(&GetForm());
    inner->SetParent(&group);
    inner->SetAlign(alClient);
    // Ctl3D: two pixels of frame on every side, and the caption's height on top.
    TEXTMETRIC tm;
    HDC dc = GetDC(group.GetHandle());
    SelectObject(dc, group.GetFont()->GetHandle());
    GetTextMetrics(dc, &tm);
    ReleaseDC(group.GetHandle(), dc);
    EXPECT_EQ(inner->GetBoundsRect(), Rect(2, tm.tmHeight + 2, 183, 103));
}
