#include "vcl/controls/Dialogs.h"
#include "vcl/controls/Forms.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace {

using Names = std::vector<String>;

// A focusable windowed control with the plain default procedure.
class TProbe : public TWinControl {
public:
    explicit TProbe(TComponent* owner) : TWinControl(owner)
    {
        SetTabStop(true);
        SetBounds(0, 0, 80, 20);
    }

protected:
    ~TProbe() override = default;
};

// A container, as a panel is: it holds controls and is not a tab stop.
class TBox : public TWinControl {
public:
    explicit TBox(TComponent* owner) : TWinControl(owner)
    {
        SetControlStyle(GetControlStyle() + TControlStyle{csAcceptsControls});
        SetBounds(0, 0, 150, 100);
    }

protected:
    ~TBox() override = default;
};

class FocusTest : public FormFixture {
protected:
    template <class T>
    T* Make(TWinControl* parent, const String& name, int top = 0)
    {
        T* c = new T(&GetForm());
        c->SetName(name);
        c->SetParent(parent);
        c->SetTop(top);
        c->SetOnEnter(Log.Notify(name + ".Enter"));
        c->SetOnExit(Log.Notify(name + ".Exit"));
        return c;
    }

    // Panel1 holds Edit1 and Edit2, Panel2 holds Edit3.
    void BuildNested()
    {
        Panel1 = Make<TBox>(&GetForm(), "Panel1");
        Panel2 = Make<TBox>(&GetForm(), "Panel2", 120);
        Edit1 = Make<TProbe>(Panel1, "Edit1");
        Edit2 = Make<TProbe>(Panel1, "Edit2", 30);
        Edit3 = Make<TProbe>(Panel2, "Edit3");
        Focus(*Edit1);
        Log.Clear();
    }

    EventLog Log;
    TBox* Panel1 = nullptr;
    TBox* Panel2 = nullptr;
    TProbe* Edit1 = nullptr;
    TProbe* Edit2 = nullptr;
    TProbe* Edit3 = nullptr;
};

}  // namespace

TEST_F(FocusTest, TabFollowsTabOrderAndSendsExitAndEnterAcrossNestedPanels)
{
    BuildNested();
    Tab();
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit2.Enter"}));
    EXPECT_TRUE(Edit2->Focused());
    Log.Clear();
    Tab();
    EXPECT_EQ(Log, (Names{"Edit2.Exit", "Panel1.Exit", "Panel2.Enter", "Edit3.Enter"}));
    EXPECT_EQ(GetForm().GetActiveControl(), Edit3);
    EXPECT_EQ(Screen->GetActiveControl(), Edit3);
    Log.Clear();
    Tab();  // wraps round to the first tab stop
    EXPECT_EQ(Log, (Names{"Edit3.Exit", "Panel2.Exit", "Panel1.Enter", "Edit1.Enter"}));
    Log.Clear();
    Tab(true);
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Panel1.Exit", "Panel2.Enter", "Edit3.Enter"}));
}

TEST_F(FocusTest, TabOrderCanBeRearrangedAndSkipsWhatCannotTakeTheFocus)
{
    BuildNested();
    Edit2->SetTabOrder(0);
    EXPECT_EQ(Edit1->GetTabOrder(), 1);
    Edit3->SetTabOrder(99);  // clamped to the last place
    EXPECT_EQ(Edit3->GetTabOrder(), 0);
    Focus(*Edit2);
    Tab();
    EXPECT_TRUE(Edit1->Focused());

    Panel2->SetVisible(false);
    Edit2->SetEnabled(false);
    Tab();
    EXPECT_TRUE(Edit1->Focused());  // the only candidate left: no exit, no enter
    Edit1->SetTabStop(false);
    EXPECT_EQ(GetForm().FindNextControl(Edit1, true, true, false), nullptr);
}

TEST_F(FocusTest, ActiveControlIsAlreadyTheNewControlInsideOnExit)
{
    BuildNested();
    TWinControl* seen = nullptr;
    Edit1->SetOnExit(TNotifyEvent([&](TObject*) { seen = GetForm().GetActiveControl(); }));
    Focus(*Edit2);
    EXPECT_EQ(seen, Edit2);
}

TEST_F(FocusTest, ExitHandlerThatRefocusesAndThrowsKeepsTheFocus)
{
    struct Case { const char* Name; bool ByTab; };
    for (const Case c : {Case{"SetFocus", false}, Case{"Tab", true}}) {
        SCOPED_TRACE(c.Name);
        BuildNested();
        ClearLastHandledException();
        Edit1->SetOnExit(TNotifyEvent([&](TObject*) {
            Log.Add("Edit1.Exit");
            Edit1->SetFocus();
            throw EDatabaseError("Field 'Amount' must have a value");
        }));
        if (c.ByTab)
            Tab();
        else
            Edit2->SetFocus();
        EXPECT_TRUE(Edit1->Focused());
        EXPECT_EQ(GetForm().GetActiveControl(), Edit1);
        // Edit1 is entered again; Edit2 never is.
        EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1.Enter"}));
        EXPECT_TRUE(LastHandledIs<EDatabaseError>("Field 'Amount' must have a value"));
        EXPECT_FALSE(LastHandledIs<EConvertError>("Field 'Amount' must have a value"));
        Panel1->Free();
        Panel2->Free();
    }
}

TEST_F(FocusTest, ExitHandlerThatThrowsWithoutMovingTheFocusLetsItMoveOn)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([](TObject*) { throw EConvertError("'x' is not a valid number"); }));
    Tab();
    EXPECT_TRUE(Edit2->Focused());
    EXPECT_EQ(Log, (Names{"Edit2.Enter"}));
    EXPECT_EQ(LastHandledMessage(), "'x' is not a valid number");
    // Reported through a message box, since no OnException is assigned.
    ASSERT_FALSE(ShownDialogs().empty());
    EXPECT_EQ(ShownDialogs().back().Type, mtError);
    EXPECT_EQ(ShownDialogs().back().Text, "'x' is not a valid number.");
}

TEST_F(FocusTest, DirectPerformOfExitPropagatesTheException)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([](TObject*) { throw EDatabaseError("refused"); }));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { Edit1->Perform(CM_EXIT); }, "refused"));
    EXPECT_FALSE(ThrowsWithMessage<EDatabaseError>([&] { Edit1->Perform(CM_EXIT); }, "other"));
    EXPECT_FALSE(ThrowsWithMessage<EDatabaseError>([] {}, "refused"));
    EXPECT_EQ(LastHandledException(), nullptr);
}

TEST_F(FocusTest, NextDlgCtlMovesForwardWithZeroAndBackWithOne)
{
    BuildNested();
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(Edit2->Focused());
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 1, 0);
    EXPECT_TRUE(Edit1->Focused());
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, WPARAM(Edit3->GetHandle()), 1);
    EXPECT_TRUE(Edit3->Focused());
}

TEST_F(FocusTest, DisablingOrHidingTheFocusedControlSendsItExit)
{
    BuildNested();
    Edit1->SetEnabled(false);
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Panel1.Exit"}));
    EXPECT_EQ(GetForm().GetActiveControl(), nullptr);
    EXPECT_EQ(GetFocus(), GetForm().GetHandle());
    Log.Clear();
    Focus(*Edit3);
    Panel2->SetVisible(false);
    EXPECT_EQ(Log, (Names{"Panel2.Enter", "Edit3.Enter", "Edit3.Exit", "Panel2.Exit"}));
    EXPECT_FALSE(Edit3->CanFocus());
    EXPECT_THROW(Edit3->SetFocus(), EInvalidOperation);
}

TEST_F(FocusTest, FreeingTheFocusedControlLeavesTheFormConsistent)
{
    BuildNested();
    Edit1->Free();
    EXPECT_EQ(GetForm().GetActiveControl(), nullptr);
    Tab();
    EXPECT_TRUE(Edit2->Focused());
}

TEST_F(FocusTest, ExitHandlerThatFreesTheWholeFormEndsTheFocusChangeSafely)
{
    TForm* other = new TForm(nullptr);
    TProbe* first = new TProbe(other);
    TProbe* second = new TProbe(other);
    first->SetParent(other);
    second->SetParent(other);
    other->Show();
    Focus(*first);
    bool freed = false;
    first->SetOnExit(TNotifyEvent([&](TObject*) {
        freed = true;
        other->Free();
    }));
    Tab();
    EXPECT_TRUE(freed);
    EXPECT_EQ(LastHandledException(), nullptr);
    EXPECT_EQ(Screen->GetActiveForm(), &GetForm());
}

TEST_F(FocusTest, FirstFocusOnShowGoesToTheFirstTabStop)
{
    TForm* other = new TForm(nullptr);
    TProbe* first = new TProbe(other);
    TProbe* second = new TProbe(other);
    second->SetParent(other);
    first->SetParent(other);
    first->SetTabOrder(0);
    other->Show();
    Application->ProcessMessages();
    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(Screen->GetActiveForm(), other);
    other->Free();
}

TEST_F(FocusTest, RecreateWndKeepsTextAndFocusWithoutExitOrEnter)
{
    BuildNested();
    Edit1->SetText("kept");
    const HWND old = Edit1->GetHandle();
    Edit1->RecreateWnd();
    EXPECT_NE(Edit1->GetHandle(), old);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(Edit1->GetText(), "kept");
    EXPECT_TRUE(Edit1->Focused());
    EXPECT_TRUE(Log.Empty());
}

// ---------------------------------------------------------------- keys

namespace {

class TKeyProbe : public TProbe {
public:
    explicit TKeyProbe(TComponent* owner) : TProbe(owner) {}
    EventLog* Log = nullptr;
    LRESULT DlgCode = 0;

protected:
    void WMGetDlgCode(TMessage& m) override { m.Result = DlgCode; }
    // What reaches the default procedure, i.e. the native control.
    void DefaultHandler(TMessage& m) override
    {
        if (m.Msg == WM_KEYDOWN || m.Msg == WM_CHAR)
            Log->Add((m.Msg == WM_KEYDOWN ? "Default.Down " : "Default.Char ")
                     + std::to_string(m.WParam));
        TProbe::DefaultHandler(m);
    }
};

class KeyTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        First = MakeProbe("First");
        Second = MakeProbe("Second");
        Focus(*First);
        Log.Clear();
    }
    TKeyProbe* MakeProbe(const String& name)
    {
        auto* p = new TKeyProbe(&GetForm());
        p->SetName(name);
        p->SetParent(&GetForm());
        p->Log = &Log;
        p->SetOnKeyDown(TKeyEvent([this, name](TObject*, Word& key, TShiftState shift) {
            Log.Add(name + ".Down " + std::to_string(key) + (shift.Contains(ssShift) ? "+S" : ""));
            if (key == ZeroDown)
                key = 0;
        }));
        p->SetOnKeyPress(TKeyPressEvent([this, name](TObject*, char& key) {
            Log.Add(name + ".Press " + std::to_string(int(key)));
            if (key == ZeroPress)
                key = 0;
        }));
        p->SetOnKeyUp(TKeyEvent([this, name](TObject*, Word& key, TShiftState) {
            Log.Add(name + ".Up " + std::to_string(key));
        }));
        return p;
    }

    EventLog Log;
    TKeyProbe* First = nullptr;
    TKeyProbe* Second = nullptr;
    Word ZeroDown = 0xFFFF;
    char ZeroPress = '\xFF';
};

}  // namespace

TEST_F(KeyTest, TypedCharacterRunsKeyDownKeyPressKeyUpAndTheDefault)
{
    Type("a");
    EXPECT_EQ(Log, (Names{"First.Down 65", "Default.Down 65", "First.Press 97", "Default.Char 97",
                          "First.Up 65"}));
    Log.Clear();
    Type("A");  // Shift goes down first and is visible to GetKeyState
    EXPECT_EQ(Log, (Names{"First.Down 16+S", "Default.Down 16", "First.Down 65+S", "Default.Down 65",
                          "First.Press 65", "Default.Char 65", "First.Up 65", "First.Up 16"}));
}

TEST_F(KeyTest, ZeroKeyInKeyDownStopsTheDefaultButNotKeyPress)
{
    ZeroDown = 'B';
    Type("b");
    EXPECT_EQ(Log, (Names{"First.Down 66", "First.Press 98", "Default.Char 98", "First.Up 66"}));
    Log.Clear();
    ZeroPress = 'c';
    Type("c");
    EXPECT_EQ(Log, (Names{"First.Down 67", "Default.Down 67", "First.Press 99", "First.Up 67"}));
}

TEST_F(KeyTest, TabIsADialogKeyWhoseKeyUpLandsInTheNextControl)
{
    Tab();
    EXPECT_EQ(Log, (Names{"Second.Up 9"}));
    EXPECT_TRUE(Second->Focused());
    Log.Clear();
    Second->DlgCode = DLGC_WANTTAB;  // a control that wants Tab gets it as a key
    Tab();
    EXPECT_EQ(Log, (Names{"Second.Down 9", "Default.Down 9", "Second.Press 9", "Default.Char 9",
                          "Second.Up 9"}));
}

TEST_F(KeyTest, ArrowsMoveAmongSiblingsUnlessTheControlWantsThem)
{
    Press(VK_DOWN);
    EXPECT_TRUE(Second->Focused());
    Second->DlgCode = DLGC_WANTARROWS;
    Log.Clear();
    Press(VK_UP);
    EXPECT_TRUE(Second->Focused());
    EXPECT_EQ(Log, (Names{"Second.Down 38", "Default.Down 38", "Second.Up 38"}));
}

TEST_F(KeyTest, EnterWithoutDefaultButtonReachesTheControl)
{
    Press(VK_RETURN);
    EXPECT_EQ(Log, (Names{"First.Down 13", "Default.Down 13", "First.Press 13", "Default.Char 13",
                          "First.Up 13"}));
}

TEST_F(KeyTest, KeyPreviewLetsTheFormSeeAndSwallowKeysFirst)
{
    GetForm().SetKeyPreview(true);
    GetForm().SetOnKeyPress(TKeyPressEvent([this](TObject*, char& key) {
        Log.Add("Form.Press " + std::to_string(int(key)));
        if (key == 'x')
            key = 0;
    }));
    Type("x");
    EXPECT_EQ(Log, (Names{"First.Down 88", "Default.Down 88", "Form.Press 120", "First.Up 88"}));
}

TEST_F(KeyTest, OnMessageSeesKeysFirstAndCanDropThem)
{
    Application->SetOnMessage(TMessageEvent([this](MSG& msg, bool& handled) {
        if (msg.message == WM_KEYDOWN && msg.wParam == 'Q') {
            Log.Add("OnMessage");
            handled = true;
        }
    }));
    Type("q");
    Application->SetOnMessage(nullptr);
    EXPECT_EQ(Log, (Names{"OnMessage", "First.Up 81"}));
}

TEST_F(KeyTest, CtrlChordsGiveControlCharacters)
{
    Press('C', {ssCtrl});
    EXPECT_EQ(Log, (Names{"First.Down 17", "Default.Down 17", "First.Down 67", "Default.Down 67",
                          "First.Press 3", "Default.Char 3", "First.Up 67", "First.Up 17"}));
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);  // released again
}

TEST_F(KeyTest, CharactersWithoutAKeyArriveAsPackets)
{
    Type("\xE9");
    EXPECT_EQ(Log, (Names{"First.Down 231", "Default.Down 231", "First.Press -23",
                          "Default.Char 233", "First.Up 231"}));
}

// ---------------------------------------------------------------- mouse

TEST_F(FocusTest, ClickFiresOnClickAndHoverSendsMouseEnterAndLeave)
{
    BuildNested();
    int clicks = 0;
    Edit2->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
    Click(*Edit2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Edit2->GetControlState().Contains(csLButtonDown));

    struct TTracked : TProbe {
        using TProbe::TProbe;
        EventLog* Log = nullptr;
        void CMMouseEnter(TMessage&) override { Log->Add(GetName() + ".MouseEnter"); }
        void CMMouseLeave(TMessage&) override { Log->Add(GetName() + ".MouseLeave"); }
    };
    auto* a = new TTracked(&GetForm());
    auto* b = new TTracked(&GetForm());
    a->SetName("A");
    b->SetName("B");
    a->Log = b->Log = &Log;
    a->SetParent(&GetForm());
    b->SetParent(&GetForm());
    a->SetBounds(200, 0, 40, 20);
    b->SetBounds(200, 40, 40, 20);
    Log.Clear();
    Hover(*a);
    Hover(*b);
    EXPECT_EQ(Log, (Names{"A.MouseEnter", "A.MouseLeave", "B.MouseEnter"}));
}

// ---------------------------------------------------------------- modal forms and timers

TEST_F(FocusTest, ShowModalRunsTheNextHandlerAndReturnsItsResult)
{
    TForm* dialog = new TForm(nullptr);
    dialog->SetName("Dialog");
    TProbe* field = new TProbe(dialog);
    field->SetParent(dialog);
    bool sawFocus = false;
    OnNextModal([&](TCustomForm& form) {
        sawFocus = field->Focused() && form.GetActive();
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(sawFocus);
    EXPECT_FALSE(dialog->GetVisible());
    EXPECT_EQ(GetActiveWindow(), GetForm().GetHandle());  // back to the form below

    // Without a handler, or with one that leaves the form open, it fails loudly.
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    OnNextModal([](TCustomForm&) {});
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    EXPECT_FALSE(dialog->GetVisible());

    // CloseQuery can refuse the result.
    dialog->SetOnCloseQuery(TCloseQueryEvent([](TObject*, bool& canClose) { canClose = false; }));
    OnNextModal([](TCustomForm& form) { form.Close(); });
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    dialog->Free();
}

TEST_F(FocusTest, TimersFireAsTheClockAdvances)
{
    BuildNested();
    struct TTicker : TProbe {
        using TProbe::TProbe;
        int Ticks = 0;
        void WMTimer(TMessage&) override { ++Ticks; }
    };
    auto* ticker = new TTicker(&GetForm());
    ticker->SetParent(&GetForm());
    SetTimer(ticker->GetHandle(), 1, 100);
    AdvanceClock(99);
    EXPECT_EQ(ticker->Ticks, 0);
    AdvanceClock(1);
    EXPECT_EQ(ticker->Ticks, 1);
    AdvanceClock(350);
    EXPECT_EQ(ticker->Ticks, 4);
    KillTimer(ticker->GetHandle(), 1);
    AdvanceClock(1000);
    EXPECT_EQ(ticker->Ticks, 4);
}

// ---------------------------------------------------------------- exceptions and dialogs

TEST_F(FocusTest, HandleExceptionIgnoresAbortAndPrefersOnException)
{
    BuildNested();
    Edit1->SetOnExit(TNotifyEvent([](TObject*) { Abort(); }));
    Tab();
    EXPECT_EQ(LastHandledException(), nullptr);
    EXPECT_TRUE(ShownDialogs().empty());

    String seen;
    Application->SetOnException(TExceptionEvent([&](TObject*, const Exception& e) { seen = e.Message(); }));
    Edit2->SetOnExit(TNotifyEvent([](TObject*) { throw EConvertError("bad"); }));
    Tab();
    Application->SetOnException(nullptr);
    EXPECT_EQ(seen, "bad");
    EXPECT_TRUE(ShownDialogs().empty());
    EXPECT_EQ(Application->GetHandledExceptionCount(), 1);
}

TEST_F(FocusTest, MessageDialogsAreRecordedAndAnswered)
{
    EXPECT_EQ(MessageDlg("Save changes?", mtConfirmation, mbYesNoCancel, 0), mrYes);
    ShowMessage("Done");
    auto previous = SetDialogHandler([](const TShownDialog& d) {
        return d.Type == mtWarning ? mrCancel : mrOk;
    });
    EXPECT_EQ(MessageDlg("Value too large", mtWarning, mbOKCancel, 0), mrCancel);
    SetDialogHandler(previous);
    ASSERT_EQ(ShownDialogs().size(), 3u);
    EXPECT_EQ(ShownDialogs()[0].Caption, "Confirm");
    EXPECT_EQ(ShownDialogs()[1].Text, "Done");
    EXPECT_EQ(ShownDialogs()[1].Buttons, (TMsgDlgButtons{mbOK}));
    EXPECT_EQ(ShownDialogs()[2].Type, mtWarning);
    EXPECT_EQ(ShownDialogs()[2].Result, mrCancel);
    EXPECT_EQ(MessageDlg("x", mtInformation, {}, 0), mrOk);
}

// ---------------------------------------------------------------- pop-up forms

namespace {

class PopupTest : public FocusTest {
protected:
    // A 100 x 80 pop-up with a probe inside.
    TPopupForm* MakePopup()
    {
        FPopup = new TPopupForm(nullptr);
        FPopup->SetName("Popup");
        FPopup->SetBorderStyle(bsNone);
        FPopup->SetBounds(0, 0, 100, 80);
        FInside = new TProbe(FPopup);
        FInside->SetParent(FPopup);
        FInside->SetOnClick(Log.Notify("Inside.Click"));
        return FPopup;
    }
    void TearDown() override
    {
        if (FPopup)
            FPopup->Free();
        FocusTest::TearDown();
    }

    TPopupForm* FPopup = nullptr;
    TProbe* FInside = nullptr;
};

}  // namespace

TEST_F(PopupTest, PlacedAtThePointAndKeptOnTheWorkArea)
{
    struct Case {
        const char* Name;
        TPoint At, TopLeft;
    };
    const Case cases[] = {
        {"Inside", {200, 300}, {200, 300}},
        {"PastTheRightAndBottom", {1000, 700}, {1024 - 100, 768 - 80}},
        {"BeforeTheLeftAndTop", {-30, -5}, {0, 0}},
    };
    TPopupForm* popup = MakePopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        popup->PlaceAt(c.At.X, c.At.Y);
        EXPECT_EQ((TPoint{popup->GetLeft(), popup->GetTop()}), c.TopLeft);
    }
    Screen->SetHeight(600);
    popup->PlaceAt(10, 590);
    EXPECT_EQ(popup->GetTop(), 600 - 80);
}

TEST_F(PopupTest, PressOutsideCancelsAndReachesNothing)
{
    BuildNested();
    TPopupForm* popup = MakePopup();
    popup->PlaceAt(500, 400);
    Edit2->SetOnClick(Log.Notify("Edit2.Click"));
    OnNextModal([&](TCustomForm&) {
        Click(*FInside);  // inside: an ordinary click
        Click(*Edit2);
    });
    EXPECT_EQ(popup->ShowModal(), mrCancel);
    EXPECT_EQ(Log, (Names{"Inside.Click"}));
    EXPECT_TRUE(Edit1->Focused());
}

TEST_F(PopupTest, LosingTheActivationCancels)
{
    TPopupForm* popup = MakePopup();
    OnNextModal([&](TCustomForm&) { SetActiveWindow(GetForm().GetHandle()); });
    EXPECT_EQ(popup->ShowModal(), mrCancel);
}

TEST_F(PopupTest, InputAfterTheResultIsGivenIsDropped)
{
    TPopupForm* popup = MakePopup();
    FInside->SetOnKeyDown(TKeyEvent([&](TObject*, Word&, TShiftState) { Log.Add("Inside.Key"); }));
    OnNextModal([&](TCustomForm& f) {
        Focus(*FInside);
        f.SetModalResult(mrOk);
        Press('A');  // a real modal loop would have closed the form already
        Click(GetForm());
    });
    EXPECT_EQ(popup->ShowModal(), mrOk);
    EXPECT_TRUE(Log.Empty());
}

TEST_F(PopupTest, ShownWithoutAModalLoopItHidesOnAnOutsidePress)
{
    TPopupForm* popup = MakePopup();
    popup->PlaceAt(500, 400);
    popup->Show();
    EXPECT_EQ(TPopupForm::TopPopup(), popup);
    Click(GetForm());
    EXPECT_FALSE(popup->GetVisible());
    EXPECT_EQ(TPopupForm::TopPopup(), nullptr);
}
