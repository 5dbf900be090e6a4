#pragma once

#include "base/ref.h"

namespace OrvanEngine {

/// Work that takes several frames. A routine waits for it with `co_await`; others poll it.
class SK_NO_CONSTRUCTORS AsyncOperation : public HostObject {
 public:
  virtual bool get_isDone() const = 0;

  /// From 0 to 1.
  virtual float get_progress() const { return get_isDone() ? 1 : 0; }

  /// While this is false a scene load holds at 0.9. Other operations ignore it.
  bool get_allowSceneActivation() const { return allow_scene_activation_; }
  void set_allowSceneActivation(bool allow) { allow_scene_activation_ = allow; }

 private:
  bool allow_scene_activation_ = true;
};

}  // namespace OrvanEngine
