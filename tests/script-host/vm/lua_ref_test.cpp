/*
 * Checks both directions of the bridge between host and Lua. The LuaRef cases hold a Lua value
 * from the host: they call through it, copy it and keep it past the end of its VM. The EntryTest
 * case publishes host types, registers functions as a Lua table and compares what a script gets
 * back, or is told when an argument does not fit its parameter.
 */
#include "script-host/vm/specimens.h"
#include "script-host/vm/vm_test.h"

namespace client {
namespace {

using LuaRefTest = VmTest;
using EntryTest = VmTest;
using Zoo::Animal;
using Zoo::Spot;

TEST_F(LuaRefTest, CallsWithAndWithoutSelf) {
  vm.Run(R"(Base = {Add = function(self, n) return self.size + n end}
    Box = setmetatable({size = 2, Join = function(...) return table.concat({...}, ' ') end,
                        Fail = function() error('boom') end}, {__index = Base}))");
  const LuaRef box = LuaRef::Global("Box");
  EXPECT_EQ(box.CallMethod<int>("Add", 3), 5);
  // No self is passed: a table as the first argument would make table.concat raise.
  EXPECT_EQ(box.CallStatic<std::string>("Join", "a", 1.5f, Any(2)), "a 1.5 2");
  EXPECT_FALSE(box.CallMethod("Missing"));
  EXPECT_EQ(box.CallMethod<int>("Fail"), std::nullopt);
  // The missing method shows in its result alone; the log holds just the error that was raised.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));

  box.Set("size", 7);
  EXPECT_EQ(box.Get<int>("size"), 7);
  vm.SetGlobal("list", Any(LuaTableObject{{box, box.Get("Add")}}));
  vm.SetGlobal("same", Any(LuaObject{box}));
  EXPECT_EQ(vm.Show("list[2](list[1], 1), same == Box"), "8,true");
}

TEST_F(LuaRefTest, TheLastCopyReleasesTheValue) {
  vm.Run("value = {}; weak = setmetatable({value}, {__mode = 'v'})");
  LuaRef first = LuaRef::Global("value");
  LuaRef second = first;
  first.Reset();
  // The weak table does not hold the value, so the second copy is what keeps it alive.
  vm.Run("value = nil; collectgarbage()");
  EXPECT_TRUE(vm.Eval<bool>("weak[1]"));
  second = {};
  vm.Run("collectgarbage()");
  EXPECT_FALSE(vm.Eval<bool>("weak[1]"));
}

TEST_F(LuaRefTest, IsInertInTheNextVm) {
  constexpr char kScript[] = "Table = {Ping = function() pinged = true end}";
  vm.Run(kScript);
  LuaRef old = LuaRef::Global("Table");
  const int slot = old.index();
  vm.Restart();
  vm.Run(kScript);
  const LuaRef fresh = LuaRef::Global("Table");
  // The case is worth checking because both references have the same slot number: the old one must
  // not reach the new VM's function through it.
  ASSERT_EQ(fresh.index(), slot);

  EXPECT_FALSE(old.CallStatic("Ping"));
  EXPECT_EQ(old.index(), -1);
  // Must not free the slot, which now belongs to the fresh reference.
  old.Reset();
  EXPECT_EQ(vm.Show("pinged"), "nil");
  EXPECT_TRUE(fresh.CallStatic("Ping"));
}

std::tuple<int, std::string> Describe(Animal& animal, std::optional<int> extra,
                                      Handle<Animal> pal) {
  return {animal.legs + extra.value_or(100), pal ? "with a pal" : "alone"};
}
int Subtract(int a, int b) { return a - b; }
void Nudge(Spot& spot, const Spot& by) { spot.x += by.x; }
int CountArguments(LuaState lua) {
  lua.PushInteger(lua.GetTop());
  return 1;
}

TEST_F(EntryTest, ReadsChecksAndPushesByType) {
  vm.Publish<Animal, Zoo::Dog, Spot>();
  LuaWrapper::RegisterToLua(vm.lua(), "Lib",
                            {{"Describe", Entry<&Describe>},
                             {"Subtract", EntryFromTop<&Subtract>},
                             {"Nudge", Entry<&Nudge>},
                             {"Count", Entry<&CountArguments>},
                             {"Bite", Entry<&Animal::Bite>}});
  const auto gone = MakeRef<Animal>();
  vm.SetGlobal("dog", MakeRef<Zoo::Dog>());
  vm.SetGlobal("gone", gone);
  vm.SetGlobal("spot", Spot{2});
  // Destroyed while the script still holds it: a Handle parameter reads it as null, but a
  // reference parameter refuses it.
  gone->MarkDestroyed();

  // A nil leaves extra empty, giving 4 + 100, while an omitted argument reads as 0. EntryFromTop
  // takes the last arguments: (99, 5, 3) is 5 - 3, and a lone 3 becomes 0 - 3. In the coroutine
  // the arguments have to come from its own stack.
  const std::pair<const char*, const char*> kResults[] = {
      {"Lib.Describe(dog, 1, dog)", "5,with a pal"},
      {"Lib.Describe(dog, nil, gone)", "104,alone"},
      {"Lib.Describe(dog)", "4,alone"},
      {"Lib.Subtract(99, 5, 3), Lib.Subtract(3), Lib.Subtract()", "2,-3,0"},
      {"Lib.Nudge(spot, spot), spot:x()", "nil,4"},
      {"coroutine.wrap(function() return Lib.Count(1, 2), Lib.Subtract(9, 1) end)()", "2,8"},
  };
  for (const auto& [call, result] : kResults) EXPECT_EQ(vm.Show(call), result) << call;

  const std::pair<const char*, const char*> kErrors[] = {
      {"Lib.Describe()", "Expected Animal as argument 1, but got nothing"},
      {"Lib.Describe(gone)", "got a destroyed Zoo.Animal"},
      {"Lib.Describe(dog, 1, spot)", "Expected Animal as argument 3, but got Zoo.Spot"},
      {"Lib.Describe(dog, 1, 'text')", "got a text"},
      {"Lib.Nudge(spot, nil)", "Expected Spot"},
      {"Lib.Bite(dog)", ":1: toothless"},
  };
  for (const auto& [call, error] : kErrors) EXPECT_THAT(vm.ErrorOf(call), HasSubstr(error));
}

}  // namespace
}  // namespace client
