// Loading design packages into the designer, as the IDE does when it starts
// or installs one: the module is loaded with the packages it requires, its
// own description is checked, its units are initialised in order, and then,
// in a registration group of its own, each unit's Register runs.
#pragma once

#include "vcl/rtl/SysUtils.h"

#include <memory>
#include <vector>

namespace vcl::design {

class TDesignPackage {
public:
    TDesignPackage(const TDesignPackage&) = delete;
    TDesignPackage& operator=(const TDesignPackage&) = delete;
    // Unloads the package: its registrations go (palette and editors), then
    // its units are finalised in reverse order. The module stays mapped, as
    // the form reader and other libraries may still hold its class records.
    ~TDesignPackage();

    const PackageInfo& GetInfo() const { return *FInfo; }
    const String& GetFileName() const { return FFileName; }
    int32_t GetGroup() const { return FGroup; }
    // One line for each unit whose Register raised; the IDE reports them
    // and keeps what the package registered before.
    const std::vector<String>& GetRegisterErrors() const { return FRegisterErrors; }

private:
    friend std::unique_ptr<TDesignPackage> LoadDesignPackage(const String& FileName);
    TDesignPackage() = default;

    void* FModule = nullptr;
    const PackageInfo* FInfo = nullptr;
    String FFileName;
    int32_t FGroup = 0;
    size_t FInitialized = 0;
    std::vector<String> FRegisterErrors;
};

// Loads the package at FileName (a path; a bare name is looked up as the
// dynamic loader does). Raises EPackageError, loading nothing, when:
//   the module or a package it requires cannot be loaded ("Cannot load
//   package '%s': <the loader's reason>");
//   it exports no MoxPackageInfo ("'%s' is not a package");
//   it is a run-time-only package ("Package '%s' is a run-time package and
//   cannot be installed in the designer");
//   it was built for designer interfaces this program lacks ("Package '%s'
//   needs the IDE %d designer interfaces");
//   a package it requires is not loaded ("Package '%s' requires package
//   '%s', which is not loaded");
//   one of its units is in a package loaded already ("Cannot load package
//   '%s.' It contains unit '%s,' which is also contained in package '%s'");
//   a unit's initialization raises ("Package '%s': the initialization of
//   unit %s failed: <message>"; the units initialised before are finalised).
std::unique_ptr<TDesignPackage> LoadDesignPackage(const String& FileName);

}  // namespace vcl::design
