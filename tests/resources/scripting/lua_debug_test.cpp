/*
 * Runs the script logging functions and compares the whole text they log: the value, the file and
 * line of the call, and the stack trace. The trace comes from the script function
 * lua_get_debug_info, replaced here by a fixed word. Code run through RunInFile gets a known file
 * name and line, so the place can be checked exactly.
 */
#include "resources/scripting/lua_debug.h"

#include "base/scope_exit.h"
#include "resources/log/qv_debug.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ScriptLog : public test::LibraryTest {
 protected:
  ScriptLog() {
    LuaDebug::RegisterToLua(vm.lua());
    vm.Run("function lua_get_debug_info() return 'trace' end");
  }

  /// Runs the code as the second line of the file "shop".
  void RunInFile(const std::string& code) {
    vm.Run("assert(loadstring([[\n\n" + code + "]], '@shop'))()");
  }
};

TEST_F(ScriptLog, ShowsTheLastValueWithItsPlace) {
  vm.Publish<OrvanEngine::Vector3>();
  vm.SetGlobal("vector", OrvanEngine::Vector3(1, 2, 3));
  for (const auto& [value, text] : {std::pair<std::string, std::string>{"nil", "Nil"},
                                    {"true", "True"},
                                    {"'first', 2.5", "2.5"},
                                    {"{}", "Table Can't be Log."},
                                    {"vector", "(1.0, 2.0, 3.0)"}}) {
    RunInFile("LuaDebug.Log(" + value + ")");
    EXPECT_THAT(log.TakeMessages(), ElementsAre(text + "\n@shop2\nStackInfo:\ntrace"));
  }
}

TEST_F(ScriptLog, FindsThePlaceFurtherOutAndInACoroutine) {
  RunInFile(R"(local function inner() LuaDebug.Log3Error('far') end
               local function outer() inner() end
               outer()
               coroutine.wrap(function() LuaDebug.LogError('co') LuaDebug.Log3Error('top') end)())");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("far\n@shop4\n"), StartsWith("co\n@shop5\n"),
                                            StartsWith("top\n\nStackInfo")));
}

TEST_F(ScriptLog, ComplainsOfAValueWithoutText) {
  RunInFile("LuaDebug.Log(print)");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("call LuaDebugError: LUA_TFUNCTION stack:trace\nfunction"));
  EXPECT_THAT(log.TakeMessages(), ElementsAre(""));
}

TEST_F(ScriptLog, ObeysTheSwitchButForErrors) {
  // This is 2^53 + 1, which a double cannot hold, so the digits show that the number was not
  // rounded on the way.
  vm.SetGlobal("id", std::int64_t{9007199254740993});
  vm.Run("LuaDebug.LogLong(id) LuaDebug.LogLong('7')");
  EXPECT_THAT(log.TakeMessages(), ElementsAre("9007199254740993", "0"));

  QVDebug::IsShowLog = false;
  // The switch is shared by the whole program and must be turned on again for later tests.
  const base::ScopeExit restore([] { QVDebug::IsShowLog = true; });
  vm.Run("LuaDebug.Log(1) LuaDebug.LogLong(id) LuaDebug.LogError(2)");
  EXPECT_THAT(log.TakeMessages(), ElementsAre());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("2\n")));
}

}  // namespace
}  // namespace client
