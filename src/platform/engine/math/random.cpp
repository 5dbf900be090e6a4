#include "platform/engine/math/random.h"

#include <cstdint>
#include <random>

namespace OrvanEngine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

/// A point within distance 1 of the origin, and within `depth` of the xy plane.
Vector3 InsideUnitBall(float depth) {
  for (;;) {
    const Vector3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                        Random::Range(-depth, depth)};
    if (point.get_sqrMagnitude() <= 1) return point;
  }
}

}  // namespace

void Random::InitState(int seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

float Random::Range(float min, float max) { return Mathf::LerpUnclamped(min, max, get_value()); }

int Random::Range(int min, int max) {
  const double fraction = static_cast<double>(Generator()()) / 0x1p32;
  return static_cast<int>(min + static_cast<std::int64_t>(fraction * (double{1} * max - min)));
}

float Random::get_value() { return static_cast<float>(Generator()() >> 8) / 0xFFFFFF; }

Vector2 Random::get_insideUnitCircle() { return InsideUnitBall(0); }

Vector3 Random::get_insideUnitSphere() { return InsideUnitBall(1); }

Vector3 Random::get_onUnitSphere() {
  // Points too near the centre have no direction worth trusting.
  constexpr float kShortest = 1e-4f;
  for (;;) {
    const Vector3 point = InsideUnitBall(1);
    if (point.get_sqrMagnitude() > kShortest) return point.get_normalized();
  }
}

}  // namespace OrvanEngine
