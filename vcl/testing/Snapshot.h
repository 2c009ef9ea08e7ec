// Pictures of forms for tests: the platform's snapshot writer, the same for
// a control, and the colour of one point of a control.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/win32/Snapshot.h"

namespace vcl::testing {

using vcl::IsSnapshotFile;
using vcl::Snapshot;
using vcl::WritePng;

// The picture of a control's window (created when it has none yet).
void Snapshot(TWinControl* control, const String& fileName);

// The colour of a point of a control's client area as the last painting of
// its top-level window left it (Snapshot or PaintWindowTree paint it).
COLORREF ClientPixel(TControl* control, TPoint clientPoint);

}  // namespace vcl::testing
