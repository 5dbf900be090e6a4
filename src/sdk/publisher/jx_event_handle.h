#pragma once

#include "sdk/publisher/jx_sdk_listener.h"

namespace client::jxsdk {

/// The client's listener. It logs every answer, and passes the login, the account switch and the
/// age icon on to the SDK callback object.
///
/// Each login answer yields exactly one "onLoginFinish": at once or, with a token-check address,
/// when that service has answered. Whatever goes wrong gives a result with the code 0.
class JXEventHandle final : public JXSDKListener {
 public:
  /// The callback object's name.
  static inline std::string SendGameObjectName;

  /// The token-check service; until it is set, the setting "publisher.tokenUrl".
  static std::string get_jz_token_url();
  static void set_jz_token_url(const std::string& url) { token_url_ = url; }

  /// Does nothing when there is no callback object.
  static void sendMessage(const std::string& methodName, const std::string& value);

 protected:
  void Start() override;

  void OnInitSuccess() override;
  void OnInitFail(const std::optional<JXFailBean>& bean) override;
  void OnLoginSuccess(const std::optional<JXLoginBean>& bean) override;
  void OnLoginCancel() override;
  void OnLoginFail(const std::optional<JXFailBean>& bean) override;
  void OnLogoutSuccess() override;
  void OnLogoutFail(const std::optional<JXFailBean>& bean) override;
  void OnChangeAccountSuccess(const std::optional<JXLoginBean>& bean) override;
  void OnChangeAccountFail(const std::optional<JXFailBean>& bean) override;
  void OnShareSuccess() override;
  void OnShareFail(const std::optional<JXFailBean>& bean) override;
  void OnShareCancel() override;
  void OnPerformFeatureSuccess(const std::optional<JXPerformFeatureSuccessBean>& bean) override;
  void OnPerformFeatureFail(const std::optional<JXPerformFeatureFailBean>& bean) override;
  void OnExitConfirm() override;
  void OnExitCancel() override;
  void OnAuthResultCheckSuccess() override;
  void OnAuthResultCheckFail(const std::optional<JXFailBean>& bean) override;
  void OnAgeAppropriateIconSuccess(const std::optional<JXAgeAppropriateIconBean>& bean) override;
  void OnAgeAppropriateIconFail(const std::optional<JXFailBean>& bean) override;
  void OnRewardedAdSuccess() override;
  void OnRewardedAdFail(const std::optional<JXFailBean>& bean) override;
  void OnRewardedAdCancel() override;
  void OnAppReviewSuccess() override;
  void OnAppReviewFail(const std::optional<JXFailBean>& bean) override;
  void OnLiveVideoOpenSuccess() override;
  void OnLiveVideoOpenFail(const std::optional<JXFailBean>& bean) override;
  void OnLiveVideoCloseSuccess() override;
  void OnLiveVideoCloseFail(const std::optional<JXFailBean>& bean) override;
  void OnLiveRadioOpenSuccess() override;
  void OnLiveRadioOpenFail(const std::optional<JXFailBean>& bean) override;
  void OnLiveRadioCloseSuccess() override;
  void OnLiveRadioCloseFail(const std::optional<JXFailBean>& bean) override;
  void OnLiveRadioVoiceChange(const std::optional<JXLiveRadioBean>& bean) override;
  void OnLiveVideoVoiceChange(const std::optional<JXLiveVideoBean>& bean) override;

 private:
  void ReportLogin(const std::string& token);
  static OrvanEngine::Routine GetUserId(std::string jz_token_url, std::string token);

  static inline Text token_url_;
};

}  // namespace client::jxsdk
