#pragma once

#include "sdk/publisher/jx_android_impl.h"

namespace client::jxsdk {

/// The publisher's SDK on this platform. JXSDKInterface describes the operations.
class SK_STATIC JXSDK {
 public:
  SK_HOST_ONLY static JXSDKInterface& GetInstance() { return JXAndroidImpl::GetInstance(); }

  static JXSDKType GetSDKType() { return GetInstance().GetSDKType(); }
  static void SetListener(Handle<JXSDKListener> listener) { GetInstance().SetListener(listener); }
  static void Init(const JXInitInfo& info) { GetInstance().Init(info); }
  static void Login() { GetInstance().Login(); }
  static void ChangeAccount() { GetInstance().ChangeAccount(); }
  static void Share(const std::optional<JXShareInfo>& info) { GetInstance().Share(info); }
  static void CreateRole(const std::optional<JXRoleInfo>& info) { GetInstance().CreateRole(info); }
  static void UpgradeRole(const std::optional<JXRoleInfo>& info) {
    GetInstance().UpgradeRole(info);
  }
  static void SelectRole(const JXRoleInfo& info) { GetInstance().SelectRole(info); }
  static void SubmitRole(const std::optional<JXRoleInfo>& info) { GetInstance().SubmitRole(info); }
  static void OpenWebUrl(const JXWebUrlInfo& info) { GetInstance().OpenWebUrl(info); }
  static void PerformFeature(const JXPerformFeatureInfo& info) {
    GetInstance().PerformFeature(info);
  }
  static std::optional<JXAppConfigBean> GetAppConfig() { return GetInstance().GetAppConfig(); }
  static std::string WriteBytesToFile(const std::string& fileName, const base::Bytes& data) {
    return GetInstance().WriteBytesToFile(fileName, data);
  }
  static void ScreenshotNotify(const base::Bytes& data) { GetInstance().ScreenshotNotify(data); }
  static void ShowExitDialog() { GetInstance().ShowExitDialog(); }
  static void ShowUserAgreementDialog() { GetInstance().ShowUserAgreementDialog(); }
  static void GetAgeAppropriateIcon() { GetInstance().GetAgeAppropriateIcon(); }
  static void ShowAgeAppropriateDialog() { GetInstance().ShowAgeAppropriateDialog(); }
  static void ShowAuthResultCheckDialog() { GetInstance().ShowAuthResultCheckDialog(); }
  static void PerformFeatureBBS() { GetInstance().PerformFeatureBBS(); }
  static void PerformFeatureVPlayer() { GetInstance().PerformFeatureVPlayer(); }
  static void ManageAccount() { GetInstance().ManageAccount(); }
  static void OpenCustomerService() { GetInstance().OpenCustomerService(); }
  static void ShowRewardedAd(const std::map<std::string, std::string>& keyValuePairs) {
    GetInstance().ShowRewardedAd(keyValuePairs);
  }
  static void ReportCustomEvent(const JXCustomEventInfo& info) {
    GetInstance().ReportCustomEvent(info);
  }
  static void ShowGameHallHome() { GetInstance().ShowGameHallHome(); }
  static void ShowGameHallBanner() { GetInstance().ShowGameHallBanner(); }
  static void ShowGameHallBoard(const JXGameHallBoardInfo& info) {
    GetInstance().ShowGameHallBoard(info);
  }
  static bool SetSDKLanguage(const JXLocaleInfo& info) {
    return GetInstance().SetSDKLanguage(info);
  }
  static void StartAppReview(const JXAppReviewInfo& info) { GetInstance().StartAppReview(info); }
  static void GameInitStart() { GetInstance().GameInitStart(); }
  static void GameInitSuccess() { GetInstance().GameInitSuccess(); }
  static void GameSplashScreenStart() { GetInstance().GameSplashScreenStart(); }
  static void GameSplashScreenSuccess() { GetInstance().GameSplashScreenSuccess(); }
  static void GameHotfixStart() { GetInstance().GameHotfixStart(); }
  static void GameHotfixSuccess() { GetInstance().GameHotfixSuccess(); }
  static void GameServerPageSuccess() { GetInstance().GameServerPageSuccess(); }
  static void GameRolePageSuccess() { GetInstance().GameRolePageSuccess(); }
  static void RoleLogout(const JXRoleInfo& info) { GetInstance().RoleLogout(info); }
  static void CompleteTutorial(const JXRoleInfo& info) { GetInstance().CompleteTutorial(info); }
  static std::optional<JXUserInfo> GetUserInfo() { return GetInstance().GetUserInfo(); }
  static void OpenVideoLive() { GetInstance().OpenVideoLive(); }
  static void CloseVideoLive() { GetInstance().CloseVideoLive(); }
  static void OpenRadioLive() { GetInstance().OpenRadioLive(); }
  static void CloseRadioLive() { GetInstance().CloseRadioLive(); }
  static std::string GetLastIntentParam() { return GetInstance().GetIntentExtra(); }
};

}  // namespace client::jxsdk
