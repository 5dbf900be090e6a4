#pragma once

#include "platform/engine/math/vector2.h"

namespace client {

/// Points on arcs, with y up.
class SK_STATIC ParabolaHelper {
 public:
  using Vector2 = OrvanEngine::Vector2;
  using Vector3 = OrvanEngine::Vector3;

  /// The straight way, lifted by `height` in its middle. Beyond 0..1 only the lift goes on.
  static Vector3 Parabola(Vector3 from, Vector3 to, float height, float factor);
  static Vector2 Parabola(Vector2 from, Vector2 to, float height, float factor);
  static float parabolaYOffset(float height, float factor);

  /// The throw that peaks `height` above the higher end, under a negative gravity. One that takes
  /// no time, as a flat one does, has no velocity.
  static void AccelerationParabolaGetVelocityStart(Vector3 from, Vector3 to, float height,
                                                   Vector3& velocityStart, float& totalTime,
                                                   float gravity);
  /// Where that throw is after a part of its time; it stays where it lands.
  static Vector3 AccelerationParabolaGetPosition(Vector3 from, Vector3 velocityStart,
                                                 float totalTime, float factor, float gravity);
};

}  // namespace client
