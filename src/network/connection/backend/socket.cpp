#include "network/connection/backend/socket.h"

#include <array>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>

#include "base/error.h"

namespace client::VYN_NET_LIB {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

/// A stream is read piece by piece. A datagram must fit whole: the rest of it would be dropped, and
/// the start of the next one taken for that rest.
template <class Transport>
constexpr std::size_t kReceiveBufferSize = std::is_same_v<Transport, tcp> ? 20'480 : 65'536;

template <class Transport>
class AsioSocket final : public Socket {
  static constexpr bool kIsDatagram = std::is_same_v<Transport, udp>;

 public:
  AsioSocket(const typename Transport::endpoint& peer, Listener& listener)
      : peer_(peer), listener_(listener), socket_(context_, peer.protocol()) {
    socket_.non_blocking(true);
    thread_ = std::thread([this] { context_.run(); });
  }

  ~AsioSocket() override {
    context_.stop();
    thread_.join();
    std::error_code ignored;
    if (connected_) socket_.shutdown(asio::socket_base::shutdown_both, ignored);
  }

  void StartConnect() override {
    const std::lock_guard lock(mutex_);
    socket_.async_connect(peer_, [this](std::error_code error) {
      listener_.OnConnectCompleted(error);
      connected_ = !error;
      if (!error) StartReceive();
    });
  }

  bool connected() const override { return connected_; }

  void Send(base::ByteView bytes) override {
    const std::error_code error = Write(bytes);
    if (error != asio::error::would_block) return CompleteSend(error);

    backlog_.assign(bytes.begin(), bytes.end());
    SendWhenWritable(backlog_);
  }

  void SendAndForget(base::ByteView datagram) override { Write(datagram); }

  // Posted, so that it runs on our thread after the completion that paused.
  void ResumeReceive() override {
    asio::post(context_, [this] {
      if (std::exchange(paused_, false)) StartReceive();
    });
  }

  void SetNoDelay(bool no_delay) override {
    const std::lock_guard lock(mutex_);
    std::error_code ignored;
    socket_.set_option(tcp::no_delay(no_delay), ignored);
  }

 private:
  void StartReceive() {
    const std::lock_guard lock(mutex_);
    socket_.async_receive(asio::buffer(received_), [this](std::error_code error, std::size_t size) {
      // No bytes end a stream, but a datagram of none is only that: anyone can send one.
      if (kIsDatagram && !error && size == 0) return StartReceive();
      if (error == asio::error::eof) error.clear();
      if (error) connected_ = false;
      const bool more = listener_.OnReceiveCompleted(error, base::ByteView(received_).first(size));
      if (error || size == 0) return;
      if (more) return StartReceive();
      paused_ = true;
    });
  }

  /// Writes as much as the system takes at once, and leaves the rest in `bytes`.
  std::error_code Write(base::ByteView& bytes) {
    const std::lock_guard lock(mutex_);
    std::error_code error;
    while (!bytes.empty() && !error) {
      bytes = bytes.subspan(socket_.send(asio::buffer(bytes.data(), bytes.size()), 0, error));
    }
    return error;
  }

  void SendWhenWritable(base::ByteView rest) {
    const std::lock_guard lock(mutex_);
    socket_.async_send(asio::buffer(rest.data(), rest.size()),
                       [this, rest](std::error_code error, std::size_t size) {
                         if (error || size == rest.size()) return CompleteSend(error);
                         SendWhenWritable(rest.subspan(size));
                       });
  }

  void CompleteSend(std::error_code error) {
    if (error) connected_ = false;
    listener_.OnSendCompleted(error);
  }

  const typename Transport::endpoint peer_;
  Listener& listener_;
  std::array<std::uint8_t, kReceiveBufferSize<Transport>> received_;
  base::Bytes backlog_;  // What the send in flight could not write at once.
  std::atomic<bool> connected_ = false;
  bool paused_ = false;  // On our thread only.

  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running_{context_.get_executor()};
  std::mutex mutex_;  // Guards socket_, and is never held while the listener runs.
  typename Transport::socket socket_;
  std::thread thread_;
};

}  // namespace

std::optional<std::string> ParseAddress(const std::string& text) {
  std::error_code error;
  const asio::ip::address address = asio::ip::make_address(text, error);
  if (error) return std::nullopt;
  return address.to_string();
}

void SendDatagram(const std::string& host, int port, base::ByteView bytes) {
  if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) {
    base::Fail("{} is not a port", port);
  }
  asio::io_context context;
  const auto peers =
      udp::resolver(context).resolve(host, std::to_string(port), udp::resolver::numeric_service);
  const udp::endpoint peer = peers.begin()->endpoint();
  udp::socket(context, peer.protocol()).send_to(asio::buffer(bytes.data(), bytes.size()), peer);
}

std::unique_ptr<Socket> Socket::Open(Protocol protocol, const std::string& address,
                                     std::uint16_t port, Listener& listener) {
  const asio::ip::address peer = asio::ip::make_address(address);
  if (protocol == Protocol::kTcp) {
    return std::make_unique<AsioSocket<tcp>>(tcp::endpoint(peer, port), listener);
  }
  return std::make_unique<AsioSocket<udp>>(udp::endpoint(peer, port), listener);
}

}  // namespace client::VYN_NET_LIB
