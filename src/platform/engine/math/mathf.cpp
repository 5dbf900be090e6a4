/*
 * Wraps, steps and compares floats where that takes more than one expression. PingPong and
 * DeltaAngle both build on Repeat.
 */
#include "platform/engine/math/mathf.h"

#include <algorithm>
#include <limits>

namespace OrvanEngine {

float Mathf::MoveTowards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + Sign(target - current) * max_delta;
}

float Mathf::Repeat(float value, float length) {
  // Floor rounds down, so negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  return std::isfinite(wrapped) ? Clamp(wrapped, 0, length) : 0;
}

float Mathf::PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float Mathf::DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 10 to 350 Repeat gives 340, which becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

bool Mathf::Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

}  // namespace OrvanEngine
