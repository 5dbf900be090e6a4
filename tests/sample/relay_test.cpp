/*
 * Plays the client's side of the protocol against a relay in memory, with no sockets and with the
 * time passed in as numbers. Each helper sends a connect datagram, takes the conversation from the
 * relay's first reply and opens a KCP link on it. What the link sends goes straight into the
 * relay, while what the relay sends gathers in a vector until the helper feeds it to the link. The
 * order is therefore flush, update, input: a step moved or left out gives the next one nothing to
 * work on.
 */
#include "server/relay.h"

#include <gmock/gmock.h>

#include "network/connection/handshake.h"
#include "support/network/frames.h"

namespace sample {
namespace {

constexpr Ticket kTicket = 7;

// The first word equals the number of bytes after it: three more words and the checksum make 16.
// The checksum covers all four words, so it can only be appended last.
std::string JoinFrame(Ticket ticket) {
  const std::string frame = test::Words({16, static_cast<int>(Message::kJoin), 0, ticket});
  return frame + test::Words({base::Crc32c(base::AsBytes(frame))});
}

/// A command as a client sends it: an action, then x and y.
std::string CommandFrame(Action action, int x, int y) {
  // Here 15 bytes follow the first word: two words, three single bytes and the checksum. With one
  // byte each, x and y can carry -128 to 127.
  std::string frame = test::Words({15, static_cast<int>(Message::kCommand), 0});
  frame += {static_cast<char>(action), static_cast<char>(x), static_cast<char>(y)};
  return frame + test::Words({base::Crc32c(base::AsBytes(frame))});
}

/// Whether a new relay sends any message to a peer that connects and says this.
bool Admits(const std::string& message) {
  const Roster roster = {{kTicket, "Ada"}};
  std::vector<base::Bytes> datagrams;
  Relay relay(roster,
              [&](auto&, base::ByteView sent) { datagrams.push_back(base::ToBytes(sent)); });
  const std::string connect = test::Words({client::VYN_NET_LIB::HandshakeFlags().CONNECTFLAG});
  relay.Input("peer", base::AsBytes(connect), 0);
  // The relay has to reply within Input, before any Update; at() throws if it sent nothing.
  const auto reply = base::ByteReader(datagrams.at(0)).Read<client::VYN_NET_LIB::HandshakeReply>();

  kcp::Conversation link(reply.conversation, [&](auto sent) { relay.Input("peer", sent, 0); });
  EXPECT_TRUE(link.Send(base::AsBytes(message)));
  link.Flush(0);
  relay.Update(100);
  for (const base::Bytes& datagram : datagrams) link.Input(datagram, 100);
  base::Bytes answer;
  return link.Receive(answer);
}

TEST(Relay, AdmitsOnlyASoundFrameWithATicketOfTheLobby) {
  std::string damaged = JoinFrame(kTicket);
  // The bit flips after the checksum was taken and outside the ticket, so the ticket still matches
  // the roster but the checksum no longer fits.
  damaged[8] ^= 1;
  EXPECT_TRUE(Admits(JoinFrame(kTicket)));
  EXPECT_FALSE(Admits(JoinFrame(kTicket + 1)));
  EXPECT_FALSE(Admits(damaged));
  // A sound join stands behind a first word of the largest value, and the relay must not go on to
  // find it.
  EXPECT_FALSE(Admits(test::Words({UINT32_MAX}) + JoinFrame(kTicket)));
}

struct Relayed {
  Action action;
  int x, y;
  bool operator==(const Relayed&) const = default;
};

/// The commands, other than joins, of the frames that a relay sends to a player who joins and
/// then sends these.
std::vector<Relayed> Relays(const std::vector<std::string>& commands) {
  const Roster roster = {{kTicket, "Ada"}};
  std::vector<base::Bytes> datagrams;
  Relay relay(roster,
              [&](auto&, base::ByteView sent) { datagrams.push_back(base::ToBytes(sent)); });
  const std::string connect = test::Words({client::VYN_NET_LIB::HandshakeFlags().CONNECTFLAG});
  relay.Input("peer", base::AsBytes(connect), 0);
  const auto reply = base::ByteReader(datagrams.at(0)).Read<client::VYN_NET_LIB::HandshakeReply>();
  // The handshake's reply is no KCP segment, so it is dropped before the link is fed.
  datagrams.clear();

  kcp::Conversation link(reply.conversation, [&](auto sent) { relay.Input("peer", sent, 0); });
  EXPECT_TRUE(link.Send(base::AsBytes(JoinFrame(kTicket))));
  for (const std::string& command : commands) EXPECT_TRUE(link.Send(base::AsBytes(command)));
  link.Flush(0);
  relay.Update(100);
  for (const base::Bytes& datagram : datagrams) link.Input(datagram, 100);

  std::vector<Relayed> relayed;
  for (base::Bytes message; link.Receive(message);) {
    base::ByteReader frame(message);
    frame.Take(sizeof(std::uint32_t));
    if (frame.Read<Message>() != Message::kFrame) continue;
    frame.Take(sizeof(std::uint32_t));
    // Commands fill the rest of a relay's frame to its last byte; unlike a client's frame, it has
    // no checksum at the end.
    while (frame.remaining() > 0) {
      frame.Read<std::int32_t>();
      const auto action = frame.Read<Action>();
      // Declarators in one declaration are evaluated left to right, so x is read before y. As two
      // arguments of one call their order would not be fixed.
      const int x = frame.Read<std::int8_t>(), y = frame.Read<std::int8_t>();
      if (action == Action::kJoin) {
        // A join carries a sized field after x and y. Left unread, its bytes would be taken for
        // the next command.
        frame.TakeSized();
      } else {
        relayed.push_back({action, x, y});
      }
    }
  }
  return relayed;
}

TEST(Relay, PassesAThrowInHundredthsAndAMoveInSteps) {
  // A throw of 87, -50 passes unchanged and one of 127, -128 is limited to 100, -100; a move keeps
  // only its signs, so 5, -3 becomes 1, -1.
  EXPECT_THAT(
      Relays({CommandFrame(Action::kThrow, 87, -50), CommandFrame(Action::kThrow, 127, -128),
              CommandFrame(Action::kMove, 5, -3), CommandFrame(Action::kAttack, 0, 0)}),
      testing::ElementsAre(Relayed{Action::kThrow, 87, -50}, Relayed{Action::kThrow, 100, -100},
                           Relayed{Action::kMove, 1, -1}, Relayed{Action::kAttack, 0, 0}));
}

/// The datagrams with which a relay answers the probe of a client that has heard nothing for 3 s,
/// each checked to be KCP segments of its conversation: before the client joins, or after it has
/// left, when no frames come.
std::vector<base::Bytes> AnswersToAProbe(bool joins_and_leaves) {
  const Roster roster = {{kTicket, "Ada"}};
  std::vector<base::Bytes> datagrams;
  Relay relay(roster,
              [&](auto&, base::ByteView sent) { datagrams.push_back(base::ToBytes(sent)); });
  const client::VYN_NET_LIB::HandshakeFlags flags;
  relay.Input("peer", base::AsBytes(test::Words({flags.CONNECTFLAG})), 0);
  const auto reply = base::ByteReader(datagrams.at(0)).Read<client::VYN_NET_LIB::HandshakeReply>();
  datagrams.clear();

  kcp::Conversation link(reply.conversation, [&](auto sent) { relay.Input("peer", sent, 0); });
  if (joins_and_leaves) {
    EXPECT_TRUE(link.Send(base::AsBytes(JoinFrame(kTicket))));
    EXPECT_TRUE(link.Send(base::AsBytes(CommandFrame(Action::kLeave, 0, 0))));
  }
  link.Flush(0);
  for (const std::uint32_t now : {100, 200, 300}) relay.Update(now);
  for (const base::Bytes& datagram : datagrams) EXPECT_TRUE(link.Input(datagram, 300));
  // Without them the relay would send its segments again, which would break the silence expected
  // at 3,000.
  link.Flush(300);  // Its acknowledgements.
  datagrams.clear();

  relay.Update(3'000);
  EXPECT_THAT(datagrams, testing::IsEmpty()) << "no frames while it does not play";
  relay.Input("peer", base::AsBytes(test::Words({flags.TIMEOUTFLAG})), 3'100);
  relay.Update(3'110);
  // This loop also passes when there is no datagram, so the test itself checks that the list is
  // not empty.
  for (const base::Bytes& datagram : datagrams) EXPECT_TRUE(link.Input(datagram, 3'110));
  return datagrams;
}

TEST(Relay, AnswersAProbeWhenItSendsNoFrames) {
  EXPECT_THAT(AnswersToAProbe(false), testing::Not(testing::IsEmpty())) << "before a join";
  EXPECT_THAT(AnswersToAProbe(true), testing::Not(testing::IsEmpty())) << "after a leave";
}

}  // namespace
}  // namespace sample
