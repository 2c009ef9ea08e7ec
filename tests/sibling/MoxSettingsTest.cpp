#include "sibling/MoxSettings.h"

#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace moxlyr;

TEST(MoxSettingsTest, GuardRestoresTheSettingAlsoWhenACallThrows)
{
    ASSERT_FALSE(MoxBlankWhenZero);
    try {
        SettingGuard g(MoxBlankWhenZero, true);
        EXPECT_TRUE(MoxBlankWhenZero);
        throw std::runtime_error("formatting failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(MoxBlankWhenZero);
}

TEST(MoxSettingsTest, GuardsNestAndTakeAnyAssignableSetting)
{
    const vcl::String symbol = vcl::CurrencyString;
    {
        SettingGuard outer(MoxNegativeFormatType, nfParenNumSym);
        SettingGuard text(vcl::CurrencyString, "EUR");
        {
            SettingGuard inner(MoxNegativeFormatType, nfMinusSymNum);
            EXPECT_EQ(MoxNegativeFormatType, nfMinusSymNum);
        }
        EXPECT_EQ(MoxNegativeFormatType, nfParenNumSym);
        EXPECT_EQ(vcl::CurrencyString, "EUR");
    }
    EXPECT_EQ(MoxNegativeFormatType, nfLocale);
    EXPECT_EQ(vcl::CurrencyString, symbol);
}
