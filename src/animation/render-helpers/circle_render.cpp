/*
 * Builds a flat ring mesh and controls its look through a material of its own. Awake finds or adds
 * the filter and renderer, replaces the shared material by a copy, and then calls Rebuild, which
 * computes the points and triangles and hands a new mesh to the filter. The colour, percent and
 * texture setters write to that copy, so they do nothing before Awake or when no material was
 * authored.
 */
#include "animation/render-helpers/circle_render.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/log.h"
#include "base/number.h"
#include "platform/engine/render/texture_2d.h"
#include "resources/loader/res_loader.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kFullTurn = 360;
constexpr float kScriptScale = 0.1f;
constexpr int kIndexesPerPoint = 6;

}  // namespace

void CircleRender::Awake() {
  meshFilter = get_gameObject()->GetOrAddComponent<MeshFilter>();
  meshRender = get_gameObject()->GetOrAddComponent<MeshRenderer>();
  mesh = meshFilter->get_sharedMesh();
  if (const Ref<Material> shared = meshRender->get_sharedMaterial()) {
    mat = Material::New(shared);
    meshRender->set_sharedMaterial(mat);
  }
  Rebuild();
}

void CircleRender::Rebuild() {
  // The negated test also turns away NaN, for which every comparison is false. An infinite step
  // passes it and is caught by isfinite.
  if (!(deltaAngle > 0) || !std::isfinite(deltaAngle)) {
    return base::LogError("{}: a ring needs a deltaAngle above 0, not {}", get_name(), deltaAngle);
  }
  // The last point lies on the first when the step divides the turn.
  const int points = base::Truncate(kFullTurn / deltaAngle) + 1;
  const float inner = radius - width * 0.5f;
  const float outer = radius + width * 0.5f;
  // Each point has two vertices, the inner at an even index and the outer at the odd one after it.
  // The default step of 5 degrees gives 360 / 5 + 1 = 73 points and 146 vertices; radius 5 and
  // width 0.2 put them at 4.9 and 5.1.
  std::vector<Vector3> vertices(2 * points);
  std::vector<Vector2> uv(2 * points);
  for (int j = 0; j < points; ++j) {
    const float angle = deltaAngle * static_cast<float>(j) * std::numbers::pi_v<float> / 180;
    const Vector3 direction(std::cos(angle), std::sin(angle), 0);
    const float u = static_cast<float>(j) / static_cast<float>(points);
    vertices[2 * j] = direction * inner;
    vertices[2 * j + 1] = direction * outer;
    uv[2 * j] = {u, 0};
    uv[2 * j + 1] = {u, 1};
  }
  // One quad between each point and the next; the last six indexes stay 0.
  std::vector<int> triangles(kIndexesPerPoint * points);
  for (int j = 0; j + 1 < points; ++j) {
    const int first = 2 * j;
    // Two triangles that share the edge from this point's outer vertex to the next point's inner
    // one. For j = 1 they are 2, 3, 4 and 3, 5, 4.
    const int quad[] = {first, first + 1, first + 2, first + 1, first + 3, first + 2};
    std::copy(std::begin(quad), std::end(quad), triangles.begin() + kIndexesPerPoint * j);
  }

  // A mesh that came with the template may be shared by other instances; only our own goes.
  if (mesh && own_mesh_) Object::DestroyImmediate(mesh);
  mesh = Mesh::New();
  own_mesh_ = true;
  mesh->set_vertices(vertices);
  mesh->set_uv(uv);
  mesh->set_triangles(triangles);
  if (meshFilter) meshFilter->set_sharedMesh(mesh);
}

void CircleRender::set_scale(Vector3 scale) {
  get_transform()->set_localScale(scale * kScriptScale);
}

void CircleRender::SetColor(Color color) {
  if (mat) mat->SetColor("_Diffuse", color);
}

void CircleRender::SetPercent(float percent) {
  if (mat) mat->SetFloat("_Percent", percent);
}

void CircleRender::SetTexture(const std::string& path) {
  if (mat) mat->SetTexture("_MainTex", Cast<Texture2D>(ResLoader::Load(path)));
}

Handle<CircleRender> CircleRender::Create(const std::string& path, Vector3 position) {
  const Handle<GameObject> object = ObjCacheMgr::Instance().GetGameObject(path);
  if (!object) return nullptr;
  object->transform().set_position(position);
  return object->GetComponent<CircleRender>();
}

}  // namespace client
