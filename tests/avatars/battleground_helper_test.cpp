#include "avatars/developer/battleground_helper.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "support/engine/engine_test.h"

namespace client {
namespace {

using OrvanEngine::Vector3;
using test::IsNear;
using testing::ElementsAre;

// Lanes up the left at x -5, across the top at y 10, and down the right at x 5.
const std::vector<Vector3> kLanes = {{-5, -10, 0}, {-5, 10, 0}, {5, 10, 0}, {5, -10, 0}};

TEST(BattlegroundHelperTest, FindsTheLaneOfAPointAndLane0ForOneInNone) {
  const struct {
    float x, y;
    int lane;
  } cases[] = {{-5, 0, 0}, {0, 10, 1}, {5, 0, 2}, {-4, 9, 0}, {0, -20, 0}, {-3, 9.5f, 1}};
  for (const auto& [x, y, lane] : cases) {
    EXPECT_EQ(BattlegroundHelper::GetLineIndex(x, y, kLanes), lane) << x << " " << y;
  }
  EXPECT_THROW(BattlegroundHelper::GetLineIndex(0, 0, {{0, 0, 0}}), base::Error);
}

TEST(BattlegroundHelperTest, SpreadsPointsEvenlyAndTurnsTheCorners) {
  const std::vector<Vector3> left = BattlegroundHelper::RandomPoints(-5, 0, kLanes, 10, 20);
  ASSERT_EQ(left.size(), 10);
  EXPECT_THAT(left[0], IsNear({-5, -9, 0}));  // 1 after the span's start, and then 2 apart.
  EXPECT_THAT(left[1], IsNear({-5, -7, 0}));
  EXPECT_THAT(left[9], IsNear({-5, 9, 0}));

  const std::vector<Vector3> top = BattlegroundHelper::RandomPoints(-2, 10, kLanes, 10, 20);
  EXPECT_THAT(top[0], IsNear({-5, 4, 0}));  // Down the left lane from the corner.
  EXPECT_THAT(top[4], IsNear({-3, 10, 0}));
  EXPECT_THAT(top[9], IsNear({5, 8, 0}));  // And down the right one.

  EXPECT_THAT(BattlegroundHelper::RandomPoints(5, 5, kLanes, 2, 30),
              ElementsAre(IsNear({5, -2.5f, 0}), IsNear({2.5f, 10, 0})));  // Into the top lane.
  EXPECT_THAT(BattlegroundHelper::RandomPoints(5, -8, kLanes, 4, 20)[0], IsNear({5, -10, 0}));
}

}  // namespace
}  // namespace client
