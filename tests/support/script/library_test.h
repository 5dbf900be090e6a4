/*
 * Gives library tests a VM and table-driven checks of results and errors, where each failure names
 * its expression or chunk.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"

namespace test {

class LibraryTest : public EngineTest {
 protected:
  /// Expressions, and what ScriptVm::Show must make of them.
  void ExpectResults(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [expression, shown] : cases)
      EXPECT_EQ(vm.Show(expression), shown) << expression;
  }

  // An empty text means that the chunk ran. "attempt to" marks Lua's own errors, such as calling
  // nil, which would hide a missing function.
  void ExpectErrors(std::initializer_list<const char*> chunks) {
    for (const char* chunk : chunks) {
      EXPECT_THAT(vm.ErrorOf(chunk),
                  testing::Not(testing::AnyOf("", testing::HasSubstr("attempt to"))))
          << chunk;
    }
  }

  ScriptVm vm;
};

}  // namespace test
