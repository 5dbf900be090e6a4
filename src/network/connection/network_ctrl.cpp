#include "network/connection/network_ctrl.h"

#include <exception>

#include "base/log.h"
#include "base/scope_exit.h"

namespace client::VYN_NET_LIB {

NetworkCtrl::NetworkCtrl(std::string name, std::string log_prefix, ConnectionHost& host)
    : mNetClientName(std::move(name)), host_(host), log_prefix_(std::move(log_prefix)) {}

EClientNetWorkState NetworkCtrl::state() const {
  const std::lock_guard lock(state_lock_);
  return m_eNetWorkState;
}

void NetworkCtrl::SetState(EClientNetWorkState state) {
  const std::lock_guard lock(state_lock_);
  m_eNetWorkState = state;
}

bool NetworkCtrl::Break(const std::string& line) {
  base::LogMessage("{}{}", log_prefix_, line);
  SetState(E_CNWS_ON_DISCONNECTED);
  return false;
}

bool NetworkCtrl::Open(Socket::Protocol protocol, const std::string& ip, std::uint16_t port,
                       EClientNetWorkState state) {
  if (m_ClientSocket || !ParseAddress(ip)) return false;
  try {
    m_ClientSocket = Socket::Open(protocol, ip, port, *this);
  } catch (const std::exception& error) {
    base::LogMessage("{}{}", log_prefix_, error.what());
    return false;
  }
  m_strRomoteIP = ip;
  m_uRemotePort = port;
  SetState(state);
  m_ClientSocket->StartConnect();
  return true;
}

void NetworkCtrl::ReleaseSocket() {
  m_ClientSocket.reset();  // First: from here on no other thread is left.
  m_eNetWorkState = E_CNWS_NOT_UNABLE;
  isSending = false;
  m_ComunicationMem.clear();
  receive_paused_ = false;
  if (m_Reader) m_Reader->Reset();
  if (m_Writer) m_Writer->Reset();
}

bool NetworkCtrl::SendMessage(int msgID, int dataType, base::ByteView data) {
  return m_Writer && SendMessage(msgID, m_Writer->MakeDataStream(dataType, data));
}

bool NetworkCtrl::SendMessageNow(int msgID, base::ByteView data) {
  if (!m_Writer) return false;
  SendByteNow(m_Writer->MakeStream(msgID, data));
  return true;
}

bool NetworkCtrl::TrySend(base::ByteView bytes) {
  if (!m_ClientSocket) return false;
  if (const std::lock_guard lock(sendLockObj); std::exchange(isSending, true)) return false;
  m_ClientSocket->Send(bytes);
  return true;
}

base::ByteView NetworkCtrl::TakeReceived() {
  taken_.clear();
  bool resume = false;
  {
    const std::lock_guard lock(receive_lock_);
    taken_.swap(m_ComunicationMem);
    resume = std::exchange(receive_paused_, false);
  }
  if (resume && m_ClientSocket) m_ClientSocket->ResumeReceive();
  return taken_;
}

void NetworkCtrl::Dispatch(base::ByteView bytes, INetMessageReader::Deadline deadline) {
  if (!m_Reader) return;
  m_Reader->DidReadData(bytes, deadline);
  // Once only; and a handler may have released the socket, or made a new one.
  const std::optional<std::int32_t> size = m_Reader->RejectedSize();
  if (size && m_ClientSocket && !IsFailure(state())) {
    Break(fmt::format("Discon when cutting a frame,size:{}", *size));
  }
}

void NetworkCtrl::Update() {
  if (polling_) return;
  EClientNetWorkState found;
  {
    polling_ = true;
    const base::ScopeExit finish([this] { polling_ = false; });
    found = Poll();
  }

  // A handler may have released the socket that failed, and even have made a new one.
  if (IsFailure(found) && state() == found && m_ClientSocket) {
    ReleaseSocket();
    CallBackNetState(found);
  }
}

void NetworkCtrl::CallBackNetState(EClientNetWorkState state) {
  try {
    host_.ListenNetwork(mNetClientName, state, std::string(m_strRomoteIP), m_uRemotePort);
  } catch (const std::exception&) {
    Break(fmt::format("Discon when CallBackNetState,NetState:{}",
                      state == E_CNWS_ON_CONNECTED_FAILED ? "E_CNWS_ON_CONNECTED_FAILED"
                                                          : "E_CNWS_ON_DISCONNECTED"));
  }
}

void NetworkCtrl::OnConnectCompleted(std::error_code error) {
  if (!error) return OnConnected();
  OnConnectFailed(error.message());
  SetState(E_CNWS_ON_CONNECTED_FAILED);
}

bool NetworkCtrl::OnReceiveCompleted(std::error_code error, base::ByteView bytes) {
  if (error) return Break("Discon when process Receive,SocketError:" + error.message());
  if (bytes.empty()) return Break("Discon when process Receive,e.BytesTransferred:0");
  return OnBytes(bytes);
}

void NetworkCtrl::OnSendCompleted(std::error_code error) {
  if (error) {
    Break("Discon when process Send,SocketError:" + error.message());
    return;
  }
  const std::lock_guard lock(sendLockObj);
  isSending = false;
}

}  // namespace client::VYN_NET_LIB
