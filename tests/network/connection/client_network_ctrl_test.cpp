/*
 * Exercises the TCP connection against a real loopback server. Socket work goes on in the
 * background, while messages and state reports reach the test from tcp.Update(), which is why most
 * tests poll through Hear. Outgoing messages queue until SendByteThisFrame, except those sent with
 * SendMessageNow. The tests pin down order, size limits, bounded memory, and that a closed or
 * replaced socket is reported once or not at all.
 */
#include "network/connection/client_network_ctrl.h"

#include <chrono>
#include <future>
#include <thread>

#include "connection_fixture.h"
#include "support/network/frames.h"
#include "support/network/loopback.h"

namespace client::VYN_NET_LIB {
namespace {

using base::AsBytes;
using test::ClientFrame;
using test::ServerFrame;
using test::WaitUntil;
using test::Words;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum EClientNetWorkState;

// What a client frame adds to its payload, so an empty message is 16 bytes on the wire.
constexpr std::size_t kFraming = 16;

class TcpConnectionTest : public ConnectionTest {
 protected:
  // The connection needs its writer and reader before the first Connect; replacing the reader
  // later, as the flood test does, also stops the notes in `heard`.
  TcpConnectionTest() { Equip(tcp); }

  void Connect(const std::string& ip = "127.0.0.1") {
    ASSERT_TRUE(tcp.Connect(ip, server.port()));
    AwaitConnection();
  }

  // The server must take the connection before the client's state is polled. A failed ASSERT here
  // leaves this helper, not the calling test.
  void AwaitConnection() {
    server.Accept();
    ASSERT_TRUE(WaitUntil([&] { return tcp.IsConnected(); }));
  }

  std::vector<ClientFrame> ReadFrames(std::size_t size) {
    return test::ParseClientFrames(server.Read(size));
  }

  test::TcpServer server;
  CClientNetworkCtrl tcp{"Player", *this};
};

TEST_F(TcpConnectionTest, QueuesUntilTheFramesEndWhileImmediateMessagesOvertake) {
  Connect();
  EXPECT_FALSE(tcp.Connect("127.0.0.1", 1));
  tcp.SendMessage(1, AsBytes("a"));
  tcp.SendMessage(2, 77, AsBytes("b"));
  // The middle number of a ClientFrame is a counter drawn when the message is sent, not when it
  // leaves: this third message carries 2 although it arrives first.
  tcp.SendMessageNow(3, {});
  EXPECT_THAT(ReadFrames(kFraming), ElementsAre(ClientFrame{3, 2, ""}));

  tcp.SendByteThisFrame();
  // Six payload bytes: "a", the four-byte word 77 and "b".
  EXPECT_THAT(ReadFrames(2 * kFraming + 6),
              ElementsAre(ClientFrame{1, 0, "a"}, ClientFrame{2, 1, test::Words({77}) + "b"}));
}

TEST_F(TcpConnectionTest, WhatIsSentDuringALongSendFollowsAllOfIt) {
  Connect();
  std::string large(24 << 20, 'x');  // More than the system buffers.
  // A distinct last byte shows that the tail arrived in its place.
  large.back() = '!';
  tcp.SendMessageNow(1, AsBytes(large));
  tcp.SendMessageNow(2, {});
  tcp.SendMessage(3, {});
  tcp.SendByteThisFrame();

  // Reading needs its own thread: the server must drain the socket while this thread keeps calling
  // SendByteThisFrame to push the remainder out.
  auto frames = std::async([&] { return ReadFrames(large.size() + 3 * kFraming); });
  ASSERT_TRUE(WaitUntil([&] {
    tcp.SendByteThisFrame();
    return frames.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }));
  EXPECT_THAT(frames.get(),
              ElementsAre(ClientFrame{1, 0, large}, ClientFrame{2, 1, ""}, ClientFrame{3, 2, ""}));
}

TEST_F(TcpConnectionTest, RefusesAnOversizeMessageAndSendsTheOthers) {
  Connect();
  // The checked length is the payload plus 12, with 30,000 the most allowed: 29,988 just fits, one
  // more byte gives 30,001, and the extra leading word gives 30,004. Refused messages use no
  // counter value, so the accepted one carries 0.
  const std::string largest(29'988, 'x');
  EXPECT_FALSE(tcp.SendMessage(1, AsBytes(largest + "x")));
  EXPECT_FALSE(tcp.SendMessage(1, 0, AsBytes(largest)));
  EXPECT_TRUE(tcp.SendMessage(2, AsBytes(largest)));
  tcp.SendByteThisFrame();

  EXPECT_THAT(ReadFrames(largest.size() + kFraming), ElementsAre(ClientFrame{2, 0, largest}));
  EXPECT_THAT(log.TakeMessages(), ElementsAre("Playermsg is wrong the length is:30001",
                                              "Playermsg is wrong the length is:30004"));
}

TEST_F(TcpConnectionTest, NotesAPingReplyOnArrivalOnceItsIdIsThere) {
  Connect();
  const std::string reply = ServerFrame(104003, "pong");
  // The size and the id take eight bytes, so seven leave the id one byte short.
  server.Write(reply.substr(0, 7));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(pings, 0);

  server.Write(reply.substr(7));
  // No Update runs during this wait, so the ping is counted as the bytes arrive and not when the
  // message is dispatched.
  EXPECT_TRUE(WaitUntil([&] { return pings == 1; }));
  EXPECT_THAT(Hear(tcp, 1), ElementsAre("104003:pong"));
}

TEST_F(TcpConnectionTest, DeliversTheServersLastWordsAndThenReportsItsCloseOnce) {
  Connect();
  const std::string farewell(50'000, 'x');  // Takes several receives.
  server.Write(ServerFrame(1, farewell));
  server.Hangup();

  // Everything received before the close is dispatched first, and the report comes last. A further
  // Update must add nothing.
  EXPECT_THAT(Hear(tcp, 2), ElementsAre("1:" + farewell, Report("Player", 4, server.port())));
  EXPECT_THAT(log.TakeMessages(),
              ElementsAre("PlayerDiscon when process Receive,e.BytesTransferred:0"));
  tcp.Update();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(tcp.state(), E_CNWS_NOT_UNABLE);
}

// At 20 microseconds a message, 50,000 messages need at least a second of handling, ten times the
// slowest frame allowed, so Update has to spread them over many frames. Meanwhile the unread data,
// about 50 MB, must not pile up in the client.
TEST_F(TcpConnectionTest, AFloodIsTakenAtTheFramesPaceInBoundedMemoryAndInFull) {
  constexpr std::uint32_t kMessages = 50'000;
  constexpr std::uint32_t kPerWrite = 500;
  const std::string filler(1'000, 'x');
  std::uint32_t next = 0;
  tcp.set_MsgReader(std::make_unique<CNetStreamReader>([&](int id, base::ByteView body) {
    ASSERT_EQ(id, 1);
    ASSERT_EQ(base::ByteReader(body).Read<std::uint32_t>(), next);
    ++next;
    Spin(std::chrono::microseconds(20));
  }));
  Connect();
  std::string frames;
  frames.reserve(kPerWrite * ServerFrame(1, Words({0}) + filler).size());
  const std::size_t baseline = ResidentSize();

  std::jthread flood([&] {
    for (std::uint32_t sent = 0; sent < kMessages;) {
      frames.clear();
      for (const std::uint32_t end = sent + kPerWrite; sent < end; ++sent) {
        frames += ServerFrame(1, Words({sent}) + filler);
      }
      server.Write(frames);
    }
    server.Hangup();
  });

  FramePace pace;
  std::size_t peak = baseline;
  EXPECT_TRUE(WaitUntil([&] {
    pace.Time([&] { tcp.Update(); });
    peak = std::max(peak, ResidentSize());
    // The reader set above does not write to `heard`, so its first entry is the report of the
    // close. HasFailure ends the wait early when an assertion in the reader has failed.
    return !heard.empty() || HasFailure();
  }));
  EXPECT_EQ(next, kMessages);
  EXPECT_THAT(heard, ElementsAre(Report("Player", 4, server.port())));
  if (!kSanitized) {
    EXPECT_LT(peak - baseline, NetworkCtrl::kLargestBacklog + kHeapSlack);
  }
  EXPECT_LT(pace.slowest, kSlowestFrame);
}

TEST_F(TcpConnectionTest, ASizeOutOfRangeBreaksTheConnectionAfterTheMessagesBeforeIt) {
  // Two sizes below the minimum, two that are negative when read as signed, and one byte more than
  // 1 MiB. The log prints them signed, so 0xFFFFFFFF appears as -1.
  for (const std::uint32_t size : {0u, 7u, 0xFFFF'FFFFu, 0x8000'0000u, 1'048'577u}) {
    Connect();
    server.Write(ServerFrame(1, "before") + Words({size, 2, 0}) + ServerFrame(3, "after"));
    EXPECT_THAT(Hear(tcp, 2), ElementsAre("1:before", Report("Player", 4, server.port())));
    EXPECT_THAT(log.TakeMessages(),
                ElementsAre(fmt::format("PlayerDiscon when cutting a frame,size:{}",
                                        static_cast<std::int32_t>(size))));
    EXPECT_EQ(tcp.state(), E_CNWS_NOT_UNABLE);
  }
}

TEST_F(TcpConnectionTest, BadAddressesFailAtOnceAndARefusalIsReported) {
  EXPECT_FALSE(tcp.Connect("", 1));
  // Host names are not resolved; the address must be a literal one.
  EXPECT_FALSE(tcp.Connect("localhost", 1));
  EXPECT_EQ(tcp.state(), E_CNWS_NOT_UNABLE);

  server.Refuse();
  // The fixture notes the report before it calls in_report, so the report is heard although the
  // callback fails, and the failure must not cause a second one.
  in_report = [] { base::Fail("The report fails too"); };
  ASSERT_TRUE(tcp.Connect("127.0.0.1", server.port()));
  EXPECT_THAT(Hear(tcp, 1), ElementsAre(Report("Player", 3, server.port())));
  EXPECT_THAT(
      log.TakeMessages(),
      ElementsAre("a_strRomoteIP is null or empty", StartsWith("SocketError:Player"),
                  "PlayerDiscon when CallBackNetState,NetState:E_CNWS_ON_CONNECTED_FAILED"));

  tcp.Update();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TcpConnectionTest, AnUnansweredConnectTimesOutAfterTenSecondsOfGameTime) {
  server.Ignore();
  ASSERT_TRUE(tcp.Connect("127.0.0.1", server.port()));
  delta_time = 2.5f;
  // Four frames make exactly 10 s, which is still allowed; the fifth makes 12.5 s and is logged.
  // The report follows in the next Update.
  for (int frame = 0; frame < 5; ++frame) {
    ++frame_count;
    tcp.Update();
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(log.TakeMessages(), ElementsAre("PlayerDiscon with time out,TimeOut:12.5"));

  ++frame_count;
  tcp.Update();
  EXPECT_THAT(heard, ElementsAre(Report("Player", 4, server.port())));
}

TEST_F(TcpConnectionTest, AHandlerMayUpdateAndReconnectAndTheOldSocketIsNeverHeardOfAgain) {
  Connect();
  tcp.SendMessage(8, {});
  // The fixture's reader calls in_handler before it copies the body, so "kept" must stay readable
  // even after the handler has reconnected.
  in_handler = [&](int id) {
    tcp.Update();
    if (id == 2) tcp.ReConnect();
  };
  server.Write(ServerFrame(1) + ServerFrame(2, "kept") + ServerFrame(3) + "half a frame");
  server.Hangup();
  // Waits until the close is known, so that the old socket's messages and its end are all pending
  // when the handler reconnects.
  ASSERT_TRUE(WaitUntil([&] { return tcp.state() == E_CNWS_ON_DISCONNECTED; }));
  tcp.Update();

  AwaitConnection();
  server.Write(ServerFrame(4));
  // Message 3, the half frame and the old socket's close are discarded with that socket.
  EXPECT_THAT(Hear(tcp, 3), ElementsAre("1:", "2:kept", "4:"));
  tcp.SendMessage(9, {});
  tcp.SendByteThisFrame();
  // The queued message 8 is gone too, and the counter starts again at 0.
  EXPECT_THAT(ReadFrames(kFraming), ElementsAre(ClientFrame{9, 0, ""}));
}

TEST_F(TcpConnectionTest, ReleasingAtAnyMomentClosesTheSocketAndReportsNothing) {
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(tcp.Connect("127.0.0.1", server.port()));
    server.Accept();
    // IsConnected is not awaited, so the release can fall before or after the client has noticed
    // its connection; in even rounds it also competes with incoming data.
    if (round % 2 == 0) server.Write(ServerFrame(1));
    tcp.DisConnect();
    ASSERT_TRUE(server.SeesClose());
    tcp.Update();
    ASSERT_EQ(tcp.state(), E_CNWS_NOT_UNABLE);
  }
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TcpConnectionTest, TheSocketsFamilyFollowsTheAddress) {
  // The try covers only the server's creation, so a failure to connect over IPv6 still fails the
  // test.
  try {
    server = test::TcpServer(/*ipv6=*/true);
  } catch (const base::Error&) {
    GTEST_SKIP() << "This machine has no IPv6 loopback";
  }
  Connect("::1");
}

}  // namespace
}  // namespace client::VYN_NET_LIB
