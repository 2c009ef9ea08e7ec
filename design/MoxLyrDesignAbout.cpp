#include "design/MoxLyrDesignAbout.h"

#include "design/MoxLyrDesignGen.h"
#include "vcl/rtl/Registry.h"

namespace moxlyr {

namespace {

vcl::Owned<vcl::TRegistryIniFile> OpenDesignSettings()
{
    return vcl::Owned<vcl::TRegistryIniFile>(new vcl::TRegistryIniFile(DesignSettingsKey));
}

}  // namespace

void LoadDesignSettings()
{
    auto ini = OpenDesignSettings();
    DesignThousandSeparators = ini->ReadBool(DesignSettingsSection, ThousandSeparatorsValue, DesignThousandSeparators);
    DesignCurrencySymbol = ini->ReadBool(DesignSettingsSection, CurrencySymbolValue, DesignCurrencySymbol);
    DesignCalcInFloats = ini->ReadBool(DesignSettingsSection, CalcInFloatsValue, DesignCalcInFloats);
}

void SaveDesignSettings()
{
    auto ini = OpenDesignSettings();
    ini->WriteBool(DesignSettingsSection, ThousandSeparatorsValue, DesignThousandSeparators);
    ini->WriteBool(DesignSettingsSection, CurrencySymbolValue, DesignCurrencySymbol);
    ini->WriteBool(DesignSettingsSection, CalcInFloatsValue, DesignCalcInFloats);
}

void MoxLyrDesignAboutInitialization() { LoadDesignSettings(); }

}  // namespace moxlyr
