#include "vcl/win32/display/headless.h"

#include "vcl/win32/WinApi.h"

namespace vcl {

namespace display {

int HeadlessDisplay::MessageBox(HWND, const String&, const String&, UINT type)
{
    // Nobody is there to choose: the box's first button answers.
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}

void HeadlessDisplay::SetClipboardText(const String& text)
{
    FClipboard = text;
    FHasClipboardText = true;
}

void HeadlessDisplay::EmptyClipboard()
{
    FClipboard.clear();
    FHasClipboardText = false;
}

HeadlessDisplay& Headless()
{
    static HeadlessDisplay display;
    return display;
}

}  // namespace display

namespace headless {

void SetScreenSize(int width, int height) { display::Headless().SetScreenSize(TSize{width, height}); }
void SetClock(DWORD now) { display::Headless().SetClock(now); }
int BeepCount() { return display::Headless().BeepCount(); }
void ResetBeepCount() { display::Headless().ResetBeepCount(); }

}  // namespace headless

}  // namespace vcl
