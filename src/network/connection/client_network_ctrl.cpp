#include "network/connection/client_network_ctrl.h"

#include <utility>

#include "base/log.h"
#include "base/number.h"
#include "network/framing/net_stream_writer.h"

namespace client::VYN_NET_LIB {
namespace {

constexpr std::size_t kLargestLengthField = 30'000;

}  // namespace

bool CClientNetworkCtrl::Connect(const std::string& ip, std::uint16_t port) {
  if (m_ClientSocket) return false;
  if (ip.empty()) {
    base::LogMessage("a_strRomoteIP is null or empty");
    return false;
  }
  mByteToSend.clear();
  connect_timeout = 0;
  counted_frame_ = host_.FrameCount();
  isReceived = false;
  return Open(Socket::Protocol::kTcp, ip, port, E_CNWS_NORMAL);
}

bool CClientNetworkCtrl::ReConnect() {
  ReleaseSocket();
  return Connect(m_strRomoteIP, m_uRemotePort);
}

void CClientNetworkCtrl::ReleaseSocket() {
  NetworkCtrl::ReleaseSocket();
  mByteToSend.clear();
}

void CClientNetworkCtrl::SetSocketSendNoDeley(bool no_delay) {
  if (m_ClientSocket) m_ClientSocket->SetNoDelay(no_delay);
}

bool CClientNetworkCtrl::SendMessage(int msgID, base::ByteView data) {
  if (!m_Writer) return false;
  if (const std::size_t length = CNetStreamWriter::LengthField(data.size());
      length > kLargestLengthField) {
    base::LogMessage("{}msg is wrong the length is:{}", mNetClientName, length);
    return false;
  }
  base::ByteWriter(mByteToSend).Append(m_Writer->MakeStream(msgID, data));
  return true;
}

bool CClientNetworkCtrl::SendByteNow(base::ByteView frame) {
  if (!m_ClientSocket) {
    return Break(fmt::format("Discon when SendByteNOW,mByteToSend Count:{}", frame.size()));
  }
  if (!TrySend(frame)) base::ByteWriter(mByteToSend).Append(frame);
  return true;
}

bool CClientNetworkCtrl::SendByteThisFrame() {
  if (mByteToSend.empty()) return true;
  if (!m_ClientSocket) {
    return Break(
        fmt::format("Discon when SendByteThisFrame,mByteToSend Count:{}", mByteToSend.size()));
  }
  if (TrySend(mByteToSend)) mByteToSend.clear();
  return true;
}

// While the reader is behind, what has arrived waits in the receive buffer, which then fills up and
// pauses the socket: the server's sends slow down to the pace at which the scripts take them.
bool CClientNetworkCtrl::ReadData() {
  if (!m_Reader) return true;
  const INetMessageReader::Deadline deadline = DispatchDeadline();
  if (m_Reader->IsBehind()) Dispatch({}, deadline);
  if (m_Reader->IsBehind()) return false;
  if (const base::ByteView bytes = TakeReceived(); !bytes.empty()) Dispatch(bytes, deadline);
  return !m_Reader->IsBehind();
}

EClientNetWorkState CClientNetworkCtrl::Poll() {
  // The state is read first, so that a server's last words are dispatched before its close counts:
  // all of them, which may take several frames.
  const EClientNetWorkState found = state();
  if (found == E_CNWS_NOT_UNABLE) return found;
  const bool dispatched_all = ReadData();
  CountConnectTime();
  return dispatched_all ? found : E_CNWS_NORMAL;
}

void CClientNetworkCtrl::CountConnectTime() {
  const std::lock_guard lock(state_lock_);
  if (m_eNetWorkState != E_CNWS_NORMAL || isReceived) return;
  // Scripts may update a connection several times a frame; the frame's time counts once.
  const int frame = host_.FrameCount();
  if (std::exchange(counted_frame_, frame) == frame) return;

  connect_timeout += host_.DeltaTime();
  if (connect_timeout > CONNECT_TIME_OUT) {
    base::LogMessage("{}Discon with time out,TimeOut:{}", mNetClientName,
                     base::FormatNumber(std::exchange(connect_timeout, 0.0f)));
    m_eNetWorkState = E_CNWS_ON_DISCONNECTED;
  }
}

void CClientNetworkCtrl::OnConnected() {
  const std::lock_guard lock(state_lock_);
  m_eNetWorkState = E_CNWS_NORMAL;
  isReceived = true;
}

void CClientNetworkCtrl::OnConnectFailed(const std::string& reason) {
  base::LogMessage("SocketError:{}{}", mNetClientName, reason);
}

bool CClientNetworkCtrl::OnBytes(base::ByteView bytes) {
  const std::lock_guard lock(receive_lock_);
  base::ByteWriter(m_ComunicationMem).Append(bytes);
  if (StartsWithPingReply(m_ComunicationMem)) host_.RecPing();
  receive_paused_ = m_ComunicationMem.size() >= kLargestBacklog;
  return !receive_paused_;
}

}  // namespace client::VYN_NET_LIB
