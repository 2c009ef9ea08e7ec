#include "sibling/MoxText.h"

#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace moxlyr;

TEST(MoxTextTest, PositionsCountFromOne)
{
    EXPECT_EQ(LeftStr("GMT+1", 3), "GMT");
    EXPECT_EQ(LeftStr("GMT", 10), "GMT");
    EXPECT_EQ(LeftStr("GMT", 0), "");
    EXPECT_EQ(LeftStr("GMT", -2), "");
    EXPECT_EQ(RightAfterStr("GMT+1", 3), "+1");
    EXPECT_EQ(RightAfterStr("GMT+1", 0), "GMT+1");
    EXPECT_EQ(RightAfterStr("GMT", 3), "");
    EXPECT_EQ(RightAfterStr("GMT", 99), "");
    EXPECT_EQ(MoxPosCh('.', "12.5.6"), 3);
    EXPECT_EQ(MoxPosCh('.', "12.5.6", 4), 5);
    EXPECT_EQ(MoxPosCh('.', "12.5.6", 6), 0);
    EXPECT_EQ(MoxPosCh('.', "125"), 0);
    EXPECT_EQ(MoxPosCh('1', "125", -4), 1);
    EXPECT_EQ(MoxPosCh('.', "", 1), 0);
}

TEST(MoxTextTest, PaddingAndSeparators)
{
    EXPECT_EQ(PadChLeftStr("42", '0', 6), "000042");
    EXPECT_EQ(PadChLeftStr("12345", '0', 3), "12345");
    EXPECT_EQ(PadChLeftStr("", '*', 2), "**");
    vcl::LocaleGuard locale("de-DE");
    EXPECT_EQ(StripThousandSeparators("1.234.567,5"), "1234567,5");
}

TEST(MoxTextTest, ProperCaseCapitalisesEachWord)
{
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"hello WORLD", "Hello World"},
        {"o'neil-smith", "O'neil-Smith"},
        {"3rd street", "3rd Street"},
        {"  leading", "  Leading"},
        {"\xE9" "cole \xE0 paris", "\xC9" "cole \xC0 Paris"},  // école à paris
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(MoxProperStr(c.Text), c.Expected);
    }
}

TEST(MoxTextTest, ValueListsMatchAndExtractEntries)
{
    EXPECT_TRUE(ValueMatch("Yes;Y;1", "y", ';'));
    EXPECT_TRUE(ValueMatch("Yes; Y ;1", " Y", ';'));
    EXPECT_TRUE(ValueMatch("Yes;Y;1", "1", ';'));
    EXPECT_FALSE(ValueMatch("Yes;Y;1", "Ye", ';'));
    EXPECT_FALSE(ValueMatch("Yes;Y;1", "Yes;Y", ';'));
    EXPECT_TRUE(ValueMatch("True", "TRUE", ';'));
    EXPECT_TRUE(ValueMatch("a;;b", "", ';'));
    EXPECT_EQ(ExtractValue("Yes;Y;1", 1, ';'), "Yes");
    EXPECT_EQ(ExtractValue("Yes;Y;1", 5, ';'), "Y");
    EXPECT_EQ(ExtractValue(" No ", 1, ';'), "No");
    EXPECT_EQ(ExtractValue("Yes", 9, ';'), "");
}
