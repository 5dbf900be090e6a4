/*
 * Keeps the state of a battle on the host's side and reports to the scripts' client table. The two
 * frame counters turn calls into rates, of which only the render rate is passed on to scripts.
 * Scene preloading goes through a ScenePreLoader, which is looked up on demand and whose callbacks
 * lead back to the scripts.
 */
#include "network/battle/game_client.h"

#include <utility>

#include "base/log.h"
#include "network/connection/lua_network.h"
#include "network/connection/net_work_global.h"
#include "network/ping/ping_manager.h"
#include "platform/engine/scene/time.h"
#include "resources/scenes/scene_pre_loader.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using namespace OrvanEngine;

namespace {

const LuaRef& Client() { return LuaInstance::instance().client_table_ref; }

}  // namespace

bool GameClient::FrameCounter::Count(int& frames_per_second) {
  ++frames;
  const float now = Time::get_realtimeSinceStartup();
  if (now - since <= 1) return false;
  // The caller's number changes only here, so between two periods it still shows the last finished
  // count.
  frames_per_second = std::exchange(frames, 0);
  since = now;
  return true;
}

void GameClient::SetRunning(bool running) {
  game_running_ = running;
  frame_count_ = 0;
  PingManager::Instance().ClearPing(0);
}

void GameClient::EnterBattleScene() {
  scene_manager_->EnterBattleScene();
  IsEnterScene = true;
}

void GameClient::UpdateFPS(int nowFrameCount) {
  frame_count_ = nowFrameCount;
  logic_frames_.Count(LogicFps);
}

void GameClient::UpdateRenderFPS() {
  if (render_frames_.Count(RenderFps)) Client().CallStatic("UpdateFPS", RenderFps);

  mFPSTimeCount += Time::get_deltaTime();
  if (mFPSTimeCount < sendFPSInterval) return;
  // Reset before the connection is tested, so an interval that ends while disconnected is skipped
  // and not made up for later. The sum grows by scaled time, so it stands still while the time
  // scale is 0.
  mFPSTimeCount = 0;
  if (LuaNetwork::Net && LuaNetwork::Net->BattleIsConnected()) {
    Client().CallStatic("SendFPS", RenderFps);
  }
}

void GameClient::ProLoadScene(const std::string& name) {
  if (!pre_loader) FindPreLoader();
  if (pre_loader) {
    pre_loader->StartPreLoad(name);
  } else {
    base::LogWarning("not find gameobject with script ScenePreLoader");
  }
}

void GameClient::SetAllowSceneActivation(bool flag) {
  if (pre_loader) pre_loader->SetAllowSceneActivation(flag);
}

void GameClient::DeleteLoadedObj() {
  if (pre_loader) pre_loader->DeleteLoadedObj();
}

void GameClient::FindPreLoader() {
  const std::vector<Handle<ScenePreLoader>> found = GameObject::FindObjectsOfType<ScenePreLoader>();
  if (found.empty()) return;
  pre_loader = found.front();
  // Clearing first means that finding the same preloader again does not subscribe twice. It also
  // removes what others have subscribed.
  pre_loader->OnProgressCallback.Clear();
  pre_loader->OnLoadFinishCallback.Clear();
  pre_loader->OnProgressCallback.Add({this, &GameClient::OnPreLoadProgress});
  pre_loader->OnLoadFinishCallback.Add({this, &GameClient::OnPreLoadOver});
}

void GameClient::OnPreLoadProgress(float progress) {
  if (!pre_loader) return;
  // Cut off, not rounded: 0.375 is reported as 37.
  Client().CallStatic("OnScenePreLoadProgressChanged", base::Truncate(progress * 100));
}

void GameClient::OnPreLoadOver() {
  // Called as a method, so the script function receives the client table as its self, unlike the
  // progress call above.
  if (pre_loader) Client().CallMethod("OnScenePreLoadOver");
}

}  // namespace client
