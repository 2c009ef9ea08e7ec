#include "vcl/design/Host.h"

#include "vcl/design/Designer.h"

#include <algorithm>

#include <dlfcn.h>

namespace vcl::design {

namespace {

// The units of every loaded package, for the duplicate-unit check.
struct LoadedUnit {
    String Unit;
    String Package;
};
std::vector<LoadedUnit>& LoadedUnits()
{
    static std::vector<LoadedUnit> units;
    return units;
}

// A required package counts as loaded when a module of its name is in the
// process: it is a static import of the package, so loading the package
// loaded it, unless it was renamed or replaced.
bool IsModuleLoaded(const char* Package)
{
    const std::string soname = std::string("lib") + Package + ".so";
    void* handle = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    ::dlclose(handle);
    return true;
}

String Quoted(const char* Name) { return "'" + String(Name ? Name : "") + "'"; }

}  // namespace

std::unique_ptr<TDesignPackage> LoadDesignPackage(const String& FileName)
{
    const std::string path = AnsiToUtf8(FileName);
    // RTLD_NODELETE: the package's class records and code must outlive any
    // pointer to them that a library kept.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module)
        throw EPackageError("Cannot load package '" + FileName + "': " + String(::dlerror()));
    struct CloseOnFailure {
        void* Module;
        ~CloseOnFailure()
        {
            if (Module)
                ::dlclose(Module);
        }
    } guard{module};

    using InfoFunction = const PackageInfo* (*)();
    auto infoOf = reinterpret_cast<InfoFunction>(::dlsym(module, "MoxPackageInfo"));
    const PackageInfo* info = infoOf ? infoOf() : nullptr;
    if (!info || !info->Name)
        throw EPackageError("'" + FileName + "' is not a package: it exports no MoxPackageInfo");
    const String name = info->Name;
    if (info->Flags & pfRunOnly)
        throw EPackageError("Package '" + name + "' is a run-time package and cannot be installed in the designer");
    if (!FindDesignerVersion(info->DesignerVersion))
        throw EPackageError("Package '" + name + "' needs the IDE " + IntToStr(info->DesignerVersion)
                            + " designer interfaces, which this designer does not have");
    for (const char* required : info->Requires)
        if (!IsModuleLoaded(required))
            throw EPackageError("Package '" + name + "' requires package " + Quoted(required)
                                + ", which is not loaded");
    for (const PackageUnit& unit : info->Units)
        for (const LoadedUnit& loaded : LoadedUnits())
            if (SameText(loaded.Unit, unit.Name))
                throw EPackageError("Cannot load package '" + name + ".' It contains unit '" + unit.Name
                                    + ",' which is also contained in package '" + loaded.Package + "'");

    std::unique_ptr<TDesignPackage> package(new TDesignPackage);
    package->FModule = std::exchange(guard.Module, nullptr);
    package->FInfo = info;
    package->FFileName = FileName;
    for (const PackageUnit& unit : info->Units) {
        try {
            if (unit.Initialization)
                unit.Initialization();
        } catch (const Exception& e) {
            throw EPackageError("Package '" + name + "': the initialization of unit " + unit.Name
                                + " failed: " + e.Message());
        }
        ++package->FInitialized;
    }
    for (const PackageUnit& unit : info->Units)
        LoadedUnits().push_back({unit.Name, name});

    // All units are initialised before any Register runs.
    const int32_t previous = GetCurrentGroup();
    package->FGroup = NewRegistrationGroup();
    for (const PackageUnit& unit : info->Units) {
        if (!unit.Register)
            continue;
        try {
            unit.Register();
        } catch (const Exception& e) {
            package->FRegisterErrors.push_back("Register of unit " + String(unit.Name) + ": " + e.Message());
        }
    }
    SetCurrentGroup(previous);
    return package;
}

TDesignPackage::~TDesignPackage()
{
    if (FGroup)
        UnregisterGroup(FGroup);
    std::erase_if(LoadedUnits(), [&](const LoadedUnit& u) { return u.Package == FInfo->Name; });
    for (size_t i = FInitialized; i-- > 0;) {
        try {
            if (FInfo->Units[i].Finalization)
                FInfo->Units[i].Finalization();
        } catch (...) {
            // A finalization must not stop the others, nor throw from here.
        }
    }
    if (FModule)
        ::dlclose(FModule);
}

}  // namespace vcl::design
