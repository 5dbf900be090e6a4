/*
 * Ties a unit's skinned renderers to the shared manager. Awake gathers them, attaches relays that
 * report when a part is enabled or disabled, and queues the parts for merging. Afterwards two
 * flags decide what is drawn: isShowHideRendererFromCombineMesh chooses between the combined mesh
 * and the unit's own renderers, and isUnitVisible can suppress both. Calls to the manager depend
 * on ManagerAlive, as it may end before the unit does.
 */
#include "avatars/batching/battle_unit_need_batch_script.h"

#include "avatars/batching/battle_unit_skinned_mesh_renderer_script.h"
#include "avatars/effects/effect_manager.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

BattleUnitNeedBatchScript::~BattleUnitNeedBatchScript() = default;

void BattleUnitNeedBatchScript::Awake() {
  // In play, an effect level below this component's Level removes the component before anything is
  // gathered, so nothing is queued for merging.
  if (Application::get_isPlaying() && EffectManager::Instance().EffectLevel < Level) {
    Object::Destroy(this);
    return;
  }
  skinnedMeshRenderers = GetComponentsInChildren<SkinnedMeshRenderer>(false);
  skinnedMeshRendererGameObjects.clear();
  for (const Handle<SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
    const Handle<GameObject> object = renderer->get_gameObject();
    skinnedMeshRendererGameObjects.push_back(object);
    // Reuses a relay already on the part, and the assignments replace its earlier callbacks.
    const auto relay = object->GetOrAddComponent<BattleUnitSkinnedMeshRendererScript>();
    relay->OnUnitEnable = [this](Handle<GameObject> part) { OnRendererEnable(part); };
    relay->OnUnitDisable = [this](Handle<GameObject> part) { OnRendererDisable(part); };
  }
  manager = BattleUnitKelvrinManager::get_Instance();
  manager->BatchMeshs(skinnedMeshRendererGameObjects);
}

void BattleUnitNeedBatchScript::OnEnable() {
  // The first enabling is skipped because Awake has only just queued the merge; later ones undo
  // the hide made by OnDisable.
  if (isFirstEnable) {
    isFirstEnable = false;
    return;
  }
  if (isShowHideRendererFromCombineMesh && isUnitVisible && ManagerAlive()) {
    manager->ShowMeshs(skinnedMeshRendererGameObjects);
  }
}

void BattleUnitNeedBatchScript::OnDisable() {
  if (isShowHideRendererFromCombineMesh && ManagerAlive()) {
    manager->HideMeshs(skinnedMeshRendererGameObjects);
  }
}

void BattleUnitNeedBatchScript::OnDestroy() {
  // Tests IsDestroy too, since a manager being torn down may still be reachable through its
  // handle.
  if (ManagerAlive() && !manager->IsDestroy) manager->UnBatchMeshs(skinnedMeshRendererGameObjects);
}

void BattleUnitNeedBatchScript::ShowHideRendererFromCombineMesh(bool isShow) {
  if (!ManagerAlive()) return;
  // Stored even while the unit is invisible, so that SetUnitVisible can follow the choice later.
  isShowHideRendererFromCombineMesh = isShow;
  if (!isUnitVisible) return;  // Hidden in the combined mesh and off already.
  if (isShow) {
    manager->ShowMeshs(skinnedMeshRendererGameObjects);
  } else {
    manager->HideMeshs(skinnedMeshRendererGameObjects);
  }
  SetOwnRenderers(!isShow);
}

void BattleUnitNeedBatchScript::SetUnitVisible(bool visible) {
  if (!ManagerAlive()) return;
  // Set before SetOwnRenderers runs, because that method reads it.
  isUnitVisible = visible;
  if (!visible) {
    manager->HideMeshs(skinnedMeshRendererGameObjects);
    SetOwnRenderers(false);
  } else if (isShowHideRendererFromCombineMesh) {
    manager->ShowMeshs(skinnedMeshRendererGameObjects);
    SetOwnRenderers(false);
  }
}

void BattleUnitNeedBatchScript::SetOwnRenderers(bool on) {
  // A renderer that no bucket can hold keeps drawing itself while the unit is visible.
  for (const Handle<SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
    if (!renderer || renderer->get_enabled() == on) continue;
    // When switching off, only an enabled renderer gets this far; it stays on if the unit is
    // visible and the part is neither merged nor about to be.
    const bool own = on || (isUnitVisible && !manager->IsMerged(renderer->get_gameObject()));
    if (renderer->get_enabled() != own) renderer->set_enabled(own);
  }
}

void BattleUnitNeedBatchScript::OnRendererEnable(Handle<GameObject> object) {
  // A part enabled inside an invisible unit must not appear in the combined mesh. Hiding needs no
  // such test, as it agrees with that state.
  if (ManagerAlive() && isUnitVisible) manager->ShowMesh(object);
}

void BattleUnitNeedBatchScript::OnRendererDisable(Handle<GameObject> object) {
  if (ManagerAlive()) manager->HideMesh(object);
}

}  // namespace client
