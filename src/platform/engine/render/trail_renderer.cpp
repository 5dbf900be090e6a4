/*
 * Remembers where an object has been and draws a ribbon through those places. Each LateUpdate
 * first drops the points that have outlived `time`, then adds the present position if it is far
 * enough from the newest point. GetGeometry joins the points and the object's current position
 * with one quad per segment, rewriting the same ribbon mesh at each call.
 */
#include "platform/engine/render/trail_renderer.h"

#include <algorithm>

#include "base/error.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {

Vector3 TrailRenderer::GetPosition(int index) const { return base::At(points_, index).position; }

void TrailRenderer::LateUpdate() {
  Forget();
  Record();
}

void TrailRenderer::Forget() {
  const float now = Time::get_time();
  // Points are stored in order of birth, so everything before the first live one has expired. If
  // none is alive, the whole list goes.
  const auto alive = std::find_if(points_.begin(), points_.end(),
                                  [&](const Point& point) { return now - point.born <= time; });
  points_.erase(points_.begin(), alive);
}

void TrailRenderer::Record() {
  const Vector3 here = get_transform()->get_position();
  const float nearest = std::max(minVertexDistance, 0.f);
  // Because equality also returns, an object at rest adds no points even when the minimum distance
  // is 0 or less.
  if (!points_.empty() && Vector3::Distance(points_.back().position, here) <= nearest) return;
  if (std::ssize(points_) == kMaxPositions) points_.erase(points_.begin());
  points_.push_back({here, Time::get_time()});
}

Bounds TrailRenderer::get_bounds() {
  Bounds bounds(get_transform()->get_position(), {});
  for (const Point& point : points_) bounds.Encapsulate(point.position);
  // Half the larger width is added on every axis, as the ribbon may face any way: widths of 1 and
  // 3 add 1.5.
  bounds.extents += Vector3::get_one() * std::max(std::abs(startWidth), std::abs(endWidth)) / 2;
  return bounds;
}

Geometry TrailRenderer::GetGeometry(const Camera& camera) {
  path_.clear();
  for (const Point& point : points_) path_.push_back(point.position);
  const Vector3 here = get_transform()->get_position();
  // Skipping an equal position avoids a last segment of no length.
  if (path_.empty() || path_.back() != here) path_.push_back(here);
  if (path_.size() < 2) return {};

  // u is 1 at the oldest point and 0 at the object.
  const float last = static_cast<float>(path_.size() - 1);
  const auto u_of = [&](std::size_t i) { return 1 - i / last; };
  const auto side = [&](std::size_t i) {
    // The direction runs between the neighbours on both sides, or from the point itself at either
    // end. Quads that meet at a point get the same side vector there, so their edges join without
    // a gap.
    const Vector3 along = path_[std::min(i + 1, path_.size() - 1)] - path_[i > 0 ? i - 1 : 0];
    const float width = Mathf::Lerp(startWidth, endWidth, u_of(i));
    return Vector3::Cross(camera.LineOfSight(path_[i]), along).get_normalized() * width / 2;
  };
  QuadBatch batch;
  for (std::size_t i = 1; i < path_.size(); ++i) {
    const Vector3 from = path_[i - 1];
    const Vector3 to = path_[i];
    const Vector3 from_side = side(i - 1);
    const Vector3 to_side = side(i);
    batch.Add({from - from_side, from + from_side, to + to_side, to - to_side},
              Rect::MinMaxRect(u_of(i - 1), 0, u_of(i), 1),
              Color::Lerp(startColor, endColor, u_of(i - 1)),
              Color::Lerp(startColor, endColor, u_of(i)));
  }
  batch.WriteTo(*ribbon_);
  return {.mesh = ribbon_.get()};
}

}  // namespace OrvanEngine
