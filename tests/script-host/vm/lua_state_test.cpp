/*
 * Checks how values, calls and errors pass between the host and the VM over the Lua stack. Values
 * are pushed or set as globals by one side and read by the other, which shows where a conversion
 * rounds, clamps or falls back to a default. Failed calls are expected to return a status or an
 * empty result and to leave their message in the log, which TakeErrors empties for the next check.
 */
#include <limits>

#include "script-host/vm/specimens.h"
#include "script-host/vm/vm_test.h"

namespace client {
namespace {

using LuaStateTest = VmTest;
using testing::EndsWith;
using Zoo::Animal;

TEST_F(LuaStateTest, NumbersCrossAsFixedPoint) {
  const LuaState lua = vm.lua();
  const StackGuard guard(lua);
  // 16777217 is 2^24 + 1, which a float cannot hold, so PushNumber rounds it while PushInteger
  // keeps it.
  lua.PushNumber(16777217);
  EXPECT_EQ(lua.ToNumber(-1), 16777216);
  lua.PushInteger(16777217);
  EXPECT_EQ(lua.ToInteger(-1), 16777217);
  lua.PushNumber(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(lua.ToNumber(-1), 0);
  for (const int bits : {3 + 65536 * 77, -5, std::numeric_limits<int>::min()}) {
    lua.PushRawNumber(bits);
    EXPECT_EQ(lua.ToRawNumber(-1), bits);
  }

  // Fractions are cut toward zero, NaN and a table give 0, and numbers out of range stop at the
  // nearest limit of int.
  const std::pair<const char*, int> kIntegers[] = {{"2.9", 2},
                                                   {"-2.9", -2},
                                                   {"0/0", 0},
                                                   {"'12'", 12},
                                                   {"{}", 0},
                                                   {"1e30", 0x7fffffff},
                                                   {"-1/0", -0x7fffffff - 1}};
  for (const auto& [text, integer] : kIntegers) EXPECT_EQ(vm.Eval<int>(text), integer) << text;
}

TEST_F(LuaStateTest, TypesHaveTheHostsNumbers) {
  vm.SetGlobal("id", std::int64_t{1});
  vm.Run("values = {false, 1, id, '', {}, print, Buffer.New(), coroutine.create(function() end)}");
  const LuaState lua = vm.lua();
  const StackGuard guard(lua);
  lua.GetGlobal("values");
  std::vector<int> tags;
  // Key 0 is not in the table and gives the nil. The 64-bit id has type 4 to itself, which puts
  // strings and the types after them one above Lua's own numbers.
  for (int key = 0; key <= 8; ++key) {
    lua.RawGetI(1, key);
    tags.push_back(static_cast<int>(lua.Type(-1)));
  }
  EXPECT_THAT(tags, ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(LuaInstance::ConstructString(lua),
            "table,nil,False,1,TID:1,\n,table,function,userdata,unknow");
  EXPECT_EQ(lua.Type(-50), LuaType::LUA_TNONE);
  EXPECT_EQ(lua.Type(50), LuaType::LUA_TNONE);
}

TEST_F(LuaStateTest, IdsAreExactAndEqualByValue) {
  // Needs more than the 53 bits that a double holds exactly, so a detour through a Lua number
  // would lose the last 1.
  constexpr std::int64_t kId = -(std::int64_t{1} << 60) - 1;
  vm.SetGlobal("a", kId);
  vm.SetGlobal("b", Any(kId));
  EXPECT_EQ(vm.Eval<std::int64_t>("a"), kId);
  // Table lookup ignores __eq, so equal ids have to be the same value to Lua for b to find the
  // entry stored under a.
  EXPECT_EQ(vm.Show("a == b, ({[a] = 'found'})[b], a"), "true,found," + std::to_string(kId));

  vm.lua().PushLongInterger(kId);
  vm.lua().SetGlobal("long");
  EXPECT_EQ(vm.Eval<std::int64_t>("long"), kId);
  EXPECT_EQ(vm.Eval<std::int64_t>("5"), 0);
  for (const char* other : {"newproxy()", "io.stdout", "Buffer.New('12345678')"}) {
    EXPECT_EQ(vm.Eval<std::int64_t>(other), -1) << other;
  }
}

TEST_F(LuaStateTest, TextsArraysAndTypedReads) {
  EXPECT_EQ(vm.Eval<std::string>("'ab\\0c'"), "ab");
  EXPECT_EQ(vm.Eval<std::string>("nil"), "");

  const LuaState lua = vm.lua();
  const StackGuard guard(lua);
  vm.Run("list = {1.5, '2', true}");
  lua.GetGlobal("list");
  EXPECT_THAT(lua.ToIntArray(-1), ElementsAre(1, 2, 0));
  EXPECT_THAT(lua.ToFloatArray(-1), ElementsAre(1.5f, 2, 0));
  EXPECT_THAT(lua.ToStringArray(-1), ElementsAre("1.5", "2", ""));
  lua.PushNumber(2.5);
  EXPECT_THAT(lua.ToIntArray(-1), ElementsAre());
  EXPECT_EQ(lua.GetObjByType(LuaAPI::VarType::E_Int, -1), Any(2));
  EXPECT_EQ(lua.GetObjByType(LuaAPI::VarType::E_Float, -1), Any(2.5f));
  EXPECT_TRUE(lua.GetObjByType(LuaAPI::VarType{7}, -1).is_null());
}

TEST_F(LuaStateTest, EachPushHoldsTheObjectUntilItIsCollected) {
  vm.Publish<Animal>();
  const auto animal = MakeRef<Animal>();
  vm.SetGlobal("a", animal);
  vm.SetGlobal("b", animal);
  // Each push wraps the object anew, so == is false while ReferenceEquals compares what is
  // wrapped. The count of 3 is the local reference and two wrappers.
  EXPECT_EQ(vm.Show("a == b, Animal.ReferenceEquals(a, b)"), "false,true");
  EXPECT_EQ(animal->reference_count(), 3);

  // Only the first call on a releases its reference; the repeated call and those with no argument
  // or a foreign userdata change nothing.
  vm.Run("a:__gc(); a:__gc(); Animal.__gc(); Animal.__gc(io.stdout)");
  EXPECT_EQ(animal->reference_count(), 2);
  EXPECT_THAT(vm.ErrorOf("a:legs()"), HasSubstr("Expected Animal"));
  vm.Run("a, b = nil; collectgarbage()");
  EXPECT_EQ(animal->reference_count(), 1);
}

TEST_F(LuaStateTest, APublishedBaseDoesNotCoverItsSubclass) {
  vm.Publish<Animal>();
  vm.SetGlobal("dog", MakeRef<Zoo::Dog>());
  // What counts is the object's own type, so a Dog is not pushed as an Animal and the script gets
  // nil.
  EXPECT_EQ(vm.Show("dog"), "nil");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("-------No Class Found In Lua classesDic--------Type   Zoo.Dog"));
}

TEST_F(LuaStateTest, AFailedCallLeavesTheStackAsASuccessWould) {
  vm.Run("function fail() error('boom', 0) end");
  const LuaState lua = vm.lua();
  for (const int results : {0, 1, 3}) {
    const StackGuard guard(lua);
    lua.GetGlobal("fail");
    lua.PushInteger(1);
    // The function and its argument are gone and the stack holds exactly as many values as were
    // asked for, the first being the message. A caller can therefore pop the same number either
    // way.
    EXPECT_EQ(lua.PCall(1, results), ThreadStatus::LUA_ERRRUN);
    EXPECT_EQ(lua.GetTop(), results);
    EXPECT_EQ(lua.ToString(1), results > 0 ? "boom" : "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("lua Error stack: \nboom"));
  }

  EXPECT_EQ(lua.L_DoString("return 1, 2, 3"), ThreadStatus::LUA_OK);
  EXPECT_EQ(lua.L_DoString("not lua"), ThreadStatus::LUA_ERRSYNTAX);
  EXPECT_EQ(lua.L_DoFile("missing.txt"), ThreadStatus::LUA_ERRRUN);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("unexpected symbol"),
                                            StartsWith("DoFile Error: missing.txt\nlua stack: ")));
}

TEST_F(LuaStateTest, TheLogOfAFailedCallNamesTheFunctionThatTheHostCalled) {
  vm.Run(R"(
    Menu = {Open = function() error('no menu', 0) end}
    Menu.__index = Menu
    Holder = {shown = setmetatable({}, Menu), hidden = {Close = function() error('no way', 0) end}})");
  vm.lua().SimpleLuaFuncCall("Menu", "Open");
  // Named after Menu although the call goes through a table that merely has Menu as its metatable.
  // The hidden table has no such name, and a bare function adds no line to the log.
  LuaRef::Global("Holder").Get("shown").CallMethod("Open");
  LuaRef::Global("Holder").Get("hidden").CallRequired("Close");
  LuaRef::Global("Menu").Get("Open").Call();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(EndsWith("\nno menu\nin Menu.Open, which the host called"),
                          EndsWith("\nno menu\nin Menu.Open, which the host called"),
                          EndsWith("\nno way\nin a table.Close, which the host called"),
                          "lua Error stack: \nno menu"));
}

TEST_F(LuaStateTest, MissingAndHostileGlobalsDoNotEndTheProcess) {
  EXPECT_FALSE(vm.lua().SimpleLuaFuncCall("Missing", "Function"));
  // From here on, reading or adding an undeclared global raises, so the host's own access has to
  // survive that. A missing table and a number in its place return false without a log entry.
  vm.Run(R"(Number = 5
    local function strict(_, key) error('undeclared ' .. key) end
    setmetatable(_G, {__index = strict, __newindex = strict}))");
  EXPECT_FALSE(vm.lua().SimpleLuaFuncCall("Number", "Function"));
  EXPECT_FALSE(LuaRef::Global("Missing"));
  vm.SetGlobal("Fresh", 1);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("undeclared Missing"), HasSubstr("undeclared Fresh")));
}

}  // namespace
}  // namespace client
