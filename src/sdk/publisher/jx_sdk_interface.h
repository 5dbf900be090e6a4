#pragma once

#include <map>

#include "base/bytes.h"
#include "base/handle.h"
#include "sdk/publisher/jx_answers.h"

namespace client::jxsdk {

class JXSDKListener;

/// The operations of the publisher's account SDK. Most answer later, to the listener.
///
/// A failure is printed to standard output, and gives the empty result. Only SetListener and
/// GetUserInfo throw.
class JXSDKInterface {
 public:
  virtual ~JXSDKInterface() = default;

  virtual JXSDKType GetSDKType() = 0;
  virtual void SetListener(Handle<JXSDKListener> listener) = 0;
  virtual void Init(const JXInitInfo& info) = 0;
  virtual void Login() = 0;
  virtual void ChangeAccount() = 0;
  virtual void Logout() = 0;
  virtual void Share(const std::optional<JXShareInfo>& info) = 0;
  virtual void CreateRole(const std::optional<JXRoleInfo>& info) = 0;
  virtual void UpgradeRole(const std::optional<JXRoleInfo>& info) = 0;
  virtual void SelectRole(const JXRoleInfo& info) = 0;
  virtual void SubmitRole(const std::optional<JXRoleInfo>& info) = 0;
  virtual void OpenWebUrl(const JXWebUrlInfo& info) = 0;
  virtual void PerformFeature(const JXPerformFeatureInfo& info) = 0;
  virtual std::optional<JXAppConfigBean> GetAppConfig() = 0;
  virtual std::string WriteBytesToFile(const std::string& fileName, const base::Bytes& data) = 0;
  virtual void ScreenshotNotify(const base::Bytes& data) = 0;
  virtual void ShowExitDialog() = 0;
  virtual void ShowUserAgreementDialog() = 0;
  virtual void GetAgeAppropriateIcon() = 0;
  virtual void ShowAgeAppropriateDialog() = 0;
  virtual void ShowAuthResultCheckDialog() = 0;
  virtual void PerformFeatureBBS() = 0;
  virtual void PerformFeatureVPlayer() = 0;
  virtual void ManageAccount() = 0;
  virtual void OpenCustomerService() = 0;
  virtual void ShowRewardedAd(const std::map<std::string, std::string>& keyValuePairs) = 0;
  virtual void ReportCustomEvent(const JXCustomEventInfo& info) = 0;
  virtual void ShowGameHallHome() = 0;
  virtual void ShowGameHallBanner() = 0;
  virtual void ShowGameHallBoard(const JXGameHallBoardInfo& info) = 0;
  virtual bool SetSDKLanguage(const JXLocaleInfo& info) = 0;
  virtual void StartAppReview(const JXAppReviewInfo& info) = 0;
  virtual void GameInitStart() = 0;
  virtual void GameInitSuccess() = 0;
  virtual void GameSplashScreenStart() = 0;
  virtual void GameSplashScreenSuccess() = 0;
  virtual void GameHotfixStart() = 0;
  virtual void GameHotfixSuccess() = 0;
  virtual void GameServerPageSuccess() = 0;
  virtual void GameRolePageSuccess() = 0;
  virtual void RoleLogout(const JXRoleInfo& info) = 0;
  virtual void CompleteTutorial(const JXRoleInfo& info) = 0;
  virtual std::optional<JXUserInfo> GetUserInfo() = 0;
  virtual void OpenVideoLive() = 0;
  virtual void CloseVideoLive() = 0;
  virtual void OpenRadioLive() = 0;
  virtual void CloseRadioLive() = 0;
  virtual std::string GetIntentExtra() = 0;
};

}  // namespace client::jxsdk
