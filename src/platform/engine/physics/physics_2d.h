#pragma once

#include "platform/engine/physics/collider_2d.h"

namespace OrvanEngine {

/// Where a 2D cast met a collider, in world space. It is empty when there is no collider.
struct SK_VALUE RaycastHit2D {
  Handle<Collider2D> collider;
  Vector2 centroid;  ///< The centre of the cast shape as it touches.
  Vector2 point;     ///< The collider's nearest point to that.
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  ///< Of the cast's length.

  Handle<Transform> get_transform() const;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Casts against the 2D colliders, as they stand at this moment. A mask has a bit for each layer.
class SK_STATIC Physics2D {
 public:
  /// Moves a box, turned `angle` degrees anticlockwise, and gives the first collider that it
  /// touches. One that it touches from the start is hit at distance 0.
  static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                              float distance, int layer_mask);

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layer_mask) {
    return BoxCast(origin, {}, 0, direction, distance, layer_mask);
  }
};

}  // namespace OrvanEngine
