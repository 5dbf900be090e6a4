#include "avatars/batching/battle_unit_need_batch_script.h"

#include "avatars/batching/battle_unit_skinned_mesh_renderer_script.h"
#include "platform/engine/render/skinned_mesh_renderer.h"
#include "platform/engine/scene/game_object.h"

namespace client {

using namespace OrvanEngine;

BattleUnitNeedBatchScript::~BattleUnitNeedBatchScript() = default;

void BattleUnitNeedBatchScript::Awake() {
  skinnedMeshRenderers = GetComponentsInChildren<SkinnedMeshRenderer>(false);
  skinnedMeshRendererGameObjects.clear();
  for (const Handle<SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
    const Handle<GameObject> object = renderer->get_gameObject();
    skinnedMeshRendererGameObjects.push_back(object);
    const auto relay = object->GetOrAddComponent<BattleUnitSkinnedMeshRendererScript>();
    relay->OnUnitEnable = [this](Handle<GameObject> part) { OnRendererEnable(part); };
    relay->OnUnitDisable = [this](Handle<GameObject> part) { OnRendererDisable(part); };
  }
  manager = BattleUnitKelvrinManager::get_Instance();
  manager->BatchMeshs(skinnedMeshRendererGameObjects);
}

void BattleUnitNeedBatchScript::OnEnable() {
  if (isFirstEnable) {
    isFirstEnable = false;
    return;
  }
  if (isShowHideRendererFromCombineMesh && ManagerAlive()) {
    manager->ShowMeshs(skinnedMeshRendererGameObjects);
  }
}

void BattleUnitNeedBatchScript::OnDisable() {
  if (isShowHideRendererFromCombineMesh && ManagerAlive()) {
    manager->HideMeshs(skinnedMeshRendererGameObjects);
  }
}

void BattleUnitNeedBatchScript::OnDestroy() {
  if (ManagerAlive() && !manager->IsDestroy) manager->UnBatchMeshs(skinnedMeshRendererGameObjects);
}

void BattleUnitNeedBatchScript::ShowHideRendererFromCombineMesh(bool isShow) {
  if (!ManagerAlive()) return;
  isShowHideRendererFromCombineMesh = isShow;
  if (isShow) {
    manager->ShowMeshs(skinnedMeshRendererGameObjects);
  } else {
    manager->HideMeshs(skinnedMeshRendererGameObjects);
  }
  // A renderer that no bucket can hold keeps drawing itself.
  for (const Handle<SkinnedMeshRenderer>& renderer : skinnedMeshRenderers) {
    if (!renderer || renderer->get_enabled() != isShow) continue;
    if (!isShow || manager->IsMerged(renderer->get_gameObject())) renderer->set_enabled(!isShow);
  }
}

void BattleUnitNeedBatchScript::OnRendererEnable(Handle<GameObject> object) {
  if (ManagerAlive()) manager->ShowMesh(object);
}

void BattleUnitNeedBatchScript::OnRendererDisable(Handle<GameObject> object) {
  if (ManagerAlive()) manager->HideMesh(object);
}

}  // namespace client
