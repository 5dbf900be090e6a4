#pragma once

#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The one component of the first scene. It moves on to the update scene.
class GameStart final : public OrvanEngine::ScriptComponent {
 private:
  void Start() override { OrvanEngine::SceneManager::LoadScene("Update"); }
};

}  // namespace client
