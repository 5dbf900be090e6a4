#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "script-host/vm/lua_ref.h"

namespace client {

/// The process-wide owner of the script VM. LuaInitCtr starts one in it.
///
/// The VM that a restart replaces stays open, with its own classes, until the next frame begins,
/// for the restart can happen in the middle of a script's call. It is closed then, or, should it
/// still be in a call, at a later restart that finds it idle.
///
/// Main thread only.
class LuaInstance {
 public:
  using LuaLogDelegate = Delegate<void(std::string_view info, bool is_error)>;

  /// Where the bridge reports. Without a hook its lines are dropped.
  static inline LuaLogDelegate OnLuaLog;

  // The script globals `Text`, `table` and `Client`, as the last start found them.
  LuaRef text_table_ref;
  LuaRef table_table_ref;
  LuaRef client_table_ref;

  std::string LuaRootPath;  ///< What `package.path` is set to.

  static LuaInstance& instance();

  /// The main thread of the current VM. Before any start, that is a VM without libraries.
  LuaState Get();

  /// Takes over a new VM as the current one, which makes every LuaRef so far inert.
  void SetLuaState(LuaState state);

  /// Whether the thread belongs to the current VM.
  bool IsCurrent(LuaState state) const;

  /// Closes every VM that is not in the middle of a call, releasing all that its scripts held.
  void Dispose();

  /// Runs a script of the pack; with `checkContain`, only the first time it is named in this VM.
  void DoFile(std::string_view name, bool checkContain);

  static void Log(std::string_view info);
  static void LogError(std::string_view info);

  /// The stack text: every value from the bottom up, joined by commas.
  static std::string ConstructString(LuaState state);

  /// For a line that a host function logs about the script that called it, which it follows: where
  /// that script is in the current VM, as " (at content/UI/Login.lua:12)", or nothing while no
  /// script runs. Main thread only.
  static std::string AtRunningScript();

 private:
  struct Vm;

  LuaInstance();
  ~LuaInstance();

  void RetireCurrent();
  void CloseIdleVms();
  static void CloseReplaced();

  std::unique_ptr<Vm> current_;
  std::vector<std::unique_ptr<Vm>> retired_;
};

}  // namespace client
