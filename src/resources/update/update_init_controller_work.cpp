// What the controller does for the update script.

#include <filesystem>

#include "base/file.h"
#include "base/log.h"
#include "base/number.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/scene_manager.h"
#include "resources/device/plugin_tool.h"
#include "resources/loader/res_loader.h"
#include "resources/update/update_init_controller.h"
#include "resources/update/update_signature.h"

namespace client {
namespace {

// A version text is a few hundred bytes, and a notice a few pages. Past these, what the server
// sends is not read.
constexpr std::size_t kLargestVersionText = 8 * 1024;
constexpr std::size_t kLargestNoticeText = 64 * 1024;

DownloadSlot::Transport UpdateTransport() {
  return base::Settings::Flag("update.allowPlainHttp") ? DownloadSlot::Transport::kAny
                                                       : DownloadSlot::Transport::kHttpsOnly;
}

// As the scripts read a version text: its first word is the version that it offers.
std::string FirstWord(std::string_view text) {
  // Trimmed first, so " 1.4.0 notes" still gives "1.4.0". Where no blank follows, find_first_of
  // yields npos and substr takes the whole rest; an empty text gives an empty version.
  const std::string_view rest = base::Trim(text);
  return std::string(rest.substr(0, rest.find_first_of(" \t\r\n")));
}

}  // namespace

void UpdateInitController::HttpDownLoadXml(const std::string& url, const std::string& downloadEnd,
                                           const std::string& downloadError, int overTime) {
  // Its answer says what is to be installed, so it must be the maker's. The callback runs only in
  // our own FixedUpdate.
  const auto check = [this, url](std::string_view text) {
    std::string body;
    try {
      // VerifyVersionText throws unless the signature holds, and the failure is thrown again with
      // the address, which that function is not given. So only a signed text reaches the
      // assignment below, and an earlier offer outlives a refused one.
      body = VerifyVersionText(text, UpdatePublicKey());
    } catch (const base::Error& error) {
      base::Fail("Refused the version text of {}: {}", url, error.what());
    }
    offeredVersion = FirstWord(body);
    return body;
  };
  httRequestXml.StartText(url, ScriptListener::ClassOf(mupdateBehaviour),
                          {downloadEnd, downloadError}, UpdateTransport(), kLargestVersionText,
                          overTime, check);
}

void UpdateInitController::HttpDownLoadUpNoticeXml(const std::string& url,
                                                   const std::string& downloadEnd,
                                                   const std::string& downloadError) {
  httRequestUpNoticeXml.StartText(url, ScriptListener::ClassOf(mupdateBehaviour),
                                  {downloadEnd, downloadError}, UpdateTransport(),
                                  kLargestNoticeText);
}

void UpdateInitController::HttpDownLoadFile(const std::string& url, const std::string& path,
                                            const std::string& writeSizeFilePath,
                                            const std::string& downloadbegin,
                                            const std::string& downloading,
                                            const std::string& downloadEnd,
                                            const std::string& downloadError,
                                            const std::string& urlNotExitError) {
  httRequest.StartFile(url, path, writeSizeFilePath, ScriptListener::ClassOf(mupdateBehaviour),
                       {downloadbegin, downloading, downloadEnd, downloadError, urlNotExitError},
                       UpdateTransport());
}

void UpdateInitController::Unzip(const std::string& path, const std::string& unzipSuccess,
                                 const std::string& upzipProgress, const std::string& unzipError) {
  // A missing archive is reported before unZipInfo is touched, so an unpacking already under way
  // is kept and still polled.
  if (!base::FileExists(path)) return script().Call(unzipError);
  unZipInfo = std::make_shared<QVUnZipInfo>(QVUnZip(), unzipSuccess, upzipProgress, unzipError);
  // The offer is empty until an HttpDownLoadXml has brought a signed text, and no signed archive
  // names an empty version, so the script has to fetch that text before it unpacks.
  unZipInfo->unZip.ExcuteUnzip(path, {offeredVersion, InstalledVersion()});
}

void UpdateInitController::ThreadCopyFile(const std::string& file, const std::string& destPath,
                                          const std::string& copyEndCallback,
                                          const std::string& copyProgressCallback,
                                          const std::string& copyErrorCallback) {
  copyFile = std::make_shared<QVThreadCopyFile>();
  // The worker takes the progress name before the end name, the reverse of this method's own
  // order. Both are strings, so a mix-up would compile and call the wrong script function.
  copyFile->ThreadCopyFile(file, destPath, copyProgressCallback, copyEndCallback,
                           copyErrorCallback);
}

void UpdateInitController::CopyFile(const std::string& file, const std::string& destPath) {
  base::CopyFileAtomically(file, destPath);
}

void UpdateInitController::DeleteFile(const std::string& path) {
  if (base::FileExists(path)) std::filesystem::remove(path);
}

void UpdateInitController::StartCopyFullData(const std::string& fileInPackage,
                                             const std::string& destDir) {
  PluginTool::SharedInstance()->ThreadCopyAssetFromPackageToSdcard(get_name(), fileInPackage,
                                                                   destDir);
}

void UpdateInitController::AndroidReadFileError(const std::string& msg) {
  base::LogMessage("{}", msg);
  script().Call("PackageError");
}

void UpdateInitController::AndroidReadFileProgress(const std::string& progress) {
  // The progress comes as text: "0.25" reaches the script as the number 0.25, and text that is no
  // number throws before the script is called.
  const std::optional<double> fraction = base::ParseDouble(progress);
  if (!fraction) base::Fail("\"{}\" is no progress", progress);
  script().Call("UnzipProgress", *fraction);
}

void UpdateInitController::AndroidReadFileSuccess(const std::string&) {
  script().Call("AndroidCopayEnd");
}

void UpdateInitController::Quit() { PluginTool::SharedInstance()->ApplicationQuit(); }

// The order of the polls matters, since a callback may start more work that the later checks must
// see. If PollUnzip's success call starts ThreadCopyFile, copyFile is set by the time
// EndUnfoundHandOver runs, and the process is not ended under the new copy.
void UpdateInitController::FixedUpdate() {
  httRequest.Poll();
  httRequestXml.Poll();
  httRequestUpNoticeXml.Poll();
  if (unZipInfo) PollUnzip();
  if (copyFile) PollCopy();
  EndUnfoundHandOver();
}

void UpdateInitController::EndUnfoundHandOver() const {
  // The script is told nothing of a scene that was not there, so while it unpacks or copies
  // nothing, no other scene will come, and the window would stay as it is for ever.
  using OrvanEngine::Application;
  const std::string& unfound = OrvanEngine::SceneManager::unfound_single_load();
  if (unfound.empty() || unZipInfo || copyFile || !mupdateBehaviour) return;
  // Should fixed steps still come after the quit below, this keeps them from logging the error
  // again.
  if (Application::is_quitting()) return;
  base::LogError("The update ends, for the scene that its script handed over to is missing: {}",
                 unfound);
  Application::QuitWithStatus(EXIT_FAILURE);
}

// These two let go of finished work before they report it, since the script may start more.

void UpdateInitController::PollUnzip() {
  // This copy keeps the job alive during its callbacks: unZipInfo is cleared first and the script
  // may put a new job there, yet `work` and the names are still read from the old one.
  const std::shared_ptr<QVUnZipInfo> info = unZipInfo;
  const QVUnZip& work = info->unZip;
  if (work.get_IsError()) {
    unZipInfo = nullptr;
    script().Call(info->unzipError);
  } else if (work.get_UnZipSuccess() && !info->unzipSuccess.empty()) {
    unZipInfo = nullptr;
    const bool existsUpdateLua = work.get_ExistsUpdateLua();
    base::LogMessage("unzipSuccess-------------------------------{}",
                     base::FormatBool(existsUpdateLua));
    // Closed before the script hears of the success, so that whatever it opens in the callback is
    // not closed again behind it.
    ResLoader::Close();
    script().Call(info->unzipSuccess, existsUpdateLua);
  } else if (work.get_UnZipIng() && !info->upzipProgress.empty()) {
    script().Call(info->upzipProgress, work.get_Progress());
  }
}

void UpdateInitController::PollCopy() {
  const std::shared_ptr<QVThreadCopyFile> work = copyFile;
  // A step that has progress to tell tells only that, so the outcome waits for a step in which
  // get_Progress gives kNoProgress.
  if (const float progress = work->get_Progress(); progress != QVThreadCopyFile::kNoProgress) {
    return script().Call(work->get_CopyProgressCallback(), progress);
  }
  // The names themselves carry the state: one that is not empty is taken as how the copy ended,
  // and two empty ones mean that it is still polled. The end name is asked for first, so it wins
  // over the error name.
  std::string outcome = work->get_CopyEndCallback();
  if (outcome.empty()) outcome = work->get_CopyErrorCallback();
  if (outcome.empty()) return;
  copyFile = nullptr;
  script().Call(outcome);
}

}  // namespace client
