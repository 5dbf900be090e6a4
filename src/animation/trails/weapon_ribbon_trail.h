#pragma once

#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The ribbon that a swinging weapon leaves between two markers on it, its base and its tip. It
/// samples the two while its object moves, smooths the samples along a Catmull-Rom path, ages
/// them out after `_lifeTime`, and rebuilds a world-space mesh on a trail object of its own.
///
/// Weapons are pooled: the trail object is made afresh each time the component is enabled and
/// destroyed when it is disabled. The samples stay, and age out as usual.
class WeaponRibbonTrail final : public OrvanEngine::ScriptComponent {
 public:
  struct Point {
    float timeCreated = 0;  ///< On the game clock.
    OrvanEngine::Vector3 basePosition;
    OrvanEngine::Vector3 tipPosition;
  };

  bool _emit = true;    ///< New samples are recorded.
  bool _use = true;     ///< The component works at all.
  float _emitTime = 0;  ///< Seconds of emission left; 0 emits without limit.
  Ref<OrvanEngine::Material> _material;
  float _lifeTime = 1;
  std::vector<OrvanEngine::Color> _colors;  ///< Authored, and not drawn: the mesh has no colours.
  std::vector<float> _sizes;  ///< Widening over life, as a share of the blade; none keeps it.
  float _minVertexDistance = 0.1f;
  float _maxVertexDistance = 10;
  float _maxAngle = 3;         ///< Degrees that the tip's path may bend before a new sample.
  bool _autoDestruct = false;  ///< Destroy all once emission has stopped and no sample is left.
  int subdivisions = 4;
  Handle<OrvanEngine::Transform> _base;
  Handle<OrvanEngine::Transform> _tip;

  void set_Emit(bool emit) { _emit = emit; }
  void set_Use(bool use) { _use = use; }

  SK_HOST_SECTION;

  const std::vector<Point>& points() const { return _points; }
  const std::vector<Point>& smoothed_points() const { return _smoothedPoints; }
  Handle<OrvanEngine::GameObject> trail_object() const { return _trailObject; }
  Ref<OrvanEngine::Mesh> trail_mesh() const { return _trailMesh; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // After all updates, so that the markers stand where this frame's pose put them.
  void LateUpdate() override;
  bool CountDownEmission();
  void Record();
  void MakeSample();
  void Smooth();
  void StretchNewest();
  void Age();
  void Rebuild();
  float WidthAt(float life) const;
  int Steps() const;
  void DestroyTrailObject();

  std::vector<Point> _points;
  std::vector<Point> _smoothedPoints;
  Handle<OrvanEngine::GameObject> _trailObject;
  Ref<OrvanEngine::Mesh> _trailMesh;
  OrvanEngine::Vector3 _lastPosition;
  float _minVertexDistanceSqr = 0;
  float _maxVertexDistanceSqr = 0;

  // Scratch that keeps its memory from frame to frame.
  std::vector<OrvanEngine::Vector3> noGCControls;
  std::vector<OrvanEngine::Vector3> noGCBasePath;
  std::vector<OrvanEngine::Vector3> noGCTipPath;
  std::vector<OrvanEngine::Vector3> noGCVertices;
  std::vector<OrvanEngine::Vector2> noGCUvs;
  std::vector<int> noGCTriangles;
};

}  // namespace client
