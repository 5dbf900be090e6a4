/*
 * Draws five values as a fan of triangles around a centre vertex, and puts a marker on each
 * corner. Awake adds the mesh components and copies the markers, so it has to run before
 * SetPloygonShape, which builds the mesh and moves those markers.
 */
#include "ui/sprites/ui_create_polygon.h"

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kCorners = 5;
constexpr float kMarkerZ = -1;

/// The corners of a regular pentagon with one straight up, from the lower left on.
constexpr Vector3 kDirections[kCorners] = {{-0.58778524f, -0.809017f, 0},
                                           {0.58778524f, -0.809017f, 0},
                                           {0.95105654f, 0.309017f, 0},
                                           {0, 1, 0},
                                           {-0.95105654f, 0.309017f, 0}};

}  // namespace

void UICreatePolygon::Awake() {
  GameObject& object = *get_gameObject();
  render = object.AddComponent<MeshRenderer>();
  meshfilter = object.AddComponent<MeshFilter>();
  if (material) render->set_sharedMaterial(material);
  if (!SprObj) return;
  for (int k = 0; k < kCorners; ++k) Obj[k] = Object::Instantiate(SprObj);
}

void UICreatePolygon::SetPloygonShape(float a, float b, float c, float d, float e) {
  const float values[kCorners] = {a, b, c, d, e};
  std::vector<Vector3> vertices = {Vector3()};
  // Corner k becomes vertex k + 1, after the centre at 0. With PloygonLength 100 and d at 0.5, the
  // top corner lies at (0, 50). Values are not clamped: 0 falls on the centre.
  for (int k = 0; k < kCorners; ++k)
    vertices.push_back(kDirections[k] * (PloygonLength * values[k]));

  const auto mesh = MakeRef<Mesh>();
  mesh->set_vertices(vertices);
  mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {1, 0}, {0, 0}, {1, 0}});
  // Each triple is two neighbouring corners and the centre, all in one winding; the last closes
  // the ring.
  mesh->set_triangles({2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 1, 5, 0});
  meshfilter->set_mesh(mesh);

  if (!cellPanel) return;
  const Handle<Transform> holder = cellPanel->get_transform();
  for (int k = 0; k < kCorners; ++k) {
    if (!Obj[k]) continue;
    Transform& marker = *Obj[k]->get_transform();
    // Parent first, as the position and scale set next are relative to it.
    marker.SetParent(holder, false);
    marker.set_localPosition({vertices[k + 1].x, vertices[k + 1].y, kMarkerZ});
    marker.set_localScale(Vector3::get_one());
  }
}

}  // namespace client
