// The BUTTON class: push buttons, check boxes, radio buttons, group boxes.
#include "vcl/win32/NativeWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl::native {

namespace {

// Push buttons, check boxes, radio buttons and group boxes. The auto styles
// change their own check before BN_CLICKED; the plain ones (which the VCL
// uses) leave that to the parent.
class ButtonWindow final : public NativeWindow {
public:
    ButtonWindow(HWND hwnd, DWORD, const String&) : FHwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    DWORD Type() const { return StyleOf(FHwnd) & BS_TYPEMASK; }
    bool IsCheckable() const
    {
        switch (Type()) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
            return true;
        default:
            return false;
        }
    }
    bool IsThreeState() const { return Type() == BS_3STATE || Type() == BS_AUTO3STATE; }
    void SetPushed(bool value)
    {
        if (FPushed == value)
            return;
        FPushed = value;
        Repaint(FHwnd);
    }
    void SetCheck(WPARAM check)
    {
        if (!IsCheckable())
            return;
        if (check == BST_INDETERMINATE && !IsThreeState())
            check = BST_CHECKED;
        if (check > BST_INDETERMINATE)
            check = BST_CHECKED;
        if (FCheck == check)
            return;
        FCheck = check;
        Repaint(FHwnd);
    }
    void Clicked();
    void UncheckGroupSiblings();
    void Paint(HDC dc);
    void PaintPush(HDC dc, RECT client);
    void PaintCheck(HDC dc, RECT client, DWORD style);
    void PaintGroup(HDC dc, RECT client);

    HWND FHwnd;
    WPARAM FCheck = BST_UNCHECKED;
    bool FPushed = false;
    bool FFocused = false;
    bool FTracking = false;  // the mouse went down on the button
    bool FSpaceDown = false;
};

void ButtonWindow::Clicked()
{
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        SetCheck(FCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        SetCheck((FCheck + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(BST_CHECKED);
        UncheckGroupSiblings();
        break;
    default:
        break;
    }
    NotifyParent(FHwnd, BN_CLICKED);
}

// An auto radio button clears the other auto radio buttons of its group:
// the siblings from the nearest WS_GROUP window at or before it up to the
// next WS_GROUP window.
void ButtonWindow::UncheckGroupSiblings()
{
    std::vector<HWND> siblings;
    for (HWND w = GetWindow(GetParent(FHwnd), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        siblings.push_back(w);
    const auto self = std::find(siblings.begin(), siblings.end(), FHwnd);
    if (self == siblings.end())
        return;
    auto first = self;
    while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && (StyleOf(*it) & WS_GROUP))
            break;
        auto* other = dynamic_cast<ButtonWindow*>(StateOf(*it));
        if (other && other != this && other->Type() == BS_AUTORADIOBUTTON)
            other->SetCheck(BST_UNCHECKED);
    }
}

void ButtonWindow::Paint(HDC dc)
{
    RECT client;
    GetClientRect(FHwnd, &client);
    const DWORD style = StyleOf(FHwnd);
    if (Type() == BS_OWNERDRAW) {
        const UINT state = (FPushed ? ODS_SELECTED : 0) | (FFocused ? ODS_FOCUS : 0);
        DrawOwnerItem(FHwnd, dc, ODT_BUTTON, 0, 0, state, client);
        return;
    }
    SelectObject(dc, FontOrDefault(FFont));
    SetBkMode(dc, TRANSPARENT);
    switch (Type()) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_USERBUTTON:
        PaintPush(dc, client);
        break;
    case BS_GROUPBOX:
        PaintGroup(dc, client);
        break;
    default:
        if (style & BS_PUSHLIKE)
            PaintPush(dc, client);
        else
            PaintCheck(dc, client, style);
        break;
    }
}

void ButtonWindow::PaintPush(HDC dc, RECT client)
{
    FillRect(dc, &client, ControlColors(FHwnd, dc, WM_CTLCOLORBTN, COLOR_BTNFACE, COLOR_BTNTEXT));
    RECT face = client;
    // The default button carries a black outer frame.
    if (Type() == BS_DEFPUSHBUTTON) {
        FrameRect(dc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&face, -1, -1);
    }
    const bool down = FPushed || ((StyleOf(FHwnd) & BS_PUSHLIKE) && FCheck == BST_CHECKED);
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED : 0));
    RECT text = face;
    if (down)
        OffsetRect(&text, 1, 1);
    const String caption = GetWindowText(FHwnd);
    DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (FFocused) {
        RECT focus = face;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

void ButtonWindow::PaintCheck(HDC dc, RECT client, DWORD style)
{
    FillRect(dc, &client, ControlColors(FHwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT));
    constexpr int box = 13;
    const bool radio = Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON;
    // BS_LEFTTEXT puts the box on the right of the caption.
    const bool boxRight = (style & BS_LEFTTEXT) != 0;
    const int top = client.Top + (client.Height() - box) / 2;
    RECT mark = boxRight ? RECT{client.Right - box, top, client.Right, top + box}
                         : RECT{client.Left, top, client.Left + box, top + box};
    UINT state = radio ? DFCS_BUTTONRADIO : (FCheck == BST_INDETERMINATE ? DFCS_BUTTON3STATE : DFCS_BUTTONCHECK);
    if (FCheck != BST_UNCHECKED)
        state |= DFCS_CHECKED;
    if (FPushed)
        state |= DFCS_PUSHED;
    if (!IsWindowEnabled(FHwnd))
        state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &mark, DFC_BUTTON, state);
    RECT text = boxRight ? RECT{client.Left, client.Top, mark.Left - 4, client.Bottom}
                         : RECT{mark.Right + 4, client.Top, client.Right, client.Bottom};
    const String caption = GetWindowText(FHwnd);
    const UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
    DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
    if (FFocused && !caption.empty()) {
        RECT measured = text;
        DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, format | DT_CALCRECT);
        const int shift = (format & DT_VCENTER) ? (text.Height() - measured.Height()) / 2 : 0;
        OffsetRect(&measured, 0, shift);
        InflateRect(&measured, 1, 1);
        DrawFocusRect(dc, &measured);
    }
}

void ButtonWindow::PaintGroup(HDC dc, RECT client)
{
    const HBRUSH brush = ControlColors(FHwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillRect(dc, &client, brush);
    const int height = LineHeight(dc);
    RECT frame = client;
    frame.Top += height / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const String caption = GetWindowText(FHwnd);
    if (caption.empty())
        return;
    // The caption interrupts the top line of the frame.
    RECT text{client.Left + 8, client.Top, client.Right - 8, client.Top + height};
    DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE | DT_CALCRECT);
    RECT gap = text;
    InflateRect(&gap, 2, 0);
    FillRect(dc, &gap, brush);
    DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE);
}

LRESULT ButtonWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PaintDC paint(FHwnd, wParam);
        Paint(paint.DC());
        return 0;
    }
    case WM_ERASEBKGND: return true;
    case BM_GETCHECK: return static_cast<LRESULT>(FCheck);
    case BM_SETCHECK: SetCheck(wParam); return 0;
    case BM_GETSTATE:
        return static_cast<LRESULT>(FCheck | (FPushed ? BST_PUSHED : 0) | (FFocused ? BST_FOCUS : 0));
    case BM_SETSTATE: SetPushed(wParam != 0); return 0;
    case BM_SETSTYLE: {
        const DWORD style = (StyleOf(FHwnd) & ~DWORD(0xFFFF)) | (static_cast<DWORD>(wParam) & 0xFFFF);
        SetWindowLongPtr(FHwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        if (lParam)
            Repaint(FHwnd);
        return 0;
    }
    case BM_CLICK: {
        // As Win32: a press and a release of the left button on the button.
        const HWND hwnd = FHwnd;
        SendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        if (IsWindow(hwnd))
            SendMessage(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    }
    case WM_NCHITTEST:
        if (Type() == BS_GROUPBOX)
            return HTTRANSPARENT;
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Type() == BS_GROUPBOX)
            return 0;
        SetCapture(FHwnd);
        FTracking = true;
        // Taking the focus runs the VCL's enter handlers, which may free us.
        if (!TakeFocus(FHwnd, this))
            return 0;
        SetPushed(true);
        return 0;
    case WM_MOUSEMOVE:
        if (FTracking) {
            RECT client;
            GetClientRect(FHwnd, &client);
            SetPushed(PtInRect(&client, PointFromLParam(lParam)));
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!FTracking)
            return 0;
        FTracking = false;
        if (GetCapture() == FHwnd)
            ReleaseCapture();
        const bool click = FPushed;
        SetPushed(false);
        if (click)
            Clicked();
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && Type() != BS_GROUPBOX) {
            FSpaceDown = true;
            SetPushed(true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && FSpaceDown) {
            FSpaceDown = false;
            const bool click = FPushed;
            SetPushed(false);
            if (click)
                Clicked();
        }
        return 0;
    case WM_CHAR:
        return 0;
    case WM_GETDLGCODE:
        switch (Type()) {
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case WM_SETFOCUS:
        FFocused = true;
        Repaint(FHwnd);
        // A radio button that gains the focus unchecked, other than by a
        // press on it (which holds the capture), reports a click: that is
        // how the arrow keys select in a group.
        if ((Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON) && FCheck == BST_UNCHECKED
            && GetCapture() != FHwnd)
            Clicked();
        return 0;
    case WM_KILLFOCUS:
        FFocused = false;
        FSpaceDown = false;
        SetPushed(false);
        Repaint(FHwnd);
        return 0;
    case WM_CAPTURECHANGED:
        FTracking = false;
        return 0;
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

}  // namespace

void RegisterButtonWindowClass()
{
    RegisterClassProc("BUTTON", &ClassProc<ButtonWindow>);
}

}  // namespace vcl::native
