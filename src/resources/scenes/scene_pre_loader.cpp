/*
 * StartPreLoad runs the PreLoad coroutine, which starts an additive load with activation off,
 * polls it once a frame, and then has the scripts load skins until they report that they are done.
 * OnLoadFinishCallback ends the run, and the scene still waits for SetAllowSceneActivation(true),
 * which acts on the same operation.
 */
#include "resources/scenes/scene_pre_loader.h"

#include "resources/loader/res_loader.h"
#include "resources/scenes/scene_loader.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using namespace OrvanEngine;

namespace {

constexpr float kHeldBackProgress = 0.9f;
constexpr float kLeastProgressStep = 0.1f;
constexpr float kLoadingShare = 0.3f;
constexpr float kLoadedReport = 0.1f;
constexpr float kSkinsReport = 0.5f;
constexpr float kSecondsBeforeSkins = 0.3f;
constexpr int kSkinsPerFrame = 4;

const LuaRef& Client() { return LuaInstance::instance().client_table_ref; }

/// Returns whether all are loaded.
bool LoadSomeSkins() {
  constexpr std::string_view kFunction = "SkinResPreLoadCoroutine";
  // A missing script function counts as done, so that the preload can still finish without it.
  return !Client().Has(kFunction) ||
         Client().CallStatic<bool>(kFunction, kSkinsPerFrame).value_or(false);
}

}  // namespace

void ScenePreLoader::StartPreLoad(const std::string& name) {
  sceneName = name;
  crt = StartCoroutine(PreLoad());
}

void ScenePreLoader::SetAllowSceneActivation(bool flag) {
  if (opr) opr->set_allowSceneActivation(flag);
}

void ScenePreLoader::DeleteLoadedObj() {
  if (needDelete.empty()) return;
  for (const Handle<GameObject> object : needDelete) Destroy(object);
  ResLoader::UnloadUnusedAssets();
}

Routine ScenePreLoader::PreLoad() {
  opr = SceneLoader::Instance().LoadSceneAsyncAdditive(sceneName);
  // This comes before the coroutine's first wait, so that the scene cannot enter by itself.
  opr->set_allowSceneActivation(false);
  currProgress = 0;
  while (opr->get_progress() < kHeldBackProgress) {
    ReportLoading();
    co_await WaitForNextFrame{};
  }

  OnProgressCallback(kLoadedReport);
  Client().CallMethod("SkinResPreLoadCoroutineClear");
  co_await WaitForSeconds{kSecondsBeforeSkins};

  OnProgressCallback(kSkinsReport);
  for (bool done = false; !done;) {
    done = LoadSomeSkins();
    co_await WaitForNextFrame{};
  }
  OnLoadFinishCallback();
}

void ScenePreLoader::ReportLoading() {
  currProgress = opr->get_progress();
  // Since lastProgress starts at -1, even a first progress of 0 is reported; after a report at
  // 0.25 the next needs more than 0.35.
  if (!OnProgressCallback || currProgress - lastProgress <= kLeastProgressStep) return;
  lastProgress = currProgress;
  OnProgressCallback(currProgress * kLoadingShare);
}

}  // namespace client
