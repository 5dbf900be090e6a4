#pragma once

#include <string>

#include "resources/update/update_init_controller.h"
#include "support/engine/engine_test.h"
#include "support/resources/test_pack.h"
#include "support/script/script_vm.h"

namespace client {

/// A process at its start, with an installed package of version 1.3.0 and an empty data folder.
///
/// The update script keeps its controller in the global `ctr` and its object table in `updater`.
/// Its functions Begin, Done, Failed and Unreachable, and those that the host names, note their
/// calls in `heard`, as "name(arguments)"; a method's self shows as "self".
class UpdateSceneTest : public test::EngineTest {
 protected:
  UpdateSceneTest();
  ~UpdateSceneTest() override;

  /// The pack's sources, in which the raw entry "where" has that text.
  static test::Sources Game(const std::string& where);

  /// Leaves the data folder as a completed update of that version does.
  static void Install(const std::string& folder, const std::string& version);

  /// Replaces any earlier controller, and runs the new one until it has started or given up.
  void EnterScene();

  /// Runs frames until the script has heard such a call, and hands over all that it has heard.
  std::string AwaitCall(const std::string& name);

  static std::string Entry(const std::string& name);

  test::TestDevice device_;
  test::ScriptVm vm_;
  Handle<UpdateInitController> controller_;
};

}  // namespace client
