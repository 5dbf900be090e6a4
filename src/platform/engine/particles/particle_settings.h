#pragma once

#include <vector>

#include "platform/engine/math/color.h"

namespace OrvanEngine {

/// A value that each particle draws anew, evenly from `min` to `max`.
struct SK_VALUE ParticleRange {
  float min = 0;
  float max = 0;

  bool get_isConstant() const { return min == max; }
  float Pick() const;
};

/// Particles that leave at once, `time` seconds into each cycle.
struct SK_VALUE ParticleBurst {
  float time = 0;
  int count = 0;
};

struct SK_VALUE GradientKey {
  float time = 0;
  Color color;
};

/// Blends evenly from key to key, and holds the colour of each end beyond it.
struct SK_VALUE Gradient {
  std::vector<GradientKey> keys;  ///< In order of time.

  /// White when there are no keys.
  Color Evaluate(float time) const;
};

}  // namespace OrvanEngine
