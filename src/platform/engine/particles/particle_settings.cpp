/*
 * Draws a particle's start value from a range and blends a gradient's colour at a given time.
 */
#include "platform/engine/particles/particle_settings.h"

#include <algorithm>

#include "platform/engine/math/random.h"

namespace OrvanEngine {

float ParticleRange::Pick() const { return get_isConstant() ? min : Random::Range(min, max); }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::get_white();
  // With keys at 0 and 0.5, a time of 0.25 finds the second key and blends halfway from the first.
  const auto next =
      std::ranges::find_if(keys, [&](const GradientKey& key) { return key.time > time; });
  if (next == keys.begin()) return next->color;
  if (next == keys.end()) return keys.back().color;
  const GradientKey& last = *std::prev(next);
  return Color::Lerp(last.color, next->color, Mathf::InverseLerp(last.time, next->time, time));
}

}  // namespace OrvanEngine
