/*
 * Drives one float property on a set of materials from a start value to an end value. Starting a
 * tween only stores the two ends and the time window; the frame callbacks then ask WindowTween for
 * the progress and write the interpolated value, or write nothing when it gives none. The material
 * lists are filled once, so renderers assigned later are not picked up.
 */
#include "animation/looks/dissolve_tween.h"

#include <algorithm>

#include "platform/engine/math/mathf.h"
#include "platform/engine/render/texture_2d.h"
#include "resources/loader/res_loader.h"
#include "resources/pool/obj_cache_mgr.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr std::string_view kThreshold = "_DissolveThreshold";
constexpr float kShortestChange = 0.1f;

}  // namespace

void DissolveTween::Awake() {
  if (meshRender) mats = meshRender->get_materials();
}

void DissolveTween::Update() {
  if (mats.empty()) return;
  if (const auto t = WindowTween::Progress(beginTime, duration)) {
    Write(Mathf::Lerp(startDissolve, endDissolve, *t));
  }
}

void DissolveTween::Write(float threshold) {
  for (const Ref<Material>& material : mats) {
    if (material) material->SetFloat(kThreshold, threshold);
  }
}

// Writing the start value here shows it without waiting for the next Update. A new call replaces a
// running tween, whose ends and window are overwritten.
void DissolveTween::StartDissolve(float start, float end, float time) {
  startDissolve = start;
  endDissolve = end;
  beginTime = Time::get_time();
  duration = time;
  Write(start);
}

void DissolveTween::SetTexture(const std::string& startTexPath, const std::string& endTexPath) {
  // Both textures are loaded once, before the loop, so all materials share them. An asset of
  // another type casts to none.
  const auto start = Cast<Texture2D>(ResLoader::Load(startTexPath));
  const auto end = Cast<Texture2D>(ResLoader::Load(endTexPath));
  for (const Ref<Material>& material : mats) {
    if (!material) continue;
    material->SetTexture("_MainTex", start);
    material->SetTexture("_ChangeTex", end);
  }
}

Handle<DissolveTween> DissolveTween::Get(Handle<GameObject> obj) {
  return obj ? obj->GetComponent<DissolveTween>() : nullptr;
}

Handle<DissolveTween> DissolveTween::Create(const std::string& path, Vector3 pos) {
  const Handle<GameObject> object = ObjCacheMgr::Instance().GetGameObject(path);
  if (!object) return nullptr;
  object->transform().set_position(pos);
  return object->GetComponent<DissolveTween>();
}

void CartoonChangeTween::Change(float start, float end, float time) {
  startChange = start;
  endChange = end;
  beginTime = Time::get_time();
  // A time of 0.02 is raised to 0.1, so the window is never empty or negative.
  duration = std::max(time, kShortestChange);
}

Handle<CartoonChangeTween> CartoonChangeTween::Get(Handle<GameObject> obj) {
  return obj ? obj->GetComponent<CartoonChangeTween>() : nullptr;
}

void CartoonChangeTween::LateUpdate() {
  // The exchange returns the old flag while setting it, so gathering happens on the first pass
  // only, even if it finds no material.
  if (!std::exchange(gathered_, true)) {
    for (const Handle<Renderer> renderer : meshRender) {
      if (!renderer) continue;
      for (const Ref<Material>& material : renderer->get_materials()) {
        if (material) mats.push_back(material);
      }
    }
  }
  const auto t = WindowTween::Progress(beginTime, duration);
  if (!t) return;
  const float value = Mathf::Lerp(startChange, endChange, *t);
  for (const Ref<Material>& material : mats) {
    if (material) material->SetFloat("_TimeSinceApply", value);
  }
}

}  // namespace client
