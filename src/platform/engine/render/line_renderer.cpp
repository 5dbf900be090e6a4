/*
 * Builds a camera-facing ribbon with one quad for each segment between neighbouring points.
 * GetGeometry first measures the whole line, then walks it again, turning distance into a u from 0
 * to 1 that drives width, colour and texture. Across supplies the sideways direction at each
 * point, and get_bounds leaves room for the longest corner it can give.
 */
#include "platform/engine/render/line_renderer.h"

#include <algorithm>

#include "base/error.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/quad_batch.h"
#include "platform/engine/scene/transform.h"

namespace OrvanEngine {
namespace {

constexpr float kLongestMitre = 2;  // In widths. A sharper corner gets thinner instead.

}  // namespace

void LineRenderer::set_positionCount(int count) {
  if (count < 0 || count > kMaxPositions) base::Fail("A line cannot have {} points", count);
  positions_.resize(count);
}

Vector3 LineRenderer::GetPosition(int index) const { return base::At(positions_, index); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  base::At(positions_, index) = position;
}

Vector3 LineRenderer::WorldPosition(std::size_t index) const {
  return useWorldSpace ? positions_[index] : get_transform()->TransformPoint(positions_[index]);
}

Bounds LineRenderer::get_bounds() {
  Bounds bounds(positions_.empty() ? get_transform()->get_position() : WorldPosition(0), {});
  for (std::size_t i = 1; i < positions_.size(); ++i) bounds.Encapsulate(WorldPosition(i));
  const float widest = std::max(std::abs(startWidth), std::abs(endWidth)) * kLongestMitre;
  // Across is at most 2 long and is scaled by half the width, so an edge lies at most one width
  // from its point. For a width of 3, widest is 6 and each extent grows by 3.
  bounds.extents += Vector3::get_one() * widest / 2;
  return bounds;
}

Vector3 LineRenderer::Across(std::size_t index, const Camera& camera) const {
  const Vector3 here = WorldPosition(index);
  // An end point stands in for its missing neighbour. The difference is then zero, and the one
  // real segment sets the direction.
  const Vector3 before = WorldPosition(index > 0 ? index - 1 : 0);
  const Vector3 after = WorldPosition(std::min(index + 1, positions_.size() - 1));
  const Vector3 sight = camera.LineOfSight(here);
  const Vector3 arriving = Vector3::Cross(sight, here - before).get_normalized();
  const Vector3 leaving = Vector3::Cross(sight, after - here).get_normalized();
  const Vector3 across = (arriving + leaving).get_normalized();
  const float cosine = std::max(Vector3::Dot(across, arriving), Vector3::Dot(across, leaving));
  // Lengthens the side at a bend so that the ribbon keeps its width along both segments. A
  // right-angled turn has a cosine of about 0.71 and gives a length of 1.41; the cap of 2 is
  // reached at a turn of 120 degrees.
  return across / std::max(cosine, 1 / kLongestMitre);
}

Geometry LineRenderer::GetGeometry(const Camera& camera) {
  float length = 0;
  for (std::size_t i = 1; i < positions_.size(); ++i) {
    length += Vector3::Distance(WorldPosition(i - 1), WorldPosition(i));
  }
  // Covers fewer than two points, coinciding points and a NaN length, all before the division by
  // length.
  if (!(length > 0)) return {};

  const auto half_width = [&](float u) { return Mathf::Lerp(startWidth, endWidth, u) / 2; };
  const auto color = [&](float u) { return Color::Lerp(startColor, endColor, u); };
  QuadBatch batch;
  float u = 0;
  for (std::size_t i = 1; i < positions_.size(); ++i) {
    const Vector3 from = WorldPosition(i - 1);
    const Vector3 to = WorldPosition(i);
    const float next_u = u + Vector3::Distance(from, to) / length;
    const Vector3 from_side = Across(i - 1, camera) * half_width(u);
    // The next segment computes the same side and u for this point, so neighbouring quads meet
    // without a gap.
    const Vector3 to_side = Across(i, camera) * half_width(next_u);
    batch.Add({from - from_side, from + from_side, to + to_side, to - to_side},
              Rect::MinMaxRect(u, 0, next_u, 1), color(u), color(next_u));
    u = next_u;
  }
  // The one mesh is refilled on each call, so geometry returned for an earlier camera does not
  // keep its shape.
  batch.WriteTo(*ribbon_);
  return {.mesh = ribbon_.get()};
}

}  // namespace OrvanEngine
