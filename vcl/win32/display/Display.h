// The desktop the platform runs on: what a real desktop supplies from
// outside the program (the screen, the clock, the beeper, the answer to a
// message box, the clipboard, native input) and what it shows (top-level
// windows and their pixels). Two backends implement it: the headless one,
// which tests drive and which never blocks, and a live one on SDL2 that
// opens a real window for each shown top-level window.
#pragma once

#include "vcl/rtl/System.h"
#include "vcl/win32/WinGdi.h"
#include "vcl/win32/WinTypes.h"

#include <vector>

namespace vcl::display {

enum class Backend { Headless, Sdl };

class Display {
public:
    virtual ~Display() = default;

    virtual Backend Kind() const = 0;

    // The size of the primary screen in pixels.
    virtual TSize ScreenSize() = 0;
    // Milliseconds of the platform clock (GetTickCount).
    virtual DWORD Clock() = 0;
    virtual void Beep(UINT type) = 0;
    // Answers a message box that no handler of the platform answered.
    virtual int MessageBox(HWND owner, const String& text, const String& caption, UINT type) = 0;

    // The text clipboard, in Windows-1252 with CR LF line ends.
    virtual bool HasClipboardText() = 0;
    virtual String ClipboardText() = 0;
    virtual void SetClipboardText(const String& text) = 0;
    virtual void EmptyClipboard() = 0;

    // Hands native input that has arrived to the platform's input path
    // (SendKeyInput, SendMouseInput) or acts on window events; returns
    // whether any message was posted. Never blocks.
    virtual bool TakeInput() = 0;
    // Blocks until native input arrives or the milliseconds pass (INFINITE:
    // no limit). Headless nothing ever arrives, so it returns at once.
    virtual void WaitForInput(DWORD timeout) = 0;

    // What happened to a top-level window: shown, hidden, moved, resized,
    // retitled, enabled or disabled (the display compares with what it
    // shows), destroyed, activated (nullptr: none of ours is active), or
    // given the mouse capture.
    virtual void WindowChanged(HWND hwnd) = 0;
    virtual void WindowDestroyed(HWND hwnd) = 0;
    virtual void ActiveWindowChanged(HWND hwnd) = 0;
    virtual void CaptureChanged(HWND hwnd) = 0;
    // Shows what was painted: the window's surface and the rectangles of it
    // (window coordinates) that changed since the last call.
    virtual void Present(HWND hwnd, const TSurfaceView& pixels, const std::vector<TRect>& damage) = 0;
};

// The display in use: the headless one until a program chooses another.
Display& Current();
bool IsLive();

// Switches to a backend before any top-level window shows. Raises
// EInvalidOperation when a top-level window is visible, and
// EOutOfResources with the reason when the live display cannot open.
void Use(Backend backend);
// The start-up choice: MOXLYR_DISPLAY=headless or sdl; without it, the live
// display when one can be opened (DISPLAY or WAYLAND_DISPLAY set and the
// server answering), else the headless one. Raises EInvalidOperation for
// any other value, and what Use raises when sdl was asked for and fails.
Backend UseFromEnvironment();
// Why the start-up choice found no live display although one was named;
// empty when none was named or it opened.
String LiveDisplayFailure();

}  // namespace vcl::display
