#include "app/wiring.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script-host/vm/lua_init_ctr.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

/// The names of the globals that a chunk of the VM's own finds, sorted.
std::vector<std::string> Globals(test::ScriptVm& vm) {
  vm.Run(R"(names = {}
            for name in pairs(_G) do names[#names + 1] = name end
            table.sort(names))");
  std::vector<std::string> names;
  const int count = vm.Eval<int>("#names");
  for (int i = 1; i <= count; ++i)
    names.push_back(vm.Eval<std::string>("names[" + std::to_string(i) + "]"));
  return names;
}

// The game's scripts find each library by the table that it leaves, and some stand on the
// ones before: the order is theirs, whatever layer publishes a library.
TEST(Wiring, PublishesTheGameLibrariesInTheScriptsOrder) {
  WireSubsystems();
  test::ScriptVm vm;
  std::vector<std::string> published;
  for (const ScriptSetup::Library library : LuaInitCtr::setup.game_libraries) {
    const std::vector<std::string> before = Globals(vm);
    library(vm.lua());
    for (const std::string& name : Globals(vm)) {
      if (!std::binary_search(before.begin(), before.end(), name)) published.push_back(name);
    }
  }
  EXPECT_THAT(published, testing::ElementsAre(
                             "LuaNetwork", "HostVector3", "LuaQuaternion", "LuaColor", "LuaNTools",
                             "LuaLong", "LuaDateTime", "LuaUtil", "LuaClassFactory", "LuaCamCtr",
                             "LuaTransform", "LuaSec", "LuaCompressAPI", "LuaAvatarFactory",
                             "LuaRecordFile", "LuaRecordReader", "LuaQVMoviePlayerTool"));
}

}  // namespace
}  // namespace client
