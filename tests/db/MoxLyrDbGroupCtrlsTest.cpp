// The data-aware radio and check groups driven as a user drives them:
// buttons and boxes clicked, arrows and Space pressed, the record posted and
// the table read back.
#include "db/MoxLyrDbGroupCtrls.h"

#include "sibling/MoxSettings.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

void SetLines(TStrings* Lines, std::initializer_list<const char*> Texts)
{
    Lines->Clear();
    for (const char* t : Texts)
        Lines->Add(t);
}

// Orders: Size ftString(10) "M", Level ftInteger 1, Colours ftInteger 5,
// Kind ftString(10) required "a".
class MoxDbGroupCtrlsTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FOrders = &AddTable("Orders", {{"Size", ftString, 10}, {"Level", ftInteger}, {"Colours", ftInteger},
                                       {"Kind", ftString, 10, true}});
        Orders().Append();
        Order("Size").SetAsString("M");
        Order("Level").SetAsInteger(1);
        Order("Colours").SetAsInteger(5);
        Order("Kind").SetAsString("a");
        Orders().Post();
    }

    TDataSet& Orders() { return *FOrders->GetDataSet(); }
    TField& Order(const String& Name) { return *Orders().FieldByName(Name); }
    TDataSource& OrdersSource() { return *FOrders; }

    enum TValues { WithValues, WithoutValues };

    // Small, Medium, Large, with the values S, M, L.
    template <class T>
    T& MakeSizes(const String& Field, bool DataIsIndex = false, TValues Values = WithValues)
    {
        auto& group = AddControl<T>("Sizes" + Field);
        group.SetBounds(8, 8, 160, 90);
        SetLines(group.GetItems(), {"Small", "Medium", "Large"});
        if (Values == WithValues)
            SetLines(group.GetValues(), {"S", "M", "L"});
        if constexpr (std::is_same_v<T, TMoxDbRadioGroup>) {
            group.SetDataIsIndex(DataIsIndex);
            group.SetDataSource(FOrders);
            group.SetDataField(Field);
        }
        return group;
    }

    template <class T>
    T& MakeColours(const String& Name = "Colours")
    {
        auto& group = AddControl<T>(Name);
        group.SetBounds(180, 8, 120, 90);
        SetLines(group.GetItems(), {"Red", "Green", "Blue"});
        if constexpr (std::is_same_v<T, TMoxDbCheckGroup>) {
            group.SetDataSource(FOrders);
            group.SetDataField("Colours");
        }
        return group;
    }

    // The field as the table holds it after a post.
    String Stored(const String& Name)
    {
        Orders().Post();
        return Order(Name).GetIsNull() ? String("(null)") : Order(Name).GetText();
    }

private:
    TDataSource* FOrders = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- radio group

TEST_F(MoxDbGroupCtrlsTest, ValueModeShowsTheButtonOfTheCodeAndWritesTheChosenCode)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    EXPECT_EQ(sizes.GetItemIndex(), 1);
    EXPECT_EQ(sizes.GetValue(), "M");
    Click(*sizes.GetButtons(2));
    EXPECT_EQ(Orders().GetState(), dsEdit);
    EXPECT_EQ(sizes.GetValue(), "L");
    EXPECT_EQ(Stored("Size"), "L");
}

TEST_F(MoxDbGroupCtrlsTest, ValueModeKeepsACodeNoButtonHas)
{
    Orders().Edit();
    Order("Size").SetAsString("XL");
    Orders().Post();
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    EXPECT_EQ(sizes.GetItemIndex(), -1);
    EXPECT_EQ(sizes.GetValue(), "XL");
    // A write of the group gives the code back as it was.
    Orders().Edit();
    sizes.SetItemIndex(-1);
    EXPECT_EQ(Stored("Size"), "XL");
}

TEST_F(MoxDbGroupCtrlsTest, IndexModeShowsAndWritesTheIndex)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Level", true, WithoutValues);
    EXPECT_EQ(sizes.GetItemIndex(), 1);
    EXPECT_EQ(sizes.GetValue(), "Medium");
    Click(*sizes.GetButtons(0));
    EXPECT_EQ(Stored("Level"), "0");
    // Nothing chosen is written as -1.
    sizes.SetItemIndex(-1);
    EXPECT_EQ(Stored("Level"), "-1");
}

TEST_F(MoxDbGroupCtrlsTest, IndexModeOutOfRangeChoosesNothing)
{
    Orders().Edit();
    Order("Level").SetAsInteger(5);
    Orders().Post();
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Level", true);
    EXPECT_EQ(sizes.GetItemIndex(), -1);
}

TEST_F(MoxDbGroupCtrlsTest, IndexModeWithValuesSelectsTheButtonWhoseValueIsTheCaption)
{
    // After reading index 1 the group takes its caption "Medium" as the
    // value, and no button has that value.
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Level", true);
    EXPECT_EQ(sizes.GetValue(), "Medium");
    EXPECT_EQ(sizes.GetItemIndex(), -1);
}

TEST_F(MoxDbGroupCtrlsTest, ArrowKeysChooseTheNextButtonAndEditTheRecord)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    Focus(*sizes.GetButtons(1));
    Press(VK_DOWN);
    EXPECT_EQ(sizes.GetItemIndex(), 2);
    EXPECT_TRUE(sizes.GetButtons(2)->Focused());
    EXPECT_EQ(Stored("Size"), "L");
}

TEST_F(MoxDbGroupCtrlsTest, NullFieldChoosesNothingAndHasNoValue)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    Orders().Append();
    EXPECT_EQ(sizes.GetItemIndex(), -1);
    EXPECT_EQ(sizes.GetValue(), "");
    EXPECT_TRUE(sizes.GetIsNull());
    Orders().Cancel();
    EXPECT_EQ(sizes.GetValue(), "M");
}

TEST_F(MoxDbGroupCtrlsTest, SetNullClearsTheFieldUnlessItIsRequired)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    sizes.SetNull(true);
    EXPECT_EQ(sizes.GetItemIndex(), -1);
    EXPECT_EQ(Stored("Size"), "(null)");

    auto& kinds = AddControl<TMoxDbRadioGroup>("Kinds");
    SetLines(kinds.GetItems(), {"a", "b"});
    kinds.SetDataSource(&OrdersSource());
    kinds.SetDataField("Kind");
    ASSERT_EQ(kinds.GetItemIndex(), 0);
    kinds.SetNull(true);
    EXPECT_EQ(kinds.GetItemIndex(), 0);
    EXPECT_EQ(Orders().GetState(), dsBrowse);
}

TEST_F(MoxDbGroupCtrlsTest, ReadOnlyGroupsIgnoreClicksAndKeys)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    auto& colours = MakeColours<TMoxDbCheckGroup>();
    sizes.SetReadOnly(true);
    colours.SetReadOnly(true);
    Click(*sizes.GetButtons(2));
    Click(*colours.GetBoxes(1));
    Focus(*sizes.GetButtons(1));
    Press(VK_SPACE);
    Press(VK_DOWN);
    Focus(*colours.GetBoxes(0));
    Press(VK_SPACE);
    EXPECT_EQ(sizes.GetItemIndex(), 1);
    EXPECT_EQ(colours.GetValue(), 5u);
    EXPECT_EQ(Orders().GetState(), dsBrowse);
    EXPECT_EQ(Order("Size").GetText(), "M");
}

TEST_F(MoxDbGroupCtrlsTest, ReadOnlyTakesTheButtonsOutOfTheTabOrder)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    ASSERT_TRUE(sizes.GetButtons(1)->GetTabStop());
    const SettingGuard noTabStop(MoxNoTabStopOnReadOnly, true);
    sizes.SetReadOnly(true);
    EXPECT_FALSE(sizes.GetButtons(1)->GetTabStop());
    EXPECT_FALSE(sizes.GetTabStop());
    sizes.SetReadOnly(false);
    EXPECT_TRUE(sizes.GetButtons(1)->GetTabStop());
    EXPECT_TRUE(sizes.GetTabStop());
}

TEST_F(MoxDbGroupCtrlsTest, FailedWriteOnExitPutsTheFocusOnTheChosenButton)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    TEdit& next = AddEdit("Next");
    Order("Size").SetOnValidate([](TField*) { throw EDatabaseError("Sizes are fixed"); });
    Click(*sizes.GetButtons(0));
    Focus(next);
    EXPECT_TRUE(sizes.GetButtons(0)->Focused());
    EXPECT_TRUE(LastHandledIs<EDatabaseError>("Sizes are fixed"));
}

TEST_F(MoxDbGroupCtrlsTest, ChangingValuesShowsTheFieldAgain)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    Owned<TStringList> values(new TStringList);
    SetLines(values.get(), {"M", "S", "L"});
    sizes.SetValues(values.get());
    EXPECT_EQ(sizes.GetItemIndex(), 0);
    EXPECT_EQ(Orders().GetState(), dsBrowse);
}

TEST_F(MoxDbGroupCtrlsTest, AClickHandlerMayFreeTheGroup)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    auto& colours = MakeColours<TMoxDbCheckGroup>();
    const TNotifyEvent freeSender([](TObject* Sender) { static_cast<TComponent*>(Sender)->Free(); });
    sizes.SetOnClick(freeSender);
    colours.SetOnClick(freeSender);
    Click(*sizes.GetButtons(2));
    Click(*colours.GetBoxes(1));
    EXPECT_EQ(GetForm().FindComponent("SizesSize"), nullptr);
    EXPECT_EQ(GetForm().FindComponent("Colours"), nullptr);
}

// ---------------------------------------------------------------- check group

TEST_F(MoxDbGroupCtrlsTest, CheckGroupShowsAndWritesItsBits)
{
    auto& colours = MakeColours<TMoxDbCheckGroup>();
    EXPECT_TRUE(colours.GetBoxes(0)->GetChecked());
    EXPECT_FALSE(colours.GetBoxes(1)->GetChecked());
    EXPECT_TRUE(colours.GetBoxes(2)->GetChecked());
    Click(*colours.GetBoxes(1));
    EXPECT_EQ(Stored("Colours"), "7");
    Focus(*colours.GetBoxes(0));
    Press(VK_SPACE);
    EXPECT_EQ(Stored("Colours"), "6");
}

TEST_F(MoxDbGroupCtrlsTest, CheckGroupValueSetByProgramIsWritten)
{
    auto& colours = MakeColours<TMoxDbCheckGroup>();
    colours.SetValue(2);
    EXPECT_EQ(Orders().GetState(), dsEdit);
    EXPECT_EQ(Stored("Colours"), "2");
}

TEST_F(MoxDbGroupCtrlsTest, CheckGroupOnANullFieldShowsNullWithoutWriting)
{
    auto& colours = MakeColours<TMoxDbCheckGroup>();
    Orders().Append();
    Order("Kind").SetAsString("b");
    Orders().Post();
    EXPECT_TRUE(colours.GetIsNull());
    EXPECT_EQ(colours.GetValue(), 0u);
    EXPECT_EQ(colours.GetBoxes(0)->GetState(), cbGrayed);
    EXPECT_EQ(Orders().GetState(), dsBrowse);
    EXPECT_TRUE(Order("Colours").GetIsNull());
    // The user's choice starts from no box checked.
    Click(*colours.GetBoxes(2));
    EXPECT_EQ(Stored("Colours"), "4");
}

// ---------------------------------------------------------------- the plain twins

TEST_F(MoxDbGroupCtrlsTest, PlainAndBoundGroupsAgreeOnTheSameClicks)
{
    auto& plainSizes = MakeSizes<TMoxRadioGroup>("Plain");
    auto& boundSizes = MakeSizes<TMoxDbRadioGroup>("Size");
    auto& plainColours = MakeColours<TMoxCheckGroup>("PlainColours");
    plainColours.SetValue(5);
    auto& boundColours = MakeColours<TMoxDbCheckGroup>();
    plainSizes.SetTop(110);
    plainColours.SetTop(110);
    for (int button : {2, 0, 1}) {
        SCOPED_TRACE(button);
        Click(*plainSizes.GetButtons(button));
        Click(*boundSizes.GetButtons(button));
        EXPECT_EQ(boundSizes.GetItemIndex(), plainSizes.GetItemIndex());
        EXPECT_EQ(boundSizes.GetValue(), plainSizes.GetValue());
        Click(*plainColours.GetBoxes(button));
        Click(*boundColours.GetBoxes(button));
        EXPECT_EQ(boundColours.GetValue(), plainColours.GetValue());
    }
    EXPECT_EQ(Stored("Size"), plainSizes.GetValue());
    EXPECT_EQ(Order("Colours").GetAsInteger(), Integer(plainColours.GetValue()));
}

TEST_F(MoxDbGroupCtrlsTest, PlainRadioGroupTakesAValueAndReportsChanges)
{
    auto& sizes = MakeSizes<TMoxRadioGroup>("Plain");
    EventLog log;
    sizes.SetOnClick(log.Notify("OnClick"));
    sizes.SetOnChange(log.Notify("OnChange"));
    sizes.SetValue("L");
    EXPECT_EQ(sizes.GetItemIndex(), 2);
    Click(*sizes.GetButtons(0));
    EXPECT_EQ(sizes.GetValue(), "S");
    sizes.SetValue("XL");
    EXPECT_EQ(sizes.GetItemIndex(), -1);
    EXPECT_EQ(log, (std::vector<String>{"OnChange", "OnClick", "OnChange", "OnChange"}));
}

// ---------------------------------------------------------------- form files and pictures

TEST_F(MoxDbGroupCtrlsTest, FormFilesKeepTheGroups)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form2");
    auto* source = new TDataSource(form.get());
    source->SetName("Source");
    auto* radio = new TMoxDbRadioGroup(form.get());
    radio->SetName("Radio");
    radio->SetParent(form.get());
    SetLines(radio->GetItems(), {"Small", "Large"});
    SetLines(radio->GetValues(), {"S", "L"});
    radio->SetDataIsIndex(true);
    radio->SetDataSource(source);
    radio->SetDataField("Level");
    radio->SetColumns(2);
    auto* check = new TMoxDbCheckGroup(form.get());
    check->SetName("Check");
    check->SetParent(form.get());
    SetLines(check->GetItems(), {"Red", "Blue"});
    check->SetDataSource(source);
    check->SetDataField("Colours");
    check->SetReadOnly(true);
    auto* plain = new TMoxRadioGroup(form.get());
    plain->SetName("Plain");
    plain->SetParent(form.get());
    SetLines(plain->GetItems(), {"Small", "Large"});
    SetLines(plain->GetValues(), {"S", "L"});
    plain->SetItemIndex(1);
    const String text = WriteComponentText(form.get());
    EXPECT_EQ(text.find("Value = "), String::npos) << text;  // ItemIndex says it

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* radio2 = dynamic_cast<TMoxDbRadioGroup*>(copy->FindComponent("Radio"));
    auto* check2 = dynamic_cast<TMoxDbCheckGroup*>(copy->FindComponent("Check"));
    auto* plain2 = dynamic_cast<TMoxRadioGroup*>(copy->FindComponent("Plain"));
    ASSERT_TRUE(radio2 && check2 && plain2);
    EXPECT_TRUE(radio2->GetDataIsIndex());
    EXPECT_EQ(radio2->GetValues()->GetText(), radio->GetValues()->GetText());
    EXPECT_EQ(radio2->GetDataSource(), copy->FindComponent("Source"));
    EXPECT_EQ(check2->GetDataField(), "Colours");
    EXPECT_TRUE(check2->GetReadOnly());
    EXPECT_EQ(plain2->GetValue(), "L");
    EXPECT_EQ(WriteComponentText(copy.get()), text);

    // A value no button has is the one the file must hold.
    plain->SetValue("XL");
    Owned<TComponent> copy2(ReadComponentText(WriteComponentText(form.get()), nullptr));
    EXPECT_EQ(dynamic_cast<TMoxRadioGroup*>(copy2->FindComponent("Plain"))->GetValue(), "XL");
}

TEST_F(MoxDbGroupCtrlsTest, SnapshotOfTheGroups)
{
    auto& sizes = MakeSizes<TMoxDbRadioGroup>("Size");
    sizes.SetCaption("Size");
    auto& colours = MakeColours<TMoxDbCheckGroup>();
    colours.SetCaption("Colours");
    auto& nulls = MakeColours<TMoxCheckGroup>("NullColours");
    nulls.SetCaption("Null");
    nulls.SetTop(110);
    nulls.SetNull(true);
    auto& disabled = MakeSizes<TMoxRadioGroup>("Disabled");
    disabled.SetCaption("Disabled");
    disabled.SetTop(110);
    disabled.SetItemIndex(0);
    disabled.SetEnabled(false);
    Focus(*sizes.GetButtons(1));
    PaintWindowTree(GetForm().GetHandle());
    const int before = LiveGdiObjects();
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxLyrDbGroupCtrlsTest_Groups.png");
    EXPECT_EQ(LiveGdiObjects(), before);
}
