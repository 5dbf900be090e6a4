/*
 * Draws the ribbon behind a moving weapon. In each late update the raw samples decide whether a
 * new one is due, the newest four shape a curve, and the curve fills the end of the smoothed list,
 * which is what the mesh is built from. Both lists run from oldest to newest, and both lose the
 * samples that outlive `_lifeTime`. The mesh and its object last from one enabling to the next
 * disabling, while the samples outlast them.
 */
#include "animation/trails/weapon_ribbon_trail.h"

#include <algorithm>
#include <cmath>

#include "animation/trails/catmull_rom.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kSmoothedSamples = 4;  // The newest raw samples that one path runs through.
constexpr int kMostSubdivisions =
    64;  // More would only take memory: a step is a fraction of a sample.

}  // namespace

void WeaponRibbonTrail::OnEnable() {
  DestroyTrailObject();
  _lastPosition = get_transform()->get_position();

  _trailObject = GameObject::New("Trail");
  const Handle<Transform> place = _trailObject->get_transform();
  // Rebuild writes world positions into the mesh, so its object has to stand at the origin,
  // unturned and unscaled.
  place->set_position({});
  place->set_rotation(Quaternion::get_identity());
  place->set_localScale(Vector3::get_one());
  const Handle<MeshFilter> filter = _trailObject->AddComponent<MeshFilter>();
  _trailObject->AddComponent<MeshRenderer>()->set_material(_material);
  _trailMesh = Mesh::New();
  _trailMesh->set_name(get_gameObject()->get_name() + "TrailMesh");
  filter->set_mesh(_trailMesh);

  // Squared only here, so a distance changed while the component is enabled counts from the next
  // enabling.
  _minVertexDistanceSqr = _minVertexDistance * _minVertexDistance;
  _maxVertexDistanceSqr = _maxVertexDistance * _maxVertexDistance;
}

void WeaponRibbonTrail::OnDisable() { DestroyTrailObject(); }

// MakeSample sets aside the places that Smooth fills, so both take the step count from here. An
// authored 200 counts as 64, and -3 as 0.
int WeaponRibbonTrail::Steps() const { return std::clamp(subdivisions, 0, kMostSubdivisions); }

// The mesh is destroyed separately from the object that shows it. Both members are cleared, so
// calling this again does nothing.
void WeaponRibbonTrail::DestroyTrailObject() {
  if (_trailObject) Object::Destroy(_trailObject);
  if (_trailMesh) Object::Destroy(_trailMesh.get());
  _trailObject = nullptr;
  _trailMesh = nullptr;
}

void WeaponRibbonTrail::LateUpdate() {
  if (!_use) return;
  // Emission time runs down even while there is no main camera. After false, nothing more may be
  // done here, for the object is being destroyed.
  if (!CountDownEmission()) return;
  if (!Camera::get_main()) return;
  Record();
  Age();
  if (_smoothedPoints.size() >= 2) Rebuild();
}

/// False once the component and its trail are gone.
bool WeaponRibbonTrail::CountDownEmission() {
  if (_emit && _emitTime != 0) {
    _emitTime -= Time::get_deltaTime();
    // A countdown that lands exactly on 0 would otherwise read as emission without limit. Spent
    // time stays negative, so emitting again needs a new `_emitTime` as well as `_emit`.
    if (_emitTime == 0) _emitTime = -1;
    if (_emitTime < 0) _emit = false;
  }
  if (!_emit && _points.empty() && _autoDestruct) {
    DestroyTrailObject();
    Object::Destroy(get_gameObject());
    return false;
  }
  return true;
}

void WeaponRibbonTrail::Record() {
  if (!_emit) return;
  // Measured from where the last sample was made, not from the last frame, so slow movement adds
  // up until it passes the minimum.
  const float moved = (_lastPosition - get_transform()->get_position()).get_sqrMagnitude();
  if (!(moved > _minVertexDistanceSqr)) return StretchNewest();

  const std::size_t n = _points.size();
  bool make = n < 3 || moved > _maxVertexDistanceSqr;
  if (!make) {
    // The bend between the last two stretches of the tip's path, which takes three samples. Tips
    // at (0, 0, 0), (1, 0, 0) and (2, 0.1, 0) bend by about 5.7 degrees, more than the default 3,
    // so a new sample is made.
    const Vector3 before = _points[n - 2].tipPosition - _points[n - 3].tipPosition;
    const Vector3 after = _points[n - 1].tipPosition - _points[n - 2].tipPosition;
    make = Vector3::Angle(before, after) > _maxAngle;
  }
  if (make) {
    MakeSample();
  } else {
    StretchNewest();
  }
}

/// The newest samples follow the markers until the next one is made.
void WeaponRibbonTrail::StretchNewest() {
  const Vector3 base = _base->get_position();
  const Vector3 tip = _tip->get_position();
  // Only the places change: the creation time stays, so a stretched sample ages from when it was
  // made.
  for (std::vector<Point>* list : {&_points, &_smoothedPoints}) {
    if (list->empty()) continue;
    list->back().basePosition = base;
    list->back().tipPosition = tip;
  }
}

void WeaponRibbonTrail::MakeSample() {
  const Point point{Time::get_time(), _base->get_position(), _tip->get_position()};
  _points.push_back(point);
  _lastPosition = get_transform()->get_position();
  // The copies hold places for the curve until Smooth overwrites them. With 4 subdivisions the
  // first sample adds 1 and each later one 5, so four samples make 16 if none has aged out.
  const int copies = _points.size() == 1 ? 1 : Steps() + 1;
  _smoothedPoints.insert(_smoothedPoints.end(), static_cast<std::size_t>(copies), point);
  if (_points.size() >= kSmoothedSamples) Smooth();
}

/// Replaces the newest smoothed samples by a path through the four newest raw ones.
void WeaponRibbonTrail::Smooth() {
  const auto first = _points.end() - kSmoothedSamples;
  noGCControls.clear();
  for (auto it = first; it != _points.end(); ++it) noGCControls.push_back(it->tipPosition);
  CatmullRomPath(noGCControls.data(), kSmoothedSamples, Steps(), noGCTipPath);
  noGCControls.clear();
  for (auto it = first; it != _points.end(); ++it) noGCControls.push_back(it->basePosition);
  CatmullRomPath(noGCControls.data(), kSmoothedSamples, Steps(), noGCBasePath);

  const float oldest = first->timeCreated;
  const float newest = _points.back().timeCreated;
  const auto m = static_cast<std::ptrdiff_t>(noGCTipPath.size());
  const auto count = static_cast<std::ptrdiff_t>(_smoothedPoints.size());
  for (std::ptrdiff_t n = 0; n < m; ++n) {
    // Lines the path up with the end of the list. Ageing may have left fewer points than the path
    // has: with 10 left and a path of 16, the first 6 are skipped.
    const std::ptrdiff_t at = count - m + n;
    if (at < 0 || at >= count) continue;
    // Times are spread evenly over the path, whatever the two middle samples say. On a path of 10
    // points from time 2 to 3, the one at n = 4 gets 2.4.
    _smoothedPoints[static_cast<std::size_t>(at)] = {
        Mathf::Lerp(oldest, newest, static_cast<float>(n) / static_cast<float>(m)),
        noGCBasePath[static_cast<std::size_t>(n)], noGCTipPath[static_cast<std::size_t>(n)]};
  }
}

void WeaponRibbonTrail::Age() {
  const float now = Time::get_time();
  const auto old = [&](const Point& point) { return now - point.timeCreated > _lifeTime; };
  for (std::vector<Point>* list : {&_points, &_smoothedPoints}) {
    const bool had = !list->empty();
    std::erase_if(*list, old);
    // Rebuild does not run on an empty list, so the last ribbon would stay on screen without this.
    if (had && list->empty() && _trailMesh) _trailMesh->Clear();
  }
}

// Reads `_sizes` as a curve spread evenly over life. With sizes 0, 1 and 3, a life of 0.75 gives x
// = 1.5, halfway between the last two, so 2.
float WeaponRibbonTrail::WidthAt(float life) const {
  if (_sizes.empty()) return 0;
  life = life >= 0 ? std::min(life, 1.f) : 0;  // A lifetime of 0 gives no number.
  const int last = static_cast<int>(_sizes.size()) - 1;
  const float x = life * static_cast<float>(last);
  const int lo = std::clamp(static_cast<int>(std::floor(x)), 0, last);
  // The upper index is at least 1, so that x = 0 still spans two sizes, unless there is only one.
  const int hi =
      std::clamp(std::clamp(static_cast<int>(std::ceil(x)), 1, std::max(last, 1)), 0, last);
  return Mathf::Lerp(_sizes[lo], _sizes[hi], Mathf::InverseLerp(lo, hi, x));
}

void WeaponRibbonTrail::Rebuild() {
  if (!_trailMesh) return;
  const float now = Time::get_time();
  const std::size_t c = _smoothedPoints.size();
  noGCVertices.resize(2 * c);
  noGCUvs.resize(2 * c);
  noGCTriangles.clear();
  for (std::size_t n = 0; n < c; ++n) {
    const Point& point = _smoothedPoints[n];
    const float w = WidthAt((now - point.timeCreated) / _lifeTime);
    const Vector3 blade = point.tipPosition - point.basePosition;
    // Half of the widening goes to each end. A blade 2 long with w = 0.5 reaches 0.5 past both
    // markers, 3 in all.
    noGCVertices[2 * n] = point.basePosition - blade * w / 2;
    noGCVertices[2 * n + 1] = point.tipPosition + blade * w / 2;
    const float u = static_cast<float>(n) / static_cast<float>(c);
    noGCUvs[2 * n] = {u, 0};
    noGCUvs[2 * n + 1] = {u, 1};
    if (n == 0) continue;
    const int v = static_cast<int>(2 * n);
    // Two triangles join this pair of vertices to the one before. For n = 1 they are 0, 1, 2 and
    // 3, 2, 1, which share an edge and wind the same way.
    noGCTriangles.insert(noGCTriangles.end(), {v - 2, v - 1, v, v + 1, v, v - 1});
  }
  Mesh& mesh = *_trailMesh;
  mesh.Clear();
  mesh.SetVertices(noGCVertices);
  mesh.SetUVs(noGCUvs);
  mesh.SetTriangles(std::span<const int>(noGCTriangles), 0);
}

}  // namespace client
