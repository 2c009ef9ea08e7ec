// The moxlyr-stats command: reads the rows the options name and writes the
// reports they ask for.
#pragma once

#include <ostream>

namespace moxlyr::stats {

// The reports on Out; progress (to a terminal only) and errors on Err.
// Returns 0 on success, 2 for bad input (with a one-line message).
int Run(int argc, char** argv, std::ostream& Out, std::ostream& Err, bool ErrIsTerminal);

}  // namespace moxlyr::stats
