#pragma once

#include <string_view>

#include "script-host/vm/lua_ref.h"

namespace client {

/// Calls a method of a referenced table, if there is such a table and it has the method.
class LuaFuncUtil {
 public:
  static void CallFun(const LuaRef& objRef, std::string_view funcName) {
    objRef.CallMethod(funcName);
  }
  static void CallFun(const LuaRef& objRef, std::string_view funcName, std::string_view text) {
    objRef.CallMethod(funcName, text);
  }
};

}  // namespace client
