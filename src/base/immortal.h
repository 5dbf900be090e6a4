#pragma once

namespace base {

/// The process's one `T`, made on first use and never destroyed, so that it still serves the
/// destructors of other statics.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace base
