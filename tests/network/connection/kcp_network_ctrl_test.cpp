/*
 * Exercises the KCP connection over loopback UDP, with a kcp::Conversation playing the server's
 * end. A connection starts with a plain connect packet, repeated until a reply names the
 * conversation; from then on framed messages travel inside KCP. The tests own the clock and move
 * it in Frame, so time limits are checked to the millisecond. Datagrams arrive on the socket's
 * thread, and Deliver waits for that arrival so that the next Frame is sure to find them.
 */
#include "network/connection/kcp_network_ctrl.h"

#include "connection_fixture.h"
#include "support/network/frames.h"
#include "support/network/loopback.h"
#include "support/network/lossy_link.h"
#include "support/scoped_settings.h"

namespace client::VYN_NET_LIB {
namespace {

using base::AsBytes;
using base::AsText;
using test::ClientFrame;
using test::ServerFrame;
using test::WaitUntil;
using test::Words;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum EClientNetWorkState;

// These match the flags in the fixture's settings. kProbe is beyond the signed 32-bit range, so it
// also shows that flags are handled as unsigned.
constexpr std::uint32_t kConnect = 11, kReply = 22, kProbe = 4'000'000'000;

class KcpConnectionTest : public ConnectionTest {
 protected:
  KcpConnectionTest() { Equip(udp); }

  // One game frame: time moves first, then received data is handled, then the queue is sent.
  void Frame(std::uint32_t milliseconds = 16) {
    clock += milliseconds;
    udp.Update();
    udp.SendByteThisFrame();
  }

  /// Returns once the client's socket has taken the datagram in.
  void Deliver(std::string_view datagram) {
    // Read before sending, because a quick receipt would otherwise be counted already and the wait
    // would not end. The count rises when a thread other than the test's asks for the time.
    const int before = stamps;
    server.Send(datagram);
    ASSERT_TRUE(WaitUntil([&] { return stamps > before; }));
    udp.state();  // Waits for the lock under which the stamp was made.
  }

  void AwaitConnectPacket() {
    ASSERT_TRUE(WaitUntil([&] { return udp.IsConnected(); }));
    // Sends the first connect packet without using up any of the resend or time-out period.
    Frame(0);
    ASSERT_EQ(server.Receive(), Words({kConnect}));
  }

  void Accept(std::uint32_t conversation) {
    // The lambda looks up from_peer at each call, so a test can reroute the peer's output after
    // the handshake.
    peer.emplace(conversation, [this](base::ByteView bytes) { from_peer(bytes); });
    // The second word is the reply's port. It must be positive, but reports go on naming the port
    // that was connected to.
    Deliver(Words({kReply, 9000, conversation}));
    Frame();
  }

  void Connect() {
    ASSERT_TRUE(udp.Connect("127.0.0.1", server.port(), false));
    AwaitConnectPacket();
  }

  void Establish() {
    Connect();
    Accept(5);
    // The reply is handled in Accept's frame and the synthetic session message follows one frame
    // later; it is cleared here so that tests start with nothing heard.
    Frame();
    heard.clear();
  }

  /// The frames of each KCP message that the datagrams sent so far complete.
  std::vector<std::vector<ClientFrame>> ReceiveMessages() {
    // Every datagram goes into the peer before any message is taken out, since one message may
    // span several of them.
    EXPECT_TRUE(peer->Input(AsBytes(server.Receive()), clock));
    while (const auto datagram = server.TryReceive()) {
      EXPECT_TRUE(peer->Input(AsBytes(*datagram), clock));
    }
    std::vector<std::vector<ClientFrame>> messages;
    for (base::Bytes message; peer->Receive(message);) {
      messages.push_back(test::ParseClientFrames(AsText(message)));
    }
    return messages;
  }

  void PeerSends(std::initializer_list<std::string> messages) {
    for (const std::string& message : messages) ASSERT_TRUE(peer->Send(AsBytes(message)));
    // Flushing pushes the segments through from_peer, which by default waits for each receipt; the
    // next Frame can then dispatch them.
    peer->Flush(clock);
  }

  // Declared before `udp`, so the flags are in force when the connection is built and until it is
  // destroyed.
  test::ScopedSettings settings{
      R"({"network": {"connectFlag": 11, "replyFlag": 22, "probeFlag": 4000000000}})"};
  test::UdpServer server;
  std::optional<kcp::Conversation> peer;
  std::function<void(base::ByteView)> from_peer = [this](auto bytes) { Deliver(AsText(bytes)); };
  CKcpNetworkCtrl udp{*this};
};

TEST_F(KcpConnectionTest, TheHandshakeEndsInASyntheticMessageThatUsesACounterValue) {
  Connect();
  Accept(5);
  EXPECT_THAT(heard, IsEmpty());
  Frame();
  // The body is the CRC-32C of three words, among them the message's id and its counter value 0.
  // The messages sent below therefore count from 1.
  EXPECT_THAT(heard,
              ElementsAre("101000:" + Words({base::Crc32c(AsBytes(Words({12, 101000, 0})))})));

  const std::string fragmented(4000, 'x');
  udp.SendMessage(1, AsBytes("a"));
  udp.SendMessage(2, AsBytes(fragmented));
  udp.SendMessageNow(3, {});
  Frame();
  // The immediate message travels as a KCP message of its own; the two queued ones share another,
  // although the second is too long for one datagram.
  EXPECT_THAT(ReceiveMessages(),
              ElementsAre(ElementsAre(ClientFrame{3, 3, ""}),
                          ElementsAre(ClientFrame{1, 1, "a"}, ClientFrame{2, 2, fragmented})));
}

TEST_F(KcpConnectionTest, AnUnansweredHandshakeIsGivenUpAndMayBeRetriedInTheReport) {
  Connect();
  // A resend needs more than 500 ms: none at 500, one at 501. Another 4,499 ms make 5,000, still
  // within the time-out, and one more exceeds it.
  Frame(500);
  EXPECT_FALSE(server.TryReceive());
  Frame(1);
  EXPECT_EQ(server.Receive(), Words({kConnect}));
  Frame(4499);
  EXPECT_THAT(heard, IsEmpty());

  test::UdpServer other;
  in_report = [&] { EXPECT_TRUE(udp.ReConnectByOtherPort(other.port())); };
  clock += 1;
  udp.Update();
  EXPECT_THAT(heard, ElementsAre(Report("UDPBattle", 4, server.port())));

  // Replaced after the report was compared, because that names the old port. From here the helpers
  // talk to the new server.
  server = std::move(other);
  AwaitConnectPacket();
  Accept(5);
  EXPECT_EQ(udp.state(), E_CNWS_NORMAL);
}

TEST_F(KcpConnectionTest, AReplyEndsTheHandshakeThoughFramesComeSlowerThanTheResends) {
  Connect();
  Deliver(Words({kReply, 9000, 5}));
  // A thousand milliseconds would be enough for a resend, so the waiting reply has to be handled
  // before the resend timer is looked at.
  Frame(1000);
  EXPECT_EQ(udp.state(), E_CNWS_NORMAL);
  EXPECT_FALSE(server.TryReceive());
}

TEST_F(KcpConnectionTest, AReplyThatWaitsPastTheTimeOutStillEndsTheHandshake) {
  Connect();
  Deliver(Words({kReply, 9000, 5}));
  Frame(CKcpNetworkCtrl::CONNECT_TIMEOUT + 1000);  // As a frame that loaded a large scene.
  EXPECT_EQ(udp.state(), E_CNWS_NORMAL);
}

TEST_F(KcpConnectionTest, ABadReplyIsLoggedAndTheHandshakeGoesOn) {
  // In turn: a wrong flag, a port of 0, a conversation of 0, and a reply one byte short of three
  // words, which is ignored without an error.
  const std::pair<std::string, std::vector<std::string>> kCases[] = {
      {Words({kProbe, 1, 1}), {"ConnectFlagWrong:4000000000"}},
      {Words({kReply, 0, 1}), {"port <=0:0"}},
      {Words({kReply, 1, 0}), {"iconv <=0:0"}},
      {Words({kReply, 1, 1}).substr(0, 11), {}}};
  for (const auto& [reply, errors] : kCases) {
    Connect();
    Deliver(reply);
    Frame();
    EXPECT_EQ(log.TakeErrors(), errors);
    EXPECT_EQ(udp.state(), E_CNWS_CONNECTING);
    // Ends the handshake, so that the next case can connect afresh.
    udp.DisConnect();
  }
}

TEST_F(KcpConnectionTest, ASilentServerIsProbedOnceAndThenGivenUp) {
  Establish();
  // Any datagram counts as a sign of life, even one that is not KCP, and restarts the 3,000 ms of
  // permitted silence.
  Deliver("anything");
  Frame(3000);
  EXPECT_FALSE(server.TryReceive());
  Frame(1);
  EXPECT_EQ(server.Receive(), Words({kProbe}));

  Deliver("an answer");
  // The probe goes out 3,001 ms after the answer. The server then has another 3,000 ms, and the
  // connection is given up once that is exceeded.
  Frame(3001);
  EXPECT_EQ(server.Receive(), Words({kProbe}));
  Frame(3000);
  EXPECT_THAT(heard, IsEmpty());
  Frame(1);
  Frame();
  EXPECT_THAT(heard, ElementsAre(Report("UDPBattle", 4, server.port())));
  EXPECT_EQ(udp.state(), E_CNWS_NOT_UNABLE);
}

TEST_F(KcpConnectionTest, AClosedPortIsReported) {
  // The temporary server is destroyed at the end of this statement, which leaves a port that
  // nobody listens on.
  const int port = test::UdpServer().port();
  ASSERT_TRUE(udp.Connect("127.0.0.1", port, false));
  ASSERT_TRUE(WaitUntil([&] { return udp.IsConnected(); }));
  // UDP has no handshake of its own, so the socket counts as connected until this first packet is
  // turned away.
  Frame();
  EXPECT_THAT(Hear(udp, 1), ElementsAre(Report("UDPBattle", 4, port)));
}

TEST_F(KcpConnectionTest, AHandlerMayReconnectAndWhatItQueuesGoesIntoTheNewConversation) {
  Establish();
  in_handler = [&](int id) {
    udp.Update();
    if (id != 2) return;
    udp.ReConnectByOtherPort(server.port());
    // Queued after the reconnect, so it belongs to the new conversation, where it takes counter 0
    // ahead of the session message.
    udp.SendMessage(7, AsBytes("early"));
  };
  PeerSends({ServerFrame(1), ServerFrame(2), ServerFrame(3)});
  udp.Update();
  // Message 3 was already delivered but belongs to the old conversation, so it is dropped.
  EXPECT_THAT(heard, ElementsAre("1:", "2:"));

  AwaitConnectPacket();
  Accept(6);
  EXPECT_THAT(ReceiveMessages(), ElementsAre(ElementsAre(ClientFrame{7, 0, "early"})));
}

TEST_F(KcpConnectionTest, NotesAPingReplyAndToleratesMessagesShorterThanAnId) {
  Establish();
  const std::string split = ServerFrame(1, "split");
  // Frames may be cut anywhere between KCP messages: the first piece holds the size and a single
  // byte of the id.
  PeerSends({split.substr(0, 5), split.substr(5), ServerFrame(104003)});
  Frame();
  EXPECT_THAT(heard, ElementsAre("1:split", "104003:"));
  EXPECT_EQ(pings, 1);
}

TEST_F(KcpConnectionTest, AMessageThatKcpRefusesBreaksTheConnection) {
  Establish();
  // With 16 bytes of framing this is the 50016 in the log. The refusal shows when the queue is
  // sent, and the next frame reports the break.
  udp.SendMessage(1, base::Bytes(50'000));
  EXPECT_FALSE(udp.SendByteThisFrame());
  EXPECT_THAT(log.TakeMessages(),
              Contains("Discon when SendByteThisFrame,mByteToSend Count:50016"));
  Frame();
  EXPECT_THAT(heard, ElementsAre(Report("UDPBattle", 4, server.port())));
}

TEST_F(KcpConnectionTest, DatagramsPastTheBoundAreDroppedUntilTheFrameTakesThem) {
  Establish();
  const std::string junk(60'000, 'j');
  const std::size_t baseline = ResidentSize();
  // No frame runs in this loop, so 24 MB of datagrams arrive with nobody taking them. The excess
  // is dropped, and afterwards the conversation must still work.
  for (int i = 0; i < 400; ++i) Deliver(junk);
  if (!kSanitized) {
    EXPECT_LT(ResidentSize() - baseline, NetworkCtrl::kLargestBacklog + kHeapSlack);
  }

  Frame();
  PeerSends({ServerFrame(1, "heard")});
  EXPECT_THAT(Hear(udp, 1), ElementsAre("1:heard"));
}

TEST_F(KcpConnectionTest, ABurstIsDispatchedAtTheFramesPaceAndInOrder) {
  // Together 15,000 frames at 50 microseconds each, or 750 ms of handling, which must be spread
  // out to stay below the slowest frame allowed.
  constexpr std::uint32_t kMessages = 60, kFramesEach = 250;
  std::uint32_t next = 0;
  udp.set_MsgReader(std::make_unique<CNetStreamReader>([&](int id, base::ByteView body) {
    // The session message reaches this reader too, as it is set before Establish, and carries no
    // sequence number.
    if (id == B2C_SESSION_CREATED) return;
    ASSERT_EQ(base::ByteReader(body).Read<std::uint32_t>(), next);
    ++next;
    Spin(std::chrono::microseconds(50));
  }));
  Establish();
  for (std::uint32_t message = 0, sequence = 0; message < kMessages; ++message) {
    std::string frames;
    while (sequence < (message + 1) * kFramesEach) frames += ServerFrame(1, Words({sequence++}));
    ASSERT_TRUE(peer->Send(AsBytes(frames)));
  }

  FramePace pace;
  // The frame count and HasFailure bound the loop, since a failed assertion in the reader would
  // leave `next` standing still.
  for (int frame = 0; next < kMessages * kFramesEach && frame < 10'000 && !HasFailure(); ++frame) {
    pace.Time([&] { Frame(); });
    while (const auto datagram = server.TryReceive()) peer->Input(AsBytes(*datagram), clock);
    peer->Update(clock);
  }
  EXPECT_EQ(next, kMessages * kFramesEach);
  EXPECT_LT(pace.slowest, kSlowestFrame);
}

TEST_F(KcpConnectionTest, ASizeOutOfRangeBreaksTheConnectionAfterTheMessagesBeforeIt) {
  Establish();
  // The bad size ends the first KCP message, and "after" comes in one of its own that must not be
  // dispatched.
  PeerSends({ServerFrame(1, "before") + Words({0, 2, 0}), ServerFrame(3, "after")});
  EXPECT_THAT(Hear(udp, 2), ElementsAre("1:before", Report("UDPBattle", 4, server.port())));
  EXPECT_THAT(log.TakeMessages(), Contains("Discon when cutting a frame,size:0"));
}

TEST_F(KcpConnectionTest, OutputLeavesInDatagramsOfWholeSegmentsThatFitTheMtu) {
  Establish();
  std::string duplicates;  // Each is owed an acknowledgement of 24 bytes.
  // A bare 24-byte KCP header for conversation 5: command 81 (push) with a window of 32, sequence
  // number 0 and no data.
  for (int i = 0; i < 1500; ++i) duplicates += Words({5, 81 | 32 << 16, 0, 0, 0, 0});
  Deliver(duplicates);
  Deliver(duplicates);
  Frame();

  std::size_t total = 0, count = 0;
  for (std::optional<std::string> datagram = server.Receive(); datagram;
       datagram = server.TryReceive()) {
    EXPECT_LE(datagram->size(), CKcpNetworkCtrl::MTU);
    EXPECT_EQ(datagram->size() % 24, 0u);
    EXPECT_TRUE(peer->Input(AsBytes(*datagram), clock));
    total += datagram->size();
    ++count;
  }
  EXPECT_EQ(total, 3000u * 24);
  // 3,000 acknowledgements are 72,000 bytes; at 1,464 bytes a datagram that rounds up to 50.
  EXPECT_EQ(count, (total + 1464 - 1) / 1464);  // 61 acknowledgements fit a datagram.
}

TEST_F(KcpConnectionTest, MessagesCrossABadNetworkOnceAndInOrder) {
  constexpr int kMessages = 200;
  Establish();
  test::LossyLink up(1), down(2);
  // Rerouted after Establish, so the handshake itself is not exposed to losses. Deliver then waits
  // only for datagrams that come through the link.
  from_peer = [&](base::ByteView bytes) { down.Put(bytes); };

  std::vector<std::string> expected;
  for (int frame = 0; heard.size() < kMessages && frame < 10'000; ++frame) {
    if (frame < kMessages) {
      // Bodies grow from 0 to 3,383 bytes, so the later ones span several segments.
      const std::string body(frame * 17, 'x');
      udp.SendMessage(frame, AsBytes(body));
      expected.push_back(fmt::format("{}:{}", frame, body));
    }
    Frame();

    while (const auto datagram = server.TryReceive()) up.Put(AsBytes(*datagram));
    // The link moves by the same 16 ms that Frame adds to the clock.
    up.Advance(16, [&](base::ByteView bytes) { peer->Input(bytes, clock); });
    for (base::Bytes message; peer->Receive(message);) {
      const ClientFrame sent = test::ParseClientFrames(AsText(message)).at(0);
      // The peer echoes id and payload, so a message is heard after it has crossed the link both
      // ways.
      ASSERT_TRUE(peer->Send(AsBytes(ServerFrame(sent.id, sent.payload))));
    }
    peer->Update(clock);
    down.Advance(16, [&](base::ByteView bytes) { Deliver(AsText(bytes)); });
  }
  // Compared as a plain truth value, so a failure prints a count and not all the bodies.
  EXPECT_TRUE(heard == expected) << heard.size() << " arrived";
}

TEST_F(KcpConnectionTest, EachTextDatagramGoesToItsOwnAddress) {
  test::UdpServer other;
  // Cut to 16 bits, this port would be the server's own; "one" arriving first shows that nothing
  // was sent.
  udp.SendWQUdpNow("127.0.0.1", server.port() + 65'536, "no such port");
  udp.SendWQUdpNow("127.0.0.1", server.port(), "one");
  udp.SendWQUdpNow("127.0.0.1", other.port(), "two 二");
  EXPECT_EQ(server.Receive(), "one");
  // A character outside ASCII becomes a single question mark, however many bytes it takes in
  // UTF-8.
  EXPECT_EQ(other.Receive(), "two ?");
}

}  // namespace
}  // namespace client::VYN_NET_LIB
