#pragma once

#include "app/options.h"

namespace client {

/// Plays the package's game until it quits, the window is closed, or SIGINT or SIGTERM arrives, and
/// shuts down in order. Returns the exit status. Throws an Error of one line when it cannot start.
int Run(const Options& options);

}  // namespace client
