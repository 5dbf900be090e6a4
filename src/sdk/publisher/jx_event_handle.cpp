#include "sdk/publisher/jx_event_handle.h"

#include "platform/engine/scene/application.h"
#include "sdk/json/backend/record.h"
#include "sdk/publisher/jx_sdk.h"
#include "sdk/sdk_log.h"

namespace client::jxsdk {
namespace {

using namespace OrvanEngine;

void Note(std::string_view event) { SdkLogMessage("Orvan 收到原生回调：{}", event); }

template <class Record>
void Note(std::string_view event, const std::optional<Record>& bean) {
  Json json = ToJson(bean);
  MaskSecrets(json);
  Note(fmt::format("{}，{}", event, IndentedJson(json)));
}

}  // namespace

void JXEventHandle::sendMessage(const std::string& methodName, const std::string& value) {
  if (const Handle<GameObject> receiver = GameObject::Find(SendGameObjectName)) {
    receiver->SendMessage(methodName, value);
  }
}

void JXEventHandle::Start() { JXSDK::SetListener(this); }

void JXEventHandle::OnInitSuccess() {
  Note("初始化成功");
  SdkLogMessage("初始化广告SDK");
  if (const Handle<GameObject> ads = GameObject::Find("ADPlatform")) ads->SendMessage("InitSDK");
}

void JXEventHandle::OnInitFail(const std::optional<JXFailBean>& bean) { Note("初始化失败", bean); }

void JXEventHandle::OnLoginSuccess(const std::optional<JXLoginBean>& bean) {
  Note("登录成功", bean);
  ReportLogin(bean ? bean->token.value_or("") : "");
}

void JXEventHandle::OnLoginCancel() { Note("登录取消"); }

void JXEventHandle::OnLoginFail(const std::optional<JXFailBean>& bean) { Note("登录失败", bean); }

void JXEventHandle::OnLogoutSuccess() { Note("注销账号成功"); }

void JXEventHandle::OnLogoutFail(const std::optional<JXFailBean>& bean) {
  Note("注销账号失败", bean);
}

void JXEventHandle::OnChangeAccountSuccess(const std::optional<JXLoginBean>& bean) {
  Note("切换账号成功", bean);
  sendMessage("onSwitchAccountFinish", R"({"code":1})");
}

void JXEventHandle::OnChangeAccountFail(const std::optional<JXFailBean>& bean) {
  Note("切换账号失败", bean);
}

void JXEventHandle::OnShareSuccess() { Note("分享成功"); }

void JXEventHandle::OnShareFail(const std::optional<JXFailBean>& bean) { Note("分享失败", bean); }

void JXEventHandle::OnShareCancel() { Note("取消分享"); }

void JXEventHandle::OnPerformFeatureSuccess(
    const std::optional<JXPerformFeatureSuccessBean>& bean) {
  Note("调用扩展方法成功", bean);
}

void JXEventHandle::OnPerformFeatureFail(const std::optional<JXPerformFeatureFailBean>& bean) {
  Note("调用扩展方法失败", bean);
}

void JXEventHandle::OnExitConfirm() {
  Note("确认退出游戏");
  Application::Quit();
}

void JXEventHandle::OnExitCancel() { Note("取消退出游戏"); }

void JXEventHandle::OnAuthResultCheckSuccess() { Note("无需踢下线"); }

void JXEventHandle::OnAuthResultCheckFail(const std::optional<JXFailBean>& bean) {
  Note("需要踢下线", bean);
}

void JXEventHandle::OnAgeAppropriateIconSuccess(
    const std::optional<JXAgeAppropriateIconBean>& bean) {
  Note("获取适龄图标成功", bean);
  if (bean) sendMessage("onAgeAppropriateIconSuccess", bean->iconUrl.value_or(""));
}

void JXEventHandle::OnAgeAppropriateIconFail(const std::optional<JXFailBean>& bean) {
  Note("获取适龄图标失败", bean);
}

void JXEventHandle::OnRewardedAdSuccess() { Note("观看激励广告成功"); }

void JXEventHandle::OnRewardedAdFail(const std::optional<JXFailBean>& bean) {
  Note("观看激励广告失败", bean);
}

void JXEventHandle::OnRewardedAdCancel() { Note("取消观看激励广告"); }

void JXEventHandle::OnAppReviewSuccess() { Note("应用内评价成功"); }

void JXEventHandle::OnAppReviewFail(const std::optional<JXFailBean>& bean) {
  Note("应用内评价失败", bean);
}

void JXEventHandle::OnLiveVideoOpenSuccess() { Note("打开直播成功"); }

void JXEventHandle::OnLiveVideoOpenFail(const std::optional<JXFailBean>& bean) {
  Note("打开直播失败", bean);
}

void JXEventHandle::OnLiveVideoCloseSuccess() { Note("关闭直播成功"); }

void JXEventHandle::OnLiveVideoCloseFail(const std::optional<JXFailBean>& bean) {
  Note("关闭直播失败", bean);
}

void JXEventHandle::OnLiveRadioOpenSuccess() { Note("打开电台成功"); }

void JXEventHandle::OnLiveRadioOpenFail(const std::optional<JXFailBean>& bean) {
  Note("打开电台失败", bean);
}

void JXEventHandle::OnLiveRadioCloseSuccess() { Note("关闭电台成功"); }

void JXEventHandle::OnLiveRadioCloseFail(const std::optional<JXFailBean>& bean) {
  Note("关闭电台失败", bean);
}

void JXEventHandle::OnLiveRadioVoiceChange(const std::optional<JXLiveRadioBean>& bean) {
  Note("电台声音发生变化了", bean);
}

void JXEventHandle::OnLiveVideoVoiceChange(const std::optional<JXLiveVideoBean>& bean) {
  Note("直播声音发生变化了", bean);
}

}  // namespace client::jxsdk
