// The headless display: a screen of a set size, a clock that moves only when
// a test moves it, a beeper that counts, message boxes answered by their
// first button and a clipboard in memory. Nothing is shown and no input
// ever arrives; tests reach it through vcl::headless (WinApi.h).
#pragma once

#include "vcl/win32/display/Display.h"

namespace vcl::display {

class HeadlessDisplay final : public Display {
public:
    Backend Kind() const override { return Backend::Headless; }

    TSize ScreenSize() override { return FScreen; }
    DWORD Clock() override { return FClock; }
    void Beep(UINT) override { ++FBeeps; }
    int MessageBox(HWND owner, const String& text, const String& caption, UINT type) override;

    bool HasClipboardText() override { return FHasClipboardText; }
    String ClipboardText() override { return FClipboard; }
    void SetClipboardText(const String& text) override;
    void EmptyClipboard() override;

    bool TakeInput() override { return false; }
    void WaitForInput(DWORD) override {}

    void WindowChanged(HWND) override {}
    void WindowDestroyed(HWND) override {}
    void ActiveWindowChanged(HWND) override {}
    void CaptureChanged(HWND) override {}
    void Present(HWND, const TSurfaceView&, const std::vector<TRect>&) override {}

    void SetScreenSize(TSize size) { FScreen = size; }
    void SetClock(DWORD now) { FClock = now; }
    int BeepCount() const { return FBeeps; }
    void ResetBeepCount() { FBeeps = 0; }

private:
    TSize FScreen{1024, 768};
    DWORD FClock = 0;
    int FBeeps = 0;
    String FClipboard;
    bool FHasClipboardText = false;
};

// The one headless display, also while another backend is in use.
HeadlessDisplay& Headless();

}  // namespace vcl::display
