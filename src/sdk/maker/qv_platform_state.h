#pragma once

#include "base/host_object.h"
#include "platform/android/java_bridge.h"
#include "sdk/maker/i_platform_state.h"

namespace client {

/// The SDK layer on Android: calls the maker's SDK or, where the publisher's is in use and has the
/// operation, that one. Every failure is logged, and none reaches the caller.
///
/// The maker's Java object is made by ZMSDKInit, the two device queries, QVJoinGroup and
/// GetOpenUrl. Until then the other operations do nothing.
class QVPlatformState final : public HostObject, public IPlatformState {
 public:
  /// The publisher's SDK is in use. Each ZMSDKInit decides it anew, for all bridges.
  static inline bool is82SDK = false;

  /// Chooses the publisher's SDK when `ext` contains the publisher's id for the game.
  void ZMSDKInit(Text objName, Text ext) override;
  void ZMSDKLogin(Text objName, Text ext) override;
  void SDKCreateRole(Text json) override;
  void SDKEnterGame(Text json) override;
  void ZMSDKUpdateRoleLevel(Text json);
  void ZMSDKLogout(Text objName, Text ext) override;
  void ZMSDKExit(Text objName) override;

  // The publisher's SDK only.
  void ZMSDKShowPrivacy();
  void ZMSDKShowAgeAppropriateDialog();
  void ZMSDKChangeAccount(Text objName);
  void ZMSDKShowJXWebDialog(Text json);

  // The maker's SDK only.
  void SDKGameLevel(Text level);
  void onBindAccount(Text objName, Text ext) override;
  void onOpenUrl(Text url, Text ext) override;
  void ZMSDKUserCenter(Text ext) override;
  void ZMSDKEnterBBS(Text ext) override;
  void QVShare(Text objName, Text shareInfo) override;
  void ZMSDKHasNotchInScreen(Text objName) override;
  void SDKShare(Text objectName, Text shareInfoJson);
  void SDKService(Text objectName, Text serviceInfo);
  void ZMSDKGetDeviceId(Text objName) override;
  void ZMSDKGetDeviceModel(Text objName);
  void QVJoinGroup(Text qqGroupNumber, Text qqGroupKey);
  std::string GetOpenUrl();  ///< The link that the app was opened by; empty on failure.
  void QVSDKCloseAccount(Text json);
  void QVLoadRewardAd(Text objName, Text slotId, Text autoShow);
  void QVSDKTaptapUpdateGame(Text objName, Text json);
  void QVSDKCheckPhone(Text objName, Text json);
  void QVSDKValiCodePhone(Text objName, Text json);
  void QVSDKBindPhone(Text objName, Text json, Text json1);
  void QVSDKHideBar(Text objName);

  // Scripts call these on every platform, but only others have anything to do for them.
  void registerKeyBoardListenerIos() override {}
  void removeKeyBoardListenerIos() override {}
  void setMessageObjName(Text /*objName*/) override {}
  void ScreenShout() {}
  void QVShowRewardVideoAd(Text /*objName*/) {}
  void iOSEventNodeCollection(Text /*paramInfo*/) {}

  void EventNodeCollection(Text eventId, Text eventPid, Text eventDesc, Text gameId, Text serverId,
                           Text userId, Text roleId, Text roleLv, Text extJson);

  /// Tells PlatformHandler.QVHandleOpenQQBlock.
  static void QVHandleOpenQQBlock(bool isStartQQ);

  void log(Text tag, Text msg) override;

 private:
  /// Whether the maker's object is there now. A failure is logged under the tag.
  bool MakeJavaObject(Text tag);

  /// A debug line that goes with a call of the maker's object.
  void Trace(Text tag, Text msg);

  /// Calls the maker's object, if it is there.
  template <class... Args>
  void Call(std::string_view method, const Args&... args);

  /// Makes the object if need be, and logs failures as debug lines.
  void MakeAndCall(Text tag, std::string_view method, Text argument);

  OrvanEngine::JavaObject mAndroidObj;
  OrvanEngine::JavaObject mAndroidEventObj;
};

}  // namespace client
