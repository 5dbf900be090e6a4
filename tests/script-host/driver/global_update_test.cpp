/*
 * Starts the global driver against replaceable services and follows it through boot, frame passes,
 * pause, destruction and failure. The services are a static set shared by the whole process: a
 * test fills in those it needs, calls Start, then advances frames. Service calls and script calls
 * are noted in the same Lua table, so one text from TakeCalls shows their order relative to each
 * other. Services must be in place before Start, since booting already uses them.
 */
#include "base/scope_exit.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/scene_manager.h"
#include "support/driver/driver.h"
#include "support/http/http_server.h"
#include "support/scoped_settings.h"
#include "support/script/scripted_scene.h"

namespace client {
namespace {

using namespace OrvanEngine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Driver : public test::ScriptedScene {
 protected:
  // The services outlive the fixture, and the functions put there capture it and locals of the
  // test. Clearing them keeps the next test from calling into dead objects.
  ~Driver() override { services = {}; }

  Handle<GlobalUpdate> Start(const std::string& script = "") {
    return test::StartDriver(vm, kRecorder + script);
  }

  /// A service that notes its calls among the scripts'.
  auto Note(const std::string& name) {
    // Takes whatever arguments a service passes and ignores them, so one helper suits services of
    // different signatures. The name is captured by copy because the function outlives this call.
    return [this, name](auto&&...) { vm.Run("calls[#calls + 1] = '" + name + "'"); };
  }

  DriverServices& services = GlobalUpdate::services();
};

TEST_F(Driver, BootsAndRunsItsPassesInOrder) {
  bool opened = false;
  // Reads the script's flag at the moment resources are opened: the start script must not have run
  // by then.
  services.open_resources.Add([&] { opened = !vm.Eval<bool>("booted"); });
  services.vm_started.Add(Note("configure"));
  services.load_scene.Add([&](const std::string& name) { Note(name)(); });
  services.update.Add(Note("receive"));
  services.late_update.Add(Note("send"));

  const Handle<GlobalUpdate> driver = Start(R"(
    booted = true
    Client = class('FuncApplicationPause', 'GlobalUpdateDestroy')
    LuaUITimerManager.UpdateUI = record('slow')
    LuaKZUITimerManager.UpdateUI = record('fast'))");
  EXPECT_TRUE(opened);
  EXPECT_EQ(GlobalUpdate::get_Instance(), driver);
  EXPECT_TRUE(driver->get_gameObject()->is_persistent());
  EXPECT_EQ(Application::get_targetFrameRate(), 60);

  // The timer passes follow elapsed time, not frames. The counts fit steps of 0.02 and 0.1
  // seconds: 0.09 holds four fast steps and no slow one, and the 0.11 reached by the next frame
  // adds a fifth fast step and the first slow one.
  RunFrames(1, 0.09);
  EXPECT_EQ(TakeCalls(), "configure Login2 fast() fast() fast() fast() receive send");
  RunFrames(1, 0.02);
  EXPECT_EQ(TakeCalls(), "slow() fast() receive send");

  FrameLoop::SetPaused(true);
  FrameLoop::SetPaused(false);
  Object::DestroyImmediate(driver->get_gameObject());
  EXPECT_EQ(TakeCalls(),
            "FuncApplicationPause(true) FuncApplicationPause(false) GlobalUpdateDestroy()");
  EXPECT_FALSE(GlobalUpdate::get_Instance());
}

TEST_F(Driver, PassesTheBackKeyOnOncePerPress) {
  const auto press = [] {
    for (const bool down : {true, false}) {
      Input::Post(KeyEvent{KeyCode::Escape, down});
      // The key stays down for two frames, so a driver that passed on the held state instead of
      // the press would report twice.
      RunFrames(2);
    }
  };
  Start();
  press();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("lua Error stack"),
                                HasSubstr("in Client.EscapeBtnOnClick, which the host called"))));

  vm.Run("Client.EscapeBtnOnClick = record('Escape')");
  press();
  EXPECT_EQ(TakeCalls(), "Escape()");
}

TEST_F(Driver, EndsTheProgramWithoutResourcesAndCallsNoScript) {
  // A failure while opening resources stops the boot before the start script, the configuration
  // and the first scene. The frames and the destruction below must then reach neither a service
  // nor a script.
  services.open_resources.Add([] { base::Fail("data file do not exist"); });
  services.load_scene.Add(Note("load"));
  services.update.Add(Note("update"));
  const Handle<GlobalUpdate> driver = Start("booted = true");
  RunFrames(2);
  Object::DestroyImmediate(driver->get_gameObject());
  EXPECT_FALSE(vm.Eval<bool>("booted"));
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("GlobalUpdate: data file do not exist"));
  EXPECT_EQ(Application::exit_status(), EXIT_FAILURE);
}

TEST_F(Driver, SetsUpTheSdkAndTheNotchOnlyWhenAsked) {
  std::vector<bool> log_switches;
  std::vector<Handle<GameObject>> sdk_objects;
  services.set_log_switch.Add([&](bool on) { log_switches.push_back(on); });
  services.start_sdk.Add([&](GameObject& object) { sdk_objects.emplace_back(&object); });
  services.assume_notch.Add(Note("assume"));

  // The driver is started anew in each round. The third round repeats the second to show that the
  // persistent SDK object is found again instead of being made twice.
  for (const bool asked : {false, true, true}) {
    services.is_notch_unsettled = [asked] { return asked; };
    const Handle<GlobalUpdate> driver =
        Start(fmt::format("PlatformHandler = class('OnHasNotchInScreenFINISH') "
                          "GameDefine_IsNeedAddPlatformSDKObj, GameDefine_IsOpenLuaLog = {0}, {0}",
                          asked ? "true" : "nil"));
    RunFrames();
    EXPECT_EQ(TakeCalls(),
              asked ? R"(OnHasNotchInScreenFINISH({"code":1,"reason":"true"}) assume)" : "");
    Object::DestroyImmediate(driver->get_gameObject());
  }

  // The log switch is set in every round, with nil read as off, while the SDK is started just in
  // the two rounds that ask for it.
  EXPECT_THAT(log_switches, ElementsAre(false, true, true));
  const Handle<GameObject> sdk = GameObject::Find("PlatformSDKObj");
  EXPECT_THAT(sdk_objects, ElementsAre(sdk, sdk));
  EXPECT_TRUE(sdk->is_persistent());
}

TEST_F(Driver, ARestartAskedForByTheConfigurationWinsOverTheFirstScene) {
  // Any name gets a scene here, so both Update and Login2 could be loaded, and the outcome depends
  // on which request wins.
  SceneManager::SetFinder([](const std::string& name) -> SceneManager::Builder {
    return [name] { return std::vector{NewObject(name + " scene")}; };
  });
  // The finder is static state and would otherwise carry over into later tests.
  const base::ScopeExit forget_scenes([] { SceneManager::SetFinder(nullptr); });
  services.load_scene.Add([](const std::string& name) { SceneManager::LoadScene(name); });
  services.vm_started.Add([this] {
    vm.Publish<SceneManager>();
    vm.Run("SceneManager.LoadScene('Update')");
  });
  Start();
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Update");
  EXPECT_TRUE(GameObject::Find("Update scene"));
  EXPECT_FALSE(GameObject::Find("Login2 scene"));
}

TEST_F(Driver, ConfigurationThatDestroysTheDriverSaysSoAndEndsTheGame) {
  services.load_scene.Add(Note("Login2"));
  // Destroys the driver's own object while the driver is still inside its boot, which it has to
  // notice when the service returns.
  services.vm_started.Add([this] {
    vm.Publish<GameObject>();
    vm.Run("GameObject.DestroyImmediate(GameObject.Find('NeverDestroyObj'))");
  });
  Start();
  RunFrames(2);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("The configuration texts destroyed NeverDestroyObj, so the game stops"));
  EXPECT_EQ(Application::exit_status(), 1);
  EXPECT_TRUE(Application::is_quitting());
}

// The node is taken by value because the coroutine goes on after the caller's argument is gone;
// the steps are a pointer and must outlive the load. The bundle named bad fails after its wait, so
// it leaves a begin without an end.
Routine LoadSlowly(LoadBundleNode node, std::vector<std::string>* steps) {
  steps->push_back("begin " + node.bundle_name_);
  co_await WaitForSeconds{0.1f};
  if (node.bundle_name_ == "bad") base::Fail("damaged");
  steps->push_back("end " + node.bundle_name_);
}

TEST_F(Driver, LoadsBundlesOneAtATimeAndOutlastsAFailure) {
  std::vector<std::string> steps;
  services.load_bundle = [&](LoadBundleNode node) { return LoadSlowly(node, &steps); };
  const Handle<GlobalUpdate> driver = Start();
  // All three are queued before time advances. That "end a" comes before "begin bad" shows loads
  // do not overlap, and "begin b" shows that the failure does not block the queue.
  for (const char* name : {"a", "bad", "b"}) driver->AddLoadBundleNode({name});

  RunFor(1);
  EXPECT_THAT(steps, ElementsAre("begin a", "end a", "begin bad", "begin b", "end b"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(Driver, PassesOnTheAcceleratorsAnswerOrWhyThereIsNone) {
  test::HttpServer server;
  server.Serve("/ip", {.body = "10.0.0.1"});
  const Handle<GlobalUpdate> driver = Start("Client.OnIp = record('OnIp')");
  // Points the setting at one address, asks, and waits for the first recorded call. The settings
  // stay in force until the answer is in, and TakeCalls empties the record so that the next
  // question waits for its own answer.
  const auto ask = [&](const std::string& url) {
    const test::ScopedSettings settings(R"({"accelerator": {"closestIpUrl": ")" + url + "\"}}");
    driver->GetNetpasClosestIP("OnIp");
    EXPECT_TRUE(RunUntil([&] { return vm.Eval<bool>("calls[1]"); }));
    return TakeCalls();
  };

  // The first argument passed to the script is 0 with the response body, or 2 with a reason in its
  // place.
  EXPECT_EQ(ask(server.Url("/ip")), "OnIp(0,10.0.0.1)");
  const test::HttpServer::Request request = server.TakeRequests().at(0);
  EXPECT_EQ(request.method + request.body + request.Header("Content-Type"),
            R"(PUT{"ip":""}application/json)");

  EXPECT_THAT(ask(server.Url("/other")), testing::MatchesRegex(R"(OnIp\(2,.*404.*)"));
  // No exact text is expected, but the pattern needs at least one character of reason before the
  // closing bracket.
  EXPECT_THAT(ask(server.DeadUrl()), testing::MatchesRegex(R"(OnIp\(2,..+)"));
}

}  // namespace
}  // namespace client
