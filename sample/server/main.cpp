// sample-server: the sample game's update site, lobby and battle relay, on this machine only.

#include <csignal>
#include <cstring>
#include <utility>

#include <CLI/CLI.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

#include "base/error.h"
#include "base/log.h"
#include "server/lobby.h"
#include "server/relay.h"
#include "server/update_site.h"

namespace sample {
namespace {

using asio::ip::tcp;
using asio::ip::udp;
using namespace std::chrono_literals;

// More than a UDP datagram can carry, so none is cut short.
constexpr std::size_t kLargestDatagram = 65'536;

// Milliseconds in 32 bits, which wrap round after about 49.7 days. The relay only subtracts such
// times, and unsigned differences stay right across the wrap.
std::uint32_t Now() { return std::chrono::steady_clock::now().time_since_epoch() / 1ms; }

// The raw bytes of the socket address serve as the key of a peer, and SendTo turns them back into
// an endpoint.
Relay::Address AddressOf(const udp::endpoint& endpoint) {
  return {reinterpret_cast<const char*>(endpoint.data()), endpoint.size()};
}

// The address must be one that AddressOf made, since its bytes are copied over the endpoint
// unchanged.
void SendTo(udp::socket& socket, const Relay::Address& address, base::ByteView datagram) {
  udp::endpoint endpoint;
  std::memcpy(endpoint.data(), address.data(), address.size());
  asio::error_code lost;  // KCP sends it again.
  socket.send_to(asio::buffer(datagram.data(), datagram.size()), endpoint, 0, lost);
}

asio::awaitable<void> FeedRelay(udp::socket& socket, Relay& relay) {
  base::Bytes buffer(kLargestDatagram);
  for (udp::endpoint from;;) {
    const auto size =
        co_await socket.async_receive_from(asio::buffer(buffer), from, asio::use_awaitable);
    relay.Input(AddressOf(from), {buffer.data(), size}, Now());
  }
}

// The relay ends a frame every 100 ms by its own clock, so steps of 10 ms only decide how late it
// notices. The time that Update takes adds to the wait but does not shift the beat.
asio::awaitable<void> StepRelay(asio::io_context& io, Relay& relay) {
  for (asio::steady_timer timer(io);;) {
    relay.Update(Now());
    timer.expires_after(10ms);
    co_await timer.async_wait(asio::use_awaitable);
  }
}

// What is thrown here leaves io.run(), so a failed loop ends the server and main logs the reason.
// The pointer is null when a coroutine ends normally.
void Rethrow(std::exception_ptr failure) {
  if (failure) std::rethrow_exception(failure);
}

void Serve(const std::string& host, const std::string& updates, double download_seconds) {
  const asio::ip::address address = asio::ip::make_address_v4(host);
  if (!address.is_loopback()) base::Fail("{} is no loopback address", host);
  // Otherwise a write to a connection that the other end has closed could kill the process.
  std::signal(SIGPIPE, SIG_IGN);

  // Declared before io so that it outlives it: io destroys the coroutines that are still waiting,
  // and each lobby guest among them erases its ticket from the roster.
  Roster roster;
  asio::io_context io;
  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](auto&&...) { io.stop(); });

  const UpdateSite site(host, updates, download_seconds * 1s);
  udp::socket socket(io, {address, kBattlePort});
  Relay relay(roster, [&](auto& to, base::ByteView datagram) { SendTo(socket, to, datagram); });
  asio::co_spawn(io, ServeLobby(tcp::acceptor(io, {address, kLobbyPort}), roster), Rethrow);
  asio::co_spawn(io, FeedRelay(socket, relay), Rethrow);
  asio::co_spawn(io, StepRelay(io, relay), Rethrow);

  // The relay's socket and the lobby's acceptor are bound by now, so whoever waits for this line
  // can connect. Without the flush it could stay in the buffer while run() blocks.
  fmt::print("listening on {}\n", host);
  std::fflush(stdout);
  io.run();
}

}  // namespace
}  // namespace sample

int main(int argc, char** argv) try {
  std::string updates;
  std::string address = "127.0.0.1";
  double download_seconds = 1.5;

  CLI::App app("Serves the sample game until it is interrupted.");
  app.option_defaults()->always_capture_default();
  app.add_option("updates", updates, "The folder with version.txt and update.zip")->required();
  app.add_option("--address", address, "Any of 127.x.x.x; servers on different ones do not meet");
  app.add_option("--download-seconds", download_seconds, "How long the update takes to download")
      ->check(CLI::Range(0, 3600));
  CLI11_PARSE(app, argc, argv);

  sample::Serve(address, updates, download_seconds);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  base::LogError("{}", error.what());
  return EXIT_FAILURE;
}
