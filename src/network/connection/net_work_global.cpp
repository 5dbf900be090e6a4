#include "network/connection/net_work_global.h"

#include <exception>

#include "base/log.h"
#include "network/framing/net_stream_writer.h"
#include "resources/device/plugin_tool.h"

namespace client {

using namespace VYN_NET_LIB;

namespace {

/// A battle server listens for TCP this far below its UDP port.
constexpr int kTcpPortOffset = 1000;

void Equip(NetworkCtrl& connection) {
  connection.set_MsgReader(std::make_unique<CNetStreamReader>(ScriptMessageHandler()));
  connection.set_MsgWriter(std::make_unique<CNetStreamWriter>());
}

}  // namespace

CNetWorkGlobal::CNetWorkGlobal() {
  Equip(PlayerNetCtrl);
  Equip(BattleNetCtrl);
  Equip(BattleUdpNetCtrl);
}

NetworkCtrl& CNetWorkGlobal::Battle() {
  if (useUDP_) return BattleUdpNetCtrl;
  return BattleNetCtrl;
}

bool CNetWorkGlobal::PlayerConnect(const std::string& ip, std::uint16_t port,
                                   const std::string& domainName) {
  if (!domainName.empty()) {
    const std::string address = Hostname2ip(domainName);
    if (!address.empty() && PlayerNetCtrl.Connect(address, port)) return true;
  }
  return PlayerNetCtrl.Connect(Hostname2ip(ip), port);
}

bool CNetWorkGlobal::PlayerSendNetMessage(int msgID, base::ByteView data) {
  return PlayerIsConnected() && PlayerNetCtrl.SendMessage(msgID, data);
}

bool CNetWorkGlobal::PlayerSendCastNetMessage(int msgID, int dataTypeId, base::ByteView bytes) {
  return PlayerIsConnected() && PlayerNetCtrl.SendMessage(msgID, dataTypeId, bytes);
}

bool CNetWorkGlobal::BattleConnect(const std::string& ip, std::uint16_t port) {
  const std::string address = Hostname2ip(ip);
  if (address.empty()) return false;
  if (!useUDP_) return BattleNetCtrl.Connect(address, port);

  BattleUdpNetCtrl.Connect(address, port, /*isReConnect=*/false);
  BattleUdpNetCtrl.SetTcpPort(static_cast<std::uint16_t>(port - kTcpPortOffset));
  return BattleUdpNetCtrl.has_socket();
}

bool CNetWorkGlobal::BattleSendNetMessage(int msgID, base::ByteView data) {
  return CanSendToBattle() && Battle().SendMessage(msgID, data);
}

bool CNetWorkGlobal::BattleSendNetMessageNow(int msgID, base::ByteView data) {
  return CanSendToBattle() && Battle().SendMessageNow(msgID, data);
}

bool CNetWorkGlobal::BattleSendCastNetMessage(int msgID, int dataTypeId, base::ByteView bytes) {
  return CanSendToBattle() && Battle().SendMessage(msgID, dataTypeId, bytes);
}

bool CNetWorkGlobal::BattleSendByteThisFrame() {
  return BattleIsConnected() && Battle().SendByteThisFrame();
}

void CNetWorkGlobal::BattleSetSocketSendNoDeley(bool nodelay) {
  if (!useUDP_) BattleNetCtrl.SetSocketSendNoDeley(nodelay);
}

void CNetWorkGlobal::SendUdpMessage(const std::string& ip, int port, std::string_view text) {
  CKcpNetworkCtrl::SendWQUdpNow(ip, port, text);
}

std::string CNetWorkGlobal::Hostname2ip(const std::string& hostName) {
  if (const std::optional<std::string> numeric = ParseAddress(hostName)) return *numeric;
  try {
    const std::string answer = PluginTool::SharedInstance()->GetHttpDnsIp(hostName).value_or("");
    if (answer == "0") return "";
    base::LogMessage("{},parse host name success!{}", hostName, answer);
    return answer;
  } catch (const std::exception& error) {
    base::LogError("dns gethostentry error!{}", error.what());
    return "";
  }
}

void CNetWorkGlobal::Update() {
  PlayerNetCtrl.Update();
  Battle().Update();
}

bool CNetWorkGlobal::SendByteThisFrame() {
  const bool player = PlayerIsConnected() && PlayerNetCtrl.SendByteThisFrame();
  const bool battle = BattleSendByteThisFrame();
  return player || battle;
}

}  // namespace client
