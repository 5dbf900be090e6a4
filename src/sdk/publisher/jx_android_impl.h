#pragma once

#include "platform/android/java_bridge.h"
#include "sdk/publisher/jx_sdk_interface.h"

namespace client::jxsdk {

/// The publisher's SDK on Android, where each operation is a method of the host activity.
class JXAndroidImpl final : public JXSDKInterface {
 public:
  static JXAndroidImpl& GetInstance();

  JXSDKType GetSDKType() override;
  void SetListener(Handle<JXSDKListener> listener) override;
  void Init(const JXInitInfo& info) override;
  void Login() override { Signal("login"); }
  void ChangeAccount() override { Signal("changeAccount"); }
  void Logout() override { Signal("logout"); }
  void Share(const std::optional<JXShareInfo>& info) override;
  void CreateRole(const std::optional<JXRoleInfo>& info) override;
  void UpgradeRole(const std::optional<JXRoleInfo>& info) override;
  void SelectRole(const JXRoleInfo&) override {}  // The Android SDK has no such report.
  void SubmitRole(const std::optional<JXRoleInfo>& info) override;
  void OpenWebUrl(const JXWebUrlInfo& info) override;
  void PerformFeature(const JXPerformFeatureInfo& info) override;
  std::optional<JXAppConfigBean> GetAppConfig() override;
  std::string WriteBytesToFile(const std::string& fileName, const base::Bytes& data) override;
  void ScreenshotNotify(const base::Bytes& data) override;
  void ShowExitDialog() override { Signal("showExitDialog"); }
  void ShowUserAgreementDialog() override { Signal("showUserAgreementDialog"); }
  void GetAgeAppropriateIcon() override;
  void ShowAgeAppropriateDialog() override { Signal("showAgeAppropriateDialog"); }
  void ShowAuthResultCheckDialog() override { Signal("showAuthResultCheckDialog"); }
  void PerformFeatureBBS() override { Signal("performFeatureBBS"); }
  void PerformFeatureVPlayer() override { Signal("performFeatureVPlayer"); }
  void ManageAccount() override { Signal("manageAccount"); }
  void OpenCustomerService() override { Signal("openCustomerService"); }
  void ShowRewardedAd(const std::map<std::string, std::string>& keyValuePairs) override;
  void ReportCustomEvent(const JXCustomEventInfo& info) override;
  void ShowGameHallHome() override { Signal("showGameHallHome"); }
  void ShowGameHallBanner() override { Signal("showGameHallBanner"); }
  void ShowGameHallBoard(const JXGameHallBoardInfo& info) override;
  bool SetSDKLanguage(const JXLocaleInfo& info) override;
  void StartAppReview(const JXAppReviewInfo& info) override;
  void GameInitStart() override { Signal("gameInitStart"); }
  void GameInitSuccess() override { Signal("gameInitSuccess"); }
  void GameSplashScreenStart() override { Signal("gameSplashScreenStart"); }
  void GameSplashScreenSuccess() override { Signal("gameSplashScreenSuccess"); }
  void GameHotfixStart() override { Signal("gameHotfixStart"); }
  void GameHotfixSuccess() override { Signal("gameHotfixSuccess"); }
  void GameServerPageSuccess() override { Signal("gameServerPageSuccess"); }
  void GameRolePageSuccess() override { Signal("gameRolePageSuccess"); }
  void RoleLogout(const JXRoleInfo& info) override;
  void CompleteTutorial(const JXRoleInfo& info) override;
  std::optional<JXUserInfo> GetUserInfo() override;
  void OpenVideoLive() override { Signal("openVideoLive"); }
  void CloseVideoLive() override { Signal("closeVideoLive"); }
  void OpenRadioLive() override { Signal("openRadioLive"); }
  void CloseRadioLive() override { Signal("closeRadioLive"); }
  std::string GetIntentExtra() override;

 private:
  /// Calls a method that takes one text and ignores it.
  void Signal(std::string_view method) const;

  template <class Record>
  void Send(std::string_view method, const Record& record) const;

  const OrvanEngine::JavaObject orvanActivity = OrvanEngine::CurrentActivity();
};

}  // namespace client::jxsdk
