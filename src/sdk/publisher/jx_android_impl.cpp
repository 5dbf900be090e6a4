#include "sdk/publisher/jx_android_impl.h"

#include "base/immortal.h"
#include "sdk/json/backend/record.h"
#include "sdk/publisher/jx_sdk_listener.h"
#include "sdk/sdk_log.h"

namespace client::jxsdk {
namespace {

template <class Call>
auto OrEmpty(Call call) {
  try {
    return call();
  } catch (const base::Error& error) {
    fmt::print("{}\n", error.what());
    return decltype(call())();
  }
}

}  // namespace

JXAndroidImpl& JXAndroidImpl::GetInstance() { return base::Immortal<JXAndroidImpl>(); }

void JXAndroidImpl::Signal(std::string_view method) const {
  OrEmpty([&] { orvanActivity.Call(method, ""); });
}

template <class Record>
void JXAndroidImpl::Send(std::string_view method, const Record& record) const {
  OrEmpty([&] { orvanActivity.Call(method, IndentedJson(ToJson(record))); });
}

JXSDKType JXAndroidImpl::GetSDKType() {
  const auto type = static_cast<JXSDKType>(
      OrEmpty([&] { return orvanActivity.Call<std::int32_t>("getSDKType"); }));
  const bool is_known = type == JXSDKType::SDK_TYPE_CHINA || type == JXSDKType::SDK_TYPE_OVERSEAS;
  return is_known ? type : JXSDKType::SDK_TYPE_UNKNOWN;
}

void JXAndroidImpl::SetListener(Handle<JXSDKListener> listener) {
  if (!listener) return SdkLogError("set JXSDKListener error, listener is null");
  SdkLogMessage("gameObject is {}", listener->get_name());
  if (!orvanActivity) return SdkLogError("setListener error, current activity is null");
  orvanActivity.Call("setGameObjectName", listener->get_name());
}

void JXAndroidImpl::Init(const JXInitInfo& info) { Send("init", info); }

void JXAndroidImpl::Share(const std::optional<JXShareInfo>& info) {
  if (!info) return SdkLogError("调用分享失败，分享信息为空");
  Send("share", info);
}

void JXAndroidImpl::CreateRole(const std::optional<JXRoleInfo>& info) {
  if (!info) return SdkLogError("调用创建角色失败，角色信息为空");
  Send("createRole", info);
}

void JXAndroidImpl::UpgradeRole(const std::optional<JXRoleInfo>& info) {
  if (!info) return SdkLogError("调用升级角色失败，角色信息为空");
  Send("upgradeRole", info);
}

void JXAndroidImpl::SubmitRole(const std::optional<JXRoleInfo>& info) {
  if (!info) return SdkLogError("调用角色进服失败，角色信息为空");
  Send("submitRole", info);
}

void JXAndroidImpl::OpenWebUrl(const JXWebUrlInfo& info) {
  if (info.url.value_or("").empty()) return SdkLogError("调用打开链接失败，链接为空");
  Send("openWebUrl", info);
}

void JXAndroidImpl::PerformFeature(const JXPerformFeatureInfo& info) {
  Send("performFeature", info);
}

void JXAndroidImpl::ReportCustomEvent(const JXCustomEventInfo& info) {
  Send("reportCustomEvent", info);
}

void JXAndroidImpl::ShowGameHallBoard(const JXGameHallBoardInfo& info) {
  Send("showGameHallBoard", info);
}

void JXAndroidImpl::StartAppReview(const JXAppReviewInfo& info) { Send("startAppReview", info); }

void JXAndroidImpl::RoleLogout(const JXRoleInfo& info) { Send("roleLogout", info); }

void JXAndroidImpl::CompleteTutorial(const JXRoleInfo& info) { Send("completeTutorial", info); }

void JXAndroidImpl::ShowRewardedAd(const std::map<std::string, std::string>& keyValuePairs) {
  Send("showRewardedAd", keyValuePairs);
}

void JXAndroidImpl::ScreenshotNotify(const base::Bytes& data) {
  OrEmpty([&] { orvanActivity.Call("screenshotNotify", data); });
}

void JXAndroidImpl::GetAgeAppropriateIcon() {
  OrEmpty([&] { orvanActivity.Call("getAgeAppropriateIcon"); });
}

std::optional<JXAppConfigBean> JXAndroidImpl::GetAppConfig() {
  return OrEmpty(
      [&] { return ReadRecord<JXAppConfigBean>(orvanActivity.Call<std::string>("getAppConfig")); });
}

std::string JXAndroidImpl::WriteBytesToFile(const std::string& fileName, const base::Bytes& data) {
  return OrEmpty(
      [&] { return orvanActivity.Call<std::string>("writeBytesToFile", fileName, data); });
}

bool JXAndroidImpl::SetSDKLanguage(const JXLocaleInfo& info) {
  return OrEmpty(
      [&] { return orvanActivity.Call<bool>("setSDKLanguage", IndentedJson(ToJson(info))); });
}

std::optional<JXUserInfo> JXAndroidImpl::GetUserInfo() {
  const auto text = orvanActivity.Call<std::string>("getUserInfo");
  return text.empty() ? std::nullopt : ReadRecord<JXUserInfo>(text);
}

std::string JXAndroidImpl::GetIntentExtra() {
  return OrEmpty([&] { return orvanActivity.Call<std::string>("getIntentExtra"); });
}

}  // namespace client::jxsdk
