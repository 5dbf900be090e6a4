#pragma once

#include <memory>
#include <string>

namespace client {

/// Unpacks an update archive on a worker, while its owner polls. The worker finishes even when the
/// owner has let go.
///
/// An update archive is a zip file, signed by the game's maker (update_signature.h). Nothing of it
/// is stored until its signature has matched the key of the installed package's settings; an
/// archive that is not so signed, or a package without a key, fails as a damaged archive does.
///
/// An entry named "*.mp4" is a movie for the data folder, within which its folder must exist. Every
/// other file is named by the decimal hash of the pack entry that it replaces. What was stored
/// before a failure stays; unpacking again completes it.
class QVUnZip {
 public:
  QVUnZip();

  /// Entries handled over entries in the archive.
  float get_Progress() const;
  bool get_UnZipSuccess() const;

  /// Stays true after a failure.
  bool get_UnZipIng() const;
  bool get_IsError() const;

  /// Whether the archive replaced one of the scripts that run the update.
  bool get_ExistsUpdateLua() const;

  /// Which archive may be installed: the one signed as the version that a signed version text
  /// offered, when that is no older than the pack's. Anything else, an archive of an older version
  /// that the maker once signed among them, is refused.
  struct Accepted {
    std::string offered;    ///< Empty when no version text has offered one.
    std::string installed;  ///< Empty when it is not known.
  };

  /// Starts unpacking into the open pack. Movies go to the device's data folder. The archive is
  /// opened once, and what is stored is read from the very bytes whose signature was checked.
  void ExcuteUnzip(const std::string& zipPath, Accepted accepted);

  /// Unpacks any zip archive into a folder, on this thread. Failures throw.
  static void SynchroUnzip(const std::string& zipPath, const std::string& destPath);

  /// Makes the folder that is the path up to its last slash.
  static void GetFilePath(const std::string& path);

 private:
  class Job;
  std::shared_ptr<Job> job_;
};

}  // namespace client
