/*
 * Checks library classes as scripts call them: what Convert returns and refuses, and how an
 * encoding and its byte arrays pass through Lua.
 */
#include <gmock/gmock.h>

#include "bindings/library/convert.h"
#include "bindings/library/encoding.h"
#include "bindings/library/gc.h"
#include "support/script/script_vm.h"

namespace client {
namespace {

TEST(LibraryTest, ConvertRoundsParsesAndRefusesWhatDoesNotFit) {
  test::ScriptVm vm;
  vm.Publish<Convert>();
  // A half rounds to the even neighbour, so 2.5 gives 2. 'ffffffff' fills all 32 bits and reads as
  // -1. 9007199254740993 is 2^53 + 1, which no double can hold, so it must stay a 64-bit integer
  // throughout.
  EXPECT_EQ(vm.Show("Convert.ToInt32(2.5), Convert.ToInt32(' -7 '), Convert.ToInt32(true), "
                    "Convert.ToInt321('ffffffff', 16), Convert.ToString1(-2, 16), "
                    "Convert.ToBoolean('TRUE'), Convert.ToDouble('0.5'), "
                    "Convert.ToString(Convert.ToInt64('9007199254740993'))"),
            "2,-7,1,-1,fffffffe,true,0.5,9007199254740993");
  for (const char* call : {"Convert.ToInt32('3000000000')", "Convert.ToInt64('1.5')",
                           "Convert.ToBoolean('yes')", "Convert.ToInt321('12', 2)"}) {
    EXPECT_THAT(vm.ErrorOf(call), testing::HasSubstr("Cannot convert")) << call;
  }
}

TEST(LibraryTest, ArraysPassThroughScriptsOnceTheRootClassIsRegistered) {
  test::ScriptVm vm;
  vm.Publish<Encoding, UTF8Encoding, GC>();
  vm.Run("Register.RegisterClass('HostObject'); utf8 = Encoding.get_UTF8()");
  EXPECT_EQ(vm.Show("utf8:GetString(utf8:GetBytes('英雄')), utf8:GetCharCount('英雄')"), "英雄,2");

  // The Ref from Eval dies with this statement, so the script's `utf8` alone keeps the encoding
  // alive until the collection.
  const WeakRef<Encoding> held = vm.Eval<Ref<Encoding>>("utf8");
  vm.Run("utf8 = nil; GC.Collect()");
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace client
