#include "sibling/MoxCountry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace moxlyr;

TEST(MoxCountryTest, TableHoldsEveryCurrentCountryOnce)
{
    ASSERT_EQ(MoxCountryList.size(), 249u);
    std::set<vcl::String> codes, names;
    for (const TMoxCountry& c : MoxCountryList) {
        SCOPED_TRACE(c.ISOA2);
        ASSERT_EQ(c.ISOA2.size(), 2u);
        EXPECT_TRUE(c.ISOA2[0] >= 'A' && c.ISOA2[0] <= 'Z' && c.ISOA2[1] >= 'A' && c.ISOA2[1] <= 'Z');
        EXPECT_FALSE(c.Name.empty());
        EXPECT_FALSE(c.Excluded);
        EXPECT_TRUE(codes.insert(c.ISOA2).second);
        EXPECT_TRUE(names.insert(c.Name).second);
    }
    EXPECT_TRUE(std::is_sorted(MoxCountryList.begin(), MoxCountryList.end(),
                               [](const TMoxCountry& a, const TMoxCountry& b) { return a.ISOA2 < b.ISOA2; }));
}

TEST(MoxCountryTest, LooksUpByCodeAndName)
{
    struct Case { const char* Code; const char* Name; };
    const Case cases[] = {
        {"DE", "Germany"}, {"ch", "switzerland"}, {" GB ", "United Kingdom"},
        {"CI", "C\xF4te d'Ivoire"}, {"AX", "\xE5land islands"},  // 1252, any case
        {"ZW", "Zimbabwe"}, {"AD", "Andorra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        const vcl::Integer byCode = CountryISO2Pos(MoxCountryList, c.Code);
        ASSERT_GE(byCode, 0);
        EXPECT_EQ(CountryName2Pos(MoxCountryList, c.Name), byCode);
    }
    EXPECT_EQ(CountryISO2Pos(MoxCountryList, "XX"), -1);
    EXPECT_EQ(CountryISO2Pos(MoxCountryList, ""), -1);
    EXPECT_EQ(CountryName2Pos(MoxCountryList, "Atlantis"), -1);
    EXPECT_EQ(CountryName2Pos(TMoxCountryList{}, "Germany"), -1);
}
