#pragma once

#include <vector>

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/renderer.h"

namespace OrvanEngine {

/// Draws a ribbon through some points that always faces the camera. Width, colour and the texture's
/// u run from start to end along its length.
class LineRenderer : public Renderer {
 public:
  static constexpr int kMaxPositions = 65536;

  float startWidth = 1;  ///< In world units.
  float endWidth = 1;
  Color startColor = {1, 1, 1, 1};
  Color endColor = {1, 1, 1, 1};
  bool useWorldSpace = true;  ///< Otherwise the points are local to the object.

  LineRenderer() {}

  int get_positionCount() const { return static_cast<int>(positions_.size()); }
  void set_positionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);

  /// Takes their count too.
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

  Bounds get_bounds() override;

  SK_HOST_SECTION;

  Geometry GetGeometry(const Camera& camera) override;

 protected:
  void Awake() override { DefaultToSpriteMaterial(); }

 private:
  Vector3 WorldPosition(std::size_t index) const;

  /// From the point to one edge of a ribbon that is 2 wide.
  Vector3 Across(std::size_t index, const Camera& camera) const;

  SK_AUTHORED std::vector<Vector3> positions_;
  Ref<Mesh> ribbon_ = MakeRef<Mesh>();
};

}  // namespace OrvanEngine
