#pragma once

#include <string>
#include <string_view>

#include "script-host/vm/lua_state.h"

namespace client {

/// The script library `LuaSec`: DES under a key of eight characters, with the result in Base64.
/// A malformed text or key is an Error, and so a script error.
///
/// The updater is not given the library. It registers this class by name, for the version file.
class SK_STATIC LuaSec {
 public:
  static std::string EncryDESString(std::string_view text, std::string_view key);
  static std::string DecryDESString(std::string_view base64, std::string_view key);

  SK_HOST_SECTION;

  static void RegisterToLua(LuaState lua);
};

}  // namespace client
