#include "vcl/win32/display/Display.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/WinApi.h"
#include "vcl/win32/display/headless.h"
#include "vcl/win32/display/sdl.h"

#include <cstdlib>
#include <memory>

namespace vcl::display {

namespace {

// The live display, when one is in use; the headless one otherwise.
std::unique_ptr<Display>& LiveSlot()
{
    static std::unique_ptr<Display> live;
    return live;
}

bool AnyTopLevelWindowVisible()
{
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsWindowVisible(h))
            return true;
    return false;
}

bool DisplayNamed()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

#ifdef MOXLYR_HAVE_SDL
// Referred to weakly: a program linked with the libraries' archives that
// does not otherwise call the SDL backend (moxlyr-stats) leaves it and
// libSDL2 out, and runs as a build without SDL does.
bool SdlDisplayBuilt() __attribute__((weak));
std::unique_ptr<Display> OpenSdlDisplay() __attribute__((weak));
#else
bool SdlDisplayBuilt() { return false; }

std::unique_ptr<Display> OpenSdlDisplay()
{
    throw EOutOfResources("This build has no live display: SDL2 was not found when it was configured");
}
#endif

namespace {

bool LiveDisplayLinked()
{
#ifdef MOXLYR_HAVE_SDL
    if (!SdlDisplayBuilt)
        return false;
#endif
    return SdlDisplayBuilt();
}

std::unique_ptr<Display> OpenLiveDisplay()
{
#ifdef MOXLYR_HAVE_SDL
    if (!OpenSdlDisplay)
        throw EOutOfResources("This program has no live display");
#endif
    return OpenSdlDisplay();
}

}  // namespace

Display& Current()
{
    const auto& live = LiveSlot();
    return live ? *live : Headless();
}

bool IsLive() { return Current().Kind() != Backend::Headless; }

void Use(Backend backend)
{
    if (Current().Kind() == backend)
        return;
    if (AnyTopLevelWindowVisible())
        throw EInvalidOperation("The display cannot change while a window is shown");
    switch (backend) {
    case Backend::Headless:
        LiveSlot().reset();
        break;
    case Backend::Sdl:
        LiveSlot() = OpenLiveDisplay();
        break;
    }
}

namespace {
String& FailureSlot()
{
    static String failure;
    return failure;
}
}  // namespace

String LiveDisplayFailure() { return FailureSlot(); }

Backend UseFromEnvironment()
{
    const char* asked = std::getenv("MOXLYR_DISPLAY");
    const String choice = asked ? asked : "";
    if (choice == "headless") {
        Use(Backend::Headless);
    } else if (choice == "sdl") {
        Use(Backend::Sdl);
    } else if (!choice.empty()) {
        throw EInvalidOperation("MOXLYR_DISPLAY must be headless or sdl, not \"" + choice + "\"");
    } else if (LiveDisplayLinked() && DisplayNamed()) {
        // Live when a display answers; a named but unreachable one (a stale
        // DISPLAY over ssh, a stopped server) leaves the program headless.
        try {
            Use(Backend::Sdl);
            FailureSlot().clear();
        } catch (const EOutOfResources& e) {
            FailureSlot() = e.Message();
            Use(Backend::Headless);
        }
    }
    return Current().Kind();
}

}  // namespace vcl::display
