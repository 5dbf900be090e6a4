#include "sdk/platform_sdk_controller.h"

#include "base/text.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/world.h"
#include "resources/device/plugin_tool.h"
#include "resources/settings/game_settings.h"
#include "sdk/json/backend/record.h"
#include "sdk/platform_state.h"
#include "sdk/sdk_log.h"

namespace client {
namespace {

using namespace OrvanEngine;

/// One member of an answer. Without it, or with one of another type, this logs an error.
template <class T>
std::optional<T> MemberOf(const std::string& answer, const char* key) {
  try {
    const Json object = ParseJson(answer);
    if (!object.contains(key) || object[key].is_null()) base::Fail("\"{}\" is missing", key);
    T member{};
    ReadMember(key, object[key], member);
    return member;
  } catch (const base::Error& error) {
    SdkLogError("An answer of the SDK is dropped: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

void PlatformSDKController::StartOn(GameObject& object) {
  object.GetOrAddComponent<PlatformSDKController>()->InitSdk();
  PluginTool::SharedInstance()->SetCallBackGameObjectName(object.get_name());
}

Handle<PlatformSDKController> PlatformSDKController::Live() {
  return mSelf && !World::Get().IsDoomed(*mSelf) ? mSelf : nullptr;
}

void PlatformSDKController::Awake() {
  if (const Handle<PlatformSDKController> live = Live(); live && live != this) {
    set_enabled(false);
    return Destroy(this);
  }
  mSelf = this;
  luaPlatformHanderRef = LuaRef::Global("PlatformHandler");
}

void PlatformSDKController::InitSdk() {
  SDKState = MakeRef<QVPlatformState>();
  Tell("onQVSdkInit", "");
  CheckNotch();
}

void PlatformSDKController::log(Text tag) const {
  if (PlatformState::Instance->isOpenLog) SdkLogMessage("{}", tag);
}

void PlatformSDKController::Note(std::string_view label, std::string_view caption,
                                 Text text) const {
  log(fmt::format("{}------------------------{}{}", label, caption, text));
}

void PlatformSDKController::Relay(std::string_view label, std::string_view caption,
                                  std::string_view function, Text text) const {
  Note(label, caption, text);
  Tell(function, text);
}

void PlatformSDKController::CheckNotch() {
  OnHasNotchInScreenFINISH(
      fmt::format(R"({{"code":1,"reason":"{}"}})", PluginTool::SharedInstance()->GetHasNotch()));
}

// The answers

void PlatformSDKController::onInitFinish(Text text) {
  Note("onInitFinish", " result : ", text);
  Tell("OnSdkInitFinishTOLogin", text);
  CheckNotch();
  if (!SDKState || is_destroyed()) return;
  SDKState->ZMSDKGetDeviceId(get_name());
  SDKState->ZMSDKGetDeviceModel(get_name());
}

void PlatformSDKController::onInitSuccess(Text text) {
  SdkLogError("iOS ZMSDK onInitSuccess:{}", text);
  onInitFinish(text);
}

void PlatformSDKController::onInitFailed(Text text) {
  SdkLogError("iOS ZMSDK onInitFailed:{}", text);
  onInitFinish(text);
}

void PlatformSDKController::onLoginFinish(Text text) {
  Note("onLoginFinish", " result : ", WithoutSecrets(text));
  Tell("onQVLoginFinish", text);
}

void PlatformSDKController::onLoginSuccess(Text text) {
  SdkLogError("iOS ZMSDK onLoginSuccess:{}", WithoutSecrets(text));
  onLoginFinish(text);
}

void PlatformSDKController::onJXLoginSuccess(Text text) { onLoginFinish(text); }

void PlatformSDKController::onLoginFailed(Text text) {
  SdkLogError("iOS ZMSDK onLoginFailed:{}", text);
}

void PlatformSDKController::onLoginCancel(Text text) {
  SdkLogError("iOS ZMSDK onLoginCancel:{}", text);
}

void PlatformSDKController::onLogoutFinish(Text text) { Tell("onQVLogoutFinish", text); }

void PlatformSDKController::onSwitchAccountFinish(Text text) {
  Note("onSwitchAccountFinish", " result : ", WithoutSecrets(text));
  Tell("OnSwitchAccountFinish", text);
}

void PlatformSDKController::onCloseAccount(Text text) {
  Relay("onCloseAccount", " result : ", "OnCloseAccount", text);
}

void PlatformSDKController::onExitFinish(Text text) {
  Note("onExitFinish", " result : ", text);
  if (MemberOf<int>(text, "code") == 1) Application::Quit();
}

void PlatformSDKController::OnNewIntent(Text text) {
  SdkLogError("OnNewIntent");
  Tell("OnNewIntent", text);
}

void PlatformSDKController::onNewIntent(Text text) {
  Relay("onNewIntent", " intentParam : ", "OnNewIntent", text);
}

void PlatformSDKController::onAgeAppropriateIconSuccess(Text text) {
  Relay("onAgeAppropriateIconSuccess", " iconUrl : ", "onAgeAppropriateIconSuccess", text);
}

void PlatformSDKController::OnHasGetDevicedFinish(Text text) {
  Relay("OnHasGetDevicedFinish", " result : ", "OnHasGetDevicedFinish", text);
}

void PlatformSDKController::OnHasGetDevicedModelFinish(Text text) {
  Relay("OnHasGetDevicedModelFinish", " result : ", "OnHasGetDevicedModelFinish", text);
}

void PlatformSDKController::OnHasNotchInScreenFINISH(Text text) {
  Note("OnHasNotchInScreenFINISH", " result : ", text);
  if (MemberOf<std::string>(text, "reason") != "true") return;
  if (GameSettings::Instance().GetPlayerPrefScreenType() >= 0) return;
  Tell("OnHasNotchInScreenFINISH", text);
  GameSettings::Instance().SetScreenType(1, false);
}

void PlatformSDKController::WGGetHostByNameAsyncToOrvan(Text text) {
  log(" WGGetHostByNameAsyncToOrvan----------------------" + text);
  Tell("WGGetHostByNameAsyncToOrvan", text);
}

void PlatformSDKController::OnGetShortUrlEvent(Text text) {
  Relay("OnGetShortUrlEvent", " url : ", "OnGetShortUrlHandle", text);
}

void PlatformSDKController::onPlayAdFinish(Text text) {
  Note("onPlayAdFinish", " result on : ", text);
  Tell("OnQVADFinish", PlatformState::AdFuncID, text);
}

void PlatformSDKController::OnPlayAdFinish(Text text) {
  Note("onPlayAdFinish", " result ON : ", text);
  Tell("OnQVADFinish", PlatformState::AdFuncID, text);
}

void PlatformSDKController::onRewardedVideoDidRewardSuccess(Text text) {
  SdkLogError("Orvan:onRewardedVideoDidRewardSuccess:{}", text);
  onPlayAdFinish(R"({"code":3})");
}

void PlatformSDKController::onRewardedVideoDidClose(Text text) {
  SdkLogError("Orvan:onRewardedVideoDidClose:{}", text);
  Tell("onRewardedVideoDidClose", text);
}

void PlatformSDKController::OnShareImageFINISH(Text text) {
  SdkLogError("onShareImageFinish:{}", text);
  Relay("onShareImageFinish", " result on : ", "onShareImageFinish", text);
}

void PlatformSDKController::onShareCancel(Text text) {
  SdkLogError("onShareCancel:{}", text);
  Relay("onShareCancel", " result on : ", "onShareCancel", text);
}

void PlatformSDKController::onShareSuccess(Text text) { SdkLogError("onShareSuccess:{}", text); }

void PlatformSDKController::onShareFailed(Text text) { SdkLogError("onShareFailed:{}", text); }

void PlatformSDKController::onUpdateGameFinish(Text text) {
  Relay("OnUpdateGameFinish", " result ON : ", "onUpdateGameFinish", text);
}

void PlatformSDKController::onCheckPhoneFinish(Text text) {
  Note("OnCheckPhoneFinish", " result ON : ", text);
  if (const auto reason = MemberOf<std::string>(text, "reason"))
    Tell("onCheckPhoneFinish", *reason == "true");
}

void PlatformSDKController::onValiCodePhoneFinish(Text text) {
  Relay("onValiCodePhoneFinish", " result ON : ", "onValiCodePhoneFinish", text);
}

void PlatformSDKController::onBindPhoneFinish(Text text) {
  Relay("onBindPhoneFinish", " result ON : ", "onBindPhoneFinish", text);
}

void PlatformSDKController::onHideBar(Text text) {
  onBindPhoneFinish(text);  // The scripts expect it there.
}

void PlatformSDKController::OnADVedioFinish(int result) {
  Note("OnADVedioFinish", " result : ", std::to_string(result));
  Tell("OnADFinish", result);
}

void PlatformSDKController::onRewardedVideoDidDownLoadAD() {
  Note("onRewardedVideoDidDownLoadAD", "", "");
  Tell("OnRewardedVideoDidDownLoadAD", PlatformState::AdFuncID);
}

void PlatformSDKController::OnRequestPermissionsResult(Text text) {
  const std::string label = "[PlatformSDKController] OnRequestStoragePermissionsResult";
  log(label, "result " + text);
  const std::vector<std::string_view> parts = base::Split(text, ',');
  if (parts.size() < 2) return SdkLogError("{} resultList < 2!  Lost Param!", label);
  const std::optional<int> code = base::ParseInt32(parts[0]);
  if (!code) return;
  log(label, fmt::format("requestCode {}", *code));

  using enum RequestPermissionsCode;
  const auto is_granted = [&](RequestPermissionsCode request, Text name) {
    if (*code != static_cast<int>(request)) return false;
    if (parts[1] != "0") log(label, name + " result != 0 ");
    return parts[1] == "0";
  };
  if (is_granted(REQUEST_EXTERNAL_STORAGE_SCAN_QRCODE_IN_ALBUM1,
                 "REQUEST_EXTERNAL_STORAGE_SCAN_QRCODE_IN_ALBUM1")) {
    PluginTool::SharedInstance()->OpenAlbum(1);
  }
  if (is_granted(REQUEST_EXTERNAL_STORAGE_SCAN_QRCODE_IN_ALBUM2,
                 "REQUEST_EXTERNAL_STORAGE_SCAN_QRCODE_IN_ALBUM2")) {
    PluginTool::SharedInstance()->OpenAlbum(2);
  }
  is_granted(REQUEST_EXTERNAL_CAMERA, "REQUEST_EXTERNAL_CAMERA");
}

}  // namespace client
