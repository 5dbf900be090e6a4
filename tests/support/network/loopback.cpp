/*
 * Gives tests blocking sockets whose waits for data or connections end in an error after thirty
 * seconds, instead of hanging the run. A TcpServer listens from construction, but needs Accept
 * before it can write, read or see a close. A UdpServer learns its peer in Receive, which must
 * therefore come before Send. Descriptors close themselves, so replacing one ends its connection.
 */
#include "support/network/loopback.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"

namespace test {
namespace {

constexpr int kPatienceMilliseconds = 30'000;
constexpr std::size_t kLargestDatagram = 65'536;

// Has to wrap the system call directly, before anything else can change errno.
ssize_t Checked(ssize_t result, std::string_view what) {
  if (result < 0) base::Fail("Cannot {}: {}", what, std::strerror(errno));
  return result;
}

template <class Address>
sockaddr* AsGeneric(Address& address) {
  return reinterpret_cast<sockaddr*>(&address);
}

sockaddr_in Loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

Descriptor Open(int family, int type) {
  return Descriptor(Checked(socket(family, type | SOCK_CLOEXEC, 0), "open a socket"));
}

/// Returns the port that the system chose.
std::uint16_t Bind(const Descriptor& socket, bool ipv6) {
  // Port 0 lets the system choose; getsockname then writes the chosen port over it in the same
  // structure.
  sockaddr_in four = Loopback(0);
  sockaddr_in6 six{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
  sockaddr* const address = ipv6 ? AsGeneric(six) : AsGeneric(four);
  socklen_t size = ipv6 ? sizeof six : sizeof four;
  Checked(bind(socket.get(), address, size), "bind");
  Checked(getsockname(socket.get(), address, &size), "name the socket");
  return ntohs(ipv6 ? six.sin6_port : four.sin_port);
}

bool IsReadable(const Descriptor& socket, int milliseconds) {
  pollfd request{.fd = socket.get(), .events = POLLIN};
  // A timeout gives 0 and an error -1, and both count as not readable. A hangup counts as
  // readable, so the read that follows sees the end.
  return poll(&request, 1, milliseconds) > 0;
}

int AwaitReadable(const Descriptor& socket) {
  if (!IsReadable(socket, kPatienceMilliseconds)) base::Fail("Nothing arrived");
  return socket.get();
}

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}

// The parameter leaves with the old descriptor and closes it, which is how Hangup works.
Descriptor& Descriptor::operator=(Descriptor other) noexcept {
  std::swap(value_, other.value_);
  return *this;
}

Descriptor::~Descriptor() {
  if (value_ >= 0) close(value_);
}

TcpServer::TcpServer(bool ipv6)
    : listener_(Open(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM)), port_(Bind(listener_, ipv6)) {
  Checked(listen(listener_.get(), SOMAXCONN), "listen");
}

void TcpServer::Accept() {
  // Replaces, and so closes, the connection accepted before.
  connection_ = Descriptor(Checked(accept(AwaitReadable(listener_), nullptr, nullptr), "accept"));
}

void TcpServer::Write(std::string_view bytes) {
  // Without MSG_NOSIGNAL, writing to a client that has gone could kill the test process with
  // SIGPIPE.
  Checked(send(connection_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), "send");
}

std::string TcpServer::Read(std::size_t size) {
  std::string bytes(size, '\0');
  // TCP may deliver the bytes in pieces, and the patience starts anew for each.
  for (std::size_t done = 0; done < size;) {
    const ssize_t count =
        Checked(read(AwaitReadable(connection_), &bytes[done], size - done), "read");
    if (count == 0) base::Fail("The client closed after {} of {} bytes", done, size);
    done += count;
  }
  return bytes;
}

bool TcpServer::SeesClose() {
  char byte;
  // Both an orderly close (0) and a reset (-1) count. If the client sent something instead, one
  // byte of it is consumed.
  return read(AwaitReadable(connection_), &byte, 1) <= 0;
}

// The descriptor stays open, so the port remains taken and nobody else can answer on it.
void TcpServer::Refuse() { Checked(shutdown(listener_.get(), SHUT_RDWR), "stop listening"); }

// The system drops the first packet of a connect while the listener's queue is full.
void TcpServer::Ignore() {
  // Listening again shrinks the queue. With a backlog of 0 Linux still holds one connection, which
  // the filler takes up. The filler connects over IPv4, so this needs a server made without
  // `ipv6`.
  Checked(listen(listener_.get(), 0), "listen");
  filler_ = Open(AF_INET, SOCK_STREAM);
  sockaddr_in address = Loopback(port_);
  Checked(connect(filler_.get(), AsGeneric(address), sizeof address), "connect");
  // Waits until the filler really is in the queue. It must stay there: accepting it would make
  // room again.
  AwaitReadable(listener_);
}

UdpServer::UdpServer() : socket_(Open(AF_INET, SOCK_DGRAM)), port_(Bind(socket_, false)) {}

std::string UdpServer::Receive() {
  // More than a UDP datagram over IPv4 can carry, so none is cut short.
  char buffer[kLargestDatagram];
  socklen_t size = sizeof peer_;
  const ssize_t count =
      recvfrom(AwaitReadable(socket_), buffer, sizeof buffer, 0, AsGeneric(peer_), &size);
  return std::string(buffer, Checked(count, "receive"));
}

std::optional<std::string> UdpServer::TryReceive() {
  if (!IsReadable(socket_, 0)) return std::nullopt;
  return Receive();
}

void UdpServer::Send(std::string_view datagram) {
  Checked(
      sendto(socket_.get(), datagram.data(), datagram.size(), 0, AsGeneric(peer_), sizeof peer_),
      "send");
}

}  // namespace test
