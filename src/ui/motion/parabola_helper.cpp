/*
 * Offers two kinds of arc. Parabola adds a lift to a straight blend, while the
 * AccelerationParabola pair solves a throw under gravity: the first method yields a start velocity
 * and a total time, which the second needs together with the same start and gravity.
 */
#include "ui/motion/parabola_helper.h"

#include <algorithm>
#include <cmath>

namespace client {

using namespace OrvanEngine;

namespace {

float FallTime(float drop, float gravity) {
  // Solves drop = -gravity / 2 * t * t for t: a drop of 4.9 at -9.8 takes 1 second. The conditions
  // keep out a zero divisor and the root of a negative number.
  return drop > 0 && gravity < 0 ? std::sqrt(-2 / gravity * drop) : 0;
}

}  // namespace

Vector3 ParabolaHelper::Parabola(Vector3 from, Vector3 to, float height, float factor) {
  return Vector3::Lerp(from, to, factor) + Vector3(0, parabolaYOffset(height, factor));
}

Vector2 ParabolaHelper::Parabola(Vector2 from, Vector2 to, float height, float factor) {
  return Parabola(Vector3(from.x, from.y), Vector3(to.x, to.y), height, factor);
}

float ParabolaHelper::parabolaYOffset(float height, float factor) {
  // The factor term peaks at 0.25, hence the 4. A height of 2 gives 0 at either end, 1.5 at a
  // quarter and 2 in the middle.
  return 4 * height * (factor - factor * factor);
}

void ParabolaHelper::AccelerationParabolaGetVelocityStart(Vector3 from, Vector3 to, float height,
                                                          Vector3& velocityStart, float& totalTime,
                                                          float gravity) {
  const float top = std::max(from.y, to.y) + std::max(height, 0.0f);
  const float rise_time = FallTime(top - from.y, gravity);
  totalTime = rise_time + FallTime(top - to.y, gravity);
  velocityStart = totalTime > 0 ? (to - from) / totalTime : Vector3();
  // Replaces the average y speed from the division with the speed that gravity uses up exactly at
  // the peak. Level ends and a height of 4.9 at -9.8 give 1 second up, 2 in all and a y speed of
  // 9.8.
  velocityStart.y = -rise_time * gravity;
}

Vector3 ParabolaHelper::AccelerationParabolaGetPosition(Vector3 from, Vector3 velocityStart,
                                                        float totalTime, float factor,
                                                        float gravity) {
  if (factor == 0) return from;
  const float time = std::min(factor, 1.0f) * totalTime;
  return from + velocityStart * time + Vector3(0, gravity / 2 * time * time);
}

}  // namespace client
