/*
 * Runs Lua scripts against servers on loopback and checks both ends: the bytes that reach the
 * server, and the notes that the scripts take of messages and connection reports. Over TCP a test
 * usually begins with Connect and lets the server write frames. Over UDP the server must first
 * answer a handshake, and from then on a KCP conversation carries the same frames. TakeNotes
 * empties the list, so a later wait on the number of notes counts from zero again.
 */
#include "../scripted_network_test.h"
#include "network/battle/client_handle_message.h"
#include "network/connection/net_work_global.h"
#include "platform/android/java_runtime.h"
#include "resources/device/plugin_tool.h"
#include "support/resources/test_device.h"

namespace client {
namespace {

using test::ClientFrame;
using test::ServerFrame;
using test::Words;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Adds a UDP server and the server's end of a KCP conversation to the scripted fixture. The peer
// sends through udp_server, but what arrives there has to be handed to peer.Input by the test.
class LuaNetworkTest : public ScriptedNetworkTest {
 protected:
  /// The next datagram that the client sends to `udp`, while the network's frame runs.
  std::string NextDatagram() {
    std::optional<std::string> datagram;
    EXPECT_TRUE(test::WaitUntil([&] {
      Await("true");
      // TryReceive takes the datagram off the socket, so the predicate must keep the one that ends
      // the wait.
      return (datagram = udp_server.TryReceive()).has_value();
    }));
    // After a timeout the failure is already recorded, and the empty string lets the caller carry
    // on.
    return datagram.value_or("");
  }

  /// Has the scripts connect the battle over UDP, and answers the handshake as conversation 5.
  void ConnectUdp() {
    vm.SetGlobal("udp_port", udp_server.port());
    vm.Run("assert(LuaNetwork.BattleConnect('127.0.0.1', udp_port, 1))");
    const VYN_NET_LIB::HandshakeFlags flags;
    ASSERT_EQ(NextDatagram(), Words({flags.CONNECTFLAG}));
    // The last word is the conversation's number and must equal the 5 that peer was built with, or
    // neither side would accept the other's segments.
    udp_server.Send(Words({flags.RECONNECTFLAG, 1, 5}));
    Await("#notes == 1");
    ASSERT_THAT(TakeNotes(), ElementsAre("101000 4"));
  }

  test::UdpServer udp_server;
  kcp::Conversation peer{5, [this](base::ByteView bytes) { udp_server.Send(base::AsText(bytes)); }};
};

TEST_F(LuaNetworkTest, ScriptsSendEachKindOfMessageOnEitherTcpConnection) {
  for (const std::string name : {"Player", "Battle"}) {
    vm.SetGlobal("name", name);
    // Joins the connection's name to the method's: with name "Player", Call('DisConnect') runs
    // LuaNetwork.PlayerDisConnect.
    vm.Run("function Call(what, ...) return LuaNetwork[name .. what](...) end");
    EXPECT_FALSE(vm.Eval<bool>("Call('SendNetEmptyMessage', 9)"));

    Connect(name);
    // The last argument is the number of bytes to send, so 4 cuts "hello" to "hell". A length of 6
    // for a five-byte buffer and a length of -1 are refused, with one logged error apiece. A
    // number in place of the buffer sends an empty body.
    vm.Run(R"lua(
      Call("SetSocketSendNoDeley", true)
      assert(Call("SendNetMessage", 1, Buffer.New("hello"), 4))
      assert(Call("SendCastNetMessage", 2, 77, Buffer.New("x"), 1))
      assert(Call("SendNetEmptyMessage", 3))
      assert(Call("SendNetMessage", 4, 12345, 10))
      assert(not Call("SendNetMessage", 5, Buffer.New("short"), 6))
      assert(not Call("SendCastNetMessage", 5, 0, Buffer.New("short"), -1))
    )lua");
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    LuaNetwork::SendByteThisFrame();
    // Four frames carry 16 bytes each around the body, and the bodies take 4 for "hell", 4 for the
    // word 77 and 1 for "x", which makes 73 bytes.
    EXPECT_THAT(test::ParseClientFrames(server.Read(4 * 16 + 9)),
                ElementsAre(ClientFrame{1, 0, "hell"}, ClientFrame{2, 1, Words({77}) + "x"},
                            ClientFrame{3, 2, ""}, ClientFrame{4, 3, ""}));

    vm.Run("Call('DisConnect')");
    EXPECT_TRUE(server.SeesClose());
  }
}

TEST_F(LuaNetworkTest, ScriptsGetBodiesForOneCallAndThenTheReport) {
  Connect("Player");
  // Calling Update inside a handler must not deliver the waiting messages early or twice. The
  // error raised for message 2 costs that message its note, yet message 3 and the closing report
  // still follow.
  vm.Run("function OnMessage(id) LuaNetwork.Update() assert(id ~= 2, 'a faulty handler') end");
  server.Write(ServerFrame(1) + ServerFrame(2, "lost") + ServerFrame(3, "body"));
  server.Hangup();
  Await("#notes == 3");

  EXPECT_THAT(TakeNotes(), ElementsAre("1 ", "3 body", "Player 4 127.0.0.1 true"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("a faulty handler")));
  // The address of a body is good for the duration of its handler, so a script that kept it gets
  // an error instead of stale memory.
  EXPECT_NE(vm.ErrorOf("Buffer.Copy(last_address, 4)"), "");
}

TEST_F(LuaNetworkTest, AFrameOfABadSizeIsReportedAsABrokenConnection) {
  Connect("Player");
  // The size 0xFFFF'FFFF is -1 as a signed number, which is how the log prints it. The frame
  // before it is delivered and the one after it is dropped.
  server.Write(ServerFrame(1, "kept") + Words({0xFFFF'FFFF, 2, 0}) + ServerFrame(3, "lost"));
  Await("#notes == 2");
  EXPECT_THAT(TakeNotes(), ElementsAre("1 kept", "Player 4 127.0.0.1 true"));
  EXPECT_THAT(log.TakeMessages(), Contains("PlayerDiscon when cutting a frame,size:-1"));
  // The broken connection must leave nothing behind that stops a new one.
  Connect("Player");
}

TEST_F(LuaNetworkTest, AHandlerMayPublishTheLibraryAnew) {
  Connect("Player");
  LuaWrapper::RegisterToLua(vm.lua(), "Host", {{"Republish", [](lua_State* state) {
                                                  LuaNetwork::RegisterToLua(LuaState(state));
                                                  return 0;
                                                }}});
  // Registers the library again while a message is being handled. That message must still be
  // finished and noted, and the connection made before is closed, as the server sees.
  vm.Run("OnMessage = Host.Republish");
  server.Write(ServerFrame(1, "safe"));
  Await("#notes == 1");
  EXPECT_THAT(TakeNotes(), ElementsAre("1 safe"));
  EXPECT_TRUE(server.SeesClose());
}

TEST_F(LuaNetworkTest, OnlyAOneSelectsUdpAndItsMessagesWaitForTheHandshake) {
  // A last argument of 2 still reaches the TCP server, so anything but an explicit 1 must not be
  // taken for UDP.
  ASSERT_TRUE(vm.Eval<bool>("LuaNetwork.BattleConnect('127.0.0.1', port, 2)"));
  server.Accept();

  test::UdpServer udp;
  vm.SetGlobal("port", udp.port());
  vm.Run(R"lua(
    assert(LuaNetwork.BattleConnect("127.0.0.1", port, 1))
    assert(LuaNetwork.BattleSendNetEmptyMessage(7))
  )lua");
  const auto next_datagram = [&] {
    std::optional<std::string> datagram;
    EXPECT_TRUE(test::WaitUntil([&] {
      Await("true");
      return (datagram = udp.TryReceive()).has_value();
    }));
    return datagram.value_or("");
  };
  const VYN_NET_LIB::HandshakeFlags flags;
  // Message 7 was sent before the handshake, yet the connect request leaves first. The message has
  // to wait until the answer names the conversation.
  EXPECT_EQ(next_datagram(), Words({flags.CONNECTFLAG}));
  udp.Send(Words({flags.RECONNECTFLAG, 1, 5}));

  kcp::Conversation peer(5, [](base::ByteView) {});
  // Datagrams are fed in until they add up to a whole message. HasFailure ends the loop when
  // next_datagram has timed out, since it would otherwise go on with empty strings.
  base::Bytes message;
  while (!peer.Receive(message) && !HasFailure()) peer.Input(base::AsBytes(next_datagram()), 0);
  EXPECT_THAT(test::ParseClientFrames(base::AsText(message)), ElementsAre(ClientFrame{7, 0, ""}));
  Await("#notes == 1");
  EXPECT_THAT(TakeNotes(), ElementsAre("101000 4"));
}

TEST_F(LuaNetworkTest, AConnectTimesOutAfterTenSecondsHoweverOftenScriptsUpdateInAFrame) {
  server.Ignore();
  RunFrames(1, 0.25);
  vm.Run(R"lua(
    assert(LuaNetwork.PlayerConnect('127.0.0.1', port, ''))
    for i = 1, 100 do LuaNetwork.Update() end
  )lua");
  // Forty frames of 0.25 seconds make exactly 10, which is not yet too long. Time must count once
  // per frame and not per Update, and the frame of the connect itself must add nothing, or 10.25
  // would be reached here already.
  for (int frame = 1; frame <= 40; ++frame) {
    RunFrames(1, 0.25);
    vm.Run("for i = 1, 100 do LuaNetwork.Update() end");
  }
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_THAT(log.TakeMessages(), Not(Contains(HasSubstr("time out"))));

  RunFrames(1, 0.25);
  // The second Update must not report the same timeout again.
  vm.Run("for i = 1, 2 do LuaNetwork.Update() end");
  EXPECT_THAT(log.TakeMessages(), Contains("PlayerDiscon with time out,TimeOut:10.25"));
  EXPECT_THAT(TakeNotes(), ElementsAre("Player 4 127.0.0.1 true"));
}

TEST_F(LuaNetworkTest, AnEmptyDatagramLeavesABattleOverUdpAsItWas) {
  ConnectUdp();
  // On a TCP socket a read of zero bytes means that the peer has closed, but on UDP it is just an
  // empty datagram and must not end the battle.
  udp_server.Send("");
  ASSERT_TRUE(peer.Send(base::AsBytes(ServerFrame(7, "still here"))));
  // Send merely queues the message; the flush puts it on the wire.
  peer.Flush(0);
  Await("#notes == 1");
  EXPECT_THAT(TakeNotes(), ElementsAre("7 still here"));
  EXPECT_TRUE(vm.Eval<bool>("LuaNetwork.BattleIsConnected()"));
}

TEST_F(LuaNetworkTest, AFramesOutputLeavesInDatagramsThatFitTheMtu) {
  ConnectUdp();
  vm.Run(R"lua(
    local body = string.rep('x', 1000)
    for id = 1, 20 do assert(LuaNetwork.BattleSendNetMessage(id, Buffer.New(body), 1000)) end
  )lua");
  std::vector<std::string> datagrams{NextDatagram()};
  while (const std::optional<std::string> more = udp_server.TryReceive())
    datagrams.push_back(*more);
  std::vector<std::size_t> sizes;
  for (const std::string& datagram : datagrams) sizes.push_back(datagram.size());
  EXPECT_THAT(sizes, Each(Le(1472u)));
  // Twenty frames of 1016 bytes make 20320, and a datagram carries 1448 of them beside its 24-byte
  // segment header. Fourteen would hold 20272, so the last 48 bytes need a fifteenth.
  EXPECT_THAT(sizes, SizeIs(15));

  for (const std::string& datagram : datagrams) peer.Input(base::AsBytes(datagram), 0);
  base::Bytes message;
  // One Receive yields all twenty frames, because the output of a frame travels as a single KCP
  // message.
  ASSERT_TRUE(peer.Receive(message));
  const std::vector<ClientFrame> frames = test::ParseClientFrames(base::AsText(message));
  ASSERT_THAT(frames, SizeIs(20));
  EXPECT_EQ(frames[19].id, 20);
}

TEST_F(LuaNetworkTest, NamesGoThroughTheDevicesResolver) {
  const test::TestDevice device;
  OrvanEngine::JavaRuntime::Define("com.tencent.msdk.dns.MSDKDnsResolver")
      .Method("getAddrByName", [](std::string name) -> std::string {
        // The resolver can fail in three ways: by throwing, by answering "0" for a name it does
        // not know, and by answering text that is no address.
        if (name == "broken") base::Fail("The resolver is down");
        return name == "lobby" ? "127.0.0.1" : name == "nonsense" ? "no address" : "0";
      });
  PluginTool::SharedInstance()->InitHttpDnsIp("", false, 0);

  // Every pair holds one host that leads to the server and one that does not, in either position,
  // and the connect must succeed regardless.
  for (const auto* arguments :
       {"'unknown', port, 'lobby'", "'127.0.0.1', port, 'unknown'", "'lobby', port, 'broken'"}) {
    ASSERT_TRUE(vm.Eval<bool>(fmt::format("LuaNetwork.PlayerConnect({})", arguments)));
    server.Accept();
    vm.Run("LuaNetwork.PlayerDisConnect()");
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("dns gethostentry error!")));
  EXPECT_EQ(CNetWorkGlobal::Hostname2ip("0:0::1"), "::1");

  // With no second host to fall back on, an unresolved name makes the connect itself return false.
  EXPECT_FALSE(vm.Eval<bool>("LuaNetwork.PlayerConnect('unknown', port, '')"));
  EXPECT_FALSE(vm.Eval<bool>("LuaNetwork.BattleConnect('unknown', port, 1)"));
  EXPECT_FALSE(vm.Eval<bool>("LuaNetwork.BattleConnect('nonsense', port, 1)"));
}

TEST_F(LuaNetworkTest, APingReplyIsTimedOnArrival) {
  Connect("Player");
  PingManager::Instance().SendPing();
  RunFrames(1, 0.04);
  server.Write(ServerFrame(104003));
  // The wait runs no frames, so the reply has to be timed when it arrives and not when scripts
  // next handle messages. The 40 milliseconds are the one frame of 0.04 seconds.
  EXPECT_TRUE(test::WaitUntil([] { return PingManager::Instance().arrival_ping() == 40; }));
}

TEST_F(LuaNetworkTest, TheHandlerTableServesItsElevenIds) {
  CClientHandleMessage table(*LuaNetwork::Net);
  std::string got;
  table.m_HandleMap[10] = [&](const auto& message) { got = base::AsText(message.m_DataMsg); };
  // Ids 0 to 10 are in range. Of these, 10 has a handler and 0 logs an error for lack of one,
  // while -1 and 11 fall outside and are passed over without an error.
  for (const int id : {-1, 0, 10, 11}) table.OnClientHandleMessage(id, base::AsBytes("body"));
  EXPECT_EQ(got, "body");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("This Message could not be processed :0"));
}

}  // namespace
}  // namespace client
