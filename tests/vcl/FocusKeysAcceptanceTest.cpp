// Black-box checks of focus, the key path and the edit, check box and combo
// box controls, driven through the public API as a component sees them.
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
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
    std::function<void(FocusKeysAcceptanceTest&, TForm&, TEdit& target)> Move;
};

const FocusMove kFocusMoves[] = {
    {"SetFocus", [](auto&, TForm&, TEdit& t) { t.SetFocus(); }},
    {"Tab", [](auto&, TForm&, TEdit&) { Tab(); }},
    {"Click", [](auto&, TForm&, TEdit& t) { Click(t); }},
    {"NextDlgCtl", [](auto&, TForm& f, TEdit&) { SendMessage(f.GetHandle(), WM_NEXTDLGCTL, 0, 0); }},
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
        EXPECT_NO_THROW(m.Move(*this, GetForm(), *Edit1b));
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
        EXPECT_NO_THROW(m.Move(*this, GetForm(), *Edit1b));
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
