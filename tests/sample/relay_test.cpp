#include "server/relay.h"

#include <gmock/gmock.h>

#include "network/connection/handshake.h"
#include "support/network/frames.h"

namespace sample {
namespace {

constexpr Ticket kTicket = 7;

std::string JoinFrame(Ticket ticket) {
  const std::string frame = test::Words({16, static_cast<int>(Message::kJoin), 0, ticket});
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
  damaged[8] ^= 1;
  EXPECT_TRUE(Admits(JoinFrame(kTicket)));
  EXPECT_FALSE(Admits(JoinFrame(kTicket + 1)));
  EXPECT_FALSE(Admits(damaged));
  EXPECT_FALSE(Admits(test::Words({UINT32_MAX}) + JoinFrame(kTicket)));
}

}  // namespace
}  // namespace sample
