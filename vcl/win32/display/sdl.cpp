#include "vcl/win32/display/sdl.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/WinApi.h"
#include "vcl/win32/display/headless.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace vcl::display {

namespace {

[[noreturn]] void Fail(const String& what)
{
    throw EOutOfResources(what + ": " + Utf8ToAnsi(SDL_GetError()));
}

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The video subsystem, open for as long as the display lives.
class VideoSubsystem {
public:
    VideoSubsystem()
    {
        // The program's own signal handling stays: Ctrl+C in a terminal ends
        // it as it would any other, and closing goes through the windows.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // A click that activates a window also reaches the control under it,
        // as on Windows.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The pixels are drawn by the platform: they go to the window as
        // they are (X11 shared memory), with no OpenGL texture in between.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Only a desktop will do: SDL's other drivers (a console's DRM, an
        // off-screen one) would take the program's windows where nobody
        // sees them. SDL_VIDEODRIVER, when set, still chooses.
        std::string desktops;
        if (const char* x11 = std::getenv("DISPLAY"); x11 && *x11)
            desktops = "x11";
        if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
            desktops += desktops.empty() ? "wayland" : ",wayland";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, desktops.empty() ? "x11,wayland" : desktops.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            const String reason = Utf8ToAnsi(SDL_GetError());
            SDL_Quit();
            throw EOutOfResources("No display could be opened: " + reason);
        }
    }
    ~VideoSubsystem() { SDL_Quit(); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// Under a caption the desktop draws the frame, so the live window shows the
// client area; any other top-level window (a pop-up list, a borderless
// form) shows its whole rectangle, frame included.
bool HasSystemFrame(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

TRect PresentedArea(HWND hwnd)
{
    TRect window;
    GetWindowRect(hwnd, &window);
    if (!HasSystemFrame(DWORD(GetWindowLongPtr(hwnd, GWL_STYLE))))
        return {0, 0, window.Width(), window.Height()};
    TPoint client{0, 0};
    ClientToScreen(hwnd, &client);
    TRect size;
    GetClientRect(hwnd, &size);
    const int32_t left = client.X - window.Left, top = client.Y - window.Top;
    return {left, top, left + size.Width(), top + size.Height()};
}

std::string TitleOf(HWND hwnd)
{
    String text = GetWindowText(hwnd);
    if (text.empty())
        text = GetClassName(hwnd);
    return AnsiToUtf8(text);
}

// CF_TEXT keeps Windows line ends; the desktop's clipboard has plain ones.
std::string ToDesktopText(const String& text)
{
    String plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            plain += text[i];
    return AnsiToUtf8(plain);
}

String FromDesktopText(const std::string& utf8)
{
    const String text = Utf8ToAnsi(utf8);
    String windows;
    windows.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            windows += '\r';
        windows += text[i];
    }
    return windows;
}

// The virtual key of a key as the United States layout names it: letters
// and digits by what the layout types, the rest by position.
WORD VirtualKey(const SDL_Keysym& key)
{
    const SDL_Keycode sym = key.sym;
    if (sym >= 'a' && sym <= 'z')
        return WORD(sym - 'a' + 'A');
    if (sym >= '0' && sym <= '9')
        return WORD(sym);
    struct Named {
        SDL_Scancode Code;
        WORD Vk;
    };
    static const Named named[] = {
        {SDL_SCANCODE_RETURN, VK_RETURN},     {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
        {SDL_SCANCODE_BACKSPACE, VK_BACK},    {SDL_SCANCODE_TAB, VK_TAB},
        {SDL_SCANCODE_SPACE, VK_SPACE},       {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
        {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},   {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
        {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6}, {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
        {SDL_SCANCODE_SEMICOLON, VK_OEM_1},   {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
        {SDL_SCANCODE_GRAVE, VK_OEM_3},       {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
        {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
        {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
        {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},  {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT},
        {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL}, {SDL_SCANCODE_PAUSE, VK_PAUSE},
        {SDL_SCANCODE_INSERT, VK_INSERT},     {SDL_SCANCODE_HOME, VK_HOME},
        {SDL_SCANCODE_PAGEUP, VK_PRIOR},      {SDL_SCANCODE_DELETE, VK_DELETE},
        {SDL_SCANCODE_END, VK_END},           {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
        {SDL_SCANCODE_RIGHT, VK_RIGHT},       {SDL_SCANCODE_LEFT, VK_LEFT},
        {SDL_SCANCODE_DOWN, VK_DOWN},         {SDL_SCANCODE_UP, VK_UP},
        {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK}, {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
        {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY}, {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
        {SDL_SCANCODE_KP_PLUS, VK_ADD},       {SDL_SCANCODE_KP_ENTER, VK_RETURN},
        {SDL_SCANCODE_APPLICATION, VK_APPS},  {SDL_SCANCODE_LGUI, VK_LWIN},
        {SDL_SCANCODE_RGUI, VK_RWIN},         {SDL_SCANCODE_LSHIFT, VK_SHIFT},
        {SDL_SCANCODE_RSHIFT, VK_SHIFT},      {SDL_SCANCODE_LCTRL, VK_CONTROL},
        {SDL_SCANCODE_RCTRL, VK_CONTROL},     {SDL_SCANCODE_LALT, VK_MENU},
        {SDL_SCANCODE_RALT, VK_MENU},
    };
    const SDL_Scancode code = key.scancode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return WORD('A' + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return WORD('1' + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0)
        return '0';
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return WORD(VK_F1 + (code - SDL_SCANCODE_F1));
    // The keypad's digits and point with Num Lock on; its navigation keys
    // without.
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
        static const WORD navigation[] = {VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR,
                                          VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};
        const int index = code - SDL_SCANCODE_KP_1;
        return numLock ? WORD(VK_NUMPAD1 + index) : navigation[index];
    }
    if (code == SDL_SCANCODE_KP_0)
        return numLock ? VK_NUMPAD0 : VK_INSERT;
    if (code == SDL_SCANCODE_KP_PERIOD)
        return numLock ? VK_DECIMAL : VK_DELETE;
    for (const Named& n : named)
        if (n.Code == code)
            return n.Vk;
    return 0;
}

bool TypesOnKey(WORD vk, char ch)
{
    BYTE state[256];
    GetKeyboardState(state);
    WORD typed = 0;
    return ToAscii(vk, 0, state, &typed, 0) == 1 && typed == WORD(static_cast<unsigned char>(ch));
}

UINT ButtonMessage(uint8_t button, bool down, bool second)
{
    UINT base = 0;
    switch (button) {
    case SDL_BUTTON_LEFT: base = WM_LBUTTONDOWN; break;
    case SDL_BUTTON_RIGHT: base = WM_RBUTTONDOWN; break;
    case SDL_BUTTON_MIDDLE: base = WM_MBUTTONDOWN; break;
    default: return 0;
    }
    // WM_xBUTTONDOWN, WM_xBUTTONUP and WM_xBUTTONDBLCLK follow each other.
    return !down ? base + 1 : second ? base + 2 : base;
}

// A top-level window of the program as the desktop shows it.
struct LiveWindow {
    WindowHandle Window;
    TRect Area;     // what is shown, in the window's own coordinates
    TRect Screen;   // where that is on the screen
    std::string Title;
    bool Visible = false;
    bool Resizable = false;
    bool Popup = false;  // a pop-up list: never the keyboard's
    bool WholeSurfaceDue = true;
};

class SdlDisplay final : public Display {
public:
    SdlDisplay() { UpdateScreen(); }
    ~SdlDisplay() override
    {
        // The windows go before the subsystem that made them.
        FWindows.clear();
    }

    Backend Kind() const override { return Backend::Sdl; }

    TSize ScreenSize() override { return FScreen; }
    DWORD Clock() override { return DWORD(SDL_GetTicks64()); }
    void Beep(UINT type) override;
    int MessageBox(HWND owner, const String& text, const String& caption, UINT type) override;

    bool HasClipboardText() override { return SDL_HasClipboardText() == SDL_TRUE; }
    String ClipboardText() override;
    void SetClipboardText(const String& text) override;
    void EmptyClipboard() override { SDL_SetClipboardText(""); }

    bool TakeInput() override;
    void WaitForInput(DWORD timeout) override
    {
        SDL_WaitEventTimeout(nullptr, timeout == INFINITE ? -1 : int(std::min<DWORD>(timeout, INT32_MAX)));
    }

    void WindowChanged(HWND hwnd) override;
    void WindowDestroyed(HWND hwnd) override;
    void ActiveWindowChanged(HWND hwnd) override;
    void CaptureChanged(HWND hwnd) override;
    void Present(HWND hwnd, const TSurfaceView& pixels, const std::vector<TRect>& damage) override;

private:
    void UpdateScreen();
    LiveWindow* Find(HWND hwnd);
    HWND HwndOf(Uint32 windowId) const;
    void Show(HWND hwnd, LiveWindow& live);
    void PresentWhole(HWND hwnd, LiveWindow& live);

    bool Handle(const SDL_Event& e);
    bool HandleWindowEvent(const SDL_WindowEvent& e);
    bool HandleKey(const SDL_KeyboardEvent& e);
    bool HandleText(const char* utf8);
    bool HandleMouse(HWND hwnd, UINT msg, int x, int y);
    void FocusGained(HWND hwnd);
    void FocusLeft();
    bool FocusComesBack();
    void SyncToggleKeys();
    HWND EnabledWindowFor(HWND disabled) const;

    VideoSubsystem FVideo;
    TSize FScreen;
    std::map<HWND, LiveWindow> FWindows;
    std::unordered_map<Uint32, HWND> FById;
    // What each key held down was sent as, so that its release matches.
    struct Sent {
        WORD Vk;
        BYTE Char;
    };
    std::map<std::pair<int, SDL_Keycode>, Sent> FHeld;
    HWND FFocused = nullptr;  // the window the desktop gives the keyboard
};

void SdlDisplay::UpdateScreen()
{
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) == 0)
        FScreen = TSize{bounds.w, bounds.h};
    else
        FScreen = Headless().ScreenSize();
}

LiveWindow* SdlDisplay::Find(HWND hwnd)
{
    auto it = FWindows.find(hwnd);
    return it == FWindows.end() ? nullptr : &it->second;
}

HWND SdlDisplay::HwndOf(Uint32 windowId) const
{
    auto it = FById.find(windowId);
    return it == FById.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- windows

void SdlDisplay::WindowChanged(HWND hwnd)
{
    LiveWindow* live = Find(hwnd);
    if (!IsWindowVisible(hwnd)) {
        if (live && live->Visible) {
            live->Visible = false;
            SDL_HideWindow(live->Window.get());
        }
        return;
    }
    const DWORD style = DWORD(GetWindowLongPtr(hwnd, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongPtr(hwnd, GWL_EXSTYLE));
    TRect window;
    GetWindowRect(hwnd, &window);
    const TRect area = PresentedArea(hwnd);
    const TRect screen{window.Left + area.Left, window.Top + area.Top, window.Left + area.Right,
                       window.Top + area.Bottom};
    const int width = std::max(1, screen.Width()), height = std::max(1, screen.Height());
    if (!live) {
        Uint32 flags = SDL_WINDOW_HIDDEN;
        bool popup = false;
        if (!HasSystemFrame(style)) {
            flags |= SDL_WINDOW_BORDERLESS;
            // A caption-less pop-up owned by another window (a drop-down
            // list) floats above it and never takes the keyboard.
            popup = GetWindow(hwnd, GW_OWNER) || (exStyle & WS_EX_TOOLWINDOW);
            if (popup)
                flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
        }
        if (exStyle & WS_EX_TOPMOST)
            flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        if (exStyle & WS_EX_TOOLWINDOW)
            flags |= SDL_WINDOW_SKIP_TASKBAR;
        SDL_Window* created = SDL_CreateWindow(TitleOf(hwnd).c_str(), screen.Left, screen.Top, width, height, flags);
        if (!created)
            Fail("Cannot open a window");
        live = &FWindows[hwnd];
        live->Window.reset(created);
        live->Popup = popup;
        live->Title = TitleOf(hwnd);
        live->Screen = screen;
        FById[SDL_GetWindowID(created)] = hwnd;
    }
    SDL_Window* w = live->Window.get();
    live->Area = area;
    if (const std::string title = TitleOf(hwnd); title != live->Title) {
        live->Title = title;
        SDL_SetWindowTitle(w, title.c_str());
    }
    if (screen.Left != live->Screen.Left || screen.Top != live->Screen.Top)
        SDL_SetWindowPosition(w, screen.Left, screen.Top);
    if (screen.Width() != live->Screen.Width() || screen.Height() != live->Screen.Height()) {
        SDL_SetWindowSize(w, width, height);
        live->WholeSurfaceDue = true;
    }
    live->Screen = screen;
    const bool resizable = (style & WS_THICKFRAME) && HasSystemFrame(style);
    if (resizable != live->Resizable) {
        live->Resizable = resizable;
        SDL_SetWindowResizable(w, resizable ? SDL_TRUE : SDL_FALSE);
    }
    if (!live->Visible)
        Show(hwnd, *live);
}

void SdlDisplay::Show(HWND hwnd, LiveWindow& live)
{
    live.Visible = true;
    live.WholeSurfaceDue = true;
    SDL_ShowWindow(live.Window.get());
    // The desktop exposes the whole window: everything in it is painted
    // afresh, children included, as Windows invalidates a window it shows.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // A window shown while its owner is disabled is that owner's modal
    // window; the desktop keeps it above the owner.
    if (HWND owner = GetWindow(hwnd, GW_OWNER); owner && !IsWindowEnabled(owner))
        if (LiveWindow* parent = Find(owner))
            SDL_SetWindowModalFor(live.Window.get(), parent->Window.get());
    PresentWhole(hwnd, live);
}

void SdlDisplay::WindowDestroyed(HWND hwnd)
{
    auto it = FWindows.find(hwnd);
    if (it == FWindows.end())
        return;
    FById.erase(SDL_GetWindowID(it->second.Window.get()));
    if (FFocused == hwnd)
        FFocused = nullptr;
    FWindows.erase(it);
}

void SdlDisplay::ActiveWindowChanged(HWND hwnd)
{
    // Only the program's own choices are passed on; when the desktop moved
    // the keyboard the window has it already.
    LiveWindow* live = Find(hwnd);
    if (!live || !live->Visible || FFocused == hwnd)
        return;
    SDL_RaiseWindow(live->Window.get());
    SDL_SetWindowInputFocus(live->Window.get());
}

void SdlDisplay::CaptureChanged(HWND hwnd)
{
    // The mouse keeps coming to the program while a window holds the
    // capture, also over other programs' windows.
    SDL_CaptureMouse(hwnd ? SDL_TRUE : SDL_FALSE);
}

// ---------------------------------------------------------------- pixels

void SdlDisplay::Present(HWND hwnd, const TSurfaceView& pixels, const std::vector<TRect>& damage)
{
    LiveWindow* live = Find(hwnd);
    if (!live || !live->Visible || !pixels.Pixels)
        return;
    SDL_Surface* target = SDL_GetWindowSurface(live->Window.get());
    if (!target)
        return;
    // The surface, read in place: 0xAARRGGBB words are ARGB8888.
    SurfaceHandle source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.Pixels), pixels.Width,
                                                            pixels.Height, 32, pixels.Width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888));
    if (!source)
        return;
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    const TRect& area = live->Area;
    const TRect bounds{area.Left, area.Top, std::min(area.Right, area.Left + target->w),
                       std::min(area.Bottom, area.Top + target->h)};
    std::vector<TRect> due = damage;
    if (live->WholeSurfaceDue) {
        live->WholeSurfaceDue = false;
        due.assign(1, bounds);
    }
    std::vector<SDL_Rect> sent;
    for (const TRect& r : due) {
        TRect part;
        if (!IntersectRect(&part, &r, &bounds))
            continue;
        part = {part.Left, part.Top, std::min(part.Right, pixels.Width), std::min(part.Bottom, pixels.Height)};
        if (part.Right <= part.Left || part.Bottom <= part.Top)
            continue;
        SDL_Rect from{part.Left, part.Top, part.Width(), part.Height()};
        SDL_Rect to{part.Left - area.Left, part.Top - area.Top, part.Width(), part.Height()};
        SDL_BlitSurface(source.get(), &from, target, &to);
        sent.push_back(SDL_Rect{part.Left - area.Left, part.Top - area.Top, part.Width(), part.Height()});
    }
    if (!sent.empty())
        SDL_UpdateWindowSurfaceRects(live->Window.get(), sent.data(), int(sent.size()));
}

void SdlDisplay::PresentWhole(HWND hwnd, LiveWindow& live)
{
    live.WholeSurfaceDue = true;
    Present(hwnd, GdiWindowSurface(hwnd), {});
}

// ---------------------------------------------------------------- desktop services

void SdlDisplay::Beep(UINT)
{
    if (LiveWindow* live = Find(GetActiveWindow()))
        SDL_FlashWindow(live->Window.get(), SDL_FLASH_BRIEFLY);
}

int SdlDisplay::MessageBox(HWND owner, const String& text, const String& caption, UINT type)
{
    struct Choice {
        int Id;
        const char* Caption;
    };
    std::vector<Choice> choices;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: choices = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}; break;
    case MB_ABORTRETRYIGNORE: choices = {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}}; break;
    case MB_YESNOCANCEL: choices = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}; break;
    case MB_YESNO: choices = {{IDYES, "Yes"}, {IDNO, "No"}}; break;
    case MB_RETRYCANCEL: choices = {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}; break;
    default: choices = {{IDOK, "OK"}}; break;
    }
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < choices.size(); ++i) {
        Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        if (choices[i].Id == IDCANCEL || choices.size() == 1)
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back(SDL_MessageBoxButtonData{flags, choices[i].Id, choices[i].Caption});
    }
    Uint32 icon = SDL_MESSAGEBOX_INFORMATION;
    if ((type & MB_ICONMASK) == MB_ICONHAND)
        icon = SDL_MESSAGEBOX_ERROR;
    else if ((type & MB_ICONMASK) == MB_ICONEXCLAMATION)
        icon = SDL_MESSAGEBOX_WARNING;
    const std::string title = AnsiToUtf8(caption), message = AnsiToUtf8(text);
    LiveWindow* parent = Find(owner ? GetAncestor(owner, GA_ROOT) : GetActiveWindow());
    const SDL_MessageBoxData box{icon,          parent ? parent->Window.get() : nullptr,
                                 title.c_str(), message.c_str(),
                                 int(buttons.size()), buttons.data(),
                                 nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&box, &answer) != 0 || answer <= 0)
        return Headless().MessageBox(owner, text, caption, type);
    return answer;
}

String SdlDisplay::ClipboardText()
{
    char* text = SDL_GetClipboardText();
    const String result = FromDesktopText(text ? text : "");
    SDL_free(text);
    return result;
}

void SdlDisplay::SetClipboardText(const String& text) { SDL_SetClipboardText(ToDesktopText(text).c_str()); }

// ---------------------------------------------------------------- input

bool SdlDisplay::TakeInput()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (Handle(e))
            return true;
    return false;
}

bool SdlDisplay::Handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(e.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return HandleKey(e.key);
    case SDL_TEXTINPUT:
        return HandleText(e.text.text);
    case SDL_MOUSEMOTION: {
        // Moves queued behind this one make it stale, as Windows folds
        // WM_MOUSEMOVE.
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1
            && next.type == SDL_MOUSEMOTION && next.motion.windowID == e.motion.windowID)
            return false;
        return HandleMouse(HwndOf(e.motion.windowID), WM_MOUSEMOVE, e.motion.x, e.motion.y);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const UINT msg = ButtonMessage(e.button.button, down, down && e.button.clicks % 2 == 0);
        return msg && HandleMouse(HwndOf(e.button.windowID), msg, e.button.x, e.button.y);
    }
    case SDL_MOUSEWHEEL: {
        const HWND focus = GetFocus();
        if (!focus || e.wheel.y == 0)
            return false;
        POINT p;
        GetCursorPos(&p);
        const auto delta = uint16_t(int16_t(e.wheel.y * 120));
        return PostMessage(focus, WM_MOUSEWHEEL, MAKEWPARAM(0, delta),
                           MAKELPARAM(uint16_t(int16_t(p.X)), uint16_t(int16_t(p.Y))))
               != FALSE;
    }
    case SDL_DISPLAYEVENT:
        UpdateScreen();
        return false;
    default:
        return false;
    }
}

bool SdlDisplay::HandleWindowEvent(const SDL_WindowEvent& e)
{
    const HWND hwnd = HwndOf(e.windowID);
    LiveWindow* live = Find(hwnd);
    if (!live)
        return false;
    switch (e.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        PresentWhole(hwnd, *live);
        return false;
    case SDL_WINDOWEVENT_MOVED: {
        if (e.data1 == live->Screen.Left && e.data2 == live->Screen.Top)
            return false;
        const TRect area = live->Area;
        live->Screen = {e.data1, e.data2, e.data1 + area.Width(), e.data2 + area.Height()};
        SetWindowPos(hwnd, nullptr, e.data1 - area.Left, e.data2 - area.Top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return false;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        if (e.data1 == live->Screen.Width() && e.data2 == live->Screen.Height())
            return false;
        // The desktop sized the part it shows; the frame around it keeps
        // its thickness.
        TRect window;
        GetWindowRect(hwnd, &window);
        const int frameX = window.Width() - live->Area.Width(), frameY = window.Height() - live->Area.Height();
        live->Screen.Right = live->Screen.Left + e.data1;
        live->Screen.Bottom = live->Screen.Top + e.data2;
        live->WholeSurfaceDue = true;
        SetWindowPos(hwnd, nullptr, 0, 0, e.data1 + frameX, e.data2 + frameY,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return false;
    }
    case SDL_WINDOWEVENT_CLOSE:
        // The close button, as Windows sends it: WM_SYSCOMMAND SC_CLOSE,
        // which becomes WM_CLOSE. A window disabled under a modal one
        // ignores it.
        if (!IsWindowEnabled(hwnd))
            return false;
        return PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        FocusGained(hwnd);
        return false;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (FFocused == hwnd)
            FFocused = nullptr;
        if (!FocusComesBack())
            FocusLeft();
        return false;
    case SDL_WINDOWEVENT_LEAVE: {
        // The mouse went to another program's window: the idle step tells
        // the control under it that the mouse left.
        int x = 0, y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        if (!GetCapture())
            SetCursorPos(x, y);
        return false;
    }
    default:
        return false;
    }
}

void SdlDisplay::FocusGained(HWND hwnd)
{
    // Without a window manager SDL gives every window it shows the
    // keyboard, a pop-up list too; the keyboard goes back to the window
    // that had it, as the list never activates on Windows.
    if (LiveWindow* live = Find(hwnd); live && live->Popup) {
        if (LiveWindow* active = Find(GetActiveWindow()))
            SDL_SetWindowInputFocus(active->Window.get());
        return;
    }
    FFocused = hwnd;
    SyncToggleKeys();
    // A window disabled under a modal one hands the keyboard to it, as a
    // click on a disabled owner brings its modal window forward on Windows.
    if (!IsWindowEnabled(hwnd)) {
        if (LiveWindow* modal = Find(EnabledWindowFor(hwnd))) {
            SDL_RaiseWindow(modal->Window.get());
            SDL_SetWindowInputFocus(modal->Window.get());
        }
        return;
    }
    if (GetActiveWindow() != hwnd)
        SetActiveWindow(hwnd);
}

bool SdlDisplay::FocusComesBack()
{
    // The desktop moves the keyboard between two of our windows as a loss
    // followed by a gain; only a loss with no gain behind it leaves the
    // program.
    SDL_PumpEvents();
    SDL_Event queued[64];
    const int n = SDL_PeepEvents(queued, int(std::size(queued)), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (queued[i].window.event == SDL_WINDOWEVENT_FOCUS_GAINED && HwndOf(queued[i].window.windowID))
            return true;
    return false;
}

void SdlDisplay::FocusLeft()
{
    // Another program has the keyboard: what we held down is up for us, and
    // no window of ours is active (the focused control gets WM_KILLFOCUS,
    // which closes its drop-downs).
    BYTE state[256];
    GetKeyboardState(state);
    for (BYTE& key : state)
        key &= BYTE(~0x80);
    SetKeyboardState(state);
    FHeld.clear();
    SetActiveWindow(nullptr);
}

HWND SdlDisplay::EnabledWindowFor(HWND disabled) const
{
    for (const auto& [hwnd, live] : FWindows)
        if (live.Visible && IsWindowEnabled(hwnd) && GetAncestor(hwnd, GA_ROOTOWNER) == GetAncestor(disabled, GA_ROOTOWNER)
            && hwnd != disabled)
            return hwnd;
    return GetActiveWindow();
}

void SdlDisplay::SyncToggleKeys()
{
    BYTE state[256];
    GetKeyboardState(state);
    const SDL_Keymod mod = SDL_GetModState();
    const auto toggle = [&](int vk, bool on) { state[vk] = BYTE((state[vk] & ~0x01) | (on ? 0x01 : 0)); };
    toggle(VK_CAPITAL, mod & KMOD_CAPS);
    toggle(VK_NUMLOCK, mod & KMOD_NUM);
    SetKeyboardState(state);
}

bool SdlDisplay::HandleKey(const SDL_KeyboardEvent& e)
{
    if (!HwndOf(e.windowID))
        return false;
    SyncToggleKeys();
    const auto key = std::pair{int(e.keysym.scancode), e.keysym.sym};
    // AltGr arrives as Ctrl+Alt, as on Windows, so that what it types is a
    // character and not a system key.
    const bool altGr = e.keysym.sym == SDLK_MODE;
    if (e.type == SDL_KEYUP) {
        auto held = FHeld.find(key);
        const Sent sent = held != FHeld.end() ? held->second : Sent{VirtualKey(e.keysym), 0};
        if (held != FHeld.end())
            FHeld.erase(held);
        if (altGr) {
            SendKeyInput(VK_MENU, false);
            SendKeyInput(VK_CONTROL, false);
            return true;
        }
        if (!sent.Vk)
            return false;
        SendKeyInput(sent.Vk, false, sent.Char);
        return true;
    }
    if (altGr) {
        SendKeyInput(VK_CONTROL, true);
        SendKeyInput(VK_MENU, true);
        return true;
    }
    // The character the key types follows as SDL_TEXTINPUT, from the same
    // native event.
    String text;
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        text = Utf8ToAnsi(next.text.text);
    }
    const WORD vk = VirtualKey(e.keysym);
    // As the test driver types: a character the key gives on the United
    // States layout comes as that key, and TranslateMessage makes it; any
    // other one comes as VK_PACKET, as from an input method.
    Sent sent{vk, 0};
    if (!text.empty() && !(text.size() == 1 && vk && TypesOnKey(vk, text[0]))) {
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            SendKeyInput(VK_PACKET, true, BYTE(text[i]));
            SendKeyInput(VK_PACKET, false, BYTE(text[i]));
        }
        sent = Sent{VK_PACKET, BYTE(text.back())};
    }
    if (!sent.Vk)
        return false;
    FHeld[key] = sent;
    SendKeyInput(sent.Vk, true, sent.Char);
    return true;
}

bool SdlDisplay::HandleText(const char* utf8)
{
    // Text without a key of its own (an input method, a composed character).
    const String text = Utf8ToAnsi(utf8);
    for (char c : text) {
        SendKeyInput(VK_PACKET, true, BYTE(c));
        SendKeyInput(VK_PACKET, false, BYTE(c));
    }
    return !text.empty();
}

bool SdlDisplay::HandleMouse(HWND hwnd, UINT msg, int x, int y)
{
    LiveWindow* live = Find(hwnd);
    if (!live)
        return false;
    const POINT screen{live->Screen.Left + x, live->Screen.Top + y};
    // A window disabled under a modal one takes no clicks; the press brings
    // the modal window forward instead.
    if (msg != WM_MOUSEMOVE && !GetCapture() && !IsWindowEnabled(hwnd)) {
        if (LiveWindow* modal = Find(EnabledWindowFor(hwnd)))
            SDL_RaiseWindow(modal->Window.get());
        return false;
    }
    return SendMouseInput(msg, screen);
}

}  // namespace

bool SdlDisplayBuilt() { return true; }

std::unique_ptr<Display> OpenSdlDisplay() { return std::make_unique<SdlDisplay>(); }

}  // namespace vcl::display
