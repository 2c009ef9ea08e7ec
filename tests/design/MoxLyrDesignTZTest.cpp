#include "design/MoxLyrDesignTZ.h"

#include "DesignTesting.h"

#include "sibling/MoxTimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace moxlyr;
using namespace moxlyr::design_testing;

namespace {

class MoxLyrDesignTZTest : public DesignFixture {
protected:
    std::vector<vcl::String> Values(vcl::design::TPropertyEditorBase& Editor)
    {
        std::vector<vcl::String> values;
        Editor.GetValues(vcl::design::TGetStrProc([&](const vcl::String& s) { values.push_back(s); }));
        return values;
    }

    static std::vector<vcl::String> Lines(void (*Fill)(vcl::TStrings*))
    {
        vcl::Owned<vcl::TStringList> list(new vcl::TStringList);
        Fill(list.get());
        std::vector<vcl::String> lines;
        for (int32_t i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetStrings(i));
        return lines;
    }

    static std::vector<vcl::String> Sorted(std::vector<vcl::String> Lines)
    {
        std::sort(Lines.begin(), Lines.end(),
                  [](const vcl::String& a, const vcl::String& b) { return vcl::AnsiCompareText(a, b) < 0; });
        return Lines;
    }
};

TEST_F(MoxLyrDesignTZTest, KeyStandardAndDaylightListsAreSorted)
{
    TSample* s = AddSample("Sample1");
    const auto keys = Values(*Editor<TTZKeyNameProperty>({s}, "KeyName"));
    ASSERT_GT(keys.size(), 10u);
    EXPECT_EQ(keys, Sorted(Lines(&GetTimeZoneStrings)));
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Europe/Berlin"), keys.end());
    EXPECT_EQ(Values(*Editor<TTZStandardNameProperty>({s}, "KeyName")), Sorted(Lines(&GetTimeZoneStandardStrings)));
    EXPECT_EQ(Values(*Editor<TTZDaylightNameProperty>({s}, "KeyName")), Sorted(Lines(&GetTimeZoneDaylightStrings)));
    for (auto& editor : {Editor<TTZKeyNameProperty>({s}, "KeyName"), Editor<TTZDisplayNameProperty>({s}, "KeyName"),
                         Editor<TTZStandardNameProperty>({s}, "KeyName"),
                         Editor<TTZDaylightNameProperty>({s}, "KeyName")})
        EXPECT_EQ(editor->GetAttributes().Bits(), 25u);
}

TEST_F(MoxLyrDesignTZTest, DisplayNamesKeepTheTablesOrderAndTheComponentsNotation)
{
    TSample* s = AddSample("Sample1");
    vcl::Owned<vcl::TStringList> original(new vcl::TStringList);
    GetTimeZoneDisplayStrings(GetTimeZoneArray(), original.get());
    auto editor = Editor<TTZDisplayNameProperty>({s}, "KeyName");
    const auto asIs = Values(*editor);
    ASSERT_EQ(static_cast<int32_t>(asIs.size()), original->GetCount());
    for (size_t i = 0; i < asIs.size(); ++i)
        EXPECT_EQ(asIs[i], original->GetStrings(static_cast<int32_t>(i)));

    s->SetGMTStr("UTC");
    const auto renamed = Values(*editor);
    ASSERT_EQ(renamed.size(), asIs.size());
    for (size_t i = 0; i < renamed.size(); ++i)
        EXPECT_EQ(renamed[i], WithGmtNotation(asIs[i], "UTC"));
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "(UTC+01:00) Europe/Berlin"), renamed.end());
}

TEST_F(MoxLyrDesignTZTest, OnlyTheFirstCaseSensitiveGmtIsReplaced)
{
    EXPECT_EQ(WithGmtNotation("(GMT-05:00) Etc/GMT+5", "UTC"), "(UTC-05:00) Etc/GMT+5");
    EXPECT_EQ(WithGmtNotation("(gmt) lower case", "UTC"), "(gmt) lower case");
    EXPECT_EQ(WithGmtNotation("GMT", "Greenwich"), "Greenwich");
    EXPECT_EQ(WithGmtNotation("no zone here", "UTC"), "no zone here");
}

}  // namespace
