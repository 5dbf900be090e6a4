/*
 * Walks one folder, not its subfolders, and makes a FileInfo from a single statx call per matching
 * entry, so a file's length and time come from the same look at it.
 */
#include "base/file_info.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

namespace base::IO {
namespace {

namespace fs = std::filesystem;

DateTime ToDateTime(const statx_timestamp& time) {
  // 1,550 ns becomes 15 ticks; the remainder is dropped.
  constexpr std::int64_t kNanosecondsPerTick = 100;
  return DateTime::get_UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(time.tv_sec)) +
         TimeSpan(time.tv_nsec / kNanosecondsPerTick);
}

}  // namespace

std::vector<Ref<FileInfo>> FileInfo::List(const std::string& folder, std::string_view ending) {
  std::vector<Ref<FileInfo>> files;
  std::error_code error;
  // When the folder cannot be opened, this overload yields the end iterator, so the list stays
  // empty.
  for (const fs::path& path : fs::directory_iterator(fs::absolute(folder, error), error)) {
    struct statx status;
    // The flags of 0 make statx follow links, so a link to a regular file is listed too.
    if (!path.native().ends_with(ending) ||
        statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0 ||
        !S_ISREG(status.stx_mode)) {
      continue;
    }
    FileInfo& file = *files.emplace_back(MakeRef<FileInfo>());
    file.path_ = path.native();
    file.length_ = static_cast<std::int64_t>(status.stx_size);
    file.created_ = ToDateTime(status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime);
  }
  std::ranges::sort(files, {}, [](const Ref<FileInfo>& file) { return file->path_; });
  return files;
}

}  // namespace base::IO
