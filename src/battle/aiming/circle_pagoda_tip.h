#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/script_component.h"

namespace OrvanEngine {
class CollectionSprite;
}

namespace client {

/// The range ring of a tower: a sprite that spans one world unit at scale 1, scaled to the
/// diameter and kept over the tower. The scripts create and feed it themselves.
class CirclePagodaTip final : public OrvanEngine::ScriptComponent {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  Handle<OrvanEngine::CollectionSprite> BackSpr;
  float mRadius = 0;

  /// Shows radius `r`.
  void SetUp(float r);
  /// Only `playerVisualPos`, the tower's drawn centre, is used; the other two match the aiming
  /// indicators' feed.
  void UpdateInfo(Vector3 playerVisualPos, Vector2 playerCorePos, Vector2 joyRaletivePos);
};

}  // namespace client
