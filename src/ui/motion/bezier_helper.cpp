/*
 * Evaluates Bezier curves by nested linear interpolation: a quadratic blends two lines, a cubic
 * blends two quadratics, and a list of points is reduced the same way in a loop.
 * Get2PointByCubicBezier fits a given cubic between two new ends by scaling and turning its inner
 * points, and GetPosByCubicBezier samples the result. Nothing is kept between calls, so
 * GetPosByCubicBezier repeats the fit each time; for many samples of one curve, fit once and call
 * CubicBezier.
 */
#include "ui/motion/bezier_helper.h"

#include "base/error.h"
#include "platform/engine/math/quaternion.h"

namespace client {

using namespace OrvanEngine;

Vector3 BezierHelper::LineBezier(Vector3 a, Vector3 b, float factor) {
  return Vector3::LerpUnclamped(a, b, factor);
}

Vector3 BezierHelper::QuardaticBezier(Vector3 a, Vector3 b, Vector3 c, float factor) {
  return LineBezier(LineBezier(a, b, factor), LineBezier(b, c, factor), factor);
}

Vector3 BezierHelper::CubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float factor) {
  return LineBezier(QuardaticBezier(a, b, c, factor), QuardaticBezier(b, c, d, factor), factor);
}

Vector3 BezierHelper::LBezier(std::vector<Vector3> list, float factor) {
  // This also guards the loop start, since size() - 1 would wrap around for an empty list.
  if (list.size() < 2) base::Fail("A Bezier curve needs two points, but has {}", list.size());
  for (std::size_t count = list.size() - 1; count > 0; --count) {
    // Each pass turns count + 1 points into count, so three points become two and then one.
    // Overwriting in place works because list[i + 1] still holds the previous pass's value when
    // list[i] is computed, and the list is the method's own copy.
    for (std::size_t i = 0; i < count; ++i) list[i] = LineBezier(list[i], list[i + 1], factor);
  }
  return list.front();
}

Vector3 BezierHelper::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
  return center + Quaternion::AngleAxis(angle, axis) * (position - center);
}

void BezierHelper::Get2PointByCubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 from,
                                          Vector3 to, Vector3& b2, Vector3& c2) {
  // A closed curve has a chord of zero length, which would be a divisor below. Inner points at one
  // and two thirds make the cubic a straight line run at even speed.
  if (a == d) {
    b2 = LineBezier(from, to, 1.0f / 3);
    c2 = LineBezier(from, to, 2.0f / 3);
    return;
  }
  constexpr Vector3 kAxis = Vector3::get_back();
  const Vector3 old_chord = d - a;
  const Vector3 new_chord = to - from;
  const float scale = new_chord.get_magnitude() / old_chord.get_magnitude();
  // Angle has no sign, so the cross product supplies the direction of the turn about kAxis. With a
  // = (0,0), b = (0,1), d = (1,0) refitted from (0,0) to (0,2), the scale is 2 and the angle -90
  // about the back axis, which puts b2 at (-2,0): still left of the way ahead.
  const float angle = Vector3::Angle(old_chord, new_chord) *
                      Mathf::Sign(Vector3::Dot(kAxis, Vector3::Cross(old_chord, new_chord)));
  b2 = RotateRound(from + (b - a) * scale, from, kAxis, angle);
  c2 = RotateRound(from + (c - a) * scale, from, kAxis, angle);
}

Vector3 BezierHelper::GetPosByCubicBezier(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 from,
                                          Vector3 to, float factor) {
  Vector3 b2, c2;
  Get2PointByCubicBezier(a, b, c, d, from, to, b2, c2);
  return CubicBezier(from, b2, c2, to, factor);
}

}  // namespace client
