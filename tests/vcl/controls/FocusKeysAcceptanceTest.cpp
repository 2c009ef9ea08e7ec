// Black-box checks of focus, the key path and the edit, check box and combo
// box controls, driven through the public API as a component sees them.
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace {

using Names = std::vector<String>;

// An edit whose window is multi-line, as right-aligned edits of the suite are.
class TMultiLineEdit : public TEdit {
public:
    explicit TMultiLineEdit(TComponent* owner) : TEdit(owner) {}

protected:
    ~TMultiLineEdit() override = default;
    void CreateParams(TCreateParams& Params) override
    {
        TEdit::CreateParams(Params);
        Params.Style |= ES_MULTILINE;
    }
};

class FocusKeysAcceptanceTest : public FormFixture {
protected:
    template <class T>
    T* Make(TWinControl* parent, const String& name, int top)
    {
        T* c = new T(&GetForm());
        c->SetName(name);
        c->SetParent(parent);
        c->SetBounds(5, top, 100, 21);
        c->SetOnEnter(Log.Notify(name + ".Enter"));
        c->SetOnExit(Log.Notify(name + ".Exit"));
        return c;
    }

    TPanel* MakePanel(const String& name, int top)
    {
        TPanel* p = Make<TPanel>(&GetForm(), name, top);
        p->SetBounds(0, top, 200, 90);
        return p;
    }

    // Panel1 holds Edit1 and Edit1b, Panel2 holds Edit2; Edit1 has the focus.
    void BuildNested()
    {
        Panel1 = MakePanel("Panel1", 0);
        Panel2 = MakePanel("Panel2", 100);
        Edit1 = Make<TEdit>(Panel1, "Edit1", 5);
        Edit1b = Make<TEdit>(Panel1, "Edit1b", 40);
        Edit2 = Make<TEdit>(Panel2, "Edit2", 5);
        Focus(*Edit1);
        Log.Clear();
        ClearLastHandledException();
    }

    // An empty edit (the name alone would give it its name as text).
    TEdit* MakeEdit(int top = 200)
    {
        TEdit* e = Make<TEdit>(&GetForm(), "E" + IntToStr(top), top);
        e->SetText("");
        return e;
    }

    EventLog Log;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit1b = nullptr;
    TEdit* Edit2 = nullptr;
};

// The ways a user or a program moves the focus from Edit1 to the next
// control (Edit1b); each goes through a window procedure.
struct FocusMove {
    const char* Name;
    std::function<void(TForm&, TEdit& target)> Move;
};

const FocusMove kFocusMoves[] = {
    {"SetFocus", [](TForm&, TEdit& t) { t.SetFocus(); }},
    {"Tab", [](TForm&, TEdit&) { Tab(); }},
    {"Click", [](TForm&, TEdit& t) { Click(t); }},
    {"NextDlgCtl", [](TForm& f, TEdit&) { SendMessage(f.GetHandle(), WM_NEXTDLGCTL, 0, 0); }},
};

}  // namespace

TEST_F(FocusKeysAcceptanceTest, ExitRunsInnermostFirstAndEnterOutermostFirst)
{
    BuildNested();
    Edit2->SetFocus();
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Panel1.Exit", "Panel2.Enter", "Edit2.Enter"}));
    Log.Clear();
    Edit1b->SetFocus();
    EXPECT_EQ(Log, (Names{"Edit2.Exit", "Panel2.Exit", "Panel1.Enter", "Edit1b.Enter"}));
    Log.Clear();
    Edit1->SetFocus();
    EXPECT_EQ(Log, (Names{"Edit1b.Exit", "Edit1.Enter"}));
}

TEST_F(FocusKeysAcceptanceTest, ActiveControlIsAlreadyTheNewControlInsideOnExit)
{
    BuildNested();
    TWinControl* seen = nullptr;
    Edit1->SetOnExit(TNotifyEvent([&](TObject*) { seen = GetForm().GetActiveControl(); }));
    Edit2->SetFocus();
    EXPECT_EQ(seen, Edit2);
}

TEST_F(FocusKeysAcceptanceTest, ExitHandlerMovingFocusStopsTheRemainingMessages)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([&](TObject*) {
        Log.Add("Edit1.Exit");
        Edit1b->SetFocus();
    }));
    Edit2->SetFocus();
    // The nested change ran to its end; the outer one sent nothing more.
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1b.Enter"}));
    EXPECT_EQ(GetForm().GetActiveControl(), Edit1b);
    EXPECT_TRUE(Edit1b->Focused());
}

TEST_F(FocusKeysAcceptanceTest, ExceptionInOnExitIsReportedAndFocusMovesOn)
{
    for (const FocusMove& m : kFocusMoves) {
        SCOPED_TRACE(m.Name);
        BuildNested();
        Edit1->SetOnExit(TNotifyEvent([&](TObject*) {
            Log.Add("Edit1.Exit");
            throw Exception("bad value");
        }));
        EXPECT_NO_THROW(m.Move(GetForm(), *Edit1b));
        EXPECT_TRUE(LastHandledIs<Exception>("bad value"));
        EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1b.Enter"}));
        EXPECT_TRUE(Edit1b->Focused());
        Edit1->SetOnExit({});
        Panel1->Free();
        Panel2->Free();
    }
}

TEST_F(FocusKeysAcceptanceTest, ExitHandlerRefocusingItselfGetsEnterAgainAndTheTargetNone)
{
    for (const FocusMove& m : kFocusMoves) {
        SCOPED_TRACE(m.Name);
        BuildNested();
        Edit1->SetOnExit(TNotifyEvent([&](TObject*) {
            Log.Add("Edit1.Exit");
            Edit1->SetFocus();
            throw Exception("bad value");
        }));
        EXPECT_NO_THROW(m.Move(GetForm(), *Edit1b));
        EXPECT_TRUE(LastHandledIs<Exception>("bad value"));
        EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1.Enter"}));
        EXPECT_EQ(GetForm().GetActiveControl(), Edit1);
        EXPECT_TRUE(Edit1->Focused());
        Edit1->SetOnExit({});
        Panel1->Free();
        Panel2->Free();
    }
}

TEST_F(FocusKeysAcceptanceTest, DirectPerformOfExitLetsTheExceptionPropagate)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([](TObject*) { throw Exception("bad value"); }));
    EXPECT_TRUE(ThrowsWithMessage<Exception>([&] { Edit1->Perform(CM_EXIT); }, "bad value"));
    EXPECT_FALSE(LastHandledException());
}

TEST_F(FocusKeysAcceptanceTest, DisablingOrHidingTheFocusedControlSendsExitUpToTheForm)
{
    const std::pair<const char*, std::function<void(TControl&)>> ways[] = {
        {"Disable", [](TControl& c) { c.SetEnabled(false); }},
        {"Hide", [](TControl& c) { c.SetVisible(false); }},
        {"DisableParent", [](TControl& c) { c.GetParent()->SetEnabled(false); }},
        {"HideParent", [](TControl& c) { c.GetParent()->SetVisible(false); }},
    };
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        BuildNested();
        act(*Edit1);
        EXPECT_EQ(Log, (Names{"Edit1.Exit", "Panel1.Exit"}));
        EXPECT_EQ(GetForm().GetActiveControl(), nullptr);
        EXPECT_FALSE(Edit1->Focused());
        Panel1->Free();
        Panel2->Free();
    }
}

TEST_F(FocusKeysAcceptanceTest, TabSkipsDisabledAndHiddenButNotReadOnlyEdits)
{
    BuildNested();
    Edit1b->SetEnabled(false);
    Tab();
    EXPECT_TRUE(Edit2->Focused());
    Edit1b->SetEnabled(true);
    Edit1b->SetReadOnly(true);
    Tab(true);
    EXPECT_TRUE(Edit1b->Focused());
    Panel2->SetVisible(false);
    Tab();
    EXPECT_TRUE(Edit1->Focused());
}

TEST_F(FocusKeysAcceptanceTest, DialogKeysNeverReachKeyDownOrKeyPress)
{
    BuildNested();
    TButton* ok = Make<TButton>(&GetForm(), "Ok", 300);
    ok->SetDefault(true);
    ok->SetOnClick(Log.Notify("Ok.Click"));
    TButton* cancel = Make<TButton>(&GetForm(), "Cancel", 330);
    cancel->SetCancel(true);
    cancel->SetOnClick(Log.Notify("Cancel.Click"));
    for (TEdit* e : {Edit1, Edit1b}) {
        e->SetOnKeyDown(TKeyEvent([&, e](TObject*, Word& k, TShiftState) { Log.Add(e->GetName() + ".Down" + IntToStr(k)); }));
        e->SetOnKeyPress(TKeyPressEvent([&, e](TObject*, char& k) { Log.Add(e->GetName() + ".Press" + IntToStr(k)); }));
    }
    Focus(*Edit1);
    Log.Clear();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    Tab();
    EXPECT_EQ(Log, (Names{"Ok.Click", "Cancel.Click", "Edit1.Exit", "Edit1b.Enter"}));
}

TEST_F(FocusKeysAcceptanceTest, EnterWithoutDefaultButtonReachesKeyDownAndKeyPress)
{
    TEdit* e = MakeEdit();
    e->SetOnKeyDown(TKeyEvent([&](TObject*, Word& k, TShiftState) { Log.Add("Down" + IntToStr(k)); }));
    e->SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) { Log.Add("Press" + IntToStr(k)); }));
    Focus(*e);
    Log.Clear();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(Log, (Names{"Down13", "Press13", "Down27", "Press27"}));
    EXPECT_EQ(e->GetText(), "");
}

TEST_F(FocusKeysAcceptanceTest, ClearingKeyInOnKeyDownDoesNotStopOnKeyPress)
{
    TEdit* e = MakeEdit();
    e->SetOnKeyDown(TKeyEvent([&](TObject*, Word& k, TShiftState) { k = 0; }));
    e->SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) { Log.Add(String("Press") + k); }));
    Focus(*e);
    Log.Clear();
    Type(*e, "ab");
    EXPECT_EQ(Log, (Names{"Pressa", "Pressb"}));
    EXPECT_EQ(e->GetText(), "ab");
}

TEST_F(FocusKeysAcceptanceTest, ClearingOrChangingKeyInOnKeyPressDecidesWhatIsInserted)
{
    TEdit* e = MakeEdit();
    e->SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) {
        if (k == 'x')
            k = 0;
        else if (k == 'a')
            k = 'A';
    }));
    Type(*e, "xaxb");
    EXPECT_EQ(e->GetText(), "Ab");
}

TEST_F(FocusKeysAcceptanceTest, KeyUpOfTabAndArrowLandsInTheNewlyFocusedControl)
{
    TEdit* a = MakeEdit(200);
    TEdit* b = MakeEdit(230);
    b->SetOnKeyUp(TKeyEvent([&](TObject*, Word& k, TShiftState) { Log.Add("b.Up" + IntToStr(k)); }));
    TCheckBox* c1 = Make<TCheckBox>(&GetForm(), "C1", 260);
    TCheckBox* c2 = Make<TCheckBox>(&GetForm(), "C2", 290);
    c2->SetOnKeyUp(TKeyEvent([&](TObject*, Word& k, TShiftState) { Log.Add("C2.Up" + IntToStr(k)); }));
    Focus(*a);
    Log.Clear();
    Tab();
    EXPECT_EQ(Log, (Names{"E200.Exit", "E230.Enter", "b.Up9"}));
    Focus(*c1);
    Log.Clear();
    Press(VK_DOWN);
    EXPECT_TRUE(c2->Focused());
    EXPECT_EQ(Log, (Names{"C1.Exit", "C2.Enter", "C2.Up40"}));
}

TEST_F(FocusKeysAcceptanceTest, ProgramTextWritesFollowTheEditRules)
{
    TEdit* e = MakeEdit();
    e->SetOnChange(Log.Notify("Change"));
    e->SetMaxLength(3);
    Type(*e, "12");
    EXPECT_TRUE(e->GetModified());
    EXPECT_TRUE(e->GetCanUndo());
    Log.Clear();

    // Same text: nothing at all.
    e->SetSelStart(1);
    e->SetText("12");
    EXPECT_TRUE(Log.Empty());
    EXPECT_TRUE(e->GetModified());
    EXPECT_TRUE(e->GetCanUndo());
    EXPECT_EQ(e->GetSelStart(), 1);

    // Different text: one change, flag and undo cleared, caret at 0, no limit.
    e->SetText("123456");
    EXPECT_EQ(Log, (Names{"Change"}));
    EXPECT_EQ(e->GetText(), "123456");
    EXPECT_FALSE(e->GetModified());
    EXPECT_FALSE(e->GetCanUndo());
    EXPECT_EQ(e->GetSelStart(), 0);
    EXPECT_EQ(e->GetSelLength(), 0);

    // Typing over the limit is refused with a beep.
    e->SetText("");
    ResetBeepCount();
    Type(*e, "abcd");
    EXPECT_EQ(e->GetText(), "abc");
    EXPECT_EQ(BeepCount(), 1);
}

TEST_F(FocusKeysAcceptanceTest, UndoRemovesAConsecutiveTypingRunAndASecondUndoRedoes)
{
    TEdit* e = MakeEdit();
    e->SetOnChange(Log.Notify("Change"));
    Type(*e, "123");
    Log.Clear();
    e->Undo();
    EXPECT_EQ(e->GetText(), "");
    EXPECT_EQ(Log, (Names{"Change"}));
    e->Undo();
    EXPECT_EQ(e->GetText(), "123");
    EXPECT_EQ(e->GetSelText(), "123");
    EXPECT_TRUE(e->GetModified());
    Press(VK_LEFT);
    Type("x");
    Press('Z', TShiftState{ssCtrl});
    EXPECT_EQ(e->GetText(), "123");
}

TEST_F(FocusKeysAcceptanceTest, SelectionAndSelTextWrites)
{
    TEdit* e = MakeEdit();
    e->SetText("abcdef");
    e->SetOnChange(Log.Notify("Change"));
    e->SetSelStart(2);
    e->SetSelLength(3);
    EXPECT_EQ(e->GetSelText(), "cde");
    e->SetSelStart(4);
    EXPECT_EQ(e->GetSelLength(), 0);
    e->SetSelLength(100);
    EXPECT_EQ(e->GetSelText(), "ef");
    e->SetSelText("XY");
    EXPECT_EQ(e->GetText(), "abcdXY");
    EXPECT_EQ(Log, (Names{"Change"}));
    EXPECT_EQ(e->GetSelStart(), 6);
    EXPECT_FALSE(e->GetCanUndo()) << "SelText writes are not undoable in D5/6";
    e->SelectAll();
    EXPECT_EQ(e->GetSelLength(), 6);
}

TEST_F(FocusKeysAcceptanceTest, ReadOnlyEditRefusesUserEditsButNotProgramWrites)
{
    TEdit* e = MakeEdit();
    e->SetText("abc");
    e->SetReadOnly(true);
    e->SetOnChange(Log.Notify("Change"));
    Focus(*e);
    Log.Clear();
    ResetBeepCount();
    Press(VK_END);
    Type("x");
    Press(VK_BACK);
    Press(VK_HOME);
    Press(VK_DELETE);
    e->SelectAll();
    e->CutToClipboard();
    e->ClearSelection();
    EXPECT_EQ(e->GetText(), "abc");
    EXPECT_TRUE(Log.Empty());
    EXPECT_FALSE(e->GetModified());
    EXPECT_EQ(BeepCount(), 0);
    e->SetText("new");
    EXPECT_EQ(e->GetText(), "new");
    EXPECT_EQ(Log, (Names{"Change"}));
}

TEST_F(FocusKeysAcceptanceTest, AutoSelectSelectsAllOnTabEntryBeforeOnEnter)
{
    TEdit* a = MakeEdit(200);
    TEdit* b = MakeEdit(230);
    b->SetText("hello");
    int32_t seenLength = -1;
    b->SetOnEnter(TNotifyEvent([&](TObject*) { seenLength = b->GetSelLength(); }));
    Focus(*a);
    Tab();
    EXPECT_EQ(seenLength, 5);
}

TEST_F(FocusKeysAcceptanceTest, MultiLineEditDiffersFromSingleLine)
{
    TButton* ok = Make<TButton>(&GetForm(), "Ok", 300);
    ok->SetDefault(true);
    ok->SetOnClick(Log.Notify("Ok.Click"));
    TEdit* a = MakeEdit(200);
    TMultiLineEdit* m = Make<TMultiLineEdit>(&GetForm(), "M", 230);
    m->SetText("hello");
    m->SetOnChange(Log.Notify("M.Change"));
    m->SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) { Log.Add("M.Press" + IntToStr(k)); }));
    Focus(*a);
    Tab();
    EXPECT_EQ(m->GetSelLength(), 0) << "no AutoSelect on a multi-line edit";
    Log.Clear();

    // Enter is not a dialog key: the default button stays quiet, the
    // character reaches KeyPress and the edit inserts CR LF.
    Press(VK_END);
    Press(VK_RETURN);
    EXPECT_EQ(m->GetText(), "hello\r\n");
    EXPECT_EQ(Log, (Names{"M.Press13", "M.Change"}));
    Log.Clear();

    // A program write fires OnChange exactly once.
    m->SetText("x");
    EXPECT_EQ(Log, (Names{"M.Change"}));
    Log.Clear();

    // Tab still moves on.
    Tab();
    EXPECT_FALSE(m->Focused());
}

TEST_F(FocusKeysAcceptanceTest, RecreateWndKeepsTextModifiedAndFocusButNotSelectionOrUndo)
{
    TEdit* e = MakeEdit();
    Type(*e, "abc");
    e->SetSelStart(1);
    e->SetSelLength(1);
    Log.Clear();
    e->SetOnChange(Log.Notify("Change"));
    e->RecreateWnd();
    EXPECT_EQ(e->GetText(), "abc");
    EXPECT_TRUE(e->GetModified());
    EXPECT_EQ(e->GetSelStart(), 0);
    EXPECT_EQ(e->GetSelLength(), 0);
    EXPECT_FALSE(e->GetCanUndo());
    EXPECT_TRUE(e->Focused());
    EXPECT_TRUE(Log.Empty()) << "no Change, no Exit, no Enter";
}

TEST_F(FocusKeysAcceptanceTest, CheckBoxStateWritesAndToggleFireOnClick)
{
    TCheckBox* c = Make<TCheckBox>(&GetForm(), "C", 200);
    c->SetOnClick(Log.Notify("Click"));
    c->SetState(cbGrayed);  // AllowGrayed does not restrict a program write
    EXPECT_EQ(Log, (Names{"Click"}));
    c->SetState(cbGrayed);
    EXPECT_EQ(Log, (Names{"Click"})) << "the same state fires nothing";
    struct Step { bool AllowGrayed; TCheckBoxState From, To; };
    const Step steps[] = {{false, cbUnchecked, cbChecked}, {true, cbUnchecked, cbGrayed},
                          {true, cbGrayed, cbChecked}, {true, cbChecked, cbUnchecked},
                          {false, cbGrayed, cbChecked}};
    for (const Step& s : steps) {
        c->SetAllowGrayed(s.AllowGrayed);
        c->SetState(s.From);
        Log.Clear();
        c->Toggle();
        EXPECT_EQ(c->GetState(), s.To);
        EXPECT_EQ(Log, (Names{"Click"}));
    }
    c->SetAllowGrayed(false);
    c->SetChecked(false);
    Log.Clear();
    Click(*c);
    EXPECT_TRUE(c->GetChecked());
    Focus(*c);
    Log.Clear();
    Press(VK_SPACE);
    EXPECT_EQ(c->GetState(), cbUnchecked);
    EXPECT_EQ(Log, (Names{"Click"}));
    c->SetState(cbChecked);
    c->RecreateWnd();
    EXPECT_EQ(c->GetState(), cbChecked);
    EXPECT_EQ(SendMessage(c->GetHandle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(FocusKeysAcceptanceTest, ComboProgramWritesFireNothing)
{
    TComboBox* c = Make<TComboBox>(&GetForm(), "Combo", 200);
    c->GetItems()->Add("One");
    c->GetItems()->Add("Two");
    c->SetOnChange(Log.Notify("Change"));
    c->SetOnClick(Log.Notify("Click"));
    c->SetOnSelect(Log.Notify("Select"));
    c->SetItemIndex(1);
    EXPECT_EQ(c->GetText(), "Two");
    c->SetText("free");
    EXPECT_EQ(c->GetText(), "free");
    EXPECT_EQ(c->GetItemIndex(), 1);
    c->SetItemIndex(-1);
    EXPECT_EQ(c->GetText(), "");
    EXPECT_TRUE(Log.Empty());
    EXPECT_EQ(c->GetItems()->IndexOf("two"), 1);
    EXPECT_EQ(c->GetItems()->IndexOf("Three"), -1);

    c->SetStyle(csDropDownList);
    c->SetItemIndex(0);
    c->SetText("Two");
    EXPECT_EQ(c->GetText(), "One") << "a list style has no edit part to write";
    EXPECT_TRUE(Log.Empty());
}

TEST_F(FocusKeysAcceptanceTest, FocusingAControlThatCannotFocusRaises)
{
    BuildNested();
    Edit2->SetEnabled(false);
    EXPECT_TRUE(ThrowsWithMessage<EInvalidOperation>([&] { Edit2->SetFocus(); },
                                                     "Cannot focus a disabled or invisible window"));
    Edit2->SetEnabled(true);
    Panel2->SetVisible(false);
    EXPECT_FALSE(Edit2->CanFocus()) << "a hidden parent makes the child unfocusable";
    EXPECT_TRUE(Edit1->Focused());
}

TEST_F(FocusKeysAcceptanceTest, NextDlgCtlSelectsNextOrPreviousTabStop)
{
    BuildNested();
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(Edit1b->Focused());
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 1, 0);
    EXPECT_TRUE(Edit1->Focused());
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 1, 0);
    EXPECT_TRUE(Edit2->Focused()) << "going back from the first wraps to the last";
}

TEST_F(FocusKeysAcceptanceTest, TabWithASingleCandidateRefocusesItWithoutExitOrEnter)
{
    TEdit* only = MakeEdit();
    Focus(*only);
    Log.Clear();
    Tab();
    EXPECT_TRUE(only->Focused());
    EXPECT_TRUE(Log.Empty());
}

TEST_F(FocusKeysAcceptanceTest, TabOrderIsClampedAndMinusOneWithoutParent)
{
    BuildNested();
    Edit1->SetTabOrder(99);
    EXPECT_EQ(Edit1->GetTabOrder(), 1);
    EXPECT_EQ(Edit1b->GetTabOrder(), 0);
    Edit2->SetParent(nullptr);
    EXPECT_EQ(Edit2->GetTabOrder(), -1);
}

TEST_F(FocusKeysAcceptanceTest, ArrowsMoveAmongSiblingsIgnoringTabStop)
{
    TCheckBox* c1 = Make<TCheckBox>(&GetForm(), "C1", 200);
    TCheckBox* c2 = Make<TCheckBox>(&GetForm(), "C2", 230);
    c2->SetTabStop(false);
    Focus(*c1);
    Press(VK_DOWN);
    EXPECT_TRUE(c2->Focused());
    Press(VK_UP);
    EXPECT_TRUE(c1->Focused());
}

TEST_F(FocusKeysAcceptanceTest, KeyPreviewLetsTheFormSeeAndSwallowKeysFirst)
{
    TEdit* e = MakeEdit();
    GetForm().SetKeyPreview(true);
    GetForm().SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) {
        Log.Add(String("Form.Press") + k);
        if (k == 'x')
            k = 0;
    }));
    e->SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) { Log.Add(String("Edit.Press") + k); }));
    Focus(*e);
    Log.Clear();
    Type(*e, "ax");
    EXPECT_EQ(Log, (Names{"Form.Pressa", "Edit.Pressa", "Form.Pressx"}));
    EXPECT_EQ(e->GetText(), "a");
}

TEST_F(FocusKeysAcceptanceTest, ControlCharactersInASingleLineEdit)
{
    struct Case { const char* Name; Word Key; TShiftState Shift; const char* Text; };
    const Case cases[] = {
        {"CtrlA", 'A', TShiftState{ssCtrl}, "ab"},
        {"CtrlEnter", VK_RETURN, TShiftState{ssCtrl}, "ab"},
        {"CtrlBackspaceInsertsDel", VK_BACK, TShiftState{ssCtrl}, "ab\x7f"},
        {"Backspace", VK_BACK, {}, "a"},
        {"Escape", VK_ESCAPE, {}, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TEdit* e = MakeEdit();
        Type(*e, "ab");
        Press(c.Key, c.Shift);
        EXPECT_EQ(e->GetText(), c.Text);
        e->Free();
    }
}

TEST_F(FocusKeysAcceptanceTest, ClipboardKeysGoThroughTheMessages)
{
    TEdit* e = MakeEdit();
    e->SetMaxLength(6);
    Type(*e, "abcd");
    e->SelectAll();
    Press(VK_INSERT, TShiftState{ssCtrl});
    EXPECT_EQ(GetClipboardText(), "abcd");
    Press(VK_END);
    Press(VK_INSERT, TShiftState{ssShift});
    EXPECT_EQ(e->GetText(), "abcdab") << "paste is cut to the limit";
    e->SetSelStart(0);
    e->SetSelLength(2);
    Press(VK_DELETE, TShiftState{ssShift});
    EXPECT_EQ(e->GetText(), "cdab");
    EXPECT_EQ(GetClipboardText(), "ab");
    Press('Z', TShiftState{ssCtrl});
    EXPECT_EQ(e->GetText(), "abcdab");
}

TEST_F(FocusKeysAcceptanceTest, PasswordEditKeepsRealTextAndNeverCopies)
{
    TEdit* e = MakeEdit();
    e->SetPasswordChar('*');
    Type(*e, "secret");
    SetClipboardText("old");
    e->SelectAll();
    e->CopyToClipboard();
    e->CutToClipboard();
    EXPECT_EQ(GetClipboardText(), "old");
    EXPECT_EQ(e->GetText(), "secret");
    EXPECT_EQ(e->GetSelText(), "secret");
}

TEST_F(FocusKeysAcceptanceTest, CharCaseConvertsTypingAndExistingText)
{
    TEdit* e = MakeEdit();
    e->SetText("MiXed");
    e->SetCharCase(ecLowerCase);
    EXPECT_EQ(e->GetText(), "mixed");
    e->SetCharCase(ecUpperCase);
    Type(*e, "ab");
    EXPECT_EQ(e->GetText().substr(e->GetText().size() - 2), "AB");
}

TEST_F(FocusKeysAcceptanceTest, AutoSelectSkippedWhenFocusComesFromAClick)
{
    TEdit* a = MakeEdit(200);
    TEdit* b = MakeEdit(230);
    b->SetText("hello");
    Focus(*a);
    Click(*b);
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(b->GetSelLength(), 0);
}

TEST_F(FocusKeysAcceptanceTest, TextAndModifiedWithoutAHandleApplyAtCreation)
{
    TEdit* e = new TEdit(&GetForm());
    e->SetText("early");
    e->SetModified(true);
    EXPECT_FALSE(e->HandleAllocated());
    e->SetParent(&GetForm());
    e->HandleNeeded();
    EXPECT_EQ(e->GetText(), "early");
    EXPECT_TRUE(e->GetModified());
}

TEST_F(FocusKeysAcceptanceTest, UserComboSelectionFiresClickThenSelectOrChange)
{
    for (bool withSelect : {false, true}) {
        SCOPED_TRACE(withSelect ? "OnSelect assigned" : "no OnSelect");
        TComboBox* c = Make<TComboBox>(&GetForm(), "Combo", 200);
        c->SetStyle(csDropDownList);
        c->GetItems()->Add("One");
        c->GetItems()->Add("Two");
        c->SetItemIndex(0);
        c->SetOnChange(Log.Notify("Change"));
        c->SetOnClick(TNotifyEvent([&, c](TObject*) { Log.Add("Click:" + c->GetText()); }));
        if (withSelect)
            c->SetOnSelect(Log.Notify("Select"));
        Focus(*c);
        Log.Clear();
        Press(VK_DOWN);
        EXPECT_EQ(c->GetItemIndex(), 1);
        EXPECT_EQ(Log, (Names{"Click:Two", withSelect ? "Select" : "Change"}));
        c->Free();
        Log.Clear();
    }
}

TEST_F(FocusKeysAcceptanceTest, FreeingTheFocusedControlLeavesAConsistentForm)
{
    BuildNested();
    Edit1->Free();
    EXPECT_EQ(GetForm().GetActiveControl(), nullptr);
    // With no active control, Tab starts from the first tab stop.
    Tab();
    EXPECT_EQ(GetForm().GetActiveControl(), Edit1b);
    Edit1b->SetEnabled(false);
    Tab(true);
    EXPECT_EQ(GetForm().GetActiveControl(), Edit2) << "Shift+Tab starts from the last";
}

TEST_F(FocusKeysAcceptanceTest, ExceptionInOnExitStillSendsTheOtherExitsAndEnters)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([&](TObject*) {
        Log.Add("Edit1.Exit");
        throw Exception("bad value");
    }));
    Tab(true);
    EXPECT_TRUE(LastHandledIs<Exception>("bad value"));
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Panel1.Exit", "Panel2.Enter", "Edit2.Enter"}));
}

TEST_F(FocusKeysAcceptanceTest, ExitHandlerRefocusingItselfAcrossContainersLeavesItsParentEntered)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([&](TObject*) {
        Log.Add("Edit1.Exit");
        Edit1->SetFocus();
    }));
    Edit2->SetFocus();
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1.Enter"}));
    EXPECT_TRUE(Edit1->Focused());
    Log.Clear();
    Edit1->SetOnExit(Log.Notify("Edit1.Exit"));
    Edit1b->SetFocus();
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1b.Enter"}));
}

TEST_F(FocusKeysAcceptanceTest, ExceptionInOnEnterIsReported)
{
    BuildNested();
    Edit2->SetOnEnter(TNotifyEvent([](TObject*) { throw Exception("no entry"); }));
    EXPECT_NO_THROW(Edit2->SetFocus());
    EXPECT_TRUE(LastHandledIs<Exception>("no entry"));
    EXPECT_TRUE(Edit2->Focused());
}

TEST_F(FocusKeysAcceptanceTest, MultiLineEditTakesEscapeAndCtrlEnterItself)
{
    TButton* cancel = Make<TButton>(&GetForm(), "Cancel", 300);
    cancel->SetCancel(true);
    cancel->SetOnClick(Log.Notify("Cancel.Click"));
    TMultiLineEdit* m = Make<TMultiLineEdit>(&GetForm(), "M", 230);
    m->SetText("");
    Focus(*m);
    Log.Clear();
    Press(VK_ESCAPE);
    EXPECT_TRUE(Log.Empty());
    Type("a");
    Press(VK_RETURN, TShiftState{ssCtrl});
    Type("b");
    EXPECT_EQ(m->GetText(), "a\r\nb") << "Ctrl+Enter inserts a line break";
}

TEST_F(FocusKeysAcceptanceTest, EditSelectionAndUndoCornerCases)
{
    TEdit* e = MakeEdit();
    Type(*e, "abc");
    Press(VK_LEFT);
    Type("x");
    e->Undo();
    EXPECT_EQ(e->GetText(), "abc") << "typing after moving the caret is its own undo step";
    Press(VK_END);
    Press(VK_BACK);
    e->Undo();
    EXPECT_EQ(e->GetText(), "abc");
    e->SelectAll();
    SendMessage(e->GetHandle(), EM_SETSEL, WPARAM(-1), 0);
    EXPECT_EQ(e->GetSelLength(), 0);
    e->ClearUndo();
    EXPECT_FALSE(e->GetCanUndo());
    e->SetModified(false);
    EXPECT_FALSE(e->GetModified());
    e->SetMaxLength(1);
    EXPECT_EQ(e->GetText(), "abc") << "a smaller limit does not cut the text";
}

TEST_F(FocusKeysAcceptanceTest, EditClearFiresOneChange)
{
    TEdit* e = MakeEdit();
    e->SetText("abc");
    e->SetOnChange(Log.Notify("Change"));
    e->Clear();
    e->Clear();
    EXPECT_EQ(Log, (Names{"Change"}));
}

TEST_F(FocusKeysAcceptanceTest, RawCheckMessageBypassesStateAndOnClick)
{
    TCheckBox* c = Make<TCheckBox>(&GetForm(), "C", 200);
    c->SetOnClick(Log.Notify("Click"));
    SendMessage(c->GetHandle(), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(Log.Empty());
    EXPECT_EQ(c->GetState(), cbUnchecked);
}

TEST_F(FocusKeysAcceptanceTest, ComboEditTypingFiresChangeOnlyAndClearKeepsText)
{
    TComboBox* c = Make<TComboBox>(&GetForm(), "Combo", 200);
    c->SetText("");
    c->GetItems()->Add("One");
    c->SetOnChange(Log.Notify("Change"));
    c->SetOnClick(Log.Notify("Click"));
    Focus(*c);
    Log.Clear();
    Type("ab");
    EXPECT_EQ(Log, (Names{"Change", "Change"}));
    c->GetItems()->Clear();
    EXPECT_EQ(c->GetText(), "ab");
}

TEST_F(FocusKeysAcceptanceTest, ClickOnADisabledEditDoesNotFocusIt)
{
    TEdit* a = MakeEdit(200);
    TEdit* b = MakeEdit(230);
    b->SetEnabled(false);
    Focus(*a);
    Log.Clear();
    Click(*b);
    EXPECT_TRUE(a->Focused());
    EXPECT_TRUE(Log.Empty());
}

TEST_F(FocusKeysAcceptanceTest, FirstShowFocusesTheFirstTabStop)
{
    TForm* f = new TForm(nullptr);
    TPanel* p = new TPanel(f);
    p->SetParent(f);
    TEdit* second = new TEdit(f);
    second->SetParent(p);
    TEdit* first = new TEdit(f);
    first->SetParent(p);
    first->SetTabOrder(0);
    f->Show();
    EXPECT_EQ(f->GetActiveControl(), first);
    f->Free();
}

TEST_F(FocusKeysAcceptanceTest, StandardControlsHaveTheVclDefaults)
{
    auto* edit = new TEdit(&GetForm());
    auto* combo = new TComboBox(&GetForm());
    auto* check = new TCheckBox(&GetForm());
    auto* button = new TButton(&GetForm());
    auto* panel = new TPanel(&GetForm());
    EXPECT_TRUE(edit->GetTabStop());
    EXPECT_TRUE(combo->GetTabStop());
    EXPECT_TRUE(check->GetTabStop());
    EXPECT_TRUE(button->GetTabStop());
    EXPECT_FALSE(panel->GetTabStop());
    EXPECT_EQ(edit->GetWidth(), 121);
    EXPECT_EQ(edit->GetColor(), clWindow);
    EXPECT_TRUE(edit->GetAutoSelect());
    EXPECT_EQ(edit->GetMaxLength(), 0);
    EXPECT_EQ(combo->GetDropDownCount(), 8);
    EXPECT_EQ(combo->GetItemHeight(), 16);
    EXPECT_FALSE(check->GetAllowGrayed());
    EXPECT_EQ(check->GetAlignment(), taRightJustify);
    EXPECT_EQ(check->GetState(), cbUnchecked);
}

TEST_F(FocusKeysAcceptanceTest, HandleOfAControlWithoutParentWindowRaises)
{
    auto* edit = new TEdit(&GetForm());
    edit->SetName("Lonely");
    EXPECT_TRUE(ThrowsWithMessage<EInvalidOperation>([&] { edit->HandleNeeded(); },
                                                     "Control 'Lonely' has no parent window"));
    EXPECT_FALSE(edit->HandleAllocated());
}

TEST_F(FocusKeysAcceptanceTest, ComboKeepsItemsAndItemIndexAcrossRecreateWnd)
{
    TComboBox* c = Make<TComboBox>(&GetForm(), "Combo", 200);
    c->SetStyle(csDropDownList);
    c->GetItems()->Add("One");
    c->GetItems()->Add("Two");
    c->SetItemIndex(1);
    c->RecreateWnd();
    EXPECT_EQ(c->GetItems()->GetCount(), 2);
    EXPECT_EQ(c->GetItemIndex(), 1);
    EXPECT_EQ(c->GetText(), "Two");
}

TEST_F(FocusKeysAcceptanceTest, PasswordCharCanBeSwitchedOffAndKeepsTheText)
{
    TEdit* e = MakeEdit();
    e->SetPasswordChar('*');
    Type(*e, "pw");
    e->SetPasswordChar('\0');
    EXPECT_EQ(e->GetText(), "pw");
    EXPECT_TRUE(e->GetModified());
    SetClipboardText("old");
    e->SelectAll();
    e->CopyToClipboard();
    EXPECT_EQ(GetClipboardText(), "pw");
}

TEST_F(FocusKeysAcceptanceTest, SetActiveControlOfAnotherFormsControlRaises)
{
    TForm* other = new TForm(nullptr);
    TEdit* foreign = new TEdit(other);
    foreign->SetParent(other);
    EXPECT_TRUE(ThrowsWithMessage<EInvalidOperation>([&] { GetForm().SetActiveControl(foreign); },
                                                     "Cannot focus a disabled or invisible window"));
    other->Free();
}

TEST_F(FocusKeysAcceptanceTest, ReadOnlyToggleAtRunTimeKeepsTheWindow)
{
    TEdit* e = MakeEdit();
    Type(*e, "ab");
    HWND before = e->GetHandle();
    e->SetReadOnly(true);
    EXPECT_EQ(e->GetHandle(), before);
    EXPECT_TRUE(e->GetCanUndo()) << "no recreation, so the undo record stays";
    Type("c");
    EXPECT_EQ(e->GetText(), "ab");
    e->SetReadOnly(false);
    Type("c");
    EXPECT_EQ(e->GetText(), "abc");
}

TEST_F(FocusKeysAcceptanceTest, TextWriteWithoutHandleFiresOnChangeButCreationDoesNot)
{
    for (bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "multi-line" : "single-line");
        TEdit* e = multiLine ? new TMultiLineEdit(&GetForm()) : new TEdit(&GetForm());
        e->SetOnChange(Log.Notify("Change"));
        e->SetText("early");
        EXPECT_EQ(Log, (Names{"Change"}));
        e->SetParent(&GetForm());
        e->HandleNeeded();
        e->SetText("early");
        EXPECT_EQ(Log, (Names{"Change"}));
        e->Free();
        Log.Clear();
    }
}

TEST_F(FocusKeysAcceptanceTest, ClickingAGrayableCheckBoxCyclesThroughGrayed)
{
    TCheckBox* c = Make<TCheckBox>(&GetForm(), "C", 200);
    c->SetAllowGrayed(true);
    const TCheckBoxState expected[] = {cbGrayed, cbChecked, cbUnchecked};
    for (TCheckBoxState s : expected) {
        Click(*c);
        EXPECT_EQ(c->GetState(), s);
    }
}

TEST_F(FocusKeysAcceptanceTest, ReadOnlyEditStillCopiesAndSelectionIsClamped)
{
    TEdit* e = MakeEdit();
    e->SetText("abc");
    e->SetReadOnly(true);
    Focus(*e);
    SendMessage(e->GetHandle(), EM_SETSEL, 1, 99);
    EXPECT_EQ(e->GetSelText(), "bc");
    Press('C', TShiftState{ssCtrl});
    EXPECT_EQ(GetClipboardText(), "bc");
    Press(VK_HOME, TShiftState{ssShift});
    EXPECT_EQ(e->GetSelText(), "a");
}

TEST_F(FocusKeysAcceptanceTest, KeyDownDecidesWhatTheNativeEditReceives)
{
    TEdit* e = MakeEdit();
    e->SetOnKeyDown(TKeyEvent([](TObject*, Word& k, TShiftState) {
        if (k == VK_DELETE)
            k = 0;
        else if (k == VK_END)
            k = VK_HOME;
    }));
    e->SetOnKeyPress(TKeyPressEvent([](TObject*, char& k) {
        if (k == '\b')
            k = 0;
    }));
    Type(*e, "abc");
    Press(VK_END);
    EXPECT_EQ(e->GetSelStart(), 0) << "the changed key reached the edit";
    Press(VK_DELETE);
    Press(VK_RIGHT);
    Press(VK_BACK);
    EXPECT_EQ(e->GetText(), "abc");
}

TEST_F(FocusKeysAcceptanceTest, KeyPreviewFormClearingKeyDownHidesItFromTheControl)
{
    TEdit* e = MakeEdit();
    GetForm().SetKeyPreview(true);
    GetForm().SetOnKeyDown(TKeyEvent([](TObject*, Word& k, TShiftState) {
        if (k == VK_DELETE)
            k = 0;
    }));
    e->SetOnKeyDown(TKeyEvent([&](TObject*, Word& k, TShiftState) { Log.Add("Edit.Down" + IntToStr(k)); }));
    Type(*e, "ab");
    Press(VK_HOME);
    Log.Clear();
    Press(VK_DELETE);
    EXPECT_TRUE(Log.Empty());
    EXPECT_EQ(e->GetText(), "ab");
}

TEST_F(FocusKeysAcceptanceTest, ComboEditPartKeysReachTheCombosKeyEvents)
{
    TComboBox* c = Make<TComboBox>(&GetForm(), "Combo", 200);
    c->SetText("");
    c->SetOnKeyDown(TKeyEvent([&](TObject*, Word& k, TShiftState) { Log.Add("Down" + IntToStr(k)); }));
    c->SetOnKeyPress(TKeyPressEvent([&](TObject*, char& k) {
        Log.Add(String("Press") + k);
        if (k == 'b')
            k = 'B';
    }));
    Focus(*c);
    Log.Clear();
    Type("b");
    EXPECT_EQ(Log, (Names{"Down66", "Pressb"}));
    EXPECT_EQ(c->GetText(), "B");
}

TEST_F(FocusKeysAcceptanceTest, FocusingAControlOnAHiddenFormRaisesButCanFocusIgnoresTheForm)
{
    TForm* hidden = new TForm(nullptr);
    TEdit* e = new TEdit(hidden);
    e->SetParent(hidden);
    EXPECT_TRUE(e->CanFocus());
    EXPECT_TRUE(ThrowsWithMessage<EInvalidOperation>([&] { e->SetFocus(); },
                                                     "Cannot focus a disabled or invisible window"));
    hidden->Free();
}

TEST_F(FocusKeysAcceptanceTest, EnabledColorAndFontFollowTheParentRules)
{
    BuildNested();
    Panel1->SetEnabled(false);
    EXPECT_TRUE(Edit1->GetEnabled()) << "children keep their own Enabled";
    EXPECT_FALSE(Edit1->CanFocus());

    Edit2->SetParentColor(true);
    EXPECT_EQ(Edit2->GetColor(), Panel2->GetColor());
    Edit2->SetColor(Edit2->GetColor());
    EXPECT_TRUE(Edit2->GetParentColor()) << "assigning the same colour changes nothing";
    Edit2->SetColor(clRed);
    EXPECT_FALSE(Edit2->GetParentColor());

    ASSERT_TRUE(Edit1b->GetParentFont());
    Panel1->GetFont()->SetSize(20);
    EXPECT_EQ(Edit1b->GetFont()->GetSize(), 20);
    EXPECT_TRUE(Edit1b->GetParentFont());
    const int32_t tall = Edit1b->GetHeight();
    Edit1b->GetFont()->SetSize(8);
    EXPECT_FALSE(Edit1b->GetParentFont());
    EXPECT_LT(Edit1b->GetHeight(), tall) << "an AutoSize edit's height follows its font";
}
