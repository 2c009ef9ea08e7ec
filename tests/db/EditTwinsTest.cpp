// Every edit family twice: the plain edit of the sibling package and its
// data-aware twin are typed into the same way, and both must show the same
// text afterwards and hold the same value (the data-aware one in its field).
#include "db/MoxLyrDbComplexEdit.h"
#include "db/MoxLyrDbCurrEdit.h"
#include "db/MoxLyrDbEdit.h"
#include "db/MoxLyrDbFractionEdit.h"
#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxComplexEdit.h"
#include "sibling/MoxCurrEdit.h"
#include "sibling/MoxEdit.h"
#include "sibling/MoxFractEdit.h"
#include "sibling/MoxNumEdit.h"
#include "vcl/rtl/SysUtils.h"
#include "tests/db/LocaleFormFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class EditTwinsTest : public LocaleFormFixture {
public:
    template <class E>
    E& AddPlain() { return AddControl<E>("Plain"); }
    // Bound to the fixture's data source; the field comes after the setup.
    template <class E>
    E& AddBound() { return AddControl<E>("Bound"); }
    void CancelRecord() { GetDataSet().Cancel(); }
    // Types Keys over the whole text of Edit and tabs away; Edit is freed
    // afterwards and the record's changes dropped. Returns the text shown
    // once the focus has left, and gives Read the edit before it goes.
    template <class E>
    String TypeAndLeave(E* Edit, const String& Keys, const std::function<void(E&)>& Read, bool Localized = true)
    {
        TEdit& next = AddEdit("Next");  // somewhere to tab to
        ReplaceText(*Edit, Localized ? L(Keys) : Keys);
        Tab();
        EXPECT_NE(GetForm().GetActiveControl(), Edit) << LastHandledMessage();
        const String shown = Edit->GetText();
        Read(*Edit);
        Edit->Free();
        next.Free();
        return shown;
    }

};

INSTANTIATE_TEST_SUITE_P(Locales, EditTwinsTest, ::testing::Values("en-US", "de-DE"), LocaleTestName);

const auto NoSetup = [](auto&) {};

TEST_P(EditTwinsTest, TextEditsTidyTheTypedTextAlike)
{
    struct Case {
        const char* Name;
        std::function<void(TMoxLyrEdit&)> PlainSetup;
        std::function<void(TMoxLyrDbEdit&)> DbSetup;
        const char* Typed;
        const char* Shown;
    };
    const auto leading = [](auto& e) { e.SetTrimLeading(true); };
    const auto proper = [](auto& e) { e.SetProperAdjust(true); };
    const Case cases[] = {
        {"TrailingBlanksGo", NoSetup, NoSetup, "abc  ", "abc"},
        {"LeadingBlanksStay", NoSetup, NoSetup, "  abc", "  abc"},
        {"LeadingBlanksGoWhenAsked", leading, leading, "  abc ", "abc"},
        {"ProperCase", proper, proper, "o'neil-smith", "O'neil-Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* plain = &AddControl<TMoxLyrEdit>("Plain");
        auto* db = &AddControl<TMoxLyrDbEdit>("Bound", "City");
        c.PlainSetup(*plain);
        c.DbSetup(*db);
        const String plainShown = TypeAndLeave<TMoxLyrEdit>(plain, c.Typed, [](TMoxLyrEdit&) {});
        String stored;
        const String dbShown =
            TypeAndLeave<TMoxLyrDbEdit>(db, c.Typed, [&](TMoxLyrDbEdit& e) { stored = e.GetField()->GetAsString(); });
        GetDataSet().Cancel();
        EXPECT_EQ(plainShown, c.Shown);
        EXPECT_EQ(dbShown, c.Shown);
        EXPECT_EQ(stored, c.Shown);
    }
}

TEST_P(EditTwinsTest, IntegerEditsShowAndHoldTheSameValue)
{
    struct Case {
        const char* Name;
        bool Signed;
        std::function<void(TMoxBaseNumericEdit&)> PlainSetup;
        std::function<void(TMoxDbBaseNumericEdit&)> DbSetup;
        const char* Typed;
        const char* Shown;
        Int64 Value;
    };
    const auto grouped = [](auto& e) { e.SetThousandSeparators(sepGrouped); };
    const auto live = [](auto& e) { e.SetThousandSeparators(sepLive); };
    const auto padded = [](auto& e) {
        e.SetMaxLength(6);
        e.SetZeroPad(true);
    };
    const auto plusSign = [](auto& e) { e.SetShowPosSign(true); };
    const auto noToggle = [](auto& e) { e.SetSignToggling(false); };
    const Case cases[] = {
        {"Plain", true, NoSetup, NoSetup, "1234", "1234", 1234},
        {"Grouped", true, grouped, grouped, "1234567", "1,234,567", 1234567},
        {"GroupedWhileTyping", true, live, live, "12345", "12,345", 12345},
        {"MinusTogglesTheSign", true, NoSetup, NoSetup, "25-", "-25", -25},
        {"MinusTwiceTogglesBack", true, NoSetup, NoSetup, "25--", "25", 25},
        {"MinusWithoutTogglingOnlyNegates", true, noToggle, noToggle, "25--", "-25", -25},
        {"PlusShowsTheSign", true, plusSign, plusSign, "7", "+7", 7},
        {"ZeroPadded", true, padded, padded, "42", "000042", 42},
        {"ZeroPaddedNegative", true, padded, padded, "42-", "-00042", -42},
        {"PositiveRefusesMinus", false, NoSetup, NoSetup, "2-5", "25", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxBaseNumericEdit* plain =
            c.Signed ? &AddControl<TMoxIntEdit>("Plain") : &AddControl<TMoxPosEdit>("Plain");
        TMoxDbBaseNumericEdit* db =
            c.Signed ? &AddControl<TMoxDbIntEdit>("Bound") : &AddControl<TMoxDbPosEdit>("Bound");
        c.PlainSetup(*plain);
        c.DbSetup(*db);
        db->SetDataField("Qty");
        Int64 held = 0;
        Int64 stored = 0;
        const String plainShown =
            TypeAndLeave<TMoxBaseNumericEdit>(plain, c.Typed, [&](auto& e) { held = e.GetInt64Value(); });
        const String dbShown = TypeAndLeave<TMoxDbBaseNumericEdit>(
            db, c.Typed, [&](auto& e) { stored = e.GetField()->GetAsInteger(); });
        GetDataSet().Cancel();
        EXPECT_EQ(plainShown, L(c.Shown));
        EXPECT_EQ(dbShown, L(c.Shown));
        EXPECT_EQ(held, c.Value);
        EXPECT_EQ(stored, c.Value);
    }
}

TEST_P(EditTwinsTest, FloatAndPercentEditsShowAndHoldTheSameValue)
{
    enum class Kind { PosFloat, Float, Percent };
    struct Case {
        const char* Name;
        Kind K;
        std::function<void(TMoxBaseNumericEdit&)> PlainSetup;
        std::function<void(TMoxDbBaseNumericEdit&)> DbSetup;
        const char* Typed;
        const char* Shown;
        double Value;
    };
    const auto twoPlaces = [](auto& e) { e.SetDecimalPlaces(2); };
    const auto grouped = [](auto& e) {
        e.SetThousandSeparators(sepLive);
        e.SetDecimalPlaces(2);
    };
    const auto forced = [](auto& e) {
        e.SetDecimalPlaces(2);
        e.SetForceDecimals(true);
    };
    const auto trimmed = [](auto& e) {
        if (auto* f = dynamic_cast<TMoxPosFloatEdit*>(&e))
            f->SetTrimTrailingZeroes(true);
        if (auto* f = dynamic_cast<TMoxDbPosFloatEdit*>(&e))
            f->SetTrimTrailingZeroes(true);
    };
    const auto scaled = [](auto& e) {
        if (auto* f = dynamic_cast<TMoxPosFloatEdit*>(&e))
            f->SetScale(1000);
        if (auto* f = dynamic_cast<TMoxDbPosFloatEdit*>(&e))
            f->SetScale(1000);
    };
    const auto percentSign = [](auto& e) {
        if (auto* p = dynamic_cast<TMoxPercentEdit*>(&e))
            p->SetShowPercent(true);
        if (auto* p = dynamic_cast<TMoxDbPercentEdit*>(&e))
            p->SetShowPercent(true);
    };
    const Case cases[] = {
        {"FourDecimals", Kind::Float, NoSetup, NoSetup, "2.5", "2.5000", 2.5},
        {"ShownValueIsTheValue", Kind::Float, twoPlaces, twoPlaces, "2.675", "2.68", 2.68},
        {"GroupedWhileTyping", Kind::Float, grouped, grouped, "1234567.5", "1,234,567.50", 1234567.5},
        {"ForcedDecimalsDropTheThird", Kind::Float, forced, forced, "1.239", "1.23", 1.23},
        {"SecondSeparatorRefused", Kind::Float, twoPlaces, twoPlaces, "1.2.3", "1.23", 1.23},
        {"MinusNegates", Kind::Float, twoPlaces, twoPlaces, "3.5-", "-3.50", -3.5},
        {"PositiveRefusesMinus", Kind::PosFloat, twoPlaces, twoPlaces, "-3.5", "3.50", 3.5},
        {"TrailingZeroesTrimmed", Kind::Float, trimmed, trimmed, "2.50", "2.5", 2.5},
        {"ScaleDividesTheShownValue", Kind::Float, scaled, scaled, "2.5", "2.5000", 2500},
        {"PercentHeldAsAHundredth", Kind::Percent, NoSetup, NoSetup, "12.5", "12.50", 0.125},
        {"PercentWithItsSign", Kind::Percent, percentSign, percentSign, "12.5", "12.50%", 0.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxBaseNumericEdit* plain = c.K == Kind::Percent  ? &AddControl<TMoxPercentEdit>("Plain")
                                     : c.K == Kind::Float ? static_cast<TMoxBaseNumericEdit*>(&AddControl<TMoxFloatEdit>("Plain"))
                                                          : &AddControl<TMoxPosFloatEdit>("Plain");
        TMoxDbBaseNumericEdit* db = c.K == Kind::Percent  ? &AddControl<TMoxDbPercentEdit>("Bound")
                                    : c.K == Kind::Float ? static_cast<TMoxDbBaseNumericEdit*>(&AddControl<TMoxDbFloatEdit>("Bound"))
                                                         : &AddControl<TMoxDbPosFloatEdit>("Bound");
        c.PlainSetup(*plain);
        c.DbSetup(*db);
        db->SetDataField("Price");
        Extended held = 0;
        double stored = 0;
        const String plainShown =
            TypeAndLeave<TMoxBaseNumericEdit>(plain, c.Typed, [&](auto& e) { held = e.GetFloatValue(); });
        const String dbShown = TypeAndLeave<TMoxDbBaseNumericEdit>(
            db, c.Typed, [&](auto& e) { stored = e.GetField()->GetAsFloat(); });
        GetDataSet().Cancel();
        EXPECT_EQ(plainShown, L(c.Shown));
        EXPECT_EQ(dbShown, L(c.Shown));
        EXPECT_DOUBLE_EQ(static_cast<double>(held), c.Value);
        EXPECT_DOUBLE_EQ(stored, c.Value);
    }
}

// Runs a plain edit and its twin bound to Field through the same typed
// text: both show Shown afterwards, and the plain edit's value and the
// field's are the same.
template <class Plain, class Db, class Setup, class PlainValue, class FieldValue>
void ExpectTwinsAlike(EditTwinsTest& Test, const String& Field, const Setup& Configure, const String& Typed,
                      const String& Shown, const PlainValue& ReadPlain, const FieldValue& ReadField,
                      bool Localized = true)
{
    auto* plain = &Test.AddPlain<Plain>();
    auto* db = &Test.AddBound<Db>();
    Configure(*plain);
    Configure(*db);
    db->SetDataField(Field);
    decltype(ReadPlain(*plain)) held{};
    decltype(ReadField(*db->GetField())) stored{};
    const String plainShown =
        Test.TypeAndLeave<Plain>(plain, Typed, [&](Plain& e) { held = ReadPlain(e); }, Localized);
    const String dbShown =
        Test.TypeAndLeave<Db>(db, Typed, [&](Db& e) { stored = ReadField(*e.GetField()); }, Localized);
    Test.CancelRecord();
    EXPECT_EQ(plainShown, Shown);
    EXPECT_EQ(dbShown, Shown);
    EXPECT_EQ(held, stored);
}

TEST_P(EditTwinsTest, ScientificEditsShowAndHoldTheSameValue)
{
    const auto range = [](auto& e) { e.SetSciRange(true); };
    const struct {
        const char* Name;
        std::function<void(TMoxSciFloatEdit&)> PlainSetup;
        std::function<void(TMoxDbSciFloatEdit&)> DbSetup;
        const char* Typed;
        const char* Shown;
    } cases[] = {
        {"Scientific", NoSetup, NoSetup, "1234.5", "1.2345E+03"},
        {"FixedInRange", range, range, "1234.5", "1234.5000"},
        {"NegativeExponent", NoSetup, NoSetup, "-2.5e-3", "-2.5000E-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* plain = &AddPlain<TMoxSciFloatEdit>();
        auto* db = &AddBound<TMoxDbSciFloatEdit>();
        c.PlainSetup(*plain);
        c.DbSetup(*db);
        db->SetDataField("Price");
        Extended held = 0;
        double stored = 0;
        const String plainShown = TypeAndLeave<TMoxSciFloatEdit>(plain, c.Typed, [&](auto& e) { held = e.GetValue(); });
        const String dbShown =
            TypeAndLeave<TMoxDbSciFloatEdit>(db, c.Typed, [&](auto& e) { stored = e.GetField()->GetAsFloat(); });
        CancelRecord();
        EXPECT_EQ(plainShown, L(c.Shown));
        EXPECT_EQ(dbShown, L(c.Shown));
        EXPECT_DOUBLE_EQ(static_cast<double>(held), stored);
    }
}

TEST_P(EditTwinsTest, IPAndHexEditsShowAndHoldTheSameValue)
{
    const auto asField = [](const TField& f) { return static_cast<Cardinal>(f.GetAsInteger()); };
    for (const char* typed : {"0.0.0.0", "255.255.255.255", "192.168.1.1"}) {
        SCOPED_TRACE(typed);
        ExpectTwinsAlike<TMoxIPEdit, TMoxDbIPEdit>(
            *this, "Qty", NoSetup, typed, typed, [](TMoxIPEdit& e) { return e.GetValue(); }, asField, false);
    }
    const auto unpadded = [](auto& e) { e.SetZeroPad(false); };
    ExpectTwinsAlike<TMoxHexEdit, TMoxDbHexEdit>(
        *this, "Qty", NoSetup, "ff", "000000FF", [](TMoxHexEdit& e) { return e.GetAsLongWord(); }, asField, false);
    ExpectTwinsAlike<TMoxHexEdit, TMoxDbHexEdit>(
        *this, "Qty", unpadded, "80000000", "80000000", [](TMoxHexEdit& e) { return e.GetAsLongWord(); }, asField,
        false);
}

TEST_P(EditTwinsTest, CurrencyEditsShowAndHoldTheSameAmount)
{
    const bool english = String(GetParam()) == "en-US";
    const auto locale = [](auto& e) { e.SetFormatType(cftLocale); };
    const auto custom = [](auto& e) {
        e.SetFormatType(cftCustom);
        e.SetCurrencyStr("EUR");
        e.SetNegativeFormat(nfParenNumSpaceSym);
    };
    const auto grouped = [](auto& e) { e.SetThousandSeparators(sepLive); };
    const auto scaled = [](auto& e) { e.SetScale(1000); };
    const struct {
        const char* Name;
        std::function<void(TMoxBaseCurrEdit&)> PlainSetup;
        std::function<void(TMoxDbBaseCurrEdit&)> DbSetup;
        const char* Typed;
        String Shown;
    } cases[] = {
        {"NoSymbol", NoSetup, NoSetup, "-12.5", L("-12.50")},
        {"LocaleSymbol", locale, locale, "12.5", english ? "$12.50" : "12,50 \x80"},
        {"CustomNegative", custom, custom, "-12.5", english ? "(12.50 EUR)" : "(12,50 EUR)"},
        {"GroupedWhileTyping", grouped, grouped, "123456.789", L("123,456.79")},
        {"Scaled", scaled, scaled, "2.5", L("2.50")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The 32-bit fixed point in an integer field.
        {
            auto* plain = &AddPlain<TMoxCurrEdit>();
            auto* db = &AddBound<TMoxDbCurrEdit>();
            c.PlainSetup(*plain);
            c.DbSetup(*db);
            db->SetDataField("Qty");
            TMoxCurrency held;
            Integer stored = 0;
            const String plainShown = TypeAndLeave<TMoxCurrEdit>(plain, c.Typed, [&](auto& e) { held = e.GetValue(); });
            const String dbShown =
                TypeAndLeave<TMoxDbCurrEdit>(db, c.Typed, [&](auto& e) { stored = e.GetField()->GetAsInteger(); });
            CancelRecord();
            EXPECT_EQ(plainShown, c.Shown);
            EXPECT_EQ(dbShown, c.Shown);
            EXPECT_EQ(held.Scaled(), stored);
        }
        // The VCL Currency, here in a float field.
        {
            auto* plain = &AddPlain<TMoxCurrencyEdit>();
            auto* db = &AddBound<TMoxDbCurrencyEdit>();
            c.PlainSetup(*plain);
            c.DbSetup(*db);
            db->SetDataField("Price");
            Currency held;
            Currency stored;
            const String plainShown =
                TypeAndLeave<TMoxCurrencyEdit>(plain, c.Typed, [&](auto& e) { held = e.GetValue(); });
            const String dbShown =
                TypeAndLeave<TMoxDbCurrencyEdit>(db, c.Typed, [&](auto& e) { stored = e.GetField()->GetAsCurrency(); });
            CancelRecord();
            EXPECT_EQ(plainShown, c.Shown);
            EXPECT_EQ(dbShown, c.Shown);
            EXPECT_EQ(held, stored);
        }
    }

    // The 64-bit fixed point holds what the 32-bit one cannot.
    auto& wide = AddPlain<TMoxLongCurrEdit>();
    TypeAndLeave<TMoxLongCurrEdit>(&wide, "123456789.5", [](auto& e) {
        EXPECT_EQ(e.GetValue().Scaled(), 1234567895000);
    });
}

TEST_P(EditTwinsTest, FractionEditsShowAndHoldTheSameValue)
{
    struct Case {
        const char* Name;
        std::function<void(TMoxFractEdit&)> PlainSetup;
        std::function<void(TMoxDbFractEdit&)> DbSetup;
        const char* Typed;
        const char* Shown;
        double Value;
    };
    const auto decimal = [](auto& e) { e.SetFractionDisplay(fdDecimal); };
    const auto coarse = [](auto& e) { e.SetDecimalsFract(2); };
    const Case cases[] = {
        {"DecimalShownAsItsFraction", NoSetup, NoSetup, "1.75", "1 3/4", 1.75},
        {"MixedFraction", NoSetup, NoSetup, "2 1/3", "2 1/3", 7.0 / 3},
        {"Negative", NoSetup, NoSetup, "-5/8", "-5/8", -0.625},
        {"FractionShownAsItsDecimal", decimal, decimal, "1/8", "0.1250", 0.125},
        {"CoarseFractionOfATypedDecimal", coarse, coarse, "3.1416", "3 1/7", 3.1416},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* plain = &AddControl<TMoxFractEdit>("Plain");
        auto* db = &AddControl<TMoxDbFractEdit>("Bound");
        c.PlainSetup(*plain);
        c.DbSetup(*db);
        db->SetDataField("Price");
        Extended held = 0;
        double stored = 0;
        const String plainShown = TypeAndLeave<TMoxFractEdit>(plain, c.Typed, [&](auto& e) { held = e.GetValue(); });
        const String dbShown =
            TypeAndLeave<TMoxDbFractEdit>(db, c.Typed, [&](auto& e) { stored = e.GetField()->GetAsFloat(); });
        GetDataSet().Cancel();
        EXPECT_EQ(plainShown, L(c.Shown));
        EXPECT_EQ(dbShown, L(c.Shown));
        EXPECT_DOUBLE_EQ(static_cast<double>(held), c.Value);
        EXPECT_DOUBLE_EQ(stored, c.Value);
    }
}

TEST_P(EditTwinsTest, ComplexEditsTakeTheTypedPartsAlike)
{
    TDataSource& numbers = AddTable("Numbers", {{"Re", ftFloat}, {"Im", ftFloat}});
    TDataSet& data = *numbers.GetDataSet();
    struct Case {
        const char* Name;
        TMoxComplexType Display;
        const char* First;   // typed into the first edit
        const char* Second;  // and into the second; "" types nothing
        double Re, Im;       // what the plain panel holds and the record gets
    };
    const Case cases[] = {
        {"Rectangular", cxRectangular, "2.5", "-1", 2.5, -1},
        {"PolarModulus", cxPolar, "10", "", 6, 8},
        {"PolarBoth", cxPolar, "2", "0", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data.Append();
        data.FieldByName("Re")->SetAsFloat(3);
        data.FieldByName("Im")->SetAsFloat(4);
        data.Post();
        auto& plain = AddControl<TMoxComplexEdit>("Plain");
        plain.SetComplexDisplay(c.Display);
        plain.SetComplex({3, 4});
        auto& db = AddControl<TMoxDbComplexEdit>("Bound");
        db.SetComplexDisplay(c.Display);
        db.SetDataSource(&numbers);
        db.SetDataFieldReal("Re");
        db.SetDataFieldImaginary("Im");
        TEdit& next = AddEdit("Next");
        for (TWinControl* first : {static_cast<TWinControl*>(plain.GetFirstEdit()),
                                   static_cast<TWinControl*>(db.GetFirstEdit())}) {
            Focus(*first);
            Press(VK_HOME);
            Press(VK_END, {ssShift});
            Type(L(c.First));
            if (*c.Second) {
                Tab();
                Press(VK_HOME);
                Press(VK_END, {ssShift});
                Type(L(c.Second));
            }
            Focus(next);
        }
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        EXPECT_EQ(plain.GetFirstEdit()->GetText(), db.GetFirstEdit()->GetText());
        EXPECT_EQ(plain.GetSecondEdit()->GetText(), db.GetSecondEdit()->GetText());
        EXPECT_NEAR(static_cast<double>(plain.GetRealPortion()), c.Re, 1e-12);
        EXPECT_NEAR(static_cast<double>(plain.GetImaginaryPortion()), c.Im, 1e-12);
        data.Post();
        EXPECT_NEAR(data.FieldByName("Re")->GetAsFloat(), c.Re, 1e-12);
        EXPECT_NEAR(data.FieldByName("Im")->GetAsFloat(), c.Im, 1e-12);
        plain.Free();
        db.Free();
        next.Free();
    }
}

}  // namespace
}  // namespace moxlyr
