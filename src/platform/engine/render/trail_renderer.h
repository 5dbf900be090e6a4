#pragma once

#include <vector>

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace OrvanEngine {

/// Draws a ribbon along the path that its object has moved, facing the camera. A point of the path
/// lives `time` seconds of scaled time; the ribbon is `startWidth` wide at the object and
/// `endWidth` at its oldest point, and the texture's u runs from 0 at the object to 1 there.
class TrailRenderer : public Renderer {
 public:
  static constexpr int kMaxPositions = 4096;  ///< Older points are dropped beyond this.

  float time = 5;  ///< Seconds that a point lives.
  float startWidth = 1;
  float endWidth = 1;
  float minVertexDistance = 0.1f;  ///< How far the object moves before a point is added.
  Color startColor = {1, 1, 1, 1};
  Color endColor = {1, 1, 1, 1};

  TrailRenderer() {}

  /// The points of the path, the oldest first, not counting the object's own place.
  int get_positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  /// Forgets the path: the ribbon starts again where the object is.
  void Clear() { points_.clear(); }

  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 protected:
  void Awake() override { DefaultToSpriteMaterial(); }

 private:
  struct Point {
    Vector3 position;
    float born;
  };

  void LateUpdate() override;
  void Record();
  void Forget();

  std::vector<Point> points_;
  std::vector<Vector3> path_;  // The points, then the object: what the ribbon is drawn through.
  Ref<Mesh> ribbon_ = MakeRef<Mesh>();
};

}  // namespace OrvanEngine
