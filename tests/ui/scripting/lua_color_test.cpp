/*
 * Checks that scripts can make, compare and set colours, where a difference of 1 / 255 already
 * counts.
 */
#include "ui/scripting/lua_color.h"

#include <utility>

#include "support/script/library_test.h"

namespace client {
namespace {

using namespace OrvanEngine;

using Values = test::LibraryTest;

TEST_F(Values, Colours) {
  LuaColor::RegisterToLua(vm.lua());
  const Color before = LuaColor::SkillBlue;
  vm.Run("C = LuaColor  red = C.StringToColor('ignored', 'ff0000')");
  ExpectResults({
      {"C.Equal(red, C.Get(1, 0, 0, 1)), C.Equal(red, C.Get(1, 1 / 255, 0, 1))", "true,false"},
      {"C.SetSkillBlueColor('#0000ff')", "#0000ff"},
  });
  ExpectErrors({"C.SetSkillBlueColor('zzzzzz')"});
  // Shows that the refused colour changed nothing, and puts the static value back in the same
  // step.
  EXPECT_EQ(std::exchange(LuaColor::SkillBlue, before), Color::get_blue());
}

}  // namespace
}  // namespace client
