#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// A backdrop that follows the main camera by a share of its movement, for parallax. What it moves
/// by is taken once, before its first frame.
class BackgroundControl final : public OrvanEngine::ScriptComponent {
 public:
  float speed = 0.8f;  ///< 0 stays put; 1 moves with the camera.
  OrvanEngine::Vector3 original_pos;
  Handle<OrvanEngine::Transform> scene_cneter;  ///< The scene's centre; by default its root's.
  OrvanEngine::Vector3 scene_center_pos;
  Handle<OrvanEngine::GameObject> cam;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace client
