#pragma once

#include <vector>

#include "platform/engine/math/vector3.h"

namespace client {

/// Points on Bezier curves. A factor beyond 0..1 continues the curve.
class SK_STATIC BezierHelper {
 public:
  using Vector3 = OrvanEngine::Vector3;

  static Vector3 LineBezier(Vector3 a, Vector3 b, float factor);
  static Vector3 QuardaticBezier(Vector3 a, Vector3 b, Vector3 c, float factor);
  static Vector3 CubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float factor);
  /// Throws for fewer than two control points.
  static Vector3 LBezier(std::vector<Vector3> list, float factor);

  /// The angle is in degrees.
  static Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle);

  /// The inner control points of the curve a-b-c-d, once that is scaled and turned in the plane to
  /// run between `from` and `to`. A closed curve has no such image, and gives the straight way.
  static void Get2PointByCubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 from,
                                     Vector3 to, Vector3& b2, Vector3& c2);
  static void GetPointByCubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 from,
                                    Vector3 to, Vector3& b2, Vector3& c2) {
    Get2PointByCubicBezier(a, b, c, d, from, to, b2, c2);
  }
  /// A point on that image.
  static Vector3 GetPosByCubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 from,
                                     Vector3 to, float factor);
};

}  // namespace client
