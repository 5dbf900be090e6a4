/*
 * Holds the Vector3 operations that need a square root, an arc cosine or an indexed component.
 * Those that divide by a length first rule out one near zero.
 */
#include "platform/engine/math/vector3.h"

#include <algorithm>

#include "base/error.h"
#include "base/portable_math.h"

namespace OrvanEngine {
namespace {

// The order fixes what an index means: 0 is x, 1 is y, 2 is z.
constexpr float Vector3::*kComponents[] = {&Vector3::x, &Vector3::y, &Vector3::z};

}  // namespace

float Vector3::get_Item(int index) const { return this->*base::At(kComponents, index); }

void Vector3::set_Item(int index, float value) { this->*base::At(kComponents, index) = value; }

Vector3 Vector3::get_normalized() const {
  const float length = get_magnitude();
  return length > kVectorTolerance ? *this / length : Vector3();
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float lengths = std::sqrt(from.get_sqrMagnitude() * to.get_sqrMagnitude());
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where the arc cosine has no value.
  return base::portable::Acos(Mathf::Clamp(Dot(from, to) / lengths, -1, 1)) * Mathf::Rad2Deg;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float max_distance) {
  const float distance = Distance(current, target);
  if (distance <= max_distance || distance == 0) return target;
  // With 10 to go and a maximum of 3, t is 0.3. A negative maximum gives a negative t and moves
  // away from the target.
  return LerpUnclamped(current, target, max_distance / distance);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float max_length) {
  return v.get_sqrMagnitude() > max_length * max_length ? v.get_normalized() * max_length : v;
}

}  // namespace OrvanEngine
