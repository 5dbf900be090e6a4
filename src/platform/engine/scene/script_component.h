#pragma once

#include <vector>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/routine.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

/// The base of the client's components: a behaviour that can run routines.
///
/// Its routines go on while it is disabled, and end when its object is deactivated or either of
/// the two is destroyed. So a routine that is a member function may use `this` freely.
class ScriptComponent : public Behaviour {
 public:
  /// Does nothing for one that is empty or over.
  void StopCoroutine(const Ref<Coroutine>& coroutine);
  void StopAllCoroutines();

  SK_HOST_SECTION;

  /// Runs the routine up to its first wait at once. On an inactive object it logs an error and
  /// returns an empty reference instead.
  Ref<Coroutine> StartCoroutine(Routine routine);

  /// While it runs: before each camera draws a renderer of its object that the camera sees, and
  /// after the camera of its object has drawn.
  virtual void OnWillRenderObject() {}
  virtual void OnPostRender() {}

 private:
  void Reconcile() final;

  std::vector<Ref<Coroutine>> coroutines_;
};

}  // namespace OrvanEngine
