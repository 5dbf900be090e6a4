#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "network/connection/client_network_ctrl.h"
#include "network/connection/kcp_network_ctrl.h"
#include "network/connection/script_callbacks.h"

namespace client {

/// The client's three connections: "Player" to the lobby, and the battle's, which is "Battle" over
/// TCP or "UDPBattle" over KCP. Only the selected battle connection is serviced.
///
/// A send over TCP returns false while there is no connection. Over UDP the message is queued all
/// the same, and waits for the handshake.
class CNetWorkGlobal {
  ScriptConnectionHost host_;  // First, since the connections call it until they are gone.

 public:
  CNetWorkGlobal();

  VYN_NET_LIB::CClientNetworkCtrl PlayerNetCtrl{"Player", host_};
  VYN_NET_LIB::CClientNetworkCtrl BattleNetCtrl{"Battle", host_};
  VYN_NET_LIB::CKcpNetworkCtrl BattleUdpNetCtrl{host_};

  /// Selects the battle connection.
  void set_UseUDP(bool use_udp) { useUDP_ = use_udp; }

  /// Tries the domain name, if there is one, and then `ip`, which may be a name as well.
  bool PlayerConnect(const std::string& ip, std::uint16_t port, const std::string& domainName);
  bool PlayerIsConnected() const { return PlayerNetCtrl.IsConnected(); }
  void PlayerDisConnect() { PlayerNetCtrl.DisConnect(); }
  bool PlayerSendNetMessage(int msgID, base::ByteView data);
  bool PlayerSendCastNetMessage(int msgID, int dataTypeId, base::ByteView bytes);
  bool PlayerSendNetEmptyMessage(int msgID) { return PlayerSendNetMessage(msgID, {}); }
  void PlayerSetSocketSendNoDeley(bool nodelay) { PlayerNetCtrl.SetSocketSendNoDeley(nodelay); }

  /// Over UDP, a connection that is under way already counts as success.
  bool BattleConnect(const std::string& ip, std::uint16_t port);
  /// Over UDP this is true from before the handshake.
  bool BattleIsConnected() { return Battle().IsConnected(); }
  void BattleDisConnect() { Battle().DisConnect(); }
  bool BattleSendNetMessage(int msgID, base::ByteView data);
  bool BattleSendNetMessageNow(int msgID, base::ByteView data);
  bool BattleSendCastNetMessage(int msgID, int dataTypeId, base::ByteView bytes);
  bool BattleSendNetEmptyMessage(int msgID) { return BattleSendNetMessage(msgID, {}); }
  bool BattleSendByteThisFrame();
  void BattleSetSocketSendNoDeley(bool nodelay);

  /// One ASCII datagram, apart from all connections.
  static void SendUdpMessage(const std::string& ip, int port, std::string_view text);

  /// The numeric address of a name, by the device's HTTP DNS service, or the empty text.
  static std::string Hostname2ip(const std::string& hostName);

  /// The two steps of a frame: receiving and dispatching, and, after all updates, sending.
  void Update();
  bool SendByteThisFrame();

 private:
  VYN_NET_LIB::NetworkCtrl& Battle();
  bool CanSendToBattle() { return useUDP_ || BattleIsConnected(); }

  bool useUDP_ = false;
};

}  // namespace client
