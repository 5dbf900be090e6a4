#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <netinet/in.h>

// Real sockets on loopback that a test drives step by step. What they wait for in vain throws.

namespace test {

/// Owns a socket's descriptor.
class Descriptor {
 public:
  explicit Descriptor(int value = -1) : value_(value) {}
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor other) noexcept;
  ~Descriptor();

  int get() const { return value_; }

 private:
  int value_;
};

/// A TCP listener, and the connection that it accepted last.
class TcpServer {
 public:
  /// Listens on 127.0.0.1, or on ::1.
  explicit TcpServer(bool ipv6 = false);

  std::uint16_t port() const { return port_; }

  void Accept();
  void Write(std::string_view bytes);
  std::string Read(std::size_t size);
  void Hangup() { connection_ = Descriptor(); }

  /// Waits for the client to close; false when it sends something first.
  bool SeesClose();

  /// From now on connects are refused.
  void Refuse();

  /// From now on connects get no answer.
  void Ignore();

 private:
  Descriptor listener_;
  std::uint16_t port_;
  Descriptor connection_;
  Descriptor filler_;
};

/// A UDP socket on 127.0.0.1 that answers whoever wrote to it last.
class UdpServer {
 public:
  UdpServer();

  std::uint16_t port() const { return port_; }

  std::string Receive();
  std::optional<std::string> TryReceive();
  void Send(std::string_view datagram);

 private:
  Descriptor socket_;
  std::uint16_t port_;
  sockaddr_in peer_{};
};

}  // namespace test
