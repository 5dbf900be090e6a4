/*
 * Gathers the entries of five families into one table, built anew on each call.
 */
#include "bindings/fast/custom_raw_func_dic.h"

namespace client {

FastBindings CustomRawFuncDic::GetRawFuncDic() {
  FastBindings table;
  AddAvatarEntries(table);
  AddBattleEntries(table);
  AddBattleWorldEntries(table);
  AddEngineEntries(table);
  AddInterfaceEntries(table);
  return table;
}

void ReportToScripts(LuaState lua, std::string_view message) {
  // The message lands inside a single-quoted script literal, so it must hold no single quote,
  // backslash or line break.
  lua.L_DoString(fmt::format("LuaDebug.LogError('{}')", message));
}

}  // namespace client
