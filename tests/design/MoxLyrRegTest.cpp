#include "design/MoxLyrReg.h"

#include "DesignTesting.h"

#include "design/MoxLyrDesignGen.h"
#include "vcl/design/Host.h"
#include "vcl/rtl/Classes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

extern "C" const vcl::PackageInfo* MoxPackageInfo();

using namespace moxlyr;
using namespace moxlyr::design_testing;

namespace {

vcl::String PackagePath()
{
    return vcl::String(MOXLYR_BINARY_DIR) + "/design/libmoxlyr_dt_c" + std::to_string(MOXLYR_IDE) + ".so";
}

class MoxLyrRegTest : public DesignFixture {
protected:
    void TearDown() override
    {
        FPackage.reset();
        DesignCalcInFloats = DefaultDesignCalcInFloats;
        DesignFixture::TearDown();
    }

    void Load() { FPackage = vcl::design::LoadDesignPackage(PackagePath()); }

    vcl::String EditorOf(TSample* Sample, const char* Property)
    {
        vcl::TPersistent* selection[] = {Sample};
        return vcl::design::CreatePropertyEditor(*FDesigner, selection, vcl::TypInfo::GetPropInfo(Sample, Property))
            ->ClassName();
    }

    std::unique_ptr<vcl::design::TDesignPackage> FPackage;
};

TEST_F(MoxLyrRegTest, TablesHoldSixPagesOf84ClassesWithTheSuperEditTenth)
{
    std::vector<size_t> counts;
    std::set<std::string> all;
    for (const TPaletteTable& page : PalettePages()) {
        counts.push_back(page.ClassNames.size());
        all.insert(page.ClassNames.begin(), page.ClassNames.end());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{29, 19, 5, 3, 10, 18}));
    EXPECT_EQ(all.size(), 84u);
    const auto& first = PalettePages()[0];
    EXPECT_STREQ(first.Page, "MoxLyr");
    EXPECT_STREQ(first.ClassNames[8], "TMoxHexEdit");
    EXPECT_STREQ(first.ClassNames[9], "TMoxSuperEdit");
    EXPECT_STREQ(first.ClassNames[10], "TMoxYearEdit");
    EXPECT_EQ(PropertyEditorRegistrations().size(), 12u);
    EXPECT_EQ(AboutEditorClasses().size(), 17u);
}

TEST_F(MoxLyrRegTest, EveryClassTheTablesNameIsRegistered)
{
    EXPECT_EQ(MissingRegisteredClasses(), std::vector<vcl::String>{});
}

TEST_F(MoxLyrRegTest, LoadingRegistersTheSixPagesInOrder)
{
    Load();
    EXPECT_EQ(FPackage->GetRegisterErrors(), std::vector<vcl::String>{});
    std::vector<vcl::design::TPalettePage> expected;
    for (const TPaletteTable& page : PalettePages()) {
        vcl::design::TPalettePage shown{page.Page, {}};
        for (const char* name : page.ClassNames) {
            const auto* c = vcl::GetClass(name);
            ASSERT_NE(c, nullptr) << name;
            shown.Classes.push_back(c);
        }
        expected.push_back(shown);
    }
    const auto palette = vcl::design::GetPalette();
    ASSERT_EQ(palette.size(), 6u);
    ASSERT_EQ(palette.size(), expected.size());
    size_t components = 0;
    for (size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i].Name, expected[i].Name);
        EXPECT_EQ(palette[i].Classes, expected[i].Classes);
        components += palette[i].Classes.size();
    }
    EXPECT_EQ(components, 84u);
    // The package's own edit sits tenth on the first page.
    ASSERT_EQ(palette[0].Classes.size(), 29u);
    EXPECT_EQ(palette[0].Classes[9]->GetClassName(), "TMoxSuperEdit");
    FPackage.reset();
    EXPECT_TRUE(vcl::design::GetPalette().empty());
}

TEST_F(MoxLyrRegTest, FloatAndCurrencyPropertiesOfAnyComponentGetTheSuitesEditors)
{
    Load();
    TSample* s = AddSample("Sample1");
    EXPECT_EQ(EditorOf(s, "Extended"), "TMoxCalcProperty");
    EXPECT_EQ(EditorOf(s, "Double"), "TMoxCalcProperty");
    EXPECT_EQ(EditorOf(s, "Single"), "TMoxCalcProperty");
    EXPECT_EQ(EditorOf(s, "Money"), "TMoxCurrencyProperty");
    EXPECT_EQ(EditorOf(s, "Amount"), "TMoxCurrProperty");
    EXPECT_EQ(EditorOf(s, "BigAmount"), "TMoxLongCurrProperty");
    // A date-time is a type of its own; a KeyName elsewhere is a plain string.
    EXPECT_EQ(EditorOf(s, "When"), "TFloatProperty");
    EXPECT_EQ(EditorOf(s, "KeyName"), "TStringProperty");
}

TEST_F(MoxLyrRegTest, WithTheCalculatorSwitchedOffFloatsKeepTheDesignersEditor)
{
    vcl::Owned<vcl::TRegistryIniFile> ini(new vcl::TRegistryIniFile("\\Software\\Moxworks"));
    ini->WriteBool("MoxLyr", "CalcInFloats", false);
    Load();  // the setting is read as the package loads
    EXPECT_FALSE(DesignCalcInFloats);
    TSample* s = AddSample("Sample1");
    EXPECT_EQ(EditorOf(s, "Double"), "TFloatProperty");
    EXPECT_EQ(EditorOf(s, "Single"), "TFloatProperty");
    EXPECT_EQ(EditorOf(s, "Money"), "TMoxCurrencyProperty");
}

TEST_F(MoxLyrRegTest, TimeZoneEditorsServeOnlyTheNamedProperties)
{
    const auto* combo = vcl::GetClass("TMoxTZComboBox");
    const auto* label = vcl::GetClass("TMoxTimeStatusLabel");
    if (!combo && !label)
        GTEST_SKIP() << "TMoxTZComboBox and TMoxTimeStatusLabel are not in the run-time package yet";
    Load();
    struct Case {
        const vcl::TypInfo::TClassInfo* Class;
        const char* Property;
        const char* Editor;  // nullptr: no editor of the package
    };
    const Case cases[] = {
        {combo, "KeyName", "TTZKeyNameProperty"},          {combo, "DisplayName", "TTZDisplayNameProperty"},
        {combo, "StandardName", "TTZStandardNameProperty"}, {combo, "DaylightName", "TTZDaylightNameProperty"},
        {label, "KeyName", "TTZKeyNameProperty"},          {label, "DisplayName", "TTZDisplayNameProperty"},
        {label, "StandardName", nullptr},                  {label, "DaylightName", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Property);
        ASSERT_NE(c.Class, nullptr);
        const vcl::TypInfo::PPropInfo prop = c.Class->FindProperty(c.Property);
        if (!prop) {
            EXPECT_EQ(c.Editor, nullptr) << c.Class->GetClassName() << " has no " << c.Property;
            continue;
        }
        const auto* ref = vcl::design::FindPropertyEditor(MOXLYR_IDE, *c.Class, prop);
        if (!c.Editor) {
            EXPECT_EQ(ref, nullptr);
            continue;
        }
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->ClassName, c.Editor);
    }
}

TEST_F(MoxLyrRegTest, TheSuitesComponentsAndTheirDescendantsGetTheAboutEditor)
{
    Load();
    std::vector<std::pair<vcl::String, vcl::String>> editors;
    for (const char* name : {"TMoxCalculator", "TMoxSciCalculator", "TMoxHLine", "TMoxCheckBox", "TMoxLyrLabel",
                             "TMoxUrlLabel", "TMoxSpeedBtn"}) {
        const auto* cls = vcl::GetClass(name);
        ASSERT_NE(cls, nullptr) << name;
        vcl::TComponent* c = cls->CreateComponent(FRoot.get());
        editors.emplace_back(name, vcl::design::CreateComponentEditor(*FDesigner, c)->ClassName());
    }
    for (const auto& [cls, editor] : editors)
        EXPECT_EQ(editor, cls == "TMoxSpeedBtn" ? "TDefaultEditor" : "TMoxAboutEditor") << cls;
    EXPECT_EQ(vcl::design::CreateComponentEditor(*FDesigner, AddSample("Sample1"))->ClassName(), "TDefaultEditor");
    // A double-click keeps the default editor's event search: no dialog.
    if (const auto* calc = vcl::GetClass("TMoxCalculator"))
        vcl::design::CreateComponentEditor(*FDesigner, calc->CreateComponent(FRoot.get()))->Edit();
}

TEST_F(MoxLyrRegTest, PackageDescribesItselfAndRequiresItsVersionsPackages)
{
    const vcl::PackageInfo& info = *MoxPackageInfo();
    const std::string version = std::to_string(MOXLYR_IDE);
    EXPECT_EQ(std::string(info.Name), "moxlyr_dt_c" + version);
    const std::string description = info.Description;
    EXPECT_NE(description.find("MoxLyr"), std::string::npos);
    EXPECT_NE(description.find("design-time"), std::string::npos);
    EXPECT_NE(description.find("IDE " + version), std::string::npos);
    EXPECT_EQ(info.Flags, vcl::pfDesignOnly);
    EXPECT_EQ(info.DesignerVersion, MOXLYR_IDE);
    std::set<std::string> required(info.Requires.begin(), info.Requires.end());
    EXPECT_TRUE(required.count(MOXLYR_IDE == 6 ? "designide60" : "dsgnintf50"));
    EXPECT_TRUE(required.count("moxlyr_rt_c" + version));
    for (const char* type_name : {"RCDATA:TDESABOUTFORM", "ICON:MAINICON", "VERSION:1"}) {
        const std::string both = type_name;
        const size_t colon = both.find(':');
        EXPECT_NE(vcl::FindPackageResource(info, both.substr(0, colon), both.substr(colon + 1)), nullptr) << both;
    }
}

// The pixels of a 4-bit BMP, after checking its format: 24 x 24, 4 bits per
// pixel, no compression, a sixteen-colour table.
std::vector<uint8_t> PaletteBitmapPixels(std::span<const unsigned char> Bmp)
{
    const auto u16 = [&](size_t at) { return uint32_t(Bmp[at]) | uint32_t(Bmp[at + 1]) << 8; };
    const auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_GE(Bmp.size(), 14u + 40u + 64u + 24u * 12u);
    EXPECT_EQ(Bmp[0], 'B');
    EXPECT_EQ(Bmp[1], 'M');
    EXPECT_EQ(u32(2), Bmp.size());
    EXPECT_EQ(u32(14), 40u);   // BITMAPINFOHEADER
    EXPECT_EQ(u32(18), 24u);   // width
    EXPECT_EQ(u32(22), 24u);   // height, bottom up
    EXPECT_EQ(u16(26), 1u);    // planes
    EXPECT_EQ(u16(28), 4u);    // bits per pixel
    EXPECT_EQ(u32(30), 0u);    // BI_RGB: uncompressed
    EXPECT_EQ(u32(46), 16u);   // colours in the table
    const size_t offset = u32(10);
    EXPECT_EQ(offset, 14u + 40u + 16u * 4u);
    std::vector<uint8_t> pixels;
    for (size_t y = 0; y < 24; ++y)
        for (size_t x = 0; x < 24; ++x) {
            const uint8_t byte = Bmp[offset + y * 12 + x / 2];
            pixels.push_back(x % 2 == 0 ? byte >> 4 : byte & 15);
        }
    return pixels;
}

TEST_F(MoxLyrRegTest, EveryClassHasItsOwnPaletteBitmap)
{
    const vcl::PackageInfo& info = *MoxPackageInfo();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> pictures;
    for (const TPaletteTable& page : PalettePages())
        for (const char* name : page.ClassNames) {
            SCOPED_TRACE(name);
            const vcl::PackageResource* bmp = vcl::FindPackageResource(info, "BITMAP", vcl::UpperCase(name));
            ASSERT_NE(bmp, nullptr);
            EXPECT_EQ(std::string(bmp->Name), vcl::UpperCase(name));
            pictures.emplace_back(name, PaletteBitmapPixels(bmp->Data));
        }
    size_t bitmaps = 0;
    for (const vcl::PackageResource& r : info.Resources)
        bitmaps += std::strcmp(r.Type, "BITMAP") == 0;
    EXPECT_EQ(bitmaps, pictures.size());
    // Each picture tells its component apart: no two are alike in fewer
    // than eight pixels.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            size_t differ = 0;
            for (size_t p = 0; p < pictures[i].second.size(); ++p)
                differ += pictures[i].second[p] != pictures[j].second[p];
            EXPECT_GE(differ, 8u) << pictures[i].first << " and " << pictures[j].first;
        }
}

}  // namespace
