/*
 * Checks the helpers for colours, angles, rectangles and springs against worked values and at
 * their limits.
 */
#include "ui/common/vexa_math.h"

#include <climits>

#include <gmock/gmock.h>

namespace client {
namespace {

using namespace OrvanEngine;

TEST(VEXAMath, ReadsAndWritesColours) {
  // Three or four digits are doubled, a missing alpha becomes FF, and a text of another length
  // becomes white.
  const std::pair<const char*, const char*> kFilled[] = {
      {"#f80", "ff8800FF"},     {"f804", "ff880044"},  {"#12#3456", "123456FF"},
      {"12345678", "12345678"}, {"12345", "FFFFFFFF"}, {"", "FFFFFFFF"}};
  for (const auto& [text, filled] : kFilled) EXPECT_EQ(VEXAMath::FillingColorString(text), filled);

  EXPECT_EQ(VEXAMath::StringToColor("ff000033"), Color(1, 0, 0, 0.2f));
  for (const char* bad : {"gg0000", "-1234567", "红绿蓝", "        "}) {
    EXPECT_THROW(VEXAMath::StringToColor(bad), base::Error) << bad;
  }
  EXPECT_EQ(VEXAMath::ColorToInt({1, 0.5f, 0, 1}), static_cast<int>(0xFF8000FF));
  EXPECT_EQ(VEXAMath::IntToBinary(5, 10), "00 00000101");
}

TEST(VEXAMath, WrapsAnyAngleOrIndexAtOnce) {
  const std::pair<float, float> kAngles[] = {
      {540, 180}, {-540, -180}, {-190, 170}, {3.6e9f, 0}, {INFINITY, 0}};
  for (const auto& [angle, wrapped] : kAngles) EXPECT_EQ(VEXAMath::WrapAngle(angle), wrapped);
  // The way from 10 to 340 is 330, or -30 when wrapped, so the step of 5 goes down.
  EXPECT_EQ(VEXAMath::RotateTowards(10, 340, 5), 5);
  EXPECT_EQ(VEXAMath::RepeatIndex(-1, 4), 3);
  // 2^31 leaves 2 when divided by 3, so the index is 3 - 2 = 1.
  EXPECT_EQ(VEXAMath::RepeatIndex(INT_MIN, 3), 1);
  EXPECT_EQ(VEXAMath::RepeatIndex(5, 0), 0);
}

TEST(VEXAMath, ConvertsConstrainsAndIntersectsRectangles) {
  const Rect uv = VEXAMath::ConvertToTexCoords({16, 0, 32, 8}, 64, 32);
  EXPECT_EQ(uv, Rect(0.25f, 0.75f, 0.5f, 0.25f));
  // The edges are rounded, not the width: 2.5 goes to 2 and 7.5 to 8, which leaves 6.
  EXPECT_EQ(VEXAMath::ConvertToPixels(uv, 10, 10, true), Rect(2, 0, 6, 2));

  // Narrower than the area, so moved into it; taller, so moved until it leaves no gap.
  EXPECT_EQ(VEXAMath::ConstrainRect({8, 3}, {12, 33}, {0, 0}, {10, 10}), Vector2(-2, -3));

  // A centre, then the extent along y, then that along x. Here -50 to 50 and 0 to 100 share 0 to
  // 50.
  EXPECT_EQ(VEXAMath::OccurClipRange({0, 0, 10, 100}, {50, 0, 20, 100}), Vector4(25, 0, 10, 50));
  // Ranges that just touch give an extent of zero, not an empty result.
  EXPECT_EQ(VEXAMath::OccurClipRange({0, 0, 2, 2}, {2, 0, 2, 2}), Vector4(1, 0, 2, 0));
  EXPECT_EQ(VEXAMath::OccurClipRange({0, 0, 2, 2}, {3, 0, 2, 2}), Vector4());
  EXPECT_TRUE(VEXAMath::ClipRectangle({0, 0}, {1, 1}, {0, 2}, {1, 3}).is_null());
}

TEST(VEXAMath, SpringsAgreeWithSteppingEachMillisecond) {
  float position = 2, velocity = 10, travel = 0;
  for (int step = 0; step < 33; ++step) {
    position += (12 - position) * 0.009f;
    travel += velocity * 0.06f;
    velocity *= 0.991f;
  }
  EXPECT_NEAR(VEXAMath::SpringLerp(2, 12, 9, 0.033f), position, 1e-4);
  float damped = 10;
  // Returns the distance travelled and leaves the slowed velocity in its first argument.
  EXPECT_NEAR(VEXAMath::SpringDampen(damped, 9, 0.033f), travel, 1e-4);
  EXPECT_NEAR(damped, velocity, 1e-4);

  // Less than half a millisecond rounds to no step at all.
  EXPECT_EQ(VEXAMath::SpringLerp(9, 0.0004f), 0);
  EXPECT_EQ(VEXAMath::SpringLerp(9, INFINITY), 1);
  damped = 1;
  // Without damping, 100 steps of 0.06 make 6.
  EXPECT_FLOAT_EQ(VEXAMath::SpringDampen(damped, 0, 0.1f), 6);
}

}  // namespace
}  // namespace client
