/*
 * Pins down the conventions of the maths types with results worked out by hand: handedness, turn
 * order, clamping and the answers for degenerate input. The tests share only the three axis
 * constants and can run in any order.
 */
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/random.h"
#include "support/engine/engine_test.h"

namespace OrvanEngine {
namespace {

using test::IsNear;

constexpr Vector3 kRight = Vector3::get_right();
constexpr Vector3 kUp = Vector3::get_up();
constexpr Vector3 kForward = Vector3::get_forward();

TEST(Vector3, LerpClampsAndTinyVectorsHaveNoDirection) {
  EXPECT_EQ(Vector3::Lerp({}, kUp, 2), kUp);
  EXPECT_TRUE(Vector3(1e-6f, 0, 0).get_normalized().Equals(Vector3()));
  EXPECT_EQ(Vector3::Angle({}, kUp), 0);
}

TEST(Quaternion, IsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Quaternion::Euler(90, 0, 0) * kUp, IsNear(kForward));
  EXPECT_THAT(Quaternion::Euler(0, 0, 90) * kRight, IsNear(kUp));
  // Z takes right to up, X takes up to forward, Y takes forward back to right. In the opposite
  // order the vector would end at left.
  EXPECT_THAT(Quaternion::Euler(90, 90, 90) * kRight, IsNear(kRight));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
  // Angles read back from 0 up to 360, so -10 gives 350. With x at 90, y and z turn about the same
  // axis: only 40 - 10 = 30 can be recovered, and z reads 0.
  const std::pair<Vector3, Vector3> kCases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, 390}, {350, 340, 30}}, {{0, 360, 0}, {0, 0, 0}},
      {{90, 40, 10}, {90, 30, 0}},  {{180, 0, 0}, {0, 180, 180}},      {{-90, 15, 0}, {270, 15, 0}},
  };
  for (const auto& [set, read] : kCases) {
    EXPECT_THAT(Quaternion::Euler(set).get_eulerAngles(), IsNear(read, 0.01f));
  }
}

TEST(Quaternion, AimsEvenWithZeroAndOppositeVectors) {
  // The opposite of right has no single turning axis, since its cross product with right is zero.
  for (const Vector3 to : {kUp, kRight, -kRight, Vector3(1, 2, -3).get_normalized()}) {
    EXPECT_THAT(Quaternion::FromToRotation(kRight * 5, to) * kRight, IsNear(to));
    EXPECT_THAT(Quaternion::LookRotation(to) * kForward, IsNear(to));
  }
  EXPECT_THAT(Quaternion::LookRotation(-kForward) * kUp, IsNear(kUp));
  EXPECT_EQ(Quaternion::FromToRotation({}, kUp), Quaternion());
  EXPECT_EQ(Quaternion::LookRotation({}), Quaternion());
  // The short way from 350 to 30 is 40 degrees through zero, so halfway is 10, not 190.
  EXPECT_NEAR(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 30, 0), 0.5f)
                  .get_eulerAngles()
                  .y,
              10, 0.01f);
}

TEST(Matrix4x4, ScalesThenRotatesThenTranslates) {
  // Forward is scaled to (0, 0, 2), turned to (2, 0, 0), then moved to (3, 2, 3).
  const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
  EXPECT_THAT(matrix.MultiplyPoint(kForward), IsNear({3, 2, 3}));
  EXPECT_THAT(matrix.get_inverse().MultiplyPoint3x4({3, 2, 3}), IsNear(kForward));
  EXPECT_THAT(Bounds({}, {1, 1, 1}).Transformed(matrix).get_size(), IsNear({2, 1, 1}));
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).get_inverse(), Matrix4x4::get_zero());
}

TEST(Color, SurvivesHueSaturationAndValue) {
  for (const Color color : {Color(1, 0.5f, 0), Color(0.1f, 0.8f, 0.3f), Color(0.4f, 0.2f, 0.9f),
                            Color(0.9f, 0.1f, 0.5f), Color::get_gray(), Color::get_black()}) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(color, h, s, v);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), color) << color.ToString();
  }
  EXPECT_EQ(Color::HSVToRGB(1 / 3.0f, 1, 1), Color::get_green());
}

TEST(AnimationCurve, FollowsItsTangentsAndHoldsItsEnds) {
  // The slope from key 1 to key 3 is 4 / 2 = 2, equal to both tangents, so 1.5 gives 1. The
  // infinite tangent holds 4 until time 4.
  const AnimationCurve curve{{{1, 0, 0, 2}, {3, 4, 2, INFINITY}, {4, 9}}};
  const std::pair<float, float> kCases[] = {{-5, 0}, {1.5f, 1}, {3.9f, 4},
                                            {4, 9},  {50, 9},   {NAN, 0}};
  for (const auto& [time, value] : kCases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(Random, IntegerRangesLeaveOutTheirEnd) {
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert({Random::Range(1, 4), Random::Range(-1, -3)});
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 1, 2, 3));
  // The width of this range, 2^32 - 1, does not fit in an int.
  EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

}  // namespace
}  // namespace OrvanEngine
