#include "platform/android/desktop/sdk_classes.h"

#include <memory>
#include <random>

#include "base/file.h"
#include "platform/android/desktop/desktop_activity.h"
#include "platform/android/java_runtime.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {
namespace {

using Text = const std::string&;

constexpr char kDone[] = R"({"code":1})";

/// It opens nothing, since no server knows of it.
std::string NewToken() { return fmt::format("desktop-{:08x}", std::random_device()()); }

/// The body of a method that is told the receiver, and then texts that mean nothing here.
template <class... Rest>
auto Reply(std::string message, std::string answer) {
  return [=](Text receiver, Rest...) { GameObject::PostMessage(receiver, message, answer); };
}

void DefineMakerSdk() {
  JavaRuntime::Define("com.zmsdk.helper.OrvanPluginInterface")
      .Method("ZMSDKInit", Reply<Text>("onInitFinish", kDone))
      .Method("ZMSDKLogin",
              Reply<Text>(
                  "onLoginFinish",
                  fmt::format(
                      R"({{"code":1,"userId":"desktop","channelUserId":"desktop","token":"{}"}})",
                      NewToken())))
      .Method("ZMSDKLogout", Reply<Text>("onLogoutFinish", kDone))
      .Method("ZMSDKExit", Reply("onExitFinish", kDone))
      .Method("ZMSDKGetDeviceId", Reply("OnHasGetDevicedFinish", "desktop"))
      .Method("ZMSDKGetDeviceModel", Reply("OnHasGetDevicedModelFinish", "Desktop"))
      .Method("ZMSDKHasNotchInScreen",
              Reply("OnHasNotchInScreenFINISH", R"({"code":1,"reason":"false"})"))
      .Method("ZMSDKPlayVideo", Reply<Text>("onPlayAdFinish", R"({"code":3})"))
      .Method("ZMSDKUpdateGame", Reply<Text>("onUpdateGameFinish", kDone))
      .Method("ZMSDKCheckPhone",
              Reply<Text>("onCheckPhoneFinish", R"({"code":1,"reason":"false"})"))
      .Method("ZMSDKValiCodePhone", Reply<Text>("onValiCodePhoneFinish", kDone))
      .Method("ZMSDKBindPhone", Reply<Text, Text>("onBindPhoneFinish", kDone))
      .Answer("getUriData", "")
      .Accept({"ZMSDKGameLevel", "ZMSDKCreateRole", "ZMSDKEnterGame", "ZMSDKUpdateLevel",
               "ZMSDKUserCenter", "ZMSDKEnterBBS", "ZMSDKGetShareImage", "ZMSDKJoinQQGroup",
               "ZMSDKCloseAccount", "ZMSDKHideBar", "onBindAccount", "onOpenUrl", "sdkShare",
               "sdkService"});
}

std::string WriteToCache(Text name, const base::Bytes& bytes) {
  if (!base::IsContainedPath(name)) base::Fail("{} is no file name", name);
  const std::string path = Application::get_temporaryCachePath() + "/" + name;
  base::WriteFileAtomically(path, bytes);
  return path;
}

void DefinePublisherSdk() {
  const auto listener = std::make_shared<std::string>();
  const auto reply = [=](std::string message, std::string answer = "") {
    return [=](Text /*request*/) { GameObject::PostMessage(*listener, message, answer); };
  };
  const std::string login = fmt::format(R"({{"token":"{}"}})", NewToken());

  JavaRuntime::Define(DesktopActivity::kClass)
      .Method("setGameObjectName", [=](Text name) { *listener = name; })
      .Method("init", reply("CallInitSuccess"))
      .Method("login", reply("CallLoginSuccess", login))
      .Method("changeAccount", reply("CallChangeAccountSuccess", login))
      .Method("logout", reply("CallLogoutSuccess"))
      .Method("share", reply("CallShareSuccess"))
      .Method("showRewardedAd", reply("CallRewardedAdSuccess"))
      .Method("showExitDialog", reply("CallExitConfirm"))
      .Method("getAgeAppropriateIcon", [=] { reply("CallAgeAppropriateIconSuccess", "{}")(""); })
      .Method("writeBytesToFile", WriteToCache)
      .Answer("getSDKType", 1)
      .Answer("getAppConfig", R"({"gameId":"desktop","partnerId":"1","refer":""})")
      .Answer("getUserInfo", R"({"userId":"desktop","loginType":"guest"})")
      .Answer("getIntentExtra", "")
      .Answer("setSDKLanguage", true)
      .Accept({"createRole",
               "upgradeRole",
               "submitRole",
               "openWebUrl",
               "performFeature",
               "screenshotNotify",
               "showUserAgreementDialog",
               "showAgeAppropriateDialog",
               "showAuthResultCheckDialog",
               "performFeatureBBS",
               "performFeatureVPlayer",
               "manageAccount",
               "openCustomerService",
               "reportCustomEvent",
               "showGameHallHome",
               "showGameHallBanner",
               "showGameHallBoard",
               "startAppReview",
               "gameInitStart",
               "gameInitSuccess",
               "gameSplashScreenStart",
               "gameSplashScreenSuccess",
               "gameHotfixStart",
               "gameHotfixSuccess",
               "gameServerPageSuccess",
               "gameRolePageSuccess",
               "roleLogout",
               "completeTutorial",
               "openVideoLive",
               "closeVideoLive",
               "openRadioLive",
               "closeRadioLive"});
}

}  // namespace

void DefineSdkClasses() {
  DefineMakerSdk();
  DefinePublisherSdk();
  JavaRuntime::Define("com.qv.event.Event").Accept({"eventNodeCollection"});
  JavaRuntime::Define("com.qvwqdm.TrackInstance").Accept({"EventTrackByJson"});
}

}  // namespace OrvanEngine
