#include "vcl/win32/TextWindow.h"

#include <algorithm>
#include <cstring>

namespace vcl::native {

namespace {

int XParam(LPARAM lParam) { return int16_t(LOWORD(uintptr_t(lParam))); }
int YParam(LPARAM lParam) { return int16_t(HIWORD(uintptr_t(lParam))); }

}  // namespace

// ---------------------------------------------------------------- rows

size_t TextWindow::RowOf(size_t pos) const
{
    // A position at a wrap point belongs to the row it starts.
    const std::vector<Row>& rows = Rows();
    for (size_t r = 0; r < rows.size(); ++r)
        if (pos < rows[r].End || (pos == rows[r].End && (r + 1 == rows.size() || rows[r + 1].Start != pos)))
            return r;
    return rows.size() - 1;
}

size_t TextWindow::RowParam(WPARAM wParam) const
{
    const auto row = static_cast<int32_t>(wParam);
    return row < 0 ? RowOf(FModel.GetCaret()) : static_cast<size_t>(row);
}

size_t TextWindow::PosInRow(size_t r, int x) const
{
    const std::vector<Row>& rows = Rows();
    const Row& row = rows[r];
    const size_t last = (r + 1 < rows.size() && rows[r + 1].Start == row.End && row.End > row.Start) ? row.End - 1
                                                                                                     : row.End;
    for (size_t pos = row.Start; pos < last; ++pos)
        if (x < (XOf(r, pos) + XOf(r, pos + 1)) / 2)
            return pos;
    return last;
}

size_t TextWindow::PosFromPoint(int x, int y) const
{
    const std::vector<Row>& rows = Rows();
    const int top = rows[std::min(FTopRow, rows.size() - 1)].Top;
    size_t r = std::min(FTopRow, rows.size() - 1);
    while (r + 1 < rows.size() && y >= rows[r + 1].Top - top)
        ++r;
    if (!FModel.GetMultiLine())
        r = 0;
    return PosInRow(r, x);
}

POINT TextWindow::PointFromPos(size_t pos) const
{
    const std::vector<Row>& rows = Rows();
    const size_t r = RowOf(pos);
    return POINT{XOf(r, pos), rows[r].Top - rows[std::min(FTopRow, rows.size() - 1)].Top};
}

int TextWindow::ClientWidth() const
{
    RECT client;
    GetClientRect(FHwnd, &client);
    return std::max(client.Width(), 0);
}

int TextWindow::VisibleRows() const
{
    RECT client;
    GetClientRect(FHwnd, &client);
    const std::vector<Row>& rows = Rows();
    const size_t first = std::min(FTopRow, rows.size() - 1);
    int count = 0;
    for (size_t r = first; r < rows.size() && rows[r].Top + rows[r].Height - rows[first].Top <= client.Height() - 1;
         ++r)
        ++count;
    // Past the text's end the window still holds rows of the last height.
    const int lastHeight = std::max(rows.back().Height, 1);
    const int below = client.Height() - 1 - (rows.back().Top + rows.back().Height - rows[first].Top);
    if (count == int(rows.size() - first) && below > 0)
        count += below / lastHeight;
    return std::max(count, 1);
}

// ---------------------------------------------------------------- the view

void TextWindow::ScrollToCaret()
{
    const size_t caret = FModel.GetCaret();
    const size_t row = RowOf(caret);
    if (FModel.GetMultiLine()) {
        if (row < FTopRow)
            FTopRow = row;
        // Move the top down until the caret's row fits.
        while (row >= FTopRow + size_t(VisibleRows()) && FTopRow < row)
            ++FTopRow;
    }
    if (Wraps())
        return;
    const int width = ClientWidth();
    const int x = XOf(row, caret);
    if (x > width - Margin)
        FScrollX += x - (width - Margin);
    else if (x < Margin)
        FScrollX = std::max(0, FScrollX - (Margin - x));
}

void TextWindow::UpdateView()
{
    if (FFollowCaret) {
        FFollowCaret = false;
        ScrollToCaret();
    }
    FTopRow = std::min(FTopRow, Rows().size() - 1);
    UpdateScrollBars();
}

void TextWindow::UpdateScrollBars()
{
    auto report = [this](int bar, int maxPos, UINT page, int pos) {
        SCROLLINFO old;
        old.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        GetScrollInfo(FHwnd, bar, &old);
        const DWORD styleBit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
        const bool shown = (StyleOf(FHwnd) & styleBit) != 0;
        if (shown && old.nMin == 0 && old.nMax == maxPos && old.nPage == page && old.nPos == pos)
            return;
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | (KeepsBars() ? SIF_DISABLENOSCROLL : 0);
        info.nMax = maxPos;
        info.nPage = page;
        info.nPos = pos;
        SetScrollInfo(FHwnd, bar, &info, TRUE);
    };
    if (FBars & WS_VSCROLL)
        report(SB_VERT, int(Rows().size()) - 1, UINT(VisibleRows()), int(FTopRow));
    if (FBars & WS_HSCROLL)
        report(SB_HORZ, Widest() + 2 * Margin - 1, UINT(ClientWidth()), FScrollX);
}

void TextWindow::ScrollTo(int64_t topRow, int64_t scrollX)
{
    const auto rows = int64_t(Rows().size());
    const auto visible = VisibleRows();
    const int64_t lastTop = std::max<int64_t>(rows - visible, 0);
    const int64_t lastX = std::max<int64_t>(Widest() + 2 * Margin - ClientWidth(), 0);
    FTopRow = size_t(std::clamp<int64_t>(topRow, 0, std::max<int64_t>(lastTop, 0)));
    FScrollX = Wraps() ? 0 : int(std::clamp<int64_t>(scrollX, 0, std::max<int64_t>(lastX, FScrollX)));
    // Scrolling moves the view, never the caret.
    FFollowCaret = false;
    EditHost::Invalidate();
    UpdateScrollBars();
}

void TextWindow::Scroll(int bar, WORD request, WORD thumb)
{
    const bool vertical = bar == SB_VERT;
    const int line = vertical ? 1 : 8;
    const int page = vertical ? VisibleRows() : std::max(ClientWidth(), 1);
    int64_t pos = vertical ? int64_t(FTopRow) : FScrollX;
    switch (request) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = thumb; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = INT32_MAX; break;
    default: return;
    }
    if (vertical)
        ScrollTo(pos, FScrollX);
    else
        ScrollTo(int64_t(FTopRow), pos);
}

bool TextWindow::MoveOverRows(WPARAM vk, bool shift, bool ctrl)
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
    const int x = XOf(row, FModel.GetCaret());
    // A page key scrolls the view by the rows the caret moved, so the caret
    // keeps its place in the window.
    if (vk == VK_PRIOR || vk == VK_NEXT)
        ScrollTo(int64_t(FTopRow) + int64_t(target) - int64_t(row), FScrollX);
    if (target != row)
        FModel.MoveTo(PosInRow(target, x), shift);
    return true;
}

// ---------------------------------------------------------------- messages

std::optional<LRESULT> TextWindow::HandleCommon(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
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
        FModel.MoveTo(PosFromPoint(XParam(lParam), YParam(lParam)), (wParam & MK_SHIFT) != 0);
        SetCapture(FHwnd);
        FDragging = true;
        return 0;
    case WM_MOUSEMOVE:
        if (FDragging)
            FModel.MoveTo(PosFromPoint(XParam(lParam), YParam(lParam)), true);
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
        const auto [start, end] = FModel.WordAt(PosFromPoint(XParam(lParam), YParam(lParam)));
        FModel.SetSel(int64_t(start), int64_t(end));
        return 0;
    }
    case WM_ERASEBKGND:
        return true;  // WM_PAINT fills the background
    case WM_SIZE:
        // The rows follow the width, the page the height.
        UpdateView();
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    case EM_CHARFROMPOS: {
        const size_t pos = PosFromPoint(XParam(lParam), YParam(lParam));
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
        // Single-line edits always report success (Win32). Read before the
        // undo: its change notice may destroy the window.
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
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(FModel.GetLimit());
    case EM_GETMODIFY: return FModel.GetModified();
    case EM_SETMODIFY: FModel.SetModified(wParam != 0); return 0;
    case EM_SETREADONLY: {
        const auto style = static_cast<DWORD>(GetWindowLongPtr(FHwnd, GWL_STYLE));
        SetWindowLongPtr(FHwnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        FModel.SetReadOnly(wParam != 0);
        return true;
    }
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
        // wParam characters across (8 pixels each here), lParam rows down.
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
    default:
        return std::nullopt;
    }
}

}  // namespace vcl::native
