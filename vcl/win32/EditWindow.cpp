// The EDIT class: single- and multi-line text with selection, undo and the
// clipboard.
#include "vcl/win32/TextWindow.h"

#include <algorithm>

namespace vcl::native {

namespace {

// The window side of an edit control: messages in, notifications out.
class EditWindow final : public TextWindow {
public:
    EditWindow(HWND hwnd, DWORD style, const String& text)
        : TextWindow(hwnd, style)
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

protected:
    const std::vector<Row>& Rows() const override;
    int XOf(size_t row, size_t pos) const override;
    int Widest() const override
    {
        Rows();
        return FCache.Widest;
    }
    bool Wraps() const override { return FModel.GetMultiLine() && !(StyleOf(FHwnd) & ES_AUTOHSCROLL); }
    // An edit's bars stay, disabled, when everything fits (as Notepad's).
    bool KeepsBars() const override { return true; }

private:
    void ApplyStyle(DWORD style)
    {
        FModel.SetReadOnly((style & ES_READONLY) != 0);
        FModel.SetCase(CaseOfStyle(style));
    }
    void Paint(HDC dc);
    // Lays the shown text out into FCache: a multi-line edit without
    // ES_AUTOHSCROLL wraps its lines at the window width, breaking after
    // blanks where it can. Advances are whole pixels and never kerned, so
    // each character is measured once and a run's width is their sum.
    void Layout(HDC dc, int width) const;
    // Where a row's text starts, after alignment, before scrolling.
    int RowLeft(size_t row) const;
    HFONT Font() const { return FontOrDefault(FFont); }

    // The rows are laid out again only when the text, the width, the font
    // or the style changed.
    struct RowCache {
        uint64_t Revision = ~uint64_t(0);
        int Width = -1;
        HFONT Font = nullptr;
        DWORD Style = 0;
        int Widest = 0;
        String Shown;                // the text as painted
        std::vector<Row> Rows;
        std::vector<int> RowWidth;   // per row
        std::vector<int> X;          // per position: its x in its row
    };
    mutable RowCache FCache;
};

void EditWindow::Layout(HDC dc, int width) const
{
    RowCache& c = FCache;
    const String& shown = c.Shown;
    const bool wrap = Wraps();
    const int room = std::max(1, width - 2 * Margin);
    const int height = LineHeight(dc);
    int advance[256];
    std::fill(std::begin(advance), std::end(advance), -1);
    auto widthOf = [&](size_t pos) {
        const auto ch = static_cast<unsigned char>(shown[pos]);
        if (advance[ch] < 0)
            advance[ch] = TextWidth(dc, shown.data() + pos, 1);
        return advance[ch];
    };
    c.Rows.clear();
    c.RowWidth.clear();
    c.X.assign(shown.size() + 1, 0);
    c.Widest = 0;
    auto add = [&](size_t start, size_t end) {
        int x = 0;
        for (size_t pos = start; pos < end; ++pos) {
            c.X[pos] = x;
            x += widthOf(pos);
        }
        c.X[end] = x;
        c.Rows.push_back(Row{start, end, 1 + int(c.Rows.size()) * height, height});
        c.RowWidth.push_back(x);
        c.Widest = std::max(c.Widest, x);
    };
    // The text's own lines: CR LF separated in a multi-line edit.
    for (size_t start = 0;;) {
        const size_t brk = FModel.GetMultiLine() ? shown.find("\r\n", start) : String::npos;
        const size_t end = brk == String::npos ? shown.size() : brk;
        size_t from = start;
        do {
            size_t to = end;
            if (wrap) {
                // The longest piece that fits, at least one character.
                int x = 0;
                to = from;
                while (to < end && (to == from || x + widthOf(to) <= room))
                    x += widthOf(to++);
                if (to < end) {
                    // Break after the last blank of the piece, when it has
                    // one; the blanks stay at the end of the row.
                    size_t blank = to;
                    while (blank > from && shown[blank - 1] != ' ' && shown[blank - 1] != '\t')
                        --blank;
                    if (blank > from)
                        to = blank;
                    while (to < end && (shown[to] == ' ' || shown[to] == '\t'))
                        ++to;
                }
            }
            add(from, to);
            from = to;
        } while (from < end);
        if (brk == String::npos)
            break;
        start = brk + 2;
    }
}

const std::vector<EditWindow::Row>& EditWindow::Rows() const
{
    const int width = ClientWidth();
    const HFONT font = Font();
    const DWORD style = StyleOf(FHwnd) & (ES_AUTOHSCROLL | ES_MULTILINE);
    if (FCache.Revision != FModel.GetRevision() || FCache.Width != width || FCache.Font != font
        || FCache.Style != style) {
        MeasureDC measure(font);
        FCache.Shown = FModel.DisplayText();
        FCache.Style = style;
        Layout(measure.DC(), width);
        FCache.Revision = FModel.GetRevision();
        FCache.Width = width;
        FCache.Font = font;
    }
    return FCache.Rows;
}

int EditWindow::RowLeft(size_t row) const
{
    const int textWidth = FCache.RowWidth[row];
    const int width = ClientWidth();
    const DWORD align = StyleOf(FHwnd) & (ES_CENTER | ES_RIGHT);
    int x = Margin;
    if (align == ES_RIGHT)
        x = width - Margin - textWidth;
    else if (align == ES_CENTER)
        x = (width - textWidth) / 2;
    return std::max(x, Margin);
}

int EditWindow::XOf(size_t row, size_t pos) const
{
    const Row& r = Rows()[row];
    return RowLeft(row) - FScrollX + (pos >= r.End ? FCache.RowWidth[row] : FCache.X[pos]);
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
    const std::vector<Row>& rows = Rows();
    const String& shown = FCache.Shown;
    // Without the focus the selection shows only with ES_NOHIDESEL.
    const bool showSelection = FFocused || (StyleOf(FHwnd) & ES_NOHIDESEL);
    const size_t selStart = showSelection ? FModel.GetSelStart() : 0;
    const size_t selEnd = showSelection ? FModel.GetSelEnd() : 0;
    for (size_t r = FTopRow; r < rows.size(); ++r) {
        const int y = rows[r].Top - rows[FTopRow].Top + 1;
        if (y >= client.Bottom)
            break;
        const Row& row = rows[r];
        const size_t m0 = std::clamp(selStart, row.Start, row.End);
        const size_t m1 = std::clamp(selEnd, row.Start, row.End);
        int x = RowLeft(r) - FScrollX;
        x = DrawRun(dc, x, y, shown, row.Start, m0, false);
        x = DrawRun(dc, x, y, shown, m0, m1, true);
        DrawRun(dc, x, y, shown, m1, row.End, false);
    }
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
    case WM_GETDLGCODE:
        // A multi-line edit takes Enter and Esc itself (trap: aligned edits
        // are multi-line, so the default button no longer fires).
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
               | (FModel.GetMultiLine() ? DLGC_WANTALLKEYS : 0);
    case WM_PAINT: {
        PaintDC paint(FHwnd, wParam);
        Paint(paint.DC());
        return 0;
    }
    case EM_LIMITTEXT:
        FModel.SetLimit(static_cast<size_t>(wParam));
        return 0;
    case EM_SETPASSWORDCHAR: FModel.SetPasswordChar(static_cast<char>(wParam)); return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(FModel.GetPasswordChar());
    case WM_STYLECHANGED:
        if (static_cast<int>(wParam) == GWL_STYLE)
            ApplyStyle(reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew);
        return 0;
    default:
        if (const std::optional<LRESULT> result = HandleCommon(msg, wParam, lParam))
            return *result;
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterEditWindowClass()
{
    RegisterClassProc("EDIT", &ClassProc<EditWindow>);
}

}  // namespace vcl::native
