/*
 * Feeds a smoke trail with pooled points and moves them. Each late update first adds points, by
 * elapsed time or else by distance travelled, and then lets the base age, remove and draw them,
 * which calls back into the hooks here. Expired and cleared points both leave through
 * OnRemovePoint, which refills the shared pool.
 */
#include "animation/trails/smoke_plume.h"

#include <algorithm>

#include "animation/trails/smoke_point_fac.h"
#include "platform/engine/math/random.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

// However MaxNumberOfPoints is authored, one frame adds no more: a vast jump over a tiny spacing
// would otherwise take all the memory there is.
constexpr int kMostPointsAFrame = 1000;

}  // namespace

void SmokePlume::Awake() {
  TrailRenderer_Base::Awake();
  render = get_gameObject()->GetOrAddComponent<MeshRenderer>();
}

void SmokePlume::Reset() {
  TrailData.Lifetime = 6;
  TrailData.SizeOverLife = {{{0, 0}, {0.5f, 0.2f}, {1, 0.2f}}};
  TrailData.ColorOverLife = {};
  MaxNumberOfPoints = 50;
  TimeBetweenPoints = 0.1f;
  InitDir = {0, 0.5f, 0};
  RandomForceScale = {};
}

void SmokePlume::Restart() {
  _timeSincePoint = 0;
  if (_t) _lastPosition = _t->get_position();
}

void SmokePlume::Clear() {
  // Moving leaves null references in the list until the clear below, so OnRemovePoint must not
  // read the list.
  for (Ref<TMTrailPoint>& point : _activeTrail) OnRemovePoint(std::move(point));
  _activeTrail.clear();
  Restart();
}

void SmokePlume::LateUpdate() {
  _timeSincePoint += Time::get_deltaTime();
  const Vector3 here = _t->get_position();
  const Vector3 moved = here - _lastPosition;

  // Time wins over distance: when both are due, one point is added at the current place. A
  // relative plume adds its points at its own origin.
  if (_timeSincePoint >= TimeBetweenPoints) {
    AddPooledPoint(Relative ? Vector3() : here);
    Restart();
  } else if (!Relative && DistanceBetweenPoints > 0 &&
             moved.get_magnitude() > DistanceBetweenPoints) {
    float left = moved.get_magnitude();
    const Vector3 along = moved.get_normalized();
    const int most = std::min(MaxNumberOfPoints, kMostPointsAFrame);
    for (int i = 0; i < most; ++i) {
      // A move of 1.7 at a spacing of 0.5 adds points at 0.5, 1.0 and 1.5, and then stops with 0.2
      // left.
      _lastPosition += along * DistanceBetweenPoints;
      AddPooledPoint(_lastPosition);
      left -= DistanceBetweenPoints;
      if (!(left > DistanceBetweenPoints)) break;
    }
    Restart();  // What is left of the distance is dropped.
  }
  // Runs last, so points added above are already aged and drawn in this frame.
  TrailRenderer_Base::LateUpdate();
}

void SmokePlume::AddPooledPoint(Vector3 position) {
  AddPoint(SmokePointFac::Instance().Get(), position);
}

// A point of another kind, which a script may add, only ages.
void SmokePlume::InitialiseNewPoint(TMTrailPoint& newPoint) {
  SmokePlumePoint* const smoke = Cast<SmokePlumePoint>(&newPoint);
  if (!smoke) return;
  const Vector3 a = Random::get_onUnitSphere();
  const Vector3 b = Random::get_onUnitSphere();
  const Vector3 c = Random::get_onUnitSphere();
  // Pooled points keep old values, so both fields must be set here. Each axis uses a different
  // random vector and stays within plus or minus its scale.
  smoke->RandomVec = {a.x * RandomForceScale.x, b.y * RandomForceScale.y, c.z * RandomForceScale.z};
  smoke->Dir = InitDir;
}

void SmokePlume::UpdatePoint(TMTrailPoint& point, float deltaTime) {
  SmokePlumePoint* const smoke = Cast<SmokePlumePoint>(&point);
  if (!smoke) return;
  // The velocity grows before it is applied. The random drift was already added by the point's own
  // Update.
  smoke->Dir += Force * deltaTime;
  smoke->Position += smoke->Dir * deltaTime;
}

void SmokePlume::DrawMesh(Ref<Mesh> trailMesh) {
  if (!render || !render->get_enabled()) return;
  const Matrix4x4 placement = Relative ? _t->get_localToWorldMatrix() : Matrix4x4::get_identity();
  Graphics::DrawMesh(std::move(trailMesh), placement, TrailData.TrailMaterial,
                     get_gameObject()->get_layer());
}

void SmokePlume::OnRemovePoint(Ref<TMTrailPoint> point) {
  if (Ref<SmokePlumePoint> smoke = Cast<SmokePlumePoint>(point)) {
    SmokePointFac::Instance().Recyle(std::move(smoke));
  }
}

}  // namespace client
