#include "network/connection/kcp_network_ctrl.h"

#include "base/log.h"

namespace client::VYN_NET_LIB {
namespace {

constexpr kcp::Settings kKcpSettings = {.mtu = CKcpNetworkCtrl::MTU,
                                        .send_window = 32,
                                        .receive_window = 32,
                                        .interval = 5,
                                        .fast_resend = 1};

}  // namespace

bool CKcpNetworkCtrl::Connect(const std::string& ip, std::uint16_t port, bool isReConnect) {
  base::LogMessage("udpConectPort:{}", port);
  if (!Open(Socket::Protocol::kUdp, ip, port, isReConnect ? E_CNWS_CONNECTING : E_CNWS_NORMAL)) {
    return false;
  }
  mKcpByteToSend.clear();
  return true;
}

bool CKcpNetworkCtrl::ReConnectByOtherPort(std::uint16_t port) {
  ReleaseSocket();
  return Connect(m_strRomoteIP, port, true);
}

void CKcpNetworkCtrl::ReleaseSocket() {
  NetworkCtrl::ReleaseSocket();
  mConnectStartTime = mLastSendConnectTime = mLastReceiveTime = 0;
  mTimeOutCount = 0;
  mKcp.reset();
  mKcpByteToSend.clear();
  mUdpByteToSend.Clear();
  mConnectMsgMem.clear();
}

void CKcpNetworkCtrl::OnConnected() {
  const std::lock_guard lock(state_lock_);
  mConnectStartTime = host_.IClock();
  m_eNetWorkState = E_CNWS_CONNECTING;
}

void CKcpNetworkCtrl::OnConnectFailed(const std::string& reason) { base::LogMessage("{}", reason); }

// Not reading would not slow a UDP peer down, so datagrams past the bound are dropped, as a full
// socket buffer would drop them; KCP sends again what it misses.
bool CKcpNetworkCtrl::OnBytes(base::ByteView bytes) {
  const std::scoped_lock lock(state_lock_, receive_lock_);
  if (m_ComunicationMem.size() + bytes.size() <= kLargestBacklog) {
    base::ByteWriter(m_ComunicationMem).Append(bytes);
  }
  mLastReceiveTime = host_.IClock();
  mTimeOutCount = 0;
  return true;
}

EClientNetWorkState CKcpNetworkCtrl::Poll() {
  const EClientNetWorkState found = state();
  switch (CheckLiveness()) {
    case Liveness::kHandshaking:
      AdvanceHandshake();
      break;
    case Liveness::kAlive:
      DispatchReceived();
      // A failure waits for the messages that arrived before it.
      if (m_Reader && m_Reader->IsBehind()) return E_CNWS_NORMAL;
      break;
    case Liveness::kSilent:
      m_ClientSocket->SendAndForget(MakeCheckTimeOutPack());
      break;
    case Liveness::kLost:
      SetState(E_CNWS_ON_DISCONNECTED);
      return E_CNWS_ON_DISCONNECTED;
  }
  return found;
}

CKcpNetworkCtrl::Liveness CKcpNetworkCtrl::CheckLiveness() {
  // The clock is read under the lock: a stamp later than `now` would look 49 days old.
  const std::lock_guard lock(state_lock_);
  const std::uint32_t now = host_.IClock();
  if (m_eNetWorkState == E_CNWS_CONNECTING) {
    // A reply that is waiting answers, however late the frame that finds it: a scene that loads
    // for longer than the time-out on a slow device must not lose its battle.
    return ConnectTimeout(now) && !HasValidReply() ? Liveness::kLost : Liveness::kHandshaking;
  }
  if (m_eNetWorkState != E_CNWS_NORMAL || !NeedSendTimeOutPacket(now)) return Liveness::kAlive;
  if (mTimeOutCount > 0) return Liveness::kLost;

  mLastSendCheckTimeOut = now;
  ++mTimeOutCount;
  return Liveness::kSilent;
}

bool CKcpNetworkCtrl::ConnectTimeout(std::uint32_t now) const {
  return mConnectStartTime != 0 && now - mConnectStartTime > CONNECT_TIMEOUT;
}

bool CKcpNetworkCtrl::NeedSendConnectPacket(std::uint32_t now) const {
  return now - mLastSendConnectTime > RESEND_CONNECT;
}

bool CKcpNetworkCtrl::NeedSendTimeOutPacket(std::uint32_t now) const {
  return mLastReceiveTime != 0 && now - mLastReceiveTime > RECEIVE_TIMEOUT &&
         now - mLastSendCheckTimeOut > SendTimeOutPack_TIMEOUT;
}

QvUdpPack::Packet CKcpNetworkCtrl::MakeConnectPack() const {
  base::LogMessage("Make Connect Pack");
  return QvUdpPack{flags_.CONNECTFLAG, flags_.TIMEOUTFLAG}.GetConnectPack();
}

QvUdpPack::Packet CKcpNetworkCtrl::MakeCheckTimeOutPack() const {
  return QvUdpPack{flags_.CONNECTFLAG, flags_.TIMEOUTFLAG}.GetCheckTimeOutPack();
}

// A reply is looked for before the packet is sent again: frames further apart than the resend
// interval, as while a scene loads on a slow device, would otherwise resend in every frame and
// never look.
void CKcpNetworkCtrl::AdvanceHandshake() {
  const std::optional<HandshakeReply> reply = PeekReply();
  if (!reply || !reply->Check(flags_)) {
    if (const std::uint32_t now = host_.IClock(); NeedSendConnectPacket(now)) {
      mLastSendConnectTime = now;
      mUdpByteToSend.Append(MakeConnectPack());
    }
    return;
  }
  InitKcp(reply->conversation);

  // A client frame that the reader will take for a server frame, with its checksum as the body.
  // Servers count on the counter value that it uses up.
  if (m_Writer) mConnectMsgMem = base::ToBytes(m_Writer->MakeStream(B2C_SESSION_CREATED, {}));

  const std::lock_guard lock(state_lock_);
  if (!IsFailure(m_eNetWorkState)) m_eNetWorkState = E_CNWS_NORMAL;
}

bool CKcpNetworkCtrl::HasValidReply() {
  const std::optional<HandshakeReply> reply = PeekReply();
  return reply && reply->Check(flags_);
}

// The reply stays in the buffer. KCP rejects it, with whatever follows it, and asks for that again.
std::optional<HandshakeReply> CKcpNetworkCtrl::PeekReply() {
  const std::lock_guard lock(receive_lock_);
  if (m_ComunicationMem.size() < sizeof(HandshakeReply)) return std::nullopt;
  return base::ByteReader(m_ComunicationMem).Read<HandshakeReply>();
}

void CKcpNetworkCtrl::InitKcp(std::uint32_t conv) {
  mKcp.emplace(
      conv, [this](base::ByteView segments) { mUdpByteToSend.Append(segments); }, kKcpSettings);
}

// While the reader is behind, complete messages stay in KCP's receive window, which then closes:
// a peer that keeps to the protocol waits, and the segments of one that does not are dropped. So
// what waits is bounded by the window, and by one message in the reader.
void CKcpNetworkCtrl::DispatchReceived() {
  if (const base::ByteView bytes = TakeReceived(); mKcp && !bytes.empty()) {
    mKcp->Input(bytes, host_.IClock());
    mNeedUpdateFlag = true;
  }
  if (!m_Reader) return;
  const INetMessageReader::Deadline deadline = DispatchDeadline();
  if (m_Reader->IsBehind()) Dispatch({}, deadline);
  // A handler that disconnects takes mKcp away.
  while (!m_Reader->IsBehind() && mKcp && mKcp->Receive(kcp_message_)) {
    if (StartsWithPingReply(kcp_message_)) host_.RecPing();
    Dispatch(kcp_message_, deadline);
  }
  if (!m_Reader->IsBehind() && !mConnectMsgMem.empty()) {
    Dispatch(std::exchange(mConnectMsgMem, {}), deadline);
  }
}

}  // namespace client::VYN_NET_LIB
