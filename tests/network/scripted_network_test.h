#pragma once

#include "network/connection/lua_network.h"
#include "network/ping/ping_manager.h"
#include "support/network/frames.h"
#include "support/network/loopback.h"
#include "support/script-notes/noting_scripts_test.h"
#include "support/wait.h"

namespace client {

/// Scripts with the library LuaNetwork, which note every message and report, and a TCP server whose
/// port they know as `port`. They may set `OnMessage(id)` to do more.
class ScriptedNetworkTest : public test::NotingScriptsTest {
 protected:
  ScriptedNetworkTest() {
    vm.SetGlobal("port", server.port());
    vm.Run(R"lua(
      Client.ListenNetwork = function(name, state, ip, to) Note(name, state, ip, to == port) end
      ClientHandleMsg = {}
      function ClientHandleMsg.Handle(id, address, length)
        if OnMessage then OnMessage(id) end
        last_address = address
        Note(id, id == 101000 and length or Buffer.Copy(address, length):ToString())
      end
    )lua");
    LuaNetwork::RegisterToLua(vm.lua());
  }

  ~ScriptedNetworkTest() override {
    LuaNetwork::Net = nullptr;
    PingManager::ForgetInstance();
  }

  /// Runs the network's frame until the Lua expression is true.
  void Await(std::string_view condition) {
    ASSERT_TRUE(test::WaitUntil([&] {
      LuaNetwork::Update();
      LuaNetwork::SendByteThisFrame();
      return vm.Eval<bool>(condition);
    })) << condition;
  }

  /// "Player" or "Battle", over TCP.
  void Connect(std::string_view name) {
    ASSERT_TRUE(vm.Eval<bool>(fmt::format("LuaNetwork.{}Connect('127.0.0.1', port, '')", name)));
    server.Accept();
    Await(fmt::format("LuaNetwork.{}IsConnected()", name));
  }

  test::TcpServer server;
};

}  // namespace client
