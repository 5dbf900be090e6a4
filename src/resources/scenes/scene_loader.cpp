#include "resources/scenes/scene_loader.h"

#include "platform/engine/scene/needed_scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "resources/loader/res_loader.h"

namespace client {

using namespace OrvanEngine;

void SceneLoader::LoadScene(const std::string& name) {
  OpenBundle(name);
  SceneManager::LoadScene(name);
}

void SceneLoader::LoadNeededScene(const std::string& name) {
  OpenBundle(name);
  OrvanEngine::LoadNeededScene(name);
}

Ref<AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
  OpenBundle(name);
  return SceneManager::LoadSceneAsync(name);
}

Ref<AsyncOperation> SceneLoader::LoadSceneAsyncAdditive(const std::string& name) {
  OpenBundle(name);
  return SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
}

void SceneLoader::OpenBundle(const std::string& name) {
  s_curScene = name;
  ResLoader::Load(std::string(LevelPath) + name);
}

}  // namespace client
