// The class window procedures of the native controls: messages in, the
// models of NativeControls.h in between, notifications to the parent and
// painting out.
#include "vcl/win32/NativeControls.h"

#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdi.h"

#include <cstring>

namespace vcl {

namespace {

// The state of one native control window. It hangs off a window property
// rather than the class's extra bytes, so that it survives the VCL's
// superclassing (a "TEdit" class whose default procedure is the EDIT one).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // WM_SETFONT stored a new font (before the optional repaint).
    virtual void FontChanged() {}

    WPARAM FFont = 0;  // the font of WM_SETFONT
};

constexpr const char* StateProperty = "vcl.NativeControl";

NativeWindow* StateOf(HWND hwnd) { return static_cast<NativeWindow*>(GetProp(hwnd, StateProperty)); }

// WM_NCCREATE/WM_NCDESTROY bracket the state's life; every other message
// reaches `State::Handle`. A window whose WM_NCCREATE went elsewhere gets its
// state from its current style and text on the first message.
template <class State>
LRESULT ClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* state = StateOf(hwnd);
    if (msg == WM_NCDESTROY) {
        RemoveProp(hwnd, StateProperty);
        delete state;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }

    if (!state) {
        const LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
        String text;
        DWORD style;
        if (msg == WM_NCCREATE) {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            style = static_cast<DWORD>(cs->style);
            text = cs->lpszName ? String(cs->lpszName) : String();
        } else {
            style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
            text = GetWindowText(hwnd);
        }
        SetProp(hwnd, StateProperty, static_cast<NativeWindow*>(new State(hwnd, style, text)));
        if (msg == WM_NCCREATE)
            return result;
        state = StateOf(hwnd);
    }
    // Every class keeps its font the same way.
    if (msg == WM_SETFONT) {
        state->FFont = wParam;
        state->FontChanged();
        if (lParam)
            InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    if (msg == WM_GETFONT)
        return static_cast<LRESULT>(state->FFont);
    return state->Handle(msg, wParam, lParam);
}

// Whether `state` still serves `hwnd`: a notification's handler may have
// destroyed the window (and with it the state) before it returned.
bool Alive(HWND hwnd, const NativeWindow* state) { return IsWindow(hwnd) && StateOf(hwnd) == state; }

// Focuses the window for a click; false when the focus change destroyed it.
bool TakeFocus(HWND hwnd, const NativeWindow* state)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    return Alive(hwnd, state);
}

// A notification to the parent: WM_COMMAND with the child's identifier and
// the code, which the VCL reflects to the control as CN_COMMAND.
void NotifyParent(HWND hwnd, WORD code)
{
    const HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    const auto id = static_cast<WORD>(GetWindowLongPtr(hwnd, GWLP_ID));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

// Raises a flag for one scope and restores it, also when the scope throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~FlagScope() { FFlag = FOld; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// Marks the whole window for painting.
void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, true); }

// ---------------------------------------------------------------- painting

// The DC a WM_PAINT draws into: the one in wParam when the caller gives one
// (PaintTo, control grids), else BeginPaint's. The DC's state is saved and
// restored around the paint, so that nothing the paint selects outlives it,
// also when the paint throws.
class PaintDC {
public:
    PaintDC(HWND hwnd, WPARAM given)
        : FHwnd(hwnd), FOwn(given == 0)
    {
        FDC = FOwn ? BeginPaint(hwnd, &FPs) : reinterpret_cast<HDC>(given);
        FSaved = SaveDC(FDC);
    }
    ~PaintDC()
    {
        RestoreDC(FDC, FSaved);
        if (FOwn)
            EndPaint(FHwnd, &FPs);
    }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HWND FHwnd;
    bool FOwn;
    PAINTSTRUCT FPs;
    HDC FDC;
    int FSaved;
};

// A client-area DC for measuring, with the window's font selected.
class MeasureDC {
public:
    MeasureDC(HWND hwnd, HFONT font) : FHwnd(hwnd), FDC(GetDC(hwnd))
    {
        FSaved = SaveDC(FDC);
        SelectObject(FDC, font);
    }
    ~MeasureDC()
    {
        RestoreDC(FDC, FSaved);
        ReleaseDC(FHwnd, FDC);
    }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HWND FHwnd;
    HDC FDC;
    int FSaved;
};

// The font of WM_SETFONT; the default GUI font when none was set or the one
// set has been deleted since (its owner freed it without telling us).
HFONT FontOrDefault(WPARAM font)
{
    const auto handle = reinterpret_cast<HFONT>(font);
    if (handle && GetObjectType(handle) == OBJ_FONT)
        return handle;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Asks the parent for the control's colours with a WM_CTLCOLOR* message (the
// VCL reflects it to the control, which answers with its Color and Font);
// the system colours stand when the parent gives no brush.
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

// The height of a text line in the window's font: the item height of lists
// that are not owner-drawn.
int32_t FontLineHeight(HWND hwnd, WPARAM font)
{
    MeasureDC measure(hwnd, FontOrDefault(font));
    return LineHeight(measure.DC());
}

// Draws a run of text, highlighted when selected.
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

// Sends WM_DRAWITEM for an owner-drawn item.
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

// WM_GETTEXT's contract: at most size - 1 bytes and a terminating NUL;
// returns the bytes copied.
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

// ---------------------------------------------------------------- EDIT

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

// What an edit model needs from the window it lives in, but the change
// notifications: its clipboard commands go to that window as messages.
class EditHost : public TEditModel::Host {
public:
    explicit EditHost(HWND hwnd) : FHostWindow(hwnd) {}
    void Route(TEditModel::TCommand command) override
    {
        static constexpr UINT messages[] = {WM_CUT, WM_COPY, WM_PASTE, WM_UNDO};
        SendMessage(FHostWindow, messages[static_cast<int>(command)], 0, 0);
    }
    String ReadClipboard() override { return GetClipboardText(); }
    void WriteClipboard(const String& text) override { SetClipboardText(text); }
    void Beep() override { MessageBeep(0); }
    void Invalidate() override { Repaint(FHostWindow); }

protected:
    ~EditHost() = default;

private:
    HWND FHostWindow;
};

// EM_GETSEL's and CB_GETEDITSEL's answer: both ends through the pointers
// given, and packed into the result as 16-bit halves.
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

// The window side of an edit control: messages in, notifications out.
class EditWindow final : public NativeWindow, public EditHost {
public:
    EditWindow(HWND hwnd, DWORD style, const String& text)
        : EditHost(hwnd), FHwnd(hwnd), FModel(*this, (style & ES_MULTILINE) != 0)
    {
        ApplyStyle(style);
        if (style & ES_PASSWORD)
            FModel.SetPasswordChar('*');
        // The creation text arrives without a change notification.
        FlagScope silent(FSilent);
        FModel.SetText(text);
    }

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

    void TextChanged() override
    {
        if (FSilent)
            return;
        const HWND hwnd = FHwnd;
        NotifyParent(hwnd, EN_UPDATE);
        if (Alive(hwnd, this))
            NotifyParent(hwnd, EN_CHANGE);
    }
    void MaxText() override { NotifyParent(FHwnd, EN_MAXTEXT); }

private:
    void ApplyStyle(DWORD style)
    {
        FModel.SetReadOnly((style & ES_READONLY) != 0);
        FModel.SetCase(CaseOfStyle(style));
    }
    // A row of the window: a line, or with word wrap a piece of one.
    struct Row {
        size_t Start;
        size_t End;
    };
    void Paint(HDC dc);
    // The rows of the text. A multi-line edit without ES_AUTOHSCROLL wraps
    // its lines at the window width, breaking after blanks where it can.
    std::vector<Row> Layout(HDC dc, const String& shown, int width) const;
    size_t RowOf(const std::vector<Row>& rows, size_t pos) const;
    // Where a row's text starts, after alignment and horizontal scrolling.
    int RowLeft(HDC dc, const String& shown, const Row& row, int width) const;
    // Keeps the caret inside the window: the horizontal scroll of a
    // single-line edit, the first visible row of a multi-line one.
    void ScrollToCaret(HDC dc, const String& shown, const std::vector<Row>& rows, const RECT& client);
    size_t PosFromPoint(int x, int y) const;
    POINT PointFromPos(size_t pos) const;
    HFONT Font() const { return FontOrDefault(FFont); }
    // The line a wParam of -1 means: the one holding the caret.
    size_t LineParam(WPARAM wParam) const
    {
        const auto line = static_cast<int32_t>(wParam);
        return line < 0 ? FModel.LineFromChar(FModel.GetCaret()) : static_cast<size_t>(line);
    }

    static constexpr int Margin = 2;

    HWND FHwnd;
    TEditModel FModel;
    bool FSilent = false;
    bool FFocused = false;
    bool FDragging = false;
    int FScrollX = 0;
    size_t FTopRow = 0;
};

std::vector<EditWindow::Row> EditWindow::Layout(HDC dc, const String& shown, int width) const
{
    const bool wrap = FModel.GetMultiLine() && !(StyleOf(FHwnd) & ES_AUTOHSCROLL);
    const int room = std::max(1, width - 2 * Margin);
    std::vector<Row> rows;
    for (size_t line = 0; line < FModel.LineCount(); ++line) {
        const size_t start = FModel.LineIndex(line);
        const size_t end = start + FModel.LineLength(line);
        if (!wrap || TextWidth(dc, shown.data() + start, end - start) <= room) {
            rows.push_back(Row{start, end});
            continue;
        }
        size_t from = start;
        while (from < end) {
            // The longest piece that fits, at least one character.
            size_t to = from + 1;
            while (to < end && TextWidth(dc, shown.data() + from, to + 1 - from) <= room)
                ++to;
            if (to < end) {
                // Break after the last blank of the piece, when it has one;
                // the blanks stay at the end of the row.
                size_t blank = to;
                while (blank > from && shown[blank - 1] != ' ' && shown[blank - 1] != '\t')
                    --blank;
                if (blank > from)
                    to = blank;
                while (to < end && (shown[to] == ' ' || shown[to] == '\t'))
                    ++to;
            }
            rows.push_back(Row{from, to});
            from = to;
        }
    }
    return rows;
}

size_t EditWindow::RowOf(const std::vector<Row>& rows, size_t pos) const
{
    // A position at a wrap point belongs to the row it starts.
    for (size_t r = 0; r < rows.size(); ++r)
        if (pos < rows[r].End || (pos == rows[r].End && (r + 1 == rows.size() || rows[r + 1].Start != pos)))
            return r;
    return rows.size() - 1;
}

int EditWindow::RowLeft(HDC dc, const String& shown, const Row& row, int width) const
{
    const int textWidth = TextWidth(dc, shown.data() + row.Start, row.End - row.Start);
    const DWORD align = StyleOf(FHwnd) & (ES_CENTER | ES_RIGHT);
    int x = Margin;
    if (align == ES_RIGHT)
        x = width - Margin - textWidth;
    else if (align == ES_CENTER)
        x = (width - textWidth) / 2;
    return std::max(x, Margin) - FScrollX;
}

void EditWindow::ScrollToCaret(HDC dc, const String& shown, const std::vector<Row>& rows, const RECT& client)
{
    const size_t caret = FModel.GetCaret();
    const size_t row = RowOf(rows, caret);
    if (FModel.GetMultiLine()) {
        const int visible = std::max(1, (client.Height() - 1) / LineHeight(dc));
        if (row < FTopRow)
            FTopRow = row;
        else if (row >= FTopRow + size_t(visible))
            FTopRow = row - size_t(visible) + 1;
        FTopRow = std::min(FTopRow, rows.size() - 1);
        return;
    }
    const int caretX = RowLeft(dc, shown, rows[row], client.Width()) + FScrollX
                       + TextWidth(dc, shown.data() + rows[row].Start, caret - rows[row].Start);
    if (caretX - FScrollX > client.Width() - Margin)
        FScrollX = caretX - (client.Width() - Margin);
    else if (caretX - FScrollX < Margin)
        FScrollX = std::max(0, caretX - Margin);
}

void EditWindow::Paint(HDC dc)
{
    RECT client;
    GetClientRect(FHwnd, &client);
    // Read-only and disabled edits ask with WM_CTLCOLORSTATIC, as Win32's.
    const bool editable = !FModel.GetReadOnly() && IsWindowEnabled(FHwnd);
    const HBRUSH brush = ControlColors(FHwnd, dc, editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                       editable ? COLOR_WINDOW : COLOR_3DFACE, COLOR_WINDOWTEXT);
    FillRect(dc, &client, brush);
    SelectObject(dc, Font());
    const String shown = FModel.DisplayText();
    const std::vector<Row> rows = Layout(dc, shown, client.Width());
    ScrollToCaret(dc, shown, rows, client);
    const int height = LineHeight(dc);
    // Without the focus the selection shows only with ES_NOHIDESEL.
    const bool showSelection = FFocused || (StyleOf(FHwnd) & ES_NOHIDESEL);
    const size_t selStart = showSelection ? FModel.GetSelStart() : 0;
    const size_t selEnd = showSelection ? FModel.GetSelEnd() : 0;
    for (size_t r = FTopRow; r < rows.size(); ++r) {
        const int y = 1 + int(r - FTopRow) * height;
        if (y >= client.Bottom)
            break;
        const Row& row = rows[r];
        const size_t m0 = std::clamp(selStart, row.Start, row.End);
        const size_t m1 = std::clamp(selEnd, row.Start, row.End);
        int x = RowLeft(dc, shown, row, client.Width());
        x = DrawRun(dc, x, y, shown, row.Start, m0, false);
        x = DrawRun(dc, x, y, shown, m0, m1, true);
        DrawRun(dc, x, y, shown, m1, row.End, false);
    }
}

size_t EditWindow::PosFromPoint(int x, int y) const
{
    MeasureDC measure(FHwnd, Font());
    const HDC dc = measure.DC();
    RECT client;
    GetClientRect(FHwnd, &client);
    const String shown = FModel.DisplayText();
    const std::vector<Row> rows = Layout(dc, shown, client.Width());
    size_t r = 0;
    if (FModel.GetMultiLine()) {
        const int visibleRow = std::max(0, (y - 1) / LineHeight(dc));
        r = std::min(FTopRow + size_t(visibleRow), rows.size() - 1);
    }
    const Row& row = rows[r];
    const int left = RowLeft(dc, shown, row, client.Width());
    // The character boundary nearest to x.
    for (size_t i = 0; i < row.End - row.Start; ++i) {
        const int before = TextWidth(dc, shown.data() + row.Start, i);
        const int after = TextWidth(dc, shown.data() + row.Start, i + 1);
        if (x < left + (before + after) / 2)
            return row.Start + i;
    }
    return row.End;
}

POINT EditWindow::PointFromPos(size_t pos) const
{
    MeasureDC measure(FHwnd, Font());
    const HDC dc = measure.DC();
    RECT client;
    GetClientRect(FHwnd, &client);
    const String shown = FModel.DisplayText();
    const std::vector<Row> rows = Layout(dc, shown, client.Width());
    const size_t r = RowOf(rows, pos);
    const int x = RowLeft(dc, shown, rows[r], client.Width()) + TextWidth(dc, shown.data() + rows[r].Start, pos - rows[r].Start);
    const int y = 1 + (int(r) - int(FTopRow)) * LineHeight(dc);
    return POINT{x, y};
}

LRESULT EditWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT: {
        // The one failure Win32 reports: more text than an edit can hold.
        const String text = TextParam(lParam);
        const size_t capacity = FModel.GetMultiLine() ? TEditModel::MaxMultiLineLimit : TEditModel::MaxSingleLineLimit;
        if (text.size() > capacity)
            return false;
        FModel.SetText(text);
        return true;
    }
    case WM_GETTEXT:
        return CopyText(FModel.GetText(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(FModel.GetText().size());
    case WM_CHAR:
        FModel.KeyChar(static_cast<char>(wParam));
        return 0;
    case WM_KEYDOWN: {
        TEditModel::TKey key;
        if (EditKey(wParam, key))
            FModel.KeyDown(key, KeyIsDown(VK_SHIFT), KeyIsDown(VK_CONTROL));
        return 0;
    }
    case WM_GETDLGCODE:
        // A multi-line edit takes Enter and Esc itself (trap: aligned edits
        // are multi-line, so the default button no longer fires).
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
               | (FModel.GetMultiLine() ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        FFocused = true;
        Repaint(FHwnd);
        NotifyParent(FHwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        FFocused = false;
        Repaint(FHwnd);
        NotifyParent(FHwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        // Taking the focus runs the VCL's enter handlers, which may free us.
        if (!TakeFocus(FHwnd, this))
            return 0;
        FModel.MoveTo(PosFromPoint(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))),
                      (wParam & MK_SHIFT) != 0);
        SetCapture(FHwnd);
        FDragging = true;
        return 0;
    case WM_MOUSEMOVE:
        if (FDragging)
            FModel.MoveTo(PosFromPoint(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))), true);
        return 0;
    case WM_LBUTTONUP:
        if (FDragging && GetCapture() == FHwnd)
            ReleaseCapture();
        FDragging = false;
        return 0;
    case WM_CAPTURECHANGED:
        FDragging = false;
        return 0;
    case WM_LBUTTONDBLCLK: {
        const auto [start, end] = FModel.WordAt(PosFromPoint(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))));
        FModel.SetSel(int64_t(start), int64_t(end));
        return 0;
    }
    case WM_PAINT: {
        PaintDC paint(FHwnd, wParam);
        Paint(paint.DC());
        return 0;
    }
    case WM_ERASEBKGND:
        return true;  // WM_PAINT fills the background
    case EM_CHARFROMPOS: {
        const size_t pos = PosFromPoint(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam))));
        return static_cast<LRESULT>(MAKELPARAM(WORD(pos), WORD(FModel.LineFromChar(pos))));
    }
    case EM_POSFROMCHAR: {
        if (wParam > FModel.GetText().size())
            return -1;
        const POINT pt = PointFromPos(static_cast<size_t>(wParam));
        return static_cast<LRESULT>(MAKELPARAM(WORD(pt.X), WORD(pt.Y)));
    }
    case WM_CUT: FModel.Cut(); return 0;
    case WM_COPY: FModel.Copy(); return 0;
    case WM_PASTE: FModel.Paste(); return 0;
    case WM_CLEAR: FModel.Clear(); return 0;
    case WM_UNDO:
    case EM_UNDO: {
        // Single-line edits always report success (Win32).
        const bool multiLine = FModel.GetMultiLine();
        const bool undone = FModel.Undo();
        return multiLine ? undone : true;
    }
    case EM_CANUNDO: return FModel.CanUndo();
    case EM_EMPTYUNDOBUFFER: FModel.EmptyUndo(); return 0;
    case EM_GETSEL: return ReportSelection(FModel, wParam, lParam);
    case EM_SETSEL:
        // Win32 reads both as ints, so (WPARAM)-1 in any width means -1.
        FModel.SetSel(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
        return 0;
    case EM_REPLACESEL:
        FModel.ReplaceSel(TextParam(lParam), wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        FModel.SetLimit(static_cast<size_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(FModel.GetLimit());
    case EM_GETMODIFY: return FModel.GetModified();
    case EM_SETMODIFY: FModel.SetModified(wParam != 0); return 0;
    case EM_SETREADONLY: {
        const auto style = static_cast<DWORD>(GetWindowLongPtr(FHwnd, GWL_STYLE));
        SetWindowLongPtr(FHwnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        FModel.SetReadOnly(wParam != 0);
        return true;
    }
    case EM_SETPASSWORDCHAR: FModel.SetPasswordChar(static_cast<char>(wParam)); return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(FModel.GetPasswordChar());
    case EM_GETLINECOUNT: return static_cast<LRESULT>(FModel.LineCount());
    case EM_LINEINDEX: {
        const size_t index = FModel.LineIndex(LineParam(wParam));
        return index == String::npos ? -1 : static_cast<LRESULT>(index);
    }
    case EM_LINELENGTH: {
        // wParam is a character index here, not a line.
        const auto pos = static_cast<int32_t>(wParam);
        const size_t line = pos < 0 ? FModel.LineFromChar(FModel.GetCaret()) : FModel.LineFromChar(size_t(pos));
        return static_cast<LRESULT>(FModel.LineLength(line));
    }
    case EM_LINEFROMCHAR: {
        const auto pos = static_cast<int32_t>(wParam);
        return static_cast<LRESULT>(FModel.LineFromChar(pos < 0 ? FModel.GetSelStart() : size_t(pos)));
    }
    case EM_GETLINE: {
        // The buffer's first WORD holds its size; the line is not terminated.
        const size_t start = FModel.LineIndex(static_cast<size_t>(wParam));
        if (start == String::npos || lParam == 0)
            return 0;
        char* buffer = reinterpret_cast<char*>(lParam);
        WORD size;
        std::memcpy(&size, buffer, sizeof size);
        const size_t n = std::min<size_t>(size, FModel.LineLength(static_cast<size_t>(wParam)));
        std::memcpy(buffer, FModel.GetText().data() + start, n);
        return static_cast<LRESULT>(n);
    }
    case EM_SCROLLCARET: return true;
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(FTopRow);
    case WM_STYLECHANGED:
        if (static_cast<int>(wParam) == GWL_STYLE)
            ApplyStyle(reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew);
        return 0;
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

// ---------------------------------------------------------------- BUTTON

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
            SetPushed(PtInRect(&client, POINT{int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))}));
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

// ---------------------------------------------------------------- STATIC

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

// ---------------------------------------------------------------- lists in windows

LRESULT ListResult(int32_t index, LRESULT error) { return index < 0 ? error : static_cast<LRESULT>(index); }

// CB_GETLBTEXT's and LB_GETTEXT's contract: the item's text and a NUL into
// a buffer the caller sized with *_GETTEXTLEN; returns the length.
LRESULT CopyItem(const TListModel& list, int32_t index, LPARAM buffer, LRESULT error)
{
    if (!list.Valid(index) || buffer == 0)
        return error;
    const String& text = list.GetString(index);
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// Asks the parent for an owner-drawn item's height (WM_MEASUREITEM).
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

// The item a navigation key moves to from `current` in a list of `count`
// with `page` items visible; -1 when the key does not navigate.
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

// Paints one list item: owner-drawn through WM_DRAWITEM, else its text, on
// the highlight colours when selected, with the focus rectangle.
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

// ---------------------------------------------------------------- COMBOBOX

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
        FlagScope silent(FSilent);
        if (style & CBS_UPPERCASE)
            FEdit.SetCase(TEditModel::TCase::Upper);
        else if (style & CBS_LOWERCASE)
            FEdit.SetCase(TEditModel::TCase::Lower);
        if (FHasEdit)
            FEdit.SetText(text);
    }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The edit part's notifications become the combo's.
    void TextChanged() override
    {
        if (FSilent)
            return;
        const HWND hwnd = FHwnd;
        NotifyParent(hwnd, CBN_EDITUPDATE);
        if (Alive(hwnd, this))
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
            FlagScope silent(FSilent);
            FEdit.SetText(index >= 0 ? FList.GetString(index) : String());
            FEdit.SetSel(0, -1);
        }
        Repaint(FHwnd);
    }
    void UserSelect(int32_t index)
    {
        if (index < 0 || index == FList.GetCurSel())
            return;
        Select(index);
        FHot = index;
        if (FDropList)
            Repaint(FDropList);
        NotifyParent(FHwnd, CBN_SELCHANGE);
    }
    void SetDropped(bool show, WORD endCode = CBN_SELENDOK);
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
        const int32_t height = FontLineHeight(FHwnd, FFont);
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
    int32_t FItemHeight = TListModel::DefaultItemHeight;
    int32_t FFieldHeight = TListModel::DefaultItemHeight + 2;
    int32_t FDroppedWidth = 0;
    int32_t FVisibleItems = 30;
    int32_t FHot = -1;  // the highlighted item of the dropped list
    HWND FDropList = nullptr;
};

constexpr const char* DropListClass = "ComboLBox";

LRESULT DropListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* combo = dynamic_cast<ComboWindow*>(StateOf(GetWindow(hwnd, GW_OWNER)));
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
    if (FDropList)
        ShowWindow(FDropList, SW_SHOWNA);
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
        // The hot item of the open list is drawn selected and focused.
        const UINT state = i == FHot ? ODS_SELECTED | ODS_FOCUS : 0;
        PaintListItem(FHwnd, dc, ODT_COMBOBOX, FOwnerDraw, FList, i, item, state, brush);
        y = item.Bottom;
    }
}

int32_t ComboWindow::DropListItemAt(LPARAM clientPoint) const
{
    if (!FDropList)
        return -1;
    POINT pt{int16_t(LOWORD(uintptr_t(clientPoint))), int16_t(HIWORD(uintptr_t(clientPoint)))};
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
    return PtInRect(&client, POINT{int16_t(LOWORD(uintptr_t(clientPoint))), int16_t(HIWORD(uintptr_t(clientPoint)))});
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
            const HWND hwnd = FHwnd;
            UserSelect(item);
            if (Alive(hwnd, this))
                SetDropped(false);
        } else if (msg == WM_LBUTTONDOWN) {
            SetDropped(false, InsideField(lParam) ? CBN_SELENDOK : CBN_SELENDCANCEL);
        }
        return 0;
    default:
        return 0;
    }
}

void ComboWindow::SetDropped(bool show, WORD endCode)
{
    if (!FDropDown || show == FDropped)
        return;
    const HWND hwnd = FHwnd;
    if (show) {
        // Sent before the list appears, so the handler can fill it.
        NotifyParent(hwnd, CBN_DROPDOWN);
        if (!Alive(hwnd, this) || FDropped)
            return;  // destroyed, or opened from inside the handler
        FDropped = true;
        ShowDropList();
    } else {
        FDropped = false;
        HideDropList();
        NotifyParent(hwnd, endCode);
        if (!Alive(hwnd, this))
            return;
        NotifyParent(hwnd, CBN_CLOSEUP);
        if (!Alive(hwnd, this))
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
    FList.ResetTypeAhead();
    if (vk == VK_F4) {
        SetDropped(!FDropped);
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
    int32_t target = NavigateList(vk, FList.GetCurSel(), FList.Count(), 8);
    if (target < 0 && !FHasEdit && (vk == VK_LEFT || vk == VK_RIGHT))
        target = NavigateList(vk == VK_LEFT ? VK_UP : VK_DOWN, FList.GetCurSel(), FList.Count(), 8);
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
        FlagScope silent(FSilent);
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
    case CB_SHOWDROPDOWN: SetDropped(wParam != 0); return true;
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
            FlagScope silent(FSilent);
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
            UserSelect(FList.TypeAhead(c));
        }
        return 0;
    }
    case WM_KEYDOWN: return KeyDown(wParam);
    case WM_SYSKEYDOWN:
        // Alt+Down and Alt+Up open and close the list.
        if (wParam == VK_DOWN || wParam == VK_UP) {
            SetDropped(!FDropped);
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
        // An owner-drawn selection field is measured like an item (-1).
        if (FOwnerDraw)
            FFieldHeight = MeasureItem(FHwnd, ODT_COMBOBOX, FList, -1, FFieldHeight);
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
        const int x = int16_t(LOWORD(uintptr_t(lParam)));
        // A list style opens anywhere; an edit style only on its button.
        if (FDropDown && (!FHasEdit || x >= client.Right - GetSystemMetrics(SM_CXVSCROLL)))
            SetDropped(!FDropped);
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
        SetDropped(false, CBN_SELENDCANCEL);
        if (!Alive(hwnd, this))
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

// ---------------------------------------------------------------- LISTBOX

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
        FItemHeight = FontLineHeight(FHwnd, FFont);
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
        const int y = int16_t(HIWORD(uintptr_t(lParam)));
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
        UserMoveTo(ItemAt(int16_t(HIWORD(uintptr_t(lParam)))), (wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, true);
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

}  // namespace

void RegisterNativeClasses()
{
    RegisterClassProc("EDIT", &ClassProc<EditWindow>);
    RegisterClassProc("BUTTON", &ClassProc<ButtonWindow>);
    RegisterClassProc("STATIC", &ClassProc<StaticWindow>);
    RegisterClassProc("COMBOBOX", &ClassProc<ComboWindow>);
    RegisterClassProc(DropListClass, &DropListProc);
    RegisterClassProc("LISTBOX", &ClassProc<ListBoxWindow>);
}

}  // namespace vcl
