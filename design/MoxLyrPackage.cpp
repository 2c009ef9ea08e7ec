// The package itself, as the IDE sees it: its description, the packages it
// requires, its units in order with their initialization and Register, and
// its resources (the palette bitmaps, the about form, the icon and the
// version block, compiled by design/resources at build time).
#include "design/MoxLyrDesignAbout.h"
#include "design/MoxLyrReg.h"
#include "vcl/rtl/SysUtils.h"

#include <span>
#include <vector>

namespace moxlyr {

// Made by moxlyr-rc.
std::span<const vcl::PackageResource> CompiledResources();

namespace {

#if MOXLYR_IDE == 6
constexpr const char* kName = "moxlyr_dt_c6";
constexpr const char* kDescription = "MoxLyr data-entry components: design-time package for IDE 6";
const char* const kRequires[] = {"vcl_rtl", "vcl", "designide60", "moxlyr_rt_c6"};
#else
constexpr const char* kName = "moxlyr_dt_c5";
constexpr const char* kDescription = "MoxLyr data-entry components: design-time package for IDE 5";
const char* const kRequires[] = {"vcl", "dsgnintf50", "moxlyr_rt_c5"};
#endif

// Each unit after the units it uses; only MoxLyrDesignAbout has work in its
// initialization, and MoxLyrReg is the unit with Register.
const vcl::PackageUnit kUnits[] = {
    {"MoxLyrDesignGen", nullptr, nullptr, nullptr},
    {"MoxLyrDesignTZ", nullptr, nullptr, nullptr},
    {"MoxLyrDesignAbout", &MoxLyrDesignAboutInitialization, nullptr, nullptr},
    {"MoxLyrReg", nullptr, nullptr, &Register},
};

constexpr char kVersionBlock[] =
    "CompanyName=Moxworks\n"
    "FileDescription=MoxLyr design-time package\n"
    "FileVersion=2.2.0.0\n"
    "ProductName=MoxLyr\n"
    "ProductVersion=2.2\n";

std::span<const vcl::PackageResource> Resources()
{
    static const std::vector<vcl::PackageResource> resources = [] {
        std::vector<vcl::PackageResource> all(CompiledResources().begin(), CompiledResources().end());
        const auto* text = reinterpret_cast<const unsigned char*>(kVersionBlock);
        all.push_back({"VERSION", "1", std::span<const unsigned char>(text, sizeof kVersionBlock - 1)});
        return all;
    }();
    return resources;
}

}  // namespace

}  // namespace moxlyr

extern "C" __attribute__((visibility("default"))) const vcl::PackageInfo* MoxPackageInfo()
{
    static const vcl::PackageInfo info{moxlyr::kName,     moxlyr::kDescription, vcl::pfDesignOnly,
                                       MOXLYR_IDE,        moxlyr::kRequires,    moxlyr::kUnits,
                                       moxlyr::Resources()};
    return &info;
}
