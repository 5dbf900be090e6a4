#pragma once

#include <string>
#include <vector>

#include "platform/engine/gui/gui_behaviour.h"

namespace client {

/// A test scene of mass instantiation: a button without a caption, at (100, 100) and 100 wide and
/// high, makes 100 instances of a template built into the application, picked at random from
/// `npcAssetPaths`. A path that names nothing makes nothing.
class Test : public OrvanEngine::GUIBehaviour {
 public:
  std::vector<std::string> npcAssetPaths{"NPC/Chahu"};

  /// Makes that many instances of one template of `npcAssetPaths`.
  void Spawn(int count);

 protected:
  void OnGUI() override;
};

}  // namespace client
