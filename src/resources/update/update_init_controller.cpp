// From the scene's start to a running update script.

#include "resources/update/update_init_controller.h"

#include "base/file.h"
#include "base/http/http_wire.h"
#include "base/log.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/web/web_request.h"
#include "resources/device/plugin_tool.h"
#include "resources/loader/res_loader.h"
#include "resources/movies/start_movie.h"
#include "resources/update/client_version.h"
#include "resources/update/pack_repair.h"
#include "script-host/vm/lua_init_ctr.h"
#include "script-host/vm/lua_instance.h"

using namespace OrvanEngine;

namespace client {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr char kVersionFile[] = "ClientVersion.txt";
constexpr char kBackupIndex[] = "index1";
constexpr char kPackCopyFolder[] = "temp/";
constexpr char kUpdateTemplate[] = "Update/UpdateControl";

const std::string& DataFolder() { return PluginTool::SharedInstance()->get_PersisitentDataPath(); }

void DestroyObjects(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Object::Destroy(GameObject::Find(name));
}

}  // namespace

void UpdateInitController::Awake() {
  DestroyObjects({"NeverDestroyObj", "HeadPortraitController", "PlatformSDKObj"});
  base::HttpWire::Preload();  // For the script's first request, while its VM starts.
  Screen::set_sleepTimeout(Screen::kNeverSleep);
  Application::set_targetFrameRate(kFramesPerSecond);
}

void UpdateInitController::Start() {
  const Ref<PluginTool> device = PluginTool::SharedInstance();
  if (!device->Init()) base::LogError("PluginTool Init error!");
  StartCoroutine(ReadConfiguration());
  // The package's texts are read at once, and the configuration that they run may destroy us, or
  // the start may have failed already: its reason stays the last line of the log.
  if (is_destroyed() || Application::is_quitting()) return;
  GetServiceInfo();
  GetPrivacyInfo();
  GetUserInfo();
  device->SetEnterGame();
}

void UpdateInitController::OnDestroy() {
  for (DownloadSlot* slot : {&httRequest, &httRequestXml, &httRequestUpNoticeXml}) slot->Abort();
  base::HttpWire::LetGo();  // Until the game asks for HTTP, if it ever does.
  DestroyObjects({"PlatformSDKObj", "HeadPortraitController"});
  ResLoader::Close();
}

void UpdateInitController::GetServiceInfo() {
  StartCoroutine(EasyDownload("service", PluginTool::serviceCfg));
}

void UpdateInitController::GetPrivacyInfo() {
  StartCoroutine(EasyDownload("privacy", PluginTool::privacyCfg));
}

void UpdateInitController::GetUserInfo() {
  StartCoroutine(EasyDownload("userinfo", PluginTool::userInfoCfg));
}

/// Reads a text of the package into a static, which stays as it is when that fails.
Routine UpdateInitController::EasyDownload(std::string name, std::string& text) {
  const Ref<WebRequest> request =
      WebRequest::Get(Application::get_streamingAssetsPath() + '/' + name);
  if (!request->get_isDone()) co_await request;  // A file of the package is read at once.
  if (request->get_error()) {
    base::LogMessage("www error {}", request->get_url());
  } else {
    text = request->get_text();
  }
}

Routine UpdateInitController::ReadConfiguration() {
  // A text that has been read at once costs the start no frame.
  if (const Ref<Coroutine> reading = StartCoroutine(EasyDownload("platformconfig", platformCfg));
      !reading->get_isDone()) {
    co_await reading;
  }
  if (const Ref<Coroutine> reading = StartCoroutine(EasyDownload("gameidconfig", gameIDCfg));
      !reading->get_isDone()) {
    co_await reading;
  }
  try {
    CheckFirstEnterGame();
  } catch (const std::exception& failure) {
    // Damage of the pack that the start met has named itself, and the start begins again.
    if (PackRepair::IsRestarting()) {
      base::LogMessage("{}", failure.what());
    } else {
      base::LogError("{}", failure.what());
      Application::QuitWithStatus(EXIT_FAILURE);
    }
  }
}

void UpdateInitController::CheckFirstEnterGame() {
  const std::optional<std::string> platformVersion = AnalysisPlatformCfg(platformCfg);
  if (!platformVersion) {
    base::Fail(
        R"(The package has no readable version: assets/platformconfig needs a line such as GameDefine_version = "1.0.0")");
  }
  if (DataFolder().empty()) base::Fail("persisitentDataPath  is null");
  ClearWayForFiles();
  PackRepair::BeginStart(DataFolder());

  PlayMovice();
  if (CompareVersion(GetClientVersion(DataFolder() + kVersionFile), *platformVersion) ||
      ExistsBackupIndex() || PackRepair::IsReinstalling()) {
    FirstUnzip();
  } else {
    StartLua(false);
  }
}

void UpdateInitController::PlayMovice() {
  if (!std::exchange(playCG, false)) return;
  if (!base::FileExists(Application::get_dataPath() + "/assets/" + kOpeningMovie)) {
    return base::LogMessage("The package has no {}", kOpeningMovie);
  }
  PlayFullScreen(kOpeningMovie, FullScreenMovieControlMode::CancelOnInput);
}

// A folder, a link or a pipe where the pack or the version should be would stop every start: no
// copy can replace it, and reading a pipe never ends. Only that entry goes; the start then writes
// the file anew, as for a file that is missing.
void UpdateInitController::ClearWayForFiles() {
  for (const char* name : {"data", "index", "fragment", kVersionFile}) {
    const std::string path = DataFolder() + name;
    try {
      if (base::RemoveNonFile(path)) {
        base::LogWarning("{} was no file, so it is removed and written anew", path);
      }
    } catch (const base::Error& error) {
      base::Fail("{} is no file, and no start can go on while it is there: {}", path, error.what());
    }
  }
}

bool UpdateInitController::ExistsBackupIndex() {
  if (!base::FileExists(DataFolder() + kBackupIndex)) return false;
  DeleteFile(DataFolder() + kVersionFile);
  DeleteFile(DataFolder() + kBackupIndex);
  return true;
}

std::string UpdateInitController::InstalledVersion() const {
  if (std::optional<std::string> stored = ReadClientVersion(DataFolder() + kVersionFile)) {
    return *std::move(stored);
  }
  return AnalysisPlatformCfg(platformCfg).value_or("");
}

void UpdateInitController::FirstUnzip() {
  CopyPackagedPack();
  StartLua(true);
}

void UpdateInitController::CopyPackagedPack() {
  base::MakeParentFolders(DataFolder());
  bool copied = true;
  for (const std::string file : {"data", "index", "fragment"}) {
    copied &= PluginTool::SharedInstance()->CopyAssetFromPackageToSdcard(kPackCopyFolder + file,
                                                                         DataFolder());
  }
  if (!copied) base::Fail("CopyAssetFromPackageToSdcard  error");
}

void UpdateInitController::OpenPack(bool onlyRead) {
  // The start that damage began again must not run on the damaged pack.
  if (onlyRead && (!IsInit || PackRepair::IsReinstalling())) return OpenPackagedCopy();
  // A pack that a failing card or a killed copy damaged would stop every start from here on, and
  // only clearing the app's data, preferences and all, would mend it. So the package's pack is put
  // in its place as on a first start, and the update script installs it.
  if (const std::optional<std::string> failure = ResLoader::OpenData()) {
    base::LogError("{}; the package's pack is installed again", *failure);
    if (!onlyRead) CopyPackagedPack();
    return OpenPackagedCopy();
  }
  IsInit = true;
  ResLoader::Init();
}

void UpdateInitController::OpenPackagedCopy() {
  ResLoader::InitStreamingAssetsPath(DataFolder() + kPackCopyFolder);
  ResLoader::InitSmallData();
}

void UpdateInitController::StartLua(bool onlyRead) {
  OpenPack(onlyRead);
  if (std::exchange(IsLuaInit, true)) {
    LuaInitCtr::ResetLua(true);
  } else {
    LuaInitCtr::InitLua(true);
  }
  DoString(LuaInstance::instance().Get());
  // Destroying the controller has closed the pack too, so nothing is left to update with.
  if (is_destroyed()) {
    base::Fail("The configuration texts destroyed the update controller, so the update stops");
  }

  const Handle<GameObject> object = instantiate(kUpdateTemplate);
  mupdateBehaviour = object ? object->GetComponent<LuaBehaviour>() : nullptr;
  if (!mupdateBehaviour) base::Fail("The pack has no template {} with a script", kUpdateTemplate);
  // Without its class the update script can be given nothing to do, and no screen would follow.
  const LuaBehaviour& update = *mupdateBehaviour;
  if (!update.ScriptName.empty() && !update.Class_ref()) {
    base::Fail("The update cannot start: the template {} needs the script class {}, which {}",
               kUpdateTemplate, update.ScriptName,
               update.scriptShortPath.empty()
                   ? "no script defines"
                   : fmt::format("{} in the pack does not define", update.scriptShortPath));
  }
  mupdateBehaviour->Object_ref().Set("UpdateCtr", *this);
}

void UpdateInitController::DoString(LuaState lua) {
  // Named as the package holds them, so that an error names the file and its line.
  lua.L_DoString(platformCfg, "assets/platformconfig");
  if (!gameIDCfg.empty()) lua.L_DoString(gameIDCfg, "assets/gameidconfig");
}

}  // namespace client
