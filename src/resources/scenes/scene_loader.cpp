/*
 * A load takes two steps: OpenBundle notes the name and has ResLoader load the bundle at
 * "Scene/Level/" plus that name, and then the engine is asked for the scene by its bare name. The
 * bundle must come first, since the engine takes the scene from it. NoteOnMissing loads nothing
 * and just builds a text.
 */
#include "resources/scenes/scene_loader.h"

#include "platform/core/pack/auther_file.h"
#include "platform/engine/scene/needed_scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "resources/loader/res_loader.h"
#include "script-host/vm/lua_instance.h"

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

std::string SceneLoader::NoteOnMissing(const std::string& name) {
  std::string note = LuaInstance::AtRunningScript();
  const std::string bundle = std::string(LevelPath) + name;
  if (core::AutherFile::QVFile_GetDataOffset(bundle) >= 0) {
    note += fmt::format(
        "; the pack has it as {}, whose bundle opens with "
        "SceneLoader.get_Instance():LoadScene(\"{}\")",
        bundle, name);
  }
  return note;
}

void SceneLoader::OpenBundle(const std::string& name) {
  // Additive loads pass through here too, so a background preload changes get_CurScene before its
  // scene is let in.
  s_curScene = name;
  ResLoader::Load(std::string(LevelPath) + name);
}

}  // namespace client
