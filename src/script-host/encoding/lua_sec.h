#pragma once

#include <string>
#include <string_view>

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library `LuaSec`: DES under a key of eight characters, with the result in Base64.
/// A malformed text or key is an Error, and so a script error.
class LuaSec {
 public:
  static void RegisterToLua(LuaState lua);

  static std::string EncryDESString(std::string_view text, std::string_view key);
  static std::string DecryDESString(std::string_view base64, std::string_view key);
};

}  // namespace client
