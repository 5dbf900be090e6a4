#pragma once

#include <optional>

#include "platform/engine/math/ray.h"

namespace client {

/// The plane along which the drag controls follow a finger: through `point`, facing `normal`.
struct DragPlane {
  OrvanEngine::Vector3 normal = {0, 0, -1};
  OrvanEngine::Vector3 point;

  /// Where the ray meets the plane ahead of its origin; none when it runs parallel or away.
  std::optional<OrvanEngine::Vector3> Hit(const OrvanEngine::Ray& ray) const {
    constexpr float kParallel = 1e-6f;
    const float across = OrvanEngine::Vector3::Dot(normal, ray.direction);
    if (std::abs(across) < kParallel) return std::nullopt;
    const float distance = OrvanEngine::Vector3::Dot(normal, point - ray.origin) / across;
    if (distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
  }
};

}  // namespace client
