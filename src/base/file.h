#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/function_ref.h"

namespace base {

/// An open file, read and written at explicit offsets, so that threads can share it.
/// Every failure throws an Error that names the path.
class File {
 public:
  enum class Mode {
    kRead,
    kUpdate,   ///< Reading and writing; made when missing.
    kReplace,  ///< As kUpdate, but emptied first.
  };

  File(std::string path, Mode mode);
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  /// What tells this file, as it is, from every other, and from itself before a change: its device,
  /// its inode, its size and the time of its last change.
  struct Stamp {
    std::uint64_t device;
    std::uint64_t inode;
    std::uint64_t size;
    std::int64_t changed;  ///< In nanoseconds.
    auto operator<=>(const Stamp&) const = default;
  };

  const std::string& path() const { return path_; }
  std::uint64_t Size() const;
  Stamp stamp() const;

  /// Fills the whole buffer; a file that ends before that is a failure.
  void ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;
  void WriteAt(std::uint64_t offset, ByteView bytes);
  void Resize(std::uint64_t size);

  /// Returns once all that was written is on the disk.
  void Sync();

  /// A new descriptor of this same open file, which the caller owns. Unlike the path, it cannot be
  /// made to lead to another file.
  int DuplicateDescriptor() const;

 private:
  std::string path_;
  int descriptor_;
};

/// How many times this process has changed a file through File or the functions below, counted as
/// each change starts and as it ends: what was read of a file before a change may not hold after.
std::uint64_t WritesSoFar();

/// Whether the path names a regular file.
bool FileExists(const std::string& path);

/// The whole file, or nothing when it cannot be read.
std::optional<Bytes> ReadFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);

/// What lies at a path that is to hold a file of a bounded size.
struct BoundedFile {
  std::optional<Bytes> bytes;  ///< The whole file, when it is a regular one within the bound.
  bool refused = false;        ///< Something larger is there, or no regular file; none of it read.
};

/// The whole file, when the path names a regular file of at most `most` bytes. Anything else that
/// is there is never opened, or never read past its size: a file of any size costs no more than
/// that.
BoundedFile ReadFileWithin(const std::string& path, std::uint64_t most);

/// Replaces the file, making its folders as needed. Whenever the process is killed, the path holds
/// the old content or the new. Throws Error on failure.
void WriteFileAtomically(const std::string& path, ByteView bytes);
void WriteFileAtomically(const std::string& path, std::string_view text);

/// Replaces `to`, whose folder must exist, in the same way. After each block of 4 MiB `progress`
/// hears the fraction done, and may throw to give up.
void CopyFileAtomically(
    const std::string& from, const std::string& to,
    FunctionRef<void(float)> progress = [](float) {});

/// Deletes, anywhere under the folder, the drafts of atomic writes ("<path>.<pid>-<n>.tmp") that
/// no running process owns: those that a killed process left. Returns how many went.
int RemoveAbandonedDrafts(const std::string& folder);

/// False when there is no such file. Throws Error when there is, and it cannot be deleted.
bool DeleteFile(const std::string& path);

/// Clears the way for a file: removes whatever else the path names, such as a folder with all that
/// it holds, a link (not what it points to) or a pipe. Returns whether there was such a thing.
/// Throws Error when it cannot be removed.
bool RemoveNonFile(const std::string& path);

/// Makes the folders that lead to a file. Throws Error on failure.
void MakeParentFolders(const std::string& path);

/// Whether a name from outside stays within the folder that it is joined to: it is not empty, not
/// absolute, and has no ".." step. Backslashes count as separators.
bool IsContainedPath(std::string_view name);

}  // namespace base
