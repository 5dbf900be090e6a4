#pragma once

#include <array>

#include "base/delegate.h"
#include "network/framing/net_message.h"

namespace client {

class CNetWorkGlobal;

/// A table of host-side handlers for the message ids 0 to 10. Its owner fills the slots, and
/// subscribes OnClientHandleMessage to the Player connection's reader.
class CClientHandleMessage {
 public:
  using OnHandleOneMessage = Delegate<void(const VYN_NET_LIB::CNetRecvMsg&)>;

  /// Throws unless the Player connection's reader is a CNetStreamReader, which takes subscribers.
  explicit CClientHandleMessage(const CNetWorkGlobal& net);

  std::array<OnHandleOneMessage, 11> m_HandleMap;

  /// Other ids are ignored. One whose slot is empty is logged.
  void OnClientHandleMessage(int msgID, base::ByteView body) { ClientHandleMessage({msgID, body}); }
  void ClientHandleMessage(const VYN_NET_LIB::CNetRecvMsg& msg);
};

}  // namespace client
