/*
 * Checks small numeric and geometric helpers at their edges, and a queue shared by two threads.
 * The helper cases are independent calls with known results. In the queue case a producer thread
 * pushes while the test thread calls Switch to take over what has arrived and then pops it.
 */
#include <cmath>
#include <numeric>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "script-host/support/bit_utils.h"
#include "script-host/support/ex_rect.h"
#include "script-host/support/math_util.h"
#include "script-host/support/switch_queue.h"

namespace client {
namespace {

TEST(MathUtil, WrapsEveryAngle) {
  // In float, -1e-6 + 360 rounds to 360 itself, which has to fold to 0. 2^100 divided by 360
  // leaves exactly 16, and angles that are not finite give 0.
  for (const auto& [angle, wrapped] : {std::pair{-30.0f, 330.0f},
                                       {720, 0},
                                       {-1e-6f, 0},
                                       {0x1p100f, 16},
                                       {INFINITY, 0},
                                       {NAN, 0}}) {
    EXPECT_EQ(MathUtil::AdjustAngle(angle), wrapped) << angle;
  }
  EXPECT_EQ(MathUtil::DistanceAngles(350, 10), 20);
  EXPECT_EQ(MathUtil::DistanceAngles(10, 730), 0);
  EXPECT_EQ(MathUtil::DistanceAngles(-INFINITY, 1), 0);
  EXPECT_FLOAT_EQ(MathUtil::Direct2Angle({0, 0, -1}), 270);
  EXPECT_FLOAT_EQ(MathUtil::Direct2Angle({-1.000001f, 0, 0}), 180);
}

TEST(MathUtil, TurnsTheShortWay) {
  EXPECT_EQ(MathUtil::GetRotateAngle(10, 20), -1);
  EXPECT_EQ(MathUtil::GetRotateAngle(20, 10), 1);
  EXPECT_EQ(MathUtil::GetRotateAngle(350, 10), -1);
  EXPECT_EQ(MathUtil::GetRotateAngle(10, 350), 1);
}

TEST(MathUtil, RollsEveryFaceWithinOneFrame) {
  std::set<int> faces;
  for (int i = 0; i < 200; ++i) faces.insert(MathUtil::GetRandomInt(6));
  EXPECT_THAT(faces, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(BitUtils, WrapsPositions) {
  // Positions count modulo 32: -1 is bit 31 and 33 is bit 1, so 7 with bit 33 cleared is 5.
  EXPECT_TRUE(BitUtils::isSet(BitUtils::Set(0, 31), -1));
  EXPECT_EQ(BitUtils::Set(0, 33), 2);
  EXPECT_EQ(BitUtils::Clear(7, 33), 5);
}

TEST(ExRect, IntersectsByAreaWhateverTheSigns) {
  EXPECT_FALSE(ExRect::Intersect({0, 0, 1, 1}, {1, 0, 1, 1}));
  // A negative size extends backwards: these span x from 1 to 2 and from 0.5 to 1.5. The pair
  // above shares an edge but no area.
  EXPECT_TRUE(ExRect::Intersect({2, 0, -1, 1}, {0.5f, 1, 1, -1}));
}

TEST(SwitchQueue, HandsOverInOrder) {
  std::vector<int> sent(5000);
  std::iota(sent.begin(), sent.end(), 0);
  SwitchQueue<int> queue(16);
  // Declared after the vector and the queue, so it joins before they are destroyed.
  const std::jthread producer([&] {
    for (const int item : sent) queue.Push(item);
  });

  std::vector<int> received;
  while (received.size() < sent.size()) {
    queue.Switch();
    while (!queue.Empty()) received.push_back(queue.Pop());
  }
  EXPECT_EQ(received, sent);
  EXPECT_THROW(queue.Pop(), base::Error);
}

}  // namespace
}  // namespace client
