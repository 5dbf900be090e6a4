#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/async_operation.h"
#include "script-host/support/singleton.h"

namespace client {

/// Loads scenes of the pack: it opens a scene's bundle, and then asks the engine for the scene.
class SceneLoader : public Singleton<SceneLoader> {
 public:
  /// The scene last asked for, whether or not it came.
  const std::string& get_CurScene() const { return s_curScene; }

  /// These two replace the open scenes.
  void LoadScene(const std::string& name);
  Ref<OrvanEngine::AsyncOperation> LoadSceneAsync(const std::string& name);

  Ref<OrvanEngine::AsyncOperation> LoadSceneAsyncAdditive(const std::string& name);

  SK_HOST_SECTION;

  /// As LoadScene, for the game's first screen: the program quits with status 1 when that scene is
  /// missing or fails to load, for the game cannot go on.
  void LoadNeededScene(const std::string& name);

  /// For the line of a scene that the engine did not find: where the script that asked for it is,
  /// and, when the pack has the scene, that the scene's bundle was not opened, and which call does.
  static std::string NoteOnMissing(const std::string& name);

 private:
  /// What the name of every scene's bundle begins with.
  static constexpr std::string_view LevelPath = "Scene/Level/";

  void OpenBundle(const std::string& name);

  std::string s_curScene;
};

}  // namespace client
