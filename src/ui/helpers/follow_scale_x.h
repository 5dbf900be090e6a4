#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

class UISprite;

/// Moves its local x scale towards that of a target, as the trailing part of a health bar does.
class FollowScaleX : public OrvanEngine::ScriptComponent {
 public:
  float FollowSpeed = 1;  ///< For each second of game time.
  Handle<OrvanEngine::Transform> Target;
  Handle<UISprite> SelfSpr;  ///< Marked changed while the two scales differ.

 private:
  void Update() override;
};

}  // namespace client
