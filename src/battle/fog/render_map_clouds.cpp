// The fog grid's clouds: one mesh of collapsed quads that a shader opens toward the camera, and a
// small pool of cloud effects that come and go in seen cells near the camera.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/number.h"
#include "battle/camera/camera_control.h"
#include "battle/fog/render_map_control.h"
#include "platform/engine/math/random.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr const char* kCloudObjectName = "SceneParticle";
// These run round the quad in order, and the triangle indices in ReBuildVertices count on that
// order.
constexpr Vector2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr float kMinCloudSeconds = 1;
constexpr float kMaxCloudSeconds = 2;
constexpr float kCloudReachSquared = 200;  // About 14 world units from the camera.
constexpr int kCloudColumnsBefore = 12, kCloudColumnsAfter = 12;  // Cells about the camera.
constexpr int kCloudRowsBefore = 7, kCloudRowsAfter = 7;

/// Steps of 1 toward the next multiple of `step`, down or up.
// In 64 bits, so that corners near the ends of an int's range still align.
std::int64_t AlignDown(std::int64_t value, int step) {
  while (value % step != 0) --value;
  return value;
}
// The remainder of a negative value is negative or zero, and testing only for zero makes the walk
// work on both sides of it: with step 4, -5 goes up to -4 here and down to -8 in AlignDown. The
// step must not be 0, which set_SpaceSize ensures.
std::int64_t AlignUp(std::int64_t value, int step) {
  while (value % step != 0) ++value;
  return value;
}

}  // namespace

void RenderMapControl::set_SpaceSize(int size) {
  spaceSize_ = std::max(size, 1);
  // Before MakeClouds there is nothing to rebuild, and its own first build picks up the new
  // spacing.
  if (mParticelObject) ReBuildVertices(lastBuildLB, lastBuildRT, lastReFlash);
}

void RenderMapControl::SetParticleSize(float sizeScale) {
  // Kept as well as passed on, since there may be no material yet; MakeClouds applies the kept
  // value to the one it makes.
  sizeScale_ = sizeScale;
  if (mParticleMat) mParticleMat->SetFloat("_SizeScale", sizeScale);
}

void RenderMapControl::MakeVertexBuffer(int count) {
  // The count is in quads, with four entries each. The buffers grow and never shrink here: after
  // counts of 100 and 10, a count of 50 passes this test, but its 200 entries fit in the 400
  // there, so neither is resized.
  if (count > lastVertexCount) {
    const std::size_t entries =
        4 * std::min(static_cast<std::size_t>(std::max(count, 0)), kMaxClouds);
    if (vertices.size() < entries) vertices.resize(entries);
    if (uvs.size() < entries) uvs.resize(entries);
  }
  lastVertexCount = count;
}

void RenderMapControl::MakeClouds() {
  if (mParticelObject) Object::DestroyImmediate(mParticelObject);
  const Handle<GameObject> object = GameObject::New(kCloudObjectName);
  mParticelObject = object;
  mParticleMeshFilter = object->AddComponent<MeshFilter>();
  // The mesh filter must exist by now, because ReBuildVertices gives the mesh to it. With both
  // corners at cell 0 the field has no quads when the grid's corner lies on a multiple of the
  // spacing, and at most one otherwise.
  ReBuildVertices({}, {}, false);
  const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();

  if (mParticleMat) Object::DestroyImmediate(mParticleMat);
  const Ref<Shader> shader = Cast<Shader>(ResLoader::LoadAsset(kCloudShader));
  mParticleMat = Material::New(shader ? shader : Shader::Find("Unlit/Transparent"));
  mParticleMat->SetTexture("_MainTex", ResLoader::Load<Texture2D>(kCloudTexture));
  // Build makes the texture before it calls this, and a rebuild makes a new material, so a
  // replaced texture is bound here too.
  mParticleMat->SetTexture("_MapTex", fogTex);
  SetParticleSize(sizeScale_);
  renderer->set_sharedMaterial(mParticleMat);
}

void RenderMapControl::ReBuildVertices(Vector2 leftBottom, Vector2 rightTop, bool reFlash) {
  // Remembered so that set_SpaceSize can lay the same field again with another spacing.
  lastBuildLB = leftBottom;
  lastBuildRT = rightTop;
  lastReFlash = reFlash;
  const int s = spaceSize_;
  const auto world = [this](Vector2 cell) {
    // Whole cells become whole world units. With 512 cells over 300 units from 0, cell 100 lies at
    // 58.59 and gives 58.
    const Vector2 at = CellToWorld({std::trunc(cell.x), std::trunc(cell.y)});
    return std::pair<std::int64_t, std::int64_t>(base::Truncate(at.x), base::Truncate(at.y));
  };
  auto [left, bottom] = world(leftBottom);
  auto [right, top] = world(rightTop);
  // With reFlash the rectangle is a hole and shrinks to multiples of the spacing, so clouds still
  // cover its partly filled edges; otherwise it is the field and grows. At spacing 4, a left side
  // of 58 becomes 60 for the hole and 56 for the field.
  if (reFlash) {
    left = AlignUp(left, s), bottom = AlignUp(bottom, s);
    right = AlignDown(right, s), top = AlignDown(top, s);
  } else {
    left = AlignDown(left, s), bottom = AlignDown(bottom, s);
    right = AlignUp(right, s), top = AlignUp(top, s);
  }

  // The corners may come from a script: the steps are wide, and the field stops at a size.
  const auto full = [&] { return posList.size() >= kMaxClouds; };
  posList.clear();
  if (!reFlash) {
    for (std::int64_t x = left; x < right && !full(); x += s) {
      for (std::int64_t y = bottom; y < top && !full(); y += s) {
        posList.emplace_back(static_cast<float>(x), static_cast<float>(y), 0);
      }
    }
  } else {
    // Counted steps: far from zero a float step of s may not move at all.
    const auto steps = [s](float from, float to) {
      // Rounded up so that the last, partial step still gets a point: 0 to 10 by 4 gives three, at
      // 0, 4 and 8. An empty or reversed span gives none.
      return to > from ? std::min<double>(std::ceil((double{to} - from) / s), kMaxClouds) : 0;
    };
    const double columns = steps(built_left_bottom_.x, built_right_top_.x);
    const double rows = steps(built_left_bottom_.y, built_right_top_.y);
    for (double i = 0; i < columns && !full(); ++i) {
      const float x = built_left_bottom_.x + static_cast<float>(i * s);
      for (double j = 0; j < rows && !full(); ++j) {
        const float y = built_left_bottom_.y + static_cast<float>(j * s);
        // Strict on all four sides, so a point on the hole's edge keeps its cloud.
        if (!(left < x && x < right && bottom < y && y < top)) posList.emplace_back(x, y, 0);
      }
    }
  }

  const int points = static_cast<int>(posList.size());
  MakeVertexBuffer(points);
  triangles_.clear();
  for (int k = 0; k < points; ++k) {
    for (int corner = 0; corner < 4; ++corner) {
      // All four vertices share one position, and the uv alone tells the corners apart.
      vertices[4 * k + corner] = posList[k];
      uvs[4 * k + corner] = kCorners[corner];
    }
    // Two triangles that share the diagonal from corner 1 to corner 3; quad 2 gets 8, 9, 11 and 9,
    // 10, 11.
    for (const int index : {0, 1, 3, 1, 2, 3}) triangles_.push_back(4 * k + index);
  }
  // Each build makes a new mesh, so the one before is destroyed here; the field holds just the
  // latest.
  if (mParticleMesh) Object::DestroyImmediate(mParticleMesh);
  mParticleMesh = Mesh::New();
  // The buffers may be longer than this field needs. Entries left from a larger one are passed
  // along, but no triangle refers to them.
  mParticleMesh->set_vertices(vertices);
  mParticleMesh->set_uv(uvs);
  mParticleMesh->set_triangles(triangles_);
  if (mParticleMeshFilter) mParticleMeshFilter->set_sharedMesh(mParticleMesh);
}

void RenderMapControl::MakeCloudEffects() {
  // Effects in use go too, so a repeated Build starts again with one full set instead of adding to
  // the old one.
  for (const std::vector<ParticelInfo>* list : {&mParticlePool, &mUsedParticlePool}) {
    for (const ParticelInfo& info : *list) {
      if (info.obj) Object::DestroyImmediate(info.obj);
    }
  }
  mParticlePool.clear();
  mUsedParticlePool.clear();
  mNeedRecyle.clear();
  const Ref<GameObject> effect = ResLoader::Load<GameObject>(kCloudEffect);
  if (!effect) return;
  for (int k = 0; k < kCloudEffects; ++k) {
    const Handle<GameObject> made = Object::Instantiate(Handle<GameObject>(effect));
    made->SetActive(false);
    mParticlePool.push_back({.obj = made});
  }
}

Handle<GameObject> RenderMapControl::TryGetParticle(Vector2 cellPos) {
  // Taking from the front and returning to the back makes the effects take turns. When all are out
  // the request is dropped, not queued.
  if (mParticlePool.empty()) return nullptr;
  ParticelInfo info = mParticlePool.front();
  mParticlePool.erase(mParticlePool.begin());
  info.endTime = Time::get_timeSinceLevelLoad() + Random::Range(kMinCloudSeconds, kMaxCloudSeconds);
  info.cellPos = cellPos;
  if (info.obj) {
    info.obj->SetActive(true);
    info.obj->get_transform()->set_position(
        CellToWorld({std::trunc(cellPos.x), std::trunc(cellPos.y)}));
  }
  mUsedParticlePool.push_back(info);
  return info.obj;
}

void RenderMapControl::RecyleParticle(ParticelInfo info) {
  std::erase_if(mUsedParticlePool, [&](const ParticelInfo& used) { return used.obj == info.obj; });
  if (info.obj) info.obj->SetActive(false);
  mParticlePool.push_back(std::move(info));
}

void RenderMapControl::RenderUpdate() {
  if (!enable || !CameraControl::Instance || !CameraControl::Instance->SceneCam) return;
  const Vector3 camera = CameraControl::Instance->SceneCam->get_transform()->get_position();
  const float now = Time::get_timeSinceLevelLoad();
  for (const ParticelInfo& info : mUsedParticlePool) {
    // An effect whose object is gone counts as being at the camera, so distance never retires it;
    // its end time or an unseen cell does.
    const Vector3 at = info.obj ? info.obj->get_transform()->get_position() : camera;
    const Vector2 off(at.x - camera.x, at.y - camera.y);
    const bool unseen =
        GetRColor(base::Truncate(info.cellPos.x), base::Truncate(info.cellPos.y)) == 0;
    if (now > info.endTime || unseen || off.get_sqrMagnitude() > kCloudReachSquared) {
      // Only gathered here, because RecyleParticle erases from the list this loop is walking.
      mNeedRecyle.push_back(info);
    }
  }
  for (const ParticelInfo& info : mNeedRecyle) RecyleParticle(info);
  mNeedRecyle.clear();

  const Vector2 cell = WorldToCell(camera);
  const int cx = base::Truncate(cell.x), cy = base::Truncate(cell.y);
  // One random cell near the camera is tried per call. It gets an effect only if it is seen and
  // one is idle; a cell outside the grid reads as unseen.
  const int x = Random::Range(cx - kCloudColumnsBefore, cx + kCloudColumnsAfter);
  const int y = Random::Range(cy - kCloudRowsBefore, cy + kCloudRowsAfter);
  if (GetRColor(x, y) != 0) TryGetParticle({static_cast<float>(x), static_cast<float>(y)});
}

void RenderMapControl::DestroyClouds() {
  if (mParticelObject) Object::DestroyImmediate(mParticelObject);
  // With this handle empty, set_SpaceSize stores a new spacing without building a mesh. The
  // remembered corners and the vertex buffers stay.
  mParticelObject = nullptr;
  mParticleMeshFilter = nullptr;
  if (mParticleMesh) Object::DestroyImmediate(mParticleMesh);
  mParticleMesh = nullptr;
  if (mParticleMat) Object::DestroyImmediate(mParticleMat);
  mParticleMat = nullptr;
  for (const std::vector<ParticelInfo>* list : {&mParticlePool, &mUsedParticlePool}) {
    for (const ParticelInfo& info : *list) {
      if (info.obj) Object::DestroyImmediate(info.obj);
    }
  }
  mParticlePool.clear();
  mUsedParticlePool.clear();
  mNeedRecyle.clear();
}

}  // namespace client
