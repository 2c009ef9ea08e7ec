// The numeric edits driven as a user drives them, in a locale with a
// decimal point and one with a decimal comma: what is typed, what the edit
// shows, and what the field holds once the focus has left.
#include "db/MoxLyrDbNumEdit.h"

#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

enum class Kind { Pos, Int, PosFloat, Float, Percent };

using Configurer = std::function<void(TMoxDbBaseNumericEdit&)>;

// Every test runs once per locale; texts in the tables are written with "."
// for the decimal separator and "," for the thousands separator, and L()
// turns them into the current locale's.
class NumEditTest : public DbFormFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FLocale.emplace(GetParam());
        DbFormFixture::SetUp();
    }
    void TearDown() override
    {
        DbFormFixture::TearDown();
        FLocale.reset();
    }

    static String L(const String& Text)
    {
        String s = Text;
        for (char& c : s)
            c = c == '.' ? DecimalSeparator : c == ',' ? ThousandSeparator : c;
        return s;
    }

    // Writes a field through the dataset, as another user's change would.
    void StoreFloat(const String& Name, double Value)
    {
        GetDataSet().Edit();
        GetField(Name).SetAsFloat(Value);
        GetDataSet().Post();
    }
    void StoreInt(const String& Name, int32_t Value)
    {
        GetDataSet().Edit();
        GetField(Name).SetAsInteger(Value);
        GetDataSet().Post();
    }

    static TMoxDbBaseNumericEdit* Create(Kind K, TComponent* Owner)
    {
        switch (K) {
        case Kind::Pos: return new TMoxDbPosEdit(Owner);
        case Kind::Int: return new TMoxDbIntEdit(Owner);
        case Kind::PosFloat: return new TMoxDbPosFloatEdit(Owner);
        case Kind::Float: return new TMoxDbFloatEdit(Owner);
        case Kind::Percent: return new TMoxDbPercentEdit(Owner);
        }
        return nullptr;
    }

    // An edit of the kind on the form, configured before it is bound to the
    // field, and a plain edit after it to tab to.
    TMoxDbBaseNumericEdit& MakeEdit(Kind K, const String& Field, const Configurer& Configure = {})
    {
        TMoxDbBaseNumericEdit* edit = Create(K, &GetForm());
        edit->SetName("Num");
        edit->SetParent(&GetForm());
        edit->SetBounds(8, 8, 121, 21);
        if (Configure)
            Configure(*edit);
        edit->SetDataSource(&GetDataSource());
        edit->SetDataField(Field);
        FOther = &AddEdit("Other");
        return *edit;
    }

    // Ends one row of a table: the record's changes are dropped and both
    // edits go.
    void Discard(TMoxDbBaseNumericEdit& Edit)
    {
        GetDataSet().Cancel();
        Edit.Free();
        FreeAndNil(FOther);
    }

    // Ends a row whose edit is gone already.
    void DiscardOther()
    {
        GetDataSet().Cancel();
        FreeAndNil(FOther);
    }

    // Focuses the edit, puts the caret after the last character and types.
    static void TypeAtEnd(TMoxDbBaseNumericEdit& Edit, const String& Keys)
    {
        Focus(Edit);
        Press(VK_END);
        Type(L(Keys));
    }

private:
    std::optional<LocaleGuard> FLocale;
    TEdit* FOther = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Locales, NumEditTest, ::testing::Values("en-US", "de-DE"),
                         [](const auto& Info) {
                             String name = Info.param;
                             std::erase(name, '-');
                             return name;
                         });

// ---------------------------------------------------------------- keys

struct SignCase {
    const char* Name;
    Kind K;
    bool Toggling;
    int32_t Start;
    const char* Keys;   // typed with the caret at the end
    const char* Shown;  // after the keys, before leaving
    int32_t Stored;     // in the field after Tab
    int Beeps;
};

const SignCase kSignCases[] = {
    {"minus negates", Kind::Int, true, 25, "-", "-25", -25, 0},
    {"minus twice restores", Kind::Int, true, 25, "--", "25", 25, 0},
    {"minus keeps the caret at the end", Kind::Int, true, 25, "-1", "-251", -251, 0},
    {"minus without toggling keeps negative", Kind::Int, false, -25, "-", "-25", -25, 0},
    {"minus without toggling negates positive", Kind::Int, false, 25, "-", "-25", -25, 0},
    {"plus without toggling makes positive", Kind::Int, false, -25, "+", "25", 25, 0},
    {"plus with toggling shows the sign", Kind::Int, true, 25, "+", "+25", 25, 0},
    {"plus with toggling makes positive and signed", Kind::Int, true, -25, "+", "+25", 25, 0},
    {"plus on positive edit makes positive", Kind::Pos, true, -25, "+", "+25", 25, 0},
    {"minus on positive edit beeps", Kind::Pos, true, 25, "-", "25", 25, 1},
};

TEST_P(NumEditTest, SignKeysActOnTheValue)
{
    for (const SignCase& c : kSignCases) {
        SCOPED_TRACE(c.Name);
        StoreInt("Qty", c.Start);
        auto& edit = MakeEdit(c.K, "Qty", [&](auto& e) { e.SetSignToggling(c.Toggling); });
        ResetBeepCount();
        TypeAtEnd(edit, c.Keys);
        EXPECT_EQ(edit.GetText(), c.Shown);
        EXPECT_EQ(BeepCount(), c.Beeps);
        Tab();
        EXPECT_EQ(GetField("Qty").GetAsInteger(), c.Stored);
        Discard(edit);
    }
}

struct FirstKeyCase {
    const char* Name;
    bool Toggling;
    const char* Keys;  // typed over the selected text
    const char* Shown;
    double Stored;
};

const FirstKeyCase kFirstKeyCases[] = {
    {"minus starts a negative number", true, "-5.5", "-5.5", -5.5},
    {"plus is typed when toggled on", true, "+7", "+7", 7},
    {"plus is dropped without toggling", false, "+7", "7", 7},
};

TEST_P(NumEditTest, SignKeyOnSelectedTextStartsANewNumber)
{
    for (const FirstKeyCase& c : kFirstKeyCases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit(Kind::Float, "Price", [&](auto& e) { e.SetSignToggling(c.Toggling); });
        Type(edit, L(c.Keys));  // focusing selects the shown 2.5000
        EXPECT_EQ(edit.GetText(), L(c.Shown));
        Tab();
        EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), c.Stored);
        Discard(edit);
    }
}

TEST_P(NumEditTest, SecondDecimalSeparatorIsRefusedWithABeep)
{
    auto& edit = MakeEdit(Kind::Float, "Price");
    ResetBeepCount();
    TypeAtEnd(edit, ".");
    EXPECT_EQ(edit.GetText(), L("2.5000"));
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

TEST_P(NumEditTest, NumericPadDecimalKeyTypesTheLocaleSeparator)
{
    auto& edit = MakeEdit(Kind::Float, "Price", [](auto& e) { e.SetNumPadDecimal(true); });
    Focus(edit);
    Press(VK_DECIMAL);
    Type("5");
    EXPECT_EQ(edit.GetText(), L(".5"));
    Tab();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 0.5);
}

TEST_P(NumEditTest, ForceDecimalsRefusesDigitsOnlyAfterTheSeparator)
{
    auto& edit = MakeEdit(Kind::Float, "Price", [](auto& e) {
        e.SetDecimalPlaces(2);
        e.SetForceDecimals(true);
    });
    ResetBeepCount();
    Type(edit, L("1.234"));
    EXPECT_EQ(edit.GetText(), L("1.23"));
    // Before the separator digits still go in.
    Press(VK_HOME);
    Type("45");
    EXPECT_EQ(edit.GetText(), L("451.23"));
    // A selected decimal is replaced.
    Press(VK_END);
    Press(VK_LEFT, {ssShift});
    Type("9");
    EXPECT_EQ(edit.GetText(), L("451.29"));
    EXPECT_EQ(BeepCount(), 0);
    Tab();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 451.29);
}

// ---------------------------------------------------------------- thousands while typing

TEST_P(NumEditTest, LiveGroupingRegroupsAfterEveryKeyAndKeepsTheCaretAtTheEnd)
{
    const struct {
        Kind K;
        const char* Field;
        const char* Keys;
        std::vector<const char*> Shown;
    } cases[] = {
        {Kind::Int, "Qty", "12345", {"1", "12", "123", "1,234", "12,345"}},
        {Kind::Float, "Price", "-1234.5", {"-", "-1", "-12", "-123", "-1,234", "-1,234.", "-1,234.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        auto& edit = MakeEdit(c.K, c.Field, [](auto& e) { e.SetThousandSeparators(sepLive); });
        Focus(edit);
        const String keys = L(c.Keys);
        for (size_t i = 0; i < keys.size(); ++i) {
            Type(keys.substr(i, 1));
            EXPECT_EQ(edit.GetText(), L(c.Shown[i]));
            EXPECT_EQ(edit.GetSelStart(), static_cast<int32_t>(edit.GetText().size()));
        }
        Discard(edit);
    }
}

TEST_P(NumEditTest, LiveGroupingKeepsTheCaretInTheMiddle)
{
    StoreInt("Qty", 12345);
    auto& edit = MakeEdit(Kind::Int, "Qty", [](auto& e) { e.SetThousandSeparators(sepLive); });
    EXPECT_EQ(edit.GetText(), L("12,345"));
    Focus(edit);
    Press(VK_HOME);
    Press(VK_RIGHT);
    Type("9");  // 192,345 before regrouping: the caret stays after the 9
    EXPECT_EQ(edit.GetText(), L("192,345"));
    EXPECT_EQ(edit.GetSelStart(), 2);
    Type("8");
    EXPECT_EQ(edit.GetText(), L("1,982,345"));
    EXPECT_EQ(edit.GetSelStart(), 4);
    // Selecting with the keys is not undone when the keys are released.
    Press(VK_RIGHT, {ssShift});
    EXPECT_EQ(edit.GetSelLength(), 1);
}

// ---------------------------------------------------------------- display

struct DisplayCase {
    const char* Name;
    Kind K;
    double Value;  // in the field
    Configurer Configure;
    const char* Shown;
};

const DisplayCase kDisplayCases[] = {
    {"integer plain", Kind::Int, 1234, {}, "1234"},
    {"integer grouped", Kind::Int, 1234567, [](auto& e) { e.SetThousandSeparators(sepGrouped); }, "1,234,567"},
    {"float default decimals", Kind::Float, -2.5, {}, "-2.5000"},
    {"float grouped", Kind::Float, 1234.5, [](auto& e) { e.SetShowThousandSeparators(true); }, "1,234.5000"},
    {"float trimmed", Kind::Float, 2.5,
     [](auto& e) { static_cast<TMoxDbFloatEdit&>(e).SetTrimTrailingZeroes(true); }, "2.5"},
    {"zero blank", Kind::Float, 0, [](auto& e) { e.SetBlankWhenZero(true); }, ""},
    {"plus sign", Kind::Int, 42, [](auto& e) { e.SetShowPosSign(true); }, "+42"},
    {"zero pad", Kind::Int, 42, [](auto& e) { e.SetMaxLength(6), e.SetZeroPad(true); }, "000042"},
    {"zero pad negative", Kind::Int, -42, [](auto& e) { e.SetMaxLength(6), e.SetZeroPad(true); }, "-00042"},
    {"zero pad plus sign", Kind::Int, 42,
     [](auto& e) { e.SetMaxLength(6), e.SetZeroPad(true), e.SetShowPosSign(true); }, "+00042"},
    {"zero pad zero has no sign", Kind::Int, 0,
     [](auto& e) { e.SetMaxLength(6), e.SetZeroPad(true), e.SetShowPosSign(true); }, "000000"},
    {"zero pad keeps a blank zero blank", Kind::Int, 0,
     [](auto& e) { e.SetMaxLength(6), e.SetZeroPad(true), e.SetBlankWhenZero(true); }, ""},
    {"scale 1000", Kind::Float, 1500, [](auto& e) { static_cast<TMoxDbFloatEdit&>(e).SetScale(1000); }, "1.5000"},
    {"negative scale is its magnitude", Kind::Float, 1500,
     [](auto& e) { static_cast<TMoxDbFloatEdit&>(e).SetScale(-1000); }, "1.5000"},
    {"percent scaled", Kind::Percent, 0.125, {}, "12.50"},
    {"percent sign", Kind::Percent, 0.125,
     [](auto& e) { static_cast<TMoxDbPercentEdit&>(e).SetShowPercent(true); }, "12.50%"},
    {"percent zero pad", Kind::Percent, 0.125,
     [](auto& e) {
         static_cast<TMoxDbPercentEdit&>(e).SetShowPercent(true);
         e.SetMaxLength(8), e.SetZeroPad(true);
     },
     "0012.50%"},
    {"percent unscaled", Kind::Percent, 0.125,
     [](auto& e) {
         static_cast<TMoxDbPercentEdit&>(e).SetScaled(false);
         e.SetDecimalPlaces(3);
     },
     "0.125"},
};

TEST_P(NumEditTest, ShowsTheFieldFormatted)
{
    for (const DisplayCase& c : kDisplayCases) {
        SCOPED_TRACE(c.Name);
        const bool integer = c.K == Kind::Int || c.K == Kind::Pos;
        if (integer)
            StoreInt("Qty", static_cast<int32_t>(c.Value));
        else
            StoreFloat("Price", c.Value);
        auto& edit = MakeEdit(c.K, integer ? "Qty" : "Price", c.Configure);
        EXPECT_EQ(edit.GetText(), L(c.Shown));
        Discard(edit);
    }
}

TEST_P(NumEditTest, NegativeValuesShowInTheNegativeFontColour)
{
    StoreFloat("Price", -1);
    auto& edit = MakeEdit(Kind::Float, "Price", [](auto& e) {
        e.SetColorFontNeg(clRed);
        e.SetColorFontPos(clNavy);
    });
    EXPECT_EQ(edit.GetFont()->GetColor(), clRed);
    TypeAtEnd(edit, "-");
    EXPECT_EQ(edit.GetFont()->GetColor(), clNavy);
}

TEST_P(NumEditTest, NullRequiredFieldShowsZero)
{
    for (bool required : {false, true}) {
        SCOPED_TRACE(required ? "required" : "optional");
        GetField("Qty").SetRequired(required);
        GetDataSet().Last();  // Bob: Qty is null
        auto& edit = MakeEdit(Kind::Int, "Qty");
        EXPECT_EQ(edit.GetText(), required ? String("0") : MoxNullStr);
        EXPECT_EQ(edit.GetIsNull(), !required);
        Discard(edit);
    }
}

// ---------------------------------------------------------------- conversion

TEST_P(NumEditTest, NullFieldsTakeTypingKeyboardNullsAndLeavingWithoutANullText)
{
    for (Kind k : {Kind::Int, Kind::Float}) {
        SCOPED_TRACE(k == Kind::Int ? "integer" : "float");
        const String name = k == Kind::Int ? "Qty" : "Price";
        auto& edit = MakeEdit(k, name);

        // Typing into a null field replaces the null text.
        GetDataSet().Last();
        ASSERT_TRUE(edit.GetIsNull());
        Focus(edit);
        Type("5");
        EXPECT_EQ(edit.GetText(), "5");
        EXPECT_FALSE(edit.GetIsNull());
        Tab();
        EXPECT_EQ(GetField(name).GetAsInteger(), 5);
        GetDataSet().Cancel();

        // Ctrl+N clears the field at once, and leaving keeps the null.
        GetDataSet().First();
        Focus(edit);
        Press('N', {ssCtrl});
        EXPECT_TRUE(GetField(name).GetIsNull());
        EXPECT_EQ(edit.GetText(), MoxNullStr);
        Tab();
        EXPECT_TRUE(GetField(name).GetIsNull());
        GetDataSet().Cancel();

        // A null text shown anew marks the record changed; leaving writes
        // the record, and the null stays a null (not the value 0).
        GetDataSet().Last();
        Focus(edit);
        edit.SetNullStr("(none)");
        EXPECT_EQ(edit.GetText(), "(none)");
        Tab();
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_TRUE(GetField(name).GetIsNull());
        Discard(edit);
    }
}

TEST_P(NumEditTest, ScaleDividesWhatIsShownAndMultipliesWhatIsTyped)
{
    StoreFloat("Price", 1500);
    auto& edit = MakeEdit(Kind::Float, "Price", [](auto& e) { static_cast<TMoxDbFloatEdit&>(e).SetScale(1000); });
    auto& floatEdit = static_cast<TMoxDbFloatEdit&>(edit);
    EXPECT_EQ(edit.GetText(), L("1.5000"));
    EXPECT_EQ(floatEdit.GetScaledFloat(), 1.5L);
    Type(edit, L("2.5"));
    Tab();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 2500);
    EXPECT_EQ(edit.GetText(), L("2.5000"));
}

struct AccuracyCase {
    const char* Name;
    Kind K;
    bool FullAccuracy;
    double Field;
    const char* Keys;  // with the caret at the end; "" leaves the text alone
    double Stored;     // in the field after Tab and Post
    // Display options that make the shown text differ from the plain
    // formatted value.
    void (*Options)(TMoxDbBaseNumericEdit&) = nullptr;
};

void TrimZeroes(TMoxDbBaseNumericEdit& E) { static_cast<TMoxDbFloatEdit&>(E).SetTrimTrailingZeroes(true); }
void PlusSign(TMoxDbBaseNumericEdit& E) { E.SetShowPosSign(true); }
void PadToTen(TMoxDbBaseNumericEdit& E)
{
    E.SetMaxLength(10);
    E.SetZeroPad(true);
}
void PercentSign(TMoxDbBaseNumericEdit& E) { static_cast<TMoxDbPercentEdit&>(E).SetShowPercent(true); }

// Two minus keys give the number its sign back: the text is as it was, but
// the record is modified and the value is written.
const AccuracyCase kAccuracyCases[] = {
    {"float untouched keeps every digit", Kind::Float, true, 1.23456789, "--", 1.23456789},
    {"float without full accuracy rounds", Kind::Float, false, 1.23456789, "--", 1.2346},
    {"float edited writes what was typed", Kind::Float, true, 1.23456789, "\b\b7", 1.237},
    {"float with trailing zeros trimmed keeps every digit", Kind::Float, true, 1.50001234, "--", 1.50001234,
     TrimZeroes},
    {"float with a plus sign keeps every digit", Kind::Float, true, 1.23456789, "--", 1.23456789, PlusSign},
    {"float padded with zeros keeps every digit", Kind::Float, true, 1.23456789, "--", 1.23456789, PadToTen},
    {"percent untouched keeps every digit", Kind::Percent, true, 0.123456, "--", 0.123456},
    {"percent without full accuracy rounds", Kind::Percent, false, 0.123456, "--", 0.1235},
    {"percent edited writes what was typed", Kind::Percent, true, 0.123456, "\b9", 0.1239},
    {"percent with its sign keeps every digit", Kind::Percent, true, 0.123456, "--", 0.123456, PercentSign},
};

TEST_P(NumEditTest, FullAccuracyKeepsDigitsBeyondTheShownOnesUntilEdited)
{
    for (const AccuracyCase& c : kAccuracyCases) {
        SCOPED_TRACE(c.Name);
        StoreFloat("Price", c.Field);
        auto& edit = MakeEdit(c.K, "Price", [&](auto& e) {
            if (c.K == Kind::Float)
                static_cast<TMoxDbFloatEdit&>(e).SetFullAccuracy(c.FullAccuracy);
            else
                static_cast<TMoxDbPercentEdit&>(e).SetFullAccuracy(c.FullAccuracy);
            if (c.Options)
                c.Options(e);
        });
        EXPECT_EQ(edit.GetFloatValue() == static_cast<Extended>(c.Field), c.FullAccuracy);
        TypeAtEnd(edit, c.Keys);
        Tab();
        GetDataSet().Post();
        EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), c.Stored);
        Discard(edit);
    }
}

TEST_P(NumEditTest, PercentEditScaledAndUnscaled)
{
    StoreFloat("Price", 0.125);
    auto& edit = MakeEdit(Kind::Percent, "Price");
    auto& pct = static_cast<TMoxDbPercentEdit&>(edit);
    EXPECT_EQ(pct.GetFloatValue(), 0.125L);
    EXPECT_EQ(pct.GetPercentValue(), 12.5L);

    // Switching the scale off shows the field's own value and keeps it.
    pct.SetDecimalPlaces(3);
    pct.SetScaled(false);
    EXPECT_EQ(edit.GetText(), L("0.125"));
    EXPECT_EQ(pct.GetFloatValue(), 0.125L);
    Focus(edit);
    Tab();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 0.125);

    // Typed percentages reach the field divided by 100 only when scaled.
    for (bool scaled : {true, false}) {
        SCOPED_TRACE(scaled ? "scaled" : "unscaled");
        pct.SetScaled(scaled);
        Type(edit, L("7.5%"));
        Tab();
        EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), scaled ? 0.075 : 7.5);
    }
}

TEST_P(NumEditTest, TypedIntegersTheFieldCannotHoldAreConversionErrors)
{
    // A table of every integer field type, each holding 7.
    auto* table = new TMemDataSet(&GetForm());
    for (auto [name, type] : {std::pair{"S", ftSmallint}, {"W", ftWord}, {"I", ftInteger}, {"L", ftLargeint}})
        table->GetFieldDefs()->Add(name, type);
    table->CreateDataSet();
    table->Append();
    for (const char* name : {"S", "W", "I", "L"})
        table->FieldByName(name)->SetAsInteger(7);
    table->Post();
    auto* source = new TDataSource(&GetForm());
    source->SetDataSet(table);

    struct Case {
        const char* Name;
        const char* Field;
        const char* Typed;
        bool Fits;
    };
    const Case cases[] = {
        {"integer beyond 32 bits", "I", "4294967301", false},
        {"integer at its lowest", "I", "-2147483648", true},
        {"smallint beyond 16 bits", "S", "40000", false},
        {"smallint at its lowest", "S", "-32768", true},
        {"word below zero", "W", "-1", false},
        {"word at its highest", "W", "65535", true},
        {"largeint beyond 32 bits", "L", "4294967301", true},
        {"largeint at its lowest", "L", "-9223372036854775808", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* edit = new TMoxDbIntEdit(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetDataSource(source);
        edit->SetDataField(c.Field);
        TEdit& next = AddEdit("Next");
        std::vector<String> refused;
        edit->SetOnConvertError(TMoxConvertErrorEvent([&](TObject*, const String& Value) { refused.push_back(Value); }));
        Focus(*edit);
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(c.Typed);
        Tab();
        TField* field = table->FieldByName(c.Field);
        if (c.Fits) {
            EXPECT_TRUE(refused.empty());
            EXPECT_EQ(GetForm().GetActiveControl(), &next);
            EXPECT_EQ(field->GetAsVariant().AsInt64(), StrToInt64(c.Typed));
            // The whole value comes back from the field too.
            table->Refresh();
            EXPECT_EQ(edit->GetInt64Value(), StrToInt64(c.Typed));
        } else {
            EXPECT_EQ(refused, std::vector<String>{c.Typed});
            EXPECT_EQ(GetForm().GetActiveControl(), edit);
            EXPECT_EQ(field->GetAsInteger(), 7);
        }
        table->Cancel();
        table->Edit();
        field->SetAsInteger(7);
        table->Post();
        edit->Free();
        next.Free();
    }

    // A value the program sets is refused at once; left there without the
    // exit's conversion, the field refuses it when the record is written:
    // it is never cut to its low 32 bits.
    auto* edit = new TMoxDbIntEdit(&GetForm());
    edit->SetParent(&GetForm());
    edit->SetDataSource(source);
    edit->SetDataField("I");
    AddEdit("After");
    edit->SetIgnoreConvertError(true);
    Focus(*edit);
    EXPECT_THROW(edit->SetInt64Value(4294967301), EConvertError);
    Tab();
    EXPECT_EQ(table->FieldByName("I")->GetAsInteger(), 7);
    EXPECT_NE(LastHandledMessage().find("4294967301 is not a valid value for field 'I'"), String::npos)
        << LastHandledMessage();
    EXPECT_EQ(GetForm().GetActiveControl(), edit);
    table->Cancel();
}

TEST_P(NumEditTest, ConversionErrorOnExitKeepsTheFocusAndShowsOnce)
{
    auto& edit = MakeEdit(Kind::Int, "Qty");
    edit.SetColorFocus(clYellow);
    edit.SetColorRW(clWindow);
    // Pasted text that stops parsing shows nothing yet.
    SetClipboardText("12abc");
    Focus(edit);
    Press(VK_HOME);
    Press(VK_END, {ssShift});
    Press('V', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "12abc");
    EXPECT_EQ(Application->GetHandledExceptionCount(), 0);
    EXPECT_TRUE(ShownDialogs().empty());
    // Leaving reports it once and the focus stays, with the focused look.
    Tab();
    EXPECT_EQ(Application->GetHandledExceptionCount(), 1);
    EXPECT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(LastHandledMessage(), "'12abc' is not a valid integer value");
    EXPECT_EQ(GetForm().GetActiveControl(), &edit);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.GetColor(), clYellow);
    EXPECT_FALSE(edit.GetConvertOK());
    EXPECT_EQ(edit.GetText(), "12abc");
    EXPECT_EQ(edit.GetSelLength(), 5);
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 3);
    // Corrected, it leaves as usual.
    Type("42");
    Tab();
    EXPECT_EQ(Application->GetHandledExceptionCount(), 1);
    EXPECT_NE(GetForm().GetActiveControl(), &edit);
    EXPECT_EQ(edit.GetColor(), clWindow);
    EXPECT_TRUE(edit.GetConvertOK());
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 42);
}

TEST_P(NumEditTest, BoundsReportOnAnEditThatLosesTheFocusFinishesTheExit)
{
    // Disabled or hidden while focused: the focus cannot come back, so the
    // report shows once and the exit writes the record.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        auto& edit = MakeEdit(Kind::Int, "Qty", [](TMoxDbBaseNumericEdit& e) {
            e.SetBoundsEnabled(true);
            static_cast<TMoxDbPosEdit&>(e).SetBoundUpper(10);
        });
        edit.SetColorFocus(clYellow);
        edit.SetColorRW(clWindow);
        edit.SetColorDisabled(clSilver);
        ClearShownDialogs();
        ClearLastHandledException();
        TypeAtEnd(edit, "0");  // 30
        if (hide)
            edit.SetVisible(false);
        else
            edit.SetEnabled(false);
        EXPECT_EQ(ShownDialogs().size(), 1u);
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        // The record holds the value, as after any exit.
        EXPECT_EQ(GetField("Qty").GetAsInteger(), 30);
        EXPECT_FALSE(edit.Focused());
        EXPECT_TRUE(edit.GetConvertOK());
        if (!hide)
            EXPECT_EQ(edit.GetColor(), clSilver);
        Discard(edit);
    }
}

TEST_P(NumEditTest, ValueSetterPutsTheRecordIntoEditMode)
{
    auto& edit = MakeEdit(Kind::Float, "Price");
    edit.SetFloatValue(2.5);  // the value it holds: nothing happens
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    edit.SetFloatValue(-7.25);
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetText(), L("-7.2500"));
    GetDataSet().Post();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), -7.25);
}

TEST_P(NumEditTest, ReadOnlyEditIgnoresTheSignKeys)
{
    auto& edit = MakeEdit(Kind::Int, "Qty", [](auto& e) { e.SetReadOnly(true); });
    TypeAtEnd(edit, "-+");
    EXPECT_EQ(edit.GetText(), "3");
    EXPECT_EQ(edit.GetIntValue(), 3);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
}

// ---------------------------------------------------------------- binding

struct FieldTypeCase {
    const char* Name;
    Kind K;
    const char* Field;
    const String* Message;
};

const FieldTypeCase kFieldTypeCases[] = {
    {"positive edit on a float", Kind::Pos, "Price", &rsIntOnly},
    {"integer edit on a string", Kind::Int, "Name", &rsIntOnly},
    {"float edit on an integer", Kind::Float, "Qty", &rsFloatOnly},
    {"percent edit on a date", Kind::Percent, "Day", &rsFloatOnly},
};

template <class F>
void ExpectInvalidFieldType(F&& Action, const String& Message)
{
    try {
        Action();
        ADD_FAILURE() << "no exception; expected: " << Message;
    } catch (const EInvalidFieldType& e) {
        EXPECT_EQ(e.Message(), Message);
    }
}

TEST_P(NumEditTest, WrongFieldTypeIsRefusedWhenBound)
{
    for (const FieldTypeCase& c : kFieldTypeCases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit(c.K, "");
        ExpectInvalidFieldType([&] { edit.SetDataField(c.Field); }, *c.Message);
        EXPECT_EQ(edit.GetDataField(), "");
        Discard(edit);
    }
}

TEST_P(NumEditTest, WrongFieldTypeIsRefusedWhenTheDataSetOpens)
{
    for (const FieldTypeCase& c : kFieldTypeCases) {
        SCOPED_TRACE(c.Name);
        GetDataSet().Close();
        auto& edit = MakeEdit(c.K, c.Field);  // not checked while closed
        EXPECT_EQ(edit.GetDataField(), c.Field);
        ExpectInvalidFieldType([&] { GetDataSet().Open(); }, *c.Message);
        Discard(edit);
    }
}

TEST_P(NumEditTest, AutoIncrementFieldIsNoIntegerField)
{
    auto* table = new TMemDataSet(&GetForm());
    table->GetFieldDefs()->Add("Id", ftAutoInc);
    table->CreateDataSet();
    auto* source = new TDataSource(&GetForm());
    source->SetDataSet(table);
    auto& edit = AddControl<TMoxDbPosEdit>("Num");
    edit.SetDataSource(source);
    ExpectInvalidFieldType([&] { edit.SetDataField("Id"); }, rsIntOnly);
}

// ---------------------------------------------------------------- bounds

struct BoundsCase {
    const char* Name;
    Kind K;
    const char* Typed;
    int Reported;  // the kind reported, 0 when nothing is
};

const BoundsCase kBoundsCases[] = {
    {"integer below", Kind::Int, "9", 1},
    {"integer at lower bound", Kind::Int, "10", 0},
    {"integer at upper bound", Kind::Int, "20", 0},
    {"integer above", Kind::Int, "21", 2},
    {"float below", Kind::Float, "0.4999", 1},
    {"float at lower bound", Kind::Float, "0.5", 0},
    {"float at upper bound", Kind::Float, "1.5", 0},
    {"float above", Kind::Float, "1.5001", 2},
    {"percent below", Kind::Percent, "9.99", 1},
    {"percent above", Kind::Percent, "20.01", 2},
};

TEST_P(NumEditTest, OutOfRangeValuesAreReportedAndStillWritten)
{
    for (const BoundsCase& c : kBoundsCases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::pair<String, Byte>> reports;
        const bool integer = c.K == Kind::Int;
        auto& edit = MakeEdit(c.K, integer ? "Qty" : "Price", [&](auto& e) {
            if (integer) {
                static_cast<TMoxDbIntEdit&>(e).SetBoundLower(10);
                static_cast<TMoxDbIntEdit&>(e).SetBoundUpper(20);
            } else if (c.K == Kind::Float) {
                static_cast<TMoxDbFloatEdit&>(e).SetBoundLower(0.5);
                static_cast<TMoxDbFloatEdit&>(e).SetBoundUpper(1.5);
            } else {
                static_cast<TMoxDbPercentEdit&>(e).SetBoundLower(10);
                static_cast<TMoxDbPercentEdit&>(e).SetBoundUpper(20);
            }
            e.SetBoundsEnabled(true);
            e.SetOnBoundsError(TMoxBoundsValidationEvent(
                [&](TObject*, const String& Value, Byte Kind) { reports.emplace_back(Value, Kind); }));
        });
        Type(edit, L(c.Typed));
        Tab();
        if (c.Reported == 0) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].second, c.Reported);
            EXPECT_EQ(reports[0].first, edit.GetText());
        }
        // The exit goes on into the record with the value as typed.
        const double typed = StrToFloat(L(c.Typed));
        EXPECT_DOUBLE_EQ(GetField(integer ? "Qty" : "Price").GetAsFloat(),
                         c.K == Kind::Percent ? typed / 100 : typed);
        Discard(edit);
    }
}

TEST_P(NumEditTest, BuiltInBoundsMessageNamesTheBoundAndKeepsTheFocus)
{
    const struct {
        Kind K;
        const char* Typed;
        String Message;
    } cases[] = {
        {Kind::Int, "-5", rsLowerBound + "-2"},
        {Kind::Int, "8", rsUpperBound + "7"},
        {Kind::Float, "8", rsUpperBound + L("7.2500")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        ClearShownDialogs();
        auto& edit = MakeEdit(c.K, c.K == Kind::Int ? "Qty" : "Price", [&](auto& e) {
            if (c.K == Kind::Int) {
                static_cast<TMoxDbIntEdit&>(e).SetBoundLower(-2);
                static_cast<TMoxDbIntEdit&>(e).SetBoundUpper(7);
            } else {
                static_cast<TMoxDbFloatEdit&>(e).SetBoundUpper(7.25);
            }
            e.SetBoundsEnabled(true);
        });
        Type(edit, c.Typed);
        Tab();
        ASSERT_EQ(ShownDialogs().size(), 1u);
        EXPECT_EQ(ShownDialogs()[0].Text, c.Message);
        EXPECT_TRUE(edit.Focused());
        Discard(edit);
    }
}

// ---------------------------------------------------------------- published properties

TEST_P(NumEditTest, FormFileStoresOnlyChangedProperties)
{
    for (Kind k : {Kind::Pos, Kind::Int, Kind::PosFloat, Kind::Float, Kind::Percent}) {
        Owned<TMoxDbBaseNumericEdit> edit(Create(k, nullptr));
        edit->SetName("Fresh");
        const String text = WriteComponentText(edit.get());
        for (const char* name : {"BlankWhenZero", "ColorFont", "ShowPosSign", "ThousandSeparators",
                                 "UseSignToggling", "ZeroPad", "Bound", "TrimTrailingZeroes", "Scale",
                                 "DecimalPlaces", "FullAccuracy", "ForceDecimals", "ShowPercent", "Version"})
            EXPECT_EQ(text.find(name), String::npos) << name << " in\n" << text;
    }

    auto& fresh = MakeEdit(Kind::Percent, "");
    auto& pct = static_cast<TMoxDbPercentEdit&>(fresh);
    pct.SetDataSource(nullptr);
    pct.SetName("Changed");
    pct.SetDecimalPlaces(3);
    pct.SetScaled(false);
    pct.SetShowThousandSeparators(true);
    pct.SetSignToggling(false);
    const String text = WriteComponentText(&pct);
    EXPECT_NE(text.find("ThousandSeparators = sepGrouped"), String::npos) << text;
    EXPECT_EQ(text.find("ShowThousandSeparators"), String::npos) << text;
    pct.Free();

    auto* read = dynamic_cast<TMoxDbPercentEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetDecimalPlaces(), 3);
    EXPECT_FALSE(read->GetScaled());
    EXPECT_EQ(read->GetThousandSeparators(), sepGrouped);
    EXPECT_FALSE(read->GetUseSignToggling());
}

TEST_P(NumEditTest, DesignerShowsTheNameOfAnUnboundEdit)
{
    Owned<TComponent> designer(new TComponent(nullptr));
    designer->SetDesigning(true);
    for (const char* className :
         {"TMoxDbPosEdit", "TMoxDbIntEdit", "TMoxDbPosFloatEdit", "TMoxDbFloatEdit", "TMoxDbPercentEdit"}) {
        SCOPED_TRACE(className);
        const String text = String("object Edit1: ") + className + "\nend\n";
        auto* edit = dynamic_cast<TMoxDbBaseNumericEdit*>(ReadComponentText(text, designer.get()));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetText(), "Edit1");
        edit->Free();
    }
}

TEST_P(NumEditTest, PastedTextThatIsNoNumberIsReportedOnExit)
{
    auto& edit = MakeEdit(Kind::Int, "Qty");
    std::vector<String> refused;
    edit.SetOnConvertError(
        TMoxConvertErrorEvent([&](TObject*, const String& Value) { refused.push_back(Value); }));
    SetClipboardText("12abc");
    Focus(edit);
    Press('V', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "12abc");
    Tab();
    EXPECT_EQ(refused, std::vector<String>{"12abc"});
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 3);
}

TEST_P(NumEditTest, UserCodeThatFreesTheEditEndsEveryPath)
{
    // Each row frees the edit from user code somewhere inside a user's
    // action: an event of the edit, an event of the dataset or the field,
    // or the answer to a message box. The path must stop there.
    using Freer = std::function<void()>;
    struct Case {
        const char* Name;
        Kind K;
        std::function<void(TMoxDbBaseNumericEdit&, Freer)> Hook;
        std::function<void(TMoxDbBaseNumericEdit&)> Act;
    };
    auto typeAtEnd = [](const char* keys) { return [keys](TMoxDbBaseNumericEdit& e) { TypeAtEnd(e, keys); }; };
    auto onKeyUp = [](TMoxDbBaseNumericEdit& e, Freer f) { e.SetOnKeyUp([f](TObject*, Word&, TShiftState) { f(); }); };
    auto onChange = [](TMoxDbBaseNumericEdit& e, Freer f) { e.SetOnChange([f](TObject*) { f(); }); };
    auto beforeEdit = [this](TMoxDbBaseNumericEdit&, Freer f) {
        GetDataSet().SetBeforeEdit([f](TDataSet*) { f(); });
    };
    const Case cases[] = {
        {"OnKeyUp after a digit", Kind::Int, onKeyUp, typeAtEnd("5")},
        {"OnKeyUp with live grouping", Kind::Float,
         [&](TMoxDbBaseNumericEdit& e, Freer f) {
             e.SetThousandSeparators(sepLive);
             onKeyUp(e, f);
         },
         typeAtEnd("5")},
        {"OnKeyDown", Kind::Int,
         [](TMoxDbBaseNumericEdit& e, Freer f) { e.SetOnKeyDown([f](TObject*, Word&, TShiftState) { f(); }); },
         typeAtEnd("5")},
        {"OnKeyPress on a sign key", Kind::Int,
         [](TMoxDbBaseNumericEdit& e, Freer f) { e.SetOnKeyPress([f](TObject*, char&) { f(); }); }, typeAtEnd("-")},
        {"OnChange while a digit is typed", Kind::Int, onChange, typeAtEnd("7")},
        {"OnChange while a sign key redisplays", Kind::Float, onChange, typeAtEnd("-")},
        {"OnChange while leaving reformats", Kind::Float, onChange,
         [](TMoxDbBaseNumericEdit& e) {
             const TNotifyEvent handler = e.GetOnChange();
             e.SetOnChange({});
             Focus(e);
             Type(e, L("2.5"));
             e.SetOnChange(handler);
             Tab();
         }},
        {"OnChange while Esc shows the field again", Kind::Int, onChange,
         [](TMoxDbBaseNumericEdit& e) {
             const TNotifyEvent handler = e.GetOnChange();
             e.SetOnChange({});
             TypeAtEnd(e, "5");
             e.SetOnChange(handler);
             Press(VK_ESCAPE);
         }},
        {"BeforeEdit on a digit", Kind::Int, beforeEdit, typeAtEnd("5")},
        {"BeforeEdit on a sign key", Kind::Int, beforeEdit, typeAtEnd("-")},
        {"BeforeEdit on the decimal separator", Kind::Float, beforeEdit,
         [](TMoxDbBaseNumericEdit& e) {
             Focus(e);
             Press(VK_HOME);
             Press(VK_END, {ssShift});
             Type(L("."));
         }},
        {"BeforeEdit on Ctrl+N", Kind::Int, beforeEdit,
         [](TMoxDbBaseNumericEdit& e) {
             Focus(e);
             Press('N', {ssCtrl});
         }},
        {"BeforeEdit on a paste", Kind::Int, beforeEdit,
         [](TMoxDbBaseNumericEdit& e) {
             SetClipboardText("42");
             Focus(e);
             Press('V', {ssCtrl});
         }},
        {"BeforeEdit from a value setter", Kind::Int, beforeEdit,
         [](TMoxDbBaseNumericEdit& e) { e.SetInt64Value(9); }},
        {"the answer to the bounds message", Kind::Int,
         [](TMoxDbBaseNumericEdit& e, Freer f) {
             e.SetBoundsEnabled(true);
             SetDialogHandler([f](const TShownDialog&) {
                 f();
                 return mrOk;
             });
         },
         [](TMoxDbBaseNumericEdit& e) {
             TypeAtEnd(e, "5");
             Tab();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxDbBaseNumericEdit* edit = &MakeEdit(c.K, c.K == Kind::Int ? "Qty" : "Price");
        TMoxDbBaseNumericEdit& target = *edit;
        c.Hook(target, [&edit] { FreeAndNil(edit); });
        c.Act(target);
        EXPECT_EQ(edit, nullptr);
        SetDialogHandler({});
        GetDataSet().SetBeforeEdit({});
        if (edit)
            edit->Free();
        DiscardOther();
    }
}

TEST_P(NumEditTest, FreshEditsShowZero)
{
    const struct {
        Kind K;
        const char* Shown;
    } cases[] = {{Kind::Pos, "0"}, {Kind::Int, "0"}, {Kind::PosFloat, "0.0000"}, {Kind::Float, "0.0000"},
                 {Kind::Percent, "0.00"}};
    for (const auto& c : cases) {
        Owned<TMoxDbBaseNumericEdit> edit(Create(c.K, nullptr));
        EXPECT_EQ(edit->GetText(), L(c.Shown));
    }
}

}  // namespace
}  // namespace moxlyr
