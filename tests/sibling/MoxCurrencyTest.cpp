#include "sibling/MoxCurrency.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <limits>

using namespace moxlyr;
using vcl::testing::ThrowsWithMessage;

namespace {

vcl::Currency Amount(vcl::Int64 scaled) { return vcl::Currency::FromScaled(scaled); }

constexpr vcl::Int64 kExtendedExact = 1'000'000'000'000'000'000;

}  // namespace

TEST(MoxCurrencyTest, EveryLayoutPlacesSymbolSignAndNumber)
{
    vcl::LocaleGuard locale("en-US");
    const char* negative[] = {"($1,234.50)", "-$1,234.50", "$-1,234.50", "$1,234.50-",
                              "(1,234.50$)", "-1,234.50$", "1,234.50-$", "1,234.50$-",
                              "-1,234.50 $", "-$ 1,234.50", "1,234.50 $-", "$ 1,234.50-",
                              "$ -1,234.50", "1,234.50- $", "($ 1,234.50)", "(1,234.50 $)"};
    const char* positive[] = {"$1,234.50", "1,234.50$", "$ 1,234.50", "1,234.50 $"};
    for (int f = 0; f < 16; ++f) {
        SCOPED_TRACE(f);
        SettingGuard layout(MoxNegativeFormatType, static_cast<TNegativeFormatType>(f));
        EXPECT_EQ(Currency2CEStr(Amount(-12345000), 2), negative[f]);
        EXPECT_EQ(Str2Currency(negative[f]), Amount(-12345000));
    }
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        SettingGuard layout(MoxCurrencyFormatType, static_cast<TCurrencyFormatType>(f));
        EXPECT_EQ(Currency2CEStr(Amount(12345000), 2), positive[f]);
        EXPECT_EQ(Str2Currency(positive[f]), Amount(12345000));
    }
}

TEST(MoxCurrencyTest, LocaleLayoutsAreTheDefault)
{
    struct Case {
        const char* Locale;
        const char* Positive;
        const char* Negative;
    };
    const Case cases[] = {
        {"en-US", "$1,234.50", "($1,234.50)"},
        {"en-GB", "\xA3" "1,234.50", "-\xA3" "1,234.50"},
        {"de-DE", "1.234,50 \x80", "-1.234,50 \x80"},
        {"fr-FR", "1\xA0" "234,50 \x80", "-1\xA0" "234,50 \x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        vcl::LocaleGuard locale(c.Locale);
        EXPECT_EQ(Currency2CEStr(1234.5L, 2), c.Positive);
        EXPECT_EQ(Currency2CEStr(-1234.5L, 2), c.Negative);
    }
}

TEST(MoxCurrencyTest, WithoutSymbolAnAmountIsAPlainNumber)
{
    vcl::LocaleGuard locale("en-US");
    SettingGuard plain(MoxUseCurrencySymbol, false);
    EXPECT_EQ(Currency2EStr(Amount(-12345000), 2), "-1234.50");
    EXPECT_EQ(Currency2CEStr(TMoxCurrency::FromScaled(12355), 2), "1.24");
    EXPECT_EQ(Currency2EStr(TMoxLongCurrency::FromScaled(-5)), "-0.0005");
    EXPECT_EQ(Currency2EStr(TMoxLongCurrency::FromScaled(-5), 3), "-0.001");
    EXPECT_EQ(Currency2EStr(Amount(-4), 3), "0.000");  // shows as zero: positive
    SettingGuard blank(MoxBlankWhenZero, true);
    EXPECT_EQ(Currency2EStr(Amount(-4), 3), "");
    EXPECT_EQ(Str2Currency(""), Amount(0));
}

TEST(MoxCurrencyTest, FloatAmountsKeepEveryDigitTheyShow)
{
    vcl::LocaleGuard locale("en-US");
    EXPECT_EQ(Currency2EStr(2.675, 2), "$2.68");
    EXPECT_EQ(Currency2EStr(1.23456789L, 7), "$1.2345679");
    EXPECT_EQ(Str2CurrencyFloat("$1.234567891"), 1.234567891L);
    EXPECT_EQ(Str2CurrencyFloat("(1,000.5)"), -1000.5L);
    EXPECT_EQ(Str2Currency("$1.23456"), Amount(12346));  // beyond four decimals: half away
    EXPECT_EQ(Str2Currency("-$1.23455"), Amount(-12346));
}

TEST(MoxCurrencyTest, FixedPointConversionsRoundAndCheckTheRange)
{
    EXPECT_EQ(Float2MoxCurrency(1.00005L).Scaled(), 10001);
    EXPECT_EQ(Float2MoxCurrency(-1.00005L).Scaled(), -10001);
    EXPECT_EQ(Float2MoxCurrency(0.1).Scaled(), 1000);
    EXPECT_EQ(Float2MoxCurrency(214748.3647L).Scaled(), std::numeric_limits<vcl::Integer>::max());
    EXPECT_EQ(Currency2Float(TMoxCurrency::FromScaled(-12345)), -1.2345L);
    EXPECT_EQ(Currency2Float(Amount(std::numeric_limits<vcl::Int64>::max())),
              922337203685477.5807L);
    EXPECT_EQ(Currency2Float(TMoxLongCurrency::FromScaled(5)), 0.0005L);
    EXPECT_THROW(Float2MoxCurrency(214748.3648L), vcl::EConvertError);
    EXPECT_THROW(Float2MoxCurrency(std::numeric_limits<long double>::infinity()),
                 vcl::EConvertError);

    vcl::LocaleGuard locale("en-US");
    EXPECT_EQ(Str2MoxCurrency("214,748.3647"), TMoxCurrency::FromScaled(2147483647));
    EXPECT_EQ(Str2MoxCurrency("($214,748.3648)"), TMoxCurrency::FromScaled(-2147483647 - 1));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2MoxCurrency("214748.3648"); },
                                                      "'214748.3648' is outside the range of the currency type"));
    EXPECT_EQ(Str2MoxLongCurrency("-922,337,203,685,477.5808"),
              TMoxLongCurrency::FromScaled(std::numeric_limits<vcl::Int64>::min()));
    EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([] { Str2Currency("922337203685477.5808"); },
                                                      "'922337203685477.5808' is outside the range of the currency type"));
}

TEST(MoxCurrencyTest, MalformedAmountsRaiseNamingTheText)
{
    vcl::LocaleGuard locale("en-US");
    const char* rejected[] = {"$$5", "5$$", "(5", "-(5)", "(-5)", "--5", "5-5", "abc",
                              "$1.2.3", "\x80" "5", "-5-", "($5)-", "1,234.5,0", "5 5"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ThrowsWithMessage<vcl::EConvertError>([&] { Str2Currency(text); },
                                                          "'" + vcl::String(text) + "' is not a valid currency amount"));
    }
}

TEST(MoxCurrencySettingsTest, GetCurrencySettingsReportsTheLocale)
{
    vcl::LocaleGuard locale("de-DE");
    vcl::String symbol;
    TCurrencyFormatType positive;
    TNegativeFormatType negative;
    GetCurrencySettings(symbol, positive, negative);
    EXPECT_EQ(symbol, "\x80");
    EXPECT_EQ(positive, cfSuffixSpace);
    EXPECT_EQ(negative, nfMinusNumSpaceSym);
}

// Every layout's text reads back as the amount it shows, in every locale.
TEST(MoxCurrencyTest, FormattedAmountsReadBackInEveryLayoutAndLocale)
{
    const vcl::Int64 amounts[] = {0,        1,        -1,         5000,       -5000,
                                  12345678, -99999999, 10000000000LL, std::numeric_limits<vcl::Int64>::max(),
                                  std::numeric_limits<vcl::Int64>::min()};
    for (const char* name : {"en-US", "en-GB", "de-DE", "fr-FR"}) {
        vcl::LocaleGuard locale(name);
        for (bool symbol : {true, false}) {
            SettingGuard useSymbol(MoxUseCurrencySymbol, symbol);
            for (int neg = 0; neg <= nfLocale; ++neg) {
                SettingGuard negLayout(MoxNegativeFormatType, static_cast<TNegativeFormatType>(neg));
                SettingGuard posLayout(MoxCurrencyFormatType,
                                       static_cast<TCurrencyFormatType>(neg % (cfLocale + 1)));
                for (vcl::Int64 scaled : amounts) {
                    for (int decimals : {4, 2}) {
                        const vcl::Currency value = Amount(scaled);
                        for (const vcl::String& text :
                             {Currency2EStr(value, decimals), Currency2CEStr(value, decimals)}) {
                            SCOPED_TRACE(::testing::Message()
                                         << name << " layout " << neg << ' ' << text);
                            const vcl::Currency back = Str2Currency(text);
                            EXPECT_EQ(Currency2EStr(back, decimals), Currency2EStr(value, decimals));
                            if (decimals == 4) {
                                EXPECT_EQ(back, value);
                            }
                            EXPECT_EQ(Str2MoxLongCurrency(text).Scaled(), back.Scaled());
                            // Extended holds 18 digits: larger amounts only to cents.
                            if (decimals == 2 || (scaled > -kExtendedExact && scaled < kExtendedExact)) {
                                EXPECT_EQ(Currency2EStr(Str2CurrencyFloat(text), decimals),
                                          Currency2EStr(value, decimals));
                            }
                        }
                    }
                }
            }
        }
    }
}
