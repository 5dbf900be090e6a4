#pragma once

#include <vector>

#include "platform/engine/physics/collider_2d.h"

namespace OrvanEngine {

/// A shape of one or more closed paths of points in its object's XY plane: a point lies in it when
/// it lies inside an odd number of them, so a second path inside the first is a hole.
///
/// The paths are in the object's space, about `offset`; the last point of each joins the first.
/// A path of fewer than three points covers nothing. Casts meet its edges, and hit at once what
/// starts inside it.
class PolygonCollider2D final : public Collider2D {
 public:
  /// The first path. Writing it leaves that one path.
  std::vector<Vector2> get_points() const {
    return paths_.empty() ? std::vector<Vector2>{} : paths_[0];
  }
  void set_points(const std::vector<Vector2>& points) { paths_ = {points}; }

  int get_pathCount() const { return static_cast<int>(paths_.size()); }
  /// The most paths that one collider keeps: a count from a script stops there.
  static constexpr int kMaxPaths = 65536;

  /// Adds empty paths, or drops those beyond.
  void set_pathCount(int count);

  /// Throws for an index beyond the paths.
  std::vector<Vector2> GetPath(int index) const;
  void SetPath(int index, const std::vector<Vector2>& points);

  SK_HOST_SECTION;

  /// Every path, in world space.
  template <class Visit>
  void ForEachWorldEdge(Visit visit) const {
    for (const std::vector<Vector2>& path : paths_) {
      if (path.size() < 3) continue;
      Vector2 previous = WorldPoint(path.back());
      for (const Vector2 point : path) {
        const Vector2 next = WorldPoint(point);
        visit(previous, next);
        previous = next;
      }
    }
  }

  /// The box about the paths, along the world's axes.
  TurnedRect WorldRect() const override;
  bool ContainsPoint(Vector2 point) const override;

 private:
  Vector2 WorldPoint(Vector2 local) const;

  SK_AUTHORED std::vector<std::vector<Vector2>> paths_;
};

}  // namespace OrvanEngine
