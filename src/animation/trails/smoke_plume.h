#pragma once

#include "animation/trails/trail_renderer_base.h"
#include "platform/engine/render/mesh_renderer.h"

namespace client {

/// Smoke behind a moving effect: a point every `TimeBetweenPoints`, or, when the object moves
/// further than `DistanceBetweenPoints` within that time, points at that spacing along the way.
/// Every point drifts by a random vector of its own and moves at a velocity that starts at
/// `InitDir` and grows by `Force`. Points come from SmokePointFac and go back to it.
///
/// A `Relative` plume keeps its points in the object's space, so the whole ribbon moves with it.
/// The ribbon is drawn only while the object's mesh renderer is enabled.
class SmokePlume final : public TrailRenderer_Base {
 public:
  float TimeBetweenPoints = 0.1f;
  float DistanceBetweenPoints = 0.5f;  ///< 0 or less spaces points by time alone.
  OrvanEngine::Vector3 InitDir = {0, 1, 0};
  OrvanEngine::Vector3 Force;
  OrvanEngine::Vector3 RandomForceScale;  ///< Per axis, of each point's drift.
  bool Relative = true;

  /// Returns every point to the pool, and starts a fresh trail where the object is.
  void Clear() override;

  /// The settings that a designer starts from.
  void Reset();

 protected:
  void Awake() override;
  void Start() override { Restart(); }
  void OnDisable() override { Clear(); }
  void LateUpdate() override;

  void OnStartEmit() override { Restart(); }
  void InitialiseNewPoint(TMTrailPoint& newPoint) override;
  void UpdatePoint(TMTrailPoint& point, float deltaTime) override;
  void DrawMesh(Ref<OrvanEngine::Mesh> trailMesh) override;
  void OnRemovePoint(Ref<TMTrailPoint> point) override;

 private:
  void Restart();
  void AddPooledPoint(OrvanEngine::Vector3 position);

  float _timeSincePoint = 0;
  OrvanEngine::Vector3 _lastPosition;
  Handle<OrvanEngine::MeshRenderer> render;
};

}  // namespace client
