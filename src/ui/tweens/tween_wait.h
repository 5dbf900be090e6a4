#pragma once

#include "base/delegate.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Calls back once, after some seconds of game time, and then destroys itself. That also ends any
/// other wait on the same object.
class TweenWait : public OrvanEngine::ScriptComponent {
 public:
  /// The callback may be empty.
  static Handle<TweenWait> Begin(OrvanEngine::GameObject& go, Delegate<void()> callback,
                                 float duration);
  void BeginStartCoroutine(Delegate<void()> callback, float duration);

 private:
  OrvanEngine::Routine Wait(Delegate<void()> callback, float duration);
};

}  // namespace client
