#pragma once

#include <vector>

#include "base/handle.h"

namespace client {

/// Calls `act` on each part of an effect's authored list that still exists: authored lists may
/// have empty entries, and parts may have been destroyed.
template <class T, class F>
void ForEachPart(const std::vector<Handle<T>>& parts, F&& act) {
  for (const Handle<T>& part : parts) {
    if (part) act(*part);
  }
}

}  // namespace client
