// The COMBOBOX class and its drop-down list window.
#include "vcl/win32/NativeWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl::native {

namespace {

// A list with a selection field that is either an edit (CBS_SIMPLE,
// CBS_DROPDOWN) or shows the selected item (CBS_DROPDOWNLIST and the
// owner-draw styles). The edit part is an edit model inside the combo rather
// than a child window, so the combo's window procedure (and with it the
// VCL's KeyDown/KeyPress of the combo) sees every key.
class ComboWindow final : public NativeWindow, public EditHost {
public:
    ComboWindow(HWND hwnd, DWORD style, const String& text)
        : EditHost(hwnd),
          FHwnd(hwnd),
          FList((style & CBS_SORT) != 0),
          FHasEdit((style & 0x3) != CBS_DROPDOWNLIST),
          FDropDown((style & 0x3) != CBS_SIMPLE),
          FVariable((style & CBS_OWNERDRAWVARIABLE) != 0),
          FOwnerDraw((style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0),
          FEdit(*this, false)
    {
        const ScopedValue silent(FSilent, true);
        if (style & CBS_UPPERCASE)
            FEdit.SetCase(TEditModel::TCase::Upper);
        else if (style & CBS_LOWERCASE)
            FEdit.SetCase(TEditModel::TCase::Lower);
        if (FHasEdit)
            FEdit.SetText(text);
    }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The edit part's notifications become the combo's. Typing into a closed
    // list drops the selection, even when the text is an item's; with the
    // list open it highlights the first item the text begins, leaving the
    // text as typed.
    void TextChanged() override
    {
        if (FSilent)
            return;
        if (FDropped)
            HighlightPrefixOf(FEdit.GetText());
        else
            FList.SetCurSel(-1);
        const HWND hwnd = FHwnd;
        const LifetimeWatch alive(FLifetime);
        NotifyParent(hwnd, CBN_EDITUPDATE);
        if (alive)
            NotifyParent(hwnd, CBN_EDITCHANGE);
    }
    void MaxText() override {}

private:
    String Text() const
    {
        if (FHasEdit)
            return FEdit.GetText();
        const int32_t sel = FList.GetCurSel();
        return sel >= 0 ? FList.GetString(sel) : String();
    }
    // Selects an item by program or by the user; the edit part shows it.
    void Select(int32_t index)
    {
        FList.SetCurSel(index);
        if (FHasEdit) {
            const ScopedValue silent(FSilent, true);
            FEdit.SetText(index >= 0 ? FList.GetString(index) : String());
            FEdit.SetSel(0, -1);
        }
        Repaint(FHwnd);
    }
    // A selection by key: with the list closed it is also the end of a
    // selection (CBN_SELENDOK first), with it open only a change.
    void UserSelect(int32_t index)
    {
        if (index < 0 || index == FList.GetCurSel())
            return;
        Select(index);
        FHot = index;
        if (FDropList)
            Repaint(FDropList);
        const HWND hwnd = FHwnd;
        const LifetimeWatch alive(FLifetime);
        if (!FDropped)
            NotifyParent(hwnd, CBN_SELENDOK);
        if (alive)
            NotifyParent(hwnd, CBN_SELCHANGE);
    }
    // A pick from the dropped list closes it first; the selection change is
    // reported after CBN_CLOSEUP (Wine's order, which its tests pin down).
    void PickFromList(int32_t index);
    // The list selection becomes the first item the text begins (none for
    // an empty text), without notification.
    int32_t HighlightPrefixOf(const String& text)
    {
        const int32_t found = text.empty() ? -1 : FList.FindString(-1, text);
        FList.SetCurSel(found);
        FHot = found;
        if (FDropList)
            Repaint(FDropList);
        return found;
    }
    // What opening a CBS_DROPDOWN list does to its edit part: the list
    // selects the first item the text begins, and that item's whole text
    // replaces the edit text silently (at once from the keyboard, at the
    // button's release from the mouse).
    void CompleteEditText()
    {
        FCompleteOnRelease = false;
        const int32_t found = FList.GetCurSel();
        if (found >= 0 && FEdit.GetText() != FList.GetString(found))
            Select(found);
    }
    enum class TOpenedBy { Keyboard, Mouse };
    // F4 and Alt+Up/Down: closing this way cancels.
    void ToggleDropped() { SetDropped(!FDropped, CBN_SELENDCANCEL); }
    void SetDropped(bool show, WORD endCode = CBN_SELENDOK, TOpenedBy by = TOpenedBy::Keyboard);
    // The dropped list is a top-level popup below the box, painted from
    // this combo's list; the combo holds the mouse capture while it is open
    // and hit-tests the popup itself, as Win32's combo does.
    void ShowDropList();
    void HideDropList();
    // The item of the dropped list under a point of the combo's client
    // area; -1 outside the list.
    int32_t DropListItemAt(LPARAM clientPoint) const;
    bool InsideField(LPARAM clientPoint) const;
    LRESULT DroppedMouse(UINT msg, LPARAM lParam);

public:
    void PaintDropList(HDC dc);

private:
    int32_t Added(int32_t index)
    {
        if (index >= 0 && FVariable)
            FList.SetItemHeight(index, MeasureItem(FHwnd, ODT_COMBOBOX, FList, index, FItemHeight));
        else if (index >= 0)
            FList.SetItemHeight(index, FItemHeight);
        return index;
    }
    LRESULT KeyDown(WPARAM vk);
    void Paint(HDC dc);
    void FontChanged() override
    {
        if (FOwnerDraw)
            return;
        const int32_t height = FontLineHeight(FFont);
        FFieldHeight = height + 2;
        FItemHeight = height;
        for (int32_t i = 0; i < FList.Count(); ++i)
            FList.SetItemHeight(i, height);
        FitHeight();
    }
    // A drop-down combo is as high as its selection field and its 3-D
    // border; the list's height is the popup's.
    int32_t ClosedHeight() const { return FFieldHeight + 6; }
    void FitHeight()
    {
        RECT r;
        GetWindowRect(FHwnd, &r);
        if (FDropDown && r.Height() != ClosedHeight())
            SetWindowPos(FHwnd, nullptr, 0, 0, r.Width(), ClosedHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    HWND FHwnd;
    TListModel FList;
    const bool FHasEdit;
    const bool FDropDown;  // the list shows only when dropped
    const bool FVariable;
    const bool FOwnerDraw;
    TEditModel FEdit;
    bool FSilent = false;
    bool FFocused = false;
    bool FDropped = false;
    bool FExtendedUI = false;
    bool FCompleteOnRelease = false;
    // The type-ahead of a list style: when its last key was typed.
    static constexpr DWORD TypeAheadPause = 500;
    DWORD FLastTyped = 0;
    int32_t FItemHeight = TListModel::DefaultItemHeight;
    int32_t FFieldHeight = TListModel::DefaultItemHeight + 2;
    int32_t FDroppedWidth = 0;
    int32_t FVisibleItems = 30;
    int32_t FHot = -1;  // the highlighted item of the dropped list
    HWND FDropList = nullptr;
};

constexpr const char* DropListClass = "ComboLBox";
// The combo a dropped list belongs to. The list's owner cannot tell: Win32
// makes the top-level ancestor of the given parent (the form) the owner of a
// popup.
constexpr const char* DropListComboProperty = "vcl.DropListCombo";

LRESULT DropListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* comboWindow = static_cast<HWND>(GetProp(hwnd, DropListComboProperty));
    auto* combo = comboWindow ? dynamic_cast<ComboWindow*>(StateOf(comboWindow)) : nullptr;
    switch (msg) {
    case WM_PAINT: {
        PaintDC paint(hwnd, wParam);
        if (combo)
            combo->PaintDropList(paint.DC());
        return 0;
    }
    case WM_ERASEBKGND: return true;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

void ComboWindow::ShowDropList()
{
    RECT box;
    GetWindowRect(FHwnd, &box);
    int32_t height = 2;
    const int32_t shown = std::min(FList.Count(), FVisibleItems);
    for (int32_t i = FList.GetTopIndex(); i < FList.GetTopIndex() + shown && i < FList.Count(); ++i)
        height += FList.GetItemHeight(i);
    if (shown == 0)
        height += FItemHeight;
    const int32_t width = std::max(FDroppedWidth, box.Width());
    FDropList = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, DropListClass, "", WS_POPUP | WS_BORDER, box.Left,
                               box.Bottom, width, height, FHwnd, 0);
    if (FDropList) {
        SetProp(FDropList, DropListComboProperty, FHwnd);
        ShowWindow(FDropList, SW_SHOWNA);
    }
    FHot = FList.GetCurSel();
    SetCapture(FHwnd);
}

void ComboWindow::HideDropList()
{
    if (GetCapture() == FHwnd)
        ReleaseCapture();
    if (FDropList) {
        const HWND list = FDropList;
        FDropList = nullptr;
        if (IsWindow(list))
            DestroyWindow(list);
    }
}

void ComboWindow::PaintDropList(HDC dc)
{
    RECT client;
    GetClientRect(FDropList, &client);
    SelectObject(dc, FontOrDefault(FFont));
    SetBkMode(dc, TRANSPARENT);
    const HBRUSH brush = ControlColors(FHwnd, dc, WM_CTLCOLORLISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT);
    FillRect(dc, &client, brush);
    int y = 0;
    for (int32_t i = FList.GetTopIndex(); i < FList.Count() && y < client.Bottom; ++i) {
        const RECT item{client.Left, y, client.Right, y + FList.GetItemHeight(i)};
        // The hot item of the open list is drawn selected, without the focus
        // rectangle: the combo, not its list, has the focus (as in Wine).
        const UINT state = i == FHot ? ODS_SELECTED : 0;
        PaintListItem(FHwnd, dc, ODT_COMBOBOX, FOwnerDraw, FList, i, item, state, brush);
        y = item.Bottom;
    }
}

int32_t ComboWindow::DropListItemAt(LPARAM clientPoint) const
{
    if (!FDropList)
        return -1;
    POINT pt = PointFromLParam(clientPoint);
    ClientToScreen(FHwnd, &pt);
    ScreenToClient(FDropList, &pt);
    RECT client;
    GetClientRect(FDropList, &client);
    if (!PtInRect(&client, pt))
        return -1;
    int y = 0;
    for (int32_t i = FList.GetTopIndex(); i < FList.Count(); ++i) {
        y += FList.GetItemHeight(i);
        if (pt.Y < y)
            return i;
    }
    return -1;
}

bool ComboWindow::InsideField(LPARAM clientPoint) const
{
    RECT client;
    GetClientRect(FHwnd, &client);
    return PtInRect(&client, PointFromLParam(clientPoint));
}

LRESULT ComboWindow::DroppedMouse(UINT msg, LPARAM lParam)
{
    const int32_t item = DropListItemAt(lParam);
    switch (msg) {
    case WM_MOUSEMOVE:
        if (item >= 0 && item != FHot) {
            FHot = item;
            Repaint(FDropList);
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_LBUTTONDOWN:
        // A press on an item, or a release on one after dragging down from
        // the box, picks it.
        if (item >= 0) {
            PickFromList(item);
        } else if (msg == WM_LBUTTONDOWN) {
            SetDropped(false, InsideField(lParam) ? CBN_SELENDOK : CBN_SELENDCANCEL);
        } else if (FCompleteOnRelease) {
            CompleteEditText();
        }
        return 0;
    default:
        return 0;
    }
}

void ComboWindow::PickFromList(int32_t index)
{
    const HWND hwnd = FHwnd;
    const LifetimeWatch alive(FLifetime);
    const bool changed = index != FList.GetCurSel();
    if (changed)
        Select(index);
    SetDropped(false);
    if (changed && alive)
        NotifyParent(hwnd, CBN_SELCHANGE);
}

void ComboWindow::SetDropped(bool show, WORD endCode, TOpenedBy by)
{
    if (!FDropDown || show == FDropped)
        return;
    const HWND hwnd = FHwnd;
    const LifetimeWatch alive(FLifetime);
    if (show) {
        // Sent before the list appears, so the handler can fill it.
        NotifyParent(hwnd, CBN_DROPDOWN);
        if (!alive || FDropped)
            return;  // destroyed, or opened from inside the handler
        FDropped = true;
        if (FHasEdit) {
            HighlightPrefixOf(FEdit.GetText());
            if (by == TOpenedBy::Keyboard)
                CompleteEditText();
            else
                FCompleteOnRelease = true;
        }
        // The list opens on its selection, as far as a full list allows.
        FList.SetTopIndex(std::min(std::max(FList.GetCurSel(), 0), std::max(FList.Count() - FVisibleItems, 0)));
        ShowDropList();
    } else {
        FDropped = false;
        FCompleteOnRelease = false;
        HideDropList();
        NotifyParent(hwnd, endCode);
        if (!alive)
            return;
        NotifyParent(hwnd, CBN_CLOSEUP);
        if (!alive)
            return;
    }
    Repaint(hwnd);
}

void ComboWindow::Paint(HDC dc)
{
    RECT client;
    GetClientRect(FHwnd, &client);
    SelectObject(dc, FontOrDefault(FFont));
    SetBkMode(dc, TRANSPARENT);
    const HBRUSH brush = ControlColors(FHwnd, dc, WM_CTLCOLOREDIT, COLOR_WINDOW, COLOR_WINDOWTEXT);
    FillRect(dc, &client, brush);
    RECT field = client;
    if (!FDropDown)
        field.Bottom = std::min(client.Bottom, client.Top + FFieldHeight + 4);
    if (FDropDown) {
        RECT button{field.Right - GetSystemMetrics(SM_CXVSCROLL), field.Top, field.Right, field.Bottom};
        DrawFrameControl(dc, &button, DFC_SCROLL,
                         DFCS_SCROLLCOMBOBOX | (FDropped ? DFCS_PUSHED : 0) | (IsWindowEnabled(FHwnd) ? 0 : DFCS_INACTIVE));
        field.Right = button.Left;
    }
    if (FHasEdit) {
        const String& text = FEdit.GetText();
        const size_t s0 = FFocused ? FEdit.GetSelStart() : 0;
        const size_t s1 = FFocused ? FEdit.GetSelEnd() : 0;
        const int y = field.Top + std::max(0, (field.Height() - LineHeight(dc)) / 2);
        int x = DrawRun(dc, field.Left + 2, y, text, 0, s0, false);
        x = DrawRun(dc, x, y, text, s0, s1, true);
        DrawRun(dc, x, y, text, s1, text.size(), false);
    } else {
        // The selection field of a focused, closed list is drawn selected.
        RECT item = field;
        InflateRect(&item, -1, -1);
        const UINT state = ODS_COMBOBOXEDIT | (FFocused && !FDropped ? ODS_SELECTED | ODS_FOCUS : 0);
        PaintListItem(FHwnd, dc, ODT_COMBOBOX, FOwnerDraw, FList, FList.GetCurSel(), item, state, brush);
    }
    if (FDropDown)
        return;
    // CBS_SIMPLE: the list always shows below the edit.
    int y = field.Bottom;
    for (int32_t i = FList.GetTopIndex(); i < FList.Count() && y < client.Bottom; ++i) {
        const RECT item{client.Left, y, client.Right, y + FList.GetItemHeight(i)};
        PaintListItem(FHwnd, dc, ODT_COMBOBOX, FOwnerDraw, FList, i, item, i == FList.GetCurSel() ? ODS_SELECTED : 0, brush);
        y = item.Bottom;
    }
}

LRESULT ComboWindow::KeyDown(WPARAM vk)
{
    // Navigation and function keys end a search; the keys that type its
    // characters come here first and must not.
    if ((vk < '0' && vk != VK_SPACE) || (vk >= VK_F1 && vk <= VK_F1 + 23))
        FList.ResetTypeAhead();
    if (vk == VK_F4) {
        ToggleDropped();
        return 0;
    }
    if (FDropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        SetDropped(false, vk == VK_RETURN ? CBN_SELENDOK : CBN_SELENDCANCEL);
        return 0;
    }
    // An edit part keeps the caret keys; the list takes the vertical ones.
    const bool vertical = vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT;
    if (FHasEdit && !vertical) {
        TEditModel::TKey key;
        if (EditKey(vk, key))
            FEdit.KeyDown(key, KeyIsDown(VK_SHIFT), KeyIsDown(VK_CONTROL));
        return 0;
    }
    // A page is what the dropped list shows.
    const int32_t page = std::min(FVisibleItems, FList.Count());
    int32_t target = NavigateList(vk, FList.GetCurSel(), FList.Count(), page);
    if (target < 0 && !FHasEdit && (vk == VK_LEFT || vk == VK_RIGHT))
        target = NavigateList(vk == VK_LEFT ? VK_UP : VK_DOWN, FList.GetCurSel(), FList.Count(), page);
    UserSelect(target);
    return 0;
}

LRESULT ComboWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: {
        PaintDC paint(FHwnd, wParam);
        Paint(paint.DC());
        return 0;
    }
    case WM_ERASEBKGND: return true;
    case CB_ADDSTRING: return ListResult(Added(FList.Add(TextParam(lParam))), CB_ERR);
    case CB_INSERTSTRING:
        return ListResult(Added(FList.Insert(static_cast<int32_t>(wParam), TextParam(lParam))), CB_ERR);
    case CB_DELETESTRING:
        if (!FList.Delete(static_cast<int32_t>(wParam)))
            return CB_ERR;
        Repaint(FHwnd);
        return FList.Count();
    case CB_RESETCONTENT: {
        // Win32 empties the edit part too.
        FList.Clear();
        const ScopedValue silent(FSilent, true);
        FEdit.SetText(String());
        Repaint(FHwnd);
        return 0;
    }
    case CB_GETCOUNT: return FList.Count();
    case CB_GETCURSEL: return ListResult(FList.GetCurSel(), CB_ERR);
    case CB_SETCURSEL: {
        // No notification: a program selection is not the user's.
        const auto index = static_cast<int32_t>(wParam);
        Select(FList.Valid(index) ? index : -1);
        return FList.Valid(index) ? index : CB_ERR;
    }
    case CB_FINDSTRING: return ListResult(FList.FindString(static_cast<int32_t>(wParam), TextParam(lParam)), CB_ERR);
    case CB_FINDSTRINGEXACT:
        return ListResult(FList.FindStringExact(static_cast<int32_t>(wParam), TextParam(lParam)), CB_ERR);
    case CB_SELECTSTRING: {
        const int32_t found = FList.FindString(static_cast<int32_t>(wParam), TextParam(lParam));
        if (found >= 0)
            Select(found);
        return ListResult(found, CB_ERR);
    }
    case CB_GETLBTEXT: return CopyItem(FList, static_cast<int32_t>(wParam), lParam, CB_ERR);
    case CB_GETLBTEXTLEN: {
        const auto index = static_cast<int32_t>(wParam);
        return FList.Valid(index) ? static_cast<LRESULT>(FList.GetString(index).size()) : CB_ERR;
    }
    case CB_GETITEMDATA: {
        const auto index = static_cast<int32_t>(wParam);
        return FList.Valid(index) ? FList.GetData(index) : CB_ERR;
    }
    case CB_SETITEMDATA: {
        const auto index = static_cast<int32_t>(wParam);
        if (!FList.Valid(index))
            return CB_ERR;
        FList.SetData(index, lParam);
        return 0;
    }
    case CB_SHOWDROPDOWN: SetDropped(wParam != 0, CBN_SELENDCANCEL); return true;
    case CB_GETDROPPEDSTATE: return FDropped;
    case CB_SETITEMHEIGHT: {
        const auto index = static_cast<int32_t>(wParam);
        const auto height = static_cast<int32_t>(lParam);
        if (height <= 0 || height > 255)
            return CB_ERR;
        if (index == -1) {
            FFieldHeight = height;
            FitHeight();
        } else if (FVariable) {
            if (!FList.Valid(index))
                return CB_ERR;
            FList.SetItemHeight(index, height);
        } else {
            FItemHeight = height;
            for (int32_t i = 0; i < FList.Count(); ++i)
                FList.SetItemHeight(i, height);
        }
        Repaint(FHwnd);
        return 0;
    }
    case CB_GETITEMHEIGHT: {
        const auto index = static_cast<int32_t>(wParam);
        if (index == -1)
            return FFieldHeight;
        if (FVariable)
            return FList.Valid(index) ? FList.GetItemHeight(index) : CB_ERR;
        return FItemHeight;
    }
    case CB_LIMITTEXT:
        if (!FHasEdit)
            return CB_ERR;
        FEdit.SetLimit(static_cast<size_t>(wParam));
        return true;
    case CB_GETEDITSEL: return FHasEdit ? ReportSelection(FEdit, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL:
        if (!FHasEdit)
            return CB_ERR;
        // Two 16-bit halves of lParam; -1 travels as 0xFFFF.
        FEdit.SetSel(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam))));
        return true;
    case CB_SETEXTENDEDUI: FExtendedUI = wParam != 0; return 0;
    case CB_GETEXTENDEDUI: return FExtendedUI;
    case CB_GETTOPINDEX: return FList.GetTopIndex();
    case CB_SETTOPINDEX:
        if (!FList.Valid(static_cast<int32_t>(wParam)))
            return CB_ERR;
        FList.SetTopIndex(static_cast<int32_t>(wParam));
        return 0;
    case CB_SETDROPPEDWIDTH: FDroppedWidth = static_cast<int32_t>(wParam); return FDroppedWidth;
    case CB_GETDROPPEDWIDTH: {
        RECT r;
        GetWindowRect(FHwnd, &r);
        return std::max(FDroppedWidth, r.Right - r.Left);
    }
    case CB_GETDROPPEDCONTROLRECT: {
        // The list hangs below the selection field.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return CB_ERR;
        GetWindowRect(FHwnd, rect);
        rect->Top += FFieldHeight;
        rect->Bottom = rect->Top + FItemHeight * std::clamp(FList.Count(), 1, FVisibleItems) + 2;
        return true;
    }
    case WM_SETTEXT:
        // Without an edit part there is nothing to set (Win32 answers CB_ERR).
        if (!FHasEdit)
            return CB_ERR;
        {
            const ScopedValue silent(FSilent, true);
            FEdit.SetText(TextParam(lParam));
        }
        return true;
    case WM_GETTEXT: return CopyText(Text(), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(Text().size());
    case EM_REPLACESEL:
        // What Win32 sends to the inner edit: replaces the edit selection as
        // user input, so CBN_EDITCHANGE follows.
        if (!FHasEdit)
            return CB_ERR;
        FEdit.ReplaceSel(TextParam(lParam), wParam != 0);
        return 0;
    case WM_CHAR: {
        const char c = static_cast<char>(wParam);
        if (c == '\r' || c == '\x1b' || c == '\t')
            return 0;  // the combo acts on these in WM_KEYDOWN
        if (FHasEdit) {
            FEdit.KeyChar(c);
        } else if (static_cast<unsigned char>(c) >= 32) {
            // Keys typed in quick succession search for what they spell
            // together; after a pause a key starts again.
            const DWORD now = GetTickCount();
            if (now - FLastTyped > TypeAheadPause)
                FList.ResetTypeAhead();
            FLastTyped = now;
            UserSelect(FList.TypeAhead(c));
        }
        return 0;
    }
    case WM_KEYDOWN: return KeyDown(wParam);
    case WM_SYSKEYDOWN:
        // Alt+Down and Alt+Up open and close the list.
        if (wParam == VK_DOWN || wParam == VK_UP) {
            ToggleDropped();
            return 0;
        }
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        return FDropped ? DroppedMouse(msg, lParam) : 0;
    case WM_CAPTURECHANGED:
        // Losing the mouse closes the list, as in Win32.
        if (FDropped && reinterpret_cast<HWND>(lParam) != FHwnd)
            SetDropped(false, CBN_SELENDCANCEL);
        return 0;
    case WM_DESTROY:
        FDropped = false;
        HideDropList();
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    case WM_CREATE: {
        // The scroll-bar styles are the drop-down list's, as in Win32: the
        // combo's own frame shows no scroll bar.
        const LONG_PTR style = GetWindowLongPtr(FHwnd, GWL_STYLE);
        if (style & (WS_VSCROLL | WS_HSCROLL)) {
            SetWindowLongPtr(FHwnd, GWL_STYLE, style & ~LONG_PTR(WS_VSCROLL | WS_HSCROLL));
            SetWindowPos(FHwnd, nullptr, 0, 0, 0, 0,
                SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        // An owner-drawn selection field is measured like an item (-1); a
        // fixed owner-draw list then asks once for item 0, whose answer is
        // every item's height.
        if (FOwnerDraw)
            FFieldHeight = MeasureItem(FHwnd, ODT_COMBOBOX, FList, -1, FFieldHeight);
        if (FOwnerDraw && !FVariable)
            FItemHeight = std::max(1, MeasureItem(FHwnd, ODT_COMBOBOX, FList, 0, FItemHeight));
        FitHeight();
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (FDropDown && pos && !(pos->flags & SWP_NOSIZE))
            pos->cy = ClosedHeight();
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
    case CB_SETMINVISIBLE:
        if (static_cast<int32_t>(wParam) <= 0)
            return false;
        FVisibleItems = static_cast<int32_t>(wParam);
        return true;
    case CB_GETMINVISIBLE: return FVisibleItems;
    case WM_LBUTTONDOWN: {
        if (FDropped)
            return DroppedMouse(msg, lParam);
        // Taking the focus runs the VCL's enter handlers, which may free us.
        if (!TakeFocus(FHwnd, this))
            return 0;
        RECT client;
        GetClientRect(FHwnd, &client);
        const int x = GET_X_LPARAM(lParam);
        // A list style opens anywhere; an edit style only on its button.
        if (FDropDown && (!FHasEdit || x >= client.Right - GetSystemMetrics(SM_CXVSCROLL)))
            SetDropped(true, CBN_SELENDOK, TOpenedBy::Mouse);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (!FDropDown)
            NotifyParent(FHwnd, CBN_DBLCLK);
        return 0;
    case WM_GETDLGCODE:
        // While the list is open, Enter and Esc belong to the combo.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (FHasEdit ? DLGC_HASSETSEL : 0)
               | (FDropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        FFocused = true;
        if (FHasEdit)
            FEdit.SetSel(0, -1);
        FList.ResetTypeAhead();
        Repaint(FHwnd);
        NotifyParent(FHwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS: {
        FFocused = false;
        const HWND hwnd = FHwnd;
        const LifetimeWatch alive(FLifetime);
        SetDropped(false, CBN_SELENDCANCEL);
        if (!alive)
            return 0;
        Repaint(hwnd);
        NotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    }
    case WM_CUT: if (FHasEdit) FEdit.Cut(); return 0;
    case WM_COPY: if (FHasEdit) FEdit.Copy(); return 0;
    case WM_PASTE: if (FHasEdit) FEdit.Paste(); return 0;
    case WM_CLEAR: if (FHasEdit) FEdit.Clear(); return 0;
    case WM_UNDO: return FHasEdit && FEdit.Undo();
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterComboBoxWindowClasses()
{
    RegisterClassProc("COMBOBOX", &ClassProc<ComboWindow>);
    RegisterClassProc(DropListClass, &DropListProc);
}

}  // namespace vcl::native
