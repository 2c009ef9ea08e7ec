#include "design/MoxLyrDesignAbout.h"

#include "DesignTesting.h"

#include "design/MoxLyrDesignGen.h"
#include "vcl/rtl/Registry.h"
#include "vcl/testing/Input.h"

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

// ---------------------------------------------------------------- the dialog

// The about verb of a component, with the dialog answered by Answer.
class AboutDialogTest : public MoxLyrDesignAboutTest {
protected:
    vcl::Owned<vcl::design::TComponentEditorBase> AboutEditor()
    {
        return vcl::Owned<vcl::design::TComponentEditorBase>(
            ide::ComponentEditorClass<TMoxAboutEditor>()->Create(AddSample(FDesigner->UniqueName("TSample")), *FDesigner));
    }
    void RunVerb(std::function<void(TDesAboutForm&)> Answer)
    {
        vcl::testing::OnNextModal([Answer](vcl::TCustomForm& Form) { Answer(dynamic_cast<TDesAboutForm&>(Form)); });
        AboutEditor()->ExecuteVerb(0);
    }
    // A click on the tab of the properties page.
    static void ShowProperties(TDesAboutForm& Form)
    {
        const vcl::TRect r = Form.PC->TabRect(Form.TabSheet2->GetTabIndex());
        vcl::testing::Click(*Form.PC, vcl::Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    bool StoredValue(const char* Name, bool Default)
    {
        vcl::Owned<vcl::TRegistryIniFile> ini(new vcl::TRegistryIniFile(DesignSettingsKey));
        return ini->ReadBool(DesignSettingsSection, Name, Default);
    }
    bool Stored(const char* Name)
    {
        vcl::Owned<vcl::TRegistryIniFile> ini(new vcl::TRegistryIniFile(DesignSettingsKey));
        return ini->ValueExists(DesignSettingsSection, Name);
    }
};

TEST_F(AboutDialogTest, TheVerbOpensTheAboutPageWithTheCurrentSettings)
{
    auto editor = AboutEditor();
    EXPECT_EQ(editor->GetVerbCount(), 1);
    EXPECT_EQ(editor->GetVerb(0), "Abo&ut/Config MoxLyr");
    EXPECT_EQ(editor->GetVerb(7), "Abo&ut/Config MoxLyr");
    SetSettings(true, false, true);
    std::vector<bool> shown;
    RunVerb([&](TDesAboutForm& Form) {
        EXPECT_EQ(Form.GetCaption(), "About MoxLyr");
        EXPECT_EQ(Form.PC->GetActivePage(), Form.AboutTS);
        EXPECT_EQ(Form.LangLbl->GetCaption(), "English International");
        EXPECT_EQ(Form.ThousandsCB->GetCaption(), "Show Thousands Separators?");
        shown = {Form.ThousandsCB->GetChecked(), Form.CurrSymbolCB->GetChecked(), Form.AllowCalcCB->GetChecked()};
        vcl::testing::Click(*Form.BitBtn2);
    });
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    // Cancelled, yet the designer's form counts as modified.
    EXPECT_EQ(FDesigner->GetModifiedCount(), 1);
    EXPECT_FALSE(Stored(ThousandSeparatorsValue));
}

TEST_F(AboutDialogTest, AClickChangesTheSettingAtOnceAndOnlyOkSavesIt)
{
    TSample* s = AddSample("Priced");
    s->SetMoney(vcl::Currency::FromScaled(12345));
    const auto money = [&] { return Editor<TMoxCurrencyProperty>({s}, "Money")->GetValue(); };
    ASSERT_NE(money().find('$'), vcl::String::npos);
    RunVerb([&](TDesAboutForm& Form) {
        ShowProperties(Form);
        EXPECT_EQ(Form.PC->GetActivePage(), Form.TabSheet2);
        vcl::testing::Click(*Form.CurrSymbolCB);
        vcl::testing::Click(*Form.BitBtn2);  // Cancel
    });
    EXPECT_FALSE(DesignCurrencySymbol);
    EXPECT_EQ(money().find('$'), vcl::String::npos);
    EXPECT_FALSE(Stored(CurrencySymbolValue));
    // The next load starts from the initial values and reads the registry.
    SetSettings(DefaultDesignThousandSeparators, DefaultDesignCurrencySymbol, DefaultDesignCalcInFloats);
    MoxLyrDesignAboutInitialization();
    EXPECT_TRUE(DesignCurrencySymbol);

    RunVerb([&](TDesAboutForm& Form) {
        ShowProperties(Form);
        vcl::testing::Click(*Form.ThousandsCB);
        vcl::testing::Click(*Form.BitBtn1);  // OK
    });
    EXPECT_TRUE(StoredValue(ThousandSeparatorsValue, false));
    EXPECT_TRUE(StoredValue(CurrencySymbolValue, false));
    EXPECT_TRUE(StoredValue(CalcInFloatsValue, false));
}

TEST_F(AboutDialogTest, OkWithoutChangesWritesTheThreeCurrentValues)
{
    SetSettings(false, true, false);
    RunVerb([](TDesAboutForm& Form) { vcl::testing::Click(*Form.BitBtn1); });
    EXPECT_TRUE(Stored(ThousandSeparatorsValue) && Stored(CurrencySymbolValue) && Stored(CalcInFloatsValue));
    EXPECT_FALSE(StoredValue(ThousandSeparatorsValue, true));
    EXPECT_TRUE(StoredValue(CurrencySymbolValue, false));
    EXPECT_FALSE(StoredValue(CalcInFloatsValue, true));
}

}  // namespace

