#include "vcl/testing/Snapshot.h"

namespace vcl::testing {

void Snapshot(TWinControl* control, const String& fileName)
{
    if (!control)
        throw EInvalidOperation("Snapshot needs a control");
    vcl::Snapshot(control->GetHandle(), fileName);
}

COLORREF ClientPixel(TControl* control, TPoint clientPoint)
{
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed)
        windowed = control->GetParent();
    if (!windowed)
        throw EInvalidOperation("Control has no parent window");
    HWND top = GetAncestor(windowed->GetHandle(), GA_ROOT);
    const TPoint p = control->ClientToScreen(clientPoint);
    TRect rect;
    GetWindowRect(top, &rect);
    const TSurfaceView v = GdiWindowSurface(top);
    if (p.X < rect.Left || p.Y < rect.Top || p.X - rect.Left >= v.Width || p.Y - rect.Top >= v.Height)
        throw EInvalidOperation("The point lies outside the window's picture");
    const uint32_t px = v.Pixels[size_t(p.Y - rect.Top) * size_t(v.Width) + size_t(p.X - rect.Left)];
    return RGB(uint8_t(px >> 16), uint8_t(px >> 8), uint8_t(px));
}

}  // namespace vcl::testing
