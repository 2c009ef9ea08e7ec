// The plain, validated and numeric edits seen from outside: their published
// properties with defaults and stored rules as the object inspector and the
// form file see them, and their behaviour as a user at the keyboard and the
// database see it.
#include "db/MoxLyrDbEdit.h"
#include "db/MoxLyrDbNumEdit.h"

#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class EditAcceptanceTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        LoadLocale("en-US");
    }

    // The second record: Name "Bob", everything else null.
    void GoToBob() { GetDataSet().Last(); }

private:
    LocaleGuard FLocale;
};

using Maker = std::function<TMoxDbCustomEdit*(TComponent*)>;

template <class T>
Maker Make()
{
    return [](TComponent* Owner) -> TMoxDbCustomEdit* { return new T(Owner); };
}

struct EditClass {
    const char* Name;
    Maker Create;
};

const EditClass kEditClasses[] = {
    {"TMoxLyrDbEdit", Make<TMoxLyrDbEdit>()},     {"TMoxDbPosEdit", Make<TMoxDbPosEdit>()},
    {"TMoxDbIntEdit", Make<TMoxDbIntEdit>()},     {"TMoxDbPosFloatEdit", Make<TMoxDbPosFloatEdit>()},
    {"TMoxDbFloatEdit", Make<TMoxDbFloatEdit>()}, {"TMoxDbPercentEdit", Make<TMoxDbPercentEdit>()},
};

// ---------------------------------------------------------------- published properties

// A published property and its declared default, as text: ordinals and
// enumerations by their number, floats by their value.
struct Declared {
    const char* Prop;
    long double Default;
};

// What every edit of the family publishes with a declared default.
const Declared kCommonDefaults[] = {
    {"Flat", 0},
    {"LineEdit", 0},
    {"FlatBorder", 2},
    {"NumPadDecimal", 0},
    {"AllowKbdNull", 1},
    {"Alignment", taLeftJustify},
    {"BlankWhenNull", 0},
    {"ColorBorderFocus", static_cast<long double>(clWindowFrame)},
    {"ColorBorderUnfocus", static_cast<long double>(clWindow)},
    {"ColorDisabled", static_cast<long double>(clBtnFace)},
    {"ColorFocus", static_cast<long double>(clWindow)},
    {"ColorRO", 0x00CCBDB5},
    {"ColorRW", static_cast<long double>(clWindow)},
    {"ReadOnly", 0},
};

struct ClassDefaults {
    const char* Class;
    Maker Create;
    std::vector<Declared> Own;
};

const std::vector<Declared> kNumericDefaults = {
    {"BoundsEnabled", 0},   {"BlankWhenZero", 0},   {"ColorFontNeg", static_cast<long double>(clWindowText)},
    {"ColorFontPos", static_cast<long double>(clWindowText)},
    {"ShowPosSign", 0},     {"ThousandSeparators", 0}, {"UseSignToggling", 1}, {"ZeroPad", 0},
};

std::vector<Declared> With(std::vector<Declared> Base, std::initializer_list<Declared> More)
{
    Base.insert(Base.end(), More);
    return Base;
}

const std::vector<Declared> kFloatDefaults = With(kNumericDefaults, {{"TrimTrailingZeroes", 0},
                                                                     {"Scale", 1},
                                                                     {"BoundLower", 0},
                                                                     {"BoundUpper", 0},
                                                                     {"DecimalPlaces", 4},
                                                                     {"FullAccuracy", 0},
                                                                     {"ForceDecimals", 0}});

const ClassDefaults kClassDefaults[] = {
    {"TMoxLyrDbEdit", Make<TMoxLyrDbEdit>(),
     {{"AutoAdvance", 0}, {"TrimTrailing", 1}, {"TrimLeading", 0}, {"ProperAdjust", 0}}},
    {"TMoxDbPosEdit", Make<TMoxDbPosEdit>(), With(kNumericDefaults, {{"BoundLower", 0}, {"BoundUpper", 0}})},
    {"TMoxDbIntEdit", Make<TMoxDbIntEdit>(), With(kNumericDefaults, {{"BoundLower", 0}, {"BoundUpper", 0}})},
    {"TMoxDbPosFloatEdit", Make<TMoxDbPosFloatEdit>(), kFloatDefaults},
    {"TMoxDbFloatEdit", Make<TMoxDbFloatEdit>(), kFloatDefaults},
    {"TMoxDbPercentEdit", Make<TMoxDbPercentEdit>(),
     With(kNumericDefaults, {{"TrimTrailingZeroes", 0},
                             {"BoundLower", 0},
                             {"BoundUpper", 0},
                             {"DecimalPlaces", 2},
                             {"FullAccuracy", 0},
                             {"ForceDecimals", 0},
                             {"Scaled", 1},
                             {"ShowPercent", 0}})},
};

long double CurrentValue(const TObject* Instance, TypInfo::PPropInfo Prop)
{
    if (Prop->GetKind() == TypInfo::tkFloat)
        return TypInfo::GetFloatProp(Instance, Prop);
    if (Prop->GetKind() == TypInfo::tkInt64)
        return static_cast<long double>(TypInfo::GetInt64Prop(Instance, Prop));
    return static_cast<long double>(TypInfo::GetOrdProp(Instance, Prop));
}

long double DeclaredDefault(TypInfo::PPropInfo Prop)
{
    return Prop->GetKind() == TypInfo::tkFloat ? Prop->GetFloatDefault() : static_cast<long double>(Prop->GetDefault());
}

TEST_F(EditAcceptanceTest, PublishedPropertiesDeclareAndStartAtTheirDefaults)
{
    for (const ClassDefaults& c : kClassDefaults) {
        SCOPED_TRACE(c.Class);
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        std::vector<Declared> all(std::begin(kCommonDefaults), std::end(kCommonDefaults));
        all.insert(all.end(), c.Own.begin(), c.Own.end());
        for (const Declared& d : all) {
            SCOPED_TRACE(d.Prop);
            TypInfo::PPropInfo prop = TypInfo::GetPropInfo(edit, d.Prop);
            ASSERT_NE(prop, nullptr) << "not published";
            EXPECT_TRUE(prop->GetHasDefault());
            EXPECT_EQ(DeclaredDefault(prop), d.Default);
            // The colours start at the suite's settings instead.
            if (String(d.Prop).rfind("Color", 0) != 0) {
                EXPECT_EQ(CurrentValue(edit, prop), d.Default);
            }
        }
        edit->Free();
    }
}

// Published without a default of their own, or never stored at all.
TEST_F(EditAcceptanceTest, EveryEditPublishesTheBindingNullAndEventProperties)
{
    const char* names[] = {"Color_Defaults", "DataField", "DataSource", "NullStr",      "AsString",
                           "Version",        "OnEnter",   "OnExit",     "OnNull",       "OnMouseEnter",
                           "OnMouseExit",    "AutoSize",  "Font",       "ParentFont",   "MaxLength",
                           "OnChange",       "OnKeyDown", "OnKeyPress", "OnKeyUp",      "TabStop",
                           "TabOrder",       "Enabled",   "Visible",    "PasswordChar", "CharCase"};
    // The numeric edits leave IgnoreConvertError and OnConvertError public
    // only: their keys cannot produce text that fails to convert.
    const char* typed[] = {"OnBoundsError", "OnExitStart", "BoundsEnabled"};
    for (const EditClass& c : kEditClasses) {
        SCOPED_TRACE(c.Name);
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        for (const char* name : names)
            EXPECT_TRUE(TypInfo::IsPublishedProp(edit, name)) << name;
        const bool plain = dynamic_cast<TMoxLyrDbEdit*>(edit) != nullptr;
        for (const char* name : typed)
            EXPECT_EQ(TypInfo::IsPublishedProp(edit, name), !plain) << name;
        EXPECT_EQ(TypInfo::IsPublishedProp(edit, "ShowThousandSeparators"),
                  dynamic_cast<TMoxDbBaseNumericEdit*>(edit) != nullptr);
        edit->Free();
    }
}

TEST_F(EditAcceptanceTest, FreshEditWritesNoneOfItsOwnPropertiesToTheForm)
{
    const char* neverWritten[] = {"Flat",          "LineEdit",   "FlatBorder",   "NumPadDecimal", "AllowKbdNull",
                                  "Alignment",     "BlankWhen",  "Color",        "NullStr",       "ReadOnly",
                                  "AsString",      "Version",    "AutoAdvance",  "Trim",          "ProperAdjust",
                                  "BoundsEnabled", "ShowPos",    "Thousand",     "UseSign",       "ZeroPad",
                                  "Scale",         "BoundLower", "BoundUpper",   "DecimalPlaces", "FullAccuracy",
                                  "ForceDecimals", "Percent",    "IgnoreConvert"};
    GetForm().SetName("Form1");
    for (const EditClass& c : kEditClasses) {
        SCOPED_TRACE(c.Name);
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        edit->SetName("Edit1");
        const String text = WriteComponentText(&GetForm());
        for (const char* name : neverWritten)
            EXPECT_EQ(text.find(String("    ") + name), String::npos) << name << "\n" << text;
        edit->Free();
    }
}

TEST_F(EditAcceptanceTest, NullTextIsStoredOnlyWhenItDiffersAndIsShown)
{
    struct Case {
        const char* NullStr;  // nullptr: the suite's
        bool BlankWhenNull;
        bool Stored;
    };
    const Case cases[] = {
        {nullptr, false, false},
        {"<none>", false, true},
        {"<none>", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NullStr ? c.NullStr : "suite");
        auto& edit = AddControl<TMoxLyrDbEdit>("Edit1");
        EXPECT_EQ(edit.GetNullStr(), MoxNullStr);
        if (c.NullStr)
            edit.SetNullStr(c.NullStr);
        edit.SetBlankWhenNull(c.BlankWhenNull);
        EXPECT_EQ(TypInfo::IsStoredProp(&edit, "NullStr"), c.Stored);
        edit.Free();
    }
}

TEST_F(EditAcceptanceTest, ColourSetterEndsTheSuiteColoursAndIsWritten)
{
    GetForm().SetName("Form1");
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1");
    EXPECT_TRUE(edit.GetColor_Defaults());
    EXPECT_EQ(edit.GetColorRO(), MoxROColor);
    EXPECT_EQ(edit.GetColorRW(), MoxRWColor);
    EXPECT_EQ(edit.GetColorFocus(), MoxFocusColor);
    EXPECT_EQ(edit.GetColorDisabled(), MoxDisabledColor);
    EXPECT_EQ(edit.GetColorBorderFocus(), MoxBorderFocusColor);
    EXPECT_EQ(edit.GetColorBorderUnfocus(), MoxBorderNonFocusColor);
    // Until the suite colours are loaded again, the font colours are the
    // window text colour.
    EXPECT_EQ(edit.GetColorFontNeg(), clWindowText);
    edit.SetColorRO(clRed);
    EXPECT_FALSE(edit.GetColor_Defaults());
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("ColorRO = clRed"), String::npos) << text;
    EXPECT_EQ(text.find("Color_Defaults"), String::npos) << text;
    edit.SetColor_Defaults(true);
    EXPECT_EQ(edit.GetColorRO(), MoxROColor);
    EXPECT_EQ(edit.GetColorFontNeg(), MoxNegFontColor);
}

TEST_F(EditAcceptanceTest, VersionReadsTwoPointTwoWhateverIsWritten)
{
    for (const EditClass& c : kEditClasses) {
        SCOPED_TRACE(c.Name);
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        TypInfo::SetStrProp(edit, "Version", "9.9");
        EXPECT_EQ(TypInfo::GetStrProp(edit, "Version"), "2.2");
        EXPECT_FALSE(TypInfo::IsStoredProp(edit, "Version"));
        edit->Free();
    }
}

// ---------------------------------------------------------------- the plain edit

TEST_F(EditAcceptanceTest, PlainEditTrimsAndProperCasesWhatItWrites)
{
    struct Case {
        const char* Typed;
        bool TrimLeading;
        bool ProperAdjust;
        const char* Written;
    };
    const Case cases[] = {
        {"abc  ", false, false, "abc"},
        {"  abc  ", false, false, "  abc"},
        {"  abc  ", true, false, "abc"},
        {"jOHN smith  ", false, true, "John Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
        auto& next = AddEdit("Next");
        edit.SetTrimLeading(c.TrimLeading);
        edit.SetProperAdjust(c.ProperAdjust);
        Type(edit, c.Typed);
        Tab();
        EXPECT_EQ(GetField("Name").GetAsString(), c.Written);
        EXPECT_EQ(edit.GetText(), c.Written);
        GetDataSet().Cancel();
        edit.Free();
        next.Free();
    }
}

TEST_F(EditAcceptanceTest, TextHelpersTrimBothEnds)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1");
    edit.SetText("  hELLO wORLD ");
    EXPECT_EQ(edit.TrimmedText(), "hELLO wORLD");
    EXPECT_EQ(edit.LowerText(), "hello world");
    EXPECT_EQ(edit.UpperText(), "HELLO WORLD");
    EXPECT_EQ(edit.ProperText(), "Hello World");
}

TEST_F(EditAcceptanceTest, NullFieldShowsTheNullTextAndTypingReplacesIt)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "City");
    AddEdit("Next");
    GoToBob();
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_TRUE(edit.IsClear());
    EXPECT_EQ(edit.GetText(), MoxNullStr);
    edit.SetNullStr("(nothing)");
    EXPECT_EQ(edit.GetText(), "(nothing)");
    edit.SetBlankWhenNull(true);
    EXPECT_EQ(edit.GetText(), "");
    edit.SetBlankWhenNull(false);
    Focus(edit);
    edit.SelectNone();
    Type("R");
    EXPECT_EQ(edit.GetText(), "R");
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    Tab();
    EXPECT_EQ(GetField("City").GetAsString(), "R");
}

TEST_F(EditAcceptanceTest, CtrlNNullsTheFieldAtOnceAndFiresOnNull)
{
    struct Case {
        bool Required;
        bool AllowKbdNull;
        bool FieldNull;
        int OnNullCalls;
    };
    const Case cases[] = {
        {false, true, true, 1},
        {true, true, false, 1},
        {false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "required " << c.Required << " allow " << c.AllowKbdNull);
        GetField("Name").SetRequired(c.Required);
        auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
        edit.SetAllowKbdNull(c.AllowKbdNull);
        int calls = 0;
        TObject* sender = nullptr;
        edit.SetOnNull([&](TObject* s) {
            ++calls;
            sender = s;
        });
        Focus(edit);
        Press('N', {ssCtrl});
        EXPECT_EQ(calls, c.OnNullCalls);
        if (calls) {
            EXPECT_EQ(sender, &edit);
        }
        EXPECT_EQ(GetField("Name").GetIsNull(), c.FieldNull);
        EXPECT_EQ(edit.GetIsNull(), c.FieldNull);
        EXPECT_EQ(edit.GetText(), c.FieldNull ? MoxNullStr : String("Alice"));
        GetDataSet().Cancel();
        edit.Free();
    }
}

TEST_F(EditAcceptanceTest, EscapeRestoresTheFieldAndSelectsIt)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    Type(edit, "Zed");
    Press(VK_ESCAPE);
    EXPECT_EQ(edit.GetText(), "Alice");
    EXPECT_EQ(edit.GetSelLength(), 5);
}

TEST_F(EditAcceptanceTest, AutoAdvanceMovesOnOnlyForKeysFromSpaceUp)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    auto& next = AddEdit("Next");
    edit.SetAutoAdvance(true);
    edit.SetMaxLength(3);
    Type(edit, "ab");
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    Type("c");
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    // Back at full length: Shift does not move on, an arrow key does.
    Focus(edit);
    Press(VK_SHIFT);
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    Press(VK_LEFT);
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    // Backspace shortens the text, so typing has to fill it again.
    Focus(edit);
    edit.SetSelStart(3);
    Press(VK_BACK);
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    Type("d");
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    EXPECT_EQ(edit.GetText(), "abd");
}

TEST_F(EditAcceptanceTest, ReadOnlyEditShowsItsColourAndNeverEditsTheRecord)
{
    SettingGuard noTab(MoxNoTabStopOnReadOnly, true);
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.GetColor(), edit.GetColorRO());
    EXPECT_FALSE(edit.GetTabStop());
    // Delete and Shift+Insert are cleared before OnKeyDown sees them; a text
    // the program shows is not written when the focus leaves.
    std::vector<Word> keys;
    edit.SetOnKeyDown([&](TObject*, Word& Key, TShiftState) {
        if (Key != VK_SHIFT)
            keys.push_back(Key);
    });
    Focus(edit);
    Press(VK_DELETE);
    Press(VK_INSERT, {ssShift});
    Type("x");
    EXPECT_EQ(keys, (std::vector<Word>{0, 0, 'X'}));
    edit.SetText("Zed");
    AddEdit("Next");
    Tab();
    EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(GetField("Name").GetAsString(), "Alice");
}

// ---------------------------------------------------------------- the validated base

TEST_F(EditAcceptanceTest, ConvertOKIsFalseOnlyWhileFocused)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    AddEdit("Next");
    EXPECT_TRUE(edit.GetConvertOK());
    Focus(edit);
    EXPECT_FALSE(edit.GetConvertOK());
    Tab();
    EXPECT_TRUE(edit.GetConvertOK());
}

TEST_F(EditAcceptanceTest, ExitStartMayReplaceTheValueAndSkipTheBoundsCheck)
{
    struct Case {
        const char* Replacement;  // nullptr: leaves the value
        bool Validate;
        int32_t Written;
        int Reports;
    };
    const Case cases[] = {
        {nullptr, true, 50, 1},
        {nullptr, false, 50, 0},
        {"7", true, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Written);
        auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
        auto& next = AddEdit("Next");
        edit.SetBoundLower(1);
        edit.SetBoundUpper(10);
        edit.SetBoundsEnabled(true);
        String seen;
        edit.SetOnExitStart([&](TObject* Sender, String& Value, bool& Validate) {
            EXPECT_EQ(Sender, &edit);
            seen = Value;
            EXPECT_TRUE(Validate);
            if (c.Replacement)
                Value = c.Replacement;
            Validate = c.Validate;
        });
        int reports = 0;
        edit.SetOnBoundsError([&](TObject*, const String&, Byte) { ++reports; });
        Type(edit, "50");
        Tab();
        EXPECT_EQ(seen, "50");
        EXPECT_EQ(reports, c.Reports);
        EXPECT_EQ(edit.GetText(), IntToStr(c.Written));
        EXPECT_EQ(GetField("Qty").GetAsInteger(), c.Written);
        GetDataSet().Cancel();
        edit.Free();
        next.Free();
    }
}

TEST_F(EditAcceptanceTest, BoundsAreInclusiveAndReportedWithTheirKind)
{
    struct Case {
        const char* Typed;
        Byte Kind;
    };
    const Case cases[] = {{"5", 0}, {"4", 1}, {"10", 0}, {"11", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
        auto& next = AddEdit("Next");
        edit.SetBoundLower(5);
        edit.SetBoundUpper(10);
        edit.SetBoundsEnabled(true);
        std::vector<std::pair<String, Byte>> reports;
        edit.SetOnBoundsError([&](TObject* Sender, const String& Value, Byte Kind) {
            EXPECT_EQ(Sender, &edit);
            reports.emplace_back(Value, Kind);
        });
        Type(edit, c.Typed);
        Tab();
        if (c.Kind == 0) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].first, c.Typed);
            EXPECT_EQ(reports[0].second, c.Kind);
        }
        // Reported, never raised: the out-of-range value is written too.
        EXPECT_EQ(GetField("Qty").GetAsString(), c.Typed);
        EXPECT_EQ(GetForm().GetActiveControl(), &next);
        GetDataSet().Cancel();
        edit.Free();
        next.Free();
    }
}

TEST_F(EditAcceptanceTest, BuiltInBoundsMessageNamesTheBoundAndKeepsTheFocus)
{
    struct Case {
        std::function<TMoxDbBaseNumericEdit*(TComponent*)> Create;
        const char* Field;
        const char* Typed;
        String Message;
    };
    const Case cases[] = {
        {[](TComponent* o) {
             auto* e = new TMoxDbIntEdit(o);
             e->SetBoundLower(5);
             e->SetBoundUpper(10);
             return e;
         },
         "Qty", "4", rsLowerBound + Int2EStr(Integer(5))},
        {[](TComponent* o) {
             auto* e = new TMoxDbFloatEdit(o);
             e->SetBoundLower(1);
             e->SetBoundUpper(2.5L);
             return e;
         },
         "Price", "3", rsUpperBound + Float2EStr(2.5L, 4)},
        {[](TComponent* o) {
             auto* e = new TMoxDbPercentEdit(o);
             e->SetBoundLower(10);
             e->SetBoundUpper(20);
             return e;
         },
         "Price", "25", rsUpperBound + Float2EStr(20, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        ClearShownDialogs();
        TMoxDbBaseNumericEdit* edit = c.Create(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetDataSource(&GetDataSource());
        edit->SetDataField(c.Field);
        edit->SetBoundsEnabled(true);
        auto& next = AddEdit("Next");
        Type(*edit, c.Typed);
        Tab();
        ASSERT_EQ(ShownDialogs().size(), 1u);
        EXPECT_EQ(ShownDialogs()[0].Text, c.Message);
        EXPECT_EQ(GetForm().GetActiveControl(), edit);
        GetDataSet().Cancel();
        edit->Free();
        next.Free();
    }
}

TEST_F(EditAcceptanceTest, FieldTypeTestsFollowTheFieldType)
{
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1");
    struct Case {
        const char* Field;
        bool Integer, Float, Currency, MoxCurrency, String, Date, Time, DateTime;
    };
    const Case cases[] = {
        {"Name", false, false, false, false, true, false, false, false},
        {"Qty", true, false, false, true, false, false, false, false},
        {"Price", false, true, true, false, false, false, false, false},
        {"Day", false, false, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(edit.IsIntegerField(c.Field), c.Integer);
        EXPECT_EQ(edit.IsFloatField(c.Field), c.Float);
        EXPECT_EQ(edit.IsCurrencyField(c.Field), c.Currency);
        EXPECT_EQ(edit.IsMoxCurrencyField(c.Field), c.MoxCurrency);
        EXPECT_EQ(edit.IsStringField(c.Field), c.String);
        EXPECT_EQ(edit.IsDateField(c.Field), c.Date);
        EXPECT_EQ(edit.IsTimeField(c.Field), c.Time);
        EXPECT_EQ(edit.IsDateTimeField(c.Field), c.DateTime);
    }
    EXPECT_FALSE(edit.IsIntegerField(""));
    EXPECT_THROW(edit.IsIntegerField("Nope"), EDatabaseError);
    GetDataSet().Close();
    EXPECT_FALSE(edit.IsIntegerField("Qty"));
}

// ---------------------------------------------------------------- numeric edits

TEST_F(EditAcceptanceTest, WrongFieldTypeIsRefusedWithTheMembersMessage)
{
    struct Case {
        Maker Create;
        const char* Field;
        String Message;
    };
    const Case cases[] = {
        {Make<TMoxDbPosEdit>(), "Price", rsIntOnly},    {Make<TMoxDbIntEdit>(), "Name", rsIntOnly},
        {Make<TMoxDbPosFloatEdit>(), "Qty", rsFloatOnly}, {Make<TMoxDbFloatEdit>(), "Day", rsFloatOnly},
        {Make<TMoxDbPercentEdit>(), "Name", rsFloatOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        edit->SetDataSource(&GetDataSource());
        EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { edit->SetDataField(c.Field); }, c.Message));
        EXPECT_EQ(edit->GetDataField(), "");
        // Closed, the name is taken; opening then refuses it.
        GetDataSet().Close();
        edit->SetDataField(c.Field);
        EXPECT_EQ(edit->GetDataField(), c.Field);
        EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { GetDataSet().Open(); }, c.Message));
        edit->SetDataField("");
        if (!GetDataSet().GetActive())
            GetDataSet().Open();
        edit->Free();
    }
}

TEST_F(EditAcceptanceTest, FormattingSwitchesShapeTheShownValue)
{
    struct Case {
        const char* Name;
        int64_t Value;
        std::function<void(TMoxDbIntEdit&)> Configure;
        const char* Shown;
    };
    const Case cases[] = {
        {"plain", 1234, [](TMoxDbIntEdit&) {}, "1234"},
        {"grouped", 1234567, [](TMoxDbIntEdit& e) { e.SetThousandSeparators(sepGrouped); }, "1,234,567"},
        {"show separators", 1234, [](TMoxDbIntEdit& e) { e.SetShowThousandSeparators(true); }, "1,234"},
        {"plus sign", 42, [](TMoxDbIntEdit& e) { e.SetShowPosSign(true); }, "+42"},
        {"blank zero", 0, [](TMoxDbIntEdit& e) { e.SetBlankWhenZero(true); }, ""},
        {"zero pad", 42, [](TMoxDbIntEdit& e) { e.SetZeroPad(true); }, "000042"},
        {"zero pad negative", -42, [](TMoxDbIntEdit& e) { e.SetZeroPad(true); }, "-00042"},
        {"zero pad plus", 42,
         [](TMoxDbIntEdit& e) {
             e.SetZeroPad(true);
             e.SetShowPosSign(true);
         },
         "+00042"},
        {"zero pad zero", 0, [](TMoxDbIntEdit& e) { e.SetZeroPad(true); }, "000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& edit = AddControl<TMoxDbIntEdit>("Edit1");
        edit.SetMaxLength(6);
        edit.SetInt64Value(c.Value);
        c.Configure(edit);
        EXPECT_EQ(edit.GetText(), c.Shown);
        // The suite's switches are only borrowed.
        EXPECT_FALSE(MoxBlankWhenZero);
        EXPECT_FALSE(MoxNumPosSign);
        edit.Free();
    }
}

TEST_F(EditAcceptanceTest, ShowThousandSeparatorsSetsTheStyleAndIsNotStored)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1");
    edit.SetThousandSeparators(sepLive);
    EXPECT_TRUE(edit.GetShowThousandSeparators());
    edit.SetShowThousandSeparators(true);
    EXPECT_EQ(edit.GetThousandSeparators(), sepGrouped);
    edit.SetShowThousandSeparators(false);
    EXPECT_EQ(edit.GetThousandSeparators(), sepNone);
    EXPECT_FALSE(TypInfo::IsStoredProp(&edit, "ShowThousandSeparators"));
}

TEST_F(EditAcceptanceTest, IntegerValuePropertiesShareOneSixtyFourBitValue)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1");
    edit.SetIntValue(-1);
    EXPECT_EQ(edit.GetInt64Value(), -1);
    EXPECT_EQ(edit.GetLWordValue(), 0xFFFFFFFFu);
    edit.SetLWordValue(0xFFFFFFFFu);
    EXPECT_EQ(edit.GetInt64Value(), 0xFFFFFFFFll);
    EXPECT_EQ(edit.GetIntValue(), -1);
    EXPECT_EQ(edit.GetText(), "4294967295");
    edit.SetInt64Value(0x100000007ll);
    EXPECT_EQ(edit.GetIntValue(), 7);
}

TEST_F(EditAcceptanceTest, ValueSetterOnTheShownValueLeavesTheRecordAlone)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    edit.SetIntValue(3);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    edit.SetIntValue(4);
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetText(), "4");
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 4);
}

TEST_F(EditAcceptanceTest, ValueSetterOnANullControlClearsTheNull)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    GoToBob();
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), MoxNullStr);
    // Zero is the value a null loads; the setter still takes it.
    edit.SetIntValue(0);
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), "0");
    GetDataSet().Post();
    EXPECT_FALSE(GetField("Qty").GetIsNull());
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 0);
}

TEST_F(EditAcceptanceTest, SignKeysOnThePositiveAndSignedEdits)
{
    struct Case {
        const char* Name;
        Maker Create;
        const char* Field;
        bool Toggling;
        int32_t Start;
        const char* Keys;
        int32_t Written;
        int Beeps;
    };
    const Case cases[] = {
        {"minus negates", Make<TMoxDbIntEdit>(), "Qty", true, 25, "-", -25, 0},
        {"minus twice", Make<TMoxDbIntEdit>(), "Qty", true, 25, "--", 25, 0},
        {"no toggle keeps negative", Make<TMoxDbIntEdit>(), "Qty", false, -25, "-", -25, 0},
        {"plus makes positive", Make<TMoxDbIntEdit>(), "Qty", false, -25, "+", 25, 0},
        {"positive edit refuses minus", Make<TMoxDbPosEdit>(), "Qty", true, 25, "-", 25, 1},
        {"positive edit plus", Make<TMoxDbPosEdit>(), "Qty", true, -25, "+", 25, 0},
        {"float minus", Make<TMoxDbFloatEdit>(), "Price", true, 2, "-", -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const char* field = c.Field;
        GetDataSet().Edit();
        GetField(field).SetAsInteger(c.Start);
        GetDataSet().Post();
        auto* edit = static_cast<TMoxDbBaseNumericEdit*>(c.Create(&GetForm()));
        edit->SetParent(&GetForm());
        edit->SetDataSource(&GetDataSource());
        edit->SetDataField(field);
        edit->SetSignToggling(c.Toggling);
        auto& next = AddEdit("Next");
        ResetBeepCount();
        Focus(*edit);
        Press(VK_END);
        Type(c.Keys);
        EXPECT_EQ(BeepCount(), c.Beeps);
        Tab();
        EXPECT_EQ(GetField(field).GetAsInteger(), c.Written);
        edit->Free();
        next.Free();
    }
}

TEST_F(EditAcceptanceTest, PlusOnAnEmptyTextTypesThePlusSignOnlyAfterItTurnedTheSignOn)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    Focus(edit);
    edit.SelectAll();
    Type("+");
    EXPECT_TRUE(edit.GetShowPosSign());
    EXPECT_EQ(edit.GetText(), "+");
    edit.SelectAll();
    Type("+");
    EXPECT_FALSE(edit.GetShowPosSign());
    EXPECT_EQ(edit.GetText(), "");
}

TEST_F(EditAcceptanceTest, DecimalKeysOfTheFloatEdit)
{
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
    edit.SetForceDecimals(true);
    edit.SetDecimalPlaces(2);
    Focus(edit);
    edit.SelectAll();
    Type("1.25");
    ResetBeepCount();
    Type(".");
    EXPECT_EQ(BeepCount(), 1);
    Type("9");
    EXPECT_EQ(edit.GetText(), "1.25");
    EXPECT_EQ(BeepCount(), 1);
    Press(VK_HOME);
    Type("3");
    EXPECT_EQ(edit.GetText(), "31.25");
}

TEST_F(EditAcceptanceTest, LiveGroupingRegroupsWhileTyping)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    edit.SetThousandSeparators(sepLive);
    Focus(edit);
    edit.SelectAll();
    Type("12345");
    EXPECT_EQ(edit.GetText(), "12,345");
    EXPECT_EQ(edit.GetSelStart(), 6);
    EXPECT_EQ(edit.GetSelLength(), 0);
}

TEST_F(EditAcceptanceTest, ScaleDividesTheShownValue)
{
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
    AddEdit("Next");
    GetDataSet().Edit();
    GetField("Price").SetAsFloat(1500);
    GetDataSet().Post();
    edit.SetScale(-1000);
    EXPECT_EQ(edit.GetScale(), 1000);
    EXPECT_EQ(edit.GetText(), "1.5000");
    EXPECT_EQ(edit.GetScaledFloat(), 1.5L);
    EXPECT_EQ(edit.GetFloatValue(), 1500);
    Focus(edit);
    edit.SelectAll();
    Type("2.5");
    Tab();
    EXPECT_EQ(GetField("Price").GetAsFloat(), 2500);
    edit.SetScaledFloat(3);
    EXPECT_EQ(edit.GetFloatValue(), 3000);
    edit.SetScale(0);
    EXPECT_EQ(edit.GetScale(), 1);
}

TEST_F(EditAcceptanceTest, FullAccuracyKeepsAnUntouchedValue)
{
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
    AddEdit("Next");
    edit.SetFullAccuracy(true);
    GetDataSet().Edit();
    GetField("Price").SetAsFloat(1.23456789);
    GetDataSet().Post();
    EXPECT_EQ(edit.GetText(), "1.2346");
    Focus(edit);
    Tab();
    EXPECT_EQ(GetField("Price").GetAsFloat(), 1.23456789);
    Focus(edit);
    Press(VK_END);
    Type("1");
    Tab();
    EXPECT_EQ(GetField("Price").GetAsFloat(), 1.23461);
}

TEST_F(EditAcceptanceTest, PercentEditShowsAHundredTimesTheField)
{
    auto& edit = AddControl<TMoxDbPercentEdit>("Edit1", "Price");
    AddEdit("Next");
    // Without it, reading the value parses the two shown decimals.
    edit.SetFullAccuracy(true);
    GetDataSet().Edit();
    GetField("Price").SetAsFloat(0.125);
    GetDataSet().Post();
    EXPECT_EQ(edit.GetText(), "12.50");
    edit.SetShowPercent(true);
    EXPECT_EQ(edit.GetText(), "12.50%");
    EXPECT_EQ(edit.GetFloatValue(), 0.125L);
    EXPECT_EQ(edit.GetPercentValue(), 12.5L);
    edit.SetScaled(false);
    EXPECT_EQ(edit.GetPercentValue(), 0.125L);
    EXPECT_EQ(edit.GetFloatValue(), 0.125L);
    EXPECT_EQ(GetField("Price").GetAsFloat(), 0.125);
    edit.SetScaled(true);
    Focus(edit);
    edit.SelectAll();
    Type("20");
    Tab();
    EXPECT_EQ(GetField("Price").GetAsFloat(), 0.2);
    edit.SetFloatValue(0.5);
    EXPECT_EQ(edit.GetPercentValue(), 50);
}

TEST_F(EditAcceptanceTest, NullRequiredIntegerFieldShowsZero)
{
    GetField("Qty").SetRequired(true);
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    GoToBob();
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetText(), "0");
}

TEST_F(EditAcceptanceTest, FreshNumericEditsShowTheirZero)
{
    struct Case {
        Maker Create;
        const char* Shown;
    };
    const Case cases[] = {{Make<TMoxDbPosEdit>(), "0"},
                          {Make<TMoxDbIntEdit>(), "0"},
                          {Make<TMoxDbPosFloatEdit>(), "0.0000"},
                          {Make<TMoxDbFloatEdit>(), "0.0000"},
                          {Make<TMoxDbPercentEdit>(), "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        edit->SetParent(&GetForm());
        EXPECT_EQ(edit->GetText(), c.Shown);
        EXPECT_EQ(edit->GetWidth(), 81);
        edit->Free();
    }
}

TEST_F(EditAcceptanceTest, FocusedEditShowsTheEditTextAfterTheNextDataChange)
{
    auto& day = static_cast<TDateField&>(GetField("Day"));
    day.SetDisplayFormat("dd mmmm yyyy");
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Day");
    EXPECT_EQ(edit.GetText(), "15 January 2024");
    Focus(edit);
    EXPECT_EQ(edit.GetText(), "15 January 2024");
    GetDataSet().Edit();
    day.SetAsDateTime(EncodeDate(2024, 2, 3));
    EXPECT_EQ(edit.GetText(), day.GetEditText());
    EXPECT_NE(edit.GetText(), day.GetDisplayText());
}

TEST_F(EditAcceptanceTest, EnterAndExitFireInTheirOrder)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    AddEdit("Next");
    EventLog log;
    edit.SetOnEnter(log.Notify("enter"));
    edit.SetOnExit(log.Notify("exit"));
    edit.SetOnExitStart([&](TObject*, String&, bool&) { log.Add("exit start"); });
    edit.SetBoundsEnabled(true);
    edit.SetBoundUpper(100);
    edit.SetOnBoundsError([&](TObject*, const String&, Byte) { log.Add("bounds"); });
    GetField("Qty").SetOnValidate([&](TField*) { log.Add("field written"); });
    Type(edit, "200");
    Tab();
    EXPECT_EQ(log, (std::vector<String>{"enter", "exit start", "bounds", "field written", "exit"}));
}

TEST_F(EditAcceptanceTest, NumericEditOnADataSourceWithoutAFieldShowsNothing)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1");
    EXPECT_EQ(edit.GetField(), nullptr);
    // Binding no field reports no data change; the next scroll does.
    GetDataSet().Next();
    EXPECT_EQ(edit.GetText(), "");
}

TEST_F(EditAcceptanceTest, PlusTogglesThePositiveSignOfTheValue)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    std::vector<int> keys;
    edit.SetOnKeyPress([&](TObject*, char& Key) { keys.push_back(static_cast<unsigned char>(Key)); });
    Focus(edit);
    Press(VK_END);
    Type("+");
    EXPECT_TRUE(edit.GetShowPosSign());
    EXPECT_EQ(edit.GetText(), "+3");
    Type("+");
    EXPECT_FALSE(edit.GetShowPosSign());
    EXPECT_EQ(edit.GetText(), "3");
    // The handler sees the key the sign rule cleared.
    EXPECT_EQ(keys, (std::vector<int>{0, 0}));
}

TEST_F(EditAcceptanceTest, MinusWithoutTogglingOnlyMakesPositiveValuesNegative)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    edit.SetSignToggling(false);
    Focus(edit);
    Press(VK_END);
    Type("-");
    EXPECT_EQ(edit.GetText(), "-3");
    Type("-");
    EXPECT_EQ(edit.GetText(), "-3");
}

TEST_F(EditAcceptanceTest, MinusOnAnEmptyTextTypesTheSign)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    AddEdit("Next");
    Focus(edit);
    edit.SelectAll();
    Type("-7");
    EXPECT_EQ(edit.GetText(), "-7");
    Tab();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), -7);
}

TEST_F(EditAcceptanceTest, IntegerEditRefusesTheDecimalSeparator)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    Focus(edit);
    Press(VK_END);
    ResetBeepCount();
    Type(".");
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(edit.GetText(), "3");
}

TEST_F(EditAcceptanceTest, NumericPadDecimalTypesTheLocaleSeparator)
{
    LoadLocale("de-DE");
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
    AddEdit("Next");
    edit.SetNumPadDecimal(true);
    Focus(edit);
    edit.SelectAll();
    Type("1");
    Press(VK_DECIMAL);
    Type("5");
    EXPECT_EQ(edit.GetText(), "1,5");
    Tab();
    EXPECT_EQ(GetField("Price").GetAsFloat(), 1.5);
}

TEST_F(EditAcceptanceTest, FloatFormattingSwitches)
{
    struct Case {
        const char* Name;
        long double Value;
        std::function<void(TMoxDbFloatEdit&)> Configure;
        const char* Shown;
    };
    const Case cases[] = {
        {"decimals", 2.5L, [](TMoxDbFloatEdit& e) { e.SetDecimalPlaces(2); }, "2.50"},
        {"trim zeroes", 2.5L, [](TMoxDbFloatEdit& e) { e.SetTrimTrailingZeroes(true); }, "2.5"},
        {"grouped", 12345.5L, [](TMoxDbFloatEdit& e) { e.SetThousandSeparators(sepGrouped); }, "12,345.5000"},
        {"grouped trimmed", 12345.5L,
         [](TMoxDbFloatEdit& e) {
             e.SetThousandSeparators(sepGrouped);
             e.SetTrimTrailingZeroes(true);
         },
         "12,345.5"},
        {"negative", -2.5L, [](TMoxDbFloatEdit&) {}, "-2.5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& edit = AddControl<TMoxDbFloatEdit>("Edit1");
        edit.SetFloatValue(c.Value);
        c.Configure(edit);
        EXPECT_EQ(edit.GetText(), c.Shown);
        edit.Free();
    }
}

TEST_F(EditAcceptanceTest, PercentSignAndZeroPadding)
{
    auto& edit = AddControl<TMoxDbPercentEdit>("Edit1");
    edit.SetPercentValue(5);
    edit.SetShowPercent(true);
    EXPECT_EQ(edit.GetText(), "5.00%");
    edit.SetMaxLength(8);
    edit.SetZeroPad(true);
    EXPECT_EQ(edit.GetText(), "0005.00%");
}

TEST_F(EditAcceptanceTest, NegativeValuesTakeTheNegativeFontColour)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1");
    edit.SetColorFontNeg(clRed);
    edit.SetColorFontPos(clGreen);
    EXPECT_FALSE(edit.GetColor_Defaults());
    EXPECT_EQ(edit.GetFont()->GetColor(), clGreen);
    edit.SetIntValue(-5);
    EXPECT_EQ(edit.GetFont()->GetColor(), clRed);
    edit.SetIntValue(0);
    EXPECT_EQ(edit.GetFont()->GetColor(), clGreen);
}

TEST_F(EditAcceptanceTest, DisabledEditTakesTheDisabledColour)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    edit.SetColorDisabled(clGray);
    edit.SetColorRW(clYellow);
    EXPECT_EQ(edit.GetColor(), clYellow);
    edit.SetEnabled(false);
    EXPECT_EQ(edit.GetColor(), clGray);
    edit.SetColorDisabled(clMaroon);
    EXPECT_EQ(edit.GetColor(), clMaroon);
    edit.SetEnabled(true);
    EXPECT_EQ(edit.GetColor(), clYellow);
}

TEST_F(EditAcceptanceTest, FocusColourWhileFocused)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    AddEdit("Next");
    edit.SetColorRW(clWhite);
    edit.SetColorFocus(clYellow);
    Focus(edit);
    EXPECT_EQ(edit.GetColor(), clYellow);
    Tab();
    EXPECT_EQ(edit.GetColor(), clWhite);
}

TEST_F(EditAcceptanceTest, EscapeUndoesTheLastChangeWithEscAsUndo)
{
    SettingGuard undo(MoxESCAsUndo, true);
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    Focus(edit);
    Press(VK_END);
    Type("x");
    EXPECT_EQ(edit.GetText(), "Alicex");
    Press(VK_ESCAPE);
    EXPECT_EQ(edit.GetText(), "Alice");
}

TEST_F(EditAcceptanceTest, NavigationSwitchesMoveTheFocus)
{
    auto& first = AddEdit("First");
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    auto& next = AddEdit("Next");
    {
        SettingGuard enter(MoxEnterAsTab, true);
        Focus(edit);
        Press(VK_RETURN);
        EXPECT_EQ(GetForm().GetActiveControl(), &next);
    }
    SettingGuard arrows(MoxArrowsAsTab, true);
    Focus(edit);
    Press(VK_UP);
    EXPECT_EQ(GetForm().GetActiveControl(), &first);
    Focus(edit);
    Press(VK_DOWN);
    EXPECT_EQ(GetForm().GetActiveControl(), &next);
    Focus(edit);
    Press(VK_DOWN, {ssShift});
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_EQ(edit.GetText(), "Alice");
}

TEST_F(EditAcceptanceTest, NewFieldSizeRulesTheLengthLimit)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    EXPECT_EQ(edit.GetMaxLength(), 20);
    edit.SetDataField("City");
    EXPECT_EQ(edit.GetMaxLength(), 30);
    edit.SetDataField("Qty");
    EXPECT_EQ(edit.GetMaxLength(), 0);
    edit.SetMaxLength(10);
    edit.SetDataField("Name");
    EXPECT_EQ(edit.GetMaxLength(), 10);
}

TEST_F(EditAcceptanceTest, FlatBorderIsClampedAndStartsAtTheSuiteSize)
{
    SettingGuard size(MoxBorderSize, 1);
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1");
    EXPECT_EQ(edit.GetFlatBorder(), 1);
    const std::pair<Integer, Integer> cases[] = {{0, 1}, {5, 2}, {2, 2}, {-3, 1}};
    for (auto [set, stored] : cases) {
        edit.SetFlatBorder(set);
        EXPECT_EQ(edit.GetFlatBorder(), stored) << set;
    }
    edit.SetLineEdit(true);
    EXPECT_TRUE(edit.GetFlat());
    edit.SetLineEdit(false);
    EXPECT_TRUE(edit.GetFlat());
}

TEST_F(EditAcceptanceTest, TypingADigitWhileNullReplacesTheNullText)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    AddEdit("Next");
    GoToBob();
    Focus(edit);
    edit.SelectNone();
    Type("5");
    EXPECT_EQ(edit.GetText(), "5");
    EXPECT_FALSE(edit.GetIsNull());
    Tab();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 5);
}

TEST_F(EditAcceptanceTest, CtrlNOnANumericEditClearsTheField)
{
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
    AddEdit("Next");
    Focus(edit);
    Press('N', {ssCtrl});
    EXPECT_TRUE(GetField("Price").GetIsNull());
    EXPECT_EQ(edit.GetText(), MoxNullStr);
    Tab();
    EXPECT_TRUE(GetField("Price").GetIsNull());
}

TEST_F(EditAcceptanceTest, PercentEditReadsATypedPercentSign)
{
    auto& edit = AddControl<TMoxDbPercentEdit>("Edit1", "Price");
    AddEdit("Next");
    Focus(edit);
    edit.SelectAll();
    Type("12.5%");
    Tab();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 0.125);
    EXPECT_EQ(edit.GetText(), "12.50");
}

TEST_F(EditAcceptanceTest, EscapeOnANumericEditShowsTheFieldAgain)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    Focus(edit);
    edit.SelectAll();
    Type("77");
    Press(VK_ESCAPE);
    EXPECT_EQ(edit.GetText(), "3");
    EXPECT_EQ(edit.GetIntValue(), 3);
}

TEST_F(EditAcceptanceTest, ReadOnlyEditShowsAValueSetByTheProgramWithoutEditing)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    AddEdit("Next");
    edit.SetReadOnly(true);
    edit.SetIntValue(9);
    EXPECT_EQ(edit.GetText(), "9");
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    // Nor is it written when the focus passes through.
    Focus(edit);
    Tab();
    EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 3);
}

TEST_F(EditAcceptanceTest, ZeroPaddingFollowsTheLengthLimit)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1");
    edit.SetIntValue(42);
    edit.SetZeroPad(true);
    EXPECT_EQ(edit.GetText(), "42");
    edit.SetMaxLength(4);
    EXPECT_EQ(edit.GetText(), "0042");
}

TEST_F(EditAcceptanceTest, LiveGroupingLeavesTheSignAndDecimalsAlone)
{
    struct Case {
        const char* Typed;
        const char* Shown;
    };
    const Case cases[] = {{"12345.67", "12,345.67"}, {"-1234567", "-1,234,567"}, {"999", "999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
        edit.SetThousandSeparators(sepLive);
        Focus(edit);
        edit.SelectAll();
        Type(c.Typed);
        EXPECT_EQ(edit.GetText(), c.Shown);
        GetDataSet().Cancel();
        edit.Free();
    }
}

TEST_F(EditAcceptanceTest, ScaledFloatEditComparesTheFieldValueWithItsBounds)
{
    auto& edit = AddControl<TMoxDbFloatEdit>("Edit1", "Price");
    AddEdit("Next");
    edit.SetScale(1000);
    edit.SetBoundLower(0);
    edit.SetBoundUpper(2000);
    edit.SetBoundsEnabled(true);
    std::vector<Byte> kinds;
    edit.SetOnBoundsError([&](TObject*, const String&, Byte Kind) { kinds.push_back(Kind); });
    Focus(edit);
    edit.SelectAll();
    Type("1.5");
    Tab();
    EXPECT_TRUE(kinds.empty());
    Focus(edit);
    edit.SelectAll();
    Type("2.5");
    Tab();
    EXPECT_EQ(kinds, std::vector<Byte>{2});
    EXPECT_EQ(GetField("Price").GetAsFloat(), 2500);
}

TEST_F(EditAcceptanceTest, FreeingTheDataSourceUnbindsEveryEdit)
{
    std::vector<TMoxDbCustomEdit*> edits;
    for (const EditClass& c : kEditClasses) {
        TMoxDbCustomEdit* edit = c.Create(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetDataSource(&GetDataSource());
        edits.push_back(edit);
    }
    GetDataSource().Free();
    for (TMoxDbCustomEdit* edit : edits)
        EXPECT_EQ(edit->GetDataSource(), nullptr);
}

TEST_F(EditAcceptanceTest, AsStringShowsAndConvertsText)
{
    auto& edit = AddControl<TMoxDbIntEdit>("Edit1", "Qty");
    EXPECT_EQ(edit.GetAsString(), "3");
    edit.SetAsString("12");
    EXPECT_EQ(edit.GetIntValue(), 12);
    EXPECT_EQ(edit.GetText(), "12");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    GetDataSet().Post();
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 12);
    // The same string again changes nothing.
    edit.SetAsString("12");
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

TEST_F(EditAcceptanceTest, SelectNoneAndIsClear)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    Focus(edit);
    edit.SelectAll();
    edit.SelectNone();
    EXPECT_EQ(edit.GetSelStart(), 0);
    EXPECT_EQ(edit.GetSelLength(), 0);
    EXPECT_FALSE(edit.IsClear());
    edit.SetText("");
    EXPECT_TRUE(edit.IsClear());
}

TEST_F(EditAcceptanceTest, DeleteKeyPutsTheRecordIntoEditMode)
{
    auto& edit = AddControl<TMoxLyrDbEdit>("Edit1", "Name");
    AddEdit("Next");
    Focus(edit);
    edit.SelectNone();
    Press(VK_DELETE);
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetText(), "lice");
    Tab();
    EXPECT_EQ(GetField("Name").GetAsString(), "lice");
}

}  // namespace
}  // namespace moxlyr
