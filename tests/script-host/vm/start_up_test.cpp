/*
 * Checks how the VM is started, restarted and closed. The fixture gives LuaInitCtr lists of
 * libraries and puts the start-up scripts into the pack; each of them adds a letter to a global
 * string, which then shows what ran and in which order. Further cases break or remove a script, or
 * restart from inside one, and use an object's reference count to see when the old VM is closed.
 */
#include "base/error.h"
#include "platform/core/pack/auther_file.h"
#include "platform/engine/scene/frame_loop.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/specimens.h"
#include "script-host/vm/vm_test.h"

namespace client {
namespace {

// Starts the string if it is the first to run, since a new VM has no steps yet.
template <char kName>
void Library(LuaState lua) {
  lua.L_DoString(fmt::format("steps = (steps or '') .. '{}'", kName));
}

class StartUpTest : public VmTest {
 protected:
  StartUpTest() {
    LuaInitCtr::setup = {.base_libraries = {Library<'b'>},
                         .update_libraries = {Library<'u'>},
                         .game_libraries = {Library<'g'>, Library<'h'>},
                         .data_folder = [] { return std::string("/data/"); }};
    LuaInitCtr::setup.restarted.Add([this] { ++restarts; });
    vm.AddToPack("UI/Update/UpdateRegisterClass.txt", "Register.RegisterWrapper(true)");
    vm.AddToPack("Utils/RegisterClass.txt", "Register.RegisterWrapper(false); Client = {}");
    vm.AddToPack("Utils/LuaWrappersRegisterToLua.txt", "steps = steps .. 'w'; return 1, 2");
  }

  LuaInstance& instance = LuaInstance::instance();
  int restarts = 0;
};

TEST_F(StartUpTest, EachModeRunsItsScriptsAndGetsItsLibraries) {
  LuaInitCtr::InitLua(true);
  // The u appears because the updater's script calls RegisterWrapper(true), and the w because the
  // wrapper script runs last.
  EXPECT_EQ(vm.Show("steps, package.path, IS_PLATFORM_DEBUG, IS_EDITOR_MODE"),
            "buw,/data/Script/?.txt,false,false");
  EXPECT_FALSE(instance.client_table_ref);
  EXPECT_EQ(restarts, 0);

  for (int round = 1; round <= 2; ++round) {
    LuaInitCtr::ResetLua(false);
    // Both rounds give the same letters because each begins with a fresh VM; in an old one they
    // would pile up.
    EXPECT_EQ(vm.Show("steps"), "bghw");
    EXPECT_TRUE(instance.client_table_ref && instance.table_table_ref && !instance.text_table_ref);
    EXPECT_EQ(restarts, round);
  }
}

TEST_F(StartUpTest, AFailingScriptIsLoggedOnceAndNotRetried) {
  vm.AddToPack("Utils/RegisterClass.txt", "error('boom')");
  LuaInitCtr::ResetLua(false);
  // The broken script did not reach RegisterWrapper, so g and h are missing, but the script after
  // it still ran.
  EXPECT_EQ(vm.Show("steps"), "bw");
  instance.DoFile("Utils/RegisterClass.txt", true);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Utils/RegisterClass.txt:1: boom")));

  // Two calls add a single w: the first runs the entry and the second finds it done.
  instance.DoFile("Utils\\LuaWrappersRegisterToLua.txt", true);
  instance.DoFile("Utils\\LuaWrappersRegisterToLua.txt", true);
  EXPECT_EQ(vm.Show("steps"), "bww");
}

TEST_F(StartUpTest, AStartUpScriptThatIsNotInThePackEndsTheStart) {
  const std::pair<bool, std::string> kCases[] = {
      {true, "UI/Update/UpdateRegisterClass.txt of the updater's VM"},
      {false, "Utils/RegisterClass.txt of the game's VM"},
      {false, "Utils/LuaWrappersRegisterToLua.txt of the game's VM"},
  };
  for (const auto& [isUpdate, script] : kCases) {
    const std::string name = script.substr(0, script.find(' '));
    core::AutherFile::QVFile_DeleteFile(name);
    EXPECT_THAT([&] { LuaInitCtr::ResetLua(isUpdate); },
                testing::ThrowsMessage<base::Error>("The start-up script " + script +
                                                    " is not in the pack"));
    // Puts the entry back, so that the next round gets as far as its own missing script.
    vm.AddToPack(name, "");
  }
  EXPECT_EQ(restarts, 0);
}

void RestartTwice() {
  LuaInitCtr::ResetLua(false);
  LuaInitCtr::ResetLua(false);
}

TEST_F(StartUpTest, AScriptOutlivesTheRestartThatItCausesAndIsClosedLater) {
  const auto animal = MakeRef<Zoo::Animal>();
  LuaWrapper::RegisterToLua(vm.lua(), "Host", {{"Restart", Entry<&RestartTwice>}});
  vm.Run("Register.RegisterClass('Animal')");
  vm.SetGlobal("animal", animal);

  // The call to Foo1 runs in a VM that has been replaced twice by then, so closing it has to wait
  // at least until the script returns.
  EXPECT_EQ(vm.Show("Host.Restart(), animal:Foo1(3)"), "nil,int 3");
  EXPECT_EQ(vm.Show("Animal"), "nil");
  // One reference is the local one, the other is held by the old VM until the next restart closes
  // it.
  EXPECT_EQ(animal->reference_count(), 2);
  LuaInitCtr::ResetLua(false);
  EXPECT_EQ(animal->reference_count(), 1);
}

TEST_F(StartUpTest, TheVmThatARestartReplacesIsClosedAsTheNextFrameBegins) {
  const auto animal = MakeRef<Zoo::Animal>();
  vm.Run("Register.RegisterClass('Animal')");
  vm.SetGlobal("animal", animal);

  LuaInitCtr::ResetLua(false);
  EXPECT_EQ(animal->reference_count(), 2);  // The caller may still be using the old VM.
  OrvanEngine::FrameLoop::Step();
  EXPECT_EQ(animal->reference_count(), 1);
}

}  // namespace
}  // namespace client
