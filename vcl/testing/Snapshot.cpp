#include "vcl/testing/Snapshot.h"

namespace vcl::testing {

void Snapshot(TWinControl* control, const String& fileName)
{
    if (!control)
        throw EInvalidOperation("Snapshot needs a control");
    vcl::Snapshot(control->GetHandle(), fileName);
}

}  // namespace vcl::testing
