/*
 * Wraps POSIX file calls and builds atomic replacement on them. New content goes into a draft
 * beside the target, is flushed, and takes the target's name by a rename; a draft's name carries
 * its process id, by which a later cleanup tells whether its writer still runs. Changes also
 * advance one process-wide counter, which lets a reader notice that what it read earlier may be
 * stale. Failures of system calls mostly become an Error with the path and the errno text, though
 * the readers of whole files report them as an empty result.
 */
#include "base/file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace base {
namespace {

// Increments release and WritesSoFar acquires, so a thread that sees a count also sees what the
// counting thread did before it.
std::atomic<std::uint64_t> writes = 0;

/// Each change to a file's bytes or to which file a path names.
void CountWrite() { writes.fetch_add(1, std::memory_order_release); }

// Call it straight after the failed call, before anything else can overwrite errno.
[[noreturn]] void FailWithErrno(std::string_view action, const std::string& path) {
  Fail("Cannot {} {}: {}", action, path, std::generic_category().message(errno));
}

int OpenFlags(File::Mode mode) {
  if (mode == File::Mode::kRead) return O_RDONLY;
  return O_RDWR | O_CREAT | (mode == File::Mode::kReplace ? O_TRUNC : 0);
}

/// Has a draft filled beside the path, and gives that the path's name once it is on the disk.
void ReplaceFile(const std::string& path, FunctionRef<void(File&)> fill) {
  // The process id keeps drafts of different processes apart, and this counter those of different
  // threads. The first draft of a/save.dat in process 1234 is a/save.dat.1234-0.tmp. Lying in the
  // same folder, it can be renamed without crossing file systems. WriterOfDraft parses this form,
  // so change both together.
  static std::atomic<unsigned> drafts = 0;
  const std::string draft = fmt::format("{}.{}-{}.tmp", path, getpid(), drafts++);
  try {
    File file(draft, File::Mode::kReplace);
    fill(file);
    // Must come before the rename: otherwise a power cut could leave the path naming a file whose
    // bytes never reached the disk.
    file.Sync();
    CountWrite();
    if (std::rename(draft.c_str(), path.c_str()) != 0) FailWithErrno("replace", path);
    CountWrite();
  } catch (...) {
    // The File is closed by now, and the target is untouched if the fill, the flush or the rename
    // failed.
    std::remove(draft.c_str());
    throw;
  }
}

/// The process that a draft's name says wrote it, or 0 when the name is no draft's.
pid_t WriterOfDraft(std::string_view name) {
  // Reads from the end, since the path itself may hold dots and dashes: "save.dat.1234-0.tmp"
  // loses ".tmp", then the last dash splits off "0" and the dot before it leaves "1234".
  constexpr std::string_view kEnd = ".tmp";
  if (!name.ends_with(kEnd)) return 0;
  name.remove_suffix(kEnd.size());
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos) return 0;
  const std::size_t dot = name.rfind('.', dash);
  if (dot == std::string_view::npos || dot == 0) return 0;
  const auto is_number = [](std::string_view digits) {
    // Nine digits at most, so the number fits a 32-bit pid_t.
    return !digits.empty() && digits.size() < 10 &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
  if (!is_number(pid) || !is_number(name.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but belongs
// to another user. The id must be positive, as 0 and negative ids address groups.
bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int RemoveAbandonedDrafts(const std::string& folder) {
  namespace fs = std::filesystem;
  int removed = 0;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                         error);
  // An error ends the walk quietly with the count so far; a missing folder gives 0.
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_regular_file(ignored)) continue;
    const pid_t writer = WriterOfDraft(entry->path().filename().native());
    // This process's own drafts stay, as another thread may be filling one. If the writer's id has
    // been taken by a new process, the draft stays until a later call.
    if (writer <= 0 || writer == getpid() || IsRunning(writer)) continue;
    if (fs::remove(entry->path(), ignored)) ++removed;
  }
  return removed;
}

// The path must be read from path_, which is declared and so initialized first; the parameter has
// been moved from by then. O_CLOEXEC keeps the descriptor out of programs that this process
// executes.
File::File(std::string path, Mode mode)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666)) {
  if (descriptor_ < 0) FailWithErrno("open", path_);
  if (mode == Mode::kReplace) CountWrite();
}

File::~File() {
  if (descriptor_ >= 0) close(descriptor_);
}

// The source is left with -1, so that only one of the two closes the descriptor.
File::File(File&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

// By swapping, the file held before is closed when the other object is destroyed, and
// self-assignment does no harm.
File& File::operator=(File&& other) noexcept {
  std::swap(path_, other.path_);
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

std::uint64_t File::Size() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) FailWithErrno("measure", path_);
  return static_cast<std::uint64_t>(status.st_size);
}

File::Stamp File::stamp() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) FailWithErrno("measure", path_);
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size),
          status.st_mtim.tv_sec * 1'000'000'000ll + status.st_mtim.tv_nsec};
}

void File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
  // A read may deliver less than asked or be interrupted by a signal, so it goes on until the
  // buffer is full. Offset and remaining size change in opposite directions, so the byte named in
  // the failure stays the end of the request: 100 bytes at 50 give 150 at any step.
  while (!buffer.empty()) {
    const ssize_t count = pread(descriptor_, buffer.data(), buffer.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) FailWithErrno("read", path_);
    if (count == 0) Fail("Cannot read {}: it ends before byte {}", path_, offset + buffer.size());
    buffer = buffer.subspan(count);
    offset += count;
  }
}

void File::WriteAt(std::uint64_t offset, ByteView bytes) {
  CountWrite();
  // Counts the end even when a write throws, as part of the bytes may have been written.
  const ScopeExit counted(CountWrite);
  while (!bytes.empty()) {
    const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) FailWithErrno("write", path_);
    bytes = bytes.subspan(count);
    offset += count;
  }
}

int File::DuplicateDescriptor() const {
  // A plain dup would drop the close-on-exec flag.
  const int copy = fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) FailWithErrno("duplicate the descriptor of", path_);
  return copy;
}

void File::Resize(std::uint64_t size) {
  CountWrite();
  const ScopeExit counted(CountWrite);
  if (ftruncate(descriptor_, static_cast<off_t>(size)) != 0) FailWithErrno("resize", path_);
}

// fdatasync flushes the data and the size needed to read it back, but may leave out metadata such
// as the modification time.
void File::Sync() {
  if (fdatasync(descriptor_) != 0) FailWithErrno("flush", path_);
}

std::uint64_t WritesSoFar() { return writes.load(std::memory_order_acquire); }

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<Bytes> ReadFile(const std::string& path) {
  // Keeps folders and pipes from being opened; opening a pipe could block. An empty file gives
  // empty bytes, not nothing.
  if (!FileExists(path)) return std::nullopt;
  try {
    const File file(path, File::Mode::kRead);
    Bytes bytes(file.Size());
    file.ReadAt(0, bytes);
    return bytes;
  } catch (const Error&) {
    return std::nullopt;
  }
}

BoundedFile ReadFileWithin(const std::string& path, std::uint64_t most) {
  const auto fits = [most](const struct stat& status) {
    return S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) <= most;
  };
  struct stat status {};
  // Checked before opening, so that a pipe or device is left alone. An empty result without
  // refused means that the file is missing or could not be read.
  if (stat(path.c_str(), &status) != 0) return {};
  if (!fits(status)) return {.refused = true};
  // Not blocking, should a pipe have taken the file's place since.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return {};
  const ScopeExit closed([descriptor] { close(descriptor); });
  if (fstat(descriptor, &status) != 0) return {};
  // The path may have come to name something else since the first check; this one is about the
  // file actually open, and its size sets the allocation.
  if (!fits(status)) return {.refused = true};
  Bytes bytes(static_cast<std::size_t>(status.st_size));
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count =
        pread(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return {};  // It was cut short meanwhile.
    done += static_cast<std::size_t>(count);
  }
  return {.bytes = std::move(bytes)};
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

void WriteFileAtomically(const std::string& path, ByteView bytes) {
  // The draft is created in the target's folder, so that folder has to exist first.
  MakeParentFolders(path);
  ReplaceFile(path, [&](File& draft) { draft.WriteAt(0, bytes); });
}

void WriteFileAtomically(const std::string& path, std::string_view text) {
  WriteFileAtomically(path, AsBytes(text));
}

void CopyFileAtomically(const std::string& from, const std::string& to,
                        FunctionRef<void(float)> progress) {
  constexpr std::uint64_t kBlockSize = 4 << 20;
  if (!FileExists(from)) Fail("Cannot copy {}: there is no such file", from);
  const File source(from, File::Mode::kRead);
  const std::uint64_t size = source.Size();
  ReplaceFile(to, [&](File& draft) {
    Bytes block;
    // A source of 10 MiB goes in blocks of 4, 4 and 2 MiB, with progress 0.4, 0.8 and 1. An empty
    // one skips the loop, so there is no division by zero and no progress call. If progress
    // throws, or the source shrinks midway, the draft is dropped and the target stays as it was.
    for (std::uint64_t done = 0; done < size; done += block.size()) {
      block.resize(std::min(kBlockSize, size - done));
      source.ReadAt(done, block);
      draft.WriteAt(done, block);
      progress(static_cast<float>(done + block.size()) / size);
    }
  });
}

bool DeleteFile(const std::string& path) {
  if (!FileExists(path)) return false;
  std::error_code error;
  std::filesystem::remove(path, error);
  CountWrite();
  if (error) Fail("Cannot delete {}: {}", path, error.message());
  return true;
}

bool RemoveNonFile(const std::string& path) {
  std::error_code error;
  // Does not follow links, so a link to a regular file counts as a link and is removed.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) {
    return false;
  }
  std::filesystem::remove_all(path, error);
  // Counted before the error is checked, since a failed removal may already have deleted part of a
  // folder.
  CountWrite();
  if (error) Fail("Cannot remove {}: {}", path, error.message());
  return true;
}

void MakeParentFolders(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  // A bare file name has no parent, so there is nothing to make.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) Fail("Cannot make the folder {}: {}", folder.string(), error.message());
}

bool IsContainedPath(std::string_view name) {
  const std::string path = ReplaceAll(name, "\\", "/");
  // A null character would end the name early in system calls, which would then see another name
  // than the one checked here.
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
  // Compares whole steps: "a\..\b" is refused, "a..b" is allowed. Even "a/../b" is refused, though
  // it would stay inside.
  return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace base
