/*
 * Runs GameControl, GameClient and the logic scene manager through rendered frames and checks what
 * reaches the Lua scripts. A Lua table plays the scene, and scripted functions leave notes that a
 * test takes and compares in order. Time moves by the amounts the tests give, so step counts can
 * be exact. The client, the avatar cache, the frame length and the label service are shared
 * between tests, which is why the fixture's destructor resets them.
 */
#include "../scripted_network_test.h"
#include "network/battle/game_client.h"
#include "network/battle/game_control.h"
#include "platform/engine/scene/clock.h"
#include "platform/engine/scene/time.h"
#include "resources/pool/obj_cache_mgr.h"
#include "resources/scenes/scene_pre_loader.h"
#include "support/resources/test_pack.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes its render update and nothing else, so the notes show where avatars come in a frame's
// order.
struct NotingAvatar : ListedAvatar {
  void RenderUpdate() override { LuaRef::Global("Note").Call("avatar"); }
  void Destroy(bool) override {}
  void SetShaderPassEnabled(const std::string&, bool) override {}
};

class BattleSceneTest : public ScriptedNetworkTest {
 protected:
  BattleSceneTest() {
    vm.Publish<LogicSceneManager>();
    // The counter behind StepsAfter: it rises by one per logic step once a test has set
    // IsFakeCoreUpdate.
    vm.Run("steps, scene = 0, {FakeCoreUpdate = function(self) steps = steps + 1 end}");
    manager.SceneObjRef = LuaRef::Global("scene");
  }
  ~BattleSceneTest() override {
    GameClient::ForgetInstance();
    ObjCacheMgr::ForgetInstance();
    GameControl::OneFrame = 0.1f;
    // A test's label service can hold lambdas that refer to its locals, which are gone by now.
    GameControl::label_service = {};
  }

  /// The logic frames that one rendered frame runs after that much real time.
  int StepsAfter(double seconds) {
    vm.Run("steps = 0");
    Clock::Advance(seconds);
    manager.RenderUpdate();
    return vm.Eval<int>("steps");
  }

  // The order matters: `manager` is read out of `client`, and both are bound before the
  // constructor's body uses them.
  GameClient& client = GameClient::Instance();
  LogicSceneManager& manager = *client.scene_manager_;
};

TEST_F(BattleSceneTest, TheControlEntersTheBattleAndDrivesTheSceneAndTheAvatars) {
  vm.Run(R"lua(
    function Client.OnEnterBattleScene(manager)
      Note("enter")
      manager:set_OpenFixedUpdate(true)
      scene.RenderUpdate, scene.FixedUpdate = Noter("render"), Noter("fixed")
    end
  )lua");
  ObjCacheMgr::Instance().OnCreateAvatar(MakeRef<NotingAvatar>());
  GameControl::SetFrameDur(0.2f);
  NewObject("Battle")->AddComponent<GameControl>();
  // The first frame brings 0.125 s, short of the 0.2 s step; the second makes 0.25 s, so one fixed
  // update runs, ahead of that frame's render.
  RunFrames(2, 0.125);
  EXPECT_THAT(TakeNotes(), ElementsAre("enter", "render table 0.125", "avatar", "fixed table",
                                       "render table 0.125", "avatar"));
  EXPECT_TRUE(client.get_GameRunning() && client.IsEnterScene);

  manager.GameEnd();
  RunFrames(4, 0.125);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_EQ(manager.get_SceneObjRef(), -1);
}

TEST_F(BattleSceneTest, AFrameLengthOfZeroIsRefused) {
  GameControl::SetFrameDur(0.05f);
  GameControl::SetFrameDur(0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("FrameDur is 0."));
  // SetFrameDur writes the engine's fixed step, not OneFrame: 0.05 outlives the refused 0, and
  // OneFrame still has its 0.1.
  EXPECT_EQ(GameControl::OneFrame, 0.1f);
  EXPECT_EQ(Time::get_fixedDeltaTime(), 0.05f);
}

TEST_F(BattleSceneTest, TheCatchUpCarriesItsRemainderAndAtMostASecondOfAStall) {
  GameControl::OneFrame = 0.125f;
  manager.IsFakeCoreUpdate = true;
  manager.EnterBattleScene();
  // One step of 0.125 leaves 0.075; with the next 0.06 that makes 0.135, enough for a second step.
  EXPECT_EQ(StepsAfter(0.2), 1);
  EXPECT_EQ(StepsAfter(0.06), 1);
  // Forty steps would fit into 5 s. Nine run, the first count to pass one second (1.125 s), and
  // the rest of the stall is dropped.
  EXPECT_EQ(StepsAfter(5), 9);

  // Real time that passes at scale 0 is kept and scaled later: 0.26 s at scale 2 is 0.52 s, which
  // holds four steps.
  Time::set_timeScale(0);
  EXPECT_EQ(StepsAfter(0.26), 0);
  Time::set_timeScale(2);
  EXPECT_EQ(StepsAfter(0), 4);
}

TEST_F(BattleSceneTest, TheCatchUpEndsWhateverTheFrameLength) {
  manager.IsFakeCoreUpdate = true;
  manager.EnterBattleScene();
  for (const float length : {0.0f, -1.0f, NAN}) {
    GameControl::OneFrame = length;
    EXPECT_EQ(StepsAfter(1), 0);
  }
  // A second holds a billion such frames, so the count is left open; what matters is that some run
  // and the call returns.
  GameControl::OneFrame = 1e-9f;
  EXPECT_GT(StepsAfter(1), 0);
}

TEST_F(BattleSceneTest, FrameRatesAreCountedBySecondAndSentOnlyWhileConnected) {
  vm.Run("Client.UpdateFPS, Client.SendFPS = Noter('update'), Noter('send')");
  client.sendFPSInterval = 1.4f;
  const auto play = [&] {
    // Five frames of 0.3 s make 1.5 s. While connected, that yields one count and one send at the
    // 1.4 s interval.
    for (int frame = 1; frame <= 5; ++frame) {
      RunFrames(1, 0.3);
      client.UpdateRenderFPS();
      client.UpdateFPS(frame);
    }
    return TakeNotes();
  };
  EXPECT_THAT(play(), testing::Each(testing::StartsWith("update")));
  Connect("Battle");
  EXPECT_THAT(play(), ElementsAre("update 4", "send 4"));
  EXPECT_EQ(client.LogicFps, 4);
}

TEST_F(BattleSceneTest, ThePreloadersProgressReachesTheScripts) {
  const test::TestPack pack(
      test::Sources{{"Scene/Level/Arena.scene.json", R"({"objects": [{"name": "A"}]})"}});
  vm.Run(R"lua(
    Client.OnScenePreLoadProgressChanged, Client.OnScenePreLoadOver = Noter("at"), Noter("over")
  )lua");
  client.ProLoadScene("Arena");
  EXPECT_THAT(log.TakeWarnings(), ElementsAre("not find gameobject with script ScenePreLoader"));

  NewObject("Loader")->AddComponent<ScenePreLoader>();
  client.ProLoadScene("Arena");
  RunFor(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("at 0", "at 10", "at 50", "over table"));
  // Loading has already ended with "over"; the scene's objects are looked for after activation is
  // allowed and frames have run.
  client.SetAllowSceneActivation(true);
  RunFrames();
  EXPECT_TRUE(GameObject::Find("A"));
}

TEST_F(BattleSceneTest, TheStatisticsColourASlowPing) {
  const test::TestDevice device;
  std::string shown;
  GameControl::label_service = {
      .make = [](const std::string& path, float) { return NewObject(path)->get_transform(); },
      .set_text = [&](Component&, const std::string& text) { shown = text; }};
  const Handle<GameControl> control = NewObject("Battle")->AddComponent<GameControl>();
  control->DrawFPSInfo();

  // Both bounds are inclusive: 99 ms stays plain, 100 ms takes the first colour and 150 ms the
  // second.
  const std::pair<double, const char*> kCases[] = {{0.099, "FPS:0Ping:99RPing:0 Send:"},
                                                   {0.1, "FPS:0[e5c200]Ping:100[-]RPing:0 Send:"},
                                                   {0.15, "FPS:0[e03434]Ping:150[-]RPing:0 Send:"}};
  for (const auto& [seconds, text] : kCases) {
    PingManager::Instance().SendPing();
    Clock::Advance(seconds);
    PingManager::Instance().HandlePing();
    control->DrawFPSInfo();
    EXPECT_THAT(shown, testing::StartsWith(text));
  }
}

}  // namespace
}  // namespace client
