// The validated base edit: the string image of the value, the exit protocol
// (exit start, conversion, conversion errors, bounds reporting) and the
// field-type tests, driven through a small integer edit built on it the way
// the typed edits are.
#include "db/MoxLyrDbEdit.h"

#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::TMoxDbBaseEdit;

namespace {

// An integer edit in the typed edits' shape: the text converts with
// StrToInt (unconvertible text keeps the last value while typing and raises
// on exit), the value shows without leading zeros, and a value outside 1..9
// is reported with its kind; a reported violation puts the focus back.
class IntEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;
    explicit IntEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<IntEdit>&) {}

    int32_t Value = 0;
    int Conversions = 0;
    int Displays = 0;

    void DisplayText() override
    {
        ++Displays;
        int32_t shown = 0;
        if (!GetIsNull() && TryStrToInt(GetText(), shown))
            SetStrValue(IntToStr(shown));
        else
            inherited::DisplayText();
    }

protected:
    ~IntEdit() override = default;

private:
    bool FExiting = false;

    void DoExitStart() override
    {
        const LifetimeWatch alive(this);
        FExiting = true;
        try {
            inherited::DoExitStart();
        } catch (...) {
            FExiting = false;
            throw;
        }
        if (alive)
            FExiting = false;
    }
    void Convert2Value() override
    {
        ++Conversions;
        const String text = GetStrValue();
        if (text.empty() || text == GetNullStr())
            return;
        int32_t parsed = 0;
        if (TryStrToInt(text, parsed))
            Value = parsed;
        else if (FExiting)
            StrToInt(text);  // raises the conversion error
    }
    void DoBoundsValidation() override
    {
        if (!GetBoundsEnabled())
            return;
        FTyped.BoundError = Value < 1 ? BoundBelow : Value > 9 ? BoundAbove : BoundOk;
        if (FTyped.BoundError == BoundOk)
            return;
        const LifetimeWatch alive(this);
        inherited::DoBoundsValidation();
        if (alive)
            SetFocus();
    }
};

class MoxDbBaseEditTest : public DbFormFixture {
protected:
    IntEdit& MakeEdit(const String& Field = "Qty") { return AddControl<IntEdit>("Edit1", Field); }
    TEdit& MakeNext() { return AddEdit("Next"); }
};

TEST_F(MoxDbBaseEditTest, ExitConvertsAndShowsTheValueFormatted)
{
    EXPECT_EQ(Owned<TMoxDbBaseEdit>(new TMoxDbBaseEdit(nullptr))->GetWidth(), TMoxDbBaseEdit::DefaultWidth);
    IntEdit& edit = MakeEdit();
    MakeNext();
    Type(edit, "007");
    EXPECT_FALSE(edit.GetConvertOK());
    EXPECT_EQ(edit.Value, 7);  // the value follows every change
    Tab();
    EXPECT_EQ(edit.GetText(), "7");
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 7);
    EXPECT_TRUE(edit.GetConvertOK());
}

TEST_F(MoxDbBaseEditTest, ExitStartMayReplaceTheValueAndSwitchValidationOff)
{
    struct Case {
        const char* Name;
        const char* Replacement;  // nullptr: keep the typed text
        bool Validate;
        const char* Shown;
        int Reports;
    };
    const Case cases[] = {
        {"ReplacedValueIsShownAndConverted", "0042", true, "42", 1},
        {"NoValidationStillFormats", nullptr, false, "12", 0},
        {"ValidatedOutOfRangeIsReported", nullptr, true, "12", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IntEdit& edit = MakeEdit();
        TEdit& next = MakeNext();
        edit.SetBoundsEnabled(true);
        std::vector<String> started;
        edit.SetOnExitStart([&](TObject*, String& Value, bool& Validate) {
            started.push_back(Value);
            if (c.Replacement)
                Value = c.Replacement;
            Validate = c.Validate;
        });
        int reports = 0;
        edit.SetOnBoundsError([&](TObject*, const String&, Byte) { ++reports; });
        Type(edit, "012");
        Tab();
        EXPECT_EQ(started, std::vector<String>{"012"});
        EXPECT_EQ(edit.GetText(), c.Shown);
        EXPECT_EQ(reports, c.Reports);
        GetDataSet().Cancel();
        edit.Free();
        next.Free();
    }
}

TEST_F(MoxDbBaseEditTest, BoundsViolationsAreReportedWithTheirKind)
{
    struct Case {
        const char* Name;
        const char* Typed;
        int Reports;
        Byte Kind;
    };
    const Case cases[] = {
        {"LowerBoundIsAccepted", "1", 0, 0},
        {"UpperBoundIsAccepted", "9", 0, 0},
        {"BelowIsKindOne", "0", 1, TMoxDbBaseEdit::BoundBelow},
        {"AboveIsKindTwo", "10", 1, TMoxDbBaseEdit::BoundAbove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IntEdit& edit = MakeEdit();
        TEdit& next = MakeNext();
        edit.SetBoundsEnabled(true);
        std::vector<std::pair<String, Byte>> reports;
        edit.SetOnBoundsError([&](TObject*, const String& Value, Byte Kind) { reports.emplace_back(Value, Kind); });
        Type(edit, c.Typed);
        Tab();
        ASSERT_EQ(static_cast<int>(reports.size()), c.Reports);
        if (c.Reports) {
            EXPECT_EQ(reports[0].first, c.Typed);
            EXPECT_EQ(reports[0].second, c.Kind);
        }
        // A violation never raises: the value is written all the same.
        EXPECT_EQ(GetField("Qty").GetAsString(), c.Typed);
        EXPECT_EQ(edit.GetText(), c.Typed);
        EXPECT_EQ(GetForm().GetActiveControl() == &next, c.Reports == 0);
        EXPECT_EQ(LastHandledException(), nullptr);
        GetDataSet().Cancel();
        edit.Free();
        next.Free();
    }
}

TEST_F(MoxDbBaseEditTest, ReportedViolationKeepsTheControlFocused)
{
    IntEdit& edit = MakeEdit();
    MakeNext();
    edit.SetColorFocus(clYellow);
    edit.SetColorRW(clWhite);
    edit.SetBoundsEnabled(true);
    EventLog log;
    edit.SetOnExit(log.Notify("OnExit"));
    edit.SetOnBoundsError([](TObject*, const String&, Byte) {});
    Type(edit, "0");
    Tab();
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_EQ(edit.GetColor(), clYellow);
    EXPECT_FALSE(edit.GetConvertOK());
    EXPECT_TRUE(log.Empty());
}

TEST_F(MoxDbBaseEditTest, BaseBoundsCheckReportsTheUnacceptableValue)
{
    auto& edit = AddControl<TMoxDbBaseEdit>("Edit1", "Name");
    MakeNext();
    edit.SetBoundsEnabled(true);
    Type(edit, "x");
    Tab();
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Type, mtError);
    EXPECT_EQ(ShownDialogs()[0].Text, moxlyr::rsUnaccept);
    EXPECT_EQ(GetField("Name").GetAsString(), "x");
    // With the handler, kind 0 reaches it and nothing is shown.
    std::vector<Byte> kinds;
    edit.SetOnBoundsError([&](TObject*, const String&, Byte Kind) { kinds.push_back(Kind); });
    Type(edit, "y");
    Tab();
    EXPECT_EQ(kinds, std::vector<Byte>{TMoxDbBaseEdit::BoundOk});
    EXPECT_EQ(ShownDialogs().size(), 1u);
}

TEST_F(MoxDbBaseEditTest, UnconvertibleTextWithoutAHandlerAbortsTheExit)
{
    IntEdit& edit = MakeEdit();
    MakeNext();
    Type(edit, "4");
    edit.SetSelText("x");  // "4x": no key filter in this edit
    Tab();
    EXPECT_EQ(LastHandledMessage(), "'4x' is not a valid integer value");
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 3);
    // The caller of a direct CM_EXIT sees the conversion error.
    EXPECT_THROW(edit.Perform(CM_EXIT), EConvertError);
}

TEST_F(MoxDbBaseEditTest, ConvertErrorHandlerGetsTheTextAndTheFocusReturns)
{
    IntEdit& edit = MakeEdit();
    MakeNext();
    std::vector<String> errors;
    edit.SetOnConvertError([&](TObject*, const String& Value) { errors.push_back(Value); });
    EventLog log;
    edit.SetOnExit(log.Notify("OnExit"));
    Type(edit, "abc");
    Tab();
    EXPECT_EQ(errors, std::vector<String>{"abc"});
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_EQ(LastHandledMessage(), "");
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 3);
    EXPECT_TRUE(log.Empty());
}

TEST_F(MoxDbBaseEditTest, IgnoreConvertErrorLeavesWithoutConverting)
{
    // No integer, but a value the float field takes.
    IntEdit& edit = MakeEdit("Price");
    TEdit& next = MakeNext();
    edit.SetIgnoreConvertError(true);
    edit.SetBoundsEnabled(true);
    Type(edit, "7.5");
    Tab();
    EXPECT_EQ(LastHandledException(), nullptr);
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    EXPECT_EQ(GetField("Price").GetAsFloat(), 7.5);
    EXPECT_TRUE(ShownDialogs().empty());
}

TEST_F(MoxDbBaseEditTest, ShowingTheSameStringDoesNothing)
{
    IntEdit& edit = MakeEdit();
    const int conversions = edit.Conversions;
    edit.SetAsString(edit.GetText());
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(edit.Conversions, conversions);
    edit.SetAsString("5");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_GT(edit.Conversions, conversions);
}

TEST_F(MoxDbBaseEditTest, ProgramValueEditsTheRecord)
{
    IntEdit& edit = MakeEdit();
    edit.SetAsString("8");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 8);
    // A read-only control shows the string without touching the record.
    edit.SetReadOnly(true);
    edit.SetAsString("9");
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

TEST_F(MoxDbBaseEditTest, MaxLengthRedisplaysOnlyWhenItChanges)
{
    IntEdit& edit = MakeEdit();
    EXPECT_EQ(edit.GetMaxLength(), 0);
    const int displays = edit.Displays;
    edit.SetMaxLength(0);
    EXPECT_EQ(edit.Displays, displays);
    edit.SetMaxLength(4);
    EXPECT_GT(edit.Displays, displays);
    Type(edit, "123456");
    EXPECT_EQ(edit.GetText(), "1234");
}

TEST_F(MoxDbBaseEditTest, FontColoursComeFromTheSuiteOnlyWithColourDefaults)
{
    auto& edit = AddControl<TMoxDbBaseEdit>("Edit1", "Name");
    EXPECT_EQ(edit.GetColorFontNeg(), clWindowText);
    EXPECT_EQ(edit.GetColorFontPos(), clWindowText);
    edit.SetColor_Defaults(true);
    EXPECT_EQ(edit.GetColorFontNeg(), moxlyr::MoxNegFontColor);
    edit.SetColorFontPos(clGreen);
    EXPECT_FALSE(edit.GetColor_Defaults());
    EXPECT_EQ(edit.GetColorFontPos(), clGreen);
}

TEST_F(MoxDbBaseEditTest, HandlerThatFreesTheEditEndsTheExit)
{
    struct Case {
        const char* Name;
        const char* Typed;
        std::function<void(IntEdit&, std::function<void()>)> Bind;
    };
    const Case cases[] = {
        {"OnExitStart", "5",
         [](IntEdit& e, std::function<void()> f) { e.SetOnExitStart([f](TObject*, String&, bool&) { f(); }); }},
        {"OnConvertError", "x",
         [](IntEdit& e, std::function<void()> f) { e.SetOnConvertError([f](TObject*, const String&) { f(); }); }},
        {"OnBoundsError", "0",
         [](IntEdit& e, std::function<void()> f) { e.SetOnBoundsError([f](TObject*, const String&, Byte) { f(); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IntEdit* edit = &MakeEdit();
        TEdit& next = MakeNext();
        edit->SetBoundsEnabled(true);
        c.Bind(*edit, [&edit] { FreeAndNil(edit); });
        Type(*edit, c.Typed);
        Tab();
        EXPECT_EQ(edit, nullptr);
        EXPECT_EQ(LastHandledException(), nullptr);
        GetDataSet().Cancel();
        next.Free();
    }
}

TEST_F(MoxDbBaseEditTest, FieldTypeTestsLookAtTheFieldType)
{
    auto* table = new TMemDataSet(&GetForm());
    table->SetName("Types");
    const std::pair<const char*, TFieldType> columns[] = {
        {"S", ftString}, {"Fc", ftFixedChar}, {"W", ftWideString}, {"Si", ftSmallint}, {"I", ftInteger},
        {"Wo", ftWord}, {"L", ftLargeint}, {"A", ftAutoInc}, {"F", ftFloat}, {"C", ftCurrency},
        {"B", ftBCD}, {"D", ftDate}, {"T", ftTime}, {"Dt", ftDateTime}, {"Bo", ftBoolean},
    };
    for (const auto& [name, type] : columns)
        table->GetFieldDefs()->Add(name, type, type == ftString || type == ftFixedChar || type == ftWideString ? 10 : 0);
    auto* source = new TDataSource(&GetForm());
    source->SetDataSet(table);
    auto& edit = AddControl<TMoxDbBaseEdit>("Edit1");
    edit.SetDataSource(source);

    using Test = bool (TMoxDbBaseEdit::*)(const String&) const;
    struct Case {
        const char* Name;
        Test Method;
        const char* TrueFor;
    };
    const Case cases[] = {
        {"IsIntegerField", &TMoxDbBaseEdit::IsIntegerField, "Si I Wo L"},
        {"IsFloatField", &TMoxDbBaseEdit::IsFloatField, "F C B"},
        {"IsCurrencyField", &TMoxDbBaseEdit::IsCurrencyField, "F C B"},
        {"IsMoxCurrencyField", &TMoxDbBaseEdit::IsMoxCurrencyField, "I"},
        {"IsStringField", &TMoxDbBaseEdit::IsStringField, "S Fc W"},
        {"IsDateField", &TMoxDbBaseEdit::IsDateField, "D Dt"},
        {"IsTimeField", &TMoxDbBaseEdit::IsTimeField, "T Dt"},
        {"IsDateTimeField", &TMoxDbBaseEdit::IsDateTimeField, "Dt"},
    };
    // Closed: False for every name, even one the table lacks.
    for (const Case& c : cases)
        EXPECT_FALSE((edit.*c.Method)("I")) << c.Name;
    table->CreateDataSet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<String> expected;
        std::istringstream words(c.TrueFor);
        for (String word; words >> word;)
            expected.push_back(word);
        for (const auto& [name, type] : columns) {
            const bool shouldBe = std::find(expected.begin(), expected.end(), String(name)) != expected.end();
            EXPECT_EQ((edit.*c.Method)(name), shouldBe) << name;
        }
        EXPECT_FALSE((edit.*c.Method)(""));
        EXPECT_THROW((edit.*c.Method)("Missing"), EDatabaseError);
    }
}

}  // namespace
