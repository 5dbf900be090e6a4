#include "app/wiring.h"

#include <utility>

namespace client {

void WireSubsystems() {
  static bool wired = false;
  if (std::exchange(wired, true)) return;
}

}  // namespace client
