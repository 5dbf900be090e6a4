#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The packets that the client and a battle server exchange outside of KCP.

namespace client::VYN_NET_LIB {

/// The first word of each packet. They must match the server's, so the package's settings may
/// replace these values.
struct HandshakeFlags {
  std::uint32_t CONNECTFLAG = 0xFFFF'FF01;    ///< The connect packet.
  std::uint32_t RECONNECTFLAG = 0xFFFF'FF02;  ///< The server's reply to it.
  std::uint32_t TIMEOUTFLAG = 0xFFFF'FF03;    ///< The probe for a silent server.

  static HandshakeFlags FromSettings();
};

/// The client's two packets.
struct QvUdpPack {
  using Packet = std::array<std::uint8_t, sizeof(std::uint32_t)>;

  std::uint32_t ConnectFlag = 0;
  std::uint32_t CheckTimeOutFlag = 0;

  Packet GetConnectPack() const { return std::bit_cast<Packet>(ConnectFlag); }
  Packet GetCheckTimeOutPack() const { return std::bit_cast<Packet>(CheckTimeOutFlag); }
};

/// The server's answer to a connect packet, as it lies in the datagram.
struct HandshakeReply {
  std::uint32_t flag = 0;
  std::uint32_t port = 0;          ///< Must not be 0; otherwise unused.
  std::uint32_t conversation = 0;  ///< Must not be 0.

  /// Whether it is acceptable. What is wrong with it is logged.
  bool Check(const HandshakeFlags& flags) const;
};

}  // namespace client::VYN_NET_LIB
