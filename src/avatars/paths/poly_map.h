#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"

namespace client {

/// The corners of one polygon of a 2D map, in world units. The last joins the first.
struct Polygon {
  std::vector<OrvanEngine::Vector2> points;
};

/// The polygons of a 2D map and the questions that paths ask of them: the first is the walkable
/// outline, every later one a hole in it. Outlines run anticlockwise, holes clockwise, so that a
/// corner that paths turn at is convex in both as seen from the walkable side.
class PolyMap {
 public:
  using Vector2 = OrvanEngine::Vector2;

  PolyMap() = default;
  explicit PolyMap(std::vector<Polygon> polygons);
  /// The outlines followed by the holes, as the collider-based builder makes them.
  PolyMap(std::vector<Polygon> outlines, std::vector<Polygon> holes);

  std::vector<Polygon> masterPolygons;    ///< Filled only by the collider-based builder.
  std::vector<Polygon> obstaclePolygons;  ///< Filled only by the collider-based builder.

  const std::vector<Polygon>& allPolygons() const { return allPolygons_; }

  /// Inside the outline and outside every hole; with no polygons, anywhere.
  bool PointIsValid(Vector2 point) const;

  /// Whether the straight way between the two is free. It may run along an edge, or touch a
  /// corner from outside, but not cross an edge nor pass through a polygon from corner to corner.
  bool CheckLOS(Vector2 a, Vector2 b) const;

  /// The nearest point to `point` that lies just outside the edges (pushed out by 0.01) and is
  /// valid; (0, 0) when there is none.
  Vector2 GetCloserEdgePoint(Vector2 point) const;

  /// Each corner moved `distance` away from the polygon's inside: into its inside at a concave
  /// corner. A corner is concave when its edges turn left, which for a hole is a corner that
  /// points into the walkable area.
  static std::vector<Vector2> InflatePolygon(const std::vector<Vector2>& points, float distance);
  static bool IsConcave(const std::vector<Vector2>& points, std::size_t corner);

  /// Whether two segments cross at one point strictly inside both; touching is no crossing.
  static bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

  /// By the crossings of a ray to the left, each edge over a half-open span of y.
  static bool IsInside(const std::vector<Vector2>& points, Vector2 point);

 private:
  struct Box {
    Vector2 low, high;
  };

  void MeasureBoxes();
  bool CrossesAnyEdge(Vector2 a, Vector2 b, Box way) const;
  bool PassesInside(Vector2 a, Vector2 b) const;
  bool LiesOnAnEdge(Vector2 point) const;

  std::vector<Polygon> allPolygons_;
  std::vector<Box> boxes_;  // One for each polygon, so that a sight line skips those far off.
};

}  // namespace client
