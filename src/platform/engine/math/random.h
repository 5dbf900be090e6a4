#pragma once

#include "platform/engine/math/vector2.h"

namespace OrvanEngine {

/// Random numbers for looks and sounds. Lock-step logic has its own, in the script VM.
class SK_STATIC Random {
 public:
  /// The same seed gives the same numbers. Without this call each run has its own.
  static void InitState(int seed);

  /// From `min` to `max`, in either order.
  static float Range(float min, float max);

  /// From `min` up to but not including `max`; `min` when they are equal.
  static int Range(int min, int max);

  /// In 0..1.
  static float get_value();

  static Vector2 get_insideUnitCircle();
  static Vector3 get_insideUnitSphere();

  /// A direction, every one as likely.
  static Vector3 get_onUnitSphere();
};

}  // namespace OrvanEngine
