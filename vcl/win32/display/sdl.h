// The live display on SDL2 (X11 or Wayland): one real window for each shown
// top-level window, its surface presented after painting, native keys,
// mouse, window events, time and clipboard fed back through the platform's
// own input path.
#pragma once

#include "vcl/win32/display/Display.h"

#include <memory>

namespace vcl::display {

// Whether this build has the SDL display (SDL2 was found).
bool SdlDisplayBuilt();
// Opens the video subsystem; raises EOutOfResources with SDL's reason when
// no display answers (or the build has none).
std::unique_ptr<Display> OpenSdlDisplay();

}  // namespace vcl::display
