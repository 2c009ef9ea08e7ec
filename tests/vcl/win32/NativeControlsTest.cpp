#include "vcl/win32/NativeControls.h"

#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace vcl;

namespace {

using Log = std::vector<std::string>;
using TKey = TEditModel::TKey;

// Records what the edit reports to its window and plays the window's part
// for routed commands, as the EDIT class procedure does.
class EditHost : public TEditModel::Host {
public:
    void TextChanged() override { Events.push_back("change"); }
    void MaxText() override { Events.push_back("maxtext"); }
    void Beep() override { Events.push_back("beep"); }
    String ReadClipboard() override { return Clipboard; }
    void WriteClipboard(const String& text) override { Clipboard = text; }
    void Route(TEditModel::TCommand command) override
    {
        switch (command) {
        case TEditModel::TCommand::Cut: Events.push_back("WM_CUT"); Model->Cut(); break;
        case TEditModel::TCommand::Copy: Events.push_back("WM_COPY"); Model->Copy(); break;
        case TEditModel::TCommand::Paste: Events.push_back("WM_PASTE"); Model->Paste(); break;
        case TEditModel::TCommand::Undo: Events.push_back("WM_UNDO"); Model->Undo(); break;
        }
    }

    TEditModel* Model = nullptr;
    String Clipboard;
    Log Events;
};

class EditModelTest : public ::testing::Test {
public:
    TEditModel& Make(bool multiLine = false, const String& text = "")
    {
        FModel = std::make_unique<TEditModel>(Host, multiLine);
        Host.Model = FModel.get();
        FModel->SetText(text);
        Host.Events.clear();
        return *FModel;
    }
    void Type(const String& chars)
    {
        for (char c : chars)
            FModel->KeyChar(c);
    }
    void Press(TKey key, int times = 1, bool shift = false, bool ctrl = false)
    {
        for (int i = 0; i < times; ++i)
            FModel->KeyDown(key, shift, ctrl);
    }
    std::pair<size_t, size_t> Sel() const { return {FModel->GetSelStart(), FModel->GetSelEnd()}; }

    EditHost Host;

private:
    std::unique_ptr<TEditModel> FModel;
};

TEST_F(EditModelTest, TypingInsertsAtCaretReplacesSelectionAndMarksModified)
{
    TEditModel& e = Make(false, "held");
    e.SetSel(1, 1);
    Type("xy");
    EXPECT_EQ(e.GetText(), "hxyeld");
    EXPECT_EQ(e.GetCaret(), 3u);
    EXPECT_TRUE(e.GetModified());
    e.SetSel(0, 3);
    Type("Z");
    EXPECT_EQ(e.GetText(), "Zeld");
    EXPECT_EQ(Host.Events, (Log{"change", "change", "change"}));
}

TEST_F(EditModelTest, TypingStopsAtTheLimitWithMaxTextAndBeep)
{
    TEditModel& e = Make();
    e.SetLimit(3);
    Type("12345");
    EXPECT_EQ(e.GetText(), "123");
    EXPECT_EQ(Host.Events, (Log{"change", "change", "change", "maxtext", "beep", "maxtext", "beep"}));
    // Over a selection the replaced characters make room.
    e.SetSel(0, 1);
    Type("9");
    EXPECT_EQ(e.GetText(), "923");
}

TEST_F(EditModelTest, ProgramTextIgnoresLimitClearsModifiedUndoAndSelection)
{
    TEditModel& e = Make();
    e.SetLimit(2);
    Type("ab");
    e.SetSel(0, 1);
    e.SetText("longer than the limit");
    EXPECT_EQ(e.GetText(), "longer than the limit");
    EXPECT_FALSE(e.GetModified());
    EXPECT_FALSE(e.CanUndo());
    EXPECT_EQ(Sel(), std::make_pair(size_t(0), size_t(0)));
    EXPECT_EQ(Host.Events.back(), "change");
}

TEST_F(EditModelTest, ProgramTextOnMultiLineReportsNoChange)
{
    TEditModel& e = Make(true);
    e.SetText("a\r\nb");
    EXPECT_TRUE(Host.Events.empty());
    EXPECT_EQ(e.LineCount(), 2u);
}

TEST_F(EditModelTest, UndoRemovesAWholeTypingRunAndASecondUndoRedoes)
{
    TEditModel& e = Make(false, "x");
    e.SetSel(1, 1);
    Type("123");
    EXPECT_TRUE(e.CanUndo());
    EXPECT_TRUE(e.Undo());
    EXPECT_EQ(e.GetText(), "x");
    EXPECT_TRUE(e.Undo());
    EXPECT_EQ(e.GetText(), "x123");
    // The redone text is selected.
    EXPECT_EQ(Sel(), std::make_pair(size_t(1), size_t(4)));
}

TEST_F(EditModelTest, OnlyUninterruptedTypingExtendsTheUndoRecord)
{
    struct Case {
        const char* Name;
        void (*After)(EditModelTest&);
        const char* AfterUndo;
    };
    const Case cases[] = {
        {"MoreTyping", [](EditModelTest& t) { t.Type("d"); }, ""},
        {"CaretMovedAwayAndBack", [](EditModelTest& t) { t.Press(TKey::Left); t.Press(TKey::Right); t.Type("d"); }, "abc"},
        {"Backspace", [](EditModelTest& t) { t.Type("\b"); }, "abc"},
        {"TypingOverASelection", [](EditModelTest& t) { t.Press(TKey::Left, 1, true); t.Type("Q"); }, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditModel& e = Make();
        Type("abc");
        c.After(*this);
        e.Undo();
        EXPECT_EQ(e.GetText(), c.AfterUndo);
    }
}

TEST_F(EditModelTest, UndoOfADeletionRestoresAndSelectsTheText)
{
    TEditModel& e = Make(false, "hello");
    e.SetSel(1, 4);
    Press(TKey::Delete);
    EXPECT_EQ(e.GetText(), "ho");
    e.SetModified(false);
    e.Undo();
    EXPECT_EQ(e.GetText(), "hello");
    EXPECT_EQ(Sel(), std::make_pair(size_t(1), size_t(4)));
    EXPECT_TRUE(e.GetModified());
}

TEST_F(EditModelTest, ReplaceSelWithoutUndoEmptiesTheUndoRecord)
{
    TEditModel& e = Make();
    Type("abc");
    e.SetSel(0, 1);
    e.ReplaceSel("XYZ", false);
    EXPECT_EQ(e.GetText(), "XYZbc");
    EXPECT_EQ(e.GetCaret(), 3u);
    EXPECT_FALSE(e.CanUndo());
    e.ReplaceSel("!", true);
    e.Undo();
    EXPECT_EQ(e.GetText(), "XYZbc");
}

TEST_F(EditModelTest, ReadOnlyRefusesEveryChangeButCopiesAndMoves)
{
    TEditModel& e = Make(false, "fixed");
    e.SetReadOnly(true);
    Host.Clipboard = "pasted";
    e.SetSel(0, 2);
    Type("a\b\x16\x18\x1a");
    Press(TKey::Delete);
    Press(TKey::Delete, 1, true);
    Press(TKey::Insert, 1, true);
    e.Cut();
    e.Paste();
    e.Clear();
    EXPECT_EQ(e.GetText(), "fixed");
    EXPECT_FALSE(e.GetModified());
    Type("\x03");
    EXPECT_EQ(Host.Clipboard, "fi");
    Press(TKey::End);
    EXPECT_EQ(e.GetCaret(), 5u);
    EXPECT_EQ(Host.Events, (Log{"WM_COPY"}));
}

TEST_F(EditModelTest, ClipboardChordsAreRoutedThroughTheEditsMessages)
{
    TEditModel& e = Make(false, "abcd");
    e.SetSel(1, 3);
    Type("\x03");                       // Ctrl+C
    Type("\x18");                       // Ctrl+X
    EXPECT_EQ(e.GetText(), "ad");
    Press(TKey::End);
    Type("\x16");                       // Ctrl+V
    EXPECT_EQ(e.GetText(), "adbc");
    Type("\x1a");                       // Ctrl+Z
    EXPECT_EQ(e.GetText(), "ad");
    Press(TKey::Home);
    Press(TKey::Right, 1, true);
    Press(TKey::Insert, 1, false, true);  // Ctrl+Insert
    Press(TKey::Delete, 1, true);         // Shift+Delete
    Press(TKey::Insert, 1, true);         // Shift+Insert
    EXPECT_EQ(e.GetText(), "ad");
    EXPECT_EQ(Host.Clipboard, "a");
    Log routed;
    for (const std::string& ev : Host.Events)
        if (ev.rfind("WM_", 0) == 0)
            routed.push_back(ev);
    EXPECT_EQ(routed, (Log{"WM_COPY", "WM_CUT", "WM_PASTE", "WM_UNDO", "WM_COPY", "WM_CUT", "WM_PASTE"}));
}

TEST_F(EditModelTest, PasteReplacesSelectionAndIsCutToTheLimit)
{
    TEditModel& e = Make(false, "12345");
    e.SetLimit(6);
    Host.Clipboard = "abcdef";
    e.SetSel(1, 3);
    e.Paste();
    EXPECT_EQ(e.GetText(), "1abc45");
    EXPECT_EQ(Host.Events, (Log{"maxtext", "change"}));
    e.Undo();
    EXPECT_EQ(e.GetText(), "12345");
}

TEST_F(EditModelTest, SingleLinePasteStopsAtTheFirstLineBreak)
{
    TEditModel& single = Make(false);
    Host.Clipboard = "one\r\ntwo";
    single.Paste();
    EXPECT_EQ(single.GetText(), "one");
    TEditModel& multi = Make(true);
    multi.Paste();
    EXPECT_EQ(multi.GetText(), "one\r\ntwo");
}

TEST_F(EditModelTest, PasswordEditHidesTextAndRefusesCopyAndCut)
{
    TEditModel& e = Make(false, "secret");
    e.SetPasswordChar('*');
    e.SetSel(0, -1);
    Host.Clipboard = "before";
    e.Copy();
    e.Cut();
    EXPECT_EQ(Host.Clipboard, "before");
    EXPECT_EQ(e.GetText(), "secret");
    EXPECT_EQ(e.DisplayText(), "******");
    // Multi-line edits ignore the password character.
    TEditModel& m = Make(true, "open");
    m.SetPasswordChar('*');
    EXPECT_EQ(m.DisplayText(), "open");
}

TEST_F(EditModelTest, CaseStyleConvertsTypedPastedAndProgramText)
{
    TEditModel& e = Make();
    e.SetCase(TEditModel::TCase::Upper);
    Type("ab\xE9");
    Host.Clipboard = "cd";
    e.Paste();
    EXPECT_EQ(e.GetText(), "AB\xC9" "CD");
    e.SetCase(TEditModel::TCase::Lower);
    e.SetText("MiXeD \x8A");
    EXPECT_EQ(e.GetText(), "mixed \x9A");
}

TEST_F(EditModelTest, SetSelClampsOrdersAndRemovesSelection)
{
    struct Case {
        const char* Name;
        bool MultiLine;
        int64_t Start, End;
        size_t Anchor, Caret;
    };
    const Case cases[] = {
        {"ZeroMinusOneSelectsAll", false, 0, -1, 0, 5},
        {"ClampedToLength", false, 2, 99, 2, 5},
        {"SingleLineOrdersThePair", false, 4, 1, 1, 4},
        {"MultiLineKeepsCaretAtEnd", true, 4, 1, 4, 1},
        {"NegativeStartKeepsCaret", false, -1, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditModel& e = Make(c.MultiLine, "hello");
        e.SetSel(3, 3);
        e.SetSel(c.Start, c.End);
        EXPECT_EQ(e.GetAnchor(), c.Anchor);
        EXPECT_EQ(e.GetCaret(), c.Caret);
    }
}

TEST_F(EditModelTest, NavigationKeysMoveAndExtendTheSelection)
{
    struct Step {
        TKey Key;
        bool Shift, Ctrl;
    };
    struct Case {
        const char* Name;
        size_t StartCaret;
        std::vector<Step> Steps;
        size_t Anchor, Caret;
    };
    const Case cases[] = {
        {"LeftFromEnd", 11, {{TKey::Left, false, false}}, 10, 10},
        {"ShiftHomeSelectsToStart", 5, {{TKey::Home, true, false}}, 5, 0},
        {"ShiftEndThenLeftCollapsesToStart", 3, {{TKey::End, true, false}, {TKey::Left, false, false}}, 3, 3},
        {"ShiftRightThenRightCollapsesToEnd", 3, {{TKey::Right, true, false}, {TKey::Right, true, false}, {TKey::Right, false, false}}, 5, 5},
        {"CtrlRightToNextWord", 0, {{TKey::Right, false, true}}, 6, 6},
        {"CtrlLeftToWordStart", 9, {{TKey::Left, false, true}}, 6, 6},
        {"CtrlShiftLeftSelectsWord", 11, {{TKey::Left, true, true}}, 11, 6},
        {"UpActsAsLeftOnSingleLine", 4, {{TKey::Up, false, false}, {TKey::Down, true, false}, {TKey::Down, true, false}}, 3, 5},
        {"RightStopsAtEnd", 11, {{TKey::Right, false, false}}, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditModel& e = Make(false, "hello world");
        e.SetSel(int64_t(c.StartCaret), int64_t(c.StartCaret));
        for (const Step& s : c.Steps)
            e.KeyDown(s.Key, s.Shift, s.Ctrl);
        EXPECT_EQ(e.GetAnchor(), c.Anchor);
        EXPECT_EQ(e.GetCaret(), c.Caret);
        EXPECT_TRUE(Host.Events.empty());
    }
}

TEST_F(EditModelTest, MultiLineEnterInsertsLineBreakWhereSingleLineBeeps)
{
    TEditModel& single = Make(false, "ab");
    Type("\r\n\t\x1b");
    EXPECT_EQ(single.GetText(), "ab");
    EXPECT_EQ(Host.Events, (Log{"beep"}));

    TEditModel& multi = Make(true);
    Type("a\rb\nc\td");
    EXPECT_EQ(multi.GetText(), "a\r\nb\r\nc\td");
    EXPECT_EQ(multi.LineCount(), 3u);
    multi.Undo();
    EXPECT_EQ(multi.GetText(), "");
}

TEST_F(EditModelTest, MultiLineCaretSkipsLineBreaks)
{
    TEditModel& e = Make(true, "first\r\nab\r\nthird");
    EXPECT_EQ(e.LineIndex(1), 7u);
    EXPECT_EQ(e.LineLength(2), 5u);
    EXPECT_EQ(e.LineIndex(3), String::npos);
    EXPECT_EQ(e.LineFromChar(9), 1u);
    e.SetSel(11, 11);
    Press(TKey::Left);
    EXPECT_EQ(e.GetCaret(), 9u);  // over CR LF at once
    Press(TKey::Right);
    Type("\b");
    EXPECT_EQ(e.GetText(), "first\r\nabthird");
    Press(TKey::End, 1, false, true);
    EXPECT_EQ(e.GetCaret(), e.GetText().size());
    Press(TKey::Home, 1, false, true);
    EXPECT_EQ(e.GetCaret(), 0u);
}

}  // namespace

namespace {

std::vector<std::string> Items(const TListModel& list)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.Count(); ++i)
        out.push_back(list.GetString(i));
    return out;
}

TEST(ListModelTest, SortedAddIgnoresCaseAndInsertDoesNotSort)
{
    TListModel list(true);
    for (const char* s : {"pear", "Apple", "banana", "apple"})
        list.Add(s);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Apple", "apple", "banana", "pear"}));
    EXPECT_EQ(list.Insert(0, "zebra"), 0);
    EXPECT_EQ(list.Insert(-1, "aa"), 5);
    EXPECT_EQ(list.Insert(9, "lost"), -1);
    EXPECT_EQ(list.GetString(0), "zebra");
}

TEST(ListModelTest, SelectionFollowsItsItemAcrossInsertAndDelete)
{
    TListModel list;
    for (const char* s : {"a", "b", "c"})
        list.Add(s);
    list.SetCurSel(1);
    list.Insert(0, "first");
    EXPECT_EQ(list.GetCurSel(), 2);
    list.Delete(0);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_FALSE(list.Delete(7));
    list.Delete(1);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_FALSE(list.SetCurSel(5));
    EXPECT_EQ(list.GetCurSel(), -1);
}

TEST(ListModelTest, FindSearchesCaseInsensitivelyAfterStartAndWraps)
{
    TListModel list;
    for (const char* s : {"Alpha", "beta", "alphabet", "Gamma"})
        list.Add(s);
    struct Case {
        const char* Name;
        bool Exact;
        int32_t Start;
        const char* Text;
        int32_t Found;
    };
    const Case cases[] = {
        {"PrefixFromTop", false, -1, "ALP", 0},
        {"PrefixAfterStart", false, 0, "alp", 2},
        {"PrefixWrapsAround", false, 2, "alp", 0},
        {"ExactIgnoresCase", true, -1, "GAMMA", 3},
        {"ExactNeedsWholeText", true, -1, "gam", -1},
        {"AbsentPrefix", false, -1, "x", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Exact ? list.FindStringExact(c.Start, c.Text) : list.FindString(c.Start, c.Text), c.Found);
    }
}

TEST(ListModelTest, TypeAheadExtendsThePrefixOrCyclesOnARepeatedLetter)
{
    struct Case {
        const char* Name;
        const char* Typed;
        std::vector<int32_t> Selected;  // after each character
    };
    const Case cases[] = {
        {"GrowingPrefix", "bro", {1, 3, 3}},
        {"PrefixKeepsAMatchingCurrentItem", "ber", {1, 2, 2}},
        {"RepeatedLetterCycles", "bbbb", {1, 2, 3, 1}},
        {"NoMatchKeepsNothing", "z", {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TListModel list;
        for (const char* s : {"apple", "Banana", "berry", "brown"})
            list.Add(s);
        std::vector<int32_t> got;
        for (const char* p = c.Typed; *p; ++p) {
            const int32_t found = list.TypeAhead(*p);
            if (found >= 0)
                list.SetCurSel(found);
            got.push_back(found);
        }
        EXPECT_EQ(got, c.Selected);
    }
}

}  // namespace

// ---------------------------------------------------------------- windows

namespace {

// What the parent of a native control hears: (code, sender) of WM_COMMAND,
// plus the messages a test routes through a subclassed control.
std::vector<std::pair<WORD, HWND>> gNotes;
WORD gDestroyOn = 0xFFFF;  // a notification whose handler destroys its sender
std::vector<UINT> gSubclassed;
WNDPROC gClassProc = nullptr;
int32_t gMeasuredHeight = 20;

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND) {
        gNotes.emplace_back(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        if (HIWORD(wParam) == gDestroyOn)
            DestroyWindow(reinterpret_cast<HWND>(lParam));
    }
    if (msg == WM_MEASUREITEM) {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        mis->itemHeight = static_cast<UINT>(gMeasuredHeight + int32_t(mis->itemID));
        return true;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A subclass that records the clipboard and undo messages before passing
// them on, as a VCL control's window procedure does.
LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CUT || msg == WM_COPY || msg == WM_PASTE || msg == WM_UNDO)
        gSubclassed.push_back(msg);
    return CallWindowProc(gClassProc, hwnd, msg, wParam, lParam);
}

constexpr const char* kParentClass = "NativeControlsTestParent";

using Codes = std::vector<WORD>;

class NativeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterNativeClasses();
        WNDCLASS wc;
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = kParentClass;
        RegisterClass(&wc);
        FParent = CreateWindowEx(0, kParentClass, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0);
        SetClipboardText("");
        gNotes.clear();
        gSubclassed.clear();
        gDestroyOn = 0xFFFF;
    }
    void TearDown() override
    {
        SetShift(false, false);
        DestroyWindow(FParent);
        UnregisterClass(kParentClass);
    }
    HWND Make(const char* cls, DWORD style, const char* text = "", int height = 24)
    {
        HWND hwnd = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 120, height, FParent, 7);
        gNotes.clear();
        return hwnd;
    }
    std::vector<WORD> NotesFrom(HWND from) const
    {
        std::vector<WORD> codes;
        for (const auto& [code, sender] : gNotes)
            if (sender == from)
                codes.push_back(code);
        return codes;
    }
    static void Type(HWND hwnd, const char* chars)
    {
        for (const char* p = chars; *p; ++p)
            SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(*p), 0);
    }
    static void SetShift(bool shift, bool ctrl)
    {
        BYTE state[256] = {};
        state[VK_SHIFT] = shift ? 0x80 : 0;
        state[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(state);
    }
    static std::pair<DWORD, DWORD> EditSel(HWND hwnd)
    {
        DWORD start = 0, end = 0;
        SendMessage(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    HWND FParent = nullptr;
};


TEST_F(NativeWindowTest, EditReportsUserChangesAndSingleLineProgramWrites)
{
    HWND edit = Make("EDIT", ES_AUTOHSCROLL, "start");
    EXPECT_EQ(GetWindowText(edit), "start");
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY), 0);
    SendMessage(edit, EM_SETSEL, 5, 5);
    Type(edit, "!");
    EXPECT_EQ(NotesFrom(edit), (Codes{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY), 1);
    gNotes.clear();
    SetWindowText(edit, "new");
    EXPECT_EQ(NotesFrom(edit), (Codes{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY), 0);
    EXPECT_EQ(SendMessage(edit, EM_CANUNDO), 0);

    HWND memo = Make("EDIT", ES_MULTILINE, "a");
    SetWindowText(memo, "b\r\nc");
    EXPECT_TRUE(NotesFrom(memo).empty());
    EXPECT_EQ(SendMessage(memo, EM_GETLINECOUNT), 2);
    EXPECT_EQ(SendMessage(memo, EM_LINEINDEX, 1), 3);
    EXPECT_EQ(SendMessage(memo, EM_LINELENGTH, 3), 1);
}

TEST_F(NativeWindowTest, EditSelectionLimitAndUndoThroughMessages)
{
    HWND edit = Make("EDIT", 0, "abcdef");
    SendMessage(edit, EM_SETSEL, 4, 1);
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(1), DWORD(4)));
    SendMessage(edit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(0), DWORD(6)));
    SendMessage(edit, EM_REPLACESEL, true, reinterpret_cast<LPARAM>("xy"));
    EXPECT_EQ(GetWindowText(edit), "xy");
    EXPECT_EQ(SendMessage(edit, EM_CANUNDO), 1);
    SendMessage(edit, WM_UNDO);
    EXPECT_EQ(GetWindowText(edit), "abcdef");
    SendMessage(edit, EM_EMPTYUNDOBUFFER);
    EXPECT_EQ(SendMessage(edit, EM_CANUNDO), 0);

    SendMessage(edit, EM_LIMITTEXT, 7);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT), 7);
    SendMessage(edit, EM_SETSEL, 6, 6);
    gNotes.clear();
    Type(edit, "123");
    EXPECT_EQ(GetWindowText(edit), "abcdef1");
    EXPECT_EQ(NotesFrom(edit), (Codes{EN_UPDATE, EN_CHANGE, EN_MAXTEXT, EN_MAXTEXT}));
}

TEST_F(NativeWindowTest, EditKeyFormsOfClipboardReachTheWindowProcedure)
{
    HWND edit = Make("EDIT", 0, "word");
    gClassProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    SendMessage(edit, EM_SETSEL, 0, 2);
    Type(edit, "\x03\x18");  // Ctrl+C, Ctrl+X
    SetShift(true, false);
    SendMessage(edit, WM_KEYDOWN, VK_INSERT, 0);  // Shift+Insert
    SetShift(false, false);
    Type(edit, "\x1a");  // Ctrl+Z
    EXPECT_EQ(gSubclassed, (std::vector<UINT>{WM_COPY, WM_CUT, WM_PASTE, WM_UNDO}));
    EXPECT_EQ(GetClipboardText(), "wo");
    EXPECT_EQ(GetWindowText(edit), "rd");  // the paste was undone
}

TEST_F(NativeWindowTest, EditReadOnlyAndPasswordFollowTheirMessages)
{
    HWND edit = Make("EDIT", ES_PASSWORD, "pw");
    EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR), '*');
    SendMessage(edit, EM_SETREADONLY, true);
    EXPECT_TRUE(GetWindowLongPtr(edit, GWL_STYLE) & ES_READONLY);
    Type(edit, "x\b");
    SendMessage(edit, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(GetWindowText(edit), "pw");
    SendMessage(edit, EM_SETREADONLY, false);
    Type(edit, "x");
    EXPECT_EQ(GetWindowText(edit), "xpw");
}

TEST_F(NativeWindowTest, EditShiftArrowsExtendTheSelection)
{
    HWND edit = Make("EDIT", 0, "hello");
    SendMessage(edit, EM_SETSEL, 5, 5);
    SetShift(true, false);
    SendMessage(edit, WM_KEYDOWN, VK_LEFT, 0);
    SendMessage(edit, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(3), DWORD(5)));
    SetShift(true, true);
    SendMessage(edit, WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(0), DWORD(5)));
    EXPECT_TRUE(gNotes.empty());
}

TEST_F(NativeWindowTest, DialogCodesFollowTheControlKind)
{
    struct Case {
        const char* Name;
        const char* Class;
        DWORD Style;
        LRESULT Code;
    };
    const Case cases[] = {
        {"SingleLineEdit", "EDIT", 0, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
        {"MultiLineEditWantsAllKeys", "EDIT", ES_MULTILINE, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS},
        {"PushButton", "BUTTON", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {"DefaultButton", "BUTTON", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {"RadioButton", "BUTTON", BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {"Static", "STATIC", SS_LEFT, DLGC_STATIC},
        {"DropDownList", "COMBOBOX", CBS_DROPDOWNLIST, DLGC_WANTCHARS | DLGC_WANTARROWS},
        {"ListBox", "LISTBOX", 0, DLGC_WANTARROWS | DLGC_WANTCHARS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SendMessage(Make(c.Class, c.Style), WM_GETDLGCODE), c.Code);
    }
}

TEST_F(NativeWindowTest, ButtonClickChangesAutoStylesBeforeNotifying)
{
    struct Case {
        const char* Name;
        DWORD Style;
        std::vector<LRESULT> Checks;  // after each of three clicks
    };
    const Case cases[] = {
        {"AutoCheckBoxToggles", BS_AUTOCHECKBOX, {1, 0, 1}},
        {"AutoThreeStateCycles", BS_AUTO3STATE, {1, 2, 0}},
        {"PlainCheckBoxLeavesItToTheParent", BS_3STATE, {0, 0, 0}},
        {"AutoRadioStaysChecked", BS_AUTORADIOBUTTON, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HWND button = Make("BUTTON", c.Style, "check");
        std::vector<LRESULT> checks;
        for (int i = 0; i < 3; ++i) {
            SendMessage(button, BM_CLICK);
            checks.push_back(SendMessage(button, BM_GETCHECK));
        }
        EXPECT_EQ(checks, c.Checks);
        EXPECT_EQ(NotesFrom(button), (Codes{BN_CLICKED, BN_CLICKED, BN_CLICKED}));
    }
}

TEST_F(NativeWindowTest, ButtonSetCheckIsSilentAndSpaceClicks)
{
    HWND box = Make("BUTTON", BS_CHECKBOX, "two states");
    SendMessage(box, BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK), BST_CHECKED);
    EXPECT_TRUE(gNotes.empty());
    SendMessage(box, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(SendMessage(box, BM_GETSTATE) & BST_PUSHED, BST_PUSHED);
    SendMessage(box, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(NotesFrom(box), (Codes{BN_CLICKED}));

    HWND push = Make("BUTTON", BS_PUSHBUTTON, "OK");
    SendMessage(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, true);
    EXPECT_EQ(GetWindowLongPtr(push, GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_DEFPUSHBUTTON));
    SendMessage(push, BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(SendMessage(push, BM_GETCHECK), BST_UNCHECKED);
}

TEST_F(NativeWindowTest, AutoRadioButtonClearsTheOthersOfItsGroupOnly)
{
    HWND a = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, "a");
    HWND b = Make("BUTTON", BS_AUTORADIOBUTTON, "b");
    HWND c = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, "c");
    // Groups run in z-order; put the three in a, b, c order.
    for (HWND h : {a, b, c})
        SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SendMessage(a, BM_CLICK);
    SendMessage(c, BM_CLICK);
    SendMessage(b, BM_CLICK);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK), BST_CHECKED);
}

TEST_F(NativeWindowTest, StaticIsTransparentToTheMouseUnlessItNotifies)
{
    EXPECT_EQ(SendMessage(Make("STATIC", SS_LEFT, "label"), WM_NCHITTEST), HTTRANSPARENT);
    HWND notify = Make("STATIC", SS_NOTIFY, "link");
    EXPECT_NE(SendMessage(notify, WM_NCHITTEST), HTTRANSPARENT);
    SendMessage(notify, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(NotesFrom(notify), (Codes{STN_CLICKED}));
}

LRESULT AddString(HWND combo, const char* text) { return SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }

TEST_F(NativeWindowTest, ComboProgramSelectionIsSilentAndDrivesTheText)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWN | CBS_SORT | CBS_HASSTRINGS);
    for (const char* s : {"pear", "apple", "fig"})
        AddString(combo, s);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("FIG")), 1);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 2), 2);
    EXPECT_EQ(GetWindowText(combo), "pear");
    char buffer[16];
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "apple");
    SetWindowText(combo, "free text");
    EXPECT_EQ(GetWindowText(combo), "free text");
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL), 2);
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
    EXPECT_EQ(GetWindowText(combo), "");
    EXPECT_TRUE(gNotes.empty());
}

TEST_F(NativeWindowTest, DropDownListHasNoSettableTextAndSelectsByPrefix)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    for (const char* s : {"April", "August", "May"})
        AddString(combo, s);
    EXPECT_EQ(SendMessage(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("May")), CB_ERR);
    EXPECT_EQ(GetWindowText(combo), "");
    Type(combo, "au");
    EXPECT_EQ(GetWindowText(combo), "August");
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_SELENDOK, CBN_SELCHANGE, CBN_SELENDOK, CBN_SELCHANGE}));
    gNotes.clear();
    SendMessage(combo, WM_KEYDOWN, VK_DOWN, 0);
    SendMessage(combo, WM_KEYDOWN, VK_DOWN, 0);  // already the last item
    EXPECT_EQ(GetWindowText(combo), "May");
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_SELENDOK, CBN_SELCHANGE}));
}

TEST_F(NativeWindowTest, ComboDropsDownAndClosesUpWithNotifications)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWN | CBS_HASSTRINGS);
    AddString(combo, "one");
    SendMessage(combo, WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE), 1);
    EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    SendMessage(combo, WM_KEYDOWN, VK_DOWN, 0);
    SendMessage(combo, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE), 0);
    // Closing by program, F4 or Alt+arrow cancels.
    SendMessage(combo, CB_SHOWDROPDOWN, true);
    SendMessage(combo, CB_SHOWDROPDOWN, false);
    SendMessage(combo, WM_SYSKEYDOWN, VK_DOWN, 0);
    SendMessage(combo, WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_DROPDOWN,
                                   CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(GetWindowText(combo), "one");
}

TEST_F(NativeWindowTest, ClickingAnItemOfTheDroppedListPicksItAndClosesTheList)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    for (const char* s : {"one", "two", "three"})
        AddString(combo, s);
    SendMessage(combo, CB_SETMINVISIBLE, 2);
    SendMessage(combo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessage(combo, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));  // on the box: stays open
    ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE), 1);
    EXPECT_EQ(GetCapture(), combo);
    RECT list;
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
    EXPECT_EQ(list.Height(), 2 * TListModel::DefaultItemHeight + 2);
    // The second item, in the combo's client coordinates (the list hangs below).
    RECT box;
    GetWindowRect(combo, &box);
    POINT second{5, box.Height() + TListModel::DefaultItemHeight + 3};
    SendMessage(combo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(WORD(second.X), WORD(second.Y)));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL), 1);
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    // The pick is reported after the list closed.
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    // A click outside closes it without a pick.
    gNotes.clear();
    SendMessage(combo, WM_KEYDOWN, VK_F4, 0);
    SendMessage(combo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 5));
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL), 1);
}

TEST_F(NativeWindowTest, ComboEditTextAndListSelectionFollowEachOther)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWN | CBS_HASSTRINGS);
    for (const char* s : {"apple", "apricot", "banana"})
        AddString(combo, s);
    SendMessage(combo, CB_SETCURSEL, 2);
    // Typing into the closed list drops the selection, even on an item's text.
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
    Type(combo, "banana");
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL), CB_ERR);
    // Opening from the keyboard selects the first item the text begins and
    // completes the text, silently.
    SetWindowText(combo, "apr");
    gNotes.clear();
    SendMessage(combo, WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL), 1);
    EXPECT_EQ(GetWindowText(combo), "apricot");
    // With the list open, typing highlights without touching the text.
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
    Type(combo, "ba");
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL), 2);
    EXPECT_EQ(GetWindowText(combo), "ba");
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_DROPDOWN, CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE}));
}

TEST_F(NativeWindowTest, ControlDestroyedByItsParentsHandlerStopsCleanly)
{
    struct Case {
        const char* Name;
        const char* Class;
        DWORD Style;
        WORD DestroyOn;
        void (*Act)(HWND);
    };
    const Case cases[] = {
        {"EditOnUpdate", "EDIT", 0, EN_UPDATE, [](HWND h) { SendMessage(h, WM_CHAR, 'x', 0); }},
        {"ComboOnDropDown", "COMBOBOX", CBS_DROPDOWNLIST | CBS_HASSTRINGS, CBN_DROPDOWN, [](HWND h) { SendMessage(h, WM_KEYDOWN, VK_F4, 0); }},
        {"ComboOnSelChangeInTheOpenList", "COMBOBOX", CBS_DROPDOWNLIST | CBS_HASSTRINGS, CBN_SELCHANGE,
         [](HWND h) {
             SendMessage(h, WM_KEYDOWN, VK_F4, 0);
             RECT box;
             GetWindowRect(h, &box);
             SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, WORD(box.Height() + 3)));
         }},
        {"ButtonOnClicked", "BUTTON", BS_AUTOCHECKBOX, BN_CLICKED, [](HWND h) { SendMessage(h, BM_CLICK); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HWND hwnd = Make(c.Class, c.Style);
        if (std::string(c.Class) == "COMBOBOX")
            AddString(hwnd, "item");
        gDestroyOn = c.DestroyOn;
        c.Act(hwnd);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(GetCapture(), nullptr);
        gDestroyOn = 0xFFFF;
    }
}

TEST_F(NativeWindowTest, ComboEditPartReportsOnlyUserEdits)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWN | CBS_HASSTRINGS, "ab");
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(2, 2));
    Type(combo, "c");
    EXPECT_EQ(GetWindowText(combo), "abc");
    EXPECT_EQ(NotesFrom(combo), (Codes{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    gNotes.clear();
    SendMessage(combo, CB_LIMITTEXT, 3);
    Type(combo, "d");
    SetWindowText(combo, "program");
    AddString(combo, "x");
    SendMessage(combo, CB_SETCURSEL, 0);
    EXPECT_EQ(GetWindowText(combo), "x");
    EXPECT_TRUE(gNotes.empty());
}

TEST_F(NativeWindowTest, OwnerDrawVariableComboMeasuresEachAddedItem)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS);
    AddString(combo, "a");
    AddString(combo, "b");
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0), gMeasuredHeight);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 1), gMeasuredHeight + 1);
}

TEST_F(NativeWindowTest, ListBoxSelectsByKeyAndClickAndNotifies)
{
    HWND list = Make("LISTBOX", LBS_NOTIFY | LBS_HASSTRINGS, "", 100);
    for (const char* s : {"a", "b", "c", "d"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessage(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL), 0);
    SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 2 * TListModel::DefaultItemHeight + 3));
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL), 2);
    SendMessage(list, LB_SETCURSEL, 3);
    // The click also focused the list; LB_SETCURSEL is silent.
    EXPECT_EQ(NotesFrom(list), (Codes{LBN_SELCHANGE, LBN_SETFOCUS, LBN_SELCHANGE}));
    RECT r;
    ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)), 1);
    EXPECT_EQ(r.Top, TListModel::DefaultItemHeight);
}

TEST_F(NativeWindowTest, ExtendedListBoxSelectsRangesWithShiftAndTogglesWithCtrl)
{
    HWND list = Make("LISTBOX", LBS_EXTENDEDSEL | LBS_HASSTRINGS, "", 100);
    for (const char* s : {"a", "b", "c", "d", "e"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    auto click = [&](int item, WPARAM keys) {
        SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(5, item * TListModel::DefaultItemHeight + 1));
    };
    click(1, 0);
    click(3, MK_SHIFT);
    click(0, MK_CONTROL);
    int items[8] = {};
    const LRESULT n = SendMessage(list, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items));
    EXPECT_EQ(std::vector<int>(items, items + n), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1), LB_ERR);
}

}  // namespace

// ---------------------------------------------------------------- painting

namespace {

int CountPixels(HWND top, COLORREF color)
{
    const uint32_t wanted = (uint32_t(GetRValue(color)) << 16) | (uint32_t(GetGValue(color)) << 8) | GetBValue(color);
    const TSurfaceView view = GdiWindowSurface(top);
    int count = 0;
    for (int32_t i = 0; i < view.Width * view.Height; ++i)
        if ((view.Pixels[i] & 0xFFFFFF) == wanted)
            ++count;
    return count;
}

std::vector<UINT> gDrawn;  // CtlType of each WM_DRAWITEM

LRESULT DrawRecordingParent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DRAWITEM)
        gDrawn.push_back(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlType);
    return ParentProc(hwnd, msg, wParam, lParam);
}

TEST_F(NativeWindowTest, EditShowsItsSelectionOnlyWhileFocusedAndReleasesGdiObjects)
{
    HWND edit = Make("EDIT", 0, "selected text");
    SendMessage(edit, EM_SETSEL, 0, -1);
    const int objects = GdiLiveObjectCount();
    PaintWindowTree(FParent);
    EXPECT_EQ(CountPixels(FParent, GetSysColor(COLOR_HIGHLIGHT)), 0);
    SetFocus(edit);
    PaintWindowTree(FParent);
    EXPECT_GT(CountPixels(FParent, GetSysColor(COLOR_HIGHLIGHT)), 20);
    EXPECT_EQ(GdiLiveObjectCount(), objects);
}

TEST_F(NativeWindowTest, EditClickPlacesTheCaretAndShiftClickExtends)
{
    HWND edit = Make("EDIT", 0, "abcdefgh");
    SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 5));
    SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(0, 5));
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(0), DWORD(0)));
    SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(115, 5));
    SendMessage(edit, WM_LBUTTONUP, 0, MAKELPARAM(115, 5));
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(0), DWORD(8)));
    // A click between the two halves of the text lands inside it.
    const LRESULT middle = SendMessage(edit, EM_POSFROMCHAR, 4);
    SendMessage(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(LOWORD(uintptr_t(middle)), 5));
    EXPECT_EQ(EditSel(edit), std::make_pair(DWORD(4), DWORD(4)));
}

TEST_F(NativeWindowTest, CheckedBoxPaintsDifferentlyFromUnchecked)
{
    HWND box = Make("BUTTON", BS_AUTOCHECKBOX, "");
    PaintWindowTree(FParent);
    const int dark = CountPixels(FParent, RGB(0, 0, 0));
    SendMessage(box, BM_SETCHECK, BST_CHECKED);
    PaintWindowTree(FParent);
    EXPECT_GT(CountPixels(FParent, RGB(0, 0, 0)), dark);
}

TEST_F(NativeWindowTest, OwnerDrawnControlsAskTheirParentToDraw)
{
    SetWindowLongPtr(FParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DrawRecordingParent));
    gDrawn.clear();
    Make("BUTTON", BS_OWNERDRAW, "bitmap button");
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    AddString(combo, "item");
    SendMessage(combo, CB_SETCURSEL, 0);
    PaintWindowTree(FParent);
    std::sort(gDrawn.begin(), gDrawn.end());
    EXPECT_EQ(gDrawn, (std::vector<UINT>{ODT_COMBOBOX, ODT_BUTTON}));
}

// The dropped list is a top-level popup above every other window.
HWND DroppedList()
{
    HWND top = GetTopWindow(nullptr);
    return top && GetClassName(top) == "ComboLBox" ? top : nullptr;
}

TEST_F(NativeWindowTest, DroppedListPaintsTheItemsOfItsCombo)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    for (const char* s : {"one", "two", "three"})
        AddString(combo, s);
    SendMessage(combo, CB_SETCURSEL, 1);
    SendMessage(combo, CB_SHOWDROPDOWN, true);
    HWND list = DroppedList();
    ASSERT_NE(list, nullptr);
    // Its owner is the form, so it must find its combo some other way.
    EXPECT_EQ(GetWindow(list, GW_OWNER), FParent);
    PaintWindowTree(list);
    const int highlighted = CountPixels(list, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_GT(highlighted, 50);
    EXPECT_GT(CountPixels(list, GetSysColor(COLOR_WINDOWTEXT)), 20);
    // Owner-drawn, the items go to the combo's parent with the list's DC.
    SendMessage(combo, CB_SHOWDROPDOWN, false);
    SetWindowLongPtr(FParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DrawRecordingParent));
    HWND drawn = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    AddString(drawn, "a");
    AddString(drawn, "b");
    SendMessage(drawn, CB_SHOWDROPDOWN, true);
    gDrawn.clear();
    PaintWindowTree(DroppedList());
    EXPECT_EQ(gDrawn, (std::vector<UINT>{ODT_COMBOBOX, ODT_COMBOBOX}));
}

}  // namespace
