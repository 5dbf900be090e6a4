/*
 * Checks the bindings that Register builds at run time from a class name, and how they combine
 * with published ones. Each case registers the class in the VM and calls its members from script
 * text. Replacement functions come from a table on the host side, and the order of publishing and
 * registering decides which binding a script sees.
 */
#include "script-host/reflection/register.h"
#include "script-host/vm/specimens.h"
#include "script-host/vm/vm_test.h"

namespace client {
namespace {

using Zoo::Animal;

std::string Fast() { return "fast"; }

class ReflectionTest : public VmTest {
 protected:
  void RegisterAnimal() {
    vm.Run("Register.RegisterClass('Zoo.Animal')");
    vm.SetGlobal("a", animal);
  }

  Ref<Animal> animal = MakeRef<Animal>();
};

TEST_F(ReflectionTest, NumbersOverloadsAndConvertsByParameterType) {
  RegisterAnimal();
  vm.SetGlobal("id", std::int64_t{1} << 60);
  // Overloads are numbered in the order of their declaration. A missing int becomes 0, a number
  // given for a text becomes an empty text, and a null object returns no value at all.
  const std::pair<const char*, const char*> kResults[] = {
      {"a:Foo(), a:Foo1(2.9), a:Foo2('x')", "none,int 2,text x"},
      {"a:Foo1(), a:Foo2(5)", "int 0,text "},
      {"Animal.Echo(id) == id, Animal.Echo(5)", "true,0"},
      {"Animal.XOf(nil)", "0"},
      {"select('#', Animal.Nobody())", "0"},
      {"coroutine.wrap(function() return a:Foo1(7) end)()", "int 7"},
      {"Animal.get_legs, Register.Equals", "nil,nil"},
      {"Animal.Join({'cat', 'dog'}), Animal.Join(3)", "cat dog,"},
  };
  for (const auto& [call, result] : kResults) EXPECT_EQ(vm.Show(call), result) << call;
}

TEST_F(ReflectionTest, AFieldIsReadUnlessGivenAValue) {
  RegisterAnimal();
  vm.Run("a:legs(3); Animal.population(8); Register.RegisterClass('Mood')");
  EXPECT_EQ(animal->legs, 3);
  // A nil or a table counts as no value, so both calls read the field. An enumerator is a function
  // that returns its number.
  EXPECT_EQ(vm.Show("a:legs(nil), a:legs({}), Animal.population(), Mood.kAngry()"), "3,3,8,-1");
}

TEST_F(ReflectionTest, AFailureIsLoggedAndTheScriptGoesOn) {
  RegisterAnimal();
  const std::tuple<const char*, const char*, const char*> kFailures[] = {
      {"a:Foo1('text')", "", "Expected a number"},  {"a:Bite()", "", "toothless"},
      {"Animal.Foo()", "", "Expected Animal"},      {"Animal.TooMany()", "", "too many"},
      {"Animal.legs(5)", "nil", "Expected Animal"}, {"a:legs(true)", "", "Expected a number"},
  };
  for (const auto& [call, result, error] : kFailures) {
    EXPECT_EQ(vm.Show(call), result) << call;
    // Exactly one entry for each failure; the script itself sees no error, just a missing or nil
    // result.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("luaError: "), HasSubstr(error))));
  }
  vm.Run("Register.RegisterClass('Unicorn')");
  EXPECT_THAT(log.TakeMessages(), ElementsAre("Unicorn is null"));
}

TEST_F(ReflectionTest, FastBindingsReplaceMembersAndOnlyGeneratedBindingsGainTheRest) {
  Register::RawFuncDic[base::TypeOf<Animal>()] = {{"Foo1", Entry<&Fast>}, {"Extra", Entry<&Fast>}};
  RegisterAnimal();
  vm.Publish<Animal, Zoo::Dog>();  // The first publication stays.
  EXPECT_EQ(vm.Show("a:Foo(), a:Foo1(), a.Extra, a.get_legs, Dog.Extra"), "none,fast,nil,nil,nil");

  vm.Restart();
  vm.Publish<Animal>();
  RegisterAnimal();
  // The table of replacements outlasted the restart. The published binding now came first: it
  // keeps get_legs and gains Extra, whereas the reflected class above had Foo1 replaced but gained
  // nothing.
  EXPECT_EQ(vm.Show("a:Foo(), a:Foo1(), a:Extra(), a:get_legs()"), "none,fast,fast,4");
}

}  // namespace
}  // namespace client
