#pragma once

#include "platform/engine/scene/script_component.h"

// Components that take their object away after a while of game time. Deactivating the object calls
// that off.
//
// With `isParticle` the while is as long as the object's particle system plays, provided that its
// particles all live equally long. Otherwise it is `waitTime` seconds, provided that is above 0.

namespace client {

/// Destroys its object; the while counts from its first frame. Disabling it destroys the object
/// too or, with `isParticle`, deactivates the children.
class AutoDestroy : public OrvanEngine::ScriptComponent {
 public:
  bool isParticle = false;
  float waitTime = -1;

  void WaitToDestroyThis(float second) { StartCoroutine(WaitToDestroy(second)); }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  OrvanEngine::Routine WaitToDestroy(float second);
};

/// Deactivates its object; the while counts from each time that it is enabled.
class AutoDisable : public OrvanEngine::ScriptComponent {
 public:
  bool isParticle = false;
  float waitTime = -1;

  void WaitToDisableThis(float second) { StartCoroutine(WaitToDisable(second)); }

 protected:
  void OnEnable() override;

 private:
  OrvanEngine::Routine WaitToDisable(float second);
};

}  // namespace client
