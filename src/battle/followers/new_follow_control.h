#pragma once

#include <string>

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// An effect in two phases: it flies off in a random direction for `t1` seconds, at the speed of
/// `speedCurve1`, and then homes in on its unit at the rising speed of `speedCurve2`, until it
/// arrives and is handed back to `NewFollowFactory`. `t1` is the last key of `speedCurve1`.
class NewFollowControl final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> target_;
  OrvanEngine::AnimationCurve speedCurve1 = OrvanEngine::AnimationCurve::Linear(0, 15, 0.5f, 15);
  OrvanEngine::AnimationCurve speedCurve2 = OrvanEngine::AnimationCurve::Linear(0, 25, 1, 55);
  float speed1 = 2;
  float t1 = 1;  ///< Seconds; an empty outward curve makes it 0.
  float speed2 = 10;
  float offset = 0;
  std::string effectPath;
  int ObjRef = -1;  ///< The unit's script object, for the scripts.
  OrvanEngine::Vector3 pos;
  OrvanEngine::Vector3 dir;
  OrvanEngine::Vector3 randomDir;
  float lifeTime = 0;

  /// Starts the flight from where it stands.
  void Play();
  void DestorySelf();

 protected:
  void Start() override;

 private:
  void Update() override;
};

}  // namespace client
