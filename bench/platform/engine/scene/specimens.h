#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"

namespace client {

/// Has an empty Update, and a few fields for a clone to copy and redirect.
class Idler : public OrvanEngine::ScriptComponent {
 public:
  float speed = 1;
  std::string label = "idle";
  Handle<OrvanEngine::Transform> neighbour;

 protected:
  void Update() override {}
};

}  // namespace client
