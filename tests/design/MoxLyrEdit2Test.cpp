// The super edit: its typed accessors round-trip every value type in two
// locales, read text that is no number as 0 without losing it, and leave
// the text alone when the separator switch or the decimals change.
#include "design/MoxLyrEdit2.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/TypInfo.h"
#include "tests/db/LocaleFormFixture.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxSuperEditTest : public LocaleFormFixture {
protected:
    TMoxSuperEdit& MakeEdit()
    {
        auto* edit = new TMoxSuperEdit(&GetForm());
        edit->SetName("Super1");
        edit->SetParent(&GetForm());
        return *edit;
    }
};

TEST_P(MoxSuperEditTest, AFreshEditWritesFloatsWithTwoDecimalsAndNoSeparators)
{
    auto& edit = MakeEdit();
    EXPECT_FALSE(edit.GetShowThousandSeparators());
    EXPECT_EQ(edit.GetDecimalPlaces(), 2);
    edit.SetAsFloat(1234.5L);
    EXPECT_EQ(edit.GetText(), L("1234.50"));
    // The switch takes effect at the next typed write, not before.
    edit.SetShowThousandSeparators(true);
    edit.SetDecimalPlaces(3);
    EXPECT_EQ(edit.GetText(), L("1234.50"));
    edit.SetAsFloat(1234.5L);
    EXPECT_EQ(edit.GetText(), L("1,234.500"));
    edit.SetAsInteger(-1234567);
    EXPECT_EQ(edit.GetText(), L("-1,234,567"));
}

TEST_P(MoxSuperEditTest, EveryTypedAccessorReadsBackWhatItWrote)
{
    auto& edit = MakeEdit();
    const TDateTime date = EncodeDate(2024, 2, 29);
    const TDateTime time = EncodeTime(13, 45, 30, 0);
    for (bool separators : {false, true}) {
        SCOPED_TRACE(separators ? "with separators" : "without separators");
        edit.SetShowThousandSeparators(separators);
        edit.SetAsInteger(-2147483647);
        EXPECT_EQ(edit.GetAsInteger(), -2147483647);
        edit.SetAsInt64(9007199254740993LL);
        EXPECT_EQ(edit.GetAsInt64(), 9007199254740993LL);
        edit.SetDecimalPlaces(4);
        edit.SetAsFloat(-98765.4321L);
        EXPECT_NEAR(static_cast<double>(edit.GetAsFloat()), -98765.4321, 1e-9);
        edit.SetAsCurrency(Currency(1234567.8901L));
        EXPECT_EQ(edit.GetAsCurrency(), Currency(1234567.8901L));
        edit.SetAsDate(date);
        EXPECT_EQ(edit.GetAsDate(), date);
        edit.SetAsTime(time);
        EXPECT_NEAR(edit.GetAsTime(), time, 1e-9);
        edit.SetAsVariant(Variant(String("free text")));
        EXPECT_EQ(edit.GetText(), "free text");
    }
}

TEST_P(MoxSuperEditTest, TextThatIsNoNumberReadsAsZeroAndStaysAsTyped)
{
    auto& edit = MakeEdit();
    Focus(edit);
    Type("twelve");
    EXPECT_EQ(edit.GetAsInteger(), 0);
    EXPECT_EQ(edit.GetAsInt64(), 0);
    EXPECT_EQ(edit.GetAsFloat(), 0);
    EXPECT_EQ(edit.GetAsCurrency(), Currency());
    EXPECT_EQ(edit.GetAsDate(), 0);
    EXPECT_EQ(edit.GetText(), "twelve");
    // What the user types in the locale's notation reads as the number.
    ReplaceText(edit, L("1,234.75"));
    EXPECT_EQ(edit.GetAsFloat(), 1234.75L);
    EXPECT_EQ(edit.GetAsInteger(), 0);  // no integer has a fraction
}

TEST_P(MoxSuperEditTest, AsVariantIsTheTextAsAStringNotTheValueWritten)
{
    auto& edit = MakeEdit();
    edit.SetAsInteger(42);
    const Variant v = edit.GetAsVariant();
    EXPECT_EQ(VarType(v), varString);
    EXPECT_EQ(v.AsString(), "42");
    edit.SetAsVariant(Variant(2.5));
    EXPECT_EQ(edit.GetAsFloat(), 2.5L);
}

TEST_P(MoxSuperEditTest, TheFormFileKeepsTheSettingsButNoTypedValue)
{
    auto& edit = MakeEdit();
    edit.SetShowThousandSeparators(true);
    edit.SetDecimalPlaces(3);
    edit.SetAsFloat(5000);
    const String text = WriteComponentText(&edit);
    EXPECT_EQ(text.find("AsFloat"), String::npos) << text;
    EXPECT_EQ(text.find("AsVariant"), String::npos) << text;
    Owned<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = dynamic_cast<TMoxSuperEdit*>(read.get());
    ASSERT_NE(copy, nullptr) << text;
    EXPECT_TRUE(copy->GetShowThousandSeparators());
    EXPECT_EQ(copy->GetDecimalPlaces(), 3);
    // The typed accessors are published in their order, after the base's.
    std::vector<String> names;
    for (TypInfo::PPropInfo p : TypInfo::GetPropList(copy))
        names.push_back(p->GetName());
    const auto at = std::find(names.begin(), names.end(), "AsVariant");
    ASSERT_NE(at, names.end());
    EXPECT_EQ(std::vector<String>(at, at + 9),
              (std::vector<String>{"AsVariant", "AsInteger", "AsInt64", "AsFloat", "AsCurrency", "AsDate", "AsTime",
                                   "ShowThousandSeparators", "DecimalPlaces"}));
    EXPECT_EQ(TypInfo::GetPropInfo(copy, "AsDate")->GetPropType()->Name, "TDateTime");
}

INSTANTIATE_TEST_SUITE_P(Locales, MoxSuperEditTest, ::testing::Values("en-US", "de-DE"), LocaleTestName);

}  // namespace
}  // namespace moxlyr
