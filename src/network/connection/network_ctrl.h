#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "network/connection/backend/socket.h"
#include "network/connection/connection_host.h"
#include "network/framing/net_message.h"

namespace client::VYN_NET_LIB {

/// What the TCP and the KCP connection have in common: a socket whose thread collects bytes, a
/// reader that gets them once per frame, and a state that turns failures into one report each.
///
/// Neither a fast peer nor a slow handler can make the client hoard or stall. The bytes that wait
/// for the main thread are bounded, by pausing the socket or by dropping datagrams, and a frame
/// dispatches for a bounded time; what is left waits, in order, for the next one.
///
/// All public functions belong to the main thread. No lock is held while messages are dispatched or
/// a failure is reported, so the code that runs there may call any of them.
class NetworkCtrl : private Socket::Listener {
 public:
  /// Bytes received that may wait for the main thread, give or take one receive.
  static constexpr std::size_t kLargestBacklog = 256 << 10;

  /// How long one frame's update may spend on dispatching, past which it stops after a message.
  static constexpr std::chrono::milliseconds kDispatchBudget{8};

  /// A derived class releases the socket in its destructor, since completions call into it.
  virtual ~NetworkCtrl() = default;

  INetMessageReader* get_MsgReader() const { return m_Reader.get(); }
  void set_MsgReader(std::unique_ptr<INetMessageReader> reader) { m_Reader = std::move(reader); }
  void set_MsgWriter(std::unique_ptr<INetMessageWriter> writer) { m_Writer = std::move(writer); }

  EClientNetWorkState state() const;
  bool IsConnected() const { return m_ClientSocket && m_ClientSocket->connected(); }

  /// Closes the socket and drops all that was queued in either direction, without a report.
  virtual void ReleaseSocket();
  void DisConnect() { ReleaseSocket(); }

  /// Queues a message for SendByteThisFrame. False without a writer.
  virtual bool SendMessage(int msgID, base::ByteView data) = 0;
  bool SendMessage(int msgID, int dataType, base::ByteView data);

  /// Sends a message ahead of those that are queued. False without a writer.
  bool SendMessageNow(int msgID, base::ByteView data);

  /// These return false when the failure has ended the connection.
  virtual bool SendByteNow(base::ByteView frame) = 0;
  virtual bool SendByteThisFrame() = 0;

  /// The step of each frame: dispatches what has arrived, then reports a failure. Called from one
  /// of this connection's own message handlers, it does nothing.
  void Update();

 protected:
  using enum EClientNetWorkState;

  /// `log_prefix` starts the log lines about the socket.
  NetworkCtrl(std::string name, std::string log_prefix, ConnectionHost& host);

  static bool IsFailure(EClientNetWorkState state) {
    return state == E_CNWS_ON_CONNECTED_FAILED || state == E_CNWS_ON_DISCONNECTED;
  }

  /// Makes the socket, enters `state` and starts the connect. False when no socket came to be.
  bool Open(Socket::Protocol protocol, const std::string& ip, std::uint16_t port,
            EClientNetWorkState state);

  /// Returns the failure to report, or any other state when there is none.
  virtual EClientNetWorkState Poll() = 0;

  // On the socket's thread. OnBytes returns whether the socket is to go on receiving.
  virtual void OnConnected() = 0;
  virtual void OnConnectFailed(const std::string& reason) = 0;
  virtual bool OnBytes(base::ByteView bytes) = 0;

  void SetState(EClientNetWorkState state);

  /// Logs the line and marks the connection as broken. Returns false.
  bool Break(const std::string& line);

  /// Empties the receive buffer, and lets a paused socket receive again. The bytes stay valid until
  /// the next call.
  base::ByteView TakeReceived();

  /// Hands bytes to the reader, which dispatches until the deadline. A size that breaks the framing
  /// breaks the connection, which the next update reports.
  void Dispatch(base::ByteView bytes, INetMessageReader::Deadline deadline);

  static INetMessageReader::Deadline DispatchDeadline() {
    return INetMessageReader::Clock::now() + kDispatchBudget;
  }

  /// Starts a send, unless one is in flight or there is no socket.
  bool TrySend(base::ByteView bytes);

  const std::string mNetClientName;
  ConnectionHost& host_;
  std::unique_ptr<Socket> m_ClientSocket;  // None while released.
  std::string m_strRomoteIP = "127.0.0.1";
  std::uint16_t m_uRemotePort = 0;
  std::unique_ptr<INetMessageReader> m_Reader;
  std::unique_ptr<INetMessageWriter> m_Writer;

  mutable std::mutex state_lock_;
  EClientNetWorkState m_eNetWorkState = E_CNWS_NOT_UNABLE;

  std::mutex receive_lock_;
  MemoryStreamEx m_ComunicationMem;
  bool receive_paused_ = false;  // The socket waits for TakeReceived. Under the receive lock.

 private:
  void OnConnectCompleted(std::error_code error) override;
  bool OnReceiveCompleted(std::error_code error, base::ByteView bytes) override;
  void OnSendCompleted(std::error_code error) override;

  void CallBackNetState(EClientNetWorkState state);

  const std::string log_prefix_;
  MemoryStreamEx taken_;  // Changes places with m_ComunicationMem.
  bool polling_ = false;

  std::mutex sendLockObj;
  bool isSending = false;
};

}  // namespace client::VYN_NET_LIB
