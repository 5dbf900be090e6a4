#include "sdk/platform_state.h"

#include "script-host/driver/global_update.h"
#include "sdk/platform_sdk_controller.h"
#include "sdk/sdk_log.h"

namespace client {
namespace {

Ref<QVPlatformState> Bridge() {
  return PlatformSDKController::mSelf ? PlatformSDKController::mSelf->SDKState : nullptr;
}

/// Where the SDK is to answer.
std::string ObjName() { return PlatformSDKController::mSelf->get_name(); }

}  // namespace

const Ref<PlatformState> PlatformState::Instance = Ref<PlatformState>::Adopt(new PlatformState());

void PlatformState::QVSDKInit(Text gameId) {
  const Ref<QVPlatformState> bridge = Bridge();
  if (!bridge) return;
  bridge->setMessageObjName(ObjName());
  bridge->ZMSDKInit(ObjName(), "gameId\":\"" + gameId + "\"");  // The SDK expects no leading quote.
}

void PlatformState::QVSDKShowPrivacy() {
  if (const auto bridge = Bridge()) bridge->ZMSDKShowPrivacy();
}

void PlatformState::QVSDKShowAgeAppropriateDialog() {
  if (const auto bridge = Bridge()) bridge->ZMSDKShowAgeAppropriateDialog();
}

void PlatformState::QVSDKLogin() {
  if (const auto bridge = Bridge()) bridge->ZMSDKLogin(ObjName(), "");
}

void PlatformState::QVSDKEnterGame(Text json) {
  if (const auto bridge = Bridge()) bridge->SDKEnterGame(json);
}

void PlatformState::QVSDKCreateRole(Text roleJson) {
  if (roleJson.empty()) return;
  if (const auto bridge = Bridge()) bridge->SDKCreateRole(roleJson);
}

void PlatformState::QVSDKUpdateRoleLevel(Text roleJson) {
  if (roleJson.empty()) return;
  if (const auto bridge = Bridge()) bridge->ZMSDKUpdateRoleLevel(roleJson);
}

void PlatformState::QVSDKGameLevel(Text level) {
  if (const auto bridge = Bridge()) bridge->SDKGameLevel(level);
}

void PlatformState::QVSDKUserCenterGame() {
  if (const auto bridge = Bridge()) bridge->ZMSDKUserCenter("");
}

void PlatformState::QVSDKLogOutGame() {
  if (const auto bridge = Bridge()) bridge->ZMSDKLogout(ObjName(), "");
}

void PlatformState::QVSDKChangeAccount() {
  if (const auto bridge = Bridge()) bridge->ZMSDKChangeAccount(ObjName());
}

void PlatformState::QVSDKEXitGame() {
  SdkLogError("-------------------QVSDKEXitGame");
  if (const auto bridge = Bridge()) bridge->ZMSDKExit(ObjName());
}

void PlatformState::QVSDKShowJXWebDialog(Text json) {
  SdkLogError("QVSDKShowJXWebDialog:{}", json);
  if (const auto bridge = Bridge()) bridge->ZMSDKShowJXWebDialog(json);
}

void PlatformState::QVJoinGroup(Text qqGroupNumber, Text qqGroupKey) {
  if (const auto bridge = Bridge()) bridge->QVJoinGroup(qqGroupNumber, qqGroupKey);
}

void PlatformState::QVShare(Text shareInfo) {
  if (const auto bridge = Bridge()) bridge->QVShare(ObjName(), shareInfo);
}

void PlatformState::ScreenShout() {
  if (const auto bridge = Bridge()) bridge->ScreenShout();
}

void PlatformState::QVSDKCloseAccount(Text json) {
  if (const auto bridge = Bridge()) bridge->QVSDKCloseAccount(json);
}

void PlatformState::QVSDKTaptapUpdateGame(Text /*json*/) {
  if (!PlatformSDKController::Live())
    PlatformSDKController::StartOn(GlobalUpdate::FindOrMakeSdkObject());
  if (const auto bridge = Bridge()) bridge->QVSDKTaptapUpdateGame(ObjName(), "1");
}

void PlatformState::QVSDKCheckPhone(Text json) {
  if (const auto bridge = Bridge()) bridge->QVSDKCheckPhone(ObjName(), json);
}

void PlatformState::QVSDKValiCodePhone(Text json) {
  if (const auto bridge = Bridge()) bridge->QVSDKValiCodePhone(ObjName(), json);
}

void PlatformState::QVSDKBindPhone(Text phoneNum, Text phoneVali) {
  if (const auto bridge = Bridge()) bridge->QVSDKBindPhone(ObjName(), phoneNum, phoneVali);
}

void PlatformState::QVLoadRewardAdiOS(Text SlotID, int funcId, Text autoShow) {
  if (PlatformSDKController::mSelf) AdFuncID = funcId;
  if (const auto bridge = Bridge()) bridge->QVLoadRewardAd(ObjName(), SlotID, autoShow);
}

void PlatformState::QVShowRewardVideoAd(int funcId) {
  AdFuncID = funcId;
  if (const auto bridge = Bridge()) bridge->QVShowRewardVideoAd(ObjName());
}

void PlatformState::QVSDKHideBar() {
  if (const auto bridge = Bridge()) bridge->QVSDKHideBar(ObjName());
}

std::string PlatformState::QVGetOpenDebugUrl() {
  const Ref<QVPlatformState> bridge = Bridge();
  if (!bridge) return "";
  debugUrl = bridge->GetOpenUrl();
  SdkLogError("debugUrl:{}", *debugUrl);
  return *debugUrl;
}

}  // namespace client
