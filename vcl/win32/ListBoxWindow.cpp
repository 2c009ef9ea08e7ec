// The LISTBOX class.
#include "vcl/win32/NativeWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl::native {

namespace {

// A scrolling list of items with single, multiple (LBS_MULTIPLESEL: each
// click toggles) or extended (LBS_EXTENDEDSEL: Shift and Ctrl) selection.
class ListBoxWindow final : public NativeWindow {
public:
    ListBoxWindow(HWND hwnd, DWORD style, const String&)
        : FHwnd(hwnd),
          FList((style & LBS_SORT) != 0),
          FMultiple((style & LBS_MULTIPLESEL) != 0),
          FExtended((style & LBS_EXTENDEDSEL) != 0),
          FVariable((style & LBS_OWNERDRAWVARIABLE) != 0),
          FOwnerDraw((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0)
    {
    }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool MultiSel() const { return FMultiple || FExtended; }
    void Changed()
    {
        Repaint(FHwnd);
        if (StyleOf(FHwnd) & LBS_NOTIFY)
            NotifyParent(FHwnd, LBN_SELCHANGE);
    }
    int32_t Added(int32_t index)
    {
        if (index < 0)
            return index;
        FList.SetItemHeight(index, FVariable ? MeasureItem(FHwnd, ODT_LISTBOX, FList, index, FItemHeight) : FItemHeight);
        if (FCaret >= index)
            ++FCaret;
        Repaint(FHwnd);
        return index;
    }
    int32_t VisibleCount() const
    {
        RECT client;
        GetClientRect(FHwnd, &client);
        return std::max(1, client.Height() / std::max(FItemHeight, 1));
    }
    // The item rectangle relative to the client area, counted from the top
    // index; false when the index does not exist.
    bool ItemRect(int32_t index, RECT& rect) const
    {
        if (!FList.Valid(index))
            return false;
        RECT client;
        GetClientRect(FHwnd, &client);
        int32_t y = 0;
        for (int32_t i = FList.GetTopIndex(); i < index; ++i)
            y += FList.GetItemHeight(i);
        for (int32_t i = index; i < FList.GetTopIndex(); ++i)
            y -= FList.GetItemHeight(i);
        rect = RECT{0, y, client.Right, y + FList.GetItemHeight(index)};
        return true;
    }
    int32_t ItemAt(int y) const
    {
        int32_t top = 0;
        for (int32_t i = FList.GetTopIndex(); i < FList.Count(); ++i) {
            top += FList.GetItemHeight(i);
            if (y < top)
                return i;
        }
        return -1;
    }
    void ScrollIntoView(int32_t index)
    {
        if (index < FList.GetTopIndex())
            FList.SetTopIndex(index);
        else if (index >= FList.GetTopIndex() + VisibleCount())
            FList.SetTopIndex(index - VisibleCount() + 1);
    }
    void SelectRange(int32_t from, int32_t to, bool value)
    {
        for (int32_t i = std::min(from, to); i <= std::max(from, to); ++i)
            if (FList.Valid(i))
                FList.SetSelected(i, value);
    }
    // The user moved to `index` by key or click.
    void UserMoveTo(int32_t index, bool shift, bool ctrl, bool click);
    void FontChanged() override
    {
        if (FOwnerDraw)
            return;
        FItemHeight = FontLineHeight(FFont);
        for (int32_t i = 0; i < FList.Count(); ++i)
            FList.SetItemHeight(i, FItemHeight);
    }
    void Paint(HDC dc)
    {
        RECT client;
        GetClientRect(FHwnd, &client);
        SelectObject(dc, FontOrDefault(FFont));
        SetBkMode(dc, TRANSPARENT);
        const HBRUSH brush = ControlColors(FHwnd, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
        FillRect(dc, &client, brush);
        for (int32_t i = FList.GetTopIndex(); i < FList.Count(); ++i) {
            RECT item;
            ItemRect(i, item);
            if (item.Top >= client.Bottom)
                break;
            const bool selected = MultiSel() ? FList.GetSelected(i) : FList.GetCurSel() == i;
            const UINT state = (selected ? ODS_SELECTED : 0) | (FFocused && i == FCaret ? ODS_FOCUS : 0);
            PaintListItem(FHwnd, dc, ODT_LISTBOX, FOwnerDraw, FList, i, item, state, brush);
        }
    }

    HWND FHwnd;
    TListModel FList;
    const bool FMultiple;
    const bool FExtended;
    const bool FVariable;
    const bool FOwnerDraw;
    int32_t FItemHeight = TListModel::DefaultItemHeight;
    int32_t FCaret = -1;   // the item with the focus rectangle
    int32_t FAnchor = -1;  // where a Shift range starts
    bool FFocused = false;
};

void ListBoxWindow::UserMoveTo(int32_t index, bool shift, bool ctrl, bool click)
{
    if (!FList.Valid(index))
        return;
    FCaret = index;
    ScrollIntoView(index);
    if (!MultiSel()) {
        if (FList.GetCurSel() != index) {
            FList.SetCurSel(index);
            Changed();
        } else {
            Repaint(FHwnd);
        }
        return;
    }
    if (FMultiple) {
        // Keys only move the focus rectangle; a click (or Space) toggles.
        if (click) {
            FList.SetSelected(index, !FList.GetSelected(index));
            Changed();
        } else {
            Repaint(FHwnd);
        }
        return;
    }
    if (shift && FAnchor >= 0) {
        if (!ctrl)
            SelectRange(0, FList.Count() - 1, false);
        SelectRange(FAnchor, index, true);
    } else if (ctrl && click) {
        FList.SetSelected(index, !FList.GetSelected(index));
        FAnchor = index;
    } else if (!ctrl) {
        SelectRange(0, FList.Count() - 1, false);
        FList.SetSelected(index, true);
        FAnchor = index;
    }
    Changed();
}

LRESULT ListBoxWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int32_t>(wParam);
    switch (msg) {
    case WM_PAINT: {
        PaintDC paint(FHwnd, wParam);
        Paint(paint.DC());
        return 0;
    }
    case WM_ERASEBKGND: return true;
    case LB_ADDSTRING: return ListResult(Added(FList.Add(TextParam(lParam))), LB_ERR);
    case LB_INSERTSTRING: return ListResult(Added(FList.Insert(index, TextParam(lParam))), LB_ERR);
    case LB_DELETESTRING:
        if (!FList.Delete(index))
            return LB_ERR;
        if (FCaret >= FList.Count() || FCaret > index)
            --FCaret;
        Repaint(FHwnd);
        return FList.Count();
    case LB_RESETCONTENT:
        FList.Clear();
        FCaret = FAnchor = -1;
        Repaint(FHwnd);
        return 0;
    case LB_GETCOUNT: return FList.Count();
    case LB_GETCURSEL:
        return ListResult(MultiSel() ? FCaret : FList.GetCurSel(), LB_ERR);
    case LB_SETCURSEL:
        if (MultiSel())
            return LB_ERR;
        FList.SetCurSel(index);
        if (FList.Valid(index)) {
            FCaret = index;
            ScrollIntoView(index);
        }
        Repaint(FHwnd);
        return FList.Valid(index) ? index : LB_ERR;
    case LB_GETTEXT: return CopyItem(FList, index, lParam, LB_ERR);
    case LB_GETTEXTLEN: return FList.Valid(index) ? static_cast<LRESULT>(FList.GetString(index).size()) : LB_ERR;
    case LB_FINDSTRING: return ListResult(FList.FindString(index, TextParam(lParam)), LB_ERR);
    case LB_FINDSTRINGEXACT: return ListResult(FList.FindStringExact(index, TextParam(lParam)), LB_ERR);
    case LB_SELECTSTRING: {
        if (MultiSel())
            return LB_ERR;
        const int32_t found = FList.FindString(index, TextParam(lParam));
        if (found >= 0) {
            FList.SetCurSel(found);
            FCaret = found;
            Repaint(FHwnd);
        }
        return ListResult(found, LB_ERR);
    }
    case LB_GETITEMDATA: return FList.Valid(index) ? FList.GetData(index) : LB_ERR;
    case LB_SETITEMDATA:
        if (!FList.Valid(index))
            return LB_ERR;
        FList.SetData(index, lParam);
        return 0;
    case LB_GETSEL:
        if (!FList.Valid(index))
            return LB_ERR;
        return MultiSel() ? FList.GetSelected(index) : FList.GetCurSel() == index;
    case LB_SETSEL: {
        // lParam is the item, -1 for all of them.
        if (!MultiSel())
            return LB_ERR;
        const auto item = static_cast<int32_t>(lParam);
        if (item == -1)
            SelectRange(0, FList.Count() - 1, wParam != 0);
        else if (FList.Valid(item))
            FList.SetSelected(item, wParam != 0);
        else
            return LB_ERR;
        Repaint(FHwnd);
        return 0;
    }
    case LB_SELITEMRANGE:
        if (!MultiSel())
            return LB_ERR;
        SelectRange(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam))), wParam != 0);
        Repaint(FHwnd);
        return 0;
    case LB_GETSELCOUNT: return MultiSel() ? FList.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!MultiSel())
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int32_t n = 0;
        for (int32_t i = 0; i < FList.Count() && n < index; ++i)
            if (FList.GetSelected(i))
                out[n++] = i;
        return n;
    }
    case LB_GETTOPINDEX: return FList.GetTopIndex();
    case LB_SETTOPINDEX:
        if (!FList.Valid(index) && index != 0)
            return LB_ERR;
        FList.SetTopIndex(index);
        Repaint(FHwnd);
        return 0;
    case LB_GETCARETINDEX: return FCaret;
    case LB_SETCARETINDEX:
        if (!FList.Valid(index))
            return LB_ERR;
        FCaret = index;
        ScrollIntoView(index);
        Repaint(FHwnd);
        return 0;
    case LB_GETANCHORINDEX: return FAnchor;
    case LB_SETANCHORINDEX:
        if (!FList.Valid(index))
            return LB_ERR;
        FAnchor = index;
        return 0;
    case LB_GETITEMHEIGHT:
        if (FVariable)
            return FList.Valid(index) ? FList.GetItemHeight(index) : LB_ERR;
        return FItemHeight;
    case LB_SETITEMHEIGHT: {
        const auto height = static_cast<int32_t>(LOWORD(uintptr_t(lParam)));
        if (height <= 0 || height > 255)
            return LB_ERR;
        if (FVariable) {
            if (!FList.Valid(index))
                return LB_ERR;
            FList.SetItemHeight(index, height);
        } else {
            FItemHeight = height;
            for (int32_t i = 0; i < FList.Count(); ++i)
                FList.SetItemHeight(i, height);
        }
        Repaint(FHwnd);
        return 0;
    }
    case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        return rect && ItemRect(index, *rect) ? 1 : LB_ERR;
    }
    case LB_ITEMFROMPOINT: {
        // Low word the nearest item, high word 1 when the point is outside.
        const int y = GET_Y_LPARAM(lParam);
        int32_t item = y < 0 ? FList.GetTopIndex() : ItemAt(y);
        const bool outside = item < 0 || y < 0;
        if (item < 0)
            item = std::max(FList.Count() - 1, 0);
        return static_cast<LRESULT>(MAKELPARAM(WORD(item), WORD(outside ? 1 : 0)));
    }
    case WM_KEYDOWN: {
        const bool shift = KeyIsDown(VK_SHIFT);
        const bool ctrl = KeyIsDown(VK_CONTROL);
        FList.ResetTypeAhead();
        if (wParam == VK_SPACE && MultiSel() && FList.Valid(FCaret)) {
            FList.SetSelected(FCaret, !FList.GetSelected(FCaret));
            FAnchor = FCaret;
            Changed();
            return 0;
        }
        const int32_t current = MultiSel() ? FCaret : FList.GetCurSel();
        UserMoveTo(NavigateList(wParam, current, FList.Count(), VisibleCount()), shift, ctrl, false);
        return 0;
    }
    case WM_CHAR: {
        const char c = static_cast<char>(wParam);
        if (static_cast<unsigned char>(c) > 32)
            UserMoveTo(FList.TypeAhead(c), false, false, false);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        // Taking the focus runs the VCL's enter handlers, which may free us.
        if (!TakeFocus(FHwnd, this))
            return 0;
        FList.ResetTypeAhead();
        UserMoveTo(ItemAt(GET_Y_LPARAM(lParam)), (wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, true);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (StyleOf(FHwnd) & LBS_NOTIFY)
            NotifyParent(FHwnd, LBN_DBLCLK);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FFocused = msg == WM_SETFOCUS;
        Repaint(FHwnd);
        if (StyleOf(FHwnd) & LBS_NOTIFY)
            NotifyParent(FHwnd, FFocused ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterListBoxWindowClass()
{
    RegisterClassProc("LISTBOX", &ClassProc<ListBoxWindow>);
}

}  // namespace vcl::native
