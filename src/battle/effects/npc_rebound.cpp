/*
 * Works out a bouncing flight in advance and plays it back by the clock. Play takes the visible
 * rectangle from the main camera, has GetBorderPaths trace the points, and turns the segment
 * lengths into shares of `duration`. Update then walks `path_` and `seconds_` together: segment k
 * runs from point k to point k + 1. When the segments are used up it goes idle and destroys the
 * avatar, if one was set.
 */
#include "battle/effects/npc_rebound.h"

#include <algorithm>

#include "avatars/avatar/avatar_control.h"
#include "base/error.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/time.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kMaxBorderPoints = 1024;  // Bounces of one path, at most, whatever a script asks.

constexpr float kLeaveMargin = 5;
constexpr Vector3 kFromTheCentre{-1, 1, 0};

}  // namespace

void NPCRebound::Awake() {
  if (!targetObj) targetObj = get_transform();
  if (const Handle<Camera> camera = Camera::get_main()) {
    centerPos = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  }
}

Vector3 NPCRebound::GetBorderPoint(Vector3 borderLB, Vector3 borderRT, Vector3 shootPoint,
                                   Vector3 direction) {
  if (direction.x == 0 && direction.y == 0) {
    base::Fail("方向参数错误:{}", direction.ToString());
  }
  const Vector3 n = Vector3(direction.x, direction.y, 0).get_normalized();
  const float bx = n.x < 0 ? borderLB.x : borderRT.x;
  const float by = n.y < 0 ? borderLB.y : borderRT.y;
  // Rays along an axis are answered first, because the slope below would divide by zero for them.
  if (n.x == 0) return {shootPoint.x, by, 0};
  if (n.y == 0) return {bx, shootPoint.y, 0};
  const float k = n.y / n.x;
  // In a box from (0, 0) to (10, 6), a ray from (2, 3) along (1, 1) has bx 10 and by 6. It meets
  // the top at x1 = 5, before the right side, so the result is (5, 6).
  const float x1 = shootPoint.x + (by - shootPoint.y) / k;
  // The top or bottom comes first where the ray meets it before the side it heads for.
  const bool meets_top_or_bottom = n.x > 0 ? x1 < bx : x1 > bx;
  if (meets_top_or_bottom) return {x1, by, 0};
  return {bx, shootPoint.y + (bx - shootPoint.x) * k, 0};
}

std::vector<Vector3> NPCRebound::GetBorderPaths(Vector3 borderLB, Vector3 borderRT,
                                                Vector3 shootPoint, Vector3 direction, int count) {
  count = std::clamp(count, 1, kMaxBorderPoints);
  std::vector<Vector3> points;
  points.reserve(count);
  for (int k = 0; k < count - 1; ++k) {
    const Vector3 point = GetBorderPoint(borderLB, borderRT, shootPoint, direction);
    points.push_back(point);
    // The exact comparison works because GetBorderPoint returns a side's own x unchanged when the
    // ray ends there.
    if (point.x != borderLB.x && point.x != borderRT.x) {
      direction.y = -direction.y;
    } else {
      direction.x = -direction.x;
    }
    shootPoint = point;
  }
  const Vector3 margin(kLeaveMargin, kLeaveMargin, 0);
  // The wider rectangle puts the last point out of view. Continuing the example above with a count
  // of 2, the ray leaves (5, 6) along (1, -1) and ends at (15, -4).
  points.push_back(GetBorderPoint(borderLB - margin, borderRT + margin, shootPoint, direction));
  return points;
}

std::vector<Vector3> NPCRebound::getLine(Vector3 point1, Vector3 point2,
                                         const std::vector<Vector3>& otherPoints) {
  std::vector<Vector3> line = {point1, point2};
  line.insert(line.end(), otherPoints.begin(), otherPoints.end());
  return line;
}

void NPCRebound::Play(int pathCount, float duration_, float rotateSpeed_, float topOffset,
                      float downOffset, float leftOffset, float rightOffset) {
  PathCount = std::max(pathCount, 1);
  duration = duration_;
  rotateSpeed = rotateSpeed_;
  const Handle<Camera> camera = Camera::get_main();
  // Without a camera or target, a flight already under way goes on along its old path, but with
  // the new rotateSpeed.
  if (!camera || !targetObj) return;
  const Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
  const Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
  Vector3 local = targetObj->get_localPosition();
  local.z = 0;
  targetObj->set_localPosition(local);

  const Vector3 start = targetObj->get_position();
  Vector3 direction = start - centerPos;
  direction.z = 0;
  if (direction.x == 0 && direction.y == 0) direction = kFromTheCentre;
  const Vector3 lb(low.x + leftOffset, low.y + downOffset, 0);
  // A positive rightOffset or topOffset widens the rectangle, while a positive leftOffset or
  // downOffset narrows it.
  const Vector3 rt(high.x + rightOffset, high.y + topOffset, 0);
  path_ = getLine(start, start, GetBorderPaths(lb, rt, start, direction, PathCount));
  // getLine puts the start in twice; one copy goes, or the flight would begin with a segment of no
  // length.
  path_.erase(path_.begin());

  float length = 0;
  seconds_.clear();
  for (std::size_t k = 1; k < path_.size(); ++k) {
    seconds_.push_back(Vector3::Distance(path_[k - 1], path_[k]));
    length += seconds_.back();
  }
  // Lengths of 1 and 4 with a duration of 0.5 become 0.1 and 0.4 seconds, which keeps the speed
  // even.
  for (float& seconds : seconds_) seconds = length > 0 ? seconds / length * duration : 0;
  segment_ = 0;
  clock_ = 0;
}

void NPCRebound::Update() {
  if (segment_ < 0 || !targetObj) return;
  if (segment_ >= static_cast<int>(seconds_.size())) {
    // Going idle first means that the avatar is destroyed once for a flight.
    segment_ = -1;
    if (avatarControl) avatarControl->Destroy(false);
    return;
  }
  targetObj->Rotate({0, -rotateSpeed, 0});  // About the downward axis.
  clock_ += Time::get_deltaTime();
  const float seconds = seconds_[segment_];
  const float t = seconds > 0 ? std::clamp(clock_ / seconds, 0.0f, 1.0f) : 1;
  targetObj->set_localPosition(Vector3::Lerp(path_[segment_], path_[segment_ + 1], t));
  if (clock_ >= seconds) {
    // The surplus time counts toward the next segment, so frame steps do not stretch the flight.
    clock_ -= seconds;
    ++segment_;
  }
}

}  // namespace client
