#pragma once

#include "platform/engine/scene/script_component.h"

namespace client {

/// Shifts the depth of every widget on and below its object, hidden ones too, on request.
class ChangeUIDepth : public OrvanEngine::ScriptComponent {
 public:
  int addDepthValue = 0;

  void StartChangeUIDepth();
};

}  // namespace client
