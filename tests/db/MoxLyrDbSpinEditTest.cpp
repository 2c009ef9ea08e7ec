// The data-aware spin edits as a user drives them on a shown form bound to
// the fixture's table: stepping by the buttons (held, on the test clock),
// by the arrow and page keys, the bounds and wrapping, read-only, the
// arrows-as-Tab switch around the focus, and the form file.
#include "db/MoxLyrDbBtnEdit.h"
#include "db/MoxLyrDbDateTimeSpinEdit.h"
#include "db/MoxLyrDbSpinEdit.h"
#include "sibling/MoxSettings.h"
#include "sibling/MoxSpinEdit.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/DbFixtures.h"

#include <functional>

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class SpinEditTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FSavedArrowsAsTab = MoxArrowsAsTab;
    }
    void TearDown() override
    {
        MoxArrowsAsTab = FSavedArrowsAsTab;
        DbFormFixture::TearDown();
    }
    TMoxDBIntSpinEdit& IntSpin(const String& Field = "Qty") { return AddControl<TMoxDBIntSpinEdit>("Spin", Field); }
    TMoxDbIntEdit& InnerOf(TMoxDBBaseSpinEdit& Spin) { return dynamic_cast<TMoxDbIntEdit&>(*Spin.GetInnerEdit()); }
    TEdit& Other() { return AddEdit("Other"); }

    bool FSavedArrowsAsTab = false;
};

TEST_F(SpinEditTest, ThreeClicksOnUpReachTheFieldWhenPosted)
{
    auto& spin = IntSpin();  // Qty is 3
    EventLog log;
    spin.SetOnUpClick(log.Notify("OnUpClick"));
    for (int i = 0; i < 3; ++i)
        Click(*spin.GetUpButton());
    EXPECT_EQ(GetForm().GetActiveControl(), spin.GetInnerEdit());
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(spin.GetText(), "6");
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 6);
    EXPECT_EQ(log, (std::vector<String>{"OnUpClick", "OnUpClick", "OnUpClick"}));
}

TEST_F(SpinEditTest, HoldingDownRepeatsAtTheInterval)
{
    auto& spin = IntSpin();
    spin.SetValue(50);
    MouseDown(*spin.GetDownButton());
    AdvanceClock(1000);  // repeats at 400 and 800 ms
    MouseUp();           // and the release clicks once more
    EXPECT_EQ(spin.GetValue(), 47);
    // A shorter interval repeats faster.
    spin.SetInterval(100);
    EXPECT_EQ(spin.GetDownButton()->GetRepeatInterval(), 100u);
    MouseDown(*spin.GetDownButton());
    AdvanceClock(1000);  // 400, then every 100 ms up to 1000
    MouseUp();
    EXPECT_EQ(spin.GetValue(), 47 - 8);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 39);
}

TEST_F(SpinEditTest, StepsStopAtABoundAndWrapOnlyFromIt)
{
    struct Case {
        const char* Name;
        bool Wrap;
        Integer From;
        Integer Step;
        bool Up;
        std::vector<Integer> Seen;
    };
    const Case cases[] = {
        {"UpStopsAtMax", false, 98, 5, true, {100, 100}},
        {"UpWrapsFromMax", true, 98, 5, true, {100, 10}},
        {"DownStopsAtMin", false, 12, 5, false, {10, 10}},
        {"DownWrapsFromMin", true, 12, 5, false, {10, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& spin = IntSpin();
        spin.SetMin(10);
        spin.SetMax(100);
        spin.SetWrap(c.Wrap);
        spin.SetStep(c.Step);
        spin.SetValue(c.From);
        std::vector<Integer> seen;
        for (size_t i = 0; i < c.Seen.size(); ++i) {
            Click(c.Up ? *spin.GetUpButton() : *spin.GetDownButton());
            seen.push_back(InnerOf(spin).GetIntValue());
        }
        EXPECT_EQ(seen, c.Seen);
        spin.Free();
        GetDataSet().Cancel();
    }
}

TEST_F(SpinEditTest, ZeroStaysUntilAStepAndTheExitLiftIt)
{
    auto& spin = IntSpin();
    Other();
    spin.SetMin(10);
    InnerOf(spin).SetIntValue(0);
    EXPECT_EQ(spin.GetValue(), 0);
    EXPECT_EQ(InnerOf(spin).GetIntValue(), 0);
    Click(*spin.GetUpButton());
    EXPECT_EQ(InnerOf(spin).GetIntValue(), 1);
    Tab();
    EXPECT_EQ(InnerOf(spin).GetIntValue(), 10);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 10);
}

TEST_F(SpinEditTest, BoundsDragEachOtherAndTheValue)
{
    auto& spin = IntSpin();
    spin.SetValue(50);
    spin.SetMin(20);
    EXPECT_EQ(spin.GetValue(), 50);
    spin.SetMax(5);
    EXPECT_EQ(spin.GetMin(), 5);
    EXPECT_EQ(spin.GetValue(), 5);
    spin.SetMin(200);
    EXPECT_EQ(spin.GetMax(), 200);
    EXPECT_EQ(spin.GetValue(), 200);
    Click(*spin.GetUpButton());
    Click(*spin.GetDownButton());
    EXPECT_EQ(spin.GetValue(), 200);
}

TEST_F(SpinEditTest, KeysStepLikeTheButtonsAndThePageKeysByPageStep)
{
    auto& spin = IntSpin();
    spin.SetValue(50);
    EventLog log;
    spin.SetOnUpClick(log.Notify("OnUpClick"));
    spin.SetOnDownClick(log.Notify("OnDownClick"));
    Focus(*spin.GetInnerEdit());
    Press(VK_UP);
    EXPECT_EQ(spin.GetValue(), 51);
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(spin.GetValue(), 49);
    Press(VK_PRIOR);
    EXPECT_EQ(spin.GetValue(), 59);
    Press(VK_NEXT, {ssShift});
    EXPECT_EQ(spin.GetValue(), 49);
    // The page and bounds keys fire no click events.
    Press(VK_PRIOR, {ssCtrl});
    EXPECT_EQ(spin.GetValue(), 100);
    Press(VK_NEXT, {ssCtrl});
    EXPECT_EQ(spin.GetValue(), 0);
    EXPECT_EQ(log, (std::vector<String>{"OnUpClick", "OnDownClick", "OnDownClick"}));
    // A handler that takes the key away stops the step.
    spin.SetOnKeyDown(TKeyEvent([](TObject*, Word& Key, TShiftState) { Key = Key == VK_UP ? 0 : Key; }));
    Press(VK_UP);
    EXPECT_EQ(spin.GetValue(), 0);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 0);
}

TEST_F(SpinEditTest, PageUpOnAFloatSpinEditStepsByItsPageStep)
{
    auto& spin = AddControl<TMoxDBFloatSpinEdit>("Spin", "Price");  // 2.5
    spin.SetPageStep(0.25L);
    Focus(*spin.GetInnerEdit());
    Press(VK_PRIOR);
    Press(VK_PRIOR);
    EXPECT_EQ(spin.GetValue(), 3.0L);
    Click(*spin.GetUpButton());
    EXPECT_EQ(spin.GetValue(), 4.0L);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Price").GetAsFloat(), 4.0);
}

TEST_F(SpinEditTest, ReadOnlyRefusesEveryStep)
{
    auto& spin = IntSpin();
    spin.SetReadOnly(true);
    EventLog log;
    spin.SetOnUpClick(log.Notify("OnUpClick"));
    spin.SetOnKeyDown(TKeyEvent([&](TObject*, Word&, TShiftState) { log.Add("OnKeyDown"); }));
    Click(*spin.GetUpButton());
    Click(*spin.GetDownButton());
    Focus(*spin.GetInnerEdit());
    for (Word key : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT})
        Press(key);
    Press(VK_PRIOR, {ssCtrl});
    EXPECT_EQ(spin.GetValue(), 3);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_TRUE(log.Empty()) << ::testing::PrintToString(log);
}

TEST_F(SpinEditTest, ARefusedEditRaisesBeforeTheStep)
{
    auto& spin = IntSpin();
    EventLog log;
    spin.SetOnUpClick(log.Notify("OnUpClick"));
    GetDataSet().SetBeforeEdit(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("Record locked"); }));
    ClearLastHandledException();
    Click(*spin.GetUpButton());
    EXPECT_TRUE(LastHandledIs<EDatabaseError>("Record locked"));
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(spin.GetValue(), 3);
}

TEST_F(SpinEditTest, AStepWithoutADataSourceOnlyChangesTheValue)
{
    auto& spin = AddControl<TMoxDBIntSpinEdit>("Unbound");
    spin.SetDataSource(nullptr);
    Click(*spin.GetUpButton());
    Click(*spin.GetUpButton());
    EXPECT_EQ(spin.GetValue(), 2);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

TEST_F(SpinEditTest, ArrowsAsTabIsOffOnlyWhileTheEditHasTheFocus)
{
    MoxArrowsAsTab = true;
    auto& spin = IntSpin();
    Other();
    Focus(*spin.GetInnerEdit());
    EXPECT_FALSE(MoxArrowsAsTab);
    Press(VK_UP);  // steps instead of moving on
    EXPECT_EQ(spin.GetValue(), 4);
    EXPECT_EQ(GetForm().GetActiveControl(), spin.GetInnerEdit());
    Tab();
    EXPECT_TRUE(MoxArrowsAsTab);
    // Without Arrows the setting is left alone: Up moves on.
    spin.SetArrows(false);
    Focus(*spin.GetInnerEdit());
    EXPECT_TRUE(MoxArrowsAsTab);
    Press(VK_DOWN);
    EXPECT_NE(GetForm().GetActiveControl(), spin.GetInnerEdit());
    EXPECT_EQ(spin.GetValue(), 4);
}

TEST_F(SpinEditTest, ArrowsAsTabComesBackWhenTheExitRaises)
{
    MoxArrowsAsTab = true;
    auto& spin = IntSpin();
    TEdit& other = Other();
    spin.SetMin(10);
    GetDataSet().Cancel();  // Qty 3 again, to be lifted on exit, which edits the record
    Focus(*spin.GetInnerEdit());
    EXPECT_FALSE(MoxArrowsAsTab);
    GetDataSet().SetBeforeEdit(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("Record locked"); }));
    ClearLastHandledException();
    Tab();
    EXPECT_TRUE(LastHandledIs<EDatabaseError>("Record locked"));
    EXPECT_EQ(GetForm().GetActiveControl(), &other);
    EXPECT_TRUE(MoxArrowsAsTab);
}

TEST_F(SpinEditTest, ArrowsAsTabComesBackWhenTheSpinEditGoesWithTheFocus)
{
    MoxArrowsAsTab = true;
    auto& spin = IntSpin();
    Focus(*spin.GetInnerEdit());
    EXPECT_FALSE(MoxArrowsAsTab);
    spin.Free();
    EXPECT_TRUE(MoxArrowsAsTab);
}

TEST_F(SpinEditTest, EditorDisabledStepsOnly)
{
    auto& spin = IntSpin();
    spin.SetEditorEnabled(false);
    Focus(*spin.GetInnerEdit());
    Press(VK_END);
    Type("7");
    EXPECT_EQ(spin.GetText(), "3");
    Press(VK_BACK);
    EXPECT_EQ(spin.GetText(), "");
    Press(VK_UP);
    EXPECT_EQ(spin.GetValue(), 1);
}

TEST_F(SpinEditTest, ChangeFiresWithTheSpinEditAsSenderAfterEveryStep)
{
    auto& spin = IntSpin();
    spin.SetValue(100);
    std::vector<TObject*> senders;
    spin.SetOnChange(TNotifyEvent([&](TObject* Sender) { senders.push_back(Sender); }));
    Click(*spin.GetUpButton());  // at Max: no move, still a change
    EXPECT_EQ(senders, (std::vector<TObject*>{&spin}));
}

TEST_F(SpinEditTest, LayoutStacksTheButtonsAtTheRight)
{
    auto& spin = IntSpin();
    struct Case {
        Integer Height;
        Integer Up;
        Integer Down;
    };
    spin.SetAutoSize(false);
    for (const Case c : {Case{21, 11, 10}, Case{20, 10, 10}, Case{31, 16, 15}}) {
        SCOPED_TRACE(c.Height);
        spin.SetHeight(c.Height);
        EXPECT_EQ(spin.GetUpButton()->GetHeight(), c.Up);
        EXPECT_EQ(spin.GetDownButton()->GetHeight(), c.Down);
        EXPECT_EQ(spin.GetDownButton()->GetTop(), c.Up);
        EXPECT_EQ(spin.GetInnerEdit()->GetWidth(), spin.GetWidth() - 16);
        EXPECT_EQ(spin.GetUpButton()->GetLeft(), spin.GetWidth() - 16);
    }
    Owned<TMoxDBIntSpinEdit> fresh(new TMoxDBIntSpinEdit(nullptr));
    EXPECT_EQ(fresh->GetWidth(), 87);
    EXPECT_EQ(fresh->GetHeight(), 21);
    EXPECT_EQ(fresh->GetInnerEdit()->GetWidth(), 71);
}

TEST_F(SpinEditTest, ForwardedSettingsReachTheEdit)
{
    auto& spin = IntSpin();
    auto& inner = InnerOf(spin);
    spin.SetColorFontPos(clGreen);
    spin.SetZeroPad(true);
    spin.SetNullStr("--");
    spin.SetFlatEdit(true);
    spin.SetSelStart(1);
    EXPECT_EQ(inner.GetColorFontPos(), clGreen);
    EXPECT_EQ(inner.GetColorFontNeg(), clWindowText);
    EXPECT_TRUE(inner.GetZeroPad());
    EXPECT_EQ(inner.GetNullStr(), "--");
    EXPECT_TRUE(inner.GetFlat());
    EXPECT_EQ(inner.GetSelStart(), 1);
    EXPECT_EQ(spin.GetField(), &GetField("Qty"));
    // Writing one mouse event leaves the others alone.
    spin.SetOnMouseDown(TMouseEvent([](TObject*, TMouseButton, TShiftState, Integer, Integer) {}));
    spin.SetOnMouseUp(TMouseEvent());
    EXPECT_TRUE(Assigned(spin.GetOnMouseDown()));
    EXPECT_TRUE(Assigned(inner.GetOnMouseDown()));
    spin.SetEnabled(false);
    EXPECT_FALSE(spin.GetEnabled());
    EXPECT_FALSE(inner.GetEnabled());
    EXPECT_FALSE(spin.GetDownButton()->GetEnabled());
}

TEST_F(SpinEditTest, TwoDigitYearsExpandWhenTheFocusLeaves)
{
    auto& table = AddTable("Years", {{"Y", ftInteger}});
    table.GetDataSet()->Append();
    struct Case {
        const char* Name;
        TMox2DigitYr Rule;
        const char* Typed;
        Integer Year;
    };
    const Case cases[] = {
        {"CutOffBelow", dyCutOff, "29", 2029},
        {"CutOffAt", dyCutOff, "30", 1930},
        {"ZeroAsTyped", dyAsTyped, "0", 0},
        {"ZeroByCutOff", dyCutOff, "0", 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& spin = AddControl<TMoxDBYearSpinEdit>("Year", table, "Y");
        TEdit& other = Other();
        spin.SetYearDigitType(c.Rule);
        spin.SetYearCutoff(1930);
        Focus(*spin.GetInnerEdit());
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(c.Typed);
        Tab();
        EXPECT_EQ(spin.GetYear(), c.Year);
        table.GetDataSet()->Post();
        EXPECT_EQ(table.GetDataSet()->FieldByName("Y")->GetAsInteger(), c.Year);
        table.GetDataSet()->Edit();
        spin.Free();
        other.Free();
    }
}

TEST_F(SpinEditTest, MonthSpinEditWrapsAtDecemberAndStopsWithoutWrap)
{
    auto& spin = AddControl<TMoxDBMonthSpinEdit>("Month", "Qty");  // March
    EXPECT_EQ(spin.GetText(), spin.GetMonthShort());
    spin.SetMonth(12);
    Click(*spin.GetUpButton());
    EXPECT_EQ(spin.GetMonth(), 1);
    spin.SetWrap(false);
    spin.SetMonth(12);
    Click(*spin.GetUpButton());
    EXPECT_EQ(spin.GetMonth(), 12);
    spin.SetStep(3);
    spin.SetMonth(10);
    Click(*spin.GetUpButton());  // 13 would overshoot: December, no wrap
    EXPECT_EQ(spin.GetMonth(), 12);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 12);
}

TEST_F(SpinEditTest, MonthPageKeysWrapFromTheBound)
{
    auto& spin = AddControl<TMoxDBMonthSpinEdit>("Month", "Qty");
    EventLog log;
    spin.SetOnDownClick(log.Notify("OnDownClick"));
    spin.SetMonth(11);
    Focus(*spin.GetInnerEdit());
    Press(VK_PRIOR);
    EXPECT_EQ(spin.GetMonth(), 12);
    Press(VK_PRIOR);
    EXPECT_EQ(spin.GetMonth(), 1);
    Press(VK_NEXT, {ssCtrl});
    EXPECT_EQ(spin.GetMonth(), 1);
    EXPECT_TRUE(log.Empty());
    struct Case {
        Word Written;
        Word Stored;
    };
    for (const Case c : {Case{0, 1}, Case{13, 12}})
        EXPECT_EQ((spin.SetMonth(c.Written), spin.GetMonth()), c.Stored);
}

TEST_F(SpinEditTest, LeavingAnEmptyMonthShowsJanuaryAndMarksTheRecord)
{
    auto& spin = AddControl<TMoxDBMonthSpinEdit>("Month", "Qty");
    Other();
    GetDataSet().Next();  // Bob: Qty is null
    Focus(*spin.GetInnerEdit());
    Tab();
    EXPECT_EQ(spin.GetMonth(), 1);
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 1);
}

TEST_F(SpinEditTest, WeekdaySpinEditWrapsBothWays)
{
    auto& spin = AddControl<TMoxDBDOWSpinEdit>("Day", "Qty");
    spin.SetDOW(7);
    Click(*spin.GetUpButton());
    EXPECT_EQ(spin.GetDOW(), 1);
    Click(*spin.GetDownButton());
    EXPECT_EQ(spin.GetDOW(), 7);
    spin.SetDOW(9);
    EXPECT_EQ(spin.GetDOW(), 7);
    EXPECT_EQ(spin.GetWidth(), 121);  // the fixture's
    Owned<TMoxDBDOWSpinEdit> fresh(new TMoxDBDOWSpinEdit(nullptr));
    EXPECT_EQ(fresh->GetWidth(), 97);
    EXPECT_EQ(fresh->GetInnerEdit()->GetWidth(), 81);
}

TEST_F(SpinEditTest, FocusGivenToTheSpinEditGoesToItsEdit)
{
    auto& month = AddControl<TMoxDBMonthSpinEdit>("Month", "Qty");
    auto& number = IntSpin();
    TEdit& other = Other();
    for (TMoxCompositeEdit* spin : {static_cast<TMoxCompositeEdit*>(&month), static_cast<TMoxCompositeEdit*>(&number)}) {
        other.SetFocus();
        spin->SetFocus();
        EXPECT_EQ(GetForm().GetActiveControl(), spin->GetInnerEdit());
    }
}

TEST_F(SpinEditTest, FormFileCarriesTheEditsValuesThroughTheSpinEdit)
{
    Owned<TMoxDBIntSpinEdit> spin(new TMoxDBIntSpinEdit(nullptr));
    spin->SetName("Spin1");
    spin->SetMax(500);
    spin->SetValue(250);
    spin->SetStep(5);
    spin->SetWrap(true);
    spin->SetColorRW(clAqua);
    spin->SetThousandSeparators(sepGrouped);
    spin->SetFlatSpinBtns(true);
    spin->SetInterval(150);
    const String text = WriteComponentText(spin.get());
    EXPECT_EQ(text.find("TMoxDbIntEdit"), String::npos) << text;
    EXPECT_EQ(text.find("TMoxSpeedBtn"), String::npos) << text;
    auto* read = dynamic_cast<TMoxDBIntSpinEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr) << text;
    auto& inner = InnerOf(*read);
    EXPECT_EQ(inner.GetIntValue(), 250);
    EXPECT_EQ(inner.GetColorRW(), clAqua);
    EXPECT_EQ(inner.GetThousandSeparators(), sepGrouped);
    EXPECT_EQ(read->GetMax(), 500);
    EXPECT_EQ(read->GetStep(), 5);
    EXPECT_TRUE(read->GetWrap());
    EXPECT_TRUE(read->GetDownButton()->GetFlat());
    EXPECT_EQ(read->GetUpButton()->GetRepeatInterval(), 150u);
    EXPECT_EQ(read->GetComponentCount(), 3);
    EXPECT_EQ(WriteComponentText(read), text);
}

// Every data-aware composite with forwarded settings off their defaults:
// the form file holds the composite alone, and reading it gives the edit
// its settings back through the composite.
TEST_F(SpinEditTest, FormFilesOfEveryCompositeGiveTheEditItsSettingsBack)
{
    using Make = TMoxCompositeEdit* (*)(TComponent*);
    const std::pair<const char*, Make> classes[] = {
        {"TMoxDBBaseSpinEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDBBaseSpinEdit(o); }},
        {"TMoxDBIntSpinEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDBIntSpinEdit(o); }},
        {"TMoxDBYearSpinEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDBYearSpinEdit(o); }},
        {"TMoxDBFloatSpinEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDBFloatSpinEdit(o); }},
        {"TMoxDBMonthSpinEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDBMonthSpinEdit(o); }},
        {"TMoxDBDOWSpinEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDBDOWSpinEdit(o); }},
        {"TMoxDbBtnEdit", [](TComponent* o) -> TMoxCompositeEdit* { return new TMoxDbBtnEdit(o); }},
    };
    for (const auto& [name, make] : classes) {
        SCOPED_TRACE(name);
        Owned<TMoxCompositeEdit> made(make(nullptr));
        made->SetName("Composite1");
        TypInfo::SetStrProp(made.get(), "DataField", "Qty");
        made->SetColorRW(clAqua);
        made->SetNullStr("-");
        made->SetFlatBorder(1);
        made->SetAlignment(taCenter);
        made->SetReadOnly(true);
        // The month and weekday spin edits publish no MaxLength.
        const bool hasMaxLength = TypInfo::GetPropInfo(made.get(), "MaxLength") != nullptr;
        if (hasMaxLength)
            made->SetMaxLength(9);
        const String text = WriteComponentText(made.get());
        EXPECT_EQ(text.find("object", 1), String::npos) << text;  // the composite alone
        auto* read = dynamic_cast<TMoxCompositeEdit*>(ReadComponentText(text, &GetForm()));
        ASSERT_NE(read, nullptr) << text;
        TCustomEdit* inner = read->GetInnerEdit();
        EXPECT_EQ(TypInfo::GetStrProp(inner, "DataField"), "Qty");
        EXPECT_EQ(TypInfo::GetOrdProp(inner, "ColorRW"), clAqua);
        EXPECT_EQ(TypInfo::GetStrProp(inner, "NullStr"), "-");
        EXPECT_EQ(TypInfo::GetOrdProp(inner, "FlatBorder"), 1);
        EXPECT_EQ(TypInfo::GetOrdProp(inner, "Alignment"), taCenter);
        EXPECT_EQ(TypInfo::GetOrdProp(inner, "ReadOnly"), 1);
        EXPECT_EQ(inner->GetMaxLength(), hasMaxLength ? 9 : 0);
        EXPECT_EQ(WriteComponentText(read), text);
        read->Free();
    }
}

// The plain spin edits and their data-aware twins, driven alike from the
// same value: the same text shown, the plain one holding the value the
// data-aware one wrote into its field.
TEST_F(SpinEditTest, PlainAndDataAwareTwinsStepAlike)
{
    using Make = std::function<TMoxCustomSpinEdit*()>;
    using Script = std::function<void(TMoxCustomSpinEdit&)>;
    struct Case {
        const char* Name;
        Make Plain;
        Make Bound;
        const char* Field;
        const char* ValueProp;  // the plain one's published value
        Script Drive;
        Extended Value;
    };
    const auto up = [](int Times) {
        return [Times](TMoxCustomSpinEdit& s) {
            for (int i = 0; i < Times; ++i)
                Click(*s.GetUpButton());
        };
    };
    const Case cases[] = {
        {"IntegerByButtonsAndPage", [&] { return &AddControl<TMoxIntSpinEdit>("Plain"); },
         [&] { return &AddControl<TMoxDBIntSpinEdit>("Bound", "Qty"); }, "Qty", "Value",
         [&](TMoxCustomSpinEdit& s) {
             up(2)(s);
             Press(VK_PRIOR);
         },
         15},
        {"FloatByButtons", [&] { return &AddControl<TMoxFloatSpinEdit>("Plain"); },
         [&] { return &AddControl<TMoxDBFloatSpinEdit>("Bound", "Price"); }, "Price", "Value", up(2), 4.5},
        {"YearTypedShort",
         [&] {
             auto* y = &AddControl<TMoxYearSpinEdit>("Plain");
             y->SetYearDigitType(dyCutOff);
             y->SetYearCutoff(1950);
             return y;
         },
         [&] {
             auto* y = &AddControl<TMoxDBYearSpinEdit>("Bound", "Qty");
             y->SetYearDigitType(dyCutOff);
             y->SetYearCutoff(1950);
             return y;
         },
         "Qty", "Year",
         [&](TMoxCustomSpinEdit& s) {
             Focus(*s.GetInnerEdit());
             Press(VK_HOME);
             Press(VK_END, {ssShift});
             Type("45");
             Tab();
         },
         2045},
        {"MonthByButtonAndPage", [&] { return &AddControl<TMoxMonthSpinEdit>("Plain"); },
         [&] { return &AddControl<TMoxDBMonthSpinEdit>("Bound", "Qty"); }, "Qty", "Month",
         [&](TMoxCustomSpinEdit& s) {
             up(1)(s);
             Press(VK_PRIOR);
         },
         7},
        {"WeekdayWrapsDown", [&] { return &AddControl<TMoxDOWSpinEdit>("Plain"); },
         [&] { return &AddControl<TMoxDBDOWSpinEdit>("Bound", "Qty"); }, "Qty", "DOW",
         [](TMoxCustomSpinEdit& s) {
             for (int i = 0; i < 3; ++i)
                 Click(*s.GetDownButton());
         },
         7},
    };
    TEdit& other = Other();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxCustomSpinEdit* plain = c.Plain();
        TMoxCustomSpinEdit* bound = c.Bound();
        // Side by side on the visible part of the form.
        plain->SetTop(40);
        bound->SetTop(70);
        // The plain one starts where the field is.
        TypInfo::SetPropValue(plain, c.ValueProp, GetField(c.Field).GetAsString());
        c.Drive(*plain);
        other.SetFocus();
        c.Drive(*bound);
        other.SetFocus();
        EXPECT_EQ(plain->GetText(), bound->GetText());
        TypInfo::PPropInfo prop = TypInfo::GetPropInfo(plain, c.ValueProp);
        const Extended held = prop->GetKind() == TypInfo::tkFloat ? TypInfo::GetFloatProp(plain, prop)
                                                                  : Extended(TypInfo::GetOrdProp(plain, prop));
        EXPECT_EQ(held, c.Value);
        GetDataSet().Post();
        EXPECT_EQ(GetField(c.Field).GetAsFloat(), c.Value);
        plain->Free();
        bound->Free();
        GetDataSet().First();
        GetDataSet().Edit();
        GetField("Qty").SetAsInteger(3);
        GetField("Price").SetAsFloat(2.5);
        GetDataSet().Post();
    }
}

}  // namespace
}  // namespace moxlyr
