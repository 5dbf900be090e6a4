#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// For what is in a template only to help its author: destroys its object in its first frame.
class UIDisable : public OrvanEngine::ScriptComponent {
 protected:
  void Start() override { Destroy(get_gameObject()); }
};

}  // namespace client
