/*
 * Builds, blends and reads back rotations, with glm doing the quaternion products and matrix
 * conversions. Euler and the LookRotation fallback go through the axis-based builders, which
 * normalise their vectors first. RotateTowards measures with Angle and then hands a fraction of
 * the turn to Slerp. Sines, cosines and arc functions come from base::portable.
 */
#include "platform/engine/math/quaternion.h"

#include <limits>

#include "base/portable_math.h"
#include "platform/engine/math/backend/glm_bridge.h"

namespace OrvanEngine {
namespace {

namespace portable = base::portable;

/// An angle in radians as degrees from 0 up to 360. Rounding noise below 0 reads as 0.
float ToFullTurn(double radians) {
  constexpr double kNoise = 1e-4;
  const double degrees = radians * 180 / std::numbers::pi;
  // Without this, -0.00001 would gain 360 and round to 360 as a float, outside the promised range.
  if (std::abs(degrees) < kNoise) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

// An exact test is enough, because normalising sets a too short vector to exactly zero.
bool HasNoDirection(Vector3 normalized) { return normalized.get_sqrMagnitude() == 0; }

}  // namespace

Quaternion Quaternion::Euler(float about_x, float about_y, float about_z) {
  // The rightmost factor acts first. get_eulerAngles undoes this very order, so the two must
  // change together.
  return AngleAxis(about_y, Vector3::get_up()) * AngleAxis(about_x, Vector3::get_right()) *
         AngleAxis(about_z, Vector3::get_forward());
}

Vector3 Quaternion::get_eulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
  // glm indexes column first. The third column is (sin y cos x, -sin x, cos y cos x), so its x and
  // z give cos x without a sign. X therefore reads back within 90 degrees of level: Euler(120, 0,
  // 0) returns as (60, 180, 180).
  const double sin_x = -m[2][1];
  const double cos_x = portable::Hypot(m[2][0], m[2][2]);

  // Looking straight up or down, Y and Z turn about one axis; Y gets all of it.
  constexpr double kGimbalLock = 1e-5;
  if (cos_x < kGimbalLock) {
    // At X = 90 only Y - Z can be told, so Euler(90, 30, 10) reads back as (90, 20, 0).
    return {sin_x > 0 ? 90.0f : 270.0f, ToFullTurn(portable::Atan2(-m[0][2], m[0][0])), 0};
  }
  return {ToFullTurn(portable::Atan2(sin_x, cos_x)), ToFullTurn(portable::Atan2(m[2][0], m[2][2])),
          ToFullTurn(portable::Atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  axis.Normalize();
  if (HasNoDirection(axis)) return {};
  // A quaternion holds half the angle: 90 degrees about up is (0, 0.707, 0, 0.707).
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const Vector3 turn = axis * portable::Sin(half);
  return {turn.x, turn.y, turn.z, portable::Cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from.Normalize();
  to.Normalize();
  if (HasNoDirection(from) || HasNoDirection(to)) return {};
  return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));  // Picks an axis when they are opposite.
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward.Normalize();
  const Vector3 right = Vector3::Cross(up.get_normalized(), forward).get_normalized();
  // There is no right axis when forward runs along up or either is too short. The roll is then
  // left to the shortest turn from +z.
  if (HasNoDirection(right)) return FromToRotation(Vector3::get_forward(), forward);
  // The columns are where x, y and z end up. Up is computed anew, since the one passed in need not
  // be perpendicular to forward.
  return FromGlm(glm::quat_cast(
      glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::get_normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = Inverse(a) * b;
  // q and -q are the same rotation, so dropping the sign of w keeps the angle within 0..180.
  return 2 * portable::Atan2(std::hypot(turn.x, turn.y, turn.z), std::abs(turn.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // Negating b's weight when the dot product is negative takes the nearer of b and -b. The mix is
  // shorter than 1, hence the normalising.
  return FromGlm(glm::normalize(ToGlm(a) * (1 - t) + ToGlm(b) * (Dot(a, b) < 0 ? -t : t)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  const glm::quat from = ToGlm(a);
  glm::quat to = ToGlm(b);
  float cos_turn = glm::dot(from, to);
  if (cos_turn < 0) {  // The short way round.
    to = -to;
    cos_turn = -cos_turn;
  }
  // Nearly the same rotation: the sine below would be nearly 0.
  if (cos_turn > 1 - std::numeric_limits<float>::epsilon()) {
    return FromGlm(glm::normalize(from * (1 - t) + to * t));
  }
  // This is the angle between the quaternions, half the turn itself: 45 degrees for a turn of 90.
  const float turn = portable::Acos(cos_turn);
  return FromGlm(glm::normalize(
      (from * portable::Sin((1 - t) * turn) + to * portable::Sin(t * turn)) / portable::Sin(turn)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float max_angle) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a maximum of 30, t is 1/3. Slerp clamps t, so a larger maximum stops
  // at the target. The test for 0 avoids dividing by it.
  return angle == 0 ? to : Slerp(from, to, max_angle / angle);
}

Quaternion Quaternion::operator*(Quaternion b) const { return FromGlm(ToGlm(*this) * ToGlm(b)); }

Vector3 Quaternion::operator*(Vector3 v) const { return FromGlm(ToGlm(*this) * ToGlm(v)); }

}  // namespace OrvanEngine
