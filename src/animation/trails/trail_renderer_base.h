#pragma once

#include <vector>

#include "animation/trails/tm_trail_point.h"
#include "animation/trails/tm_trail_renderer_data.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The base of the trail kinds: a list of points, oldest first, that age out after their lifetime,
/// and a ribbon through them that is built and drawn anew after all updates of every frame.
///
/// The ribbon's arrays grow to the most points the trail has had and never shrink; one mesh is
/// refilled every frame. So a trail of steady length allocates nothing once it has reached it.
class TrailRenderer_Base : public OrvanEngine::ScriptComponent {
 public:
  TMTrailRendererData TrailData;
  int MaxNumberOfPoints = 50;  ///< The most that one frame adds when spacing points by distance.

  /// Appends a point at pos, numbered and measured after the last.
  void AddPoint(Ref<TMTrailPoint> newPoint, OrvanEngine::Vector3 pos);

  /// Drops every point.
  virtual void Clear() { _activeTrail.clear(); }

  SK_HOST_SECTION;

  const std::vector<Ref<TMTrailPoint>>& points() const { return _activeTrail; }

  /// What the last frame drew; none when the trail had fewer than two points.
  Ref<OrvanEngine::Mesh> drawn_mesh() const { return drawn_ ? trailMesh_ : nullptr; }

 protected:
  void Awake() override { _t = get_transform(); }

  /// The step after all updates: points, then the ribbon.
  void LateUpdate() override;

  virtual void OnStopEmit() {}
  virtual void OnStartEmit() {}
  virtual void InitialiseNewPoint(TMTrailPoint& /*newPoint*/) {}
  virtual void UpdatePoint(TMTrailPoint& /*point*/, float /*deltaTime*/) {}
  virtual void DrawMesh(Ref<OrvanEngine::Mesh> trailMesh);
  virtual void OnRemovePoint(Ref<TMTrailPoint> /*point*/) {}

  std::vector<Ref<TMTrailPoint>> _activeTrail;
  Handle<OrvanEngine::Transform> _t;

 private:
  void UpdatePoints(float deltaTime);
  bool BuildMesh();
  OrvanEngine::Vector3 Facing() const;
  void GrowArrays(int count);

  int maxCount = 0;
  int lastCount = -1;
  std::vector<OrvanEngine::Vector3> verticies;
  std::vector<OrvanEngine::Vector3> normals;
  std::vector<OrvanEngine::Vector2> uvs;
  std::vector<OrvanEngine::Color> colors;
  std::vector<int> indicies;
  Ref<OrvanEngine::Mesh> trailMesh_ = OrvanEngine::Mesh::New();
  bool drawn_ = false;
};

}  // namespace client
