/*
 * Evaluates a gradient by running one key search twice, first over the colour keys and then over
 * the alpha keys. The second result replaces whatever alpha the blended colour carried. The search
 * takes the keys in ascending time and does not sort them.
 */
#include "platform/engine/math/gradient.h"

#include <algorithm>

#include "platform/engine/math/mathf.h"

namespace OrvanEngine {
namespace {

/// The value at the time of keys that have `time` and whose value `Blend` mixes.
template <class Key, class Value, class Blend>
Value Sample(const std::vector<Key>& keys, float time, Value none, Value (*value)(const Key&),
             Blend blend) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key at or after the time, so keys[i - 1] lies before it. With keys at 0.2
    // and 0.6, time 0.3 gives t = 0.25.
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
    return blend(value(keys[i - 1]), value(keys[i]), t);
  }
  return value(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  Color color = Sample<GradientColorKey, Color>(
      colorKeys, time, Color(1, 1, 1, 1), [](const GradientColorKey& key) { return key.color; },
      [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
  color.a = Sample<GradientAlphaKey, float>(
      alphaKeys, time, 1.f, [](const GradientAlphaKey& key) { return key.alpha; },
      [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
  return color;
}

}  // namespace OrvanEngine
