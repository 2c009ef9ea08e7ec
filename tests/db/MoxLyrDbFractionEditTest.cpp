// The data-aware fraction edit driven as a user drives it, in a locale with
// a decimal point and one with a decimal comma: what is typed, what the
// edit shows, and what the float field (or, with DataFieldExpr, the string
// field) holds once the focus has left.
#include "db/MoxLyrDbFractionEdit.h"

#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "tests/db/LocaleFormFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class FractEditTest : public LocaleFormFixture {
protected:
    void StoreField(const String& Name, const Variant& Value)
    {
        GetDataSet().Edit();
        GetField(Name).SetAsVariant(Value);
        GetDataSet().Post();
    }

    // An edit configured before it is bound (DataFieldExpr decides which
    // field type it takes), and a plain edit after it to tab to.
    TMoxDbFractEdit& MakeEdit(const String& Field, const std::function<void(TMoxDbFractEdit&)>& Configure = {})
    {
        auto& edit = AddControl<TMoxDbFractEdit>("Fract");
        if (Configure)
            Configure(edit);
        edit.SetDataField(Field);
        FOther = &AddEdit("Other");
        return edit;
    }

    // Ends one row of a table: the record's changes are dropped and both
    // edits go.
    void Discard(TMoxDbFractEdit& Edit)
    {
        GetDataSet().Cancel();
        Edit.Free();
        FreeAndNil(FOther);
    }

    // Types Keys over the whole text and tabs away.
    static void Retype(TMoxDbFractEdit& Edit, const String& Keys)
    {
        Focus(Edit);
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(L(Keys));
        Tab();
    }

private:
    TEdit* FOther = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Locales, FractEditTest, ::testing::Values("en-US", "de-DE"), LocaleTestName);

const auto Expr = [](TMoxDbFractEdit& e) { e.SetDataFieldExpr(true); };

// ---------------------------------------------------------------- typing

TEST_P(FractEditTest, TypedValuesShowAsFractionsAndStoreTheirFloat)
{
    struct Case {
        const char* Name;
        const char* Typed;
        const char* Shown;  // after leaving
        double Stored;
    };
    const Case cases[] = {
        {"DecimalBecomesItsFraction", "1.75", "1 3/4", 1.75},
        {"MixedFraction", "2 1/3", "2 1/3", 7.0 / 3},
        {"ImproperFractionAsTyped", "7/4", "7/4", 1.75},
        {"NegativeFraction", "-3/4", "-3/4", -0.75},
        {"BlanksAroundTheParts", " 1  1/2 ", " 1  1/2 ", 1.5},
        {"ThousandsInTheWholeNumber", "1,234 1/2", "1,234 1/2", 1234.5},
    };
    auto& edit = MakeEdit("Price");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Retype(edit, c.Typed);
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_EQ(edit.GetText(), L(c.Shown));
        EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), c.Stored);
    }
    // The fraction and its text are the sibling's forms of the float.
    Retype(edit, "1.75");
    const TMoxMixedFraction f = edit.GetFraction();
    EXPECT_EQ(f.WholePart, 1);
    EXPECT_EQ(f.Numerator, 3);
    EXPECT_EQ(f.Denominator, 4);
    EXPECT_EQ(edit.GetExpression(), "1 3/4");
    // Shown as a decimal, the same typing shows the float.
    edit.SetFractionDisplay(fdDecimal);
    Retype(edit, "2 1/4");
    EXPECT_EQ(edit.GetText(), L("2.2500"));
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 2.25);
}

TEST_P(FractEditTest, ExpressionModeStoresTheTypedExpression)
{
    auto& edit = MakeEdit("City", Expr);
    Retype(edit, "2 1/3");
    EXPECT_EQ(GetField("City").GetAsString(), "2 1/3");
    EXPECT_EQ(edit.GetFloatValue(), 7.0L / 3);
    // A typed decimal is stored as its fraction.
    Retype(edit, "0.125");
    EXPECT_EQ(GetField("City").GetAsString(), "1/8");
    EXPECT_EQ(edit.GetText(), "1/8");
}

TEST_P(FractEditTest, MalformedExpressionsAreConversionErrorsOnExitOnly)
{
    struct Case {
        const char* Name;
        const char* Typed;
    };
    const Case cases[] = {
        {"DoubleSlash", "1//2"},
        {"ZeroDenominator", "3/0"},
        {"HalfTypedFraction", "2 1/"},
        {"SignAlone", "-"},
        {"TwoDecimalSeparators", "1.2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool expression : {false, true}) {
            SCOPED_TRACE(expression ? "expression" : "float");
            const String field = expression ? "City" : "Price";
            auto& edit = MakeEdit(field, [&](auto& e) { e.SetDataFieldExpr(expression); });
            const String before = GetField(field).GetAsString();
            const int32_t handled = Application->GetHandledExceptionCount();
            ClearShownDialogs();
            Focus(edit);
            Press(VK_HOME);
            Press(VK_END, {ssShift});
            Type(L(c.Typed));
            // Typing holds the text without a word.
            EXPECT_EQ(Application->GetHandledExceptionCount(), handled);
            EXPECT_TRUE(ShownDialogs().empty());
            EXPECT_EQ(edit.GetText(), L(c.Typed));
            // Leaving reports it once; the focus and the record stay.
            Tab();
            EXPECT_EQ(Application->GetHandledExceptionCount(), handled + 1);
            EXPECT_EQ(LastHandledMessage(), "'" + L(c.Typed) + "' is not a valid fraction");
            EXPECT_EQ(GetForm().GetActiveControl(), &edit);
            EXPECT_EQ(GetField(field).GetAsString(), before);
            Discard(edit);
        }
    }
}

TEST_P(FractEditTest, NumbersNoFractionHoldsAreConversionErrors)
{
    auto& edit = MakeEdit("Price");
    Retype(edit, "99999999999999999999.5");
    EXPECT_EQ(LastHandledMessage(), "'" + L("99999999999999999999.5") + "' is outside the range of a fraction");
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 2.5);
    EXPECT_THROW(edit.SetFloatValue(1e30L), EConvertError);
}

// ---------------------------------------------------------------- display

TEST_P(FractEditTest, FullAccuracyKeepsTheFieldsDigitsUntilTheShownTextIsEdited)
{
    struct Case {
        const char* Name;
        TMoxFractionDisplay Display;
        bool FullAccuracy;
        double Field;
        const char* Shown;
        const char* Keys;  // typed at the end; "" leaves the text alone
        Extended Value;    // held once the focus has left
    };
    const Case cases[] = {
        {"DecimalUntouchedKeepsEveryDigit", fdDecimal, true, 1.0 / 3, "0.3333", "", 1.0 / 3},
        {"DecimalWithoutFullAccuracyIsTheShownOne", fdDecimal, false, 1.0 / 3, "0.3333", "", 0.3333L},
        {"DecimalEditedIsTheTypedOne", fdDecimal, true, 1.0 / 3, "0.3333", "\b7", 0.3337L},
        // Within 9 decimals, 0.1234567901 is 10/81 (0.123456790123...).
        {"FractionUntouchedKeepsEveryDigit", fdFraction, true, 0.1234567901, "10/81", "", 0.1234567901},
        {"FractionWithoutFullAccuracyIsTheShownOne", fdFraction, false, 0.1234567901, "10/81", "", 10.0L / 81},
        {"FractionEditedIsTheTypedOne", fdFraction, true, 0.1234567901, "10/81", "\b2", 10.0L / 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreField("Price", c.Field);
        auto& edit = MakeEdit("Price", [&](auto& e) {
            e.SetFractionDisplay(c.Display);
            e.SetFullAccuracy(c.FullAccuracy);
        });
        EXPECT_EQ(edit.GetText(), L(c.Shown));
        Focus(edit);
        Press(VK_END);
        Type(L(c.Keys));
        Tab();
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_EQ(edit.GetFloatValue(), c.Value);
        if (*c.Keys) {
            GetDataSet().Post();
            EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), static_cast<double>(c.Value));
        }
        Discard(edit);
    }
}

TEST_P(FractEditTest, NegativeFractionsShowInTheNegativeFontColour)
{
    StoreField("Price", -0.75);
    auto& edit = MakeEdit("Price", [](auto& e) {
        e.SetColorFontNeg(clRed);
        e.SetColorFontPos(clNavy);
    });
    EXPECT_EQ(edit.GetText(), "-3/4");
    EXPECT_EQ(edit.GetFont()->GetColor(), clRed);
    Retype(edit, "1/2");
    EXPECT_EQ(edit.GetFont()->GetColor(), clNavy);
    Retype(edit, "-1 1/2");
    EXPECT_EQ(edit.GetFont()->GetColor(), clRed);
}

TEST_P(FractEditTest, DecimalsFractDerivesTheFractionAgainAtOnce)
{
    StoreField("Price", 3.14159265358979);
    auto& edit = MakeEdit("Price");
    edit.SetDecimalsFract(2);
    EXPECT_EQ(edit.GetText(), "3 1/7");
    edit.SetDecimalsFract(4);
    EXPECT_EQ(edit.GetText(), "3 16/113");
    EXPECT_EQ(edit.GetFraction().Denominator, 113);
    // The float is the field's still; only its fraction was found again.
    EXPECT_EQ(edit.GetFloatValue(), static_cast<Extended>(3.14159265358979));
}

TEST_P(FractEditTest, BlankWhenZeroShowsNothingButIsNoNull)
{
    StoreField("Price", 0.0);
    auto& edit = MakeEdit("Price", [](auto& e) { e.SetBlankWhenZero(true); });
    EXPECT_EQ(edit.GetText(), "");
    EXPECT_FALSE(edit.GetIsNull());
    edit.SetFractionDisplay(fdDecimal);
    EXPECT_EQ(edit.GetText(), "");
    Retype(edit, "1/4");
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 0.25);
}

// ---------------------------------------------------------------- the field

TEST_P(FractEditTest, NullsShowTheNullTextAndStayNullWhenLeft)
{
    for (bool expression : {false, true}) {
        SCOPED_TRACE(expression ? "expression" : "float");
        const String field = expression ? "City" : "Price";
        auto& edit = MakeEdit(field, [&](auto& e) { e.SetDataFieldExpr(expression); });
        GetDataSet().Last();  // Bob: both fields null
        EXPECT_EQ(edit.GetText(), MoxNullStr);
        EXPECT_TRUE(edit.GetIsNull());
        // Ctrl+N clears the field; leaving writes no zero over the null.
        GetDataSet().First();
        Focus(edit);
        Press('N', {ssCtrl});
        EXPECT_TRUE(GetField(field).GetIsNull());
        Tab();
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_TRUE(GetField(field).GetIsNull());
        // A null text shown anew marks the record changed; the record is
        // written, and the null stays a null (not 0, not an empty text).
        Focus(edit);
        edit.SetNullStr("(none)");
        EXPECT_EQ(edit.GetText(), "(none)");
        Tab();
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_TRUE(GetField(field).GetIsNull());
        Discard(edit);
    }
}

TEST_P(FractEditTest, WrongFieldTypesAreRefusedInEachMode)
{
    auto& edit = MakeEdit("");
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { edit.SetDataField("City"); }, rsFloatOnly));
    edit.SetDataField("Price");
    // Switching the mode reads the field again, in the new mode.
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { edit.SetDataFieldExpr(true); }, rsStringOnly));
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { edit.SetDataField("Price"); }, rsStringOnly));
    edit.SetDataField("City");
    EXPECT_EQ(edit.GetText(), "Paris");
}

TEST_P(FractEditTest, StringFieldsAreReadAsExpressionsAndUnreadableTextsKept)
{
    for (bool fullAccuracy : {true, false}) {
        SCOPED_TRACE(fullAccuracy ? "full accuracy" : "shown value");
        StoreField("City", "4/8");
        auto& edit = MakeEdit("City", [&](auto& e) {
            e.SetDataFieldExpr(true);
            e.SetFullAccuracy(fullAccuracy);
        });
        EXPECT_EQ(edit.GetText(), "4/8");
        EXPECT_EQ(edit.GetFloatValue(), 0.5L);
        // A text that is no fraction shows as it is, without a word.
        StoreField("City", "Paris");
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_EQ(edit.GetText(), "Paris");
        EXPECT_EQ(edit.GetFloatValue(), 0.0L);
        // Leaving it untouched keeps it when the shown text is the value;
        // otherwise it is reported as any text the edit cannot read.
        Focus(edit);
        Tab();
        if (fullAccuracy)
            EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        else
            EXPECT_EQ(LastHandledMessage(), "'Paris' is not a valid fraction");
        EXPECT_EQ(GetField("City").GetAsString(), "Paris");
        Retype(edit, "1/2");
        EXPECT_EQ(GetField("City").GetAsString(), "1/2");
        Discard(edit);
        ClearLastHandledException();
    }
}

TEST_P(FractEditTest, ProgramValuesAndArithmeticEditTheRecord)
{
    auto& edit = MakeEdit("Price");
    edit.SetFraction(MakeMixedFraction(1, 2));
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetText(), "1/2");
    edit.Add(MakeMixedFraction(1, 4));
    EXPECT_EQ(edit.GetText(), "3/4");
    edit.Multiply(MakeMixedFraction(2, 1));
    EXPECT_EQ(edit.GetText(), "1 1/2");
    edit.Invert();
    EXPECT_EQ(edit.GetText(), "2/3");
    edit.SetExpression("6/8");
    edit.Reduce();
    EXPECT_EQ(edit.GetText(), "3/4");
    EXPECT_THROW(edit.SetExpression("1//2"), EConvertError);
    EXPECT_EQ(edit.GetText(), "3/4");
    edit.SetFloatValue(0.2L);
    EXPECT_EQ(edit.GetText(), "1/5");
    GetDataSet().Post();
    EXPECT_DOUBLE_EQ(GetField("Price").GetAsFloat(), 0.2);
}

TEST_P(FractEditTest, BoundsAreCheckedOnTheFloat)
{
    struct Case {
        const char* Name;
        const char* Typed;
        Byte Kind;
    };
    const Case cases[] = {
        {"AtTheLowerBound", "-1/2", TMoxDbFractEdit::BoundOk},
        {"Below", "-3/4", TMoxDbFractEdit::BoundBelow},
        {"AtTheUpperBound", "10", TMoxDbFractEdit::BoundOk},
        {"Above", "10 1/8", TMoxDbFractEdit::BoundAbove},
    };
    std::vector<std::pair<String, Byte>> reports;
    auto& edit = MakeEdit("Price", [&](auto& e) {
        e.SetBoundsEnabled(true);
        e.SetBoundLower(-0.5);
        e.SetBoundUpper(10);
        e.SetOnBoundsError([&](TObject*, const String& Text, Byte Kind) { reports.emplace_back(Text, Kind); });
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        reports.clear();
        Retype(edit, c.Typed);
        if (c.Kind == TMoxDbFractEdit::BoundOk) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].first, c.Typed);
            EXPECT_EQ(reports[0].second, c.Kind);
        }
    }
    // Without a handler the message names the bound, in the shown decimals.
    edit.SetOnBoundsError({});
    edit.SetDecimals(2);
    Retype(edit, "-1");
    ASSERT_FALSE(ShownDialogs().empty());
    EXPECT_NE(ShownDialogs().back().Text.find(L("-0.50")), String::npos) << ShownDialogs().back().Text;
}

// ---------------------------------------------------------------- form files

TEST_P(FractEditTest, FormFileRoundTripsTheChangedProperties)
{
    Owned<TMoxDbFractEdit> fresh(new TMoxDbFractEdit(nullptr));
    fresh->SetName("Fresh");
    const String freshText = WriteComponentText(fresh.get());
    for (const char* name : {"DataFieldExpr", "FullAccuracy", "BlankWhenZero", "FractionDisplay", "DecimalPlaces",
                             "DecimalsFract", "ColorFont", "Version"})
        EXPECT_EQ(freshText.find(name), String::npos) << name << " in\n" << freshText;
    // The bounds are always written.
    EXPECT_NE(freshText.find("BoundLower = 0"), String::npos) << freshText;

    Owned<TMoxDbFractEdit> changed(new TMoxDbFractEdit(nullptr));
    changed->SetName("Changed");
    changed->SetDataFieldExpr(true);
    changed->SetFullAccuracy(false);
    changed->SetBlankWhenZero(true);
    changed->SetFractionDisplay(fdDecimal);
    changed->SetBoundLower(-1.5);
    changed->SetBoundUpper(99.25);
    changed->SetDecimals(2);
    changed->SetDecimalsFract(5);
    changed->SetColorFontNeg(clRed);
    const String text = WriteComponentText(changed.get());
    auto* read = dynamic_cast<TMoxDbFractEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_TRUE(read->GetDataFieldExpr());
    EXPECT_FALSE(read->GetFullAccuracy());
    EXPECT_TRUE(read->GetBlankWhenZero());
    EXPECT_EQ(read->GetFractionDisplay(), fdDecimal);
    EXPECT_EQ(read->GetBoundLower(), -1.5L);
    EXPECT_EQ(read->GetBoundUpper(), 99.25L);
    EXPECT_EQ(read->GetDecimalPlaces(), 2);
    EXPECT_EQ(read->GetDecimalsFract(), 5);
    EXPECT_EQ(read->GetColorFontNeg(), clRed);
    EXPECT_EQ(WriteComponentText(read), text);
}

TEST_P(FractEditTest, DesignerShowsTheNameOfAnUnboundEdit)
{
    Owned<TComponent> designer(new TComponent(nullptr));
    designer->SetDesigning(true);
    auto* edit = dynamic_cast<TMoxDbFractEdit*>(ReadComponentText("object Fract1: TMoxDbFractEdit\nend\n", designer.get()));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "Fract1");
    edit->Free();
}

}  // namespace
}  // namespace moxlyr
