#pragma once

#include "platform/engine/scene/script_component.h"
#include "sdk/publisher/jx_answers.h"

namespace client::jxsdk {

/// Receives the answers of the publisher's SDK, which are messages with a JSON text, and calls a
/// handler for each. A text that is not its record's reaches no handler, and is logged; the JSON
/// null reaches it without a record.
class JXSDKListener : public OrvanEngine::ScriptComponent {
 protected:
  virtual void OnInitSuccess() = 0;
  virtual void OnInitFail(const std::optional<JXFailBean>&) = 0;
  virtual void OnLoginSuccess(const std::optional<JXLoginBean>&) = 0;
  virtual void OnLoginCancel() = 0;
  virtual void OnLoginFail(const std::optional<JXFailBean>&) = 0;
  virtual void OnLogoutSuccess() = 0;
  virtual void OnLogoutFail(const std::optional<JXFailBean>&) = 0;
  virtual void OnChangeAccountSuccess(const std::optional<JXLoginBean>&) = 0;
  virtual void OnChangeAccountFail(const std::optional<JXFailBean>&) = 0;
  virtual void OnShareSuccess() = 0;
  virtual void OnShareFail(const std::optional<JXFailBean>&) = 0;
  virtual void OnShareCancel() = 0;
  virtual void OnPerformFeatureSuccess(const std::optional<JXPerformFeatureSuccessBean>&) = 0;
  virtual void OnPerformFeatureFail(const std::optional<JXPerformFeatureFailBean>&) = 0;
  virtual void OnExitConfirm() {}
  virtual void OnExitCancel() {}
  virtual void OnAuthResultCheckSuccess() {}
  virtual void OnAuthResultCheckFail(const std::optional<JXFailBean>&) {}
  virtual void OnAgeAppropriateIconSuccess(const std::optional<JXAgeAppropriateIconBean>&) {}
  virtual void OnAgeAppropriateIconFail(const std::optional<JXFailBean>&) {}
  virtual void OnRewardedAdSuccess() {}
  virtual void OnRewardedAdFail(const std::optional<JXFailBean>&) {}
  virtual void OnRewardedAdCancel() {}
  virtual void OnAppReviewSuccess() {}
  virtual void OnAppReviewFail(const std::optional<JXFailBean>&) {}
  virtual void OnLiveVideoOpenSuccess() {}
  virtual void OnLiveVideoOpenFail(const std::optional<JXFailBean>&) {}
  virtual void OnLiveVideoCloseSuccess() {}
  virtual void OnLiveVideoCloseFail(const std::optional<JXFailBean>&) {}
  virtual void OnLiveRadioOpenSuccess() {}
  virtual void OnLiveRadioOpenFail(const std::optional<JXFailBean>&) {}
  virtual void OnLiveRadioCloseSuccess() {}
  virtual void OnLiveRadioCloseFail(const std::optional<JXFailBean>&) {}
  virtual void OnLiveRadioVoiceChange(const std::optional<JXLiveRadioBean>&) {}
  virtual void OnLiveVideoVoiceChange(const std::optional<JXLiveVideoBean>&) {}

 private:
  SK_HANDLER void CallInitSuccess() { OnInitSuccess(); }
  SK_HANDLER void CallInitFail(const std::string& json);
  SK_HANDLER void CallLoginSuccess(const std::string& json);
  SK_HANDLER void CallLoginCancel() { OnLoginCancel(); }
  SK_HANDLER void CallLoginFail(const std::string& json);
  SK_HANDLER void CallLogoutSuccess() { OnLogoutSuccess(); }
  SK_HANDLER void CallLogoutFail(const std::string& json);
  SK_HANDLER void CallChangeAccountSuccess(const std::string& json);
  SK_HANDLER void CallChangeAccountFail(const std::string& json);
  SK_HANDLER void CallShareSuccess() { OnShareSuccess(); }
  SK_HANDLER void CallShareFail(const std::string& json);
  SK_HANDLER void CallShareCancel() { OnShareCancel(); }
  SK_HANDLER void CallPerformFeatureSuccess(const std::string& json);
  SK_HANDLER void CallPerformFeatureFail(const std::string& json);
  SK_HANDLER void CallExitConfirm() { OnExitConfirm(); }
  SK_HANDLER void CallExitCancel() { OnExitCancel(); }
  SK_HANDLER void CallAuthResultCheckSuccess() { OnAuthResultCheckSuccess(); }
  SK_HANDLER void CallAuthResultCheckFail(const std::string& json);
  SK_HANDLER void CallAgeAppropriateIconSuccess(const std::string& json);
  SK_HANDLER void CallAgeAppropriateIconFail(const std::string& json);
  SK_HANDLER void CallRewardedAdSuccess() { OnRewardedAdSuccess(); }
  SK_HANDLER void CallRewardedAdFail(const std::string& json);
  SK_HANDLER void CallRewardedAdCancel() { OnRewardedAdCancel(); }
  SK_HANDLER void CallAppReviewSuccess() { OnAppReviewSuccess(); }
  SK_HANDLER void CallAppReviewFail(const std::string& json);
  SK_HANDLER void CallLiveVideoOpenSuccess() { OnLiveVideoOpenSuccess(); }
  SK_HANDLER void CallLiveVideoOpenFail(const std::string& json);
  SK_HANDLER void CallLiveVideoCloseSuccess() { OnLiveVideoCloseSuccess(); }
  SK_HANDLER void CallLiveVideoCloseFail(const std::string& json);
  SK_HANDLER void CallLiveRadioOpenSuccess() { OnLiveRadioOpenSuccess(); }
  SK_HANDLER void CallLiveRadioOpenFail(const std::string& json);
  SK_HANDLER void CallLiveRadioCloseSuccess() { OnLiveRadioCloseSuccess(); }
  SK_HANDLER void CallLiveRadioCloseFail(const std::string& json);
  SK_HANDLER void CallLiveRadioVoiceChange(const std::string& json);
  SK_HANDLER void CallLiveVideoVoiceChange(const std::string& json);

  /// Hands the screen to the SDK as a PNG.
  SK_HANDLER void CallScreenshot();
};

}  // namespace client::jxsdk
