// The operations on a model's render nodes.

#include "animation/avatar-animation/animated_avatar.h"
#include "animation/avatar-animation/animation_callback.h"
#include "animation/avatar-animation/i_show_hide_renderer.h"
#include "animation/state-machine/parallel_arrays.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_2d.h"
#include "platform/engine/scene/time.h"
#include "resources/loader/res_loader.h"
#include "ui/panels/ui_panel.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr int kQueuesAbovePanel = 20;
constexpr std::string_view kSilhouetteColor = "_SillhoutteColor";

// Gives null both for a renderer that is gone and for one without a material, so callers need a
// single test.
Ref<Material> OwnMaterialOf(Handle<Renderer> renderer) {
  return renderer ? renderer->get_material() : nullptr;
}

void SetMainTexture(Handle<Renderer> renderer, const std::string& path) {
  if (const Ref<Material> material = OwnMaterialOf(renderer)) {
    material->SetTexture("_MainTex", Cast<Texture2D>(ResLoader::Load(path)));
  }
}

}  // namespace

// Skips entries without a live renderer or a material, so `change` gets a reference that it
// needn't test. The calls end before this returns, so lambdas may capture locals by reference.
void AnimationCallback::ForEachOwnMaterial(base::FunctionRef<void(Material&)> change) {
  for (const Handle<Renderer> renderer : allRenderNodes) {
    if (const Ref<Material> material = OwnMaterialOf(renderer)) change(*material);
  }
}

void AnimationCallback::set_visiable(bool visible) {
  // The exchange stores the new value and compares the old one. A repeated request ends here, and
  // leaves alone what SetEffectNodeActive has switched meanwhile.
  if (std::exchange(visiable_, visible) == visible) return;
  for (const Handle<Renderer> renderer : allRenderNodes) {
    if (renderer) renderer->set_enabled(visible);
  }
  // A batched unit's merged renderers stay off while the combined mesh draws it.
  for (const Handle<Component> component : get_gameObject()->GetComponents<Component>()) {
    if (auto* const batching = dynamic_cast<IShowHideRenderer*>(component.get())) {
      batching->SetUnitVisible(visible);
    }
  }
}

void AnimationCallback::SetRenderNodeActive(int index, bool active) {
  if (const Handle<GameObject> node = EntryOrDefault(renderNodes, index)) node->SetActive(active);
}

// Indexes allRenderNodes, not the renderNodes of SetRenderNodeActive, and switches the renderer
// alone; the game object stays as it is.
void AnimationCallback::SetEffectNodeActive(int index, bool active) {
  if (const auto renderer = EntryOrDefault(allRenderNodes, index)) renderer->set_enabled(active);
}

void AnimationCallback::ChangeTexture(const std::string& path1, const std::string& path2) {
  SetMainTexture(EntryOrDefault(allRenderNodes, 0), path1);
  if (!path2.empty()) SetMainTexture(EntryOrDefault(allRenderNodes, 1), path2);
}

void AnimationCallback::SetPanel(Handle<UIPanel> panel) {
  if (!panel) return;
  // Unsubscribes first, so that setting the same panel twice doesn't leave two subscriptions, and
  // an earlier panel no longer moves this model's queue.
  LeavePanel();
  uiPanel = panel;
  panel->OnUpdateRenderQueue.Add({this, &AnimationCallback::UpdateRenderNodesQueueChange});
}

void AnimationCallback::LeavePanel() {
  if (!uiPanel) return;
  // Names the same object and method as the Add in SetPanel. uiPanel stays set, so a direct call
  // of UpdateRenderNodesQueueChange still reads that panel.
  uiPanel->OnUpdateRenderQueue.Remove({this, &AnimationCallback::UpdateRenderNodesQueueChange});
}

void AnimationCallback::UpdateRenderNodesQueueChange() {
  if (!uiPanel) return;
  // A panel at queue 3000 puts the materials at 3020. The call also stores that number in
  // effectControllerRenderQueue, which the loop below hands to the effects, so it has to come
  // first.
  SetRenderNodesQueueChange(base::Truncate(double{kQueuesAbovePanel} + uiPanel->GetRenderQueue()));
  if (!avatarCtrl) return;
  for (const Handle<Component>& effect : effectControllerSet) {
    if (effect) avatarCtrl->SetEventEffectRenderQueue(effect, effectControllerRenderQueue);
  }
}

void AnimationCallback::SetRenderNodesQueueChange(int queue) {
  effectControllerRenderQueue = queue;
  ForEachOwnMaterial([&](Material& material) { material.set_renderQueue(queue); });
}

void AnimationCallback::SetRenderNodesScaleSize(float size) {
  ForEachOwnMaterial([&](Material& material) { material.SetFloat("_ScaleSize", size); });
}

void AnimationCallback::SetHeroDissolve() {
  ForEachOwnMaterial([](Material& material) { material.EnableKeyword("_DISSOLVE"); });
}

void AnimationCallback::SetHeroDissolveShow(float /*alpha*/) {
  const auto noise = Cast<Texture>(ResLoader::Load("Effect/Tex/et_m_flow_cloud_01"));
  ForEachOwnMaterial([&](Material& material) {
    material.EnableKeyword("_DISSOLVEAPPEAR");
    material.DisableKeyword("_DISSOLVE");
    material.SetFloat("_DissolveSpeed", 0.3f);
    material.SetFloat("_StartAmount", 0);
    // Takes the level clock at the call, not an elapsed time: a call 42 seconds after the level
    // loaded stores 42.
    material.SetFloat("_TimeSinceApply", Time::get_timeSinceLevelLoad());
    material.SetFloat("_Angle", 0);
    material.SetColor("_FireColor", Color::get_white());
    material.SetVector("_ColorAnimate", {1, 0, 1, 0});
    material.SetTexture("_NoiseTex", noise);
  });
}

void AnimationCallback::SetRenderSillhoutteColor(float r, float g, float b, float a) {
  ForEachOwnMaterial([&](Material& material) {
    material.SetColor(kSilhouetteColor, {r, g, b, a});
  });
}

void AnimationCallback::InitRenderSillhoutteColor() {
  // Each material overwrites the field, so the last one in allRenderNodes wins; without a material
  // the field keeps its value.
  ForEachOwnMaterial(
      [&](Material& material) { StartSillhoutteColor = material.GetColor(kSilhouetteColor); });
}

std::string AnimationCallback::f2str(float value) { return base::FormatNumber(value, "F2"); }

}  // namespace client
