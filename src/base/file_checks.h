#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "base/file.h"

namespace base {

/// What checks of parts of files found, so that a later check of the same part takes the finding
/// and reads nothing: readers that each open the same file, such as the pack that each VM opens,
/// need not each read the same large parts of it.
///
/// A finding holds while its file keeps its stamp and this process changes no file (WritesSoFar).
/// The stamp shows another process's change only when the file system's clock has moved on since
/// the check, so a caller must go on checking what it reads of the part, as it did before.
template <class Finding>
class FileChecks {
 public:
  /// A part of a file as it is now. `checksum` is what the part is expected to come to.
  struct Key {
    File::Stamp stamp;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint64_t checksum;
    auto operator<=>(const Key&) const = default;
  };

  /// What a check began with, and hands to Add.
  struct Start {
    Key key;
    std::uint64_t writes;
  };

  static Start Begin(const File& file, std::uint64_t offset, std::uint64_t size,
                     std::uint64_t checksum) {
    return {{file.stamp(), offset, size, checksum}, WritesSoFar()};
  }

  std::optional<Finding> Find(const Start& start) {
    const std::lock_guard lock(mutex_);
    ForgetIfWritten(start.writes);
    const auto found = findings_.find(start.key);
    if (found == findings_.end()) return std::nullopt;
    return found->second;
  }

  /// Keeps what the check found, unless a change to a file overlapped it.
  void Add(const Start& start, Finding finding) {
    const std::lock_guard lock(mutex_);
    if (start.writes != WritesSoFar()) return;
    ForgetIfWritten(start.writes);
    findings_.insert_or_assign(start.key, std::move(finding));
  }

 private:
  void ForgetIfWritten(std::uint64_t writes) {
    if (writes == writes_) return;
    findings_.clear();
    writes_ = writes;
  }

  std::mutex mutex_;
  std::uint64_t writes_ = 0;
  std::map<Key, Finding> findings_;
};

}  // namespace base
