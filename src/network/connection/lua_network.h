#pragma once

#include <memory>

#include "script-host/vm/lua_state.h"

namespace client {

class CNetWorkGlobal;

/// The script library `LuaNetwork`: connecting, sending and polling. A payload is given as a buffer
/// and a length; one whose length does not fit its buffer is not sent.
class LuaNetwork {
 public:
  /// The connections; none until the library is published.
  static inline std::shared_ptr<CNetWorkGlobal> Net;

  /// Also replaces the connections with fresh ones. `ClientHandleMsg.Handle` and
  /// `Client.ListenNetwork` must be defined by now.
  static void RegisterToLua(LuaState lua);

  /// The application driver's two passes. They do nothing until the library is published.
  static void Update();
  static void SendByteThisFrame();
};

}  // namespace client
