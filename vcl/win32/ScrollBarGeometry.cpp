#include "vcl/win32/ScrollBarGeometry.h"

#include <algorithm>

namespace vcl::scrollbar {

bool Scrolls(const SCROLLINFO& info) { return MaxPos(info) > info.nMin; }

int MaxPos(const SCROLLINFO& info)
{
    const int64_t page = std::max<int64_t>(int64_t(info.nPage) - 1, 0);
    return int(std::max<int64_t>(int64_t(info.nMax) - page, info.nMin));
}

TRect BarRect(const TRect& client, DWORD style, int bar)
{
    if (bar == SB_VERT && (style & WS_VSCROLL))
        return TRect{client.Right, client.Top, client.Right + GetSystemMetrics(SM_CXVSCROLL), client.Bottom};
    if (bar == SB_HORZ && (style & WS_HSCROLL))
        return TRect{client.Left, client.Bottom, client.Right, client.Bottom + GetSystemMetrics(SM_CYHSCROLL)};
    return TRect{};
}

TLayout Lay(const TRect& bar, bool vertical, const SCROLLINFO& info)
{
    TLayout layout;
    layout.Bar = bar;
    layout.Enabled = Scrolls(info);
    const int length = vertical ? bar.Height() : bar.Width();
    const int thickness = vertical ? bar.Width() : bar.Height();
    const int arrow = std::min(thickness, length / 2);
    // Offsets along the bar become rectangles across it.
    auto span = [&](int from, int to) {
        return vertical ? TRect{bar.Left, bar.Top + from, bar.Right, bar.Top + to}
                        : TRect{bar.Left + from, bar.Top, bar.Left + to, bar.Bottom};
    };
    layout.LineBack = span(0, arrow);
    layout.LineForward = span(length - arrow, length);
    const int track = length - 2 * arrow;
    if (!layout.Enabled || track <= 0)
        return layout;
    const int64_t rangeSize = int64_t(info.nMax) - info.nMin + 1;
    int thumb = info.nPage > 0 ? int(int64_t(track) * info.nPage / std::max<int64_t>(rangeSize, 1)) : arrow;
    thumb = std::max(thumb, MinThumb);
    if (thumb > track)
        return layout;
    const int64_t positions = int64_t(MaxPos(info)) - info.nMin;
    const int64_t at = std::clamp<int64_t>(int64_t(info.nPos) - info.nMin, 0, positions);
    const int offset = arrow + int((int64_t(track) - thumb) * at / positions);
    layout.Thumb = span(offset, offset + thumb);
    return layout;
}

TPart PartAt(const TLayout& layout, bool vertical, POINT p)
{
    auto inside = [&](const TRect& r) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; };
    if (!inside(layout.Bar))
        return TPart::None;
    if (inside(layout.LineBack))
        return TPart::LineBack;
    if (inside(layout.LineForward))
        return TPart::LineForward;
    if (layout.Thumb.Right <= layout.Thumb.Left)
        return TPart::None;
    if (inside(layout.Thumb))
        return TPart::Thumb;
    const int along = vertical ? p.Y : p.X;
    return along < (vertical ? layout.Thumb.Top : layout.Thumb.Left) ? TPart::PageBack : TPart::PageForward;
}

}  // namespace vcl::scrollbar
