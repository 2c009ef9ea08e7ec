#include "vcl/design/Host.h"

#include "vcl/design/Designer.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace vcl;
using vcl::testing::ThrowsWithMessage;

namespace {

String PackagePath(const std::string& Variant)
{
    return String(MOXLYR_BINARY_DIR) + "/tests/vcl/design/packages/libmoxtest_pkg_" + Variant + ".so";
}

std::string Log()
{
    const char* log = std::getenv("MOXTEST_LOG");
    return log ? log : "";
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { ::unsetenv("MOXTEST_LOG"); }
};

TEST_F(HostTest, UnitsStartBeforeAnyRegisterAndStopInReverseOnUnload)
{
    auto package = design::LoadDesignPackage(PackagePath("ok"));
    EXPECT_EQ(Log(), "init A;init B;register B;register C");
    EXPECT_EQ(String(package->GetInfo().Description), "Loader test package (design-time, IDE 6)");
    // A failing Register is reported; what the package registered stays.
    EXPECT_EQ(package->GetRegisterErrors(), (std::vector<String>{"Register of unit TestUnitC: C is broken"}));
    ASSERT_NE(design::FindPaletteClass("TPackagedThing"), nullptr);
    ::unsetenv("MOXTEST_LOG");
    package.reset();
    EXPECT_EQ(Log(), "final B;final A");
    EXPECT_EQ(design::FindPaletteClass("TPackagedThing"), nullptr);
}

TEST_F(HostTest, WrongPackagesAreRefusedWithTheReason)
{
    struct Case {
        const char* Variant;
        const char* Message;
    };
    const Case cases[] = {
        {"runonly", "Package 'moxtest_pkg' is a run-time package and cannot be installed in the designer"},
        {"noversion", "Package 'moxtest_pkg' needs the IDE 7 designer interfaces, which this designer does not have"},
        {"missingreq", "Package 'moxtest_pkg' requires package 'no_such_package', which is not loaded"},
        {"initfail", "Package 'moxtest_pkg': the initialization of unit TestUnitB failed: B cannot start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Variant);
        ::unsetenv("MOXTEST_LOG");
        EXPECT_TRUE(ThrowsWithMessage<EPackageError>([&] { design::LoadDesignPackage(PackagePath(c.Variant)); },
                                                     c.Message));
        EXPECT_TRUE(design::GetPalette().empty());
    }
    // The unit initialised before the failing one was finalised again.
    EXPECT_EQ(Log(), "init A;final A");
    EXPECT_TRUE(ThrowsWithMessage<EPackageError>(
        [&] { design::LoadDesignPackage(PackagePath("noinfo")); },
        "'" + PackagePath("noinfo") + "' is not a package: it exports no MoxPackageInfo"));
    try {
        design::LoadDesignPackage("/nowhere/libmissing.so");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const EPackageError& e) {
        EXPECT_EQ(e.Message().rfind("Cannot load package '/nowhere/libmissing.so': ", 0), 0u) << e.Message();
    }
}

TEST_F(HostTest, AUnitMayBeInOneLoadedPackageOnly)
{
    auto package = design::LoadDesignPackage(PackagePath("ok"));
    EXPECT_TRUE(ThrowsWithMessage<EPackageError>([&] { design::LoadDesignPackage(PackagePath("dupunit")); },
                                                 "Cannot load package 'moxtest_pkg_dup.' It contains unit "
                                                 "'TestUnitA,' which is also contained in package 'moxtest_pkg'"));
    package.reset();
    EXPECT_NO_THROW(design::LoadDesignPackage(PackagePath("dupunit")));
}

}  // namespace
