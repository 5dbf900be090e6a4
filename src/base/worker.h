#pragma once

#include <functional>
#include <stop_token>

namespace base {

/// Runs the work on a thread of its own, and returns the way to ask it to stop. Nobody needs to
/// wait for it, so it must own what it touches, and touch no HostObject. An exception that escapes
/// it is logged.
std::stop_source StartWorker(std::function<void(std::stop_token)> work);

/// Asks every worker to stop, and waits until they have. This also happens at exit.
void StopWorkers();

}  // namespace base
