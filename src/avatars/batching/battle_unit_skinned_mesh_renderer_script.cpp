/*
 * Passes the enabling and disabling of its object on to whichever callbacks are set, and drops
 * both callbacks when it is destroyed.
 */
#include "avatars/batching/battle_unit_skinned_mesh_renderer_script.h"

namespace client {

void BattleUnitSkinnedMeshRendererScript::OnEnable() {
  if (OnUnitEnable) OnUnitEnable(get_gameObject());
}

void BattleUnitSkinnedMeshRendererScript::OnDisable() {
  if (OnUnitDisable) OnUnitDisable(get_gameObject());
}

void BattleUnitSkinnedMeshRendererScript::OnDestroy() {
  OnUnitEnable = nullptr;
  OnUnitDisable = nullptr;
}

}  // namespace client
