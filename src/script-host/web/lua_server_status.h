#pragma once

#include <string>

#include "base/types/annotations.h"

namespace client {

/// Signed questions to the server-status service. They run on the application driver, and the reply
/// goes to a function of the script table `PlatformHandler`: its text, or "-1" for any failure. An
/// empty reply is not passed on. The ids are decimal texts.
class SK_STATIC LuaServerStatus {
 public:
  /// The roles of an account, for "HandleGetRoleListBlock".
  static void GetRoleListEx(const std::string& gameId, const std::string& uid,
                            const std::string& url);

  /// The number of players on a server, for "HandleGetGameIDOnlieCountBlock".
  static void GetGameIDOnlieCount(const std::string& gameId, const std::string& gatewayId,
                                  const std::string& url);
};

}  // namespace client
