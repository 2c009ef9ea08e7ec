// Through the umbrella header, which must compile on its own.
#include "sibling/Moxlyr.h"

#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/TypInfo.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using vcl::TypInfo::EnumTypeInfo;

namespace {

template <class E>
void ExpectEnum(const char* typeName, E last, const char* lastName)
{
    SCOPED_TRACE(typeName);
    const vcl::TypInfo::TTypeInfo& info = EnumTypeInfo<E>();
    EXPECT_EQ(info.Name, typeName);
    ASSERT_EQ(info.EnumNames.size(), static_cast<size_t>(last) + 1);
    EXPECT_EQ(info.EnumNames.back(), lastName);
}

}  // namespace

// Each enumeration is registered with one name per value, so a form file
// names every value by its identifier.
TEST(MoxTypesTest, EnumerationsRegisterEveryValueName)
{
    ExpectEnum("TMoxSeparatorStyle", sepLive, "sepLive");
    ExpectEnum("TMoxCurrencyFormatType", cftCustom, "cftCustom");
    ExpectEnum("TCurrencyFormatType", cfLocale, "cfLocale");
    ExpectEnum("TNegativeFormatType", nfLocale, "nfLocale");
    ExpectEnum("TMoxMonthFormatType", mfLongName, "mfLongName");
    ExpectEnum("TMoxDOWFormatType", dowLongName, "dowLongName");
    ExpectEnum("TMox2DigitYr", dyLatestPast, "dyLatestPast");
    ExpectEnum("TMoxDateFormatType", dfCustomDate, "dfCustomDate");
    ExpectEnum("TMoxTimeFormatType", tfCustomTime, "tfCustomTime");
    ExpectEnum("TMoxFractionDisplay", fdDecimal, "fdDecimal");
    ExpectEnum("TMoxComplexType", cxPolar, "cxPolar");
    ExpectEnum("TMoxAltHypType", ahtNotEqual, "ahtNotEqual");
    ExpectEnum("TMoxUrlType", utProspero, "utProspero");
    ExpectEnum("TMoxDateTimeFormatType", dtfLocalRFC822Long, "dtfLocalRFC822Long");
    ExpectEnum("TMoxCalcGlyphType", cgtCalc2, "cgtCalc2");
    EXPECT_EQ(EnumTypeInfo<TNegativeFormatType>().EnumNames[8], "nfMinusNumSpaceSym");
}

TEST(MoxTypesTest, FixedPointCurrenciesAreOrdinalsUnderTheirOwnNames)
{
    using vcl::TypInfo::ValueTraits;
    const auto& shortInfo = ValueTraits<TMoxCurrency>::Info();
    EXPECT_EQ(shortInfo.Name, "TMoxCurrency");
    EXPECT_EQ(shortInfo.Kind, vcl::TypInfo::tkInteger);
    EXPECT_EQ(ValueTraits<TMoxCurrency>::From(ValueTraits<TMoxCurrency>::To(
                  TMoxCurrency::FromScaled(-12345))),
              TMoxCurrency::FromScaled(-12345));
    const auto& longInfo = ValueTraits<TMoxLongCurrency>::Info();
    EXPECT_EQ(longInfo.Name, "TMoxLongCurrency");
    EXPECT_EQ(longInfo.Kind, vcl::TypInfo::tkInt64);
    EXPECT_NE(&shortInfo, &vcl::TypInfo::IntegerType(vcl::TypInfo::otSLong));
}

TEST(MoxTypesTest, MessagesAreShownAsErrorOrWarningWithAnOKButton)
{
    vcl::ClearShownDialogs();
    ErrorMsg(rsLowerBound + "5");
    WarningMsg(rsCustomFormat);
    const std::vector<vcl::TShownDialog>& shown = vcl::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Type, vcl::mtError);
    EXPECT_EQ(shown[0].Text, "The value must not be less than 5");
    EXPECT_EQ(shown[0].Buttons, vcl::TMsgDlgButtons{vcl::mbOK});
    EXPECT_EQ(shown[1].Type, vcl::mtWarning);
    EXPECT_EQ(shown[1].Text, rsCustomFormat);
    vcl::ClearShownDialogs();
}
