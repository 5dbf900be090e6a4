#include "animation/trails/smoke_plume.h"

#include "animation/trails/smoke_point_fac.h"
#include "platform/engine/math/random.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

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
  for (Ref<TMTrailPoint>& point : _activeTrail) OnRemovePoint(std::move(point));
  _activeTrail.clear();
  Restart();
}

void SmokePlume::LateUpdate() {
  _timeSincePoint += Time::get_deltaTime();
  const Vector3 here = _t->get_position();
  const Vector3 moved = here - _lastPosition;

  if (_timeSincePoint >= TimeBetweenPoints) {
    AddPooledPoint(Relative ? Vector3() : here);
    Restart();
  } else if (!Relative && DistanceBetweenPoints > 0 &&
             moved.get_magnitude() > DistanceBetweenPoints) {
    float left = moved.get_magnitude();
    const Vector3 along = moved.get_normalized();
    for (int i = 0; i < MaxNumberOfPoints; ++i) {
      _lastPosition += along * DistanceBetweenPoints;
      AddPooledPoint(_lastPosition);
      left -= DistanceBetweenPoints;
      if (!(left > DistanceBetweenPoints)) break;
    }
    Restart();  // What is left of the distance is dropped.
  }
  TrailRenderer_Base::LateUpdate();
}

void SmokePlume::AddPooledPoint(Vector3 position) {
  AddPoint(SmokePointFac::Instance().Get(), position);
}

void SmokePlume::InitialiseNewPoint(TMTrailPoint& newPoint) {
  auto& smoke = static_cast<SmokePlumePoint&>(newPoint);
  const Vector3 a = Random::get_onUnitSphere();
  const Vector3 b = Random::get_onUnitSphere();
  const Vector3 c = Random::get_onUnitSphere();
  smoke.RandomVec = {a.x * RandomForceScale.x, b.y * RandomForceScale.y, c.z * RandomForceScale.z};
  smoke.Dir = InitDir;
}

void SmokePlume::UpdatePoint(TMTrailPoint& point, float deltaTime) {
  auto& smoke = static_cast<SmokePlumePoint&>(point);
  smoke.Dir += Force * deltaTime;
  smoke.Position += smoke.Dir * deltaTime;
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
