#pragma once

#include <cstdint>
#include <string>

#include "network/connection/network_ctrl.h"

namespace client::VYN_NET_LIB {

/// One TCP connection to a game server. The messages queued in a frame leave in one send.
class CClientNetworkCtrl final : public NetworkCtrl {
 public:
  /// Seconds of scaled game time.
  static constexpr int CONNECT_TIME_OUT = 10;

  /// The name goes into reports and log lines. The host must outlive the connection.
  CClientNetworkCtrl(const std::string& name, ConnectionHost& host)
      : NetworkCtrl(name, name, host) {}
  ~CClientNetworkCtrl() override { ReleaseSocket(); }

  /// Starts to connect to a numeric address. False when the address is not one, or while there is
  /// a socket. A later failure is reported to the host.
  bool Connect(const std::string& ip, std::uint16_t port);

  /// Releases the socket, and connects to the last address again.
  bool ReConnect();

  void ReleaseSocket() override;

  /// True turns off the delaying of small segments, for the present socket.
  void SetSocketSendNoDeley(bool no_delay);

  /// Also refuses a message whose frame would have a length above 30,000.
  bool SendMessage(int msgID, base::ByteView data) override;
  using NetworkCtrl::SendMessage;

  /// While a send is in flight, the frame joins the queue instead.
  bool SendByteNow(base::ByteView frame) override;

  /// While a send is in flight, the queue waits for the next frame.
  bool SendByteThisFrame() override;

  /// Dispatches what has arrived, for a bounded time. Returns whether all of it was dispatched.
  bool ReadData();

 private:
  EClientNetWorkState Poll() override;
  void OnConnected() override;
  void OnConnectFailed(const std::string& reason) override;
  bool OnBytes(base::ByteView bytes) override;

  void CountConnectTime();

  MemoryStreamEx mByteToSend;
  float connect_timeout = 0;  // Seconds waited so far.
  int counted_frame_ = -1;    // The frame whose time connect_timeout holds already.
  bool isReceived = false;    // The connect has succeeded. Under the state lock.
};

}  // namespace client::VYN_NET_LIB
