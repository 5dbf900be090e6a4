/*
 * Scatters points over a field of width_ by height_, turns them into one mesh and gives the
 * renderer a material with the sprites' size and alpha. Awake builds the mesh first and then the
 * material, using whichever handles are set by then. The mesh reaches a filter only within
 * ReBuildVertices, so a filter that CheckRender has just added stays empty until the next rebuild.
 */
#include "animation/scene-decoration/cloud_control.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "animation/scene-decoration/sprite_points_mesh.h"
#include "platform/engine/math/random.h"
#include "platform/engine/scene/game_object.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kJitter = 0.5f;     // Either way, on each axis.
constexpr float kBoundsMargin = 5;  // The sprites stand out beyond their points.
constexpr float kBoundsDepth = 1;

constexpr float kMostSteps = 1024;  // A spacing of 0 would ask for infinitely many.

/// A field narrower than one space still counts one step, rather than none.
int Steps(float length, float space) {
  // With a length of 5 and a space of 3 this is trunc(1.67) = 1 step, hence two columns, at -2.5
  // and 2.5 before jitter. NaN, as from 0 / 0, fails the comparison below and gives 1 too, so the
  // cast never meets a value that an int cannot hold.
  const float steps = std::trunc(length / space);
  return steps >= 1 ? static_cast<int>(std::min(steps, kMostSteps)) : 1;
}

}  // namespace

void CloudControl::Awake() {
  ReBuildVertices();
  if (!mMeshRender) mMeshRender = GetComponent<MeshRenderer>();
  SetUpMaterial();
}

void CloudControl::CheckRender() {
  mMeshRender = get_gameObject()->GetOrAddComponent<MeshRenderer>();
  SetUpMaterial();
  mParticleMeshFilter = get_gameObject()->GetOrAddComponent<MeshFilter>();
}

void CloudControl::SetUpMaterial() {
  if (!mMeshRender) return;
  const Ref<Material> authored = ResLoader::Load<Material>(kMaterialPath);
  if (!authored) return;
  // The values go on a copy, so the loaded material keeps its authored ones. They are read just
  // here: a later change of sizeScale or alpha needs another call.
  const Ref<Material> own = Material::New(authored);
  own->SetFloat("_SizeScale", sizeScale);
  own->SetFloat("_Alpha", alpha);
  mMeshRender->set_sharedMaterial(own);
}

void CloudControl::ReBuildVertices() {
  const int count_x = Steps(width_, space);
  const int count_y = Steps(height_, space);
  // Dividing by the whole number of steps stretches the spacing, so the last column lands on the
  // field's edge.
  const float step_x = width_ / count_x;
  const float step_y = height_ / count_y;

  std::vector<Vector3> points;
  for (int i = 0; i <= count_x; ++i) {
    for (int j = 0; j <= count_y; ++j) {
      const float rx = Random::Range(-kJitter, kJitter);
      const float ry = Random::Range(-kJitter, kJitter);
      points.push_back({step_x * i - width_ / 2 + rx, step_y * j - height_ / 2 + ry, 0});
    }
  }
  if (mParticleMesh) Object::DestroyImmediate(mParticleMesh.get());
  mParticleMesh = SpritePointsMesh::Build(points, "Cloud");
  mParticleMesh->set_bounds(Bounds(
      {}, {step_x + width_ + kBoundsMargin, step_y + height_ + kBoundsMargin, kBoundsDepth}));
  if (mParticleMeshFilter) mParticleMeshFilter->set_sharedMesh(mParticleMesh);
}

}  // namespace client
