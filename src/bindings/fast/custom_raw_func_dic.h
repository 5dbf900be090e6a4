#pragma once

#include <string_view>

#include "script-host/reflection/register.h"

namespace client {

/// The fast bindings: hand-written entries that take the place of members of bound classes,
/// whichever way the class is published. A class is matched exactly, never through its bases.
///
/// An entry reads its arguments in the member's own order and calls it directly: see Entry. Most
/// are just that, `{"SetPosition", Entry<&AvatarControl::SetPosition>}`. Those that add a guard or
/// a default are functions in the file of their family.
class CustomRawFuncDic {
 public:
  static FastBindings GetRawFuncDic();
};

// The families, each in a file of its own.
void AddAvatarEntries(FastBindings& table);
void AddBattleEntries(FastBindings& table);
void AddBattleWorldEntries(FastBindings& table);
void AddEngineEntries(FastBindings& table);
void AddInterfaceEntries(FastBindings& table);

/// Reports a missing target through the scripts' own log, which adds where they were.
void ReportToScripts(LuaState lua, std::string_view message);

}  // namespace client
