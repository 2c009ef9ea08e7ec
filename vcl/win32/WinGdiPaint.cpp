// Window DCs, the per-top-level surfaces and the paint pipeline: update
// regions, WM_NCPAINT / WM_ERASEBKGND / WM_PAINT delivery, and the default
// painting of frames and backgrounds.
#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdi.h"
#include "vcl/win32/ScrollBarGeometry.h"
#include "vcl/win32/WinGdiImpl.h"
#include "vcl/win32/display/Display.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace vcl {

namespace gdi {

namespace {

constexpr size_t kMaxUpdateRects = 32;

// What Win32 keeps per window for painting.
struct PaintState {
    Region Update;  // client coordinates
    bool Erase = false;
    bool Frame = false;
    bool Pending() const { return !Update.Empty() || Frame; }
};

struct WindowTables {
    std::unordered_map<HWND, std::unique_ptr<Surface>> Surfaces;
    std::unordered_map<HWND, PaintState> Paint;
};

void WindowGone(HWND hwnd);

WindowTables& Tables()
{
    static WindowTables t = [] {
        headless::AddDestroyListener(&WindowGone);
        return WindowTables{};
    }();
    return t;
}

void WindowGone(HWND hwnd)
{
    WindowTables& t = Tables();
    t.Surfaces.erase(hwnd);
    t.Paint.erase(hwnd);
    // A DC left open on a dead window draws nothing from now on.
    for (Dc* dc : AllDcs())
        if (dc->Wnd == hwnd)
            dc->Dead = true;
}

HWND RootOf(HWND hwnd)
{
    return IsWindow(hwnd) ? GetAncestor(hwnd, GA_ROOT) : nullptr;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongPtr(hwnd, GWL_STYLE)); }
DWORD ExStyleOf(HWND hwnd) { return DWORD(GetWindowLongPtr(hwnd, GWL_EXSTYLE)); }

// Geometry in the coordinates of the root's surface.
TRect WindowRectOnSurface(HWND hwnd, HWND root)
{
    TRect w, r;
    GetWindowRect(hwnd, &w);
    GetWindowRect(root, &r);
    return {w.Left - r.Left, w.Top - r.Top, w.Right - r.Left, w.Bottom - r.Top};
}

TRect ClientRectOnSurface(HWND hwnd, HWND root)
{
    TRect c, r;
    GetClientRect(hwnd, &c);
    GetWindowRect(root, &r);
    TPoint o{0, 0};
    ClientToScreen(hwnd, &o);
    return {o.X - r.Left, o.Y - r.Top, o.X - r.Left + c.Width(), o.Y - r.Top + c.Height()};
}

// The children of a window from the bottom of the z-order to the top, the
// order in which they are painted so that the topmost ends up in front.
std::vector<HWND> ChildrenBottomUp(HWND hwnd)
{
    std::vector<HWND> out;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    std::reverse(out.begin(), out.end());
    return out;
}

// The part of the surface a DC of the window may touch: its rectangle within
// every ancestor's client area, less the children (WS_CLIPCHILDREN) and the
// siblings above it (WS_CLIPSIBLINGS), as Win32 computes the visible region.
Region VisibleRegion(HWND hwnd, HWND root, const TRect& area)
{
    if (!IsWindowVisible(hwnd))
        return {};
    Region vis = Region::FromRect(area);
    for (HWND a = GetParent(hwnd); a && (StyleOf(hwnd) & WS_CHILD); a = GetParent(a)) {
        vis.Intersect(ClientRectOnSurface(a, root));
        if (a == root || !(StyleOf(a) & WS_CHILD))
            break;
    }
    if (StyleOf(hwnd) & WS_CLIPCHILDREN)
        for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (StyleOf(c) & WS_VISIBLE)
                vis.Subtract(WindowRectOnSurface(c, root));
    // Walk every window on the path to the root: each one with
    // WS_CLIPSIBLINGS is clipped by its siblings above it.
    for (HWND w = hwnd; w && w != root && (StyleOf(w) & WS_CHILD); w = GetParent(w))
        if (StyleOf(w) & WS_CLIPSIBLINGS)
            for (HWND s = GetWindow(w, GW_HWNDPREV); s; s = GetWindow(s, GW_HWNDPREV))
                if (StyleOf(s) & WS_VISIBLE)
                    vis.Subtract(WindowRectOnSurface(s, root));
    return vis;
}

HDC OpenScreenDc()
{
    auto dc = std::make_unique<Dc>();
    dc->Kind = DcKind::Client;
    dc->BaseClip = Region::FromRect({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    return NewDc(std::move(dc));
}

HDC OpenWindowDc(HWND hwnd, DcKind kind)
{
    if (!hwnd && kind != DcKind::Paint)
        return OpenScreenDc();
    HWND root = RootOf(hwnd);
    if (!root)
        return nullptr;
    auto dc = std::make_unique<Dc>();
    dc->Kind = kind;
    dc->Wnd = hwnd;
    // The surface object stays the same for the life of the top-level
    // window (it is only resized), so the DC can keep it.
    dc->WindowTarget = WindowSurface(hwnd);
    const TRect area = kind == DcKind::Window ? WindowRectOnSurface(hwnd, root) : ClientRectOnSurface(hwnd, root);
    dc->Origin = {area.Left, area.Top};
    dc->BaseClip = VisibleRegion(hwnd, root, area);
    return NewDc(std::move(dc));
}

PaintState* StateOf(HWND hwnd)
{
    auto& p = Tables().Paint;
    auto it = p.find(hwnd);
    return it == p.end() ? nullptr : &it->second;
}

TRect ClientBounds(HWND hwnd)
{
    TRect c;
    GetClientRect(hwnd, &c);
    return c;
}

void SendEraseBackground(HWND hwnd, PaintState& st, HDC dc, BOOL* notErased)
{
    st.Erase = false;
    const LRESULT erased = SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0);
    if (notErased)
        *notErased = erased == 0;
}

void SendNcPaint(HWND hwnd)
{
    if (PaintState* st = StateOf(hwnd); st && st->Frame) {
        st->Frame = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
}

void EraseNow(HWND hwnd)
{
    PaintState* st = StateOf(hwnd);
    if (!st || !st->Erase || st->Update.Empty())
        return;
    HDC dc = OpenWindowDc(hwnd, DcKind::Client);
    if (Dc* d = LookupDc(dc)) {
        Region area = st->Update;
        area.Offset(d->Origin.X, d->Origin.Y);
        d->BaseClip.Intersect(area);
        d->UpdateClip();
    }
    SendEraseBackground(hwnd, *st, dc, nullptr);
    FreeDc(dc);
}

bool UpdateOne(HWND hwnd)
{
    if (!IsWindow(hwnd) || !IsWindowVisible(hwnd))
        return false;
    PaintState* st = StateOf(hwnd);
    if (!st || !st->Pending())
        return false;
    SendNcPaint(hwnd);
    st = StateOf(hwnd);  // the handler may have destroyed the window
    if (st && !st->Update.Empty()) {
        SendMessage(hwnd, WM_PAINT, 0, 0);
        // A WM_PAINT handler that neither called BeginPaint nor passed the
        // message on would be asked again forever; Win32 loops, we validate.
        if ((st = StateOf(hwnd))) {
            st->Update = {};
            st->Erase = false;
        }
    }
    return true;
}

bool IncludesChildren(HWND hwnd, UINT flags)
{
    if (flags & RDW_ALLCHILDREN)
        return true;
    if (flags & RDW_NOCHILDREN)
        return false;
    return !(StyleOf(hwnd) & WS_CLIPCHILDREN);
}

// Applies the invalidate/validate part of RedrawWindow to a window and, per
// the children rule, to its descendants. area is in the window's client
// coordinates; nullopt stands for the whole window, frame included.
void ChangeRegions(HWND hwnd, const std::optional<Region>& area, UINT flags)
{
    const TRect client = ClientBounds(hwnd);
    Region target = area ? *area : Region::FromRect(client);
    target.Intersect(client);
    if (flags & RDW_INVALIDATE) {
        PaintState& st = Tables().Paint[hwnd];
        st.Update.Unite(target);
        // Many scattered invalidations collapse into their bounding box:
        // repainting a little more is harmless, an ever longer list is not.
        if (st.Update.Rects.size() > kMaxUpdateRects)
            st.Update = Region::FromRect(st.Update.Bounds());
        if ((flags & RDW_ERASE) && !target.Empty())
            st.Erase = true;
        if (flags & RDW_FRAME)
            st.Frame = true;
    } else if (flags & RDW_VALIDATE) {
        if (PaintState* st = StateOf(hwnd)) {
            for (const TRect& r : target.Rects)
                st->Update.Subtract(r);
            if (flags & RDW_NOERASE)
                st->Erase = false;
            if (flags & RDW_NOFRAME)
                st->Frame = false;
        }
    }
    if (!IncludesChildren(hwnd, flags))
        return;
    TPoint origin{0, 0};
    ClientToScreen(hwnd, &origin);
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        TRect w;
        GetWindowRect(c, &w);
        TPoint co{0, 0};
        ClientToScreen(c, &co);
        // The parent's area in the child's client coordinates.
        Region childArea;
        if (area) {
            childArea = *area;
            childArea.Offset(origin.X - co.X, origin.Y - co.Y);
        } else {
            childArea = Region::FromRect({w.Left - co.X, w.Top - co.Y, w.Right - co.X, w.Bottom - co.Y});
        }
        Region overWindow = childArea;
        overWindow.Intersect(TRect{w.Left - co.X, w.Top - co.Y, w.Right - co.X, w.Bottom - co.Y});
        if (overWindow.Empty())
            continue;
        // The parent's invalid area over the child's border repaints the
        // border too.
        const TRect cc = ClientBounds(c);
        Region border = overWindow;
        border.Subtract(cc);
        UINT childFlags = flags;
        if ((flags & RDW_INVALIDATE) && !border.Empty())
            childFlags |= RDW_FRAME;
        ChangeRegions(c, childArea, childFlags);
    }
}

void UpdateTree(HWND hwnd, UINT flags, bool eraseOnly)
{
    if (!IsWindow(hwnd) || !IsWindowVisible(hwnd))
        return;
    // RedrawWindow delivers the frame and the background before WM_PAINT;
    // UpdateWindow alone leaves the erase to BeginPaint, as in Win32.
    SendNcPaint(hwnd);
    EraseNow(hwnd);
    if (!eraseOnly)
        UpdateOne(hwnd);
    if (!IncludesChildren(hwnd, flags) || !IsWindow(hwnd))
        return;
    for (HWND c : ChildrenBottomUp(hwnd))
        UpdateTree(c, flags, eraseOnly);
}

int Depth(HWND hwnd)
{
    int d = 0;
    for (HWND p = GetParent(hwnd); p; p = GetParent(p))
        ++d;
    return d;
}

}  // namespace

Surface* WindowSurface(HWND hwnd)
{
    HWND root = RootOf(hwnd);
    if (!root)
        return nullptr;
    TRect r;
    GetWindowRect(root, &r);
    auto& slot = Tables().Surfaces[root];
    if (!slot)
        slot = std::make_unique<Surface>();
    // A new or grown surface shows black where nothing was painted yet.
    slot->Resize(r.Width(), r.Height(), 0xFF000000u);
    return slot.get();
}

}  // namespace gdi

using namespace gdi;

// ---------------------------------------------------------------- DCs

HDC GetDC(HWND hwnd)
{
    return OpenWindowDc(hwnd, DcKind::Client);
}

HDC GetWindowDC(HWND hwnd)
{
    return OpenWindowDc(hwnd, DcKind::Window);
}

int ReleaseDC(HWND hwnd, HDC handle)
{
    Dc* dc = LookupDc(handle);
    if (!dc || dc->Kind == DcKind::Memory || dc->Kind == DcKind::Paint || dc->Wnd != hwnd)
        return 0;
    FreeDc(handle);
    return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    if (!ps || !IsWindow(hwnd))
        return nullptr;
    SendNcPaint(hwnd);
    HDC handle = OpenWindowDc(hwnd, DcKind::Paint);
    Dc* dc = LookupDc(handle);
    if (!dc)
        return nullptr;
    PaintState& st = Tables().Paint[hwnd];
    Region area = st.Update;
    area.Intersect(ClientBounds(hwnd));
    ps->hdc = handle;
    ps->rcPaint = area.Bounds();
    ps->fErase = 0;
    area.Offset(dc->Origin.X, dc->Origin.Y);
    dc->BaseClip.Intersect(area);
    dc->UpdateClip();
    st.Update = {};
    if (st.Erase)
        SendEraseBackground(hwnd, st, handle, &ps->fErase);
    return handle;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    if (!ps)
        return 0;
    Dc* dc = LookupDc(ps->hdc);
    if (!dc || dc->Kind != DcKind::Paint || dc->Wnd != hwnd)
        return 0;
    FreeDc(ps->hdc);
    return 1;
}

HWND WindowFromDC(HDC handle)
{
    Dc* dc = LookupDc(handle);
    return dc && !dc->Dead ? dc->Wnd : nullptr;
}

// ---------------------------------------------------------------- paint pipeline

BOOL InvalidateRect(HWND hwnd, const TRect* rect, BOOL erase)
{
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const TRect* rect)
{
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE);
}

BOOL GetUpdateRect(HWND hwnd, TRect* rect, BOOL erase)
{
    if (!IsWindow(hwnd))
        return 0;
    PaintState* st = StateOf(hwnd);
    const bool any = st && !st->Update.Empty();
    if (rect)
        *rect = any ? st->Update.Bounds() : TRect{};
    if (any && erase && st->Erase)
        EraseNow(hwnd);
    return any;
}

BOOL UpdateWindow(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return 0;
    UpdateOne(hwnd);
    return 1;
}

BOOL RedrawWindow(HWND hwnd, const TRect* rect, HRGN region, UINT flags)
{
    if (!IsWindow(hwnd))
        return 0;
    std::optional<Region> area;
    if (rect) {
        area = Region::FromRect(*rect);
    } else if (region) {
        auto* r = LookupAs<Rgn>(region, OBJ_REGION);
        if (!r)
            return 0;
        area = r->Area;
    }
    if (flags & (RDW_INVALIDATE | RDW_VALIDATE))
        ChangeRegions(hwnd, area, flags);
    if (flags & RDW_UPDATENOW)
        UpdateTree(hwnd, flags, false);
    else if (flags & RDW_ERASENOW)
        UpdateTree(hwnd, flags, true);
    return 1;
}

void PaintWindowTree(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void PresentWindows()
{
    for (auto& [hwnd, surface] : Tables().Surfaces) {
        if (surface->Damage.Empty())
            continue;
        const std::vector<TRect> damage = std::move(surface->Damage.Rects);
        surface->Damage = {};
        display::Current().Present(hwnd, {surface->Width, surface->Height, surface->Pixels.data()}, damage);
    }
}

bool PaintPendingWindows()
{
    std::vector<std::pair<int, HWND>> due;
    for (auto& [hwnd, st] : Tables().Paint)
        if (st.Pending() && IsWindow(hwnd) && IsWindowVisible(hwnd))
            due.emplace_back(Depth(hwnd), hwnd);
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    bool painted = false;
    for (const auto& [depth, hwnd] : due)
        painted |= UpdateOne(hwnd);
    return painted;
}

// ---------------------------------------------------------------- default painting

namespace {

void FillRing(HDC dc, const TRect& outer, const TRect& inner, HBRUSH brush)
{
    const TRect parts[] = {
        {outer.Left, outer.Top, outer.Right, inner.Top},
        {outer.Left, inner.Bottom, outer.Right, outer.Bottom},
        {outer.Left, inner.Top, inner.Left, inner.Bottom},
        {inner.Right, inner.Top, outer.Right, inner.Bottom},
    };
    for (const TRect& p : parts)
        if (p.Left < p.Right && p.Top < p.Bottom)
            FillRect(dc, &p, brush);
}

void DrawCaption(HWND hwnd, HDC dc, const TRect& bar)
{
    const bool active = GetActiveWindow() == hwnd;
    FillRect(dc, &bar, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    LOGFONT lf;
    lf.lfHeight = -11;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    const String text = GetWindowText(hwnd);
    TRect r{bar.Left + 3, bar.Top, bar.Right - 3, bar.Bottom};
    DrawText(dc, text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    DeleteObject(font);
}

// Classic scroll bars: two arrow buttons on a checkered track with the
// thumb where SCROLLINFO puts it; a bar that cannot scroll shows greyed
// arrows and no thumb. The face-coloured box fills the corner where both meet.
void DrawScrollBar(HWND hwnd, HDC dc, const TRect& client, int bar)
{
    const TRect rect = scrollbar::BarRect(client, StyleOf(hwnd), bar);
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        return;
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, bar, &info);
    const bool vertical = bar == SB_VERT;
    scrollbar::TLayout layout = scrollbar::Lay(rect, vertical, info);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int32_t y = rect.Top; y < rect.Bottom; ++y)
        for (int32_t x = rect.Left; x < rect.Right; ++x)
            SetPixel(dc, x, y, ((x + y) & 1) ? face : light);
    const UINT inactive = layout.Enabled ? 0 : DFCS_INACTIVE;
    DrawFrameControl(dc, &layout.LineBack, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
    DrawFrameControl(dc, &layout.LineForward, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
    if (layout.Thumb.Right > layout.Thumb.Left && layout.Thumb.Bottom > layout.Thumb.Top) {
        FillRect(dc, &layout.Thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &layout.Thumb, EDGE_RAISED, BF_RECT);
    }
}

void DrawScrollBars(HWND hwnd, HDC dc, const TRect& client)
{
    DrawScrollBar(hwnd, dc, client, SB_VERT);
    DrawScrollBar(hwnd, dc, client, SB_HORZ);
    const DWORD style = StyleOf(hwnd);
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) {
        const TRect corner{client.Right, client.Bottom, client.Right + GetSystemMetrics(SM_CXVSCROLL),
                           client.Bottom + GetSystemMetrics(SM_CYHSCROLL)};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

}  // namespace

void DefPaintNonClient(HWND hwnd)
{
    HWND root = RootOf(hwnd);
    if (!root)
        return;
    const DWORD style = StyleOf(hwnd);
    const DWORD ex = ExStyleOf(hwnd);
    const TRect win = WindowRectOnSurface(hwnd, root);
    const TRect cl = ClientRectOnSurface(hwnd, root);
    TRect r{0, 0, win.Width(), win.Height()};
    const TRect client{cl.Left - win.Left, cl.Top - win.Top, cl.Right - win.Left, cl.Bottom - win.Top};
    if (r == client)
        return;
    HDC dc = GetWindowDC(hwnd);
    // From the outside in: the window frame, the face between frame and
    // client edge (with the caption bar), then the client edge itself.
    const bool framed = (style & (WS_DLGFRAME | WS_THICKFRAME)) || (ex & (WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE));
    if (framed)
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    else if (style & WS_BORDER) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    // Scroll bars lie between the client area and the client edge.
    const int vscroll = (style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int hscroll = (style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const TRect bars{client.Left, client.Top, client.Right + vscroll, client.Bottom + hscroll};
    const int edge = (ex & WS_EX_CLIENTEDGE) ? 2 : (ex & WS_EX_STATICEDGE) ? 1 : 0;
    const TRect inner{bars.Left - edge, bars.Top - edge, bars.Right + edge, bars.Bottom + edge};
    FillRing(dc, r, inner, GetSysColorBrush(COLOR_BTNFACE));
    DrawScrollBars(hwnd, dc, client);
    if ((style & WS_CAPTION) == WS_CAPTION) {
        // The caption fills the top band above the frame's own thickness,
        // with one face-coloured line under it, as the classic look has.
        const int side = inner.Left - r.Left;
        const TRect bar{r.Left + side, r.Top + side, r.Right - side, inner.Top - 1};
        if (bar.Bottom > bar.Top && bar.Right > bar.Left)
            DrawCaption(hwnd, dc, bar);
    }
    TRect ce = inner;
    if (edge == 2)
        DrawEdge(dc, &ce, EDGE_SUNKEN, BF_RECT);
    else if (edge == 1)
        DrawEdge(dc, &ce, BDR_SUNKENOUTER, BF_RECT);
    ReleaseDC(hwnd, dc);
}

LRESULT DefEraseBackground(HWND hwnd, HDC dc, HBRUSH classBrush)
{
    // A class brush may be a system colour index plus one, as Win32 allows.
    const auto value = reinterpret_cast<uintptr_t>(classBrush);
    if (value > 0 && value <= uintptr_t(COLOR_GRADIENTINACTIVECAPTION) + 1)
        classBrush = GetSysColorBrush(int(value) - 1);
    if (!classBrush || !dc)
        return 0;
    const TRect client = ClientBounds(hwnd);
    FillRect(dc, &client, classBrush);
    return 1;
}

void DefPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps))
        EndPaint(hwnd, &ps);
}

TSurfaceView GdiWindowSurface(HWND hwnd)
{
    Surface* s = WindowSurface(hwnd);
    if (!s)
        return {};
    return {s->Width, s->Height, s->Pixels.data()};
}

}  // namespace vcl
