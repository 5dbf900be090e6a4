#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/routine.h"

namespace client {

/// The scripts' way into the SDK layer. Each operation goes on to the bridge of the callback
/// object, PlatformSDKController, and does nothing while there is none. Texts pass unread. The
/// answers reach the script table PlatformHandler later.
class PlatformState final : public HostObject {
 public:
  using Text = const std::string&;

  static const Ref<PlatformState> Instance;

  bool isOpenLog = true;                ///< The callback object's plain log lines.
  std::optional<std::string> debugUrl;  ///< What QVGetOpenDebugUrl last returned.

  // These two are the scripts' own.
  Ref<OrvanEngine::Coroutine> loginCoroutine;
  bool isQueryMyselfInfo = true;

  /// Of the last request for a rewarded video. Every answer to one hands it back.
  static inline int AdFuncID = 0;

  /// The game id chooses between the maker's SDK and the publisher's.
  void QVSDKInit(Text gameId);
  void QVSDKShowPrivacy();
  void QVSDKShowAgeAppropriateDialog();
  void QVSDKLogin();
  void QVSDKEnterGame(Text json);
  void QVSDKCreateRole(Text roleJson);       ///< Nothing for an empty text.
  void QVSDKUpdateRoleLevel(Text roleJson);  ///< Nothing for an empty text.
  void QVSDKGameLevel(Text level);
  void QVSDKUserCenterGame();
  void QVSDKLogOutGame();
  void QVSDKChangeAccount();
  void QVSDKEXitGame();
  void QVSDKShowJXWebDialog(Text json);
  void QVJoinGroup(Text qqGroupNumber, Text qqGroupKey);
  std::string QVGetOpenDebugUrl();
  void QVLoadRewardAd(Text SlotID, int funcId) { QVLoadRewardAdiOS(SlotID, funcId, "false"); }
  void QVShare(Text shareInfo);
  void ScreenShout();
  void QVSDKCloseAccount(Text json);

  /// The store's update can be asked for early, so this one makes the callback object if need be.
  void QVSDKTaptapUpdateGame(Text json);
  void QVSDKCheckPhone(Text json);
  void QVSDKValiCodePhone(Text json);
  void QVSDKBindPhone(Text phoneNum, Text phoneVali);

  SK_HOST_SECTION;

  void QVLoadRewardAdiOS(Text SlotID, int funcId, Text autoShow);
  void QVShowRewardVideoAd(int funcId);
  void QVSDKHideBar();

 private:
  PlatformState() = default;
};

}  // namespace client
