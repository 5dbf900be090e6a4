#pragma once

#include <optional>
#include <string>

#include "base/any.h"
#include "base/types/annotations.h"

namespace client {

/// The client of the maker's invite and share services. Each call sends one signed POST, on the
/// application driver, and returns. A body that is not empty goes to the script function named.
class SK_STATIC LuaShareRecordInfo {
 public:
  using Text = const std::string&;

  /// Whether the test services are used; at first, the script field Client.isTestOfShareURL.
  static bool get_isTest();
  static void set_isTest(bool test) { isTest = test; }

  /// Calls PlatformHandler.GetRandomUUID at once.
  static void RandomUUID();

  /// PlatformHandler.HandleRecordUserLoginTimeBlock
  static void RecordUserLoginTimeForInvite(Text account, Text appId, Text gameId, Text accountType,
                                           int roleId, Text phoneNum, Text gatewayId);
  /// Address_panel.HandlAddressBindedBlock. `data` is JSON.
  static void CheckAddressBindedPhoneList(Text appId, Text gameId, Text account, Text data);
  /// AddressListCellCtrl.HandleInviteAddressBlock
  static void RecordInviteRequst(Text account, Text appId, Text gameId, Text gatewayId, int roleId,
                                 Text invitedNum);
  /// Address_panel.HandleCheckHadInvitedUserListBlock
  static void CheckHadInvitedUserList(Text account, Text appId, Text gameId, int roleId);
  /// PlatformHandler.HandleRecordInfoBlock
  static void BeforeShareRecordInfoAction(Text uniqulyId, Text activityId, Text gameId,
                                          Text gatewayId, Text passportName);
  /// Address_panel.HandleShareURLSuccessBlock, or HandleShareURLFailedBlock with the error.
  static void GetShortShareURLByLongURL(Text originalUrl);
  /// ShareViewCtrl.HandleRewardTimesBlock
  static void GetUserRewardTimes(Text actId, Text passportName, Text gameId, Text gatewayId,
                                 int roleId);

  /// The signature of a text: its MD5 in lower-case hexadecimal. The scripts pass a hasher first,
  /// which the host has no need of: it may be anything.
  static std::string GetMd5Hash(const Any& md5, Text input);

 private:
  static inline std::optional<bool> isTest;
};

}  // namespace client
