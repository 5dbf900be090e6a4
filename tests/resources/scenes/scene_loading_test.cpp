/*
 * Loads a small scene directly, through the preloader and beneath the scene-change overlay. The
 * preloader's reports and the script functions it calls all end up in one list of notes, so the
 * tests can check their order against each other. Time moves only by the frames a test runs, which
 * lets it stop just before or after a delay.
 */
#include "resources/scenes/change_scene_animation_mgr.h"
#include "resources/scenes/scene_loader.h"
#include "resources/scenes/scene_pre_loader.h"
#include "script-host/timers/tick_manager.h"
#include "support/resources/test_pack.h"
#include "support/script-notes/noting_scripts_test.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneLoadingTest : public test::NotingScriptsTest {
 protected:
  SceneLoadingTest() {
    preloader->OnProgressCallback.Add([](float report) { LuaRef::Global("Note").Call(report); });
    preloader->OnLoadFinishCallback.Add([] { LuaRef::Global("Note").Call("done"); });
  }

  test::TestPack pack{{{"Scene/Level/Arena.scene.json", R"({"objects": [{"name": "Floor"}]})"}}};
  Handle<ScenePreLoader> preloader = NewObject("Loader")->AddComponent<ScenePreLoader>();
};

TEST_F(SceneLoadingTest, AScenesBundleIsOpenedBeforeItIsLoaded) {
  SceneLoader loader;
  loader.LoadScene("Missing");
  RunFrames(2);
  EXPECT_EQ(loader.get_CurScene(), "Missing");
  EXPECT_THAT(log.TakeErrors(), testing::Not(IsEmpty()));

  const Ref<AsyncOperation> load = loader.LoadSceneAsync("Arena");
  RunFrames(2);
  EXPECT_TRUE(load->get_isDone());
  EXPECT_TRUE(GameObject::Find("Floor"));
  // A direct load takes the preloader's object away with the old scene.
  EXPECT_FALSE(preloader);
}

TEST_F(SceneLoadingTest, ThePreloaderLoadsSkinsEachFrameAndHoldsTheSceneBack) {
  // The function returns true on its second call, so skins are asked for twice before the preload
  // can finish.
  vm.Run(R"lua(
    local calls = 0
    Client.SkinResPreLoadCoroutineClear = Noter("clear")
    function Client.SkinResPreLoadCoroutine(...)
      Note("skins", ...)
      calls = calls + 1
      return calls == 2
    end
  )lua");
  preloader->SetAllowSceneActivation(true);
  preloader->needDelete = {NewObject("Old")};
  preloader->StartPreLoad("Arena");
  // Three frames make 0.375 seconds, in which no skins are loaded. The fourth reaches 0.5 and
  // brings both the next report and the first call for skins.
  RunFrames(3, 0.125);
  EXPECT_THAT(TakeNotes(), ElementsAre("0", "0.1", "clear table"));
  RunFrames(1, 0.125);
  EXPECT_THAT(TakeNotes(), ElementsAre("0.5", "skins 4"));
  RunFrames(5);
  EXPECT_THAT(TakeNotes(), ElementsAre("skins 4", "done"));
  // The permission given before StartPreLoad does not count: the scene appears only once it is
  // given again after "done".
  EXPECT_FALSE(GameObject::Find("Floor"));

  preloader->SetAllowSceneActivation(true);
  preloader->DeleteLoadedObj();
  RunFrames();
  EXPECT_TRUE(GameObject::Find("Floor") && preloader);
  EXPECT_FALSE(GameObject::Find("Old"));
}

TEST_F(SceneLoadingTest, ScriptsWithoutSkinsDoNotHoldThePreloadUp) {
  // No skin functions are defined here, and the reports still run through to "done".
  preloader->StartPreLoad("Arena");
  RunFor(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("0", "0.1", "0.5", "done"));
}

TEST_F(SceneLoadingTest, TheOverlaySurvivesALoadAndHidesThreeSecondsAfterItAppears) {
  vm.Run("LuaUITimerManager = {UpdateUI = function() end}");
  TimerManager& timers = TimerManager::Instance();
  timers.Init();
  // Each step moves the clock by a quarter second and then runs the timers. For the three-second
  // delay, 13 steps (3.25 s) are past it, 11 (2.75 s) are not, and 2 more are.
  const auto pass = [&](int quarter_seconds) {
    for (int i = 0; i < quarter_seconds; ++i) {
      RunFrames(1, 0.25);
      timers.Update();
    }
  };
  const Handle<GameObject> overlay = NewObject("Overlay");
  const Handle<GameObject> blocker = NewObject("GameObject", overlay);
  overlay->AddComponent<ChangeSceneAnimationMgr>();
  EXPECT_FALSE(blocker->get_activeSelf());
  SceneLoader().LoadScene("Arena");
  pass(13);
  EXPECT_FALSE(overlay->get_activeSelf());

  ChangeSceneAnimationMgr::get_Instance()->PlayEffect();
  pass(11);
  EXPECT_TRUE(blocker->get_activeInHierarchy());
  pass(2);
  EXPECT_FALSE(overlay->get_activeSelf());

  ChangeSceneAnimationMgr::get_Instance()->PlayEffect();
  // The overlay is destroyed with its hiding still pending, and no timer event may be left behind.
  ChangeSceneAnimationMgr::get_Instance()->DestroyGO();
  pass(15);
  EXPECT_FALSE(overlay);
  EXPECT_THAT(timers.timeEvents, IsEmpty());
}

}  // namespace
}  // namespace client
