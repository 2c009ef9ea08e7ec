// The euro-area currencies: the fixed rates and the conversions through the
// euro, and the combo that chooses one of them.
#include "sibling/MoxEMUComboBox.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

using Names = std::vector<String>;

// ---------------------------------------------------------------- the rates

TEST(MoxEuro, ConversionsUseTheFixedRateOfEachCurrency)
{
    struct Case {
        const char* Name;
        Extended Amount;
        const char* From;
        const char* To;
        Extended Result;
    };
    const Case cases[] = {
        {"EuroToMark", 1, "EUR", "DEM", 1.95583L},
        {"EuroToLira", 10, "EUR", "ITL", 19362.7L},
        {"PoundToEuro", 0.787564L, "IEP", "EUR", 1},
        {"KunaToEuro", 753.45L, "hrk", "EUR", 100},
        {"LevToEuro", 1.95583L, " BGN ", "EUR", 1},
        // Through the euro: 1000 / 6.55957 * 1.95583.
        {"FrancToMarkThroughTheEuro", 1000, "FRF", "DEM", 298.164361383444341626L},
        {"TheSameCurrencyKeepsTheAmount", 123.45L, "ESP", "esp", 123.45L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(double(EMUConvert(c.Amount, c.From, c.To)), double(c.Result), double(c.Result) * 1e-15);
    }
    EXPECT_EQ(EMUConvert(123.45L, "ESP", "ESP"), 123.45L);
    EXPECT_EQ(EMU2Euro(1.95583L, "DEM"), 1.95583L / 1.95583L);
    EXPECT_EQ(Euro2EMU(2, "NLG"), 2 * 2.20371L);
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([] { EMU2Euro(1, "USD"); }, "'USD' is not a currency of the euro area"));
}

TEST(MoxEuro, TheTableHoldsTheEuroAndTheCurrenciesItReplaced)
{
    EXPECT_EQ(MoxEMUCurrencyList.size(), 22u);
    for (size_t i = 1; i < MoxEMUCurrencyList.size(); ++i)
        EXPECT_LT(MoxEMUCurrencyList[i - 1].ISOCode, MoxEMUCurrencyList[i].ISOCode);
    const TMoxEMUCurrency& lira = MoxEMUCurrencyList[size_t(EMUCurrencyPos("ITL"))];
    EXPECT_EQ(lira.Name, "Italian lira");
    EXPECT_EQ(lira.Rate, 1936.27L);
    EXPECT_EQ(lira.EuroSince, 1999);
    EXPECT_EQ(MoxEMUCurrencyList[size_t(EMUCurrencyPos("GRD"))].EuroSince, 2001);
    EXPECT_EQ(EMUCurrencyPos("XEU"), -1);
}

// ---------------------------------------------------------------- the combo

class MoxEMUComboBoxTest : public FormFixture {
protected:
    TMoxEMUComboBox& Make()
    {
        auto* combo = new TMoxEMUComboBox(&GetForm());
        combo->SetName("Currencies");
        combo->SetParent(&GetForm());
        combo->SetBounds(8, 8, combo->GetWidth(), 21);
        return *combo;
    }

    EventLog Log;
};

TEST_F(MoxEMUComboBoxTest, ListsTheCurrenciesAsTheDisplayFormatSays)
{
    TMoxEMUComboBox& combo = Make();
    TStrings* items = combo.GetItems();
    EXPECT_EQ(items->GetCount(), 22);
    EXPECT_EQ(items->GetStrings(0), "ATS - Austrian schilling");
    combo.SetCurrencyCode("DEM");
    combo.SetDisplayFormat(emuName);
    // Alphabetical by what shows; the choice stays.
    EXPECT_EQ(items->GetStrings(0), "Austrian schilling");
    EXPECT_EQ(items->GetStrings(7), "Euro");
    EXPECT_EQ(combo.GetText(), "German mark");
    combo.SetDisplayFormat(emuCode);
    EXPECT_EQ(combo.GetText(), "DEM");
    EXPECT_EQ(combo.GetItems()->GetStrings(combo.GetItemIndex()), "DEM");
}

TEST_F(MoxEMUComboBoxTest, TheChosenCurrencyConvertsToAndFromTheEuro)
{
    TMoxEMUComboBox& combo = Make();
    combo.SetOnValueChange(Log.Notify("Currency"));
    EXPECT_EQ(combo.GetRate(), 0);
    EXPECT_THROW(combo.ToEuro(1), EConvertError);
    combo.SetCurrencyCode(" pte");
    EXPECT_EQ(combo.GetCurrencyCode(), "PTE");
    EXPECT_EQ(combo.GetCurrencyName(), "Portuguese escudo");
    EXPECT_EQ(combo.GetRate(), 200.482L);
    EXPECT_EQ(combo.FromEuro(10), 2004.82L);
    EXPECT_NEAR(double(combo.ToEuro(200.482L)), 1.0, 1e-15);
    // The user picks another; Esc takes it back.
    Focus(combo);
    Press(VK_HOME);
    EXPECT_EQ(combo.GetCurrencyCode(), "ATS");
    Press(VK_ESCAPE);
    EXPECT_EQ(combo.GetCurrencyCode(), "PTE");
    combo.SetCurrencyCode("USD");
    EXPECT_EQ(combo.GetCurrencyCode(), "");
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_EQ(Log, (Names{"Currency", "Currency", "Currency", "Currency"}));
}

TEST_F(MoxEMUComboBoxTest, LeavingTheEuroOutDropsItAsTheChoice)
{
    TMoxEMUComboBox& combo = Make();
    combo.SetCurrencyCode("EUR");
    combo.SetIncludeEuro(false);
    EXPECT_EQ(combo.GetItems()->GetCount(), 21);
    EXPECT_EQ(combo.GetItems()->IndexOf("EUR - Euro"), -1);
    EXPECT_EQ(combo.GetCurrencyCode(), "");
    combo.SetCurrencyCode("EUR");
    EXPECT_EQ(combo.GetCurrencyCode(), "");
}

TEST_F(MoxEMUComboBoxTest, AFormFileStoresTheCodeAfterTheListSettings)
{
    TMoxEMUComboBox& combo = Make();
    combo.SetDisplayFormat(emuName);
    combo.SetIncludeEuro(false);
    combo.SetCurrencyCode("FIM");
    const String text = WriteComponentText(&GetForm());
    EXPECT_LT(text.find("IncludeEuro = False"), text.find("CurrencyCode = 'FIM'")) << text;
    combo.Free();
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TMoxEMUComboBox*>(copy->FindComponent("Currencies"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetText(), "Finnish markka");
    EXPECT_EQ(read->GetRate(), 5.94573L);
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

}  // namespace
}  // namespace moxlyr
