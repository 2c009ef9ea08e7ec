// Pictures of forms for tests: the platform's snapshot writer, and the same
// for a control.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/win32/Snapshot.h"

namespace vcl::testing {

using vcl::IsSnapshotFile;
using vcl::Snapshot;
using vcl::WritePng;

// The picture of a control's window (created when it has none yet).
void Snapshot(TWinControl* control, const String& fileName);

}  // namespace vcl::testing
