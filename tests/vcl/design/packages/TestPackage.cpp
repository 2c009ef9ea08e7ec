// A design package for the loader's tests. Each build variant (a
// MOXTEST_<VARIANT> definition) gets one thing wrong, or nothing (OK). The
// units leave a trace of what ran in the environment variable MOXTEST_LOG.
#include "vcl/design/DesignEditors.h"

#include <cstdlib>
#include <string>

namespace {

void Trace(const char* What)
{
    const char* old = std::getenv("MOXTEST_LOG");
    std::string log = old ? old : "";
    log += log.empty() ? "" : ";";
    log += What;
    ::setenv("MOXTEST_LOG", log.c_str(), 1);
}

class TPackagedThing : public vcl::TComponent {
public:
    using inherited = vcl::TComponent;
    using TComponent::TComponent;
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TPackagedThing>&) {}
};

void InitA() { Trace("init A"); }
void FinalA() { Trace("final A"); }
void InitB()
{
#ifdef MOXTEST_INITFAIL
    throw vcl::EInvalidOperation("B cannot start");
#endif
    Trace("init B");
}
void FinalB() { Trace("final B"); }
void RegisterB()
{
    Trace("register B");
    vcl::RegisterComponents("Test Page", {&vcl::TypInfo::ClassInfoOf<TPackagedThing>()});
}
void RegisterC()
{
    Trace("register C");
    throw vcl::EComponentError("C is broken");
}

#ifdef MOXTEST_DUPUNIT
const vcl::PackageUnit kUnits[] = {{"UnitOther", nullptr, nullptr, nullptr}, {"TestUnitA", nullptr, nullptr, nullptr}};
#else
const vcl::PackageUnit kUnits[] = {
    {"TestUnitA", &InitA, &FinalA, nullptr},
    {"TestUnitB", &InitB, &FinalB, &RegisterB},
    {"TestUnitC", nullptr, nullptr, &RegisterC},
};
#endif

#ifdef MOXTEST_MISSINGREQ
const char* const kRequires[] = {"vcl", "no_such_package"};
#else
const char* const kRequires[] = {"vcl", "designide60"};
#endif

#ifdef MOXTEST_RUNONLY
constexpr uint32_t kFlags = vcl::pfRunOnly;
#else
constexpr uint32_t kFlags = vcl::pfDesignOnly;
#endif

#ifdef MOXTEST_NOVERSION
constexpr int32_t kVersion = 7;
#else
constexpr int32_t kVersion = 6;
#endif

#ifdef MOXTEST_DUPUNIT
constexpr const char* kName = "moxtest_pkg_dup";
#else
constexpr const char* kName = "moxtest_pkg";
#endif

const vcl::PackageInfo kInfo{kName, "Loader test package (design-time, IDE 6)", kFlags, kVersion,
                             kRequires, kUnits, {}};

}  // namespace

#ifndef MOXTEST_NOINFO
extern "C" __attribute__((visibility("default"))) const vcl::PackageInfo* MoxPackageInfo() { return &kInfo; }
#endif
