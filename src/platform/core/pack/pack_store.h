#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "platform/core/pack/free_space.h"
#include "platform/core/pack/pack_index.h"

namespace core {

/// A pack: three files in one folder. `data` holds each entry's bytes, raw and contiguous; `index`
/// says where; `fragment` reports the gaps between them, and is never relied on.
///
/// Changes show at once, and become durable together at Commit, which replaces `index` in one step.
/// Until then no byte that the stored index refers to is overwritten, so a process killed at any
/// moment leaves the pack of the last commit. Changes that were never committed are dropped.
///
/// Any thread may call any member. Readers never wait for a writer's disk access.
class PackStore {
 public:
  enum class Mode {
    kRead,
    kUpdate,
    kCreate,  ///< A new, empty pack in place of any old one. Makes the folder.
  };

  /// Hears of each corrupt entry that a read meets: the pack's folder, ending in "/", and a line
  /// that names the entry and what is wrong with it. It is called on the thread that read, in
  /// place of the error line that the store would log, and must not use the pack.
  using DamageListener = std::function<void(const std::string& folder, const std::string& what)>;

  /// For the whole process; set it before any pack is opened.
  static void SetDamageListener(DamageListener listener);

  /// Throws Error when the pack is missing, its index is damaged, or an entry lies past the end of
  /// `data`, as a copy cut short leaves it. A pack opened for updating that has no `fragment` gets
  /// one.
  PackStore(std::string folder, Mode mode);

  /// Nothing when the entry is absent. A corrupt entry is reported (SetDamageListener) and counts
  /// as absent.
  std::optional<base::Bytes> Read(std::int32_t hash) const;

  /// Where the entry's bytes are in `data`, once they are checked as for Read. An entry that a
  /// store of this process found sound is not read again while `data` and this process's files are
  /// as they were then (base::FileChecks): the two VMs each open the pack, and the same bundles.
  std::optional<Extent> Locate(std::int32_t hash) const;

  /// In the order of their offsets.
  std::vector<PackEntry> List() const;

  // The rest throw Error when the pack is read-only or full, or the disk fails.

  /// Adds or replaces an entry. One that is replaced keeps its name.
  void Put(std::int32_t hash, base::ByteView bytes);

  /// The same by name. Also throws when an entry of another name has the same hash.
  void Put(std::string_view name, base::ByteView bytes);

  /// Returns whether there was such an entry.
  bool Remove(std::int32_t hash);

  void Commit();

 private:
  void Store(std::int32_t hash, std::string_view name, base::ByteView bytes);
  void RequireWritable() const;
  void RequireWholeData() const;
  void WriteFragment();

  /// Reads the entry through `buffer`, piece by piece, and compares its checksum.
  bool Verify(const PackEntry& entry, base::Bytes& buffer, std::size_t piece_size) const;

  const std::string folder_;
  const Mode mode_;

  // Only a holder of both locks changes the index and the size, so either is enough to read them.
  std::mutex write_mutex_;
  mutable std::shared_mutex index_mutex_;
  PackIndex index_;
  base::File data_;
  std::uint64_t data_size_;

  // Under write_mutex_.
  FreeSpace free_space_;
  bool changed_;
};

}  // namespace core
