#pragma once

#include <string>

#include "platform/engine/scene/script_component.h"
#include "script-host/vm/lua_ref.h"
#include "sdk/maker/qv_platform_state.h"

namespace client {

/// The callback object: receives every answer of the SDKs and the device services as a message, and
/// hands it to a function of the script table PlatformHandler, as that was when it woke. It owns
/// the bridge that PlatformState forwards to.
///
/// The handlers bear the names that the Java side uses. Scripts may play an answer by calling one.
class PlatformSDKController final : public OrvanEngine::ScriptComponent {
 public:
  using Text = const std::string&;

  /// A second controller removes itself while this one lives.
  static inline Handle<PlatformSDKController> mSelf;
  /// `mSelf`, unless it is destroyed or is to be at the end of this frame: then the next controller
  /// made takes over.
  static Handle<PlatformSDKController> Live();
  SK_TRANSIENT Ref<QVPlatformState> SDKState;

  void set_IsSDK(bool value) { isSDK = value; }

  void Start() override { Tell("Start", ""); }

  /// Makes a new bridge, tells PlatformHandler.onQVSdkInit, and checks for a notch.
  void InitSdk();

  /// Written while PlatformState.isOpenLog is on.
  void log(Text tag) const;
  void log(Text tag, Text text) const { log(tag + " " + text); }

  void onZMSDKIsFullScreen(bool /*value*/) { CheckNotch(); }
  void OnLoginTimeOut() { Tell("OnLoginTimeOut", ""); }
  void OnADVedioFinish(int result);

  void onInitFinish(Text text);
  void onInitSuccess(Text text);
  void onInitFailed(Text text);
  void onLoginFinish(Text text);
  void onLoginSuccess(Text text);
  void onJXLoginSuccess(Text text);
  void onLoginFailed(Text text);
  void onLoginCancel(Text text);
  void onLogoutFinish(Text text);
  void onSwitchAccountFinish(Text text);
  void onCloseAccount(Text text);
  void onExitFinish(Text text);
  void onNewIntent(Text text);
  void onAgeAppropriateIconSuccess(Text text);
  void OnHasGetDevicedFinish(Text text);
  void OnHasGetDevicedModelFinish(Text text);
  void OnHasNotchInScreenFINISH(Text text);
  void WGGetHostByNameAsyncToOrvan(Text text);
  void OnGetShortUrlEvent(Text text);
  void onPlayAdFinish(Text text);
  void OnPlayAdFinish(Text text);
  void onRewardedVideoDidRewardSuccess(Text text);
  void onShareSuccess(Text text);
  void onShareFailed(Text text);
  void onUpdateGameFinish(Text text);
  void onCheckPhoneFinish(Text text);
  void onValiCodePhoneFinish(Text text);
  void onBindPhoneFinish(Text text);

  SK_HOST_SECTION;

  /// Gives the object a controller if it has none, starts that, and sends the device's answers
  /// there.
  static void StartOn(OrvanEngine::GameObject& object);

 protected:
  void Awake() override;
  void OnDestroy() override { luaPlatformHanderRef.Reset(); }

 private:
  SK_HANDLER void OnNewIntent(Text text);
  SK_HANDLER void onRewardedVideoDidClose(Text text);
  SK_HANDLER void OnShareImageFINISH(Text text);
  SK_HANDLER void onShareCancel(Text text);
  SK_HANDLER void onHideBar(Text text);
  SK_HANDLER void onRewardedVideoDidDownLoadAD();
  SK_HANDLER void OnRequestPermissionsResult(Text text);  ///< A request code, a comma and a result.
  SK_HANDLER void InitEvent() { log("InitEvent-----------------------------------"); }

  // The Java side sends these, and nothing follows from them.
  SK_HANDLER void RegistEvent() {}
  SK_HANDLER void DeleteEvent() {}

  template <class... Args>
  void Tell(std::string_view function, const Args&... args) const {
    luaPlatformHanderRef.CallStatic(function, args...);
  }
  void Note(std::string_view label, std::string_view caption, Text text) const;
  void Relay(std::string_view label, std::string_view caption, std::string_view function,
             Text text) const;
  void CheckNotch();

  LuaRef luaPlatformHanderRef;
  bool isSDK = false;
};

}  // namespace client
