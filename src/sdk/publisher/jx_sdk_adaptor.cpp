#include "sdk/publisher/jx_sdk_adaptor.h"

#include "base/date_time.h"
#include "base/secrets.h"
#include "base/settings.h"
#include "sdk/json/backend/record.h"
#include "sdk/publisher/jx_android_impl.h"
#include "sdk/publisher/jx_event_handle.h"
#include "sdk/sdk_log.h"

namespace client {
namespace {

using namespace OrvanEngine;
using namespace jxsdk;

constexpr char kListenerName[] = "JXSDKEventHandler";
constexpr std::int64_t kNeverUpgraded = -1;

/// A role as the scripts describe it.
struct EnterGameStruct {
  Text channelUserId;
  std::int32_t serverId = 0;
  Text roleId;
  Text roleName;
  Text serverName;
  Text gamePlayerId;
  std::int32_t roleLevel = 0;
  Text roleCreateTime;
  Text serverTime;
  std::int32_t userBalance = 0;
  Text productId;

  static void Members(auto& self, auto&& visit) {
    visit("channelUserId", self.channelUserId);
    visit("serverId", self.serverId);
    visit("roleId", self.roleId);
    visit("roleName", self.roleName);
    visit("serverName", self.serverName);
    visit("gamePlayerId", self.gamePlayerId);
    visit("roleLevel", self.roleLevel);
    visit("roleCreateTime", self.roleCreateTime);
    visit("serverTime", self.serverTime);
    visit("userBalance", self.userBalance);
    visit("productId", self.productId);
  }
};

JXAndroidImpl& Sdk() { return JXAndroidImpl::GetInstance(); }

/// This layer writes its ordinary traces as errors.
void Trace(std::string_view operation) { SdkLogError("JXSDKAdaptor.{}", operation); }

std::int64_t ParseTime(const Text& text, std::string_view key) {
  const std::optional<std::int64_t> time = base::ParseInt64(text.value_or(""));
  if (!time) base::Fail("\"{}\" is no decimal integer", key);
  return *time;
}

/// Also writes the operation's trace.
JXRoleInfo ReadRole(std::string_view operation, const std::string& json,
                    std::int64_t upgrade_time) {
  const EnterGameStruct role = ReadRecord<EnterGameStruct>(json).value_or(EnterGameStruct());
  if (!role.roleId) base::Fail("\"roleId\" is missing");
  const JXRoleInfo info{
      .serverId = std::to_string(role.serverId),
      .serverName = role.serverName,
      .roleId = role.roleId,
      .roleName = role.roleName,
      .roleLevel = role.roleLevel,
      .partyName = "",
      .roleCreateTime = ParseTime(role.roleCreateTime, "roleCreateTime"),
      .roleUpgradeTime = upgrade_time,
      .serverTime = ParseTime(role.serverTime, "serverTime"),
      .userBalance = std::to_string(role.userBalance),
      .productId = role.productId,
  };
  Trace(fmt::format("{}:{}", operation, CompactJson(ToJson(info))));
  return info;
}

}  // namespace

std::string JXSDKAdaptor::GameId82() { return base::Settings::Text("publisher.gameId"); }

void JXSDKAdaptor::ZMSDKInit(const std::string& objName, const std::string& /*ext*/) {
  Trace("ZMSDKInit");
  JXEventHandle::SendGameObjectName = objName;
  Handle<GameObject> listener = GameObject::Find(kListenerName);
  if (!listener) listener = GameObject::New(kListenerName);
  Object::DontDestroyOnLoad(listener);
  Sdk().SetListener(listener->GetOrAddComponent<JXEventHandle>());

  const std::string app_key = base::Settings::Text("publisher.appKey");
  base::HideFromLog(app_key);
  Sdk().Init({.gid = GameId82(), .appKey = app_key});
  Sdk().GetAgeAppropriateIcon();
}

void JXSDKAdaptor::ZMSDKShowPrivacy() {
  Trace("ZMSDKShowPrivacy");
  Sdk().ShowUserAgreementDialog();
}

void JXSDKAdaptor::ZMSDKShowAgeAppropriateDialog() {
  Trace("ZMSDKShowAgeAppropriateDialog");
  Sdk().ShowAgeAppropriateDialog();
}

void JXSDKAdaptor::ZMSDKLogin(const std::string& /*ext*/) {
  Trace("ZMSDKLogin");
  Sdk().Login();
}

void JXSDKAdaptor::ZMSDKChangeAccount(const std::string& /*objName*/) {
  Trace("ZMSDKChangeAccount");
  Sdk().ChangeAccount();
}

void JXSDKAdaptor::ZMSDKExit(const std::string& /*objName*/) {
  Trace("ZMSDKExit");
  Sdk().ShowExitDialog();
}

void JXSDKAdaptor::ZMSDKCreateRole(const std::string& json) {
  Sdk().CreateRole(ReadRole("ZMSDKCreateRole", json, kNeverUpgraded));
}

void JXSDKAdaptor::ZMSDKEnterGame(const std::string& json) {
  Sdk().SubmitRole(ReadRole("ZMSDKEnterGame", json, kNeverUpgraded));
}

void JXSDKAdaptor::ZMSDKUpdateLevel(const std::string& json) {
  const base::TimeSpan now = base::DateTime::get_UtcNow() - base::DateTime::get_UnixEpoch();
  Sdk().UpgradeRole(
      ReadRole("ZMSDKUpdateLevel", json, now.get_Ticks() / base::TimeSpan::TicksPerSecond));
}

void JXSDKAdaptor::ZMSDKLogout(const std::string& /*objName*/, const std::string& /*ext*/) {
  Trace("ZMSDKLogout");
}

void JXSDKAdaptor::ZMSDKShowJXWebDialog(const std::string& json) {
  Sdk().OpenWebUrl(ReadRecord<JXWebUrlInfo>(json).value_or(JXWebUrlInfo()));
}

}  // namespace client
