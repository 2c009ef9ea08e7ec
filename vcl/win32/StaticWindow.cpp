// The STATIC class: text and frames.
#include "vcl/win32/NativeWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl::native {

namespace {

// Text and frames that take no input; with SS_NOTIFY they report clicks.
class StaticWindow final : public NativeWindow {
public:
    StaticWindow(HWND hwnd, DWORD, const String&) : FHwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const bool notify = (StyleOf(FHwnd) & SS_NOTIFY) != 0;
        switch (msg) {
        case WM_PAINT: {
            PaintDC paint(FHwnd, wParam);
            Paint(paint.DC());
            return 0;
        }
        case WM_ERASEBKGND: return true;
        case WM_NCHITTEST:
            return notify ? DefWindowProc(FHwnd, msg, wParam, lParam) : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
            if (notify)
                NotifyParent(FHwnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (notify)
                NotifyParent(FHwnd, STN_DBLCLK);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETTEXT:
        case WM_ENABLE: {
            const LRESULT result = DefWindowProc(FHwnd, msg, wParam, lParam);
            Repaint(FHwnd);
            return result;
        }
        default:
            return DefWindowProc(FHwnd, msg, wParam, lParam);
        }
    }

private:
    void Paint(HDC dc)
    {
        RECT client;
        GetClientRect(FHwnd, &client);
        const DWORD style = StyleOf(FHwnd);
        const DWORD type = style & SS_TYPEMASK;
        if (type == SS_OWNERDRAW) {
            DrawOwnerItem(FHwnd, dc, ODT_STATIC, 0, 0, 0, client);
            return;
        }
        const HBRUSH brush = ControlColors(FHwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
        FillRect(dc, &client, brush);
        switch (type) {
        case SS_BLACKRECT: case SS_GRAYRECT: case SS_WHITERECT: {
            static constexpr int colors[] = {COLOR_WINDOWFRAME, COLOR_BTNSHADOW, COLOR_WINDOW};
            FillRect(dc, &client, GetSysColorBrush(colors[type - SS_BLACKRECT]));
            return;
        }
        case SS_BLACKFRAME: case SS_GRAYFRAME: case SS_WHITEFRAME: {
            static constexpr int colors[] = {COLOR_WINDOWFRAME, COLOR_BTNSHADOW, COLOR_WINDOW};
            FrameRect(dc, &client, GetSysColorBrush(colors[type - SS_BLACKFRAME]));
            return;
        }
        case SS_ETCHEDFRAME: DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT); return;
        case SS_ETCHEDHORZ: DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP); return;
        case SS_ETCHEDVERT: DrawEdge(dc, &client, EDGE_ETCHED, BF_LEFT); return;
        default: break;
        }
        if (style & SS_SUNKEN)
            DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        UINT format = DT_EXPANDTABS;
        switch (type) {
        case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
        case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
        case SS_SIMPLE: case SS_LEFTNOWORDWRAP: format |= DT_SINGLELINE; break;
        default: format |= DT_WORDBREAK; break;
        }
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
        if (style & SS_CENTERIMAGE)
            format = (format & ~UINT(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
        if ((style & SS_WORDELLIPSIS) == SS_ENDELLIPSIS)
            format |= DT_END_ELLIPSIS;
        SelectObject(dc, FontOrDefault(FFont));
        SetBkMode(dc, TRANSPARENT);
        const String caption = GetWindowText(FHwnd);
        DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &client, format);
    }

    HWND FHwnd;
};

}  // namespace

void RegisterStaticWindowClass()
{
    RegisterClassProc("STATIC", &ClassProc<StaticWindow>);
}

}  // namespace vcl::native
