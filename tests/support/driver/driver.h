#pragma once

#include <string_view>

#include "script-host/driver/global_update.h"
#include "support/script/script_vm.h"

namespace test {

/// Makes the root object with the application driver, as the game's scene does. Its boot replaces
/// the VM by one that has run `script` as its start-up file, and that has the few tables which the
/// driver and its timers call. So publish classes, and define globals, afterwards.
///
/// The start-up files go into `vm`'s pack.
Handle<client::GlobalUpdate> StartDriver(ScriptVm& vm, std::string_view script = "");

}  // namespace test
