/*
 * Finds the lane of a base point and spreads points along it at even steps. GetLineIndex picks the
 * lane; RandomPoints then steps one coordinate along it, x for lane 1 and y for the others, and
 * PointOnLane turns each value into a place. Nothing here is random: the same input gives the same
 * points.
 */
#include "avatars/developer/battleground_helper.h"

#include "base/error.h"

namespace client {

using OrvanEngine::Vector3;

namespace {

constexpr std::size_t kLanePoints = 4;

void CheckLanePoints(const std::vector<Vector3>& points) {
  if (points.size() < kLanePoints)
    base::Fail("A battleground has four lane points, not {}", points.size());
}

// The point at `a` along a lane: past an end it turns the corner onto the next lane.
Vector3 PointOnLane(int lane, float bx, float by, const std::vector<Vector3>& p, float a) {
  // With P0 (0, 0), P1 (0, 10), P2 (10, 10) and a base point at (5, 12), d is 2 and lane 1 spans x
  // -2 to 12. An `a` of -5 is 3 past the left end, so the point goes 3 down the left lane, to (-2,
  // 9).
  switch (lane) {
    case 1: {
      const float d = by - p[1].y;
      const float left = p[1].x - d;
      const float right = p[2].x + d;
      if (a < left) return {left, by + (a - left), 0};
      if (a > right) return {right, p[2].y + d - (a - right), 0};
      return {a, by, 0};
    }
    case 2: {
      const float top = p[2].y + (bx - p[2].x);
      if (a < p[3].y) return {p[3].x + (bx - p[2].x), p[3].y, 0};
      if (a > top) return {bx - (a - top), top, 0};
      return {bx, a, 0};
    }
    default: {
      const float top = p[1].y - (bx - p[0].x);
      if (a < p[0].y) return {bx, p[0].y, 0};
      if (a > top) return {p[1].x + (bx - p[0].x) + (a - top), top, 0};
      return {bx, a, 0};
    }
  }
}

}  // namespace

int BattlegroundHelper::GetLineIndex(float baseX, float baseY,
                                     const std::vector<Vector3>& lanePoints) {
  CheckLanePoints(lanePoints);
  const std::vector<Vector3>& p = lanePoints;
  // The lanes are tested in order and the first match wins, as a point between the lanes can meet
  // more than one test.
  if (baseY > p[0].y && baseY < p[1].y - (baseX - p[0].x)) return 0;
  if (baseX > p[1].x - (baseY - p[1].y) && baseX < p[2].x + (baseY - p[1].y)) return 1;
  if (baseY < p[2].y + (baseX - p[2].x) && baseY > p[3].y) return 2;
  return 0;
}

std::vector<Vector3> BattlegroundHelper::RandomPoints(float baseX, float baseY,
                                                      const std::vector<Vector3>& lanePoints,
                                                      int count, float len) {
  const int lane = GetLineIndex(baseX, baseY, lanePoints);
  const float middle = lane == 1 ? baseX : baseY;
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) {
    // The 0.5 centres each point in its share: 4 points over 20 about 10 stand at 2.5, 7.5, 12.5
    // and 17.5.
    const float a =
        middle - len / 2 + len / static_cast<float>(count) * (static_cast<float>(i) + 0.5f);
    points.push_back(PointOnLane(lane, baseX, baseY, lanePoints, a));
  }
  return points;
}

}  // namespace client
