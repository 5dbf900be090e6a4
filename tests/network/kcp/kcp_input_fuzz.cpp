/*
 * Feeds arbitrary datagrams to a conversation that has messages under way, and checks that nothing
 * it sends exceeds the MTU, whatever the input claims.
 */
#include "base/error.h"
#include "network/kcp/conversation.h"
#include "support/fuzz/fuzz.h"

namespace {

constexpr std::uint32_t kId = 7;
// An MTU of 64 leaves 40 bytes per fragment, so the messages of SendSome make 1 + 3 + 1 segments,
// one more than the window holds.
constexpr kcp::Settings kSmall = {.mtu = 64, .send_window = 4, .receive_window = 4};

void SendSome(kcp::Conversation& kcp) {
  for (const std::size_t size : {1, 100, 30}) {
    if (!kcp.Send(base::Bytes(size, 'x'))) base::Fail("A message was refused");
  }
  kcp.Flush(0);
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  base::Bytes pushes, acks;
  kcp::Conversation a(
      kId, [&](base::ByteView out) { base::ByteWriter(pushes).Append(out); }, kSmall);
  kcp::Conversation b(
      kId, [&](base::ByteView out) { base::ByteWriter(acks).Append(out); }, kSmall);
  // The order matters: having taken the pushes of a, b answers with acknowledgements as well as
  // pushes of its own.
  SendSome(a);
  b.Input(pushes, 0);
  SendSome(b);
  return {pushes, acks};
}

void fuzz::Run(base::ByteView input) {
  const auto check = [](base::ByteView datagram) {
    if (datagram.size() > kSmall.mtu) base::Fail("A datagram exceeds the MTU");
  };
  kcp::Conversation kcp(kId, check, kSmall);
  SendSome(kcp);

  base::Bytes message;
  for (const std::uint32_t now : {10u, 500u, 10'000u, 0x8000'0000u}) {
    kcp.Input(input, now);
    while (kcp.Receive(message)) continue;
    kcp.Update(now);
  }
}
