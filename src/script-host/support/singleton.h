#pragma once

#include "base/immortal.h"
#include "base/ref.h"

namespace client {

/// The base of a service of which there is one: `class Mixer : public Singleton<Mixer>`.
///
/// The first use makes it, and it lasts to the end of the process. Main thread only.
template <class T>
class Singleton : public HostObject {
 public:
  static Ref<T> get_Instance() { return &Instance(); }

  SK_HOST_SECTION;

  static T& Instance() {
    Ref<T>& instance = base::Immortal<Holder>().instance;
    if (!instance) instance = MakeRef<T>();
    return *instance;
  }

  /// For tests: the next use makes a new one.
  static void ForgetInstance() { base::Immortal<Holder>().instance = nullptr; }

 private:
  struct Holder {
    Ref<T> instance;
  };
};

}  // namespace client
