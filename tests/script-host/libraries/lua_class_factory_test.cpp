/*
 * Creates host objects from Lua by class name and checks which constructor was chosen, read from
 * the made_by text of the specimen classes.
 */
#include "script-host/libraries/lua_class_factory.h"

#include "specimens.h"
#include "support/script/library_test.h"

namespace client {
namespace {

using ClassFactory = test::LibraryTest;

TEST_F(ClassFactory, PicksTheConstructorThatFitsBest) {
  vm.Publish<Crate, SteelCrate, OrvanEngine::Vector3>();
  LuaClassFactory::RegisterToLua(vm.lua());
  vm.SetGlobal("id", std::int64_t{1} << 40);
  vm.Run("F = LuaClassFactory  steel, zero = F.Get('SteelCrate'), F.Get('OrvanEngine.Vector3')");

  // GetByComplexParams takes a count and then a type tag before each value, so the same 7 can
  // select int or double. GetByParams goes by the values themselves: a SteelCrate serves as a
  // Crate, and a nil within the count as a null reference. The id, 2 to the power of 40, shows
  // that no bits above 32 are lost.
  for (const auto& [call, made_by] :
       {std::pair{"F.GetByComplexParams('Crate', 0)", "nothing"},
        {"F.GetByComplexParams('Crate', 1, 0, 7)", "int"},
        {"F.GetByComplexParams('Crate', 1, 1, 7)", "double"},
        {"F.GetByComplexParams('Crate', 2, 3, id, 5, 'no. ')", "no. 1099511627776"},
        {"F.GetByParams('Crate', 2, steel, zero)", "crate"},
        {"F.GetByParams('Crate', 2, nil, zero)", "no crate"}}) {
    EXPECT_EQ(vm.Eval<Ref<Crate>>(call)->made_by, made_by) << call;
  }
  ExpectErrors({"F.Get('Nothing')", "F.Get('Transform')", "F.GetByParams('Crate', 2, zero, zero)",
                "F.GetByComplexParams('Crate', 1, 4, true)", "F.GetByParams('Crate', 2e9)"});
  // Sameness means the exact class, so a derived object differs from its base, and plain numbers
  // do not count.
  ExpectResults(
      {{"F.IsSameType(steel, F.Get('SteelCrate')), F.IsSameType(steel, F.Get('Crate')), "
        "F.IsSameType(1, 1)",
        "true,false,false"}});
}

}  // namespace
}  // namespace client
