#include "network/battle/logic_scene_manager.h"

#include <algorithm>
#include <utility>

#include "network/battle/game_client.h"
#include "network/battle/game_control.h"
#include "platform/engine/scene/time.h"
#include "resources/pool/obj_cache_mgr.h"
#include "script-host/vm/lua_instance.h"

namespace client {

using OrvanEngine::Time;

namespace {

/// Of a longer stall, only this many seconds are caught up on.
constexpr float kMostSecondsBehind = 1;

/// Ends the catch-up when a logic frame is so short that the time left would never run out.
constexpr int kMostStepsPerFrame = 10'000;

}  // namespace

void LogicSceneManager::EnterBattleScene() {
  hasEnterBattle = true;
  lowFreqPreTime = Time::get_realtimeSinceStartup();
  LuaInstance::instance().client_table_ref.CallStatic("OnEnterBattleScene", *this);

  GameClient& client = GameClient::Instance();
  client.game_running_ = true;
  client.frame_count_ = 0;
  mFakeCStartTime = Time::get_realtimeSinceStartup();
}

void LogicSceneManager::RenderUpdate() {
  if (IsFakeCoreUpdate) CatchUp();
  if (!SceneObjRef.Has("RenderUpdate")) return;
  SceneObjRef.CallMethod("RenderUpdate", Time::get_deltaTime());
  ObjCacheMgr::Instance().OnUpdateAvatar();
}

void LogicSceneManager::CatchUp() {
  const float now = Time::get_realtimeSinceStartup();
  if (mFakeCStartTime == 0) mFakeCStartTime = now;
  const float timeScale = Time::get_timeScale();
  if (timeScale == 0) return;

  float pastTime = now - mFakeCStartTime;
  for (int steps = 0; steps < kMostStepsPerFrame; ++steps) {
    const float step = GameControl::OneFrame / timeScale;  // The scripts may change it as they run.
    if (!(step > 0 && pastTime >= step)) break;
    pastTime = std::min(pastTime - step, kMostSecondsBehind);
    mFakeCStartTime = now - pastTime;
    SceneObjRef.CallMethod("FakeCoreUpdate");
  }
}

void LogicSceneManager::FixedUpdate() {
  if (OpenFixedUpdate) SceneObjRef.CallMethod("FixedUpdate");
}

void LogicSceneManager::GameEnd() {
  if (std::exchange(hasEnterBattle, false)) SceneObjRef.Reset();
}

}  // namespace client
