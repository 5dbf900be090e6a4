#pragma once

#include <string>

#include "base/types/annotations.h"

namespace client {

/// Carries out the SDK layer's operations with the publisher's SDK. All answers go to the object
/// that ZMSDKInit was told of. A JSON text that is not what it should be throws, and sends nothing.
class SK_STATIC JXSDKAdaptor {
 public:
  /// The publisher's id for the game, from the settings; empty for a game that has none.
  static std::string GameId82();

  static void ZMSDKInit(const std::string& objName, const std::string& ext);
  static void ZMSDKShowPrivacy();
  static void ZMSDKShowAgeAppropriateDialog();
  static void ZMSDKLogin(const std::string& ext);

  /// A role needs "roleId", and "roleCreateTime" and "serverTime" as decimal strings.
  static void ZMSDKCreateRole(const std::string& json);
  static void ZMSDKEnterGame(const std::string& json);
  static void ZMSDKUpdateLevel(const std::string& json);

  /// Only logs: the SDK is not told, and no answer follows.
  static void ZMSDKLogout(const std::string& objName, const std::string& ext);
  static void ZMSDKChangeAccount(const std::string& objName);
  static void ZMSDKExit(const std::string& objName);
  static void ZMSDKShowJXWebDialog(const std::string& json);
};

}  // namespace client
