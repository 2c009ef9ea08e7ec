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

    // Text or caret changed: the view follows the caret at the next paint.
    void Invalidate() override
    {
        FFollowCaret = true;
        EditHost::Invalidate();
    }

private:
    void ApplyStyle(DWORD style)
    {
        FModel.SetReadOnly((style & ES_READONLY) != 0);
        FModel.SetCase(CaseOfStyle(style));
    }
    // A displayed row: a line, or with word wrap a piece of one. A hard row
    // ends before its CR LF; a wrapped one where the next row starts.
    struct Row {
        size_t Start;
        size_t End;
    };
    void Paint(HDC dc);
    bool Wraps() const { return FModel.GetMultiLine() && !(StyleOf(FHwnd) & ES_AUTOHSCROLL); }
    // The rows of the text, laid out again only when the text, the width,
    // the font or the style changed. A multi-line edit without
    // ES_AUTOHSCROLL wraps its lines at the window width, breaking after
    // blanks where it can.
    const std::vector<Row>& Rows() const;
    std::vector<Row> Layout(HDC dc, const String& shown, int width) const;
    size_t RowOf(size_t pos) const;
    // Where a row's text starts, after alignment and horizontal scrolling.
    int RowLeft(HDC dc, const String& shown, const Row& row, int width) const;
    int VisibleRows() const;
    // Brings the caret into view when it moved, keeps the first row in
    // range and tells the scroll bars where the view is.
    void UpdateView();
    void ScrollToCaret(HDC dc, const String& shown, const RECT& client);
    void UpdateScrollBars();
    void ScrollTo(int64_t topRow, int64_t scrollX);
    void Scroll(int bar, WORD request, WORD thumb);
    // Up, Down, PageUp, PageDown, Home and End in a multi-line edit move over
    // the displayed rows, keeping the caret's x; false for other keys.
    bool MoveOverRows(WPARAM vk, bool shift, bool ctrl);
    // The row's character nearest to x (client coordinates).
    size_t PosInRow(size_t r, int x) const;
    size_t PosFromPoint(int x, int y) const;
    POINT PointFromPos(size_t pos) const;
    HFONT Font() const { return FontOrDefault(FFont); }
    // The row a wParam of -1 means: the one holding the caret.
    size_t RowParam(WPARAM wParam) const
    {
        const auto row = static_cast<int32_t>(wParam);
        return row < 0 ? RowOf(FModel.GetCaret()) : static_cast<size_t>(row);
    }

    static constexpr int Margin = 2;

    HWND FHwnd;
    TEditModel FModel;
    bool FSilent = false;
    bool FFocused = false;
    bool FDragging = false;
    bool FFollowCaret = true;
    int FScrollX = 0;
    size_t FTopRow = 0;
    struct RowCache {
        uint64_t Revision = ~uint64_t(0);
        int Width = -1;
        HFONT Font = nullptr;
        DWORD Style = 0;
        int Widest = 0;
        std::vector<Row> Rows;
    };
    mutable RowCache FCache;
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

const std::vector<EditWindow::Row>& EditWindow::Rows() const
{
    RECT client;
    GetClientRect(FHwnd, &client);
    const HFONT font = Font();
    const DWORD style = StyleOf(FHwnd) & (ES_AUTOHSCROLL | ES_MULTILINE);
    if (FCache.Revision != FModel.GetRevision() || FCache.Width != client.Width() || FCache.Font != font
        || FCache.Style != style) {
        MeasureDC measure(FHwnd, font);
        const String shown = FModel.DisplayText();
        FCache.Rows = Layout(measure.DC(), shown, client.Width());
        FCache.Widest = 0;
        for (const Row& row : FCache.Rows)
            FCache.Widest = std::max(FCache.Widest, TextWidth(measure.DC(), shown.data() + row.Start, row.End - row.Start));
        FCache.Revision = FModel.GetRevision();
        FCache.Width = client.Width();
        FCache.Font = font;
        FCache.Style = style;
    }
    return FCache.Rows;
}

size_t EditWindow::RowOf(size_t pos) const
{
    // A position at a wrap point belongs to the row it starts.
    const std::vector<Row>& rows = Rows();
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

int EditWindow::VisibleRows() const
{
    RECT client;
    GetClientRect(FHwnd, &client);
    MeasureDC measure(FHwnd, Font());
    return std::max(1, (client.Height() - 1) / LineHeight(measure.DC()));
}

void EditWindow::ScrollToCaret(HDC dc, const String& shown, const RECT& client)
{
    const std::vector<Row>& rows = Rows();
    const size_t caret = FModel.GetCaret();
    const size_t row = RowOf(caret);
    if (FModel.GetMultiLine()) {
        const auto visible = size_t(VisibleRows());
        if (row < FTopRow)
            FTopRow = row;
        else if (row >= FTopRow + visible)
            FTopRow = row - visible + 1;
    }
    if (Wraps())
        return;
    const int caretX = RowLeft(dc, shown, rows[row], client.Width()) + FScrollX
                       + TextWidth(dc, shown.data() + rows[row].Start, caret - rows[row].Start);
    if (caretX - FScrollX > client.Width() - Margin)
        FScrollX = caretX - (client.Width() - Margin);
    else if (caretX - FScrollX < Margin)
        FScrollX = std::max(0, caretX - Margin);
}

void EditWindow::UpdateView()
{
    if (FFollowCaret) {
        FFollowCaret = false;
        RECT client;
        GetClientRect(FHwnd, &client);
        MeasureDC measure(FHwnd, Font());
        ScrollToCaret(measure.DC(), FModel.DisplayText(), client);
    }
    FTopRow = std::min(FTopRow, Rows().size() - 1);
    UpdateScrollBars();
}

void EditWindow::UpdateScrollBars()
{
    // An edit's bars stay, disabled, when everything fits (as Notepad's).
    auto report = [this](int bar, int maxPos, UINT page, int pos) {
        SCROLLINFO old;
        old.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        GetScrollInfo(FHwnd, bar, &old);
        if (old.nMin == 0 && old.nMax == maxPos && old.nPage == page && old.nPos == pos)
            return;
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = maxPos;
        info.nPage = page;
        info.nPos = pos;
        SetScrollInfo(FHwnd, bar, &info, TRUE);
    };
    const DWORD style = StyleOf(FHwnd);
    if (style & WS_VSCROLL)
        report(SB_VERT, int(Rows().size()) - 1, UINT(VisibleRows()), int(FTopRow));
    if (style & WS_HSCROLL) {
        RECT client;
        GetClientRect(FHwnd, &client);
        Rows();
        report(SB_HORZ, FCache.Widest + 2 * Margin - 1, UINT(std::max(client.Width(), 0)), FScrollX);
    }
}

void EditWindow::ScrollTo(int64_t topRow, int64_t scrollX)
{
    const auto rows = int64_t(Rows().size());
    const auto lastTop = std::max<int64_t>(rows - VisibleRows(), 0);
    RECT client;
    GetClientRect(FHwnd, &client);
    const int64_t lastX = std::max<int64_t>(FCache.Widest + 2 * Margin - client.Width(), 0);
    FTopRow = size_t(std::clamp<int64_t>(topRow, 0, lastTop));
    FScrollX = Wraps() ? 0 : int(std::clamp<int64_t>(scrollX, 0, std::max<int64_t>(lastX, FScrollX)));
    // Scrolling moves the view, never the caret.
    FFollowCaret = false;
    EditHost::Invalidate();
    UpdateScrollBars();
}

void EditWindow::Scroll(int bar, WORD request, WORD thumb)
{
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(FHwnd, bar, &info);
    const bool vertical = bar == SB_VERT;
    const int line = vertical ? 1 : 8;
    const int page = vertical ? std::max(VisibleRows(), 1) : std::max<int>(int(info.nPage), 1);
    int64_t pos = vertical ? int64_t(FTopRow) : FScrollX;
    switch (request) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = thumb; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
    }
    if (vertical)
        ScrollTo(pos, FScrollX);
    else
        ScrollTo(int64_t(FTopRow), pos);
}

size_t EditWindow::PosInRow(size_t r, int x) const
{
    MeasureDC measure(FHwnd, Font());
    const HDC dc = measure.DC();
    RECT client;
    GetClientRect(FHwnd, &client);
    const String shown = FModel.DisplayText();
    const Row& row = Rows()[r];
    const int left = RowLeft(dc, shown, row, client.Width());
    // The character boundary nearest to x. A wrapped row's last position is
    // the next row's first, so a click past its end stays before its blanks.
    const size_t last = (r + 1 < Rows().size() && Rows()[r + 1].Start == row.End && row.End > row.Start)
                            ? row.End - 1 : row.End;
    for (size_t i = 0; i < last - row.Start; ++i) {
        const int before = TextWidth(dc, shown.data() + row.Start, i);
        const int after = TextWidth(dc, shown.data() + row.Start, i + 1);
        if (x < left + (before + after) / 2)
            return row.Start + i;
    }
    return last;
}

bool EditWindow::MoveOverRows(WPARAM vk, bool shift, bool ctrl)
{
    if (!FModel.GetMultiLine() || ((vk == VK_HOME || vk == VK_END) && ctrl))
        return false;
    const size_t rows = Rows().size();
    const size_t row = RowOf(FModel.GetCaret());
    const auto page = size_t(VisibleRows());
    size_t target;
    switch (vk) {
    case VK_UP: target = row == 0 ? 0 : row - 1; break;
    case VK_DOWN: target = std::min(row + 1, rows - 1); break;
    case VK_PRIOR: target = row > page ? row - page : 0; break;
    case VK_NEXT: target = std::min(row + page, rows - 1); break;
    case VK_HOME: FModel.MoveTo(Rows()[row].Start, shift); return true;
    case VK_END: FModel.MoveTo(PosInRow(row, INT32_MAX / 2), shift); return true;
    default: return false;
    }
    if (target == row && vk != VK_PRIOR && vk != VK_NEXT)
        return true;
    // A page key scrolls the view by the rows the caret moved, so the caret
    // keeps its place in the window.
    if (vk == VK_PRIOR || vk == VK_NEXT) {
        const int64_t moved = int64_t(target) - int64_t(row);
        const size_t top = FTopRow;
        ScrollTo(int64_t(top) + moved, FScrollX);
    }
    FModel.MoveTo(PosInRow(target, PointFromPos(FModel.GetCaret()).X), shift);
    return true;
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
    UpdateView();
    const String shown = FModel.DisplayText();
    const std::vector<Row>& rows = Rows();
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
    size_t r = 0;
    if (FModel.GetMultiLine()) {
        MeasureDC measure(FHwnd, Font());
        const int visibleRow = std::max(0, (y - 1) / LineHeight(measure.DC()));
        r = std::min(FTopRow + size_t(visibleRow), Rows().size() - 1);
    }
    return PosInRow(r, x);
}

POINT EditWindow::PointFromPos(size_t pos) const
{
    MeasureDC measure(FHwnd, Font());
    const HDC dc = measure.DC();
    RECT client;
    GetClientRect(FHwnd, &client);
    const String shown = FModel.DisplayText();
    const std::vector<Row>& rows = Rows();
    const size_t r = RowOf(pos);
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
        if (MoveOverRows(wParam, KeyIsDown(VK_SHIFT), KeyIsDown(VK_CONTROL)))
            return 0;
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
        return static_cast<LRESULT>(MAKELPARAM(WORD(pos), WORD(RowOf(pos))));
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
    // The line messages count displayed rows: with word wrap one long line
    // is several (Win32's rule, so Lines of a wrapped memo are its rows).
    case EM_GETLINECOUNT: return static_cast<LRESULT>(Rows().size());
    case EM_LINEINDEX: {
        const size_t row = RowParam(wParam);
        return row < Rows().size() ? static_cast<LRESULT>(Rows()[row].Start) : -1;
    }
    case EM_LINELENGTH: {
        // wParam is a character index here, not a line.
        const auto pos = static_cast<int32_t>(wParam);
        if (pos < 0) {
            // The unselected characters on the rows the selection touches.
            const Row& first = Rows()[RowOf(FModel.GetSelStart())];
            const Row& last = Rows()[RowOf(FModel.GetSelEnd())];
            return static_cast<LRESULT>((FModel.GetSelStart() - first.Start) + (last.End - FModel.GetSelEnd()));
        }
        if (size_t(pos) > FModel.GetText().size())
            return 0;
        const Row& row = Rows()[RowOf(size_t(pos))];
        return static_cast<LRESULT>(row.End - row.Start);
    }
    case EM_LINEFROMCHAR: {
        const auto pos = static_cast<int32_t>(wParam);
        return static_cast<LRESULT>(RowOf(pos < 0 ? FModel.GetSelStart() : size_t(pos)));
    }
    case EM_GETLINE: {
        // The buffer's first WORD holds its size; the line is not terminated.
        if (wParam >= Rows().size() || lParam == 0)
            return 0;
        const Row& row = Rows()[wParam];
        char* buffer = reinterpret_cast<char*>(lParam);
        WORD size;
        std::memcpy(&size, buffer, sizeof size);
        const size_t n = std::min<size_t>(size, row.End - row.Start);
        std::memcpy(buffer, FModel.GetText().data() + row.Start, n);
        return static_cast<LRESULT>(n);
    }
    case EM_SCROLLCARET:
        FFollowCaret = true;
        UpdateView();
        EditHost::Invalidate();
        return true;
    case EM_LINESCROLL:
        // wParam characters across (a multi-line edit without wrap), lParam rows down.
        ScrollTo(int64_t(FTopRow) + static_cast<int32_t>(lParam), int64_t(FScrollX) + 8 * static_cast<int32_t>(wParam));
        return true;
    case EM_GETFIRSTVISIBLELINE:
        UpdateView();
        return static_cast<LRESULT>(FTopRow);
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (lParam == 0 && FModel.GetMultiLine()) {
            UpdateView();
            Scroll(msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam), HIWORD(wParam));
        }
        return 0;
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
