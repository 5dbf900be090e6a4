// Exchanges messages with peer.go over loopback, through a bad network in both directions.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "../numbered_message.h"
#include "base/error.h"
#include "network/kcp/conversation.h"
#include "support/network/loopback.h"
#include "support/network/lossy_link.h"

namespace {

constexpr std::uint32_t kConversation = 0x5EED;
constexpr std::uint32_t kMessages = 400;
constexpr std::uint32_t kPatienceMilliseconds = 180'000;

/// Mostly small, with sizes around the fragment's and one that fills the whole window.
base::Bytes Message(std::uint32_t number) {
  constexpr std::size_t kSizes[] = {4, 40, 1447, 1448, 1449, 9, 300, 2896, 17, 7000};
  // Message 100 takes the full 32 fragments, 46336 bytes, in place of the 4 that its last digit
  // would give.
  return test::NumberedMessage(number, number == 100 ? 32 * 1448 : kSizes[number % 10]);
}

/// The peer's greeting, and then its answers.
base::Bytes Expected(std::uint32_t number) {
  // The greeting shifts the count by one: answer number n is message n - 1 with its bytes
  // reversed.
  if (number == 0) return base::ToBytes("hello");
  base::Bytes message = Message(number - 1);
  std::ranges::reverse(message);
  return message;
}

std::uint32_t Milliseconds() {
  using namespace std::chrono;
  // Cut to 32 bits, the clock may wrap, but unsigned differences between two readings stay right.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Exchange(test::UdpServer& socket) {
  test::LossyLink outgoing(1), incoming(2);
  kcp::Conversation kcp(kConversation, [&](base::ByteView bytes) { outgoing.Put(bytes); });
  for (std::uint32_t i = 0; i < kMessages; ++i) {
    // All messages are queued before anything is sent, so the window and not this loop sets the
    // pace.
    if (!kcp.Send(Message(i))) base::Fail("Message {} was refused", i);
  }

  incoming.Put(base::AsBytes(socket.Receive()));  // Now the socket knows where the peer is.
  base::Bytes message;
  std::uint32_t received = 0;
  // The greeting and 400 answers make 401 messages, hence the <= in the condition.
  for (std::uint32_t start = Milliseconds(), now = start; received <= kMessages;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::uint32_t elapsed = Milliseconds() - now;
    now += elapsed;
    if (now - start > kPatienceMilliseconds) base::Fail("Only {} messages arrived", received);

    while (const auto datagram = socket.TryReceive()) incoming.Put(base::AsBytes(*datagram));
    incoming.Advance(elapsed, [&](base::ByteView bytes) {
      // The link may lose or delay datagrams but must not damage them, so a rejected one is an
      // error of either end.
      if (!kcp.Input(bytes, now)) base::Fail("A datagram of the peer was rejected");
    });
    for (; kcp.Receive(message); ++received) {
      if (message != Expected(received)) base::Fail("Message {} is wrong", received);
    }
    // Update writes into the outgoing link, and the Advance after it passes on what is due to the
    // socket.
    kcp.Update(now);
    outgoing.Advance(elapsed, [&](base::ByteView bytes) { socket.Send(base::AsText(bytes)); });
  }
}

}  // namespace

int main() try {
  test::UdpServer socket;
  // The shell expands KCP_PEER, and the quotes keep a path with spaces in one piece.
  const std::string command = fmt::format("\"$KCP_PEER\" 127.0.0.1:{}", socket.port());
  // Declared after the socket and so destroyed first: pclose waits for the peer to exit while the
  // socket is still open.
  const std::unique_ptr<FILE, decltype(&pclose)> peer(popen(command.c_str(), "w"), pclose);
  Exchange(socket);
  fmt::print("{} messages went to the peer and came back, whole and in order\n", kMessages);
} catch (const base::Error& error) {
  fmt::print(stderr, "kcp_interop: {}\n", error.what());
  return EXIT_FAILURE;
}
