// The about/configuration dialog of the suite's components and the design
// settings' persistence: the settings are loaded from the registry when the
// package loads (this unit's initialization) and saved when the dialog
// closes with OK.
#pragma once

#include "design/MoxLyrDesignIde.h"

namespace moxlyr {

// Where the settings live: the current user's registry, as an INI file.
constexpr const char* DesignSettingsKey = "\\Software\\Moxworks";
constexpr const char* DesignSettingsSection = "MoxLyr";
constexpr const char* ThousandSeparatorsValue = "ThousSep";
constexpr const char* CurrencySymbolValue = "CurrSymbol";
constexpr const char* CalcInFloatsValue = "CalcInFloats";

// Reads the three settings, each with its current value as the default, so
// a value missing from the registry keeps it. Registry errors propagate
// after the INI object is freed.
void LoadDesignSettings();
// Writes the three settings.
void SaveDesignSettings();

// The unit's initialization section, run by the package loader.
void MoxLyrDesignAboutInitialization();

}  // namespace moxlyr
