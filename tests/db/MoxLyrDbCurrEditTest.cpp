// The currency edits driven as a user drives them, in a locale that puts
// the symbol first and one that puts it last: what is typed, what the edit
// shows, what the field holds once the focus has left, and the settings
// and locale left as they were.
#include "db/MoxLyrDbCurrEdit.h"

#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "sibling/Moxlyr_rs_financials.h"
#include "tests/db/LocaleFormFixture.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

// What the currency formatters and parsers read: no call may change it.
struct TCurrencySettings {
    String Symbol = CurrencyString;
    Byte PositiveLayout = CurrencyFormat;
    Byte NegativeLayout = NegCurrFormat;
    bool UseSymbol = MoxUseCurrencySymbol;
    TCurrencyFormatType Positive = MoxCurrencyFormatType;
    TNegativeFormatType Negative = MoxNegativeFormatType;
    bool BlankWhenZero = MoxBlankWhenZero;
    friend bool operator==(const TCurrencySettings&, const TCurrencySettings&) = default;
};

class CurrEditTest : public LocaleFormFixture {
protected:
    // The table "Money", one record: Amount ftCurrency 1234.5, Exact ftBCD
    // 10, Rate ftFloat 0.125, Cents ftInteger 15000 (1.5 as TMoxCurrency).
    void SetUp() override
    {
        LocaleFormFixture::SetUp();
        FMoney = new TMemDataSet(&GetForm());
        FMoney->SetName("Money");
        TFieldDefs* defs = FMoney->GetFieldDefs();
        defs->Add("Amount", ftCurrency);
        defs->Add("Exact", ftBCD, 4);
        defs->Add("Rate", ftFloat);
        defs->Add("Cents", ftInteger);
        FMoney->CreateDataSet();
        FMoney->Append();
        Money("Amount").SetAsCurrency(Currency(1234.5));
        Money("Exact").SetAsCurrency(Currency(10));
        Money("Rate").SetAsFloat(0.125);
        Money("Cents").SetAsInteger(15000);
        FMoney->Post();
        FSource = new TDataSource(&GetForm());
        FSource->SetDataSet(FMoney);
    }

    TField& Money(const String& Name) { return *FMoney->FieldByName(Name); }
    TMemDataSet& Table() { return *FMoney; }

    // An edit of class E bound to Field after Setup, and a plain edit to
    // tab to.
    template <class E>
    E& Make(const String& Field, const std::function<void(E&)>& Setup = {})
    {
        auto& edit = AddControl<E>("Money1");
        if (Setup)
            Setup(edit);
        edit.SetDataSource(FSource);
        edit.SetDataField(Field);
        FNext = &AddEdit("Next");
        return edit;
    }
    static void Retype(TWinControl& Edit, const String& Keys)
    {
        ReplaceText(Edit, Keys);
        Tab();
    }
    void Discard(TControl& Edit)
    {
        Table().Cancel();
        Edit.Free();
        FreeAndNil(FNext);
    }
    bool English() const { return String(GetParam()) == "en-US"; }

private:
    TMemDataSet* FMoney = nullptr;
    TDataSource* FSource = nullptr;
    TEdit* FNext = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Locales, CurrEditTest, ::testing::Values("en-US", "de-DE"), LocaleTestName);

const auto Custom = [](TMoxDbBaseCurrEdit& e) {
    e.SetFormatType(cftCustom);
    e.SetCurrencyStr("EUR");
    e.SetCurrencyFormat(cfSuffixSpace);
    e.SetNegativeFormat(nfMinusNumSpaceSym);
};

// ---------------------------------------------------------------- the three modes

TEST_P(CurrEditTest, EachModeLaysOutTheAmountAndLeavesTheSettingsAlone)
{
    struct Case {
        const char* Name;
        std::function<void(TMoxDbBaseCurrEdit&)> Setup;
        const char* Typed;
        const char* ShownEn;
        const char* ShownDe;
        double Stored;
    };
    const auto locale = [](TMoxDbBaseCurrEdit& e) { e.SetFormatType(cftLocale); };
    const Case cases[] = {
        {"NoSymbol", {}, "1234.5", "1234.50", "1234,50", 1234.5},
        {"NoSymbolNegative", {}, "-1234.5", "-1234.50", "-1234,50", -1234.5},
        {"Locale", locale, "1234.5", "$1234.50", "1234,50 \x80", 1234.5},
        {"LocaleNegative", locale, "-1234.5", "($1234.50)", "-1234,50 \x80", -1234.5},
        {"Custom", Custom, "1234.5", "1234.50 EUR", "1234,50 EUR", 1234.5},
        {"CustomNegative", Custom, "-1234.5", "-1234.50 EUR", "-1234,50 EUR", -1234.5},
    };
    const TCurrencySettings before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool fixed32 : {false, true}) {
            SCOPED_TRACE(fixed32 ? "TMoxDbCurrEdit" : "TMoxDbCurrencyEdit");
            TMoxDbBaseCurrEdit& edit = fixed32 ? static_cast<TMoxDbBaseCurrEdit&>(Make<TMoxDbCurrEdit>("Cents", c.Setup))
                                               : Make<TMoxDbCurrencyEdit>("Amount", c.Setup);
            Retype(edit, L(c.Typed));
            EXPECT_EQ(edit.GetText(), English() ? c.ShownEn : c.ShownDe);
            if (fixed32)
                EXPECT_EQ(Money("Cents").GetAsInteger(), static_cast<int32_t>(c.Stored * 10000));
            else
                EXPECT_EQ(Money("Amount").GetAsCurrency(), Currency(c.Stored));
            EXPECT_EQ(edit.GetFont()->GetColor(), c.Stored < 0 ? edit.GetColorFontNeg() : edit.GetColorFontPos());
            EXPECT_TRUE(TCurrencySettings() == before);
            Discard(edit);
        }
    }
}

TEST_P(CurrEditTest, EveryNegativeLayoutShowsAndReadsBack)
{
    const char* layouts[] = {"(EUR1.50)", "-EUR1.50",  "EUR-1.50",  "EUR1.50-",   "(1.50EUR)", "-1.50EUR",
                             "1.50-EUR",  "1.50EUR-",  "-1.50 EUR", "-EUR 1.50",  "1.50 EUR-", "EUR 1.50-",
                             "EUR -1.50", "1.50- EUR", "(EUR 1.50)", "(1.50 EUR)"};
    const TCurrencySettings before;
    for (int f = 0; f < 16; ++f) {
        SCOPED_TRACE(layouts[f]);
        auto& edit = Make<TMoxDbCurrencyEdit>("Amount", [&](TMoxDbBaseCurrEdit& e) {
            Custom(e);
            e.SetNegativeFormat(static_cast<TNegativeFormatType>(f));
        });
        edit.SetFloatValue(-1.5);
        EXPECT_EQ(edit.GetText(), L(layouts[f]));
        // Typed in that layout, it is read back as the same amount.
        edit.SetFloatValue(7);
        Retype(edit, L(layouts[f]));
        EXPECT_EQ(Money("Amount").GetAsCurrency(), Currency(-1.5));
        EXPECT_TRUE(TCurrencySettings() == before);
        Discard(edit);
    }
}

TEST_P(CurrEditTest, CustomSettingsAreForgottenWhenTheModeLeavesCustom)
{
    auto& edit = Make<TMoxDbCurrencyEdit>("Amount", Custom);
    EXPECT_EQ(edit.GetCurrencyStr(), "EUR");
    edit.SetFormatType(cftNone);
    edit.SetFormatType(cftCustom);
    EXPECT_EQ(edit.GetCurrencyStr(), CurrencyString);
    EXPECT_EQ(edit.GetCurrencyFormat(), static_cast<TCurrencyFormatType>(CurrencyFormat));
    EXPECT_EQ(edit.GetNegativeFormat(), static_cast<TNegativeFormatType>(NegCurrFormat));

    // Outside the custom mode the custom settings stay as they are: silently
    // at run time, with a warning while designing.
    edit.SetFormatType(cftLocale);
    ClearShownDialogs();
    edit.SetCurrencyStr("CHF");
    edit.SetNegativeFormat(nfParenNumSym);
    EXPECT_TRUE(ShownDialogs().empty());
    edit.SetDesigning(true);
    edit.SetCurrencyFormat(cfSuffix);
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsCurrencyFormat2);
    EXPECT_EQ(edit.GetCurrencyStr(), CurrencyString);
    EXPECT_EQ(edit.GetCurrencyFormat(), static_cast<TCurrencyFormatType>(CurrencyFormat));
    edit.SetDesigning(false);
    Discard(edit);
}

// ---------------------------------------------------------------- decimals, scale, grouping

TEST_P(CurrEditTest, DecimalPlacesBeyondTheFormAreRefused)
{
    auto& edit = Make<TMoxDbCurrencyEdit>("Exact");
    ClearShownDialogs();
    edit.SetDecimalPlaces(5);
    EXPECT_EQ(edit.GetDecimalPlaces(), 2);
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsCannot + "4" + rsDecimalPlaces);
    edit.SetDecimalPlaces(4);
    EXPECT_EQ(edit.GetText(), L("10.0000"));

    Discard(edit);

    // A float amount takes up to 19, and keeps every decimal typed.
    auto& rate = Make<TMoxDbCurrencyEdit>("Rate", [](TMoxDbCurrencyEdit& e) { e.SetUseFloat(true); });
    rate.SetDecimalPlaces(6);
    EXPECT_EQ(rate.GetDecimalPlaces(), 6);
    Retype(rate, L("1.123456"));
    EXPECT_EQ(rate.GetText(), L("1.123456"));
    EXPECT_DOUBLE_EQ(Money("Rate").GetAsFloat(), 1.123456);
    Discard(rate);

    auto& cents = Make<TMoxDbCurrEdit>("Cents");
    ClearShownDialogs();
    cents.SetDecimalPlaces(3);
    EXPECT_EQ(cents.GetDecimalPlaces(), 2);
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsCannot + "2" + rsDecimalPlaces);
    Discard(cents);
}

TEST_P(CurrEditTest, ScaleDividesWhatIsShownAndMultipliesWhatIsTyped)
{
    Table().Edit();
    Money("Amount").SetAsCurrency(Currency(1500000));
    Table().Post();
    auto& edit = Make<TMoxDbCurrencyEdit>("Amount", [](TMoxDbBaseCurrEdit& e) { e.SetScale(1000); });
    EXPECT_EQ(edit.GetText(), L("1500.00"));
    Retype(edit, L("2.5"));
    EXPECT_EQ(Money("Amount").GetAsCurrency(), Currency(2500));
    edit.SetScale(0);
    EXPECT_EQ(edit.GetScale(), 1000);
    edit.SetScale(-10);
    EXPECT_EQ(edit.GetScale(), 10);
    Discard(edit);
}

TEST_P(CurrEditTest, GroupingWhileTypingRegroupsAfterEveryKey)
{
    auto& edit = Make<TMoxDbCurrencyEdit>("Amount", [](TMoxDbBaseCurrEdit& e) {
        e.SetFormatType(cftLocale);
        e.SetThousandSeparators(sepLive);
    });
    Focus(edit);
    Press('A', {ssCtrl});
    Type(L("1234567"));
    EXPECT_EQ(edit.GetText(), L("1,234,567"));
    EXPECT_EQ(edit.GetSelStart(), static_cast<int32_t>(edit.GetText().size()));
    Type(L(".5"));
    Tab();
    EXPECT_EQ(edit.GetText(), English() ? "$1,234,567.50" : "1.234.567,50 \x80");
    EXPECT_EQ(Money("Amount").GetAsCurrency(), Currency(1234567.5));

    // An empty text is left alone.
    Focus(edit);
    Press('A', {ssCtrl});
    Press(VK_DELETE);
    EXPECT_EQ(edit.GetText(), "");
    Discard(edit);
}

// ---------------------------------------------------------------- bounds

TEST_P(CurrEditTest, BoundsMessageShowsTheBoundWithTheSymbol)
{
    auto& edit = Make<TMoxDbCurrencyEdit>("Amount", [](TMoxDbBaseCurrEdit& e) {
        e.SetFormatType(cftLocale);
        e.SetBoundLower(1);
        e.SetBoundUpper(100);
        e.SetBoundsEnabled(true);
    });
    ClearShownDialogs();
    Retype(edit, L("150"));
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsUpperBound + (English() ? "$100.00" : "100,00 \x80"));
    EXPECT_TRUE(edit.Focused());
    Retype(edit, L("0.5"));
    ASSERT_EQ(ShownDialogs().size(), 2u);
    EXPECT_EQ(ShownDialogs()[1].Text, rsLowerBound + (English() ? "$1.00" : "1,00 \x80"));
    Retype(edit, L("100"));  // a bound is inside
    EXPECT_EQ(ShownDialogs().size(), 2u);
    Discard(edit);
}

// ---------------------------------------------------------------- the fixed-point forms

TEST_P(CurrEditTest, ThirtyTwoBitFieldAtItsEnds)
{
    for (int32_t end : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(end);
        Table().Edit();
        Money("Cents").SetAsInteger(end);
        Table().Post();
        auto& edit = Make<TMoxDbCurrEdit>("Cents", [](TMoxDbBaseCurrEdit& e) { e.SetDecimalPlaces(2); });
        EXPECT_EQ(edit.GetText(), L(end > 0 ? "214748.36" : "-214748.36"));
        // The edit holds what it shows; tabbing through keeps the field's
        // every digit.
        EXPECT_EQ(edit.GetCurrencyValue(), TMoxCurrency::FromScaled(end > 0 ? 2147483600 : -2147483600));
        Focus(edit);
        Tab();
        EXPECT_EQ(Table().GetState(), dsBrowse);
        EXPECT_EQ(Money("Cents").GetAsInteger(), end);
        // A typed amount beyond the form is a conversion error on exit.
        Retype(edit, L(end > 0 ? "214748.3648" : "-214748.3649"));
        EXPECT_TRUE(LastHandledException() != nullptr);
        EXPECT_TRUE(edit.Focused());
        EXPECT_EQ(Money("Cents").GetAsInteger(), end);
        ClearLastHandledException();
        Discard(edit);
    }
}

TEST_P(CurrEditTest, TheVCLCurrencyIsKeptExactly)
{
    for (const char* field : {"Amount", "Exact"}) {
        SCOPED_TRACE(field);
        auto& edit = Make<TMoxDbCurrencyEdit>(field, [](TMoxDbBaseCurrEdit& e) { e.SetDecimalPlaces(4); });
        // 0.1 + 0.2 is no 0.3 in binary floats; typed as 0.3 it is 3000
        // ten-thousandths exactly.
        Retype(edit, L("0.3"));
        EXPECT_EQ(Money(field).GetAsCurrency().Scaled(), 3000);
        EXPECT_EQ(edit.GetCurrencyValue().Scaled(), 3000);
        Retype(edit, L("922337203685.4775"));
        EXPECT_EQ(Money(field).GetAsCurrency().Scaled(), 9223372036854775);
        EXPECT_EQ(edit.GetText(), L("922337203685.4775"));
        Discard(edit);
    }

    // A float field through UseFloat takes AsFloat.
    auto& edit = Make<TMoxDbCurrencyEdit>("Rate", [](TMoxDbCurrencyEdit& e) {
        e.SetUseFloat(true);
        e.SetDecimalPlaces(3);
    });
    EXPECT_EQ(edit.GetText(), L("0.125"));
    Retype(edit, L("0.3"));
    EXPECT_EQ(Money("Rate").GetAsFloat(), 0.3);
    Discard(edit);
}

TEST_P(CurrEditTest, TabbingThroughAnUntouchedEditLeavesTheRecordBrowsing)
{
    const std::function<TMoxDbBaseCurrEdit&()> makers[] = {
        [&]() -> TMoxDbBaseCurrEdit& { return Make<TMoxDbCurrencyEdit>("Amount"); },
        [&]() -> TMoxDbBaseCurrEdit& { return Make<TMoxDbCurrencyEdit>("Amount", Custom); },
        [&]() -> TMoxDbBaseCurrEdit& {
            return Make<TMoxDbCurrencyEdit>("Rate", [](TMoxDbBaseCurrEdit& e) { e.SetDecimalPlaces(1); });
        },
        [&]() -> TMoxDbBaseCurrEdit& {
            return Make<TMoxDbCurrEdit>("Cents", [](TMoxDbBaseCurrEdit& e) { e.SetThousandSeparators(sepLive); });
        },
    };
    for (const auto& make : makers) {
        TMoxDbBaseCurrEdit& edit = make();
        SCOPED_TRACE(edit.GetText());
        Focus(edit);
        Tab();
        EXPECT_EQ(Table().GetState(), dsBrowse);
        EXPECT_EQ(Money("Rate").GetAsFloat(), 0.125);
        Discard(edit);
    }
}

// ---------------------------------------------------------------- typing

TEST_P(CurrEditTest, TypingNeverRaisesAndTheExitReportsWhatDoesNotConvert)
{
    auto& edit = Make<TMoxDbCurrencyEdit>("Amount", Custom);
    const TCurrencySettings before;
    Focus(edit);
    Press('A', {ssCtrl});
    // A custom symbol typed key by key, and a lone sign, do not convert yet.
    for (const char* key : {"-", "1", "2", " ", "E", "U", "R"}) {
        Type(key);
        EXPECT_EQ(LastHandledException(), nullptr) << key << ": " << LastHandledMessage();
    }
    Tab();
    EXPECT_EQ(Money("Amount").GetAsCurrency(), Currency(-12));

    // A text that never converts is reported once, on exit, and not stored.
    Retype(edit, "12 EUX");
    EXPECT_TRUE(LastHandledException() != nullptr);
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(Money("Amount").GetAsCurrency(), Currency(-12));
    EXPECT_TRUE(TCurrencySettings() == before);
    ClearLastHandledException();

    // A second decimal separator beeps.
    ResetBeepCount();
    Press(VK_END);
    Press(VK_BACK, {});
    Type(L("1.5.2"));
    EXPECT_EQ(BeepCount(), 1);
    Discard(edit);
}

TEST_P(CurrEditTest, WrongFieldTypesAreRefused)
{
    const auto refused = [](const std::function<void()>& Bind, const String& Message) {
        try {
            Bind();
            ADD_FAILURE() << "no exception; expected: " << Message;
        } catch (const EInvalidFieldType& e) {
            EXPECT_EQ(e.Message(), Message);
        }
    };
    auto& cents = AddControl<TMoxDbCurrEdit>("Cents1");
    cents.SetDataSource(nullptr);
    auto& amount = AddControl<TMoxDbCurrencyEdit>("Amount1");
    auto& source = *new TDataSource(&GetForm());
    source.SetDataSet(&Table());
    cents.SetDataSource(&source);
    amount.SetDataSource(&source);
    refused([&] { cents.SetDataField("Rate"); }, rs32IntOnly);
    refused([&] { amount.SetDataField("Cents"); }, rsCurrencyOnly);

    // Bound while closed, refused when the dataset opens.
    Table().Close();
    cents.SetDataField("Amount");
    refused([&] { Table().Open(); }, rs32IntOnly);
}

// ---------------------------------------------------------------- form files

TEST_P(CurrEditTest, FormFilesKeepTheCustomLayoutAndFloatDecimals)
{
    auto& edit = Make<TMoxDbCurrencyEdit>("Amount", Custom);
    edit.SetUseFloat(true);
    edit.SetDecimalPlaces(6);
    edit.SetBoundUpper(99.5);
    edit.SetDataSource(nullptr);
    const String text = WriteComponentText(&edit);
    for (const char* line : {"FormatType = cftCustom", "CurrencyStr = 'EUR'", "UseFloat = True", "DecimalPlaces = 6"})
        EXPECT_NE(text.find(line), String::npos) << line << " in\n" << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TMoxDbCurrencyEdit*>(copy.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCurrencyStr(), "EUR");
    EXPECT_EQ(read->GetNegativeFormat(), nfMinusNumSpaceSym);
    EXPECT_EQ(read->GetDecimalPlaces(), 6);
    EXPECT_EQ(read->GetBoundUpper(), 99.5);
    EXPECT_EQ(WriteComponentText(read), text);

    // The custom settings are written only for the custom mode.
    Owned<TMoxDbCurrEdit> fresh(new TMoxDbCurrEdit(nullptr));
    const String freshText = WriteComponentText(fresh.get());
    for (const char* name : {"CurrencyStr", "CurrencyFormat", "NegativeFormat", "FormatType", "DecimalPlaces"})
        EXPECT_EQ(freshText.find(name), String::npos) << name << " in\n" << freshText;
    Discard(edit);
}

}  // namespace
}  // namespace moxlyr
