#include "sdk/maker/qv_platform_state.h"

#include "resources/log/qv_debug.h"
#include "script-host/vm/lua_ref.h"
#include "sdk/publisher/jx_sdk_adaptor.h"
#include "sdk/sdk_log.h"

namespace client {
namespace {

using OrvanEngine::JavaObject;

/// Logs a failure as an error that starts with the caption.
void Guard(std::string_view caption, base::FunctionRef<void()> call) {
  try {
    call();
  } catch (const base::Error& error) {
    SdkLogError("{} is {}", caption, error.what());
  }
}

void GuardCall(std::string_view name, base::FunctionRef<void()> call) {
  Guard(fmt::format("{}-Exception", name), call);
}

/// Makes the call if the publisher's SDK is in use, and says whether it is.
bool ToPublisher(std::string_view name, base::FunctionRef<void()> call) {
  const bool in_use = QVPlatformState::is82SDK;
  if (in_use) GuardCall(name, call);
  return in_use;
}

}  // namespace

bool QVPlatformState::MakeJavaObject(Text tag) {
  try {
    if (!mAndroidObj) mAndroidObj = JavaObject::New("com.zmsdk.helper.OrvanPluginInterface");
  } catch (const base::Error& error) {
    log(tag, error.what());
  }
  return static_cast<bool>(mAndroidObj);
}

void QVPlatformState::Trace(Text tag, Text msg) {
  if (mAndroidObj) log(tag, msg);
}

template <class... Args>
void QVPlatformState::Call(std::string_view method, const Args&... args) {
  if (mAndroidObj) GuardCall(method, [&] { mAndroidObj.Call(method, args...); });
}

void QVPlatformState::MakeAndCall(Text tag, std::string_view method, Text argument) {
  if (!MakeJavaObject(tag)) return;
  log(tag, "");
  try {
    mAndroidObj.Call(method, argument);
  } catch (const base::Error& error) {
    log(tag, error.what());
  }
}

void QVPlatformState::log(Text tag, Text msg) { QVDebug::Log(tag + ":" + msg); }

// Either SDK

void QVPlatformState::ZMSDKInit(Text objName, Text ext) {
  const std::string publisher_id = JXSDKAdaptor::GameId82();
  is82SDK = !publisher_id.empty() && ext.find(publisher_id) != std::string::npos;
  if (ToPublisher("ZMSDKInit", [&] { JXSDKAdaptor::ZMSDKInit(objName, ext); })) return;
  if (MakeJavaObject("init")) Call("ZMSDKInit", objName, ext);
}

void QVPlatformState::ZMSDKLogin(Text objName, Text ext) {
  if (ToPublisher("ZMSDKLogin", [&] { JXSDKAdaptor::ZMSDKLogin(ext); })) return;
  Call("ZMSDKLogin", objName, ext);
}

void QVPlatformState::SDKCreateRole(Text json) {
  if (ToPublisher("ZMSDKCreateRole", [&] { JXSDKAdaptor::ZMSDKCreateRole(json); })) return;
  Call("ZMSDKCreateRole", json);
}

void QVPlatformState::SDKEnterGame(Text json) {
  if (ToPublisher("ZMSDKEnterGame", [&] { JXSDKAdaptor::ZMSDKEnterGame(json); })) return;
  Trace("enterGame", "json is " + json);
  Call("ZMSDKEnterGame", json);
}

void QVPlatformState::ZMSDKUpdateRoleLevel(Text json) {
  if (ToPublisher("ZMSDKUpdateLevel", [&] { JXSDKAdaptor::ZMSDKUpdateLevel(json); })) return;
  Trace("roleLevelUp", "json is " + json);
  Call("ZMSDKUpdateLevel", json);
}

void QVPlatformState::ZMSDKLogout(Text objName, Text ext) {
  if (ToPublisher("ZMSDKLogout", [&] { JXSDKAdaptor::ZMSDKLogout(objName, ext); })) return;
  Trace("logout", "ext is " + ext);
  Call("ZMSDKLogout", objName, ext);
}

void QVPlatformState::ZMSDKExit(Text objName) {
  if (ToPublisher("ZMSDKExit", [&] { JXSDKAdaptor::ZMSDKExit(objName); })) return;
  Trace("exit", "");
  Call("ZMSDKExit", objName);
}

// The publisher's SDK

void QVPlatformState::ZMSDKShowPrivacy() {
  ToPublisher("ZMSDKShowPrivacy", &JXSDKAdaptor::ZMSDKShowPrivacy);
}

void QVPlatformState::ZMSDKShowAgeAppropriateDialog() {
  ToPublisher("ZMSDKShowAgeAppropriateDialog", &JXSDKAdaptor::ZMSDKShowAgeAppropriateDialog);
}

void QVPlatformState::ZMSDKChangeAccount(Text objName) {
  ToPublisher("ZMSDKChangeAccount", [&] { JXSDKAdaptor::ZMSDKChangeAccount(objName); });
}

void QVPlatformState::ZMSDKShowJXWebDialog(Text json) {
  ToPublisher("ZMSDKShowJXWebDialog", [&] { JXSDKAdaptor::ZMSDKShowJXWebDialog(json); });
}

// The maker's SDK

void QVPlatformState::SDKGameLevel(Text level) { Call("ZMSDKGameLevel", level); }

void QVPlatformState::onBindAccount(Text /*objName*/, Text ext) {
  SdkLogMessage("onBindAccount");
  Call("onBindAccount", ext);
  Trace("login", "ext is " + ext);
}

void QVPlatformState::onOpenUrl(Text url, Text ext) {
  SdkLogMessage("onOpenUrl: {}", url);
  Trace("onOpenUrl", "url is: " + url + " ext: " + ext);
  Call("onOpenUrl", url, ext);
}

void QVPlatformState::ZMSDKUserCenter(Text ext) {
  Trace("userCenter", "ext is " + ext);
  Call("ZMSDKUserCenter", ext);
}

void QVPlatformState::ZMSDKEnterBBS(Text ext) {
  Trace("enterBBS", "ext is " + ext);
  Call("ZMSDKEnterBBS", ext);
}

void QVPlatformState::QVShare(Text objName, Text shareInfo) {
  Trace("QVShare", "shareInfo: " + shareInfo);
  Call("ZMSDKGetShareImage", objName, shareInfo);
}

void QVPlatformState::ZMSDKHasNotchInScreen(Text objName) {
  Trace("ZMSDKHasNotchInScreen", "objName: " + objName);
  Call("ZMSDKHasNotchInScreen", objName);
}

void QVPlatformState::SDKShare(Text objectName, Text shareInfoJson) {
  if (!mAndroidObj) return;
  GuardCall("SDKShare", [&] { mAndroidObj.Call("sdkShare", objectName, shareInfoJson); });
}

void QVPlatformState::SDKService(Text objectName, Text serviceInfo) {
  if (!mAndroidObj) return;
  GuardCall("SDKService", [&] { mAndroidObj.Call("sdkService", objectName, serviceInfo); });
}

void QVPlatformState::ZMSDKGetDeviceId(Text objName) {
  MakeAndCall("ZMSDKGetDeviceId", "ZMSDKGetDeviceId", objName);
}

void QVPlatformState::ZMSDKGetDeviceModel(Text objName) {
  MakeAndCall("ZMSDKGetDeviceModel", "ZMSDKGetDeviceModel", objName);
}

void QVPlatformState::QVJoinGroup(Text /*qqGroupNumber*/, Text qqGroupKey) {
  MakeAndCall("QVJoinGroup", "ZMSDKJoinQQGroup", qqGroupKey);
}

std::string QVPlatformState::GetOpenUrl() {
  std::string url;
  if (!MakeJavaObject("init")) return url;
  log("GetOpenUrl", "");
  Guard("GetOpenUrl", [&] { url = mAndroidObj.Call<std::string>("getUriData"); });
  return url;
}

void QVPlatformState::QVSDKCloseAccount(Text json) {
  Trace("QVSDKCloseAccount", "json:" + json);
  Call("ZMSDKCloseAccount", json);
}

void QVPlatformState::QVLoadRewardAd(Text objName, Text slotId, Text /*autoShow*/) {
  if (!mAndroidObj) return;
  log("ZMSDKPlayVideo", "");
  Guard("QVLoadRewardAd", [&] { mAndroidObj.Call("ZMSDKPlayVideo", objName, slotId); });
}

void QVPlatformState::QVSDKTaptapUpdateGame(Text objName, Text json) {
  Trace("ZMSDKUpdateGame", "json:" + json);
  Call("ZMSDKUpdateGame", objName, json);
}

void QVPlatformState::QVSDKCheckPhone(Text objName, Text json) {
  Trace("ZMSDKCheckPhone", "json:" + json);
  Call("ZMSDKCheckPhone", objName, json);
}

void QVPlatformState::QVSDKValiCodePhone(Text objName, Text json) {
  Trace("ZMSDKValiCodePhone", "json:" + json);
  Call("ZMSDKValiCodePhone", objName, json);
}

void QVPlatformState::QVSDKBindPhone(Text objName, Text json, Text json1) {
  Trace("ZMSDKBindPhone", "json:" + json);
  Call("ZMSDKBindPhone", objName, json, json1);
}

void QVPlatformState::QVSDKHideBar(Text objName) {
  Trace("ZMSDKHideBar", "json:");
  Call("ZMSDKHideBar", objName);
}

void QVPlatformState::EventNodeCollection(Text eventId, Text eventPid, Text eventDesc, Text gameId,
                                          Text serverId, Text userId, Text roleId, Text roleLv,
                                          Text extJson) {
  try {
    if (!mAndroidEventObj) mAndroidEventObj = JavaObject::New("com.qv.event.Event");
    mAndroidEventObj.Call("eventNodeCollection", eventId, eventPid, eventDesc, gameId, serverId,
                          userId, roleId, roleLv, extJson);
  } catch (const base::Error& error) {
    log("eventNodeCollection", error.what());
    if (!mAndroidEventObj) SdkLogMessage("======eventNodeCollection is null ============");
  }
}

void QVPlatformState::QVHandleOpenQQBlock(bool isStartQQ) {
  LuaRef::Global("PlatformHandler").CallStatic("QVHandleOpenQQBlock", isStartQQ);
}

}  // namespace client
