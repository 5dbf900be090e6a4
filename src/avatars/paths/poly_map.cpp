/*
 * Answers geometric questions about a walkable outline with holes: whether a point is walkable,
 * whether a straight way is free, and where the nearest walkable point lies. CheckLOS first looks
 * for edge crossings, skipping distant polygons by their boxes, then PassesInside catches ways
 * that slip through by corners. The tests rely on the order of the corners and on the outline
 * being first, and boxes_ must match allPolygons_ index for index.
 */
#include "avatars/paths/poly_map.h"

#include <algorithm>
#include <limits>

namespace client {
namespace {

using OrvanEngine::Vector2;

constexpr float kOnSegment = 1e-5f;  // How near a point may be to a line and count as on it.
constexpr float kEdgePush = 0.01f;   // How far beyond an edge its nearest valid point lies.

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 Next(const std::vector<Vector2>& points, std::size_t i) {
  return points[(i + 1) % points.size()];
}

// The parameter along a-b at which `point` lies, when it lies on the segment strictly between.
std::optional<float> AlongSegment(Vector2 a, Vector2 b, Vector2 point) {
  // For a = (0, 0), b = (4, 0) and point (1, 0), t is 4 / 16 = 0.25. The ends give 0 and 1 and are
  // left out.
  const Vector2 way = b - a;
  const float length_squared = way.get_sqrMagnitude();
  if (length_squared <= 0) return std::nullopt;
  const float t = Vector2::Dot(point - a, way) / length_squared;
  if (t <= 0 || t >= 1) return std::nullopt;
  if ((a + way * t - point).get_sqrMagnitude() > kOnSegment * kOnSegment) return std::nullopt;
  return t;
}

}  // namespace

PolyMap::PolyMap(std::vector<Polygon> polygons) : allPolygons_(std::move(polygons)) {
  MeasureBoxes();
}

PolyMap::PolyMap(std::vector<Polygon> outlines, std::vector<Polygon> holes)
    : masterPolygons(std::move(outlines)), obstaclePolygons(std::move(holes)) {
  allPolygons_ = masterPolygons;
  allPolygons_.insert(allPolygons_.end(), obstaclePolygons.begin(), obstaclePolygons.end());
  MeasureBoxes();
}

void PolyMap::MeasureBoxes() {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  boxes_.clear();
  for (const Polygon& polygon : allPolygons_) {
    // Starts inside out, so the first corner sets both sides. A polygon without corners stays so
    // and overlaps no way.
    Box box{{kNone, kNone}, {-kNone, -kNone}};
    for (const Vector2 p : polygon.points) {
      box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
      box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    boxes_.push_back(box);
  }
}

bool PolyMap::SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
  const float u = (a.y - c.y) * (d.x - c.x) - (a.x - c.x) * (d.y - c.y);
  const float w = (a.y - c.y) * (b.x - a.x) - (a.x - c.x) * (b.y - a.y);
  // Zero den means parallel segments; zero u or w puts a or c on the other segment's line, a touch
  // at most.
  if (den == 0 || u == 0 || w == 0) return false;
  // Fractions along a-b and c-d: (0, 0)-(4, 0) against (1, -1)-(1, 1) gives den 8, u 2 and w 4, so
  // r = 0.25 and s = 0.5, a crossing.
  const float r = u / den;
  const float s = w / den;
  return r > 0 && r < 1 && s > 0 && s < 1;
}

bool PolyMap::IsInside(const std::vector<Vector2>& points, Vector2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = points[i];
    const Vector2 b = Next(points, i);
    // Only an edge with exactly one end above the point counts, so a ray through a corner keeps
    // the right parity and a level edge never reaches the division below.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y) < point.x) inside = !inside;
  }
  return inside;
}

bool PolyMap::PointIsValid(Vector2 point) const {
  if (allPolygons_.empty()) return true;
  if (!IsInside(allPolygons_[0].points, point)) return false;
  for (std::size_t i = 1; i < allPolygons_.size(); ++i) {
    if (IsInside(allPolygons_[i].points, point)) return false;
  }
  return true;
}

bool PolyMap::CrossesAnyEdge(Vector2 a, Vector2 b, Box way) const {
  for (std::size_t i = 0; i < allPolygons_.size(); ++i) {
    const Box& box = boxes_[i];
    if (box.low.x > way.high.x || box.high.x < way.low.x || box.low.y > way.high.y ||
        box.high.y < way.low.y) {
      continue;
    }
    const std::vector<Vector2>& points = allPolygons_[i].points;
    for (std::size_t k = 0; k < points.size(); ++k) {
      if (SegmentsCross(a, b, points[k], Next(points, k))) return true;
    }
  }
  return false;
}

bool PolyMap::CheckLOS(Vector2 a, Vector2 b) const {
  if ((a - b).get_sqrMagnitude() < std::numeric_limits<float>::epsilon()) return true;
  const Box way{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  if (CrossesAnyEdge(a, b, way)) return false;
  return !PassesInside(a, b);
}

// A way that crosses no edge can still go through a polygon by its corners. Between the corners
// that lie on it, each piece is wholly on one side of every edge: its middle tells which.
bool PolyMap::PassesInside(Vector2 a, Vector2 b) const {
  // Fractions of the way at the corners on it. From (0, 0) to (10, 0) past corners (4, 0) and (6,
  // 0), the sorted cuts 0, 0.4, 0.6, 1 give middles at x = 2, 5 and 8.
  std::vector<float> cuts;
  for (const Polygon& polygon : allPolygons_) {
    for (const Vector2 corner : polygon.points) {
      if (const std::optional<float> t = AlongSegment(a, b, corner)) cuts.push_back(*t);
    }
  }
  if (cuts.empty()) return false;
  cuts.push_back(0);
  cuts.push_back(1);
  std::ranges::sort(cuts);
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    const Vector2 middle = Vector2::Lerp(a, b, (cuts[i - 1] + cuts[i]) / 2);
    // IsInside may answer either way for a point on an edge, so a piece that runs along one is let
    // through first.
    if (!LiesOnAnEdge(middle) && !PointIsValid(middle)) return true;
  }
  return false;
}

bool PolyMap::LiesOnAnEdge(Vector2 point) const {
  for (const Polygon& polygon : allPolygons_) {
    for (std::size_t k = 0; k < polygon.points.size(); ++k) {
      if (AlongSegment(polygon.points[k], Next(polygon.points, k), point)) return true;
    }
  }
  return false;
}

bool PolyMap::IsConcave(const std::vector<Vector2>& points, std::size_t corner) {
  const Vector2 cur = points[corner];
  const Vector2 prev = points[(corner + points.size() - 1) % points.size()];
  const Vector2 next = Next(points, corner);
  // Positive for a left turn; a straight corner gives 0 and counts as convex.
  return Cross(cur - prev, next - cur) > 0;
}

std::vector<Vector2> PolyMap::InflatePolygon(const std::vector<Vector2>& points, float distance) {
  std::vector<Vector2> inflated;
  inflated.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 cur = points[i];
    const Vector2 prev = points[(i + points.size() - 1) % points.size()];
    const Vector2 m =
        ((Next(points, i) - cur).get_normalized() + (prev - cur).get_normalized()).get_normalized();
    // Both cases move the corner to the left of the direction of travel: into an anticlockwise
    // outline, out of a clockwise hole. The distance runs along the bisector, so at a right angle
    // 0.05 puts the corner about 0.035 from each edge.
    inflated.push_back(IsConcave(points, i) ? cur + m * distance : cur - m * distance);
  }
  return inflated;
}

Vector2 PolyMap::GetCloserEdgePoint(Vector2 point) const {
  Vector2 best_corner;
  float corner_distance = std::numeric_limits<float>::infinity();
  std::vector<Vector2> candidates;
  for (const Polygon& polygon : allPolygons_) {
    const std::vector<Vector2> pushed = InflatePolygon(polygon.points, kEdgePush);
    for (std::size_t i = 0; i < pushed.size(); ++i) {
      const Vector2 a = pushed[i];
      const Vector2 way = Next(pushed, i) - a;
      if (way.get_sqrMagnitude() > 0) {
        const Vector2 foot = a + way * (Vector2::Dot(point - a, way) / way.get_sqrMagnitude());
        // The foot counts only when the way to it crosses the original edge, so it lies on that
        // edge's far side and not past its ends.
        if (SegmentsCross(point, foot, polygon.points[i], Next(polygon.points, i)) &&
            PointIsValid(foot)) {
          candidates.push_back(foot);
        }
      }
      const float distance = Vector2::Distance(point, a);
      if (distance < corner_distance && PointIsValid(a)) {
        corner_distance = distance;
        best_corner = a;
      }
    }
  }
  candidates.push_back(best_corner);
  return *std::ranges::min_element(
      candidates, {}, [&](Vector2 candidate) { return Vector2::Distance(point, candidate); });
}

}  // namespace client
