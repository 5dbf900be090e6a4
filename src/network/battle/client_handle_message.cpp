/*
 * Passes a received message to the handler in the slot of its id, once the constructor has checked
 * the type of the Player connection's reader.
 */
#include "network/battle/client_handle_message.h"

#include "network/connection/net_work_global.h"
#include "resources/log/qv_debug.h"

namespace client {

using namespace VYN_NET_LIB;

CClientHandleMessage::CClientHandleMessage(const CNetWorkGlobal& net) {
  if (!dynamic_cast<CNetStreamReader*>(net.PlayerNetCtrl.get_MsgReader())) {
    base::Fail("The Player connection's reader is no CNetStreamReader");
  }
}

void CClientHandleMessage::ClientHandleMessage(const CNetRecvMsg& msg) {
  // The id indexes the array directly, so -1 and 11 must both stop here.
  if (msg.m_nMsgID < 0 || msg.m_nMsgID >= std::ssize(m_HandleMap)) return;
  if (const OnHandleOneMessage& handler = m_HandleMap[msg.m_nMsgID]) {
    handler(msg);
  } else {
    QVDebug::LogError(fmt::format("This Message could not be processed :{}", msg.m_nMsgID));
  }
}

}  // namespace client
