#pragma once

#include <functional>

#include "platform/engine/scene/script_component.h"

namespace client {

/// Tells its unit when its skinned renderer's object is enabled or disabled; the unit sets it up.
class BattleUnitSkinnedMeshRendererScript : public OrvanEngine::ScriptComponent {
 public:
  SK_HOST_SECTION;

  using Callback = std::function<void(Handle<OrvanEngine::GameObject>)>;

  Callback OnUnitEnable;   ///< Given this object as it is enabled; none calls nothing.
  Callback OnUnitDisable;  ///< Given this object as it is disabled.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace client
