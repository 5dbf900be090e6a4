#pragma once

#include <memory>
#include <string>

#include "base/delegate.h"
#include "resources/http/script_downloads.h"
#include "resources/update/qv_thread_copy_file.h"
#include "resources/update/qv_un_zip.h"

namespace client {

/// The controller of the scene "Update", which takes a bare process, or one that is restarting, to
/// a running update script.
///
/// It reads the package's configuration, plays the opening movie, copies the pack out of the
/// package when that is needed, starts the updater's VM and makes the script's object, in whose
/// table it is "UpdateCtr". An installed pack that does not open is replaced by the package's, as
/// on a first start, and so is one whose damage the start meets (PackRepair). Whatever is no file
/// in the place of the pack's files or the stored version is removed first. A start that cannot get
/// so far logs why, and ends the process with a failure.
///
/// From then on it downloads, unpacks and copies for the script, and reports at each fixed step to
/// the functions that the script names. Those of downloads are called without self, and are given
/// what DownloadSlot says; all others are methods. New work replaces the old of its kind.
class UpdateInitController final : public OrvanEngine::ScriptComponent {
 public:
  // The package's files "platformconfig" and "gameidconfig": script code that every VM runs.
  static inline std::string platformCfg;
  static inline std::string gameIDCfg;

  /// Whether the opening movie is still to be played.
  static bool get_PlayCG() { return playCG; }
  static void set_PlayCG(bool play) { playCG = play; }

  // Updates carry scripts, so these take only HTTPS, and plain HTTP from this machine. The setting
  // "update.allowPlainHttp" lifts that.
  //
  // The answer of HttpDownLoadXml, the version text, must be signed by the game's maker, and its
  // first word is the version that it offers; the script gets it without its signature line, and
  // a text that is not so signed, or that is longer than 8 KiB, goes to the error function. So does
  // a notice (HttpDownLoadUpNoticeXml) longer than 64 KiB.
  // Unzip then takes only the archive that the maker signed as the version that the controller's
  // last signed text offered, and only when that is no older than the installed version
  // (update_signature.h). A later request that fails leaves the offer as it was.
  void HttpDownLoadXml(const std::string& url, const std::string& downloadEnd,
                       const std::string& downloadError, int overTime);
  void HttpDownLoadUpNoticeXml(const std::string& url, const std::string& downloadEnd,
                               const std::string& downloadError);
  void HttpDownLoadFile(const std::string& url, const std::string& path,
                        const std::string& writeSizeFilePath, const std::string& downloadbegin,
                        const std::string& downloading, const std::string& downloadEnd,
                        const std::string& downloadError, const std::string& urlNotExitError);
  void ConfirmDownload() { httRequest.Confirm(); }
  void ConfirmDownloadXml() { httRequestXml.Confirm(); }

  /// Unpacks an update archive into the pack, which must be open for writing. On success the
  /// resource loader is closed, and `unzipSuccess` is told whether the updater's own scripts
  /// changed.
  void Unzip(const std::string& path, const std::string& unzipSuccess,
             const std::string& upzipProgress, const std::string& unzipError);

  /// Copies a file into the folder `destPath`.
  void ThreadCopyFile(const std::string& file, const std::string& destPath,
                      const std::string& copyEndCallback, const std::string& copyProgressCallback,
                      const std::string& copyErrorCallback);

  /// Copies at once to the file `destPath`. These two throw on failure; a file that is missing
  /// counts as deleted.
  void CopyFile(const std::string& file, const std::string& destPath);
  void DeleteFile(const std::string& path);

  /// Has the host activity copy a packaged file. It answers with the three messages below, which
  /// become the script's "PackageError", "UnzipProgress" and "AndroidCopayEnd".
  void StartCopyFullData(const std::string& fileInPackage, const std::string& destDir);
  void AndroidReadFileError(const std::string& msg);
  void AndroidReadFileProgress(const std::string& progress);
  void AndroidReadFileSuccess(const std::string& ext);

  void Quit();

  /// Whether the data folder has the marker "index1", which asks for a fresh copy of the pack. It
  /// is then deleted, with the stored version.
  bool ExistsBackupIndex();

  // Each reads one of the package's texts into PluginTool.
  void GetServiceInfo();
  void GetPrivacyInfo();
  void GetUserInfo();

  SK_HOST_SECTION;

  /// Filled in by the application: makes an object from an interface template.
  static inline Delegate<Handle<OrvanEngine::GameObject>(const std::string& path)> instantiate;

  // These last as long as the process does.
  static inline bool IsInit = false;     ///< The pack has been opened for writing.
  static inline bool IsLuaInit = false;  ///< A VM has been made.

  /// Runs the two configuration texts.
  static void DoString(LuaState lua);

 private:
  struct QVUnZipInfo {
    QVUnZip unZip;
    std::string unzipSuccess;
    std::string upzipProgress;
    std::string unzipError;
  };

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  static OrvanEngine::Routine EasyDownload(std::string name, std::string& text);
  OrvanEngine::Routine ReadConfiguration();
  void CheckFirstEnterGame();
  static void ClearWayForFiles();
  static void PlayMovice();
  void FirstUnzip();
  static void CopyPackagedPack();
  void StartLua(bool onlyRead);
  /// Opens the installed pack, or the copy of the package's where it is to be read. An installed
  /// pack that does not open is replaced by that copy.
  static void OpenPack(bool onlyRead);
  static void OpenPackagedCopy();

  /// The stored version of the pack, or else the package's; empty when neither can be read.
  std::string InstalledVersion() const;

  void PollUnzip();
  void PollCopy();
  void EndUnfoundHandOver() const;
  ScriptListener script() const { return ScriptListener::ObjectOf(mupdateBehaviour); }

  static inline bool playCG = true;

  Handle<LuaBehaviour> mupdateBehaviour;
  DownloadSlot httRequest;
  DownloadSlot httRequestXml;
  DownloadSlot httRequestUpNoticeXml;
  std::shared_ptr<QVUnZipInfo> unZipInfo;
  std::string offeredVersion;  // By the last signed version text; empty before one came.
  std::shared_ptr<QVThreadCopyFile> copyFile;
};

/// A marker that scenes may carry.
class ClientInitController final : public OrvanEngine::ScriptComponent {};

}  // namespace client
