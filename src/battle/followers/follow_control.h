#pragma once

#include <string>

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// An effect that flies straight at a unit at a constant speed and is handed back to
/// `FollowFactory` when it arrives or the unit is gone. It aims `offset` above the unit.
class FollowControl final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::GameObject> target_;  ///< None while idle.
  float speed = 0;                          ///< World units a second.
  float offset = 0;
  std::string effectPath;  ///< Its pool.
  OrvanEngine::Vector3 pos;
  OrvanEngine::Vector3 dir;

  void DestorySelf();

  SK_HOST_SECTION;

  static constexpr float kArrivalSquared = 0.5f;

  /// One step toward the aim point at `speed` for `seconds`. It never overshoots: a step that
  /// would reach the point ends there and hands the follower back. False once handed back.
  template <class Self>
  static bool Home(Self& self, float speed, float seconds);

 private:
  void Update() override;
};

}  // namespace client
