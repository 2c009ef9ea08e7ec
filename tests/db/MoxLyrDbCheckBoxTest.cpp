// The data-aware check box driven as a user drives it: clicked and toggled
// with Space on a form bound to a table with a Boolean field and text
// fields, posted, and read back from the table.
#include "db/MoxLyrDbCheckBox.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

// Flags: Paid ftBoolean, Answer ftString(10), Code ftString(10) required;
// one record (true, "y", "x").
class MoxDbCheckBoxTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FFlags = &AddTable("Flags", {{"Paid", ftBoolean}, {"Answer", ftString, 10}, {"Code", ftString, 10, true}});
        Flags().Append();
        Flag("Paid").SetAsBoolean(true);
        Flag("Answer").SetAsString("y");
        Flag("Code").SetAsString("x");
        Flags().Post();
    }

    TDataSet& Flags() { return *FFlags->GetDataSet(); }
    TField& Flag(const String& Name) { return *Flags().FieldByName(Name); }
    TDataSource& FlagsSource() { return *FFlags; }

    TMoxDbCheckBox& MakeBox(const String& Field)
    {
        auto& box = AddControl<TMoxDbCheckBox>("Box" + Field, *FFlags, Field);
        box.SetCaption(Field);
        return box;
    }

    // The field as the table holds it after a post.
    String Stored(const String& Name)
    {
        Flags().Post();
        return Flag(Name).GetIsNull() ? String("(null)") : Flag(Name).GetText();
    }

private:
    TDataSource* FFlags = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- reading and writing the field

TEST_F(MoxDbCheckBoxTest, ClicksOnABooleanFieldPostFalseNullAndTrue)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    box.SetAllowGrayed(true);
    ASSERT_EQ(box.GetState(), cbChecked);
    struct Step {
        TCheckBoxState State;
        const char* Posted;
    };
    const Step steps[] = {{cbUnchecked, "False"}, {cbGrayed, "(null)"}, {cbChecked, "True"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Posted);
        Click(box);
        EXPECT_EQ(box.GetState(), s.State);
        EXPECT_EQ(Stored("Paid"), s.Posted);
        EXPECT_EQ(box.GetState(), s.State);  // the post shows what it wrote
    }
}

TEST_F(MoxDbCheckBoxTest, SpaceTogglesOnceTheDatasetEdits)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    Focus(box);
    Press(VK_SPACE);
    EXPECT_EQ(box.GetState(), cbUnchecked);
    EXPECT_EQ(Flags().GetState(), dsEdit);
    EXPECT_EQ(Stored("Paid"), "False");
}

TEST_F(MoxDbCheckBoxTest, TextFieldMatchesTheListsAndIsWrittenTheirFirstEntry)
{
    TMoxDbCheckBox& box = MakeBox("Answer");
    box.SetValueChecked("Yes; Y");
    box.SetValueUnchecked("No;N");
    // "y" is in the checked list, whatever its case and blanks.
    EXPECT_EQ(box.GetState(), cbChecked);
    Click(box);
    EXPECT_EQ(Stored("Answer"), "No");
    Click(box);
    EXPECT_EQ(Stored("Answer"), "Yes");  // the list's first entry, not the "y" read
}

TEST_F(MoxDbCheckBoxTest, TextInNeitherListShowsGrayedAndIsReplacedByTheChosenState)
{
    TMoxDbCheckBox& box = MakeBox("Answer");
    box.SetValueChecked("Yes");
    box.SetValueUnchecked("No");
    EXPECT_EQ(box.GetState(), cbGrayed);
    Click(box);
    EXPECT_EQ(box.GetState(), cbChecked);
    EXPECT_EQ(Stored("Answer"), "Yes");
}

TEST_F(MoxDbCheckBoxTest, ChangingAListShowsTheFieldAgainAtOnce)
{
    TMoxDbCheckBox& box = MakeBox("Answer");
    EventLog log;
    box.SetOnChange(log.Notify("OnChange"));
    EXPECT_EQ(box.GetState(), cbGrayed);  // "y" against "True" and "False"
    box.SetValueUnchecked("n;y");
    EXPECT_EQ(box.GetState(), cbUnchecked);
    EXPECT_EQ(log, (std::vector<String>{"OnChange"}));
    EXPECT_EQ(Flags().GetState(), dsBrowse);
}

TEST_F(MoxDbCheckBoxTest, BooleanFieldIgnoresTheLists)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    box.SetValueChecked("Ja");
    box.SetValueUnchecked("Nein");
    EXPECT_EQ(box.GetState(), cbChecked);
    Click(box);
    EXPECT_EQ(Stored("Paid"), "False");
}

TEST_F(MoxDbCheckBoxTest, NullFieldShowsGrayedAndScrollingFiresOnlyOnChange)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    EventLog log;
    box.SetOnClick(log.Notify("OnClick"));
    box.SetOnChange(log.Notify("OnChange"));
    Flags().Append();
    Flag("Code").SetAsString("z");
    Flags().Post();
    EXPECT_EQ(box.GetState(), cbGrayed);  // grayed for null, whatever AllowGrayed says
    Flags().First();
    EXPECT_EQ(box.GetState(), cbChecked);
    EXPECT_EQ(log, (std::vector<String>{"OnChange", "OnChange"}));
    EXPECT_EQ(Flags().GetState(), dsBrowse);
}

TEST_F(MoxDbCheckBoxTest, RequiredFieldIsNeverGrayedByTheProgramOrTheUser)
{
    TMoxDbCheckBox& box = MakeBox("Code");
    box.SetValueChecked("c");
    box.SetValueUnchecked("x");
    box.SetAllowGrayed(true);
    ASSERT_EQ(box.GetState(), cbUnchecked);
    box.SetState(cbGrayed);
    EXPECT_EQ(box.GetState(), cbUnchecked);
    // The cycle leaves out the grayed state a required field cannot hold.
    Click(box);
    EXPECT_EQ(box.GetState(), cbChecked);
    Click(box);
    EXPECT_EQ(box.GetState(), cbUnchecked);
    EXPECT_EQ(Stored("Code"), "x");
}

TEST_F(MoxDbCheckBoxTest, RefusedChangesLeaveBoxAndFieldAlone)
{
    struct Case {
        const char* Name;
        void (*Refuse)(TMoxDbCheckBox& Box, TDataSource& Source);
    };
    const Case cases[] = {
        {"ReadOnlyBox", [](TMoxDbCheckBox& b, TDataSource&) { b.SetReadOnly(true); }},
        {"ReadOnlyField", [](TMoxDbCheckBox& b, TDataSource&) { b.GetField()->SetReadOnly(true); }},
        {"NoAutoEdit", [](TMoxDbCheckBox&, TDataSource& s) { s.SetAutoEdit(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxDbCheckBox& box = MakeBox("Paid");
        c.Refuse(box, FlagsSource());
        Click(box);
        EXPECT_EQ(box.GetState(), cbChecked);
        Press(VK_SPACE);
        EXPECT_EQ(box.GetState(), cbChecked);
        EXPECT_EQ(Flags().GetState(), dsBrowse);
        EXPECT_TRUE(Flag("Paid").GetAsBoolean());
        box.Free();
        Flag("Paid").SetReadOnly(false);
        FlagsSource().SetAutoEdit(true);
    }
}

TEST_F(MoxDbCheckBoxTest, EscapeShowsTheFieldAgain)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    Click(box);
    ASSERT_EQ(box.GetState(), cbUnchecked);
    Press(VK_ESCAPE);
    EXPECT_EQ(box.GetState(), cbChecked);
    EXPECT_EQ(Stored("Paid"), "True");
}

TEST_F(MoxDbCheckBoxTest, LeavingWritesTheFieldAndAFailedWriteKeepsTheFocus)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    TEdit& next = AddEdit("Next");
    Click(box);
    Tab();
    EXPECT_TRUE(next.Focused());
    EXPECT_FALSE(Flag("Paid").GetAsBoolean());  // written, still to be posted
    EXPECT_EQ(Flags().GetState(), dsEdit);

    Flag("Paid").SetOnValidate([](TField*) { throw EDatabaseError("Payment is locked"); });
    Click(box);
    Tab();
    EXPECT_TRUE(box.Focused());
    EXPECT_TRUE(LastHandledIs<EDatabaseError>("Payment is locked"));
}

TEST_F(MoxDbCheckBoxTest, UnboundBoxIsAPlainBox)
{
    auto& box = AddControl<TMoxDbCheckBox>("Loose");
    Click(box);
    EXPECT_EQ(box.GetState(), cbChecked);
    box.SetDataSource(&FlagsSource());
    box.SetDataField("Paid");
    EXPECT_EQ(box.GetState(), cbChecked);
    FlagsSource().Free();
    EXPECT_EQ(box.GetDataSource(), nullptr);
    EXPECT_EQ(box.GetState(), cbUnchecked);  // no field: unchecked
}

TEST_F(MoxDbCheckBoxTest, AClickHandlerMayFreeTheBox)
{
    TMoxDbCheckBox& box = MakeBox("Paid");
    box.SetOnClick(TNotifyEvent([](TObject* Sender) { static_cast<TComponent*>(Sender)->Free(); }));
    Click(box);
    EXPECT_EQ(GetForm().FindComponent("BoxPaid"), nullptr);
    EXPECT_EQ(Flags().GetState(), dsEdit);
}

// ---------------------------------------------------------------- the plain twin

TEST_F(MoxDbCheckBoxTest, PlainAndBoundBoxesShowTheSameStatesForTheSameClicks)
{
    Flag("Paid").GetDataSet()->Edit();
    Flag("Paid").SetAsBoolean(false);
    Flags().Post();
    auto& plain = AddControl<TMoxCheckBox>("Plain");
    TMoxDbCheckBox& bound = MakeBox("Paid");
    for (TMoxCustomCheckBox* box : {static_cast<TMoxCustomCheckBox*>(&plain), static_cast<TMoxCustomCheckBox*>(&bound)}) {
        box->SetAllowGrayed(true);
        box->SetCaption("Paid");
    }
    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        Click(plain);
        Click(bound);
        EXPECT_EQ(bound.GetState(), plain.GetState());
        EXPECT_EQ(bound.GetCaption(), plain.GetCaption());
    }
}

// ---------------------------------------------------------------- form files and pictures

TEST_F(MoxDbCheckBoxTest, FormFileKeepsTheBindingAndTheLists)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form2");
    auto* source = new TDataSource(form.get());
    source->SetName("Source");
    auto* box = new TMoxDbCheckBox(form.get());
    box->SetName("Box");
    box->SetParent(form.get());
    box->SetDataSource(source);
    box->SetDataField("Answer");
    box->SetValueChecked("Yes;Y");
    box->SetValueUnchecked("No");
    box->SetAllowGrayed(true);
    box->SetReadOnly(true);
    box->SetAlignment(taLeftJustify);
    const String text = WriteComponentText(form.get());
    EXPECT_NE(text.find("ValueChecked = 'Yes;Y'"), String::npos) << text;

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TMoxDbCheckBox*>(copy->FindComponent("Box"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetValueChecked(), "Yes;Y");
    EXPECT_EQ(read->GetDataSource(), copy->FindComponent("Source"));
    EXPECT_EQ(read->GetDataField(), "Answer");
    EXPECT_TRUE(read->GetReadOnly());
    EXPECT_EQ(read->GetAlignment(), taLeftJustify);
    EXPECT_EQ(WriteComponentText(copy.get()), text);

    // The lists have no default: a new box writes them too.
    Owned<TMoxDbCheckBox> fresh(new TMoxDbCheckBox(nullptr));
    EXPECT_NE(WriteComponentText(fresh.get()).find("ValueUnchecked = 'False'"), String::npos);
}

TEST_F(MoxDbCheckBoxTest, SnapshotOfTheStates)
{
    struct Look {
        const char* Caption;
        TCheckBoxState State;
        bool Enabled;
    };
    const Look looks[] = {{"Unchecked", cbUnchecked, true}, {"Checked", cbChecked, true},
                          {"Grayed (null)", cbGrayed, true}, {"Disabled", cbChecked, false}};
    for (const Look& l : looks) {
        auto& box = AddControl<TMoxDbCheckBox>(String("Box") + std::to_string(&l - looks));
        box.SetCaption(l.Caption);
        box.SetState(l.State);
        box.SetEnabled(l.Enabled);
    }
    TMoxDbCheckBox& focused = MakeBox("Paid");
    focused.SetCaption("Focused");
    Focus(focused);
    // A first painting makes the fonts the canvases keep; painting again
    // gives back everything it takes.
    PaintWindowTree(GetForm().GetHandle());
    const int before = LiveGdiObjects();
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxLyrDbCheckBoxTest_States.png");
    EXPECT_EQ(LiveGdiObjects(), before);
}
