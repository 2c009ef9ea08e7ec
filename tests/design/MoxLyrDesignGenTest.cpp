#include "design/MoxLyrDesignGen.h"

#include "DesignTesting.h"

#include "sibling/MoxCurrency.h"
#include "sibling/MoxSettings.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace moxlyr::design_testing;
using vcl::testing::ThrowsWithMessage;

namespace {

class MoxLyrDesignGenTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        DesignThousandSeparators = DefaultDesignThousandSeparators;
        DesignCurrencySymbol = DefaultDesignCurrencySymbol;
        DesignCalcInFloats = DefaultDesignCalcInFloats;
    }
};

TEST_F(MoxLyrDesignGenTest, CurrencyTextFollowsTheDesignSettingsAndRestoresTheApplications)
{
    TSample* s = AddSample("Sample1");
    s->SetAmount(TMoxCurrency::FromScaled(123456789));            // 12,345.6789
    s->SetBigAmount(TMoxLongCurrency::FromScaled(98765432101234));  // 9,876,543,210.1234
    s->SetMoney(vcl::Currency::FromScaled(-12345678));             // -1,234.5678
    const std::vector<std::pair<const char*, vcl::Owned<vcl::design::TPropertyEditorBase>>> editors = [&] {
        std::vector<std::pair<const char*, vcl::Owned<vcl::design::TPropertyEditorBase>>> e;
        e.emplace_back("Amount", Editor<TMoxCurrProperty>({s}, "Amount"));
        e.emplace_back("BigAmount", Editor<TMoxLongCurrProperty>({s}, "BigAmount"));
        e.emplace_back("Money", Editor<TMoxCurrencyProperty>({s}, "Money"));
        return e;
    }();
    for (const auto& [name, editor] : editors) {
        SCOPED_TRACE(name);
        for (bool appSymbol : {true, false}) {
            const SettingGuard app(MoxUseCurrencySymbol, appSymbol);
            DesignCurrencySymbol = false;
            DesignThousandSeparators = false;
            const vcl::String plain = editor->GetValue();
            EXPECT_EQ(plain.find('$'), vcl::String::npos) << plain;
            EXPECT_EQ(plain.find(','), vcl::String::npos) << plain;
            DesignCurrencySymbol = true;
            DesignThousandSeparators = true;
            const vcl::String dressed = editor->GetValue();
            EXPECT_NE(dressed.find('$'), vcl::String::npos) << dressed;
            EXPECT_NE(dressed.find(','), vcl::String::npos) << dressed;
            // The application's own setting is back after every rendering.
            EXPECT_EQ(MoxUseCurrencySymbol, appSymbol);
            // Both texts read back to the amount shown.
            editor->SetValue(plain);
            EXPECT_EQ(editor->GetValue(), dressed);
        }
    }
    EXPECT_EQ(s->GetAmount().Scaled(), 123456789);
    EXPECT_EQ(s->GetBigAmount().Scaled(), 98765432101234);
    EXPECT_EQ(s->GetMoney().Scaled(), -12345678);
}

TEST_F(MoxLyrDesignGenTest, CurrencyEditorsParseWithTheSuitesRoutines)
{
    TSample* s = AddSample("Sample1");
    vcl::LocaleGuard german("de-DE");
    Editor<TMoxCurrProperty>({s}, "Amount")->SetValue("1.234,5");
    EXPECT_EQ(s->GetAmount().Scaled(), 12345000);
    Editor<TMoxLongCurrProperty>({s}, "BigAmount")->SetValue("-9.876.543.210,12345");
    EXPECT_EQ(s->GetBigAmount().Scaled(), -98765432101235);  // the fifth decimal rounds away from zero
    Editor<TMoxCurrencyProperty>({s}, "Money")->SetValue("0,0001");
    EXPECT_EQ(s->GetMoney().Scaled(), 1);
    EXPECT_EQ(FDesigner->GetModifiedCount(), 3);
}

TEST_F(MoxLyrDesignGenTest, RefusedCurrencyTextChangesNothing)
{
    TSample* s = AddSample("Sample1");
    s->SetAmount(TMoxCurrency::FromScaled(10000));
    auto editor = Editor<TMoxCurrProperty>({s}, "Amount");
    EXPECT_THROW(editor->SetValue("12..5"), vcl::EConvertError);
    EXPECT_THROW(editor->SetValue("999999"), vcl::EConvertError);  // beyond the 32-bit range
    EXPECT_EQ(s->GetAmount().Scaled(), 10000);
    EXPECT_EQ(FDesigner->GetModifiedCount(), 0);
}

TEST_F(MoxLyrDesignGenTest, AllEqualComparesTheSelectedAmounts)
{
    TSample* a = AddSample("Sample1");
    TSample* b = AddSample("Sample2");
    a->SetAmount(TMoxCurrency::FromScaled(15000));
    b->SetAmount(TMoxCurrency::FromScaled(25000));
    a->SetBigAmount(TMoxLongCurrency::FromScaled(7));
    b->SetBigAmount(TMoxLongCurrency::FromScaled(8));
    a->SetMoney(vcl::Currency::FromScaled(1));
    b->SetMoney(vcl::Currency::FromScaled(2));
    EXPECT_FALSE(Editor<TMoxCurrProperty>({a, b}, "Amount")->AllEqual());
    EXPECT_FALSE(Editor<TMoxLongCurrProperty>({a, b}, "BigAmount")->AllEqual());
    EXPECT_FALSE(Editor<TMoxCurrencyProperty>({a, b}, "Money")->AllEqual());
    b->SetAmount(a->GetAmount());
    b->SetBigAmount(a->GetBigAmount());
    b->SetMoney(a->GetMoney());
    EXPECT_TRUE(Editor<TMoxCurrProperty>({a, b}, "Amount")->AllEqual());
    EXPECT_TRUE(Editor<TMoxLongCurrProperty>({a, b}, "BigAmount")->AllEqual());
    EXPECT_TRUE(Editor<TMoxCurrencyProperty>({a, b}, "Money")->AllEqual());
    // One selected component is always all equal.
    EXPECT_TRUE(Editor<TMoxCurrProperty>({a}, "Amount")->AllEqual());
}

TEST_F(MoxLyrDesignGenTest, EditorsReportTheirAttributesAndLimits)
{
    TSample* s = AddSample("Sample1");
    struct Case {
        const char* Name;
        vcl::Owned<vcl::design::TPropertyEditorBase> Editor;
        uint64_t Attributes;
        int32_t EditLimit;
    };
    Case cases[] = {
        {"Curr", Editor<TMoxCurrProperty>({s}, "Amount"), 152, 19},
        {"LongCurr", Editor<TMoxLongCurrProperty>({s}, "BigAmount"), 152, 32},
        {"Currency", Editor<TMoxCurrencyProperty>({s}, "Money"), 152, 32},
        {"Calc", Editor<TMoxCalcProperty>({s}, "Double"), 140, 255},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Editor->GetAttributes().Bits(), c.Attributes);
        EXPECT_EQ(c.Editor->GetEditLimit(), c.EditLimit);
    }
}

TEST_F(MoxLyrDesignGenTest, CalculatorResultIsWrittenOnlyWhenConfirmed)
{
    TSample* s = AddSample("Sample1");
    s->SetDouble(2.5);
    auto editor = Editor<TMoxCalcProperty>({s}, "Double");
    vcl::String title;
    vcl::testing::OnNextModal([&](vcl::TCustomForm& calc) {
        title = calc.GetCaption();
        vcl::testing::Press(vcl::VK_ESCAPE);
    });
    editor->Edit();
    EXPECT_EQ(title, "Mox Calc");
    EXPECT_EQ(s->GetDouble(), 2.5);
    EXPECT_EQ(FDesigner->GetModifiedCount(), 0);

    vcl::testing::OnNextModal([](vcl::TCustomForm&) {
        vcl::testing::Type("*4=");
        vcl::testing::Press(vcl::VK_RETURN);
    });
    editor->Edit();
    EXPECT_EQ(s->GetDouble(), 10);
    EXPECT_EQ(FDesigner->GetModifiedCount(), 1);
    // Text entry stays the float editor's: Single shows seven digits.
    auto single = Editor<TMoxCalcProperty>({s}, "Single");
    single->SetValue("0.333333333");
    EXPECT_EQ(single->GetValue(), "0.3333333");
}

}  // namespace
