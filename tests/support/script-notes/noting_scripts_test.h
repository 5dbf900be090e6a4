#pragma once

#include <string>
#include <vector>

#include "support/engine/engine_test.h"
#include "support/script/script_vm.h"

namespace test {

/// An empty scene and a VM whose scripts note what the host calls.
///
/// The VM has the table `Client`, known to the host. `Note(...)` adds a line of its arguments, and
/// `Noter(name)` makes a function that notes the name and then its own arguments. Tables read
/// "table", host objects "userdata", and numbers have up to three decimals.
class NotingScriptsTest : public EngineTest {
 protected:
  NotingScriptsTest() { DefineNotes(); }

  /// Needed again after the VM has been restarted.
  void DefineNotes();

  /// Hands over the lines since it was last asked.
  std::vector<std::string> TakeNotes();

  ScriptVm vm;
};

}  // namespace test
