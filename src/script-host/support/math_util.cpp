/*
 * Turns directions into headings, wraps and compares angles, and does small arithmetic on vectors,
 * random numbers and decimal texts. Both heading functions share one signed angle, and AdjustAngle
 * brings angles into a single turn. The only state changed here is the counter behind
 * GetRandomInt.
 */
#include "script-host/support/math_util.h"

#include <bit>
#include <cmath>

#include "base/error.h"
#include "base/portable_math.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

/// Rounding can leave a unit vector's x just beyond 1, where the arc cosine has no answer.
float SignedHeading(Vector3 v) {
  const float angle = base::portable::Acos(Mathf::Clamp(v.x, -1, 1)) * Mathf::Rad2Deg;
  // The arc cosine covers only 0 to 180, so the sign of z picks the half: (0, 0, -1) gives -90,
  // which Direct2Angle turns into 270.
  return v.z < 0 ? -angle : angle;
}

std::int64_t ParseOperand(const std::string& text) {
  const std::optional<std::int32_t> value = base::ParseInt32(text);
  if (!value) base::Fail("\"{}\" is no 32-bit integer", text);
  return *value;
}

}  // namespace

Quaternion MathUtil::VectorToQuat(Vector3 v) {
  return Quaternion::AngleAxis(SignedHeading(v), Vector3::get_forward());
}

float MathUtil::Direct2Angle(Vector3 v) { return AdjustAngle(SignedHeading(v)); }

float MathUtil::AdjustAngle(float angle) {
  float wrapped = std::fmod(angle, kFullTurn);
  if (wrapped < 0) wrapped += kFullTurn;
  // A tiny negative remainder plus 360 can round to exactly 360, which must come out as 0; NaN
  // fails both comparisons and does too.
  return wrapped > 0 && wrapped < kFullTurn ? wrapped : 0;
}

Quaternion MathUtil::Angle2Quat(float angle) {
  return Quaternion::AngleAxis(angle, Vector3::get_up());
}

float MathUtil::DistanceAngles(float a0, float a1) {
  const float distance = AdjustAngle(std::abs(a0 - a1));
  return distance < kHalfTurn ? distance : kFullTurn - distance;
}

int MathUtil::GetRotateAngle(float a0, float a1) {
  const bool direct = std::abs(a0 - a1) < kHalfTurn;
  // From 350 to 10 the gap is 340, so the short way crosses 0 and the plain order is reversed: -1.
  return direct == (a0 < a1) ? -1 : 1;
}

Vector3 MathUtil::VectorMul(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }

float MathUtil::SqrDistance(Vector3 p0, Vector3 p1, bool needY) {
  const Vector3 d = p0 - p1;
  return d.x * d.x + d.z * d.z + (needY ? d.y * d.y : 0);
}

int MathUtil::GetRandomInt(int m) {
  constexpr std::uint32_t kSeed = 131'498'273;
  constexpr int kRounds = 5;

  const float fraction = Time::get_time() - std::floor(Time::get_time());
  const auto salt = base::Truncate<std::uint32_t>(Time::get_deltaTime() * 1e6f + fraction * 1e4f);
  // The counter gives calls within one frame different seeds, since they share the same frame
  // times.
  std::uint32_t hash = kSeed + callRandomTimes++;
  for (int round = 0; round < kRounds; ++round) hash = salt ^ hash ^ std::rotl(hash, 5);
  if (m != 0) hash %= static_cast<std::uint32_t>(m);
  return static_cast<int>(hash + 1);
}

int MathUtil::CalculateReduceByString(const std::string& a, const std::string& b) {
  // The 64-bit difference cannot overflow; the cast wraps it, so -2147483648 less 1 gives
  // 2147483647.
  return static_cast<int>(ParseOperand(a) - ParseOperand(b));
}

std::string MathUtil::FloatToString(float num, float rate) {
  return base::FormatNumber(num / rate);
}

}  // namespace client
