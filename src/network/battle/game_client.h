#pragma once

#include <string>

#include "network/battle/logic_scene_manager.h"
#include "script-host/support/singleton.h"

namespace OrvanEngine {
class Camera;
struct Rect;
}  // namespace OrvanEngine

namespace client {

class ScenePreLoader;

/// The host's side of a battle: whether one runs, its frame rates, and the preloading of its scene.
class GameClient : public Singleton<GameClient> {
 public:
  bool game_running_ = false;
  bool IsEnterScene = false;
  int frame_count_ = 0;  ///< The logic frame that the scripts last reported.
  const Ref<LogicSceneManager> scene_manager_ = MakeRef<LogicSceneManager>();

  /// Frames in the last second of real time.
  int RenderFps = 0;
  int LogicFps = 0;

  float sendFPSInterval = 10;  ///< Scaled seconds between the calls of `Client.SendFPS`.

  bool get_GameRunning() const { return game_running_; }

  /// Both also restart the ping service.
  void GameStart() { SetRunning(true); }
  void GameEnd() { SetRunning(false); }

  void EnterBattleScene();
  void Update() { scene_manager_->RenderUpdate(); }

  /// To be called once for each logic frame.
  void UpdateFPS(int nowFrameCount);

  /// To be called once for each rendered frame. Calls `Client.UpdateFPS` every second and, while
  /// the battle is connected, `Client.SendFPS`.
  void UpdateRenderFPS();

  /// Has the scene's ScenePreLoader load another scene. The scripts hear of it through
  /// `Client.OnScenePreLoadProgressChanged(percent)` and `Client:OnScenePreLoadOver()`.
  void ProLoadScene(const std::string& name);

  /// These go to that preloader, if there is one.
  void SetAllowSceneActivation(bool flag);
  void DeleteLoadedObj();

  SK_HOST_SECTION;

  /// For developers: these save what a camera sees, by default that of "MainCamera", as
  /// Resources/UI/Texture/MainSceneBG/screenshot.png in the package.
  static void SaveRoomBattle(int width, int height);
  static void ScreenShot(OrvanEngine::Camera& camera, const OrvanEngine::Rect& rect);

 private:
  /// Counts frames by the second of real time.
  struct FrameCounter {
    /// Returns whether a second is over, and then stores its count.
    bool Count(int& frames_per_second);

    int frames = 0;
    float since = 0;
  };

  void SetRunning(bool running);
  void FindPreLoader();
  void OnPreLoadProgress(float progress);
  void OnPreLoadOver();

  Handle<ScenePreLoader> pre_loader;
  FrameCounter logic_frames_;
  FrameCounter render_frames_;
  float mFPSTimeCount = 0;
};

}  // namespace client
