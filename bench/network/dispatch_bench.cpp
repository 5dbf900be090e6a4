/*
 * Measures the path of a network message from raw bytes to the Lua handler, and the way of a
 * message through framing and KCP. The dispatch side feeds prepared bursts of frames to a reader
 * whose handler calls ClientHandleMsg.Handle, and sets that against the same handler called
 * directly. The KCP side joins two conversations in memory, each handing its datagrams straight to
 * the other.
 */
#include "network/connection/script_callbacks.h"
#include "network/framing/net_stream_writer.h"
#include "network/kcp/conversation.h"
#include "support/bench.h"
#include "support/network/frames.h"
#include "support/script/script_vm.h"

// After our own headers, some of whose names are macros here.
#include <lua.hpp>

namespace client {
namespace {

using VYN_NET_LIB::CNetStreamReader;

constexpr int kMessageId = 101003;
constexpr int kBodySize = 48;
constexpr int kLargeBurst = 10'000;
constexpr int kSmallBurst = 100;

// Joins the frames end to end in one buffer, so a single read delivers the whole burst and the
// reader has to cut it.
base::Bytes Burst(int messages) {
  std::string bytes;
  for (int i = 0; i < messages; ++i) {
    bytes += test::ServerFrame(kMessageId, std::string(kBodySize, 'x'));
  }
  return base::ToBytes(bytes);
}

/// What the dispatch is held against: the handler called through Lua's own API, with no checks.
void CallBare(lua_State* L, int handler, int times) {
  static std::uint8_t body[kBodySize];
  for (int i = 0; i < times; ++i) {
    // lua_pcall consumes the function and its three arguments and asks for no results, so the
    // stack is level again after a successful call.
    lua_rawgeti(L, LUA_REGISTRYINDEX, handler);
    lua_pushinteger(L, kMessageId);
    lua_pushlightuserdata(L, body);
    lua_pushinteger(L, kBodySize);
    lua_pcall(L, 3, 0, 0);
  }
}

SK_BENCHMARK(NetworkDispatch) {
  test::ScriptVm vm;
  vm.Run(R"lua(
    local bytes = 0
    ClientHandleMsg = {Handle = function(id, address, length) bytes = bytes + length end}
  )lua");
  const LuaRef handler = LuaRef::Global("ClientHandleMsg").Get("Handle");
  CNetStreamReader reader(ScriptMessageHandler());
  const base::Bytes large = Burst(kLargeBurst), small = Burst(kSmallBurst);

  const auto one_large_burst = [&] { reader.DidReadData(large); };
  // 100 bursts of 100 messages make 10,000, the same number as the large burst and the bare calls,
  // so the ratios need no further scaling.
  const auto small_bursts = [&] {
    for (int i = 0; i < kLargeBurst / kSmallBurst; ++i) reader.DidReadData(small);
  };
  const auto bare_calls = [&] { CallBare(vm.lua().GetLuaPtr(), handler.index(), kLargeBurst); };

  bench::ReportRatio("network: a message in a burst of 10,000 / in one of 100", 1.2,
                     {one_large_burst}, {small_bursts});
  bench::ReportRatio("network: cutting and dispatching / a bare protected call", 2, {small_bursts},
                     {bare_calls});
  bench::ReportAllocations("network: cutting and dispatching", small_bursts);
}

SK_BENCHMARK(NetworkKcp) {
  std::uint32_t now = 0;
  std::optional<kcp::Conversation> client, server;
  // The lambdas hold references to the optionals, and server is still empty when client is made.
  // This works because datagrams flow once Send and Update run, after both exist.
  client.emplace(1, [&](base::ByteView datagram) { server->Input(datagram, now); });
  server.emplace(1, [&](base::ByteView datagram) { client->Input(datagram, now); });
  VYN_NET_LIB::CNetStreamWriter writer;
  const base::Bytes payload(2000);
  base::Bytes message;

  bench::ReportAllocations("network: framing messages and carrying them over KCP", [&] {
    // The time is kept outside the lambda and goes on rising from run to run, since a conversation
    // must not see its clock jump back.
    for (int frame = 0; frame < 100; ++frame, now += 16) {
      const bool sent = client->Send(writer.MakeStream(kMessageId, payload));
      client->Update(now);
      // The client's update hands its datagrams to the server at once, so the message must be
      // complete in the same frame. The server's update then follows, which lets its
      // acknowledgements reach the client.
      if (!sent || !server->Receive(message)) base::Fail("A message was lost");
      server->Update(now);
    }
  });
}

}  // namespace
}  // namespace client
