/*
 * Evaluates curves of keyframes by cubic interpolation and builds simple ones. Evaluate deals with
 * the ends, then gives the two keys around the time to Hermite; AddKey keeps the time order which
 * that search needs.
 */
#include "platform/engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace OrvanEngine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  // An infinite tangent holds the first value until the next key. The negated test also catches a
  // NaN span.
  if (!(span > 0) || !std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
    return from.value;
  }
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // From 0 to 10 over a span of 2 with both slopes 5, t = 0.25 gives 1.5625 + 0.9375 = 2.5, a
  // straight line.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float start_time, float start_value, float end_time,
                                      float end_value) {
  const float span = end_time - start_time;
  const float slope = span != 0 ? (end_value - start_value) / span : 0;
  return {{{start_time, start_value, 0, slope}, {end_time, end_value, slope, 0}}};
}

AnimationCurve AnimationCurve::EaseInOut(float start_time, float start_value, float end_time,
                                         float end_value) {
  return {{{start_time, start_value}, {end_time, end_value}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Negated so that NaN ends here. Past both tests there are at least two keys.
  if (!(time > keys.front().time)) return keys.front().value;
  if (!(time < keys.back().time)) return keys.back().value;

  // Searching between the ends finds two neighbours even among keys that are out of order.
  const auto next =
      std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Keyframe::time);
  return Hermite(next[-1], *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
  if (place != keys.end() && place->time == key.time) return -1;
  // Taken before the insert, which invalidates place.
  const int index = static_cast<int>(place - keys.begin());
  keys.insert(place, key);
  return index;
}

}  // namespace OrvanEngine
