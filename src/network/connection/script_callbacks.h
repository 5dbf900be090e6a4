#pragma once

#include "network/connection/connection_host.h"
#include "network/framing/net_stream_reader.h"
#include "network/ping/ping_manager.h"
#include "script-host/vm/lua_ref.h"

// How connections reach the scripts. Each script function is looked up once, so it must be defined
// by then, and a later one of the same name is not called.

namespace client {

/// Calls `ClientHandleMsg.Handle(id, address, length)`. The address is readable during the call.
VYN_NET_LIB::CNetStreamReader::Handler ScriptMessageHandler();

/// Reports to `Client.ListenNetwork` and to the ping service, and keeps the game's time.
class ScriptConnectionHost final : public VYN_NET_LIB::ConnectionHost {
 public:
  void ListenNetwork(const std::string& name, VYN_NET_LIB::EClientNetWorkState state,
                     const std::string& ip, int port) override;
  void RecPing() override { ping_->RecPing(); }
  float DeltaTime() const override;
  int FrameCount() const override;

  /// Counts from 1970-01-01 UTC.
  std::uint32_t IClock() const override;

 private:
  const LuaRef listen_network_ = LuaRef::Global("Client").Get("ListenNetwork");
  const Ref<PingManager> ping_ = PingManager::get_Instance();
};

}  // namespace client
