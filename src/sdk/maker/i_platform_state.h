#pragma once

#include <string>

namespace client {

/// What the SDK layer needs of a platform. Nothing returns an answer: that comes later, as a
/// message to the scene object `objName`.
class IPlatformState {
 public:
  using Text = const std::string&;

  virtual ~IPlatformState() = default;

  virtual void registerKeyBoardListenerIos() = 0;
  virtual void removeKeyBoardListenerIos() = 0;
  virtual void setMessageObjName(Text objName) = 0;
  virtual void ZMSDKInit(Text objName, Text ext) = 0;
  virtual void ZMSDKLogin(Text objName, Text ext) = 0;
  virtual void onBindAccount(Text objName, Text ext) = 0;
  virtual void SDKCreateRole(Text json) = 0;
  virtual void onOpenUrl(Text url, Text ext) = 0;
  virtual void SDKEnterGame(Text json) = 0;
  virtual void QVShare(Text objName, Text shareInfo) = 0;
  virtual void ZMSDKLogout(Text objName, Text ext) = 0;
  virtual void ZMSDKUserCenter(Text ext) = 0;
  virtual void ZMSDKEnterBBS(Text ext) = 0;
  virtual void ZMSDKHasNotchInScreen(Text objName) = 0;
  virtual void ZMSDKGetDeviceId(Text objName) = 0;
  virtual void ZMSDKExit(Text objName) = 0;
  virtual void log(Text tag, Text msg) = 0;
};

}  // namespace client
