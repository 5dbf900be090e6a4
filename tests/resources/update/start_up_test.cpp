/*
 * Plays whole starts of the update scene on a simulated device and judges them by what they leave
 * behind: globals in the script VM, files in the data folder, log lines and the exit status. A
 * test arranges the package or the data folder first, since the controller reads both as it
 * starts, and then calls EnterScene; the entry "where" tells which pack the start ended up on.
 * Several tests enter the scene twice, because files and static state carry over between starts.
 */
#include <filesystem>

#include <sys/stat.h>

#include "base/file.h"
#include "base/scope_exit.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/scene_manager.h"
#include "resources/device/plugin_tool.h"
#include "resources/scripting/lua_util.h"
#include "resources/update/client_version.h"
#include "resources/update/pack_repair.h"
#include "resources/update/update_scene.h"
#include "script-host/vm/lua_init_ctr.h"
#include "support/scoped_settings.h"

using namespace OrvanEngine;

namespace client {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public UpdateSceneTest {
 protected:
  // Resets the application first, so that the exit status of an earlier call in the same test
  // cannot count for this one. ElementsAre demands exactly one error line.
  void ExpectToGiveUp(const testing::Matcher<std::string>& line) {
    Application::Reset();
    EnterScene();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(line));
    EXPECT_EQ(Application::exit_status(), 1);
    EXPECT_FALSE(UpdateInitController::IsLuaInit);
  }
};

TEST_F(StartUpTest, AFirstRunStartsTheScriptOnACopyOfThePackagedPack) {
  // Runs after platformconfig, which the fixture fills with x = 1, so x ends as 2 only when both
  // texts run once and in that order.
  device_.package.Write("assets/gameidconfig", "x = x + 1");
  device_.package.Write("assets/privacy", "private");
  PluginTool::serviceCfg = "as it was";
  const Handle<GameObject> leftover = NewObject("PlatformSDKObj");
  EnterScene();

  EXPECT_EQ(vm_.Eval<Handle<UpdateInitController>>("ctr"), controller_);
  EXPECT_EQ(vm_.Eval<int>("x"), 2);
  EXPECT_EQ(Entry("where"), "package");
  EXPECT_TRUE(base::FileExists(device_.data / "temp/fragment"));
  // The copied pack lives in temp/, not in the data folder itself. The handle turns false once its
  // object is destroyed.
  EXPECT_FALSE(base::FileExists(device_.data / "data") || UpdateInitController::IsInit || leftover);

  EXPECT_EQ(PluginTool::privacyCfg, "private");
  EXPECT_EQ(PluginTool::serviceCfg, "as it was");
  EXPECT_THAT(log.TakeMessages(),
              Contains("www error " + Application::get_streamingAssetsPath() + "/service"));
}

// The package's texts are read at once, so they cost the player no frames.
TEST_F(StartUpTest, TheScriptStartsInTheControllersFirstFrame) {
  controller_ = NewObject("Controller")->AddComponent<UpdateInitController>();
  RunFrames(1);
  EXPECT_EQ(vm_.Eval<Handle<UpdateInitController>>("ctr"), controller_);
}

TEST_F(StartUpTest, ARestartGetsANewVmAndKeepsToTheInstalledPack) {
  Install(device_.data.path(), "1.3.0");
  EnterScene();
  EXPECT_EQ(Entry("where"), "installed");
  EXPECT_FALSE(base::FileExists(device_.data / "temp/data"));
  vm_.Run("left = true");

  // With index1 present the start copies the packaged pack to temp/ although the version still
  // matches, then removes index1 and the version file. Entries keep coming from the installed
  // pack.
  device_.data.Write("index1", "");
  EnterScene();
  EXPECT_EQ(vm_.Show("left, ctr ~= nil"), "nil,true");
  EXPECT_EQ(Entry("where"), "installed");
  EXPECT_TRUE(base::FileExists(device_.data / "temp/data"));
  EXPECT_FALSE(base::FileExists(device_.data / "index1") ||
               base::FileExists(device_.data / "ClientVersion.txt"));
}

TEST_F(StartUpTest, TheOpeningMovieIsTriedOnceAndMayBeMissing) {
  UpdateInitController::set_PlayCG(true);
  EnterScene();
  EnterScene();
  // Messages are taken once, after both starts, so Times(1) counts across them: the second start
  // does not try again.
  EXPECT_THAT(log.TakeMessages(), testing::Contains(HasSubstr("Movie/begin.mp4")).Times(1));
  EXPECT_TRUE(vm_.Eval<bool>("ctr ~= nil"));
}

TEST_F(StartUpTest, ConfigurationThatDestroysTheControllerSaysSoAndFails) {
  device_.package.Write("assets/gameidconfig",
                        "Register.RegisterWrapper(false) LuaUtil.DeleteAllGameObject()");
  // Set before EnterScene, so that the VM of that start gets the library. It is static, so the
  // scope exit empties it for later tests.
  LuaInitCtr::setup.game_libraries = {&LuaUtil::RegisterToLua};
  const base::ScopeExit forget([] { LuaInitCtr::setup.game_libraries = {}; });
  EnterScene();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("The configuration texts destroyed the update controller, so the "
                          "update stops"));
  EXPECT_EQ(Application::exit_status(), 1);
  EXPECT_EQ(vm_.Show("ctr, updater"), "nil,nil");
}

TEST_F(StartUpTest, AVersionFileThatDoesNotDecryptIsNoVersionAndSaysWhy) {
  // Newer than the package's 1.3.0: were it readable, the installed pack would be used, so
  // "package" below shows that it counted as no version.
  Install(device_.data.path(), "9.0.0");
  device_.data.Write("index1", "");
  const test::ScopedSettings settings(R"({"update": {"versionKey": "12345678"}})");
  for (int start = 0; start < 2; ++start) {
    EnterScene();
    EXPECT_EQ(Entry("where"), "package");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(AllOf(HasSubstr(device_.data / "ClientVersion.txt"),
                                  HasSubstr("another key than the setting update.versionKey"))));
  }
  EXPECT_TRUE(base::FileExists(device_.data / "index1"));
}

// As a failing card or a copy that was killed leaves it.
TEST_F(StartUpTest, AnInstalledPackThatDoesNotOpenSaysWhichFileAndIsInstalledAgain) {
  Install(device_.data.path(), "1.3.0");
  device_.data.Write("preferences", "kept");
  std::filesystem::remove(device_.data / "data");
  EnterScene();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr(device_.data / "data"), HasSubstr("installed again"))));
  EXPECT_EQ(Entry("where"), "package");

  // Later in the same process, once the installed pack has been opened for writing.
  Install(device_.data.path(), "1.3.0");
  EnterScene();
  ASSERT_EQ(Entry("where"), "installed");
  std::string index = *base::ReadTextFile(device_.data / "index");
  // Overwrites bytes 12 to 15 and keeps the length, so the index is present but its content is
  // wrong.
  index.replace(12, 4, "XXXX");
  device_.data.Write("index", index);
  EnterScene();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr(device_.data / "index"), HasSubstr("installed again"))));
  EXPECT_EQ(Entry("where"), "package");
  EXPECT_TRUE(vm_.Eval<bool>("ctr ~= nil"));
  EXPECT_EQ(base::ReadTextFile(device_.data / "preferences"), "kept");
  EXPECT_EQ(Application::exit_status(), 0);
}

// As someone with the data folder may leave it. Only those entries go, and a link goes without
// what it points to.
TEST_F(StartUpTest, WhatIsNoFileWhereThePackOrTheVersionBelongsIsRemoved) {
  Install(device_.data.path(), "1.3.0");
  const test::TempFolder elsewhere;
  const std::string outside = elsewhere.Write("data", "kept");
  std::filesystem::remove(device_.data / "data");
  std::filesystem::create_symlink(outside, device_.data / "data");
  std::filesystem::remove(device_.data / "index");
  std::filesystem::create_directories(device_.data / "index/inside");
  std::filesystem::remove(device_.data / "ClientVersion.txt");
  // Opening a FIFO for reading blocks until a writer comes, so a start that opened it without
  // looking at its type would hang.
  ASSERT_EQ(mkfifo((device_.data / "ClientVersion.txt").c_str(), 0600), 0);
  device_.data.Write("preferences", "kept");
  EnterScene();

  std::vector<std::string> removed;
  for (const std::string& line : log.TakeWarnings()) {
    if (line.ends_with("was no file, so it is removed and written anew")) removed.push_back(line);
  }
  EXPECT_THAT(removed,
              ElementsAre(HasSubstr(device_.data / "data"), HasSubstr(device_.data / "index"),
                          HasSubstr(device_.data / "ClientVersion.txt")));
  EXPECT_EQ(Entry("where"), "package");
  EXPECT_TRUE(vm_.Eval<bool>("ctr ~= nil"));
  EXPECT_FALSE(std::filesystem::exists(device_.data / "index"));
  EXPECT_EQ(base::ReadTextFile(outside), "kept");
  EXPECT_EQ(base::ReadTextFile(device_.data / "preferences"), "kept");
  log.TakeErrors();
  EXPECT_EQ(Application::exit_status(), 0);
}

// A start that meets damage begins again on the package's pack, once; what play meets waits for
// the next start. Only the installed pack is repaired.
TEST_F(StartUpTest, DamageThatTheStartMeetsBeginsItAgainOnceAndPlayLeavesItToTheNextStart) {
  const test::TempFolder data;
  const int loads = SceneManager::single_load_requests();
  PackRepair::BeginStart(data.path());
  EXPECT_FALSE(PackRepair::IsReinstalling());

  // Both reports fall within one start: each is logged, but together they bring a single scene
  // load.
  PackRepair::Report(data.path(), "The entry A is corrupt");
  PackRepair::Report(data.path(), "The entry B is corrupt");
  EXPECT_TRUE(PackRepair::IsRestarting());
  EXPECT_TRUE(base::FileExists(data / "index1"));
  RunFrames(1);
  EXPECT_EQ(SceneManager::single_load_requests(), loads + 1);
  constexpr char kAgain[] = "; the package's pack is installed again";
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(std::string("The entry A is corrupt") + kAgain,
                          std::string("The entry B is corrupt") + kAgain, HasSubstr("\"Update\"")));

  // This start follows the restart, so damage reported in it is only noted for the next one.
  // Restarting again here could go on without end.
  PackRepair::BeginStart(data.path());
  EXPECT_TRUE(PackRepair::IsReinstalling());
  EXPECT_FALSE(PackRepair::IsRestarting());
  PackRepair::Report(data.path(), "The entry C is corrupt");
  PackRepair::EndStart();
  PackRepair::Report(data.path(), "The entry D is corrupt");
  // The copy in temp/ is not the installed pack, so this report is logged without the promise to
  // install again.
  PackRepair::Report(data / "temp/", "The entry E is corrupt");
  RunFrames(1);
  EXPECT_EQ(SceneManager::single_load_requests(), loads + 1) << "never a loop";
  EXPECT_FALSE(PackRepair::IsRestarting());
  PackRepair::BeginStart(data.path());
  EXPECT_FALSE(PackRepair::IsReinstalling());

  constexpr char kNext[] = "; the next start installs the package's pack again";
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(std::string("The entry C is corrupt") + kNext,
                          std::string("The entry D is corrupt") + kNext, "The entry E is corrupt"));
  // PackRepair keeps its state between calls, so the start is closed before other tests run.
  PackRepair::EndStart();
}

TEST_F(StartUpTest, AStartThatCannotGoOnSaysWhyAndFails) {
  std::filesystem::remove(device_.package / "assets/temp/index");
  ExpectToGiveUp("CopyAssetFromPackageToSdcard  error");
  EXPECT_TRUE(base::FileExists(device_.data / "temp/fragment"));

  // The index is still missing, yet the one error is about the version, which ends the start
  // before the copy can fail.
  device_.package.Write("assets/platformconfig", "GameDefine_version = \"1.x.0\"");
  ExpectToGiveUp(HasSubstr("no readable version"));
}

TEST(ClientVersion, OnlyAnOlderOrUnusableOneAsksForACopy) {
  // Each pair holds a stored version and whether the package's 1.10.2 must be copied. Parts
  // compare as numbers, so 1.9.9 is older although it sorts after 1.10.2 as text. Space and line
  // ends around a version do not matter, and 1.x.0 is as unusable as none.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true}, {"1.9.9", true},        {"1.10.1", true},
      {"1.10.2", false},    {" 1.10.2\r\n", false}, {"2.0.0", false},
      {"1.10.2.0", false},  {"1.2", false},         {"1.x.0", true}};
  for (const auto& [stored, copies] : cases) {
    EXPECT_EQ(CompareVersion(stored, "1.10.2"), copies) << stored.value_or("none");
  }
  // The first line that names the setting has no value, and the good line after it is not used
  // instead.
  EXPECT_EQ(AnalysisPlatformCfg("GameDefine_version\nGameDefine_version = \"1.0.0\""),
            std::nullopt);
}

}  // namespace
}  // namespace client
