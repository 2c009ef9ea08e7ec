// The data-aware form fixture run once per locale: a test of it is
// instantiated with locale names, and the tables write their numbers with
// "." for the decimal separator and "," for the thousands separator, which
// L() turns into the current locale's.
#pragma once

#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <optional>

namespace vcl::testing {

class LocaleFormFixture : public DbFormFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FLocale.emplace(GetParam());
        DbFormFixture::SetUp();
    }
    void TearDown() override
    {
        DbFormFixture::TearDown();
        FLocale.reset();
    }

    // Focuses Edit, selects its whole text as a user does (Home,
    // Shift+End) and types Keys over it.
    static void ReplaceText(TWinControl& Edit, const String& Keys)
    {
        Focus(Edit);
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(Keys);
    }

    static String L(const String& Text)
    {
        String s = Text;
        for (char& c : s)
            c = c == '.' ? DecimalSeparator : c == ',' ? ThousandSeparator : c;
        return s;
    }

private:
    std::optional<LocaleGuard> FLocale;
};

// The test name of a locale: "en-US" as enUS.
inline std::string LocaleTestName(const ::testing::TestParamInfo<const char*>& Info)
{
    std::string name = Info.param;
    std::erase(name, '-');
    return name;
}

}  // namespace vcl::testing
