// Private to the window manager (WinApi.cpp) and the non-client painting
// (WinGdiPaint.cpp): where a window's standard scroll bars lie, where their
// arrows and thumb are, and which part a point hits, so that what is drawn
// and what a click steps cannot disagree.
#pragma once

#include "vcl/win32/WinApi.h"

namespace vcl::scrollbar {

enum class TPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

struct TLayout {
    TRect Bar;
    TRect LineBack;     // the up or left arrow
    TRect LineForward;  // the down or right arrow
    TRect Thumb;        // empty when the bar shows none
    bool Enabled = false;
};

// Whether the range lets the position move at all.
bool Scrolls(const SCROLLINFO& info);

// The largest position the page allows: nMax - max(nPage - 1, 0).
int MaxPos(const SCROLLINFO& info);

// The bar of `style` along `bar` (SB_VERT, SB_HORZ) beside `client`, both in
// the window's own coordinates; empty when the style has no such bar.
TRect BarRect(const TRect& client, DWORD style, int bar);

// Arrows at both ends, a thumb as long as the page's share of the range
// (the arrow's size when there is no page, at least MinThumb) placed by the
// position's share of the positions the page leaves.
TLayout Lay(const TRect& bar, bool vertical, const SCROLLINFO& info);

TPart PartAt(const TLayout& layout, bool vertical, POINT p);

constexpr int MinThumb = 6;

}  // namespace vcl::scrollbar
