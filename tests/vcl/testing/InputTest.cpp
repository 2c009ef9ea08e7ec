// The input driver and the focus machinery end to end, on a form with real
// edits, panels and buttons.
#include "vcl/controls/Dialogs.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace {

using Names = std::vector<String>;

// Panel1 holds Edit1 and Edit2, Panel2 holds Edit3; OK and Cancel buttons
// sit on the form.
class ThreeEditsTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        Panel1 = MakePanel("Panel1", 0);
        Panel2 = MakePanel("Panel2", 110);
        Edit1 = MakeEdit(Panel1, "Edit1", 10);
        Edit2 = MakeEdit(Panel1, "Edit2", 50);
        Edit3 = MakeEdit(Panel2, "Edit3", 10);
        Ok = MakeButton("Ok", 220);
        Cancel = MakeButton("Cancel", 250);
        Ok->SetDefault(true);
        Cancel->SetCancel(true);
        Focus(*Edit1);
        Log.Clear();
    }

    TPanel* MakePanel(const String& name, int top)
    {
        auto* p = new TPanel(&GetForm());
        p->SetName(name);
        p->SetParent(&GetForm());
        p->SetBounds(0, top, 300, 100);
        p->SetOnEnter(Log.Notify(name + ".Enter"));
        p->SetOnExit(Log.Notify(name + ".Exit"));
        return p;
    }
    TEdit* MakeEdit(TWinControl* parent, const String& name, int top)
    {
        auto* e = new TEdit(&GetForm());
        e->SetName(name);
        e->SetParent(parent);
        e->SetBounds(10, top, 120, 21);
        e->SetText("");
        e->SetOnEnter(Log.Notify(name + ".Enter"));
        e->SetOnExit(Log.Notify(name + ".Exit"));
        return e;
    }
    TButton* MakeButton(const String& name, int top)
    {
        auto* b = new TButton(&GetForm());
        b->SetName(name);
        b->SetParent(&GetForm());
        b->SetBounds(10, top, 75, 25);
        b->SetOnClick(Log.Notify(name + ".Click"));
        return b;
    }

    EventLog Log;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TButton* Ok = nullptr;
    TButton* Cancel = nullptr;
};

}  // namespace

TEST_F(ThreeEditsTest, TypingAndTabbingFillTheEditsInTabOrder)
{
    Type("12.5");
    Tab();
    Type("abc");
    Tab();
    Type("X");
    EXPECT_EQ(Edit1->GetText(), "12.5");
    EXPECT_EQ(Edit2->GetText(), "abc");
    EXPECT_EQ(Edit3->GetText(), "X");
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit2.Enter", "Edit2.Exit", "Panel1.Exit", "Panel2.Enter",
                          "Edit3.Enter"}));
    Log.Clear();
    Tab(true);
    EXPECT_TRUE(Edit2->Focused());
    EXPECT_EQ(Log, (Names{"Edit3.Exit", "Panel2.Exit", "Panel1.Enter", "Edit2.Enter"}));
}

TEST_F(ThreeEditsTest, EnterAndEscapeClickTheDefaultAndCancelButtons)
{
    Type("1");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(Log, (Names{"Ok.Click", "Cancel.Click"}));
    EXPECT_EQ(Edit1->GetText(), "1");  // neither key reached the edit
    EXPECT_TRUE(Edit1->Focused());
}

TEST_F(ThreeEditsTest, ClickingAnEditFocusesIt)
{
    Click(*Edit3);
    EXPECT_TRUE(Edit3->Focused());
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Panel1.Exit", "Panel2.Enter", "Edit3.Enter"}));
}

TEST_F(ThreeEditsTest, ExitHandlerThatKeepsTheFocusAndThrowsIsReported)
{
    Edit1->SetOnExit(TNotifyEvent([this](TObject*) {
        Log.Add("Edit1.Exit");
        if (Edit1->GetText().empty()) {
            Edit1->SetFocus();
            throw EDatabaseError("Field 'Name' must have a value");
        }
    }));
    Tab();
    EXPECT_TRUE(Edit1->Focused());
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit1.Enter"}));
    EXPECT_EQ(LastHandledMessage(), "Field 'Name' must have a value");
    ASSERT_FALSE(ShownDialogs().empty());
    EXPECT_EQ(ShownDialogs().back().Type, mtError);

    Log.Clear();
    ClearLastHandledException();
    Type("Ann");
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(Edit2->Focused());
    EXPECT_EQ(LastHandledException(), nullptr);
    EXPECT_EQ(Log, (Names{"Edit1.Exit", "Edit2.Enter"}));
    SendMessage(GetForm().GetHandle(), WM_NEXTDLGCTL, 1, 0);
    EXPECT_TRUE(Edit1->Focused());
}

TEST_F(ThreeEditsTest, ModalScriptTypesIntoTheDialogAndPressesItsDefaultButton)
{
    TForm* dialog = new TForm(nullptr);
    dialog->SetName("AskName");
    TEdit* name = MakeEdit(Panel1, "Name", 80);
    name->SetParent(dialog);
    TButton* ok = new TButton(dialog);
    ok->SetParent(dialog);
    ok->SetBounds(10, 40, 75, 25);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    OnNextModal([&](TCustomForm& form) {
        EXPECT_EQ(form.GetActiveControl(), name);
        Type("Ann");
        Press(VK_RETURN);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(name->GetText(), "Ann");
    EXPECT_TRUE(Edit1->Focused());  // back on the form below
    dialog->Free();
}
