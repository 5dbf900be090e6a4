#pragma once

#include "platform/engine/math/rect.h"

namespace client {

/// For rectangles whose width or height may be negative.
class SK_STATIC ExRect {
 public:
  /// Rectangles that only touch do not intersect.
  static bool Intersect(OrvanEngine::Rect a, OrvanEngine::Rect b) {
    FlipNegative(a);
    FlipNegative(b);
    return a.Overlaps(b);
  }

  /// Describes the same area from its least corner.
  static void FlipNegative(OrvanEngine::Rect& rect) {
    if (rect.width < 0) rect = {rect.get_xMax(), rect.y, -rect.width, rect.height};
    if (rect.height < 0) rect = {rect.x, rect.get_yMax(), rect.width, -rect.height};
  }
};

}  // namespace client
