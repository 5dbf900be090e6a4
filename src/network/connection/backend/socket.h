#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "base/bytes.h"

namespace client::VYN_NET_LIB {

/// The canonical text of a numeric IPv4 or IPv6 address; nothing for any other text.
std::optional<std::string> ParseAddress(const std::string& text);

/// Looks the host up, which may take long, and sends it one datagram. Throws on failure.
void SendDatagram(const std::string& host, int port, base::ByteView bytes);

/// A socket toward one peer, with a thread that waits for its completions. No call blocks.
///
/// Destroying it closes it and joins the thread, so that the listener hears nothing afterwards.
/// The owner must not then hold a lock that the listener takes.
class Socket {
 public:
  enum class Protocol { kTcp, kUdp };

  /// Called on the socket's thread.
  class Listener {
   public:
    /// After a success the socket starts to receive.
    virtual void OnConnectCompleted(std::error_code error) = 0;

    /// Returns whether to go on receiving; after an error or no bytes the socket does not. When it
    /// pauses, it waits for ResumeReceive.
    virtual bool OnReceiveCompleted(std::error_code error, base::ByteView bytes) = 0;

    /// All bytes were written, or none will be. Called inside Send when it need not wait.
    virtual void OnSendCompleted(std::error_code error) = 0;

   protected:
    ~Listener() = default;
  };

  /// A socket of the numeric address's family, not connected yet. Throws on failure.
  static std::unique_ptr<Socket> Open(Protocol protocol, const std::string& address,
                                      std::uint16_t port, Listener& listener);
  virtual ~Socket() = default;

  virtual void StartConnect() = 0;

  /// From a successful connect until receiving or sending fails.
  virtual bool connected() const = 0;

  /// The previous send must have completed. The bytes need not outlive the call.
  virtual void Send(base::ByteView bytes) = 0;

  /// Sends a datagram if that can be done at once. Nobody hears of the outcome.
  virtual void SendAndForget(base::ByteView datagram) = 0;

  /// Receives again after a completion that asked for a pause; otherwise it does nothing. It may be
  /// called from any thread, and takes effect once the completion has returned.
  virtual void ResumeReceive() = 0;

  virtual void SetNoDelay(bool no_delay) = 0;
};

}  // namespace client::VYN_NET_LIB
