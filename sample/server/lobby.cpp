#include "server/lobby.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "base/error.h"
#include "base/log.h"

namespace sample {
namespace {

using asio::ip::tcp;

constexpr std::size_t kLongestName = 64;  // In bytes.

/// One connection, less its socket.
class Guest {
 public:
  explicit Guest(Roster& roster) : roster_(roster) { Say(Message::kHello); }
  ~Guest() {
    if (ticket_) roster_.erase(*ticket_);
  }

  /// Throws Error for what no client of ours would send.
  void Hear(base::ByteView bytes) {
    reader_.Read(bytes, [this](Message id, base::ByteReader body) {
      if (id == Message::kPing) Say(Message::kPong);
      if (id == Message::kLogin && !ticket_) LogIn(base::AsText(body.TakeSized()));
    });
  }

  base::Bytes TakeAnswers() { return std::exchange(answers_, {}); }

 private:
  void LogIn(std::string_view name) {
    const bool prints = std::ranges::all_of(name, [](unsigned char c) { return c >= ' '; });
    if (name.empty() || name.size() > kLongestName || !prints) base::Fail("An unusable name");
    const std::string given = FreeName(name);
    std::random_device random;
    do {
      ticket_ = random();
    } while (!roster_.emplace(*ticket_, given).second);

    base::Bytes body;
    base::ByteWriter writer(body);
    writer.Write(*ticket_);
    writer.Write(kBattlePort);
    writer.WriteSized(base::AsBytes(given));
    Say(Message::kWelcome, body);
  }

  /// The name itself while nobody in the lobby has it, else the first of "name 2", "name 3" ...
  /// that is free, so that no two players look alike.
  std::string FreeName(std::string_view name) const {
    const auto taken = [this](const std::string& wanted) {
      return std::ranges::any_of(roster_,
                                 [&](const auto& player) { return player.second == wanted; });
    };
    std::string given(name);
    for (int number = 2; taken(given); ++number) given = fmt::format("{} {}", name, number);
    return given;
  }

  void Say(Message id, base::ByteView body = {}) {
    base::ByteWriter(answers_).Append(MakeFrame(id, body));
  }

  Roster& roster_;
  std::optional<Ticket> ticket_;
  FrameReader reader_;
  base::Bytes answers_;
};

/// Ends by the exception of a read or a write, when the connection does.
asio::awaitable<void> Attend(tcp::socket socket, Roster& roster) {
  socket.set_option(tcp::no_delay(true));
  Guest guest(roster);
  std::array<std::uint8_t, 1024> buffer;
  try {
    for (;;) {
      const base::Bytes answers = guest.TakeAnswers();
      co_await asio::async_write(socket, asio::buffer(answers), asio::use_awaitable);
      const auto size = co_await socket.async_read_some(asio::buffer(buffer), asio::use_awaitable);
      guest.Hear({buffer.data(), size});
    }
  } catch (const base::Error& error) {
    base::LogWarning("The lobby drops a client: {}", error.what());
  }
}

}  // namespace

asio::awaitable<void> ServeLobby(tcp::acceptor acceptor, Roster& roster) {
  for (;;) {
    tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
    asio::co_spawn(acceptor.get_executor(), Attend(std::move(socket), roster), asio::detached);
  }
}

}  // namespace sample
