// Pictures of forms for tests and the demo: paints a window's tree the way
// the screen would show it and writes the pixels as a PNG file.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/win32/WinGdi.h"

namespace vcl::testing {

// Paints the whole tree of the window's top-level window (WM_NCPAINT,
// WM_ERASEBKGND, WM_PAINT, parents before children), with the visible
// windows it owns (an open drop-down list) over it, and writes the window's
// own rectangle of that picture to fileName as 8-bit RGB PNG. Raises
// EFCreateError "Cannot create file %s" when the file cannot be written and
// EInvalidOperation for a window that is not visible.
void Snapshot(HWND window, const String& fileName);
// The same for a control's window (created when it has none yet).
void Snapshot(TWinControl* control, const String& fileName);

// The colour of a point of a control's client area as the last painting of
// its top-level window left it (Snapshot or PaintWindowTree paint it).
COLORREF ClientPixel(TControl* control, TPoint clientPoint);

// Writes a rectangle of a surface as PNG, without painting. The picture
// names its writer ("Software" = "Moxlyr snapshot") in a text chunk.
void WritePng(const TSurfaceView& surface, const TRect& area, const String& fileName);

// True when the file is a PNG picture written by WritePng (or Snapshot), so
// a program can overwrite its own earlier picture and nothing else.
bool IsSnapshotFile(const String& fileName);

}  // namespace vcl::testing
