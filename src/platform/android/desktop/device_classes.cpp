#include "platform/android/desktop/device_classes.h"

#include <filesystem>

#include <SDL_clipboard.h>

#include "base/file.h"
#include "base/log.h"
#include "base/number.h"
#include "base/worker.h"
#include "platform/android/java_bridge.h"
#include "platform/android/java_runtime.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/game_object.h"

namespace OrvanEngine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPluginClass = "com.qz.plugin.PluginTool";
constexpr char kVersionName[] = "1.0.0";

std::string AssetsFolder() { return Application::get_dataPath() + "/assets/"; }

/// Null when there is none.
JavaString DataFolder() {
  const std::string folder = Application::get_persistentDataPath();
  return folder.empty() ? JavaString() : folder + '/';
}

/// The copy keeps the folders of its name: "temp/data" lands in "temp" below the destination.
void CopyAsset(const std::string& assets, const std::string& name, const std::string& destination,
               base::FunctionRef<void(float)> progress) {
  if (!base::IsContainedPath(name)) base::Fail("\"{}\" is no file of the package", name);
  const std::string copy = fs::path(destination) / name;
  base::MakeParentFolders(copy);
  base::CopyFileAtomically(assets + name, copy, progress);
}

bool CopyAssetNow(const std::string& name, const std::string& destination) {
  try {
    CopyAsset(AssetsFolder(), name, destination, [](float) {});
    return true;
  } catch (const base::Error& error) {
    base::LogMessage("{}", error.what());
    return false;
  }
}

void CopyAssetOnWorker(const std::string& listener, const std::string& name,
                       const std::string& destination) {
  base::StartWorker([=, assets = AssetsFolder()](std::stop_token stop) {
    try {
      CopyAsset(assets, name, destination, [&](float fraction) {
        if (stop.stop_requested()) base::Fail("The copy of {} was stopped", name);
        GameObject::PostMessage(listener, "AndroidReadFileProgress",
                                fmt::format("{:.4f}", fraction));
      });
      GameObject::PostMessage(listener, "AndroidReadFileSuccess", name);
    } catch (const base::Error& error) {
      GameObject::PostMessage(listener, "AndroidReadFileError", error.what());
    }
  });
}

int FreeMebibytes() {
  std::error_code error;
  const fs::space_info space = fs::space(Application::get_persistentDataPath(), error);
  return error ? 0 : base::Truncate(space.available >> 20);
}

void DefineServices(JavaClassDefinition& plugin) {
  plugin.Answer("SharedInstance", JavaObject::Of(kPluginClass))
      .Method("GetPersistentDataPath", DataFolder)
      .Method("CopyAssetFromPackageToSdcard", CopyAssetNow)
      .Method("ThreadCopyAssetFromPackageToSdcard", CopyAssetOnWorker)
      .Method("GetClientFreeStorage", FreeMebibytes)
      .Method("copyTextToClickboard", [](std::string text) { SDL_SetClipboardText(text.c_str()); })
      .Method("Exit", Application::Quit);
}

/// A charging phone without a notch, which grants whatever it is asked for.
void DefineFixedAnswers(JavaClassDefinition& plugin) {
  for (const char* question :
       {"CameraPermissions", "IsCameraCanUse", "IsHaveStoragePermissions", "IsHaveAudioPermission",
        "RequestStoragePermissions", "IsHavePhonePermission", "RequestPhoneStatePermission",
        "SDCardExists", "GetBatteryState"}) {
    plugin.Answer(question, true);
  }
  plugin.Answer("hasNotchInScreen", false)
      .Answer("GetBatteryInfo", 100)
      .Answer("GetGameDefineContent", "")
      .Answer("GetClientVersion", kVersionName)
      .Answer("GetClientVersionCode", "1")
      .Answer("GetVersionName", kVersionName)
      .Answer("getOperators", "")
      .Answer("getDevicesType", "desktop")
      .Answer("GetPhoneModel", "Desktop")
      .Method("GetPlatformConfigContent", [](std::string, JavaString fallback) { return fallback; })
      .Accept({"RequestRecordPermission", "OpenAlbum1", "OpenAlbum2", "SetCallBackGameObjectName",
               "InstallApk", "SetEnterGame"});
}

/// The package is a folder here, so it has no zip comment to carry a mark.
void DefineChannelTool() {
  JavaRuntime::Define("com.qz.plugin.ChannelTool")
      .Method("GetCurrentApkPath", Application::get_dataPath)
      .Answer("extractZipComment", "")
      .Answer("isContainChannelSymbol", 0)
      .Answer("isV2SignedApk", false)
      .Accept({"writeChannel", "writeChannelQUA"});
}

}  // namespace

void DefineDeviceClasses() {
  DefineServices(JavaRuntime::Define(kPluginClass));
  DefineFixedAnswers(JavaRuntime::Define(kPluginClass));
  DefineChannelTool();
  JavaRuntime::Define("com.qv.service.CustomerService").Accept({"OrvanCallService"});
  JavaRuntime::Define("com.qv.push.QVPushMainInstance")
      .Accept({"QVSendDeviceToken", "QVAllowRemoteNotifications"});
}

}  // namespace OrvanEngine
