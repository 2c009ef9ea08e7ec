// The settings component: each property is its own suite setting, a form
// file sets the settings as it is read and stores only what differs from
// the start values, and the parts built afterwards follow the settings.
#include "sibling/MoxGlobalSettings.h"

#include "sibling/MoxColors.h"
#include "sibling/MoxDateTime.h"
#include "sibling/MoxNumStr.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>

using namespace moxlyr;
using namespace vcl;

namespace {

class MoxGlobalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = new TMoxGlobalSettings(root.get());
        settings->SetName("Settings1");
    }
    // Whatever a test set, the next one starts from the start values.
    void TearDown() override { settings->RestoreDefaults(); }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMoxGlobalSettings* settings = nullptr;
};

// A property, a value other than its default, and the setting it must reach.
struct Mapping {
    const char* Property;
    int64_t Value;
    std::function<int64_t()> Setting;
};

const Mapping kMappings[] = {
    {"ROColor", clAqua, [] { return int64_t(MoxROColor); }},
    {"RWColor", clAqua, [] { return int64_t(MoxRWColor); }},
    {"FocusColor", clAqua, [] { return int64_t(MoxFocusColor); }},
    {"DisabledColor", clAqua, [] { return int64_t(MoxDisabledColor); }},
    {"BorderFocusColor", clAqua, [] { return int64_t(MoxBorderFocusColor); }},
    {"BorderNonFocusColor", clAqua, [] { return int64_t(MoxBorderNonFocusColor); }},
    {"PosFontColor", clAqua, [] { return int64_t(MoxPosFontColor); }},
    {"NegFontColor", clAqua, [] { return int64_t(MoxNegFontColor); }},
    {"CBListColor", clAqua, [] { return int64_t(MoxCBListColor); }},
    {"CBListFontColor", clAqua, [] { return int64_t(MoxCBListFontColor); }},
    {"CBHighColor", clAqua, [] { return int64_t(MoxCBHighColor); }},
    {"CBHighFontColor", clAqua, [] { return int64_t(MoxCBHighFontColor); }},
    {"BorderSize", 1, [] { return int64_t(MoxBorderSize); }},
    {"EnterAsTab", true, [] { return int64_t(MoxEnterAsTab); }},
    {"ESCAsUndo", false, [] { return int64_t(MoxESCAsUndo); }},
    {"ArrowsAsTab", true, [] { return int64_t(MoxArrowsAsTab); }},
    {"NoTabStopOnReadOnly", true, [] { return int64_t(MoxNoTabStopOnReadOnly); }},
    {"TwoDigitYr", dyLatestPast, [] { return int64_t(Mox2DigitYr); }},
    {"TwoDigitCutOff", 1930, [] { return int64_t(Mox2DigitCutOff); }},
    {"BlankWhenZero", true, [] { return int64_t(MoxBlankWhenZero); }},
    {"NumPosSign", true, [] { return int64_t(MoxNumPosSign); }},
    {"UseCurrencySymbol", false, [] { return int64_t(MoxUseCurrencySymbol); }},
    {"CurrencyFormatType", cfSuffixSpace, [] { return int64_t(MoxCurrencyFormatType); }},
    {"NegativeFormatType", nfParenNumSym, [] { return int64_t(MoxNegativeFormatType); }},
    {"RaiseDateError", true, [] { return int64_t(MoxRaiseDateError); }},
    {"RaiseIPError", true, [] { return int64_t(MoxRaiseIPError); }},
};

TEST_F(MoxGlobalSettingsTest, EachPropertyIsItsOwnSettingAndOnlyThat)
{
    // Every ordinal property is listed, so none can be wired to a neighbour.
    size_t ordinals = 0;
    for (TypInfo::PPropInfo p : TypInfo::GetPropList(settings))
        ordinals += p->GetDeclaringClass() == &TypInfo::ClassInfoOf<TMoxGlobalSettings>()
                    && p->GetHasDefault() && p->GetKind() != TypInfo::tkLString;
    ASSERT_EQ(ordinals, std::size(kMappings));
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(m.Property);
        const TypInfo::PPropInfo prop = TypInfo::GetPropInfo(settings, m.Property);
        ASSERT_EQ(m.Setting(), prop->GetDefault());  // the default is the start value
        TypInfo::SetOrdProp(settings, prop, m.Value);
        EXPECT_EQ(m.Setting(), m.Value);
        EXPECT_EQ(TypInfo::GetOrdProp(settings, prop), m.Value);
        for (const Mapping& other : kMappings)
            if (&other != &m) {
                EXPECT_EQ(other.Setting(), TypInfo::GetPropInfo(settings, other.Property)->GetDefault())
                    << other.Property;
            }
        settings->RestoreDefaults();
    }
    settings->SetNullStr("n/a");
    EXPECT_EQ(MoxNullStr, "n/a");
}

TEST_F(MoxGlobalSettingsTest, FreshComponentStoresNothingAndRestoreDefaultsUndoesEverything)
{
    EXPECT_EQ(WriteComponentText(settings), "object Settings1: TMoxGlobalSettings\r\nend\r\n");
    settings->SetNullStr("-");
    settings->SetBorderSize(1);
    settings->SetTwoDigitYr(dyAsTyped);
    settings->RestoreDefaults();
    EXPECT_EQ(MoxNullStr, "(null)");
    EXPECT_EQ(MoxBorderSize, 2);
    EXPECT_EQ(Mox2DigitYr, dyCutOff);
    EXPECT_EQ(WriteComponentText(settings), "object Settings1: TMoxGlobalSettings\r\nend\r\n");
}

TEST_F(MoxGlobalSettingsTest, FormFileSetsTheSettingsAndWhatIsBuiltAfterwardsFollowsThem)
{
    const String text =
        "object Settings2: TMoxGlobalSettings\r\n"
        "  NullStr = 'n/a'\r\n"
        "  FocusColor = clYellow\r\n"
        "  BorderSize = 1\r\n"
        "  TwoDigitYr = dyAsTyped\r\n"
        "  BlankWhenZero = True\r\n"
        "end\r\n";
    Owned<TComponent> read(ReadComponentText(text, nullptr));
    EXPECT_EQ(MoxNullStr, "n/a");
    TMoxColorSet colors({});
    colors.SetColor_Defaults(true);  // what a control with the suite's colours does
    EXPECT_EQ(colors.GetColorFocus(), clYellow);
    EXPECT_EQ(TMoxFlatBorder().GetFlatBorder(), 1);
    EXPECT_EQ(Float2EStr(0, 2), "");
    EXPECT_EQ(Str2Date("3/5/30"), EncodeDate(30, 3, 5));  // the year as typed
    // What it shows is what it would write: only the settings off their start.
    EXPECT_EQ(WriteComponentText(read.get()), text);
}

}  // namespace
