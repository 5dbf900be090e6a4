#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The arrow under the hero that shows which way the move stick points. It is shown while the
/// stick is off its rest, and turns from straight up, counter-clockwise positive.
class MoveDirTip final : public OrvanEngine::ScriptComponent {
 public:
  Handle<OrvanEngine::Transform> DirNode;     ///< What turns.
  Handle<OrvanEngine::Transform> DirSprTran;  ///< The arrow's sprite, under `DirNode`.
  OrvanEngine::Vector2 mDir{0, 1};
  float mOffsetX = 0;
  float mOffsetY = 0;

  /// The offsets from the hero, and how far above `DirNode` the arrow sits.
  void SetUp(float offsetX, float offsetY, float dirSprHeight);
  void UpdateInfo(OrvanEngine::Vector3 playerVisualPos, OrvanEngine::Vector2 dir);
};

}  // namespace client
