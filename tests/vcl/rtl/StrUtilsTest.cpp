#include "vcl/rtl/StrUtils.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(StrUtils, SubstringsClipToTheString)
{
    struct Case { String Result, Expected; };
    const Case cases[] = {
        {AnsiLeftStr("hello", 2), "he"},  {AnsiLeftStr("hi", 5), "hi"},    {AnsiLeftStr("hi", -1), ""},
        {AnsiRightStr("hello", 3), "llo"}, {AnsiRightStr("hi", 5), "hi"},  {AnsiRightStr("hi", 0), ""},
        {AnsiMidStr("hello", 2, 3), "ell"}, {MidStr("hello", 5, 9), "o"},   {MidStr("hello", 9, 1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Result, c.Expected);
}

TEST(StrUtils, ReplacingAndSearching)
{
    EXPECT_EQ(AnsiReplaceStr("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(AnsiReplaceStr("aXa", "x", "y"), "aXa");
    EXPECT_EQ(AnsiReplaceText("\xC4x\xE4", "\xE4", "a"), "axa");
    EXPECT_TRUE(AnsiContainsText("Hello", "ELL"));
    EXPECT_FALSE(AnsiContainsStr("Hello", "ELL"));
    EXPECT_TRUE(AnsiStartsText("he", "Hello"));
    EXPECT_FALSE(AnsiStartsStr("he", "Hello"));
    EXPECT_TRUE(AnsiEndsStr("lo", "Hello"));
    EXPECT_FALSE(AnsiEndsText("hello!", "lo"));
    EXPECT_EQ(AnsiIndexText("B", {"a", "b", "c"}), 1);
    EXPECT_EQ(AnsiIndexStr("B", {"a", "b", "c"}), -1);
}

TEST(StrUtils, RepeatingAndReversing)
{
    EXPECT_EQ(DupeString("ab", 3), "ababab");
    EXPECT_EQ(DupeString("ab", 0), "");
    EXPECT_EQ(DupeString("ab", -2), "");
    EXPECT_EQ(ReverseString("abc"), "cba");
    EXPECT_EQ(IfThen(false, "yes", "no"), "no");
}
