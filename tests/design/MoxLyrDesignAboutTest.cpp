#include "design/MoxLyrDesignAbout.h"

#include "DesignTesting.h"

#include "design/MoxLyrDesignGen.h"
#include "vcl/rtl/Registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace moxlyr;
using namespace moxlyr::design_testing;

namespace {

class MoxLyrDesignAboutTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        SetSettings(DefaultDesignThousandSeparators, DefaultDesignCurrencySymbol, DefaultDesignCalcInFloats);
    }

    static void SetSettings(bool Thousands, bool Symbol, bool Calc)
    {
        DesignThousandSeparators = Thousands;
        DesignCurrencySymbol = Symbol;
        DesignCalcInFloats = Calc;
    }

    static std::vector<bool> Settings() { return {DesignThousandSeparators, DesignCurrencySymbol, DesignCalcInFloats}; }

    std::string HiveText() const
    {
        std::ifstream in(RegistryFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(MoxLyrDesignAboutTest, AnEmptyRegistryLeavesTheInitialSettings)
{
    LoadDesignSettings();
    EXPECT_EQ(Settings(), (std::vector<bool>{false, true, true}));
    // A value missing from the registry keeps what the variable holds.
    SetSettings(true, false, false);
    LoadDesignSettings();
    EXPECT_EQ(Settings(), (std::vector<bool>{true, false, false}));
}

TEST_F(MoxLyrDesignAboutTest, SavedSettingsAreReadAtTheNextLoad)
{
    SetSettings(true, false, true);
    SaveDesignSettings();
    EXPECT_NE(HiveText().find("[Software\\\\Moxworks\\\\MoxLyr]\n\"CalcInFloats\"=\"1\"\n\"CurrSymbol\"=\"0\"\n"
                              "\"ThousSep\"=\"1\"\n"),
              std::string::npos)
        << HiveText();
    SetSettings(false, true, false);
    MoxLyrDesignAboutInitialization();
    EXPECT_EQ(Settings(), (std::vector<bool>{true, false, true}));
}

TEST_F(MoxLyrDesignAboutTest, SettingsWrittenAsNumbersAreReadToo)
{
    vcl::Owned<vcl::TRegistry> reg(new vcl::TRegistry);
    ASSERT_TRUE(reg->OpenKey("\\Software\\Moxworks\\MoxLyr", true));
    reg->WriteInteger("ThousSep", 1);
    reg->WriteInteger("CalcInFloats", 0);
    LoadDesignSettings();
    EXPECT_EQ(Settings(), (std::vector<bool>{true, true, false}));
}

TEST_F(MoxLyrDesignAboutTest, ADamagedRegistryFileLoadsTheInitialSettingsWithAWarning)
{
    std::ofstream(RegistryFile()) << "\x7f" "ELF not a hive at all";
    LoadDesignSettings();
    EXPECT_EQ(Settings(), (std::vector<bool>{false, true, true}));
    ASSERT_FALSE(FWarnings.empty());
    EXPECT_NE(FWarnings.front().find("damaged"), vcl::String::npos);
}

}  // namespace
