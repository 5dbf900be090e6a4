/*
 * Keeps a list of ageing points and turns it into a camera-facing or fixed-facing ribbon. Each
 * late update ages the points, drops the expired ones, rebuilds the mesh from the rest and draws
 * it if at least two remain. Derived trails hook in when a point is added, updated or removed, and
 * when the mesh is drawn.
 */
#include "animation/trails/trail_renderer_base.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/render/graphics.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr Vector3 kFacingWithoutCamera = {0, 0, 1};

}  // namespace

void TrailRenderer_Base::AddPoint(Ref<TMTrailPoint> newPoint, Vector3 pos) {
  newPoint->Position = pos;
  newPoint->PointNumber = _activeTrail.empty() ? 0 : _activeTrail.back()->PointNumber + 1;
  // The hook runs before the distance is set and before the point joins the list, so back() is
  // still the previous point.
  InitialiseNewPoint(*newPoint);
  newPoint->SetDistanceFromStart(_activeTrail.empty()
                                     ? 0
                                     : _activeTrail.back()->GetDistanceFromStart() +
                                           Vector3::Distance(_activeTrail.back()->Position, pos));
  if (TrailData.UseForwardOverride) {
    newPoint->Forward = TrailData.ForwardOverride.get_normalized();
    if (TrailData.ForwardOverideRelative) {
      // The rotation is taken once, when the point is added, so later turns of the object leave
      // older parts of the ribbon as they were.
      newPoint->Forward = _t->get_rotation() * newPoint->Forward;
    }
  }
  _activeTrail.push_back(std::move(newPoint));
}

void TrailRenderer_Base::LateUpdate() {
  UpdatePoints(Time::get_deltaTime());
  drawn_ = BuildMesh();
  if (drawn_) DrawMesh(trailMesh_);
}

void TrailRenderer_Base::UpdatePoints(float deltaTime) {
  for (std::size_t i = 0; i < _activeTrail.size();) {
    TMTrailPoint& point = *_activeTrail[i];
    point.Update(deltaTime);
    UpdatePoint(point, deltaTime);
    if (point.TimeActive() > TrailData.Lifetime) {
      // Taken out before the erase, so that the hook receives a live point that is no longer in
      // the list. The index stays put because the next point moves into this slot.
      Ref<TMTrailPoint> gone = std::move(_activeTrail[i]);
      _activeTrail.erase(_activeTrail.begin() + static_cast<std::ptrdiff_t>(i));
      OnRemovePoint(std::move(gone));
    } else {
      ++i;
    }
  }
}

Vector3 TrailRenderer_Base::Facing() const {
  if (TrailData.UseForwardOverride) return TrailData.ForwardOverride.get_normalized();
  const Handle<Camera> camera = Camera::get_main();
  return camera ? camera->get_transform()->get_forward() : kFacingWithoutCamera;
}

/// The arrays are made anew in size, but keep their memory.
void TrailRenderer_Base::GrowArrays(int count) {
  // Two vertices a point. After the trail shrinks, entries past 2 * count keep old values, but no
  // index refers to them.
  if (count > maxCount) {
    const auto size = static_cast<std::size_t>(2 * count);
    verticies.assign(size, {});
    normals.assign(size, {});
    uvs.assign(size, {});
    colors.assign(size, {});
    maxCount = count;
  }
  if (count != lastCount) {
    // The strip uses 6 * count - 6 indices; the last six stay 0 and form empty triangles.
    indicies.assign(static_cast<std::size_t>(6 * count), 0);
    lastCount = count;
  }
}

bool TrailRenderer_Base::BuildMesh() {
  const int n = static_cast<int>(_activeTrail.size());
  if (n < 2) return false;
  const bool each_own_facing = TrailData.UseForwardOverride && TrailData.ForwardOverideRelative;
  const Vector3 facing = Facing();
  GrowArrays(n);

  for (int i = 0; i < n; ++i) {
    const TMTrailPoint& point = *_activeTrail[i];
    const Vector3 p = point.Position;
    const Vector3 f = each_own_facing ? point.Forward : facing;
    // The last point has no successor and takes the direction of the segment before it.
    const Vector3 direction =
        (i + 1 < n ? _activeTrail[i + 1]->Position - p : p - _activeTrail[i - 1]->Position)
            .get_normalized();
    const Vector3 side = Vector3::Cross(direction, f).get_normalized();
    // Stretched over 4 points, life runs 1, 0.75, 0.5, 0.25 from oldest to newest.
    const float life = TrailData.StretchToFit ? 1 - static_cast<float>(i) / n
                                              : point.TimeActive() / TrailData.Lifetime;
    const Color color = TrailData.ColorOverLife.Evaluate(life);
    const float half_width = TrailData.SizeOverLife.Evaluate(life);

    const int v = 2 * i;
    verticies[v] = p + side * half_width;
    verticies[v + 1] = p - side * half_width;
    normals[v] = normals[v + 1] = f;
    colors[v] = colors[v + 1] = color;
    if (TrailData.MaterialTileLength > 0) {
      // A distance of 5 with a tile length of 2 gives 2.5, so the texture stays in place as older
      // points drop off.
      const float u = point.GetDistanceFromStart() / TrailData.MaterialTileLength;
      uvs[v] = {u, 0};
      uvs[v + 1] = {u, 1};
    } else {
      uvs[v] = {static_cast<float>(v) / (2 * n), 0};
      uvs[v + 1] = {static_cast<float>(v + 1) / (2 * n), 1};
    }
  }
  // A strip: every other triangle turns the other way, so that all face alike.
  for (int k = 0; k <= 2 * n - 3; ++k) {
    const bool even = k % 2 == 0;
    // With 3 points the triangles are 0 1 2, 3 2 1, 2 3 4 and 5 4 3.
    indicies[3 * k] = even ? k : k + 2;
    indicies[3 * k + 1] = k + 1;
    indicies[3 * k + 2] = even ? k + 2 : k;
  }

  Mesh& mesh = *trailMesh_;
  mesh.SetVertices(verticies);
  mesh.SetTriangles(std::span<const int>(indicies), 0);
  mesh.SetUVs(uvs);
  mesh.set_normals(normals);
  mesh.SetColors(std::span<const Color>(colors));
  return true;
}

void TrailRenderer_Base::DrawMesh(Ref<Mesh> trailMesh) {
  // Identity, because the points are taken to be in world space; a trail that keeps them in the
  // object's space must override this.
  Graphics::DrawMesh(std::move(trailMesh), Matrix4x4::get_identity(), TrailData.TrailMaterial,
                     get_gameObject()->get_layer());
}

}  // namespace client
