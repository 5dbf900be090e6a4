#pragma once

#include "platform/engine/scene/needed_scene.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// The one component of the first scene. It moves on to the update scene, without which the game
/// cannot start.
class GameStart final : public OrvanEngine::ScriptComponent {
 private:
  void Start() override { OrvanEngine::LoadNeededScene("Update"); }
};

}  // namespace client
