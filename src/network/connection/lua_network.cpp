#include "network/connection/lua_network.h"

#include "base/error.h"
#include "network/connection/net_work_global.h"
#include "network/connection/script_bytes.h"
#include "script-host/vm/lua_wrapper.h"

namespace client {
namespace {

CNetWorkGlobal& Net() {
  if (!LuaNetwork::Net) base::Fail("The network has been shut down");
  return *LuaNetwork::Net;
}

bool BattleIsConnected() { return Net().BattleIsConnected(); }
bool PlayerIsConnected() { return Net().PlayerIsConnected(); }

bool BattleConnect(const std::string& ip, std::uint16_t port, int udp) {
  Net().set_UseUDP(udp == 1);
  return Net().BattleConnect(ip, port);
}

bool PlayerConnect(const std::string& ip, std::uint16_t port, const std::string& domainName) {
  return Net().PlayerConnect(ip, port, domainName);
}

void BattleDisConnect() { Net().BattleDisConnect(); }
void PlayerDisConnect() { Net().PlayerDisConnect(); }

bool BattleSendNetEmptyMessage(int msgID) { return Net().BattleSendNetEmptyMessage(msgID); }
bool PlayerSendNetEmptyMessage(int msgID) { return Net().PlayerSendNetEmptyMessage(msgID); }

void BattleSetSocketSendNoDeley(bool flag) { Net().BattleSetSocketSendNoDeley(flag); }
void PlayerSetSocketSendNoDeley(bool flag) { Net().PlayerSetSocketSendNoDeley(flag); }

/// (msgID, data, length)
template <bool (CNetWorkGlobal::*kSend)(int, base::ByteView)>
int Send(LuaState lua) {
  const ScriptBytes payload = ScriptBytes::Read(lua, -2, -1);
  lua.PushBoolean(payload.fits && (Net().*kSend)(lua.ToInteger(-3), payload.bytes));
  return 1;
}

/// (msgID, dataType, data, length)
template <bool (CNetWorkGlobal::*kSend)(int, int, base::ByteView)>
int SendCast(LuaState lua) {
  const ScriptBytes payload = ScriptBytes::Read(lua, -2, -1);
  lua.PushBoolean(payload.fits &&
                  (Net().*kSend)(lua.ToInteger(-4), lua.ToInteger(-3), payload.bytes));
  return 1;
}

}  // namespace

void LuaNetwork::RegisterToLua(LuaState lua) {
  using Facade = CNetWorkGlobal;
  Net = std::make_shared<Facade>();
  LuaWrapper::RegisterToLua(
      lua, "LuaNetwork",
      {
          {"Update", Entry<&Update>},
          {"BattleIsConnected", Entry<&BattleIsConnected>},
          {"PlayerIsConnected", Entry<&PlayerIsConnected>},
          {"BattleConnect", EntryFromTop<&BattleConnect>},
          {"PlayerConnect", EntryFromTop<&PlayerConnect>},
          {"BattleDisConnect", Entry<&BattleDisConnect>},
          {"SendUdpMessage", EntryFromTop<&Facade::SendUdpMessage>},
          {"PlayerDisConnect", Entry<&PlayerDisConnect>},
          {"BattleSendNetMessage", Entry<&Send<&Facade::BattleSendNetMessage>>},
          {"PlayerSendNetMessage", Entry<&Send<&Facade::PlayerSendNetMessage>>},
          {"BattleSendCastNetMessage", Entry<&SendCast<&Facade::BattleSendCastNetMessage>>},
          {"PlayerSendCastNetMessage", Entry<&SendCast<&Facade::PlayerSendCastNetMessage>>},
          {"BattleSendNetEmptyMessage", EntryFromTop<&BattleSendNetEmptyMessage>},
          {"PlayerSendNetEmptyMessage", EntryFromTop<&PlayerSendNetEmptyMessage>},
          {"BattleSetSocketSendNoDeley", EntryFromTop<&BattleSetSocketSendNoDeley>},
          {"PlayerSetSocketSendNoDeley", EntryFromTop<&PlayerSetSocketSendNoDeley>},
          {"BattleSendNetMessageNow", Entry<&Send<&Facade::BattleSendNetMessageNow>>},
      });
}

void LuaNetwork::Update() {
  // A copy, since a handler may publish the library again.
  if (const std::shared_ptr<CNetWorkGlobal> net = Net) net->Update();
}

void LuaNetwork::SendByteThisFrame() {
  if (Net) Net->SendByteThisFrame();
}

}  // namespace client
