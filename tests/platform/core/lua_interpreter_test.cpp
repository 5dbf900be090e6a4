// The interpreter's loop as we build it goes from one instruction to the next by a jump table of
// its own. Hooks must still run before every instruction and on every new line, and a hook that
// yields must resume the instruction that it interrupted: the figures are those of Debian's own
// build of the same source.

#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

namespace {

// A loop with a branch in it, a call and a return: instructions of several kinds, on several lines.
constexpr char kScript[] =
    "local function f(n)\n"
    "  local s = 0\n"
    "  for i = 1, n do\n"
    "    if i % 2 == 0 then s = s + i else s = s - 1 end\n"
    "  end\n"
    "  return s\n"
    "end\n"
    "return f(5)\n";
constexpr double kResult = 3;

/// What the hooks saw.
struct Seen {
  int instructions = 0;
  std::string lines;
};

Seen* seen;

void Record(lua_State* L, lua_Debug* event) {
  if (event->event == LUA_HOOKCOUNT) {
    ++seen->instructions;
    return;
  }
  lua_getinfo(L, "l", event);
  seen->lines += std::to_string(event->currentline) + " ";
}

void Yield(lua_State* L, lua_Debug*) { lua_yield(L, 0); }

class LuaInterpreterTest : public testing::Test {
 protected:
  LuaInterpreterTest() : L(luaL_newstate()) {}
  ~LuaInterpreterTest() override { lua_close(L); }

  lua_State* const L;
};

TEST_F(LuaInterpreterTest, HooksSeeEveryInstructionAndEveryLine) {
  Seen hooks;
  seen = &hooks;
  ASSERT_EQ(luaL_loadstring(L, kScript), 0);
  lua_sethook(L, Record, LUA_MASKCOUNT | LUA_MASKLINE, 1);
  ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0) << lua_tostring(L, -1);

  EXPECT_EQ(lua_tonumber(L, -1), kResult);
  EXPECT_EQ(hooks.instructions, 33);
  EXPECT_EQ(hooks.lines, "7 8 2 3 4 3 4 3 4 3 4 3 4 3 6 ");
}

TEST_F(LuaInterpreterTest, AHookThatYieldsResumesTheInstructionThatItInterrupted) {
  // A count hook yields before the instruction that it counts, which runs at the next resume;
  // with a count of 1 it would yield there again, for ever, in any build.
  for (const auto& [every, resumes] : {std::pair{3, 16}, std::pair{5, 8}}) {
    lua_State* const thread = lua_newthread(L);
    ASSERT_EQ(luaL_loadstring(thread, kScript), 0);
    lua_sethook(thread, Yield, LUA_MASKCOUNT, every);
    int yields = 0, status;
    while ((status = lua_resume(thread, 0)) == LUA_YIELD) ++yields;

    EXPECT_EQ(status, 0) << lua_tostring(thread, -1);
    EXPECT_EQ(lua_tonumber(thread, -1), kResult) << "every " << every;
    EXPECT_EQ(yields, resumes) << "every " << every;
    lua_pop(L, 1);
  }
}

}  // namespace
