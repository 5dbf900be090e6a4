#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/script_component.h"

namespace client {

class SK_AUTHORED UIMaterialInfo : public HostObject {
 public:
  std::string m_Name;
  std::string m_Path;
};

/// Carries a screen's authored list of materials, and does nothing else.
class UIOrder : public OrvanEngine::ScriptComponent {
 public:
  std::vector<Ref<UIMaterialInfo>> UIMaterialInfos;

 protected:
  void Awake() override { set_enabled(false); }
};

}  // namespace client
