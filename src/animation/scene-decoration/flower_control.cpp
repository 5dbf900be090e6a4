/*
 * Shows a sprite at each point of mFlowerPos and animates the sprites' alpha and size over time.
 * SetUpMaterial gives the renderer its own material, and the tweens then write into that material
 * through SetOnMaterial. Each tween is just four stored numbers, which StepTweens evaluates
 * against the clock when a tween starts and in every Update. The current values also live in alpha
 * and sizeScale, so a material set up in mid-tween begins with them.
 */
#include "animation/scene-decoration/flower_control.h"

#include <algorithm>

#include "animation/scene-decoration/sprite_points_mesh.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/scene/transform.h"
#include "resources/loader/res_loader.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

Handle<FlowerControl> FlowerControl::Create(const std::string& path, Vector3 pos) {
  const Handle<GameObject> object = ObjCacheMgr::Instance().GetGameObject(path);
  if (!object) return nullptr;
  object->get_transform()->set_position(pos);
  return object->GetComponent<FlowerControl>();
}

void FlowerControl::Awake() {
  SetUpMaterial();
  ReBuildVertices();
}

void FlowerControl::CheckRender() {
  mMeshRender = get_gameObject()->GetOrAddComponent<MeshRenderer>();
  SetUpMaterial();
  // This only stores the filter. The mesh is handed to it by ReBuildVertices, which has to run
  // afterwards.
  mParticleMeshFilter = get_gameObject()->GetOrAddComponent<MeshFilter>();
}

void FlowerControl::SetUpMaterial() {
  if (!mMeshRender) return;
  const Ref<Material> authored = ResLoader::Load<Material>(kMaterialPath);
  if (!authored) return;
  // Tweens write to the renderer's shared material every frame, so it must be a copy and not the
  // loaded asset.
  const Ref<Material> own = Material::New(authored);
  own->SetFloat("_SizeScale", sizeScale);
  own->SetFloat("_Alpha", alpha);
  mMeshRender->set_sharedMaterial(own);
}

void FlowerControl::SetOnMaterial(const char* name, float value) {
  if (!mMeshRender) return;
  if (const Ref<Material> material = mMeshRender->get_sharedMaterial()) {
    material->SetFloat(name, value);
  }
}

void FlowerControl::SetTexture(const std::string& path) {
  // Call this after the material is set up. SetUpMaterial starts again from the authored material,
  // so running it later drops the texture set here.
  if (!mMeshRender) return;
  if (const Ref<Material> material = mMeshRender->get_sharedMaterial()) {
    material->SetTexture("_MainTex", ResLoader::Load<Texture2D>(path));
  }
}

void FlowerControl::ReBuildVertices() {
  // This comes before the old mesh is destroyed, so clearing the points and rebuilding leaves the
  // previous flowers in place.
  if (mFlowerPos.empty()) return;
  if (mParticleMesh) Object::DestroyImmediate(mParticleMesh.get());
  mParticleMesh = SpritePointsMesh::Build(mFlowerPos, "Flower");
  // Extents are half sizes, so a sizeScale of 1 widens the box by 1 on each side. The sizeScale
  // used is the one at the moment of the rebuild.
  Bounds bounds = mParticleMesh->get_bounds();
  bounds.extents += Vector3(sizeScale, sizeScale, 0);  // The sprites stand out beyond the points.
  mParticleMesh->set_bounds(bounds);
  if (mParticleMeshFilter) mParticleMeshFilter->set_sharedMesh(mParticleMesh);
}

void FlowerControl::SetupFlollow(Ref<AnimatedAvatar> avatar, const std::string& effectPath,
                                 float speed) {
  if (!avatar) return;
  // The points are offsets from the object, turned and scaled by nothing.
  const Vector3 origin = get_transform()->get_position();
  for (const Vector3 point : mFlowerPos) avatar->SetUpFollow(effectPath, speed, origin + point);
}

void FlowerControl::AlphaTween(float from, float to, float duration) {
  alphaFrom = from;
  alphaTo = to;
  alphaDuration = duration;
  startAlphaTime = Time::get_time();
  StepTweens();
}

void FlowerControl::SizeTween(float from, float to, float duration) {
  sizeFrom = from;
  sizeTo = to;
  sizeDuration = duration;
  startSizeTime = Time::get_time();
  StepTweens();
}

// Writes value and returns true while the tween runs, and leaves value alone afterwards. From 0 to
// 1 over 2 seconds, started at 10, it gives 0.5 at time 11 and 1 at time 12.
bool FlowerControl::TweenValue(float from, float to, float duration, float start, float& value) {
  const float now = Time::get_time();
  // A negative duration counts as 0. With a start of 10 and a duration of -1, the call at time 10
  // would otherwise find 10 > 9 and never write the end value.
  if (now > start + std::max(duration, 0.f)) return false;
  // A tween without length is at its end from the start, rather than at 0 / 0.
  value = duration > 0 ? Mathf::Lerp(from, to, (now - start) / duration) : to;
  return true;
}

void FlowerControl::StepTweens() {
  // A tween that was never started has a start of -10 and no length, so it is over from time 0 on
  // and the authored alpha and size stay.
  if (TweenValue(alphaFrom, alphaTo, alphaDuration, startAlphaTime, alpha)) {
    SetOnMaterial("_Alpha", alpha);
  }
  if (TweenValue(sizeFrom, sizeTo, sizeDuration, startSizeTime, sizeScale)) {
    SetOnMaterial("_SizeScale", sizeScale);
  }
}

void FlowerControl::Update() { StepTweens(); }

}  // namespace client
