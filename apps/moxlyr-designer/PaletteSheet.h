// The component palette as one picture, to look at: each page's name and
// then its classes, each with its palette bitmap (twice its size, the
// transparent colour shown as the button face) and its name.
#pragma once

#include "vcl/design/Designer.h"
#include "vcl/rtl/SysUtils.h"

#include <vector>

namespace moxlyr::designer {

// Writes the sheet as a PNG file. Returns the classes whose bitmap the
// package lacks (drawn as a red frame).
std::vector<vcl::String> WritePaletteSheet(const std::vector<vcl::design::TPalettePage>& Pages,
                                           const vcl::PackageInfo& Package, const vcl::String& FileName);

}  // namespace moxlyr::designer
