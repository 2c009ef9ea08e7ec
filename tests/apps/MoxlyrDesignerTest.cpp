// moxlyr-designer run as a user runs it: a script on a package, the exit
// status, what it printed, and the files it left, read back by this
// program as a run-time program would read them.
#include "ProgramRunner.h"

#include "vcl/rtl/Registry.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace moxlyr::apps_testing;
namespace fs = std::filesystem;

namespace {

const fs::path DesignerProgram = MOXLYR_BINARY_DIR "/apps/moxlyr-designer/moxlyr-designer";

std::string Package(int Ide) { return MOXLYR_BINARY_DIR "/design/libmoxlyr_dt_c" + std::to_string(Ide) + ".so"; }

// The lines of a text, without the warnings of a package whose run-time
// package lacks some of its classes.
std::vector<std::string> Lines(const std::string& Text, bool SkipWarnings = true)
{
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);)
        if (!SkipWarnings || line.rfind("moxlyr-designer: warning: ", 0) != 0)
            lines.push_back(line);
    return lines;
}

class MoxlyrDesignerTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        FDir = fs::temp_directory_path() / ("moxlyr-designer-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(FDir);
        fs::create_directories(FDir);
        ::setenv("MOXLYR_REGISTRY_FILE", (FDir / "user.reg").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("MOXLYR_REGISTRY_FILE");
        fs::remove_all(FDir);
    }

    TProgramResult Run(const std::string& Script)
    {
        std::ofstream(FDir / "script.txt") << Script;
        return RunProgram(DesignerProgram, {"--package", Package(GetParam()), (FDir / "script.txt").string()}, FDir);
    }

    fs::path FDir;
};

TEST_P(MoxlyrDesignerTest, PaletteListsThePagesAndDrawsTheSheet)
{
    const TProgramResult r = Run("palette " + (FDir / "palette.png").string() + "\n");
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;
    const auto lines = Lines(r.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "palette sheet written to " + (FDir / "palette.png").string());
    EXPECT_NE(r.Out.find("TMoxCalculator TMoxSciCalculator TMoxCalendar\n"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.rfind("MoxLyr (", 0), 0u) << r.Out;
    EXPECT_TRUE(vcl::testing::IsSnapshotFile((FDir / "palette.png").string()));
    // Only the missing classes' warning on standard error, nothing else.
    EXPECT_TRUE(Lines(r.Err).empty()) << r.Err;
}

TEST_P(MoxlyrDesignerTest, MistakesStopTheRunWithOneClearLine)
{
    struct Case {
        const char* Name;
        const char* Script;
        int Status;
        const char* Message;
    };
    const Case cases[] = {
        {"UnknownCommand", "frobnicate now\n", 2, "script.txt:1: unknown command 'frobnicate'"},
        {"UnknownClass", "new TNoSuchEdit\n", 2, "script.txt:1: unknown class 'TNoSuchEdit': no palette page holds it"},
        {"UnknownComponent", "set Nobody.Value 1\n", 2, "script.txt:1: no component named 'Nobody' on Form1"},
        {"UnknownProperty", "new TMoxCalculator\nset MoxCalculator1.Bogus 1\n", 2,
         "script.txt:2: unknown property 'Bogus' of MoxCalculator1 (TMoxCalculator)"},
        {"MissingValue", "new TMoxCalculator\nset MoxCalculator1.Value\n", 2, "script.txt:2: set: the value is missing"},
        {"UnusedDialogAnswers", "dialog ok\nnew TMoxCalculator\n", 2,
         "script.txt:2: the dialog answers before 'new' were not used: it opened no dialog"},
        {"RefusedValue", "new TMoxCalculator\nset MoxCalculator1.Value 1x2\n", 1,
         "script.txt:2: '1x2' is not a valid floating point value"},
        {"UnreadableForm", "open /nowhere/form.dfm\n", 1, "script.txt:1: Cannot open file /nowhere/form.dfm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TProgramResult r = Run(c.Script);
        EXPECT_EQ(r.ExitStatus, c.Status);
        const auto errors = Lines(r.Err);
        ASSERT_EQ(errors.size(), 1u) << r.Err;
        EXPECT_EQ(errors[0], "moxlyr-designer: " + (FDir / "").string() + c.Message);
    }
}

TEST_P(MoxlyrDesignerTest, WithoutAPackageOrWithABadOneNothingRuns)
{
    TProgramResult r = RunProgram(DesignerProgram, {}, FDir);
    EXPECT_EQ(r.ExitStatus, 2);
    EXPECT_EQ(r.Err.rfind("moxlyr-designer: no package: give --package PATH\n", 0), 0u) << r.Err;
    r = RunProgram(DesignerProgram, {"--package", (FDir / "missing.so").string()}, FDir);
    EXPECT_EQ(r.ExitStatus, 1);
    EXPECT_EQ(r.Err.rfind("moxlyr-designer: Cannot load package '" + (FDir / "missing.so").string() + "': ", 0), 0u)
        << r.Err;
}

// The scripted design run: a component with a float property set through
// its editor in a German text, the calculator dialog answered, a design
// setting changed in the about dialog, the form saved; the form file then
// reads back in this run-time program and the registry holds the setting.
TEST_P(MoxlyrDesignerTest, DesignedFormReadsBackAtRunTime)
{
    const std::string form = (FDir / "form.dfm").string();
    const TProgramResult r = Run("locale de-DE\n"
                                 "new TMoxCalculator\n"
                                 "set MoxCalculator1.Value 1234,5\n"
                                 "dialog type *2\n"
                                 "dialog press Enter\n"
                                 "edit MoxCalculator1.Value\n"
                                 "new TMoxSpeedBtn Go\n"
                                 "dialog page TabSheet2\n"
                                 "dialog click ThousandsCB\n"
                                 "dialog ok\n"
                                 "verb MoxCalculator1 0\n"
                                 "save " + form + "\n"
                                 "snapshot " + (FDir / "form.png").string() + "\n");
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_NE(r.Out.find("MoxCalculator1.Value = 1234,5\nMoxCalculator1.Value = 2469\n"), std::string::npos) << r.Out;
    const vcl::Owned<vcl::TComponent> root(vcl::ReadComponentText(ReadFile(form), nullptr));
    ASSERT_EQ(root->GetComponentCount(), 2);
    EXPECT_EQ(root->GetComponents(0)->ClassName(), "TMoxCalculator");
    EXPECT_EQ(vcl::TypInfo::GetFloatProp(root->GetComponents(0), "Value"), 2469);
    EXPECT_EQ(root->GetComponents(1)->GetName(), "Go");
    // A run-time program gets the form as designed, not shown and not designed.
    EXPECT_FALSE(vcl::TypInfo::GetOrdProp(root.get(), "Visible"));
    EXPECT_FALSE(root->GetComponentState().Contains(vcl::csDesigning));
    EXPECT_TRUE(vcl::testing::IsSnapshotFile((FDir / "form.png").string()));
    // The design setting changed in the about dialog is in the registry.
    vcl::Owned<vcl::TRegistryIniFile> ini(new vcl::TRegistryIniFile("\\Software\\Moxworks"));
    EXPECT_TRUE(ini->ReadBool("MoxLyr", "ThousSep", false));
    EXPECT_TRUE(ini->ReadBool("MoxLyr", "CurrSymbol", false));
}

TEST_P(MoxlyrDesignerTest, OpenedFormIsDesignedAgain)
{
    const std::string form = (FDir / "form.dfm").string();
    ASSERT_EQ(Run("new TMoxCalculator\nset MoxCalculator1.Value 7\nsave " + form + "\n").ExitStatus, 0);
    const TProgramResult r = Run("open " + form + "\nget MoxCalculator1.Value\nlist\n");
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out), (std::vector<std::string>{"Form1 opened from " + form + " (1 components)",
                                                      "MoxCalculator1.Value = 7", "Form1 (TForm)",
                                                      "  MoxCalculator1 (TMoxCalculator)"}));
}

INSTANTIATE_TEST_SUITE_P(BothIdeVersions, MoxlyrDesignerTest, ::testing::Values(6, 5),
                         [](const ::testing::TestParamInfo<int>& Info) { return "Ide" + std::to_string(Info.param); });

}  // namespace
