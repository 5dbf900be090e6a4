#pragma once

#include <limits>
#include <vector>

#include "platform/engine/physics/collider.h"

namespace OrvanEngine {

/// Ray casts against the 3D colliders, as they stand at this moment. A mask has a bit for each
/// layer; without one, or without a distance, there is no limit.
class SK_STATIC Physics {
 public:
  static constexpr int AllLayers = -1;

  /// The nearest hit; of equals, that of the older collider. A miss leaves `hit` empty.
  static bool Raycast(Ray ray, RaycastHit& hit, float max_distance, int layer_mask);
  static bool Raycast(Ray ray, RaycastHit& hit, float max_distance) {
    return Raycast(ray, hit, max_distance, AllLayers);
  }
  static bool Raycast(Ray ray, RaycastHit& hit) { return Raycast(ray, hit, kUnlimited); }

  /// Every hit, in the same order: nearest first.
  static std::vector<RaycastHit> RaycastAll(Ray ray, float max_distance, int layer_mask);
  static std::vector<RaycastHit> RaycastAll(Ray ray) {
    return RaycastAll(ray, kUnlimited, AllLayers);
  }

 private:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
};

}  // namespace OrvanEngine
