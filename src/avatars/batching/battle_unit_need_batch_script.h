#pragma once

#include <vector>

#include "animation/avatar-animation/i_show_hide_renderer.h"
#include "avatars/batching/battle_unit_kelvrin_manager.h"

namespace OrvanEngine {
class SkinnedMeshRenderer;
}

namespace client {

/// Puts a unit into the mesh batching: on its model root, it comes with the unit's template.
///
/// Below the effect quality `Level` it removes itself as it wakes, and the unit draws through its
/// own renderers as if it had never been batched. Otherwise, when it wakes, it records the skinned
/// renderers of its object and of its active descendants, puts a relay on each renderer's object
/// and queues them all for merging. From then on, while the unit is drawn through the combined
/// meshes, disabling the unit hides its parts there and enabling it shows them again (the first
/// enabling does nothing); a renderer object that is enabled or disabled shows or hides itself in
/// either mode, unless the unit is hidden. Destroying the unit takes its parts out.
class BattleUnitNeedBatchScript : public OrvanEngine::ScriptComponent, public IShowHideRenderer {
 public:
  /// The lowest effect quality level (the effect manager's `EffectLevel`) at which units merge.
  static inline int Level = 3;

  /// True: drawn through the combined meshes, own renderers off. False: drawn by its own
  /// renderers, its parts hidden in the combined meshes. Without a live manager nothing changes.
  /// While the unit is hidden only the mode is recorded: no renderer comes on, nothing shows.
  void ShowHideRendererFromCombineMesh(bool isShow) override;
  void SetUnitVisible(bool visible) override;

  bool get_isShowHideRendererFromCombineMesh() const { return isShowHideRendererFromCombineMesh; }

  SK_HOST_SECTION;

  ~BattleUnitNeedBatchScript() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool ManagerAlive() const { return static_cast<bool>(manager); }
  /// Switches the merged renderers off, or all of them on.
  void SetOwnRenderers(bool on);
  void OnRendererEnable(Handle<OrvanEngine::GameObject> object);
  void OnRendererDisable(Handle<OrvanEngine::GameObject> object);

  Handle<BattleUnitKelvrinManager> manager;
  std::vector<Handle<OrvanEngine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  std::vector<Handle<OrvanEngine::GameObject>> skinnedMeshRendererGameObjects;
  bool isFirstEnable = true;
  bool isShowHideRendererFromCombineMesh = true;
  bool isUnitVisible = true;  // The unit's `visiable`.
};

}  // namespace client
