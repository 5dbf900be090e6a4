#pragma once

#include <string>

#include "platform/engine/scene/routine.h"

namespace client {

/// Binds a phone number to an account, in two requests to the binding service. They run on the
/// application driver, and the reply goes to a function of the script table `MobileBind`: its text,
/// or "-201" for any failure. An empty reply is not passed on.
class SK_STATIC LuaBindMobile {
 public:
  /// Has a code sent to the phone. The reply is for "HandleMobileNumber".
  static void SendPhoneNumner(const std::string& phoneNumber);

  /// Has the code checked, for the last number that one was sent to. The reply is for
  /// "HandlePinNumber".
  static void SendPinNumner(const std::string& code, const std::string& account, int accountType,
                            int gameId, int roleId, int gatewayId);

 private:
  static OrvanEngine::Routine RequestCode(std::string phone_number);

  static inline std::string mphoneNumber;
};

}  // namespace client
