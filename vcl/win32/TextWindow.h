// Private to the EDIT and RICHEDIT classes (EditWindow.cpp,
// RichEditWindow.cpp): what a window over an edit model does the same way
// whatever it paints. It keeps the displayed rows of the text (each class
// lays them out its own way), and on them answers the line messages, moves
// the caret over rows and pages, scrolls the view and reports it to the
// scroll bars, and turns clicks into caret positions; the text, selection,
// undo and clipboard messages go to the model.
#pragma once

#include "vcl/win32/NativeWindow.h"

#include <optional>
#include <vector>

namespace vcl::native {

class TextWindow : public NativeWindow, public EditHost {
public:
    // A displayed row: a line, or with word wrap a piece of one, in client
    // coordinates before scrolling. A hard row ends before its CR LF; a
    // wrapped one where the next row starts.
    struct Row {
        size_t Start = 0;
        size_t End = 0;
        int Top = 0;
        int Height = 0;
    };

    // Text or caret changed: the view follows the caret, and the scroll
    // bars show it at once (not only at the next paint, which would leave
    // the frame painted before them stale).
    void Invalidate() override
    {
        FFollowCaret = true;
        EditHost::Invalidate();
        // Not while the window's state is still being made (WM_NCCREATE):
        // the bars' style change would reach a window without its state.
        if (StateOf(FHwnd) == this && ClientWidth() > 0)
            UpdateView();
    }
    void FontChanged() override { Invalidate(); }

protected:
    TextWindow(HWND hwnd, DWORD style)
        : EditHost(hwnd), FHwnd(hwnd), FModel(*this, (style & ES_MULTILINE) != 0), FBars(style & (WS_VSCROLL | WS_HSCROLL))
    {
    }

    // The messages both classes answer alike; nullopt for the others.
    std::optional<LRESULT> HandleCommon(UINT msg, WPARAM wParam, LPARAM lParam);

    // ---- what each class supplies
    // The rows, laid out again only when what they depend on changed; never
    // empty.
    virtual const std::vector<Row>& Rows() const = 0;
    // The client x of a position in its row, scrolling included.
    virtual int XOf(size_t row, size_t pos) const = 0;
    // The row's width in pixels, for the horizontal bar.
    virtual int Widest() const = 0;
    virtual bool Wraps() const = 0;
    // Whether bars stay, disabled, when everything fits (SIF_DISABLENOSCROLL).
    virtual bool KeepsBars() const = 0;

    // ---- on the rows
    size_t RowOf(size_t pos) const;
    // The row's character boundary nearest to x. A wrapped row's last
    // position is the next row's first, so past its end it stays before
    // its last character.
    size_t PosInRow(size_t row, int x) const;
    size_t PosFromPoint(int x, int y) const;
    POINT PointFromPos(size_t pos) const;
    // How many rows fit in the window from the top row on (at least one).
    int VisibleRows() const;
    int ClientWidth() const;
    // Brings the caret into view when it moved, keeps the top row in range
    // and tells the scroll bars where the view is. Painting calls it first.
    void UpdateView();

    static constexpr int Margin = 2;

    HWND FHwnd;
    TEditModel FModel;
    bool FFocused = false;
    bool FSilent = false;
    size_t FTopRow = 0;
    int FScrollX = 0;
    // The scroll bars the window was made with: one hidden because nothing
    // scrolls is still told about the view, so that it comes back.
    DWORD FBars;

private:
    void ScrollToCaret();
    void UpdateScrollBars();
    void ScrollTo(int64_t topRow, int64_t scrollX);
    void Scroll(int bar, WORD request, WORD thumb);
    // Up, Down, PageUp, PageDown, Home and End in a multi-line window move
    // over the rows keeping the caret's x; false for other keys.
    bool MoveOverRows(WPARAM vk, bool shift, bool ctrl);
    // The row a wParam of -1 means: the one holding the caret.
    size_t RowParam(WPARAM wParam) const;

    bool FDragging = false;
    bool FFollowCaret = true;
};

}  // namespace vcl::native
