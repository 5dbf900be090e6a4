#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "platform/engine/scene/script_component.h"

namespace client {

/// Loads the next scene in the background, beside the present one, and holds it back while the
/// scripts load unit skins, a few in each frame.
///
/// The progress that it reports stays below 0.27 while the scene loads, then steps back to 0.1, and
/// is 0.5 while the skins load.
class ScenePreLoader : public OrvanEngine::ScriptComponent {
 public:
  using OnProgress = Event<float>;
  using OnLoadFinish = Event<>;

  OnProgress OnProgressCallback;
  OnLoadFinish OnLoadFinishCallback;  ///< The scene is still held back then.

  /// What DeleteLoadedObj takes out of the present scene.
  std::vector<Handle<OrvanEngine::GameObject>> needDelete;

  void StartPreLoad(const std::string& name);

  /// Lets the loaded scene in, or holds it back. Does nothing before StartPreLoad.
  void SetAllowSceneActivation(bool flag);

  void DeleteLoadedObj();

 private:
  OrvanEngine::Routine PreLoad();
  void ReportLoading();

  std::string sceneName;
  Ref<OrvanEngine::AsyncOperation> opr;
  Ref<OrvanEngine::Coroutine> crt;
  float currProgress = 0;
  float lastProgress = -1;  // Of the load, when it was last reported.
};

}  // namespace client
