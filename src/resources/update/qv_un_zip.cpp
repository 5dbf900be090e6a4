/*
 * Installs a signed update archive into the open pack, or unpacks a plain zip into a folder. For
 * the first, ExcuteUnzip hands a fresh Job to a worker, and Run takes it through three stages: the
 * signature check, which yields the version, the comparison of that version with what is accepted,
 * and the unpacking, which ends in a commit. The owner polls the Job's atomics through the
 * getters. SynchroUnzip uses neither the Job nor the pack, and works on the caller's thread.
 */
#include "resources/update/qv_un_zip.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/number.h"
#include "base/worker.h"
#include "platform/core/pack/auther_file.h"
#include "resources/device/plugin_tool.h"
#include "resources/update/client_version.h"
#include "resources/update/update_signature.h"
#include "resources/update/zip_reader.h"

namespace client {
namespace {

using core::AutherFile;

// Kept as paths here and compared by hash, since the archive names its pack entries by hash alone.
constexpr const char* kUpdateScripts[] = {"UI/Update/UpdateRegisterClass.txt",
                                          "GameConfig/UpdateConfig.txt",
                                          "UI/Update/UpdateController.txt"};

bool IsFolder(const std::string& entry_name) { return entry_name.ends_with('/'); }

void WriteMovie(const std::string& path, base::ByteView content) {
  if (!std::filesystem::is_directory(std::filesystem::path(path).parent_path())) {
    base::Fail("Cannot write {}: its folder does not exist", path);
  }
  base::WriteFileAtomically(path, content);
}

}  // namespace

class QVUnZip::Job {
 public:
  void Run(const std::string& zip_path, const std::string& data_folder, const Accepted& accepted,
           std::stop_token stop) {
    // Set on the worker, so it may still read false just after ExcuteUnzip has returned.
    unZipIng = true;
    // An optional, so that the file can be opened inside the first try and still be open for
    // Unpack.
    std::optional<base::File> file;
    std::string version;
    try {
      file.emplace(zip_path, base::File::Mode::kRead);
      version = VerifyUpdateArchive(*file, UpdatePublicKey());
    } catch (const std::exception& error) {
      base::LogMessage("Refused the update {} as damaged: {}", zip_path, error.what());
      isError = true;
      return;
    }
    try {
      Accept(version, accepted);
    } catch (const std::exception& error) {
      base::LogMessage("Refused the update {}: {}", zip_path, error.what());
      isError = true;
      return;
    }
    try {
      Unpack(*file, data_folder, stop);
      if (!AutherFile::CommitData()) base::Fail("Cannot save the pack");
      // Success is set before the busy flag is cleared; in the other order an owner could briefly
      // see an archive that is neither in work nor done.
      unZipSuccess = true;
      unZipIng = false;
    } catch (const std::exception& error) {
      base::LogMessage("{}", error.what());
      // Saves what was staged before the failure. The result is not looked at, as the job has
      // failed either way, and the error shows only after this attempt.
      AutherFile::CommitData();
      isError = true;
    }
  }

  std::atomic<float> progress = 0;
  std::atomic<bool> unZipSuccess = false;
  std::atomic<bool> unZipIng = false;
  std::atomic<bool> isError = false;
  std::atomic<bool> existsUpdateLua = false;

 private:
  // Before a single entry is stored.
  static void Accept(const std::string& version, const Accepted& accepted) {
    if (accepted.offered.empty()) {
      base::Fail("it updates to {}, and no signed version text has offered a version", version);
    }
    if (version != accepted.offered) {
      base::Fail("it updates to {}, and {} was offered", version, accepted.offered);
    }
    // CompareVersion tells whether its first argument is older: 1.2.3 against an installed 1.3.0
    // gives true and is refused, while an equal version passes and can be unpacked again.
    if (!accepted.installed.empty() && CompareVersion(version, accepted.installed)) {
      base::Fail("it updates to {}, which is older than the installed {}", version,
                 accepted.installed);
    }
  }

  void Unpack(const base::File& file, const std::string& data_folder, std::stop_token stop) {
    // Must come before the first Store, which looks each entry's hash up in this array.
    std::ranges::transform(kUpdateScripts, update_scripts_, AutherFile::GetStringHash);
    ZipReader archive(file);
    const std::size_t count = archive.entry_count();
    for (std::size_t entry = 0; entry < count; ++entry) {
      // Checked between entries only, so an entry once begun is finished.
      if (stop.stop_requested()) base::Fail("The unpacking was stopped");
      const std::string name = archive.Name(entry);
      // Tested before the name is read as a hash, which a movie's name is not. A movie is written
      // straight to its file and does not wait for the commit.
      if (name.ends_with(".mp4")) {
        WriteMovie(data_folder + name, archive.Read(entry));
      } else if (!IsFolder(name)) {
        Store(name, archive.Read(entry));
      }
      // Folders count too: four entries give 0.25, 0.5, 0.75 and 1, whatever their sizes.
      progress = static_cast<float>(entry + 1) / count;
    }
  }

  void Store(const std::string& name, base::ByteView content) {
    const std::optional<std::int32_t> hash = base::ParseInt32(name);
    if (!hash) base::Fail("The archive's entry \"{}\" is not named by a hash", name);
    // Only stages the content; Run commits all entries together.
    if (!AutherFile::StageData(*hash, content)) base::Fail("Cannot store {} in the pack", name);
    if (std::ranges::count(update_scripts_, *hash) > 0) existsUpdateLua = true;
    base::LogMessage("PutData {}", *hash);
  }

  std::int32_t update_scripts_[std::size(kUpdateScripts)] = {};
};

// A Job exists from the start, so the getters can be polled before ExcuteUnzip and give 0 and
// false.
QVUnZip::QVUnZip() : job_(std::make_shared<Job>()) {}

float QVUnZip::get_Progress() const { return job_->progress; }
bool QVUnZip::get_UnZipSuccess() const { return job_->unZipSuccess; }
bool QVUnZip::get_UnZipIng() const { return job_->unZipIng; }
bool QVUnZip::get_IsError() const { return job_->isError; }
bool QVUnZip::get_ExistsUpdateLua() const { return job_->existsUpdateLua; }

void QVUnZip::ExcuteUnzip(const std::string& zipPath, Accepted accepted) {
  // Replaces the state that the getters read; a worker still running keeps its own Job alive and
  // no longer shows.
  job_ = std::make_shared<Job>();
  const std::string data_folder = PluginTool::SharedInstance()->get_PersisitentDataPath();
  // The bound arguments fill Run's first four parameters, and the worker supplies the stop token
  // as the last.
  base::StartWorker(std::bind_front(&Job::Run, job_, zipPath, data_folder, std::move(accepted)));
}

void QVUnZip::SynchroUnzip(const std::string& zipPath, const std::string& destPath) {
  ZipReader archive(zipPath);
  for (std::size_t entry = 0; entry < archive.entry_count(); ++entry) {
    const std::string name = archive.Name(entry);
    const std::string path = std::filesystem::path(destPath) / name;
    // Runs before the folder test because it serves both kinds: for "a/b/" it makes the folder
    // itself, and for "a/b.txt" it makes "a", even if the archive has no entry for that folder.
    GetFilePath(path);
    if (IsFolder(name)) continue;
    const base::ByteView content = archive.Read(entry);
    base::File(path, base::File::Mode::kReplace).WriteAt(0, content);
  }
}

void QVUnZip::GetFilePath(const std::string& path) { base::MakeParentFolders(path); }

}  // namespace client
