// The EDIT class: single- and multi-line text with selection, undo and the
// clipboard.
#include "vcl/win32/NativeWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl::native {

namespace {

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
        const ScopedValue silent(FSilent, true);
        FModel.SetText(text);
    }

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

    void TextChanged() override
    {
        if (FSilent)
            return;
        const HWND hwnd = FHwnd;
        const LifetimeWatch alive(FLifetime);
        NotifyParent(hwnd, EN_UPDATE);
        if (alive)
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
        FModel.MoveTo(PosFromPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)),
                      (wParam & MK_SHIFT) != 0);
        SetCapture(FHwnd);
        FDragging = true;
        return 0;
    case WM_MOUSEMOVE:
        if (FDragging)
            FModel.MoveTo(PosFromPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), true);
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
        const auto [start, end] = FModel.WordAt(PosFromPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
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
        const size_t pos = PosFromPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return static_cast<LRESULT>(MAKELPARAM(WORD(pos), WORD(FModel.LineFromChar(pos))));
    }
    case EM_POSFROMCHAR: {
        if (wParam > FModel.GetText().size())
            return -1;
        const POINT pt = PointFromPos(static_cast<size_t>(wParam));
        return static_cast<LRESULT>(PointToLParam(pt));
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

}  // namespace

void RegisterEditWindowClass()
{
    RegisterClassProc("EDIT", &ClassProc<EditWindow>);
}

}  // namespace vcl::native
