// The designer interfaces of the IDE version the package is being built
// for, as the Delphi sources choose them with a conditional uses clause:
// DesignIntf and DesignEditors for IDE 6, DsgnIntf for IDE 5. The design
// units name them through the alias `ide`. MOXLYR_IDE (5 or 6) is set by
// the build of moxlyr_dt_c5 and moxlyr_dt_c6.
#pragma once

#if MOXLYR_IDE == 6
#include "vcl/design/DesignEditors.h"
#include "vcl/design/DesignIntf.h"
namespace moxlyr {
namespace ide = vcl::ide6;
}
#elif MOXLYR_IDE == 5
#include "vcl/design/DsgnIntf.h"
namespace moxlyr {
namespace ide = vcl::ide5;
}
#else
#error "MOXLYR_IDE must be 5 or 6: the design-time package is built for one IDE version"
#endif
