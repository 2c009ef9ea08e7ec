#include "vcl/win32/WinApi.h"

#include "vcl/win32/ScrollBarGeometry.h"
#include "vcl/win32/WinGdi.h"
#include "vcl/win32/display/Display.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vcl {

namespace {

struct ClassRec {
    WNDCLASS Info;
    String Name;
};

struct Window {
    HWND Handle = nullptr;
    std::shared_ptr<const ClassRec> Class;
    WNDPROC Proc = nullptr;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    LONG_PTR Id = 0;
    LONG_PTR UserData = 0;
    std::vector<uint8_t> Extra;
    String Text;
    HWND Parent = nullptr;  // the desktop for top-level windows
    HWND Owner = nullptr;
    std::vector<HWND> Children;  // z-order: the first is on top
    RECT Rect;                   // in the parent's client coordinates (screen for top-level)
    RECT Client;                 // relative to the window's own top-left corner
    // Looked up by the caller's name without making a string of it.
    std::map<String, HANDLE, std::less<>> Props;
    bool Destroying = false;
    // The standard bars, SB_HORZ and SB_VERT; Win32's default range is 0..100.
    SCROLLINFO Bars[2] = {DefaultBar(), DefaultBar()};

    static SCROLLINFO DefaultBar()
    {
        SCROLLINFO info;
        info.nMax = 100;
        return info;
    }
};

struct Timer {
    HWND Wnd;
    UINT_PTR Id;
    UINT Interval;
    DWORD Due;
    TIMERPROC Proc;
};

// Win32 clamps shorter timer intervals to this.
constexpr UINT MinimumTimerInterval = 10;

String ClassKey(const char* name)
{
    String key = name ? name : "";
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

struct Manager {
    std::unordered_map<HWND, std::unique_ptr<Window>> Windows;
    std::map<String, std::shared_ptr<const ClassRec>> Classes;
    uintptr_t NextHandle = 0x10000;
    HWND Desktop = nullptr;
    std::deque<MSG> Queue;
    HWND Focus = nullptr;
    HWND Active = nullptr;
    HWND Capture = nullptr;
    POINT Cursor;
    BYTE Keys[256] = {};
    std::vector<Timer> Timers;
    UINT_PTR NextThreadTimerId = 1;
    headless::MessageBoxHandler BoxHandler = nullptr;
    std::vector<void (*)(HWND)> DestroyListeners;

    Manager()
    {
        auto desktop = std::make_unique<Window>();
        desktop->Handle = NewHandle();
        desktop->Style = WS_VISIBLE;
        desktop->Proc = DefWindowProc;
        Desktop = desktop->Handle;
        Windows.emplace(Desktop, std::move(desktop));
    }

    HWND NewHandle()
    {
        // Handles are never reused, so IsWindow on a destroyed handle is safe.
        HWND h = reinterpret_cast<HWND>(NextHandle);
        NextHandle += 0x10;
        return h;
    }

    Window* Find(HWND h)
    {
        auto it = Windows.find(h);
        if (it == Windows.end())
            return nullptr;
        Window* w = it->second.get();
        // The desktop is as large as the display's screen, which may change
        // under the program.
        if (h == Desktop) {
            const TSize screen = display::Current().ScreenSize();
            w->Rect = Rect(0, 0, screen.cx, screen.cy);
            w->Client = w->Rect;
        }
        return w;
    }
};

// Made on first use, out of line: the manager's construction would
// otherwise make every call of M, hundreds per key, save and restore
// registers.
[[gnu::noinline, gnu::cold]] Manager& MakeManager()
{
    static Manager manager;
    return manager;
}

Manager& M()
{
    static Manager& manager = MakeManager();
    return manager;
}

Window* Find(HWND h) { return h ? M().Find(h) : nullptr; }

bool IsDesktop(HWND h) { return h == M().Desktop; }

bool IsTopLevel(const Window* w) { return w && !(w->Style & WS_CHILD) && !IsDesktop(w->Handle); }

// The display mirrors the top-level windows: each change of one that it may
// show (visibility, place, size, caption, enabled state) is told to it.
void TellDisplay(HWND h)
{
    if (IsTopLevel(Find(h)))
        display::Current().WindowChanged(h);
}

// The screen position of a window's top-left corner and of its client area.
POINT WindowOrigin(const Window* w);

POINT ClientOrigin(const Window* w)
{
    POINT p = WindowOrigin(w);
    p.X += w->Client.Left;
    p.Y += w->Client.Top;
    return p;
}

POINT WindowOrigin(const Window* w)
{
    if (IsDesktop(w->Handle))
        return POINT{0, 0};
    const Window* parent = Find(w->Parent);
    POINT base = parent && !IsDesktop(parent->Handle) ? ClientOrigin(parent) : POINT{0, 0};
    return POINT{base.X + w->Rect.Left, base.Y + w->Rect.Top};
}

bool IsAncestorOrSelf(HWND ancestor, HWND h)
{
    for (Window* w = Find(h); w; w = Find(w->Parent)) {
        if (w->Handle == ancestor)
            return true;
        if (IsDesktop(w->Handle))
            break;
    }
    return false;
}

HWND RootOf(HWND h)
{
    Window* w = Find(h);
    if (!w || IsDesktop(h))
        return nullptr;
    while (w->Parent && !IsDesktop(w->Parent))
        w = Find(w->Parent);
    return w->Handle;
}

void Unlink(Window* w)
{
    if (Window* parent = Find(w->Parent)) {
        auto& list = parent->Children;
        list.erase(std::remove(list.begin(), list.end(), w->Handle), list.end());
    }
}

// The frame that DefWindowProc's WM_NCCALCSIZE takes off the window rectangle
// for the standard styles, in classic metrics.
RECT FrameInsets(DWORD style, DWORD exStyle)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE)
        frame += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE)
        frame += GetSystemMetrics(SM_CXBORDER);
    RECT r{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION)
        r.Top += (exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION)
                                              : GetSystemMetrics(SM_CYCAPTION);
    if (style & WS_VSCROLL)
        r.Right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL)
        r.Bottom += GetSystemMetrics(SM_CYHSCROLL);
    return r;
}

// Asks the window for its client area, as Win32 does whenever the size or the
// frame changes.
void RecalcClient(HWND h)
{
    Window* w = Find(h);
    if (!w)
        return;
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = w->Rect;
    SendMessage(h, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    w = Find(h);
    if (!w)
        return;
    RECT c = params.rgrc[0];
    c.Right = std::max(c.Right, c.Left);
    c.Bottom = std::max(c.Bottom, c.Top);
    OffsetRect(&c, -w->Rect.Left, -w->Rect.Top);
    w->Client = c;
}

void SendMoveAndSize(HWND h, bool moved, bool sized)
{
    Window* w = Find(h);
    if (!w)
        return;
    if (sized)
        SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(w->Client.Width()), WORD(w->Client.Height())));
    w = Find(h);
    if (w && moved)
        SendMessage(h, WM_MOVE, 0, PointToLParam(POINT{w->Rect.Left + w->Client.Left, w->Rect.Top + w->Client.Top}));
}

HWND NextTopLevelToActivate(HWND except)
{
    Window* d = Find(M().Desktop);
    for (HWND h : d->Children) {
        if (h == except || IsAncestorOrSelf(except, h))
            continue;
        Window* w = Find(h);
        if (w && !w->Destroying && (w->Style & WS_VISIBLE) && !(w->Style & WS_DISABLED))
            return h;
    }
    return nullptr;
}

// A window that is hidden or destroyed loses the focus and the activation
// it holds. A hidden child hands the focus to its parent; a destroyed one
// leaves no window focused (so a window recreated in its place can take the
// focus back without its parent having had it). A top-level window hands the
// activation to the next visible top-level window.
enum class Leaving { Hidden, Destroyed };

void TakeAwayFocusAndActivation(HWND h, Leaving how)
{
    Manager& m = M();
    Window* w = Find(h);
    if (!w)
        return;
    const bool child = (w->Style & WS_CHILD) && !IsDesktop(w->Parent);
    if (m.Focus && IsAncestorOrSelf(h, m.Focus)) {
        if (how == Leaving::Hidden && child && Find(w->Parent) && !Find(w->Parent)->Destroying)
            SetFocus(w->Parent);
        else
            SetFocus(nullptr);
    }
    if (!child && m.Active == h)
        SetActiveWindow(NextTopLevelToActivate(h));
    if (m.Capture && IsAncestorOrSelf(h, m.Capture))
        ReleaseCapture();
}

void SendDestroyAndRelease(HWND h)
{
    SendMessage(h, WM_DESTROY);
    Window* w = Find(h);
    if (!w)
        return;
    const std::vector<HWND> children = w->Children;
    for (HWND child : children) {
        Window* c = Find(child);
        if (c && !c->Destroying) {
            c->Destroying = true;
            SendDestroyAndRelease(child);
        }
    }
    SendMessage(h, WM_NCDESTROY);

    Manager& m = M();
    w = Find(h);
    if (!w)
        return;
    std::erase_if(m.Timers, [h](const Timer& t) { return t.Wnd == h; });
    std::erase_if(m.Queue, [h](const MSG& msg) { return msg.hwnd == h; });
    if (m.Focus == h)
        m.Focus = nullptr;
    if (m.Active == h)
        m.Active = nullptr;
    if (m.Capture == h)
        m.Capture = nullptr;
    for (auto& [handle, other] : m.Windows)
        if (other->Owner == h)
            other->Owner = nullptr;
    const bool topLevel = IsTopLevel(w);
    Unlink(w);
    m.Windows.erase(h);
    if (topLevel)
        display::Current().WindowDestroyed(h);
    for (auto listener : m.DestroyListeners)
        listener(h);
}

bool KeyDown(const BYTE state[256], int vk) { return (state[vk & 0xFF] & 0x80) != 0; }

SCROLLINFO* BarOf(Window* w, int bar)
{
    if (!w || (bar != SB_HORZ && bar != SB_VERT))
        return nullptr;
    return &w->Bars[bar];
}

// A press on a standard bar: the arrows step a line, the track beside the
// thumb a page, each as one request followed by SB_ENDSCROLL (the press does
// not repeat, and the thumb is not dragged).
void StepScrollBar(HWND hwnd, int bar, POINT screen)
{
    Window* w = Find(hwnd);
    if (!w)
        return;
    const POINT origin = WindowOrigin(w);
    const POINT local{screen.X - origin.X, screen.Y - origin.Y};
    const bool vertical = bar == SB_VERT;
    const scrollbar::TLayout layout = scrollbar::Lay(scrollbar::BarRect(w->Client, w->Style, bar), vertical, w->Bars[bar]);
    if (!layout.Enabled)
        return;
    WORD code;
    switch (scrollbar::PartAt(layout, vertical, local)) {
    case scrollbar::TPart::LineBack: code = SB_LINEUP; break;
    case scrollbar::TPart::LineForward: code = SB_LINEDOWN; break;
    case scrollbar::TPart::PageBack: code = SB_PAGEUP; break;
    case scrollbar::TPart::PageForward: code = SB_PAGEDOWN; break;
    default: return;
    }
    const UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(hwnd, msg, MAKEWPARAM(code, 0), 0);
    if (IsWindow(hwnd))
        SendMessage(hwnd, msg, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
}

// Repaints the frame, where the bars are.
void RedrawFrame(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME); }

}  // namespace

// ---------------------------------------------------------------- scroll bars

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw)
{
    Window* w = Find(hwnd);
    SCROLLINFO* si = BarOf(w, bar);
    if (!si || !info)
        return 0;
    if (info->fMask & SIF_RANGE) {
        si->nMin = info->nMin;
        si->nMax = std::max(info->nMax, info->nMin);
    }
    if (info->fMask & SIF_PAGE)
        si->nPage = info->nPage;
    // The page never exceeds the range's size.
    si->nPage = UINT(std::min<int64_t>(si->nPage, int64_t(si->nMax) - si->nMin + 1));
    if (info->fMask & SIF_POS)
        si->nPos = info->nPos;
    si->nPos = std::clamp(si->nPos, si->nMin, scrollbar::MaxPos(*si));
    const int pos = si->nPos;
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        // A bar whose range no longer scrolls goes, unless asked to stay
        // disabled; one that scrolls again comes back.
        const DWORD styleBit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
        const bool shown = (w->Style & styleBit) != 0;
        const bool scrolls = scrollbar::Scrolls(*si);
        if (shown && !scrolls && !(info->fMask & SIF_DISABLENOSCROLL))
            ShowScrollBar(hwnd, bar, FALSE);
        else if (!shown && scrolls)
            ShowScrollBar(hwnd, bar, TRUE);
    }
    if (redraw && IsWindow(hwnd))
        RedrawFrame(hwnd);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info)
{
    const SCROLLINFO* si = BarOf(Find(hwnd), bar);
    if (!si || !info)
        return FALSE;
    const UINT mask = info->fMask;
    if (mask & SIF_RANGE) {
        info->nMin = si->nMin;
        info->nMax = si->nMax;
    }
    if (mask & SIF_PAGE)
        info->nPage = si->nPage;
    if (mask & SIF_POS)
        info->nPos = si->nPos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = si->nPos;  // no thumb is ever dragged
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    const int old = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar)
{
    const SCROLLINFO* si = BarOf(Find(hwnd), bar);
    return si ? si->nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    if (!BarOf(Find(hwnd), bar))
        return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos)
{
    const SCROLLINFO* si = BarOf(Find(hwnd), bar);
    if (!si)
        return FALSE;
    if (minPos)
        *minPos = si->nMin;
    if (maxPos)
        *maxPos = si->nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    Window* w = Find(hwnd);
    if (!w || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL)
        return FALSE;
    DWORD bits = 0;
    if (bar == SB_VERT || bar == SB_BOTH)
        bits |= WS_VSCROLL;
    if (bar == SB_HORZ || bar == SB_BOTH)
        bits |= WS_HSCROLL;
    const DWORD style = show ? (w->Style | bits) : (w->Style & ~bits);
    if (style == w->Style)
        return TRUE;
    SetWindowLongPtr(hwnd, GWL_STYLE, LONG_PTR(style));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (IsWindow(hwnd))
        RedrawFrame(hwnd);
    return TRUE;
}

// ---------------------------------------------------------------- classes

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc)
        return 0;
    String key = ClassKey(wc->lpszClassName);
    auto& classes = M().Classes;
    if (classes.count(key))
        return 0;
    auto rec = std::make_shared<ClassRec>();
    rec->Info = *wc;
    rec->Name = wc->lpszClassName;
    rec->Info.lpszClassName = nullptr;  // the copy must not point into the caller's memory
    rec->Info.lpszMenuName = nullptr;
    classes.emplace(key, std::move(rec));
    return ATOM(classes.size());
}

BOOL UnregisterClass(const char* className, HINSTANCE)
{
    return M().Classes.erase(ClassKey(className)) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out)
{
    auto& classes = M().Classes;
    auto it = classes.find(ClassKey(className));
    if (it == classes.end())
        return FALSE;
    if (out) {
        *out = it->second->Info;
        out->lpszClassName = it->second->Name.c_str();
    }
    return TRUE;
}

String GetClassName(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && w->Class ? w->Class->Name : String();
}

// ---------------------------------------------------------------- windows

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU menuOrId,
                    HINSTANCE instance, void* param)
{
    Manager& m = M();
    auto cls = m.Classes.find(ClassKey(className));
    if (cls == m.Classes.end())
        return nullptr;
    if (parent && !Find(parent))
        return nullptr;
    if ((style & WS_CHILD) && !parent)
        return nullptr;

    auto w = std::make_unique<Window>();
    const HWND h = m.NewHandle();
    w->Handle = h;
    w->Class = cls->second;
    w->Proc = cls->second->Info.lpfnWndProc;
    w->Style = style;
    w->ExStyle = exStyle;
    w->Extra.assign(size_t(std::max(0, cls->second->Info.cbWndExtra)), 0);
    if (style & WS_CHILD) {
        w->Parent = parent;
        w->Id = menuOrId;
    } else {
        w->Parent = m.Desktop;
        w->Owner = parent ? RootOf(parent) : nullptr;
    }
    w->Rect = Rect(x, y, x + std::max(0, width), y + std::max(0, height));
    w->Client = Rect(0, 0, w->Rect.Width(), w->Rect.Height());
    Window* parentWnd = Find(w->Parent);
    parentWnd->Children.insert(parentWnd->Children.begin(), h);
    m.Windows.emplace(h, std::move(w));

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    const auto lp = reinterpret_cast<LPARAM>(&cs);
    if (!SendMessage(h, WM_NCCREATE, 0, lp)) {
        DestroyWindow(h);
        return nullptr;
    }
    RecalcClient(h);
    if (!IsWindow(h) || SendMessage(h, WM_CREATE, 0, lp) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    SendMoveAndSize(h, true, true);
    // A top-level window created visible is shown and activated at once.
    if (IsWindow(h) && (style & WS_VISIBLE) && !(style & WS_CHILD)) {
        SendMessage(h, WM_SHOWWINDOW, TRUE, 0);
        TellDisplay(h);
        SetActiveWindow(h);
    }
    return IsWindow(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || IsDesktop(hwnd) || w->Destroying)
        return FALSE;
    w->Destroying = true;

    // Owned top-level windows go first, as on Windows.
    std::vector<HWND> owned;
    for (auto& [h, other] : M().Windows)
        if (other->Owner == hwnd)
            owned.push_back(h);
    for (HWND h : owned)
        DestroyWindow(h);

    TakeAwayFocusAndActivation(hwnd, Leaving::Destroyed);
    SendDestroyAndRelease(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) && !IsDesktop(hwnd) ? TRUE : FALSE; }

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    switch (msg) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        w->Text = cs && cs->lpszName ? cs->lpszName : "";
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        // With wParam TRUE lParam is NCCALCSIZE_PARAMS, whose first member is
        // the rectangle, so one cast serves both forms.
        RECT* r = reinterpret_cast<RECT*>(lParam);
        const RECT inset = FrameInsets(w->Style, w->ExStyle);
        r->Left += inset.Left;
        r->Top += inset.Top;
        r->Right -= inset.Right;
        r->Bottom -= inset.Bottom;
        return 0;
    }
    case WM_SETTEXT:
        w->Text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        TellDisplay(hwnd);
        return TRUE;
    case WM_GETTEXT: {
        if (wParam == 0 || !lParam)
            return 0;
        char* buffer = reinterpret_cast<char*>(lParam);
        const size_t n = std::min(w->Text.size(), size_t(wParam) - 1);
        std::memcpy(buffer, w->Text.data(), n);
        buffer[n] = '\0';
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(w->Text.size());
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        SendMoveAndSize(hwnd, !(pos->flags & SWP_NOMOVE), !(pos->flags & SWP_NOSIZE));
        return 0;
    }
    case WM_ACTIVATE:
        // Win32: an activated window takes the focus unless it is minimised.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->Style & WS_MINIMIZE))
            SetFocus(hwnd);
        return 0;
    case WM_CANCELMODE:
        // Win32: the default handling releases the capture the window holds.
        if (M().Capture == hwnd)
            ReleaseCapture();
        return 0;
    case WM_NCHITTEST: {
        const POINT p = PointFromLParam(lParam);
        const POINT origin = WindowOrigin(w);
        RECT window = w->Rect;
        OffsetRect(&window, origin.X - window.Left, origin.Y - window.Top);
        RECT client = w->Client;
        OffsetRect(&client, origin.X, origin.Y);
        if (PtInRect(&client, p))
            return HTCLIENT;
        if (!PtInRect(&window, p))
            return HTNOWHERE;
        const POINT local{p.X - window.Left, p.Y - window.Top};
        for (int bar : {SB_VERT, SB_HORZ}) {
            const RECT r = scrollbar::BarRect(w->Client, w->Style, bar);
            if (PtInRect(&r, local))
                return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
        }
        return HTBORDER;
    }
    case WM_NCLBUTTONDOWN:
        if (wParam == WPARAM(HTVSCROLL) || wParam == WPARAM(HTHSCROLL))
            StepScrollBar(hwnd, wParam == WPARAM(HTVSCROLL) ? SB_VERT : SB_HORZ, PointFromLParam(lParam));
        return 0;
    case WM_NCPAINT:
        DefPaintNonClient(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return DefEraseBackground(hwnd, reinterpret_cast<HDC>(wParam),
                                  w->Class ? w->Class->Info.hbrBackground : nullptr);
    case WM_PAINT:
        DefPaint(hwnd);
        return 0;
    case WM_RBUTTONUP: {
        // Releasing the right button asks for a context menu, at the screen point.
        POINT p = PointFromLParam(lParam);
        ClientToScreen(hwnd, &p);
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), PointToLParam(p));
        return 0;
    }
    case WM_CONTEXTMENU:
        // Unanswered, a child's context menu request goes to its parent.
        if ((w->Style & WS_CHILD) && !IsDesktop(w->Parent))
            return SendMessage(w->Parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    default:
        return 0;
    }
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    if (index >= 0) {
        if (size_t(index) + sizeof(LONG_PTR) > w->Extra.size())
            return 0;
        LONG_PTR v;
        std::memcpy(&v, w->Extra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->Proc);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->Owner);
    case GWLP_ID:
        return w->Id;
    case GWL_STYLE:
        return LONG_PTR(w->Style);
    case GWL_EXSTYLE:
        return LONG_PTR(w->ExStyle);
    case GWLP_USERDATA:
        return w->UserData;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    const LONG_PTR old = GetWindowLongPtr(hwnd, index);
    if (index >= 0) {
        if (size_t(index) + sizeof(LONG_PTR) <= w->Extra.size())
            std::memcpy(w->Extra.data() + index, &value, sizeof value);
        return old;
    }
    switch (index) {
    case GWLP_WNDPROC:
        w->Proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HWNDPARENT:
        w->Owner = reinterpret_cast<HWND>(value);
        break;
    case GWLP_ID:
        w->Id = value;
        break;
    case GWLP_USERDATA:
        w->UserData = value;
        break;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        STYLESTRUCT ss{DWORD(old), DWORD(value)};
        SendMessage(hwnd, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
        w = Find(hwnd);
        if (!w)
            return old;
        (index == GWL_STYLE ? w->Style : w->ExStyle) = ss.styleNew;
        TellDisplay(hwnd);
        SendMessage(hwnd, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
        break;
    }
    default:
        return 0;
    }
    return old;
}

LONG GetWindowLong(HWND hwnd, int index) { return LONG(GetWindowLongPtr(hwnd, index)); }

LONG SetWindowLong(HWND hwnd, int index, LONG value)
{
    // Styles are 32-bit flag words; keep them unsigned on the way through.
    const bool style = index == GWL_STYLE || index == GWL_EXSTYLE;
    return LONG(SetWindowLongPtr(hwnd, index, style ? LONG_PTR(DWORD(value)) : LONG_PTR(value)));
}

int GetWindowTextLength(HWND hwnd) { return int(SendMessage(hwnd, WM_GETTEXTLENGTH)); }

String GetWindowText(HWND hwnd)
{
    const int length = GetWindowTextLength(hwnd);
    String text(size_t(length) + 1, '\0');
    const LRESULT copied =
        SendMessage(hwnd, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

BOOL SetWindowText(HWND hwnd, const String& text)
{
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) ? TRUE : FALSE;
}

BOOL SetProp(HWND hwnd, const char* name, HANDLE data)
{
    Window* w = Find(hwnd);
    if (!w || !name)
        return FALSE;
    w->Props[name] = data;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, const char* name)
{
    Window* w = Find(hwnd);
    if (!w || !name)
        return nullptr;
    auto it = w->Props.find(name);
    return it == w->Props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, const char* name)
{
    Window* w = Find(hwnd);
    if (!w || !name)
        return nullptr;
    auto it = w->Props.find(name);
    if (it == w->Props.end())
        return nullptr;
    HANDLE data = it->second;
    w->Props.erase(it);
    return data;
}

// ---------------------------------------------------------------- messages

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = Find(hwnd);
    if (!w)
        return 0;
    return CallWindowProc(w->Proc, hwnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Manager& m = M();
    if (hwnd && !Find(hwnd))
        return FALSE;
    MSG message;
    message.hwnd = hwnd;
    message.message = msg;
    message.wParam = wParam;
    message.lParam = lParam;
    message.time = GetTickCount();
    message.pt = m.Cursor;
    m.Queue.push_back(message);
    return TRUE;
}

void PostQuitMessage(int exitCode) { PostMessage(nullptr, WM_QUIT, WPARAM(exitCode), 0); }

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    Manager& m = M();
    const auto accepts = [&](HWND target, UINT message) {
        if (hwnd && target != hwnd)
            return false;
        if (filterMin == 0 && filterMax == 0)
            return true;
        return message >= filterMin && message <= filterMax;
    };
    const auto takeQueued = [&] {
        for (auto it = m.Queue.begin(); it != m.Queue.end(); ++it) {
            if (!accepts(it->hwnd, it->message))
                continue;
            *msg = *it;
            if (removeFlags & PM_REMOVE)
                m.Queue.erase(it);
            return true;
        }
        return false;
    };
    // Native input comes after what the program posted itself, and one
    // event at a time, so that the keyboard state a handler reads is the
    // one of the message it handles.
    if (takeQueued() || (display::Current().TakeInput() && takeQueued()))
        return TRUE;
    if (removeFlags & PM_REMOVE) {
        PaintPendingWindows();
        PresentWindows();
    }
    // Timers come last, one WM_TIMER per due timer: missed periods coalesce.
    const DWORD now = GetTickCount();
    Timer* due = nullptr;
    for (Timer& t : m.Timers)
        if (t.Due <= now && accepts(t.Wnd, WM_TIMER) && (!due || t.Due < due->Due))
            due = &t;
    if (!due)
        return FALSE;
    msg->hwnd = due->Wnd;
    msg->message = WM_TIMER;
    msg->wParam = due->Id;
    msg->lParam = reinterpret_cast<LPARAM>(due->Proc);
    msg->time = now;
    msg->pt = m.Cursor;
    if (removeFlags & PM_REMOVE)
        due->Due = now + due->Interval;
    return TRUE;
}

BOOL WaitMessage()
{
    // Headless no input ever arrives and the clock moves only when a test
    // moves it: waiting would hang, and what is pending stays for the next
    // PeekMessage.
    if (!display::IsLive())
        return TRUE;
    Manager& m = M();
    if (!m.Queue.empty())
        return TRUE;
    // What the idle work invalidated is painted and on the screen before
    // the program sleeps.
    PaintPendingWindows();
    PresentWindows();
    if (!m.Queue.empty())
        return TRUE;
    DWORD timeout = INFINITE;
    DWORD due = 0;
    if (headless::NextTimerDue(&due)) {
        const DWORD now = GetTickCount();
        timeout = due > now ? due - now : 0;
    }
    if (timeout > 0)
        display::Current().WaitForInput(timeout);
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    WORD ch = 0;
    if (msg->wParam == VK_PACKET)
        ch = HIWORD(uintptr_t(msg->lParam)) & 0xFF;  // the character rides in the scan-code slot
    else if (!ToAscii(UINT(msg->wParam), 0, M().Keys, &ch, 0))
        return FALSE;
    const UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    return PostMessage(msg->hwnd, charMsg, ch, msg->lParam);
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// ---------------------------------------------------------------- tree and state

HWND GetDesktopWindow() { return M().Desktop; }

HWND GetParent(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || IsDesktop(hwnd))
        return nullptr;
    // Win32 answers the owner for top-level windows.
    if (!(w->Style & WS_CHILD))
        return w->Owner;
    return IsDesktop(w->Parent) ? nullptr : w->Parent;
}

HWND SetParent(HWND child, HWND newParent)
{
    Window* w = Find(child);
    Manager& m = M();
    if (!w || IsDesktop(child))
        return nullptr;
    if (!newParent)
        newParent = m.Desktop;
    Window* np = Find(newParent);
    if (!np || IsAncestorOrSelf(child, newParent))
        return nullptr;
    const HWND old = w->Parent;
    Unlink(w);
    w->Parent = newParent;
    np->Children.insert(np->Children.begin(), child);
    return IsDesktop(old) ? nullptr : old;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    Window* w = Find(hwnd);
    if (!w || IsDesktop(hwnd))
        return nullptr;
    switch (flags) {
    case GA_PARENT:
        return w->Parent;
    case GA_ROOT:
        return RootOf(hwnd);
    case GA_ROOTOWNER: {
        HWND root = RootOf(hwnd);
        while (Window* r = Find(root)) {
            if (!r->Owner)
                break;
            root = RootOf(r->Owner);
        }
        return root;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT cmd)
{
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    if (cmd == GW_CHILD)
        return w->Children.empty() ? nullptr : w->Children.front();
    if (cmd == GW_OWNER)
        return w->Owner;
    Window* parent = Find(w->Parent);
    if (!parent)
        return nullptr;
    const auto& list = parent->Children;
    auto it = std::find(list.begin(), list.end(), hwnd);
    switch (cmd) {
    case GW_HWNDFIRST:
        return list.front();
    case GW_HWNDLAST:
        return list.back();
    case GW_HWNDNEXT:
        return it + 1 < list.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
        return it != list.begin() ? *(it - 1) : nullptr;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : M().Desktop, GW_CHILD); }

BOOL IsChild(HWND parent, HWND hwnd)
{
    if (!Find(parent) || !Find(hwnd) || parent == hwnd)
        return FALSE;
    for (Window* w = Find(hwnd); w && (w->Style & WS_CHILD); w = Find(w->Parent))
        if (w->Parent == parent)
            return TRUE;
    return FALSE;
}

HWND GetDlgItem(HWND parent, int id)
{
    Window* p = Find(parent);
    if (!p)
        return nullptr;
    for (HWND h : p->Children)
        if (Find(h)->Id == id)
            return h;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && (w->Style & WS_CHILD) ? int(w->Id) : 0;
}

namespace {

bool ContainsScreenPoint(const Window* w, POINT p)
{
    const POINT o = WindowOrigin(w);
    const RECT r = Rect(o.X, o.Y, o.X + w->Rect.Width(), o.Y + w->Rect.Height());
    return PtInRect(&r, p);
}

}  // namespace

HWND WindowFromPoint(POINT screenPoint)
{
    HWND found = nullptr;
    Window* level = Find(M().Desktop);
    for (;;) {
        HWND next = nullptr;
        for (HWND h : level->Children) {
            Window* c = Find(h);
            if (c && (c->Style & WS_VISIBLE) && ContainsScreenPoint(c, screenPoint)) {
                next = h;
                break;
            }
        }
        if (!next)
            return found;
        Window* c = Find(next);
        // A disabled child is not found; the point belongs to its parent.
        if (found && (c->Style & WS_DISABLED))
            return found;
        found = next;
        level = c;
    }
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint)
{
    Window* p = Find(parent);
    if (!p)
        return nullptr;
    const RECT client = Rect(0, 0, p->Client.Width(), p->Client.Height());
    if (!PtInRect(&client, clientPoint))
        return nullptr;
    const POINT origin = ClientOrigin(p);
    const POINT screen{origin.X + clientPoint.X, origin.Y + clientPoint.Y};
    for (HWND h : p->Children)
        if (ContainsScreenPoint(Find(h), screen))
            return h;
    return parent;
}

BOOL ShowWindow(HWND hwnd, int cmd)
{
    Window* w = Find(hwnd);
    if (!w || IsDesktop(hwnd))
        return FALSE;
    const bool wasVisible = (w->Style & WS_VISIBLE) != 0;
    const bool show = cmd != SW_HIDE;
    if (show != wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
                         | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
    w = Find(hwnd);
    const bool activates = cmd != SW_HIDE && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE
                           && cmd != SW_SHOWMINNOACTIVE && cmd != SW_MINIMIZE;
    if (w && activates && !(w->Style & WS_CHILD))
        SetActiveWindow(hwnd);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || IsDesktop(hwnd))
        return FALSE;
    for (; w && !IsDesktop(w->Handle); w = Find(w->Parent))
        if (!(w->Style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = Find(hwnd);
    if (!w)
        return FALSE;
    const bool wasDisabled = (w->Style & WS_DISABLED) != 0;
    if (wasDisabled == !enable)
        return wasDisabled ? TRUE : FALSE;
    if (!enable) {
        SendMessage(hwnd, WM_CANCELMODE);
        if (!(w = Find(hwnd)))
            return FALSE;
        w->Style |= WS_DISABLED;
        // A disabled window cannot keep the keyboard focus.
        Manager& m = M();
        if (m.Focus == hwnd)
            SetFocus(nullptr);
    } else {
        w->Style &= ~WS_DISABLED;
    }
    TellDisplay(hwnd);
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && !(w->Style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* w = Find(hwnd);
    if (!w || IsDesktop(hwnd))
        return FALSE;
    WINDOWPOS pos;
    pos.hwnd = hwnd;
    pos.hwndInsertAfter = insertAfter;
    pos.x = (flags & SWP_NOMOVE) ? w->Rect.Left : x;
    pos.y = (flags & SWP_NOMOVE) ? w->Rect.Top : y;
    pos.cx = (flags & SWP_NOSIZE) ? w->Rect.Width() : std::max(0, cx);
    pos.cy = (flags & SWP_NOSIZE) ? w->Rect.Height() : std::max(0, cy);
    pos.flags = flags;
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(w = Find(hwnd)))
            return FALSE;
    }

    // Report only what really changed, so that WM_SIZE and WM_MOVE follow real changes.
    const bool moved = pos.x != w->Rect.Left || pos.y != w->Rect.Top;
    const bool sized = pos.cx != w->Rect.Width() || pos.cy != w->Rect.Height();
    if (!moved)
        pos.flags |= SWP_NOMOVE;
    if (!sized)
        pos.flags |= SWP_NOSIZE;
    w->Rect = Rect(pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy);
    if (sized || moved || (flags & SWP_FRAMECHANGED)) {
        RecalcClient(hwnd);
        if (!(w = Find(hwnd)))
            return FALSE;
    }

    if (!(flags & SWP_NOZORDER) && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        Window* parent = Find(w->Parent);
        auto& list = parent->Children;
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
        auto at = list.begin();
        if (insertAfter == HWND_BOTTOM)
            at = list.end();
        else if (insertAfter != HWND_TOP) {
            auto sibling = std::find(list.begin(), list.end(), insertAfter);
            at = sibling == list.end() ? list.begin() : sibling + 1;
        }
        list.insert(at, hwnd);
    }

    if (flags & SWP_SHOWWINDOW)
        w->Style |= WS_VISIBLE;
    if ((flags & SWP_HIDEWINDOW) && (w->Style & WS_VISIBLE)) {
        w->Style &= ~WS_VISIBLE;
        TakeAwayFocusAndActivation(hwnd, Leaving::Hidden);
        if (!(w = Find(hwnd)))
            return TRUE;
    }
    TellDisplay(hwnd);
    if (!(flags & SWP_NOACTIVATE) && !(w->Style & WS_CHILD) && (w->Style & WS_VISIBLE))
        SetActiveWindow(hwnd);
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    Window* w = Find(hwnd);
    if (!w || !rect)
        return FALSE;
    const POINT o = WindowOrigin(w);
    *rect = Rect(o.X, o.Y, o.X + w->Rect.Width(), o.Y + w->Rect.Height());
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    Window* w = Find(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = Rect(0, 0, w->Client.Width(), w->Client.Height());
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    Window* w = Find(hwnd);
    if (!w || !point)
        return FALSE;
    const POINT o = ClientOrigin(w);
    point->X += o.X;
    point->Y += o.Y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    Window* w = Find(hwnd);
    if (!w || !point)
        return FALSE;
    const POINT o = ClientOrigin(w);
    point->X -= o.X;
    point->Y -= o.Y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    Window* f = from ? Find(from) : Find(M().Desktop);
    Window* t = to ? Find(to) : Find(M().Desktop);
    if (!f || !t)
        return 0;
    const POINT a = ClientOrigin(f);
    const POINT b = ClientOrigin(t);
    const int dx = a.X - b.X;
    const int dy = a.Y - b.Y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].X += dx;
        points[i].Y += dy;
    }
    return int(PointToLParam(POINT{dx, dy}));
}

// ---------------------------------------------------------------- focus and activation

HWND SetFocus(HWND hwnd)
{
    Manager& m = M();
    if (hwnd && !IsWindow(hwnd))
        return nullptr;
    const HWND previous = m.Focus;
    if (hwnd == previous)
        return previous;

    if (hwnd) {
        const HWND root = RootOf(hwnd);
        if (root != m.Active) {
            SetActiveWindow(root);
            if (!IsWindow(hwnd))
                return previous;
            if (m.Focus == hwnd)
                return previous;
        }
    }
    const HWND losing = m.Focus;
    if (losing) {
        SendMessage(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
        // The handler may have moved the focus itself; its choice stands.
        if (m.Focus != losing)
            return previous;
    }
    m.Focus = hwnd && IsWindow(hwnd) ? hwnd : nullptr;
    if (m.Focus)
        SendMessage(m.Focus, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
    return previous;
}

HWND GetFocus() { return M().Focus; }

HWND SetActiveWindow(HWND hwnd)
{
    Manager& m = M();
    if (hwnd) {
        hwnd = RootOf(hwnd);
        if (!hwnd)
            return nullptr;
    }
    const HWND previous = m.Active;
    if (hwnd == previous)
        return previous;
    if (previous) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessage(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0),
                    reinterpret_cast<LPARAM>(hwnd));
        if (m.Active != previous)
            return previous;  // the handler activated another window
    }
    m.Active = hwnd;
    display::Current().ActiveWindowChanged(hwnd);
    if (m.Focus && RootOf(m.Focus) != hwnd) {
        const HWND losing = m.Focus;
        m.Focus = nullptr;
        SendMessage(losing, WM_KILLFOCUS, 0, 0);
    }
    if (hwnd) {
        SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
        SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(previous));
    }
    return previous;
}

HWND GetActiveWindow() { return M().Active; }
HWND GetForegroundWindow() { return M().Active; }

BOOL SetForegroundWindow(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return FALSE;
    SetActiveWindow(hwnd);
    return TRUE;
}

HWND SetCapture(HWND hwnd)
{
    Manager& m = M();
    const HWND previous = m.Capture;
    if (hwnd && !IsWindow(hwnd))
        return previous;
    m.Capture = hwnd;
    display::Current().CaptureChanged(hwnd);
    if (previous && previous != hwnd)
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture()
{
    Manager& m = M();
    const HWND previous = m.Capture;
    m.Capture = nullptr;
    if (previous) {
        display::Current().CaptureChanged(nullptr);
        SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() { return M().Capture; }

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    *point = M().Cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    M().Cursor = POINT{x, y};
    return TRUE;
}

// ---------------------------------------------------------------- keyboard

SHORT GetKeyState(int vk)
{
    const BYTE s = M().Keys[vk & 0xFF];
    return SHORT(((s & 0x80) ? 0x8000 : 0) | (s & 0x01));
}

SHORT GetAsyncKeyState(int vk) { return SHORT(GetKeyState(vk) & 0x8000); }

BOOL GetKeyboardState(BYTE state[256])
{
    std::memcpy(state, M().Keys, 256);
    return TRUE;
}

BOOL SetKeyboardState(const BYTE state[256])
{
    std::memcpy(M().Keys, state, 256);
    return TRUE;
}

int ToAscii(UINT vk, UINT, const BYTE keyState[256], WORD* out, UINT)
{
    const bool shift = KeyDown(keyState, VK_SHIFT);
    const bool ctrl = KeyDown(keyState, VK_CONTROL);
    const bool alt = KeyDown(keyState, VK_MENU);
    const bool caps = (keyState[VK_CAPITAL] & 0x01) != 0;
    int ch = -1;
    struct Oem { WORD Vk; char Plain, Shifted; };
    static const Oem oem[] = {
        {VK_OEM_1, ';', ':'},  {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'},
        {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
        {VK_OEM_3, '`', '~'},  {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
        {VK_OEM_6, ']', '}'},  {VK_OEM_7, '\'', '"'},
    };
    static const char shiftedDigits[] = ")!@#$%^&*(";
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl && !alt)
            ch = int(vk - 'A' + 1);
        else
            ch = (shift != caps) ? int(vk) : int(vk - 'A' + 'a');
    } else if (vk >= '0' && vk <= '9') {
        if (!ctrl)
            ch = shift ? shiftedDigits[vk - '0'] : int(vk);
    } else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        ch = int('0' + (vk - VK_NUMPAD0));
    } else {
        switch (vk) {
        case VK_SPACE: ch = ' '; break;
        case VK_RETURN: ch = ctrl ? 10 : 13; break;
        case VK_BACK: ch = ctrl ? 127 : 8; break;
        case VK_TAB: ch = ctrl ? -1 : 9; break;
        case VK_ESCAPE: ch = 27; break;
        case VK_CANCEL: ch = 3; break;
        case VK_MULTIPLY: ch = '*'; break;
        case VK_ADD: ch = '+'; break;
        case VK_SUBTRACT: ch = '-'; break;
        case VK_DECIMAL: ch = '.'; break;
        case VK_DIVIDE: ch = '/'; break;
        default:
            for (const Oem& o : oem)
                if (o.Vk == vk && !ctrl)
                    ch = shift ? o.Shifted : o.Plain;
            break;
        }
    }
    if (ch < 0)
        return 0;
    if (out)
        *out = WORD(ch);
    return 1;
}

SHORT VkKeyScan(char ch)
{
    // The layout is fixed, so the reverse of ToAscii is worked out once:
    // per character the first key, unshifted before shifted before with
    // Ctrl, that types it.
    static const std::array<SHORT, 256> keys = [] {
        std::array<SHORT, 256> table;
        table.fill(-1);
        BYTE state[256] = {};
        for (int shiftState : {0, 1, 2}) {
            state[VK_SHIFT] = (shiftState & 1) ? 0x80 : 0;
            state[VK_CONTROL] = (shiftState & 2) ? 0x80 : 0;
            for (UINT vk = 1; vk < 0xFF; ++vk) {
                if (vk == VK_PACKET || (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) || vk == VK_CANCEL)
                    continue;  // the main keyboard types these characters
                WORD out = 0;
                if (ToAscii(vk, 0, state, &out, 0) && table[uint8_t(out)] == -1)
                    table[uint8_t(out)] = SHORT((shiftState << 8) | vk);
            }
        }
        return table;
    }();
    return keys[static_cast<unsigned char>(ch)];
}

// ---------------------------------------------------------------- input

namespace {

constexpr LPARAM kAltBit = LPARAM(1) << 29;
constexpr LPARAM kPreviousBit = LPARAM(1) << 30;
constexpr LPARAM kReleaseBit = LPARAM(1) << 31;

void SetKeyDown(int vk, bool down)
{
    BYTE& key = M().Keys[vk & 0xFF];
    key = down ? BYTE(key | 0x80) : BYTE(key & ~0x80);
}

WPARAM MouseKeys()
{
    const BYTE* keys = M().Keys;
    WPARAM flags = 0;
    if (KeyDown(keys, VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (KeyDown(keys, VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (KeyDown(keys, VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (KeyDown(keys, VK_SHIFT))
        flags |= MK_SHIFT;
    if (KeyDown(keys, VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

bool WantsDoubleClicks(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && w->Class && (w->Class->Info.style & CS_DBLCLKS);
}

// The button a mouse message presses (true) or releases (false).
std::optional<std::pair<int, bool>> ButtonOf(UINT msg)
{
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: return std::pair{VK_LBUTTON, true};
    case WM_LBUTTONUP: return std::pair{VK_LBUTTON, false};
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: return std::pair{VK_RBUTTON, true};
    case WM_RBUTTONUP: return std::pair{VK_RBUTTON, false};
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: return std::pair{VK_MBUTTON, true};
    case WM_MBUTTONUP: return std::pair{VK_MBUTTON, false};
    default: return std::nullopt;
    }
}

}  // namespace

void SendKeyInput(WORD vk, bool down, BYTE packetChar)
{
    Manager& m = M();
    const bool alt = KeyDown(m.Keys, VK_MENU) || (vk == VK_MENU && down);
    SetKeyDown(vk, down);
    // Alt without Ctrl makes a system key; Ctrl+Alt is how AltGr arrives.
    const bool system = alt && !KeyDown(m.Keys, VK_CONTROL);
    LPARAM data = 1 | (LPARAM(packetChar) << 16);
    if (alt)
        data |= kAltBit;
    if (!down)
        data |= kPreviousBit | kReleaseBit;
    const UINT msg = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // Keys go to the focused window; with none, to the active window.
    if (HWND target = m.Focus ? m.Focus : m.Active)
        PostMessage(target, msg, vk, data);
}

bool SendMouseInput(UINT msg, POINT screenPoint)
{
    Manager& m = M();
    if (const auto button = ButtonOf(msg))
        SetKeyDown(button->first, button->second);
    m.Cursor = screenPoint;
    const HWND target = m.Capture ? m.Capture : WindowFromPoint(screenPoint);
    if (!target)
        return false;
    // A second press is a double click only for classes that ask for it.
    if ((msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK)
        && !WantsDoubleClicks(target))
        msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    // A press on a window's scroll bar is a non-client message, which the
    // default procedure turns into WM_VSCROLL/WM_HSCROLL.
    if (!m.Capture && msg >= WM_LBUTTONDOWN && msg <= WM_LBUTTONDBLCLK) {
        const LRESULT hit = SendMessage(target, WM_NCHITTEST, 0, PointToLParam(screenPoint));
        if (hit == HTVSCROLL || hit == HTHSCROLL)
            return PostMessage(target, msg - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN, WPARAM(hit),
                               PointToLParam(screenPoint)) != FALSE;
    }
    POINT p = screenPoint;
    ScreenToClient(target, &p);
    return PostMessage(target, msg, MouseKeys(), PointToLParam(p)) != FALSE;
}

// ---------------------------------------------------------------- timers

DWORD GetTickCount() { return display::Current().Clock(); }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    Manager& m = M();
    if (hwnd && !IsWindow(hwnd))
        return 0;
    if (!hwnd)
        id = m.NextThreadTimerId++;
    const UINT interval = std::max(elapse, MinimumTimerInterval);
    for (Timer& t : m.Timers)
        if (t.Wnd == hwnd && t.Id == id) {
            t.Interval = interval;
            t.Due = GetTickCount() + interval;
            t.Proc = proc;
            return hwnd ? 1 : id;
        }
    m.Timers.push_back(Timer{hwnd, id, interval, GetTickCount() + interval, proc});
    return hwnd ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    const auto removed =
        std::erase_if(M().Timers, [&](const Timer& t) { return t.Wnd == hwnd && t.Id == id; });
    return removed ? TRUE : FALSE;
}

// ---------------------------------------------------------------- clipboard, beeps, boxes

BOOL EmptyClipboard()
{
    display::Current().EmptyClipboard();
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    return format == CF_TEXT && display::Current().HasClipboardText() ? TRUE : FALSE;
}

BOOL SetClipboardText(const String& text)
{
    display::Current().SetClipboardText(text);
    return TRUE;
}

String GetClipboardText() { return display::Current().ClipboardText(); }

BOOL MessageBeep(UINT type)
{
    display::Current().Beep(type);
    return TRUE;
}

int MessageBox(HWND owner, const String& text, const String& caption, UINT type)
{
    if (auto handler = M().BoxHandler)
        return handler(owner, text, caption, type);
    return display::Current().MessageBox(owner, text, caption, type);
}

int GetSystemMetrics(int index)
{
    const TSize screen = display::Current().ScreenSize();
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
        return screen.cx;
    case SM_CYSCREEN:
    case SM_CYMAXIMIZED:
        return screen.cy;
    case SM_CYFULLSCREEN:
        return screen.cy - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
    case SM_CYMENU:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYSMCAPTION:
        return 15;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- rectangles

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if (!rect)
        return FALSE;
    *rect = Rect(left, top, right, bottom);
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dst, const RECT* src)
{
    if (!dst || !src)
        return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->Left += dx;
    rect->Right += dx;
    rect->Top += dy;
    rect->Bottom += dy;
    return TRUE;
}

BOOL InflateRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->Left -= dx;
    rect->Right += dx;
    rect->Top -= dy;
    rect->Bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    return !rect || rect->Right <= rect->Left || rect->Bottom <= rect->Top ? TRUE : FALSE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    const RECT r = Rect(std::max(a->Left, b->Left), std::max(a->Top, b->Top),
                        std::min(a->Right, b->Right), std::min(a->Bottom, b->Bottom));
    if (IsRectEmpty(&r)) {
        *dst = RECT{};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    const bool emptyA = IsRectEmpty(a);
    const bool emptyB = IsRectEmpty(b);
    if (emptyA && emptyB) {
        *dst = RECT{};
        return FALSE;
    }
    if (emptyA || emptyB) {
        *dst = emptyA ? *b : *a;
        return TRUE;
    }
    *dst = Rect(std::min(a->Left, b->Left), std::min(a->Top, b->Top),
                std::max(a->Right, b->Right), std::max(a->Bottom, b->Bottom));
    return TRUE;
}

BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    // Win32 subtracts only when the result is still a rectangle: b must span a
    // completely in one direction.
    RECT r = *a;
    RECT overlap;
    if (IntersectRect(&overlap, a, b)) {
        if (overlap.Top == a->Top && overlap.Bottom == a->Bottom) {
            if (overlap.Left == a->Left)
                r.Left = overlap.Right;
            else if (overlap.Right == a->Right)
                r.Right = overlap.Left;
        } else if (overlap.Left == a->Left && overlap.Right == a->Right) {
            if (overlap.Top == a->Top)
                r.Top = overlap.Bottom;
            else if (overlap.Bottom == a->Bottom)
                r.Bottom = overlap.Top;
        }
    }
    if (IsRectEmpty(&r)) {
        *dst = RECT{};
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT p)
{
    return rect && p.X >= rect->Left && p.X < rect->Right && p.Y >= rect->Top && p.Y < rect->Bottom
               ? TRUE
               : FALSE;
}

BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b ? TRUE : FALSE; }

// ---------------------------------------------------------------- the headless machine

namespace headless {

bool NextTimerDue(DWORD* due)
{
    const auto& timers = M().Timers;
    if (timers.empty())
        return false;
    DWORD first = timers.front().Due;
    for (const Timer& t : timers)
        first = std::min(first, t.Due);
    if (due)
        *due = first;
    return true;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(M().BoxHandler, handler);
}

void AddDestroyListener(void (*listener)(HWND))
{
    auto& listeners = M().DestroyListeners;
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

int LiveWindowCount() { return int(M().Windows.size()) - 1; }

}  // namespace headless

}  // namespace vcl
