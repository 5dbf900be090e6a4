#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "script-host/reflection/register.h"

namespace client {

/// What a VM is given when it starts. The subsystems above own these things, so the application
/// fills it in.
struct ScriptSetup {
  /// The `RegisterToLua` of a hand-written library.
  using Library = void (*)(LuaState);

  std::vector<Library> base_libraries;    ///< Published before any script runs.
  std::vector<Library> update_libraries;  ///< Published when the updater's scripts ask, in order.
  std::vector<Library> game_libraries;    ///< The same for the game's scripts.

  Delegate<std::string()> data_folder;     ///< The persistent data folder, ending in "/".
  Delegate<FastBindings()> fast_bindings;  ///< Asked at every start.
  Event<> restarted;                       ///< Raised last by ResetLua: the timers start anew.
};

/// Starts a script VM: the updater's or the game's, which differ in their first script and in the
/// libraries that they get. A failing script is logged, and the start goes on.
class LuaInitCtr {
 public:
  static inline ScriptSetup setup;

  static void InitLua(bool isUpdate);   ///< The first start in a process.
  static void ResetLua(bool isUpdate);  ///< Every later one.

  /// The two halves of a start. The first makes a new VM current, with the hooks, the standard and
  /// base libraries and `Register`. The second sets its globals and runs the start-up scripts.
  static void PrepareLuaState();
  static void InitLuaState(bool isUpdate);

  /// Answers `Register.RegisterWrapper`: publishes the libraries of the mode.
  static void OnRegisterWrapper(bool isUpdate);

  static void OnLuaLog(std::string_view info, bool isError);
};

}  // namespace client
