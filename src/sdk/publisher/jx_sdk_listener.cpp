#include "sdk/publisher/jx_sdk_listener.h"

#include "platform/engine/render/screen.h"
#include "platform/engine/render/texture_2d.h"
#include "sdk/json/backend/record.h"
#include "sdk/publisher/jx_android_impl.h"

namespace client::jxsdk {
namespace {

using namespace OrvanEngine;

std::optional<JXFailBean> JsonToErrorInfo(const std::string& json) {
  return ReadRecord<JXFailBean>(json);
}

}  // namespace

void JXSDKListener::CallInitFail(const std::string& json) { OnInitFail(JsonToErrorInfo(json)); }

void JXSDKListener::CallLoginSuccess(const std::string& json) {
  OnLoginSuccess(ReadRecord<JXLoginBean>(json));
}

void JXSDKListener::CallLoginFail(const std::string& json) { OnLoginFail(JsonToErrorInfo(json)); }

void JXSDKListener::CallLogoutFail(const std::string& json) { OnLogoutFail(JsonToErrorInfo(json)); }

void JXSDKListener::CallChangeAccountSuccess(const std::string& json) {
  OnChangeAccountSuccess(ReadRecord<JXLoginBean>(json));
}

void JXSDKListener::CallChangeAccountFail(const std::string& json) {
  OnChangeAccountFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallShareFail(const std::string& json) { OnShareFail(JsonToErrorInfo(json)); }

void JXSDKListener::CallPerformFeatureSuccess(const std::string& json) {
  OnPerformFeatureSuccess(ReadRecord<JXPerformFeatureSuccessBean>(json));
}

void JXSDKListener::CallPerformFeatureFail(const std::string& json) {
  OnPerformFeatureFail(ReadRecord<JXPerformFeatureFailBean>(json));
}

void JXSDKListener::CallAuthResultCheckFail(const std::string& json) {
  OnAuthResultCheckFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallAgeAppropriateIconSuccess(const std::string& json) {
  OnAgeAppropriateIconSuccess(ReadRecord<JXAgeAppropriateIconBean>(json));
}

void JXSDKListener::CallAgeAppropriateIconFail(const std::string& json) {
  OnAgeAppropriateIconFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallRewardedAdFail(const std::string& json) {
  OnRewardedAdFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallAppReviewFail(const std::string& json) {
  OnAppReviewFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallLiveVideoOpenFail(const std::string& json) {
  OnLiveVideoOpenFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallLiveVideoCloseFail(const std::string& json) {
  OnLiveVideoCloseFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallLiveRadioOpenFail(const std::string& json) {
  OnLiveRadioOpenFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallLiveRadioCloseFail(const std::string& json) {
  OnLiveRadioCloseFail(JsonToErrorInfo(json));
}

void JXSDKListener::CallLiveRadioVoiceChange(const std::string& json) {
  OnLiveRadioVoiceChange(ReadRecord<JXLiveRadioBean>(json));
}

void JXSDKListener::CallLiveVideoVoiceChange(const std::string& json) {
  OnLiveVideoVoiceChange(ReadRecord<JXLiveVideoBean>(json));
}

void JXSDKListener::CallScreenshot() {
  const int width = Screen::get_width();
  const int height = Screen::get_height();
  const Ref<Texture2D> picture = Texture2D::New(width, height, TextureFormat::RGB24, false);
  picture->ReadPixels(Rect(0, 0, width, height), 0, 0);
  JXAndroidImpl::GetInstance().ScreenshotNotify(picture->EncodeToPNG());
}

}  // namespace client::jxsdk
