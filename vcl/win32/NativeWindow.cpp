// The helpers the native window classes share, and their registration.
#include "vcl/win32/NativeWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl {
namespace native {

NativeWindow* StateOf(HWND hwnd) { return static_cast<NativeWindow*>(GetProp(hwnd, StateProperty)); }

bool TakeFocus(HWND hwnd, const NativeWindow* state)
{
    const LifetimeWatch alive(state->FLifetime);
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    return alive.Alive();
}

void NotifyParent(HWND hwnd, WORD code)
{
    const HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    const auto id = static_cast<WORD>(GetWindowLongPtr(hwnd, GWLP_ID));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, true); }

HFONT FontOrDefault(WPARAM font)
{
    const auto handle = reinterpret_cast<HFONT>(font);
    if (handle && GetObjectType(handle) == OBJ_FONT)
        return handle;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HBRUSH ControlColors(HWND hwnd, HDC dc, UINT msg, int background, int text)
{
    SetTextColor(dc, GetSysColor(text));
    SetBkColor(dc, GetSysColor(background));
    const HWND parent = GetParent(hwnd);
    const auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessage(parent, msg, reinterpret_cast<WPARAM>(dc),
                                                                         reinterpret_cast<LPARAM>(hwnd)))
                              : nullptr;
    if (!IsWindowEnabled(hwnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    return brush ? brush : GetSysColorBrush(background);
}

int TextWidth(HDC dc, const char* text, size_t length)
{
    if (length == 0)
        return 0;
    TSize size;
    GetTextExtentPoint32(dc, text, static_cast<int>(length), &size);
    return size.cx;
}

int LineHeight(HDC dc)
{
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    return std::max(tm.tmHeight, 1);
}

int32_t FontLineHeight(WPARAM font)
{
    MeasureDC measure(FontOrDefault(font));
    return LineHeight(measure.DC());
}

int DrawRun(HDC dc, int x, int y, const String& text, size_t from, size_t to, bool selected)
{
    if (to <= from)
        return x;
    const COLORREF oldText = selected ? SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT)) : 0;
    const COLORREF oldBk = selected ? SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT)) : 0;
    SetBkMode(dc, selected ? OPAQUE : TRANSPARENT);
    TextOut(dc, x, y, text.data() + from, static_cast<int>(to - from));
    if (selected) {
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBk);
    }
    return x + TextWidth(dc, text.data() + from, to - from);
}

void DrawOwnerItem(HWND hwnd, HDC dc, UINT ctlType, int32_t item, uintptr_t data, UINT state, const RECT& rect)
{
    DRAWITEMSTRUCT dis;
    dis.CtlType = ctlType;
    dis.CtlID = static_cast<UINT>(GetWindowLongPtr(hwnd, GWLP_ID));
    dis.itemID = static_cast<UINT>(item);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = rect;
    dis.itemData = data;
    if (const HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }

bool KeyIsDown(int vk) { return GetKeyState(vk) < 0; }

LRESULT CopyText(const String& text, WPARAM size, LPARAM buffer)
{
    if (size == 0 || buffer == 0)
        return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    char* out = reinterpret_cast<char*>(buffer);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

String TextParam(LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    return text ? String(text) : String();
}

bool EditKey(WPARAM vk, TEditModel::TKey& key)
{
    switch (vk) {
    case VK_LEFT: key = TEditModel::TKey::Left; return true;
    case VK_RIGHT: key = TEditModel::TKey::Right; return true;
    case VK_UP: key = TEditModel::TKey::Up; return true;
    case VK_DOWN: key = TEditModel::TKey::Down; return true;
    case VK_HOME: key = TEditModel::TKey::Home; return true;
    case VK_END: key = TEditModel::TKey::End; return true;
    case VK_DELETE: key = TEditModel::TKey::Delete; return true;
    case VK_INSERT: key = TEditModel::TKey::Insert; return true;
    default: return false;
    }
}

TEditModel::TCase CaseOfStyle(DWORD style)
{
    if (style & ES_UPPERCASE)
        return TEditModel::TCase::Upper;
    if (style & ES_LOWERCASE)
        return TEditModel::TCase::Lower;
    return TEditModel::TCase::Normal;
}

LRESULT ReportSelection(const TEditModel& model, WPARAM startOut, LPARAM endOut)
{
    const auto start = static_cast<DWORD>(model.GetSelStart());
    const auto end = static_cast<DWORD>(model.GetSelEnd());
    if (startOut)
        *reinterpret_cast<DWORD*>(startOut) = start;
    if (endOut)
        *reinterpret_cast<DWORD*>(endOut) = end;
    return static_cast<LRESULT>(MAKELPARAM(WORD(std::min<DWORD>(start, 0xFFFF)), WORD(std::min<DWORD>(end, 0xFFFF))));
}

LRESULT ListResult(int32_t index, LRESULT error) { return index < 0 ? error : static_cast<LRESULT>(index); }

LRESULT CopyItem(const TListModel& list, int32_t index, LPARAM buffer, LRESULT error)
{
    if (!list.Valid(index) || buffer == 0)
        return error;
    const String& text = list.GetString(index);
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

int32_t MeasureItem(HWND hwnd, UINT ctlType, const TListModel& list, int32_t index, int32_t height)
{
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ctlType;
    mis.CtlID = static_cast<UINT>(GetWindowLongPtr(hwnd, GWLP_ID));
    mis.itemID = static_cast<UINT>(index);
    mis.itemHeight = static_cast<UINT>(height);
    // Item -1 is a combo box's selection field.
    mis.itemData = list.Valid(index) ? static_cast<uintptr_t>(list.GetData(index)) : 0;
    if (const HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return static_cast<int32_t>(mis.itemHeight);
}

int32_t NavigateList(WPARAM vk, int32_t current, int32_t count, int32_t page)
{
    if (count == 0)
        return -1;
    int32_t target;
    switch (vk) {
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_PRIOR: target = current - std::max(page - 1, 1); break;
    case VK_NEXT: target = current + std::max(page - 1, 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return -1;
    }
    if (current < 0 && (vk == VK_UP || vk == VK_PRIOR))
        target = 0;
    return std::clamp(target, 0, count - 1);
}

void PaintListItem(HWND hwnd, HDC dc, UINT ctlType, bool ownerDraw, const TListModel& list, int32_t index,
                   const RECT& rect, UINT state, HBRUSH background)
{
    if (ownerDraw) {
        DrawOwnerItem(hwnd, dc, ctlType, index, list.Valid(index) ? uintptr_t(list.GetData(index)) : 0, state, rect);
        return;
    }
    const bool selected = (state & ODS_SELECTED) != 0;
    FillRect(dc, &rect, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
    if (list.Valid(index)) {
        const COLORREF old = SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor(dc));
        RECT text = rect;
        text.Left += 2;
        const String& item = list.GetString(index);
        DrawText(dc, item.c_str(), static_cast<int>(item.size()), &text,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
        SetTextColor(dc, old);
    }
    if (state & ODS_FOCUS)
        DrawFocusRect(dc, &rect);
}

void RegisterClassProc(const char* name, WNDPROC proc)
{
    WNDCLASS existing;
    if (GetClassInfo(nullptr, name, &existing))
        return;
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace native

void RegisterNativeClasses()
{
    native::RegisterEditWindowClass();
    native::RegisterButtonWindowClass();
    native::RegisterStaticWindowClass();
    native::RegisterComboBoxWindowClasses();
    native::RegisterListBoxWindowClass();
}

}  // namespace vcl
