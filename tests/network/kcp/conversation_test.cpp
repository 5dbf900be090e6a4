/*
 * Tests the KCP conversation with a clock that the tests supply, so no test waits in real time.
 * Most carry datagrams between two ends by hand, which lets them lose, delay or reorder a chosen
 * one and state the exact time of the answer. The soak at the end lets two ends talk over lossy
 * links instead.
 */
#include "network/kcp/conversation.h"

#include <gmock/gmock.h>

#include "numbered_message.h"
#include "support/network/frames.h"
#include "support/network/lossy_link.h"

namespace kcp {
namespace {

using base::AsBytes;
using test::Words;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::uint32_t kId = 0x11223344;
// A datagram of 1472 bytes less the 24-byte segment header.
constexpr std::size_t kFragment = 1448;

/// A conversation whose datagrams the test carries by hand.
struct End {
  std::vector<std::string> Flush(std::uint32_t now) {
    kcp.Flush(now);
    return std::exchange(sent, {});
  }

  void Take(const std::vector<std::string>& datagrams, std::uint32_t now) {
    for (const std::string& datagram : datagrams) EXPECT_TRUE(kcp.Input(AsBytes(datagram), now));
  }

  std::vector<std::string> sent;
  Conversation kcp{kId, [this](base::ByteView bytes) { sent.emplace_back(base::AsText(bytes)); }};
  base::Bytes message;
};

TEST(Conversation, SegmentsHaveTheLayoutOfTheProtocol) {
  End a, b;
  ASSERT_TRUE(a.kcp.Send(AsBytes("hello")));
  const auto push = a.Flush(1000);
  // The second word packs the command 81 (push), a fragment number of 0 and, in its upper half,
  // the free window of 32. Then come the time, the sequence number, the next number expected and
  // the length.
  EXPECT_THAT(push, ElementsAre(Words({kId, 81 | 32 << 16, 1000, 0, 0, 5}) + "hello"));

  b.Take(push, 7);
  // The acknowledgement (82) returns the sender's time of 1000 rather than its own, so the sender
  // can measure the round trip. The window is down to 31 because the message has not been read
  // yet.
  EXPECT_THAT(b.Flush(8), ElementsAre(Words({kId, 82 | 31 << 16, 1000, 0, 1, 0})));
}

TEST(Conversation, CarriesAMessageAsLargeAsTheWindowAndRefusesALargerOne) {
  End a, b;
  EXPECT_FALSE(a.kcp.Send({}));
  // One byte more than 32 fragments would need a 33rd, which could never fit the window.
  EXPECT_FALSE(a.kcp.Send(base::Bytes(32 * kFragment + 1)));

  const base::Bytes largest = test::NumberedMessage(1, 32 * kFragment);
  ASSERT_TRUE(a.kcp.Send(largest));
  ASSERT_TRUE(a.kcp.Send(AsBytes("beyond the window")));
  const auto datagrams = a.Flush(0);
  EXPECT_THAT(datagrams, AllOf(SizeIs(32), Each(SizeIs(1472))));

  // Everything but the first datagram, in reverse order. The message must stay incomplete until
  // that one arrives as well.
  b.Take({datagrams.rbegin(), datagrams.rend() - 1}, 0);
  EXPECT_FALSE(b.kcp.Receive(b.message));
  b.Take({datagrams[0]}, 0);
  ASSERT_TRUE(b.kcp.Receive(b.message));
  EXPECT_EQ(b.message, largest);
}

TEST(Conversation, ResendsASkippedSegmentAtOnceAndAnUnansweredOneEverMoreSlowly) {
  End a, b;
  ASSERT_TRUE(a.kcp.Send(base::Bytes(2 * kFragment)));
  // Just the second segment arrives. Its acknowledgement shows that the first was skipped, so the
  // first is resent at 10 without waiting for its timeout.
  b.Take({a.Flush(0)[1]}, 5);
  a.Take(b.Flush(5), 10);
  EXPECT_THAT(a.Flush(10), SizeIs(1));

  std::vector<std::uint32_t> resends;
  for (std::uint32_t now = 11; now < 700; ++now) {
    if (!a.Flush(now).empty()) resends.push_back(now);
  }
  // The gaps are 200, 215 and 230 milliseconds, counted from the resend at 10.
  EXPECT_THAT(resends, ElementsAre(210, 425, 655));
}

TEST(Conversation, UpdateFlushesOncePerIntervalAcrossTheClocksWrap) {
  End a;
  // Six milliseconds before the clock wraps, so start + 10 is 4. Times must be compared by their
  // difference, since 4 is plainly less than start.
  const std::uint32_t start = 0xFFFF'FFFA;
  a.kcp.Update(start);
  ASSERT_TRUE(a.kcp.Send(AsBytes("x")));

  EXPECT_EQ(a.kcp.Check(start + 1), start + 10);
  a.kcp.Update(start + 9);
  EXPECT_THAT(a.sent, IsEmpty());
  a.kcp.Update(start + 10);
  EXPECT_THAT(a.sent, SizeIs(1));
}

TEST(Conversation, WaitsForAFullPeerAndAsksAgainWhenItsNoticeIsLost) {
  End a, b;
  // The window takes 32 of these. The acknowledgements then announce a window of 0, and the 33rd
  // has to wait.
  for (int i = 0; i < 33; ++i) ASSERT_TRUE(a.kcp.Send(AsBytes("x")));
  b.Take(a.Flush(0), 0);
  a.Take(b.Flush(0), 0);
  EXPECT_THAT(a.Flush(10), IsEmpty());

  while (b.kcp.Receive(b.message)) continue;
  EXPECT_THAT(b.Flush(20), SizeIs(1));  // The notice, which never arrives.

  EXPECT_THAT(a.Flush(7009), IsEmpty());
  // Having learnt of the full window by 10, the sender asks 7000 milliseconds later. The answer
  // announces the free window, and the 33rd message leaves in the next flush.
  b.Take(a.Flush(7010), 7010);
  a.Take(b.Flush(7010), 7010);
  b.Take(a.Flush(7020), 7020);
  EXPECT_TRUE(b.kcp.Receive(b.message));
}

TEST(Conversation, DropsADatagramFromItsFirstBadSegmentOn) {
  const auto push = [](std::uint32_t sequence) {
    return Words({kId, 81, 0, sequence, 0, 1}) + "x";
  };
  // A foreign conversation, an unknown command and a length beyond the datagram's end. The push
  // before the bad segment still counts; the one after it is lost.
  for (const std::string& bad : {Words({kId + 1, 81, 0, 1, 0, 0}), Words({kId, 85, 0, 1, 0, 0}),
                                 Words({kId, 81, 0, 1, 0, 0xFFFF'FFFF})}) {
    End b;
    EXPECT_FALSE(b.kcp.Input(AsBytes(push(0) + bad + push(1)), 0));
    EXPECT_TRUE(b.kcp.Receive(b.message));
    EXPECT_FALSE(b.kcp.Receive(b.message));
  }
}

/// One end of the soak: it sends the numbered messages and expects the same from its peer.
class Soaker {
 public:
  static constexpr std::uint32_t kMessages = 100'000;

  explicit Soaker(unsigned seed) : outgoing_(seed) {}

  // Receiving everything is not enough: an end with unconfirmed segments may still have to resend
  // them.
  bool done() const { return received_ == kMessages && kcp_.unconfirmed() == 0; }

  void Step(Soaker& peer, std::uint32_t now, std::uint32_t elapsed) {
    peer.outgoing_.Advance(elapsed, [&](base::ByteView bytes) { kcp_.Input(bytes, now); });
    while (kcp_.Receive(message_)) {
      ASSERT_LT(received_, kMessages);
      ASSERT_EQ(message_, Message(received_++));
    }
    while (sent_ < kMessages && kcp_.unconfirmed() < 64) ASSERT_TRUE(kcp_.Send(Message(sent_++)));
    // Comes last, so that acknowledgements and messages from this step can leave in the same
    // flush.
    kcp_.Update(now);
  }

 private:
  static base::Bytes Message(std::uint32_t number) {
    // Every 500th message has 4345 bytes and needs four fragments; the rest have 4 to 32, never
    // less than the number itself takes.
    return test::NumberedMessage(number, number % 500 == 0 ? 3 * kFragment + 1 : 4 + number % 29);
  }

  test::LossyLink outgoing_;
  Conversation kcp_{kId, [this](base::ByteView bytes) { outgoing_.Put(bytes); }};
  std::uint32_t sent_ = 0;
  std::uint32_t received_ = 0;
  base::Bytes message_;
};

TEST(Conversation, SoakEveryMessageArrivesOnceAndInOrder) {
  constexpr std::uint32_t kStep = 10;
  // Half an hour of simulated time, or 180'000 steps.
  constexpr std::uint32_t kPatience = 30 * 60'000;
  Soaker a(1), b(2);
  for (std::uint32_t time = 0; !(a.done() && b.done()) && !HasFailure(); time += kStep) {
    ASSERT_LT(time, kPatience);
    a.Step(b, time - 60'000, kStep);  // Each has its own clock, and this one wraps on the way.
    b.Step(a, time + 12'345, kStep);
  }
}

}  // namespace
}  // namespace kcp
