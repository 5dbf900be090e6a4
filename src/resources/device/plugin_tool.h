#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "platform/android/java_bridge.h"

namespace client {

/// Travels with a permission request, and comes back in its answer.
enum class RequestPermissionsCode {
  REQUEST_EXTERNAL_STORAGE = 1,
  REQUEST_EXTERNAL_STORAGE_SHARE_SAVE = 2,
  REQUEST_EXTERNAL_STORAGE_SCAN_QRCODE_IN_ALBUM1 = 3,
  REQUEST_EXTERNAL_STORAGE_SCAN_QRCODE_IN_ALBUM2 = 4,
  REQUEST_EXTERNAL_CAMERA = 5,
  REQUEST_EXTERNAL_STORAGE_SHARE_SAVE2 = 6,
  REQUEST_EXTERNAL_STORAGE_SHARE_SAVE3 = 7,
  REQUEST_EXTERNAL_PHONE_PERMISSION = 8,
};

/// The gateway to the device services of the host application's Java side.
///
/// Until Init has found the Java plugin, its operations do nothing and answer as an unremarkable
/// device would: permissions granted, battery full, no texts. Failures on the Java side throw.
class PluginTool : public HostObject {
 public:
  using JavaString = OrvanEngine::JavaString;

  SK_TRANSIENT std::optional<std::string> OpenUrl;  ///< For the scripts' own use.

  // Keys for GetPlatformConfig.
  static inline std::string VERSION_KEY = "version";
  static inline std::string PLATFORM_KEY = "platform";
  static inline std::string GAMEDEFINE_KEY = "gamedefine";
  static inline std::string GAMEID_KEY = "gameid";

  // The package's texts, which the update controller reads.
  static inline std::string privacyCfg;
  static inline std::string serviceCfg;
  static inline std::string userInfoCfg;

  static Ref<PluginTool> SharedInstance();

  /// Finds the Java classes anew, and asks for the data folder. False without the plugin or that.
  bool Init();

  /// The writable data folder, ending in a slash. Empty until Init has succeeded.
  const std::string& get_PersisitentDataPath() const { return persistentDataPath; }

  // The application

  JavaString GetGameDefineContent() const { return Ask<JavaString>({}, "GetGameDefineContent"); }
  JavaString GetClientVersion() const { return Ask<JavaString>({}, "GetClientVersion"); }
  JavaString GetClientVersionCode() const { return Ask<JavaString>({}, "GetClientVersionCode"); }
  JavaString GetVersionName() const { return Ask<JavaString>({}, "GetVersionName"); }
  JavaString GetPlatformConfig(const std::string& key, const JavaString& defalutValue) const {
    return Ask(defalutValue, "GetPlatformConfigContent", key, defalutValue);
  }
  std::string GetPrivacyContent() const { return privacyCfg; }
  std::string GetServiceContent() const { return serviceCfg; }
  std::string GetUserInfoContent() const { return userInfoCfg; }

  /// The data of the URI that launched the application.
  JavaString GetLastIntentParam() const;

  /// Names the scene object that receives the Java side's answers.
  void SetCallBackGameObjectName(const std::string& name) const {
    Tell("SetCallBackGameObjectName", name);
  }
  void SetEnterGame() const { Tell("SetEnterGame"); }
  void ApplicationQuit() const { Tell("Exit"); }
  void InstallApk(const std::string& path) const { Tell("InstallApk", path); }

  /// Opens the customer-service page. This needs no Init.
  void QVCustomer(const std::string& json) const;

  // The device

  bool GetHasNotch() const { return Ask(false, "hasNotchInScreen"); }
  bool Support3DTouch() const;
  /// From 0 to 1.
  float GetBatteryLevel() const { return Ask(100, "GetBatteryInfo") / 100.f; }
  bool GetBatteryState() const { return Ask(false, "GetBatteryState"); }
  JavaString GetOperators() const { return Ask<JavaString>("", "getOperators"); }
  JavaString GetDevicesType() const { return Ask<JavaString>("", "getDevicesType"); }
  JavaString GetPhoneModel() const { return Ask<JavaString>("", "GetPhoneModel"); }
  /// 1 stands for Android.
  int GetPlatformType() const { return 1; }
  void OpenAlbum(int type) const { Tell(type == 2 ? "OpenAlbum2" : "OpenAlbum1"); }
  void CopyTextToClipboard(const std::string& text) const { Tell("copyTextToClickboard", text); }

  // Permissions. A `code` is a RequestPermissionsCode.

  bool CameraPermissions(int code) const { return Ask(true, "CameraPermissions", code); }
  bool IsCameraCanUse() const { return Ask(true, "IsCameraCanUse"); }
  void RequestRecordPermission() const { Tell("RequestRecordPermission"); }
  bool IsHaveAudioPermission() const { return Ask(true, "IsHaveAudioPermission"); }
  bool IsHaveStoragePermissions() const { return Ask(true, "IsHaveStoragePermissions"); }
  bool RequestStoragePermissions(int code) const {
    return Ask(true, "RequestStoragePermissions", code);
  }

  // Storage

  int GetClientFreeStorage() const { return Ask(0, "GetClientFreeStorage"); }
  bool SDCardExists() const { return Ask(true, "SDCardExists"); }

  /// Copies a file of the package's assets to the same name below `destDir`.
  bool CopyAssetFromPackageToSdcard(const std::string& fileInPackage,
                                    const std::string& destDir) const {
    return Ask(false, "CopyAssetFromPackageToSdcard", fileInPackage, destDir);
  }

  /// The same on the Java side's own thread, which reports to the scene object with the messages
  /// AndroidReadFileProgress, and then AndroidReadFileSuccess or AndroidReadFileError.
  void ThreadCopyAssetFromPackageToSdcard(const std::string& gameObjectName,
                                          const std::string& fileInPackage,
                                          const std::string& destDir) const {
    Tell("ThreadCopyAssetFromPackageToSdcard", gameObjectName, fileInPackage, destDir);
  }

  // The channel mark in the zip comment of a package file. These throw before Init.

  JavaString GetCurrentApkPath() const;
  JavaString extractZipComment(const std::string& filePath, int foreIndex, int dis_comment) const;
  void writeChannel(const std::string& filePath, const std::string& comment) const;
  void writeChannelQUA(const std::string& filePath, const std::string& comment, int foreIndex,
                       int dis_comment) const;
  int isContainChannelSymbol(const std::string& filePath, int foreIndex, int dis_comment) const;
  bool isV2SignedApk(const std::string& filePath, int foreIndex) const;

  // The network

  /// Sets the name resolver up. It takes its configuration from the application, not from here.
  void InitHttpDnsIp(const std::string& appkey, bool isDebug, int timeout);
  void SetHttpDnsOpenId(const std::string& openId) const;

  /// Blocks. "0" for a name without an address, and the empty text without a resolver.
  JavaString GetHttpDnsIp(const std::string& strUrl) const;

  /// "NONE", "CarrierData" or "WIFI".
  std::string GetNetworkType() const;

  /// The last IPv4 address of a wireless or Ethernet interface that is up, or the empty text.
  std::string GetCurIP() const;

  // Scripts call these on every platform; on Android there is nothing behind them.
  void GetHttpDnsIpAsync(const std::string& /*strUrl*/) const {}
  std::string GetMacAddress() const { return ""; }
  JavaString GetIPv6(const std::string& /*host*/) const { return std::nullopt; }
  std::string HandleIpForIpv6(const std::string& url) const { return url; }

  // Texts

  /// Keeps only ASCII letters and digits, parentheses and the common CJK ideographs.
  std::string HandleReportDes(const std::string& str) const;

  /// 32 lower-case hexadecimal digits.
  std::string GetMd5Hash(const std::string& input) const;

  SK_HOST_SECTION;

  /// Filled in by the application: whether the publisher's SDK is in use, and the launch URI as
  /// that SDK knows it.
  static inline Delegate<bool()> uses_publisher_sdk;
  static inline Delegate<JavaString()> publisher_intent_param;

  bool IsHavePhonePermission() const { return Ask(true, "IsHavePhonePermission"); }
  void RequestPhonePermission() const;

  enum class SK_HOST_ONLY AddressFamily { kIPv4, kIPv6 };

  // Android reaches IPv4 servers from every network, so no address is ever rewritten.
  bool IsIpv6() const { return false; }
  std::string FinalUrl(const std::string& url) const;
  void GetIPType(const std::string& serverIp, std::string& newServerIp,
                 AddressFamily& IPType) const;

 private:
  /// Calls the Java plugin, or gives `fallback` when there is none.
  template <class Result, class... Args>
  Result Ask(Result fallback, std::string_view method, const Args&... args) const {
    return androidBrigde ? androidBrigde.Call<Result>(method, args...) : fallback;
  }

  template <class... Args>
  void Tell(std::string_view method, const Args&... args) const {
    if (androidBrigde) androidBrigde.Call(method, args...);
  }

  std::string persistentDataPath;
  OrvanEngine::JavaObject androidBrigde;
  OrvanEngine::JavaClass channelToolClass;
  OrvanEngine::JavaObject mAndroidObj;  // The platform SDK's interface.
  OrvanEngine::JavaObject m_dnsJo;
};

}  // namespace client
