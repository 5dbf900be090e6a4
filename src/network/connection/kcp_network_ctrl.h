#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "network/connection/datagram_queue.h"
#include "network/connection/handshake.h"
#include "network/connection/network_ctrl.h"
#include "network/kcp/conversation.h"

namespace client::VYN_NET_LIB {

/// The battle connection over UDP, named "UDPBattle".
///
/// A handshake yields a KCP conversation, which then carries the same frames as a TCP connection.
/// The reader gets the message B2C_SESSION_CREATED once the link is up; messages queued before that
/// wait for it. A server that falls silent is probed once, and then given up.
class CKcpNetworkCtrl final : public NetworkCtrl {
 public:
  // Milliseconds.
  static constexpr std::uint32_t CONNECT_TIMEOUT = 5000;
  static constexpr std::uint32_t RESEND_CONNECT = 500;
  static constexpr std::uint32_t RECEIVE_TIMEOUT = 3000;
  static constexpr std::uint32_t SendTimeOutPack_TIMEOUT = 3000;

  /// Bytes: the largest datagram that crosses an Ethernet link unfragmented.
  static constexpr std::size_t MTU = 1472;

  /// The host must outlive the connection.
  explicit CKcpNetworkCtrl(ConnectionHost& host) : NetworkCtrl("UDPBattle", "", host) {}
  ~CKcpNetworkCtrl() override { ReleaseSocket(); }

  bool has_socket() const { return m_ClientSocket != nullptr; }

  /// Starts the handshake with a numeric address. False when the address is not one, or while
  /// there is a socket. A later failure is reported to the host.
  bool Connect(const std::string& ip, std::uint16_t port, bool isReConnect);

  /// Releases the socket, and connects to another port of the last address.
  bool ReConnectByOtherPort(std::uint16_t port);

  void ReleaseSocket() override;
  void SetTcpPort(std::uint16_t port) { m_uRemoteTcpPort = port; }

  bool SendMessage(int msgID, base::ByteView data) override;
  using NetworkCtrl::SendMessage;

  /// The frame becomes a KCP message of its own. Before the link is up it is dropped.
  bool SendByteNow(base::ByteView frame) override;

  /// The queue becomes one KCP message, and all pending output leaves in datagrams of whole
  /// segments, each at most MTU bytes. A message too large for KCP breaks the connection.
  bool SendByteThisFrame() override;

  /// Sends bytes outside of KCP, at once.
  void SendUdpMsg(base::ByteView bytes);

  /// The same, but while a send is in flight they wait for the next one.
  void SendUdpNow(base::ByteView bytes);

  /// Sends nothing: it only tells whether the link is up.
  bool SendUdpMsgNow(int /*msgID*/, base::ByteView /*data*/) const { return mKcp.has_value(); }

  /// Sends an ASCII text to any host, from a socket and a thread of its own. Failures are ignored.
  static void SendWQUdpNow(const std::string& ip, int port, std::string_view text);

 private:
  enum class Liveness { kHandshaking, kAlive, kSilent, kLost };

  EClientNetWorkState Poll() override;
  void OnConnected() override;
  void OnConnectFailed(const std::string& reason) override;
  bool OnBytes(base::ByteView bytes) override;

  Liveness CheckLiveness();
  bool ConnectTimeout(std::uint32_t now) const;
  bool NeedSendConnectPacket(std::uint32_t now) const;
  bool NeedSendTimeOutPacket(std::uint32_t now) const;
  QvUdpPack::Packet MakeConnectPack() const;
  QvUdpPack::Packet MakeCheckTimeOutPack() const;

  void AdvanceHandshake();
  std::optional<HandshakeReply> PeekReply();
  bool HasValidReply();
  void InitKcp(std::uint32_t conv);
  void DispatchReceived();
  void FlushOutput();

  const HandshakeFlags flags_ = HandshakeFlags::FromSettings();
  std::uint16_t m_uRemoteTcpPort = 0;

  // Clock values; 0 is never. The first three are under the state lock.
  std::uint32_t mConnectStartTime = 0;
  std::uint32_t mLastReceiveTime = 0;
  int mTimeOutCount = 0;  // Probes since the last datagram arrived.
  std::uint32_t mLastSendConnectTime = 0;
  std::uint32_t mLastSendCheckTimeOut = 0;

  std::optional<kcp::Conversation> mKcp;  // From the handshake's end to the release.
  bool mNeedUpdateFlag = false;
  std::uint32_t mNextUpdateTime = 0;

  MemoryStreamEx mKcpByteToSend;
  DatagramQueue mUdpByteToSend{MTU};
  MemoryStreamEx mConnectMsgMem;  // B2C_SESSION_CREATED, until the next frame.
  MemoryStreamEx kcp_message_;
};

}  // namespace client::VYN_NET_LIB
