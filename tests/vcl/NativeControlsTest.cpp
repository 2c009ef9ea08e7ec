#include "vcl/NativeControls.h"

#include <gtest/gtest.h>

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

TEST_F(EditModelTest, MultiLineCaretSkipsLineBreaksAndKeepsTheColumn)
{
    TEditModel& e = Make(true, "first\r\nab\r\nthird");
    EXPECT_EQ(e.LineIndex(1), 7u);
    EXPECT_EQ(e.LineLength(2), 5u);
    EXPECT_EQ(e.LineIndex(3), String::npos);
    EXPECT_EQ(e.LineFromChar(9), 1u);
    e.SetSel(4, 4);
    Press(TKey::Down);
    EXPECT_EQ(e.GetCaret(), 9u);  // end of the short line
    Press(TKey::Down);
    EXPECT_EQ(e.GetCaret(), 13u);  // back to column 2
    Press(TKey::Home);
    EXPECT_EQ(e.GetCaret(), 11u);
    Press(TKey::Left);
    EXPECT_EQ(e.GetCaret(), 9u);  // over CR LF at once
    Press(TKey::Right);
    Type("\b");
    EXPECT_EQ(e.GetText(), "first\r\nabthird");
    Press(TKey::End, 1, false, true);
    EXPECT_EQ(e.GetCaret(), e.GetText().size());
    Press(TKey::Up, 5);
    EXPECT_EQ(e.LineFromChar(e.GetCaret()), 0u);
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
