/*
 * Keeps the index in memory and the entries' bytes in `data`. A write takes unused space, fills
 * it, and then points the entry at it; Commit syncs `data`, replaces the stored index, and only
 * then recomputes the free space. Reads look up an entry under the shared index lock and compare
 * its checksum. Writers queue on write_mutex_ and add index_mutex_ just while they change the
 * index.
 */
#include "platform/core/pack/pack_store.h"

#include <algorithm>

#include "base/error.h"
#include "base/file_checks.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"

namespace core {
namespace {

constexpr std::size_t kVerifyPieceSize = 256 << 10;

std::string WithSlash(std::string folder) {
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  return folder;
}

PackIndex OpenIndex(const std::string& folder, PackStore::Mode mode) {
  if (mode == PackStore::Mode::kCreate) {
    // The empty index is stored before the constructor opens `data` for replacement, so the old
    // index is gone before the bytes it referred to.
    base::WriteFileAtomically(folder + "index", EncodePackIndex({}));
    return {};
  }
  // Named in full, so that the one who reads the log knows which file to look at.
  const std::string index_file = folder + "index";
  const std::optional<base::Bytes> bytes = base::ReadFile(index_file);
  if (!bytes) base::Fail("There is no pack in {}: {} cannot be read", folder, index_file);
  const std::string data_file = folder + "data";
  if (!base::FileExists(data_file))
    base::Fail("There is no pack in {}: {} is missing", folder, data_file);
  try {
    return DecodePackIndex(*bytes);
  } catch (const base::Error& error) {
    base::Fail("{}: {}", index_file, error.what());
  }
}

/// The entries that Locate found sound.
base::FileChecks<bool>& SoundEntries() { return base::Immortal<base::FileChecks<bool>>(); }

PackStore::DamageListener& TheDamageListener() {
  return base::Immortal<PackStore::DamageListener>();
}

base::File::Mode FileModeFor(PackStore::Mode mode) {
  if (mode == PackStore::Mode::kRead) return base::File::Mode::kRead;
  return mode == PackStore::Mode::kUpdate ? base::File::Mode::kUpdate : base::File::Mode::kReplace;
}

}  // namespace

// The initializers depend on the order in which the members are declared: the index is read before
// `data` is opened, and the size and the free space derive from those two. A created pack starts
// out changed, so that its first Commit writes the files even when nothing was put.
PackStore::PackStore(std::string folder, Mode mode)
    : folder_(WithSlash(std::move(folder))),
      mode_(mode),
      index_(OpenIndex(folder_, mode)),
      data_(folder_ + "data", FileModeFor(mode)),
      data_size_(data_.Size()),
      free_space_(index_),
      changed_(mode == Mode::kCreate) {
  RequireWholeData();
  if (mode == Mode::kUpdate && !base::FileExists(folder_ + "fragment")) WriteFragment();
}

void PackStore::SetDamageListener(DamageListener listener) {
  TheDamageListener() = std::move(listener);
}

// Only the length is checked here, which costs nothing: reading every entry could take longer than
// the whole start. An entry is read and checked in full when it is first asked for.
void PackStore::RequireWholeData() const {
  for (const PackEntry* entry : InDataOrder(index_)) {
    if (entry->extent.end() <= data_size_) continue;
    base::Fail(
        "The pack in {} is damaged: {}data ends after {} bytes, but the entry {} ({}) ends "
        "after {}",
        folder_, folder_, data_size_, entry->name, entry->hash, entry->extent.end());
  }
}

std::optional<base::Bytes> PackStore::Read(std::int32_t hash) const {
  const std::shared_lock lock(index_mutex_);
  const auto found = index_.find(hash);
  base::Bytes bytes;
  // With kLimit as the piece size the whole entry is read as one piece, so `bytes` ends up holding
  // all of it. An empty entry leaves it empty.
  if (found == index_.end() || !Verify(found->second, bytes, Extent::kLimit)) return std::nullopt;
  return bytes;
}

std::optional<Extent> PackStore::Locate(std::int32_t hash) const {
  const std::shared_lock lock(index_mutex_);
  const auto found = index_.find(hash);
  if (found == index_.end()) return std::nullopt;
  const PackEntry& entry = found->second;
  const auto check =
      base::FileChecks<bool>::Begin(data_, entry.extent.offset, entry.extent.size, entry.checksum);
  if (SoundEntries().Find(check)) return entry.extent;
  base::Bytes piece;
  if (!Verify(entry, piece, kVerifyPieceSize)) return std::nullopt;
  // Only sound entries are remembered, so a corrupt one is read and reported again at each call.
  SoundEntries().Add(check, true);
  return entry.extent;
}

bool PackStore::Verify(const PackEntry& entry, base::Bytes& buffer, std::size_t piece_size) const {
  try {
    if (entry.extent.end() > data_size_) base::Fail("it lies beyond the end of the data");
    std::uint32_t checksum = 0;
    // An entry of 600 KiB read in pieces of 256 KiB takes three rounds, of 256, 256 and 88. The
    // step uses the size that the buffer was given in the same round, so the last one lands
    // exactly on the end.
    for (std::uint64_t at = entry.extent.offset; at < entry.extent.end(); at += buffer.size()) {
      buffer.resize(std::min<std::uint64_t>(piece_size, entry.extent.end() - at));
      data_.ReadAt(at, buffer);
      checksum = base::Crc32c(buffer, checksum);
    }
    if (checksum != entry.checksum) base::Fail("its checksum differs");
    return true;
  } catch (const base::Error& error) {
    const std::string what =
        fmt::format("The pack entry {} ({}) is corrupt: {}", entry.name, entry.hash, error.what());
    // Read and Locate still hold index_mutex_ shared here, so a listener that wrote to this store
    // would deadlock.
    if (const DamageListener& listener = TheDamageListener()) {
      listener(folder_, what);
    } else {
      base::LogError("{}", what);
    }
    return false;
  }
}

std::vector<PackEntry> PackStore::List() const {
  const std::shared_lock lock(index_mutex_);
  std::vector<PackEntry> entries;
  for (const PackEntry* entry : InDataOrder(index_)) entries.push_back(*entry);
  return entries;
}

void PackStore::Put(std::int32_t hash, base::ByteView bytes) {
  const std::lock_guard lock(write_mutex_);
  Store(hash, {}, bytes);
}

void PackStore::Put(std::string_view name, base::ByteView bytes) {
  const std::lock_guard lock(write_mutex_);
  const std::int32_t hash = HashPackPath(name);
  if (const auto found = index_.find(hash); found != index_.end()) {
    const std::string& other = found->second.name;
    // Names that differ only in case are the same entry. One stored by hash alone has no name yet,
    // and takes this one.
    if (!other.empty() && base::ToLower(other) != base::ToLower(name)) {
      base::Fail("The pack entries {} and {} have the same hash", other, name);
    }
  }
  Store(hash, name, bytes);
}

void PackStore::Store(std::int32_t hash, std::string_view name, base::ByteView bytes) {
  RequireWritable();
  // The bytes go to space that no entry uses, before the index mentions them and without
  // index_mutex_, so readers carry on and see either the old entry or the whole new one. If the
  // write throws, the index is unchanged, and the space taken comes back at the next Commit that
  // succeeds.
  const Extent extent = free_space_.Allocate(bytes.size());
  const std::uint32_t checksum = base::Crc32c(bytes);
  data_.WriteAt(extent.offset, bytes);

  const std::lock_guard lock(index_mutex_);
  PackEntry& entry = index_[hash];
  entry.hash = hash;
  entry.extent = extent;
  entry.checksum = checksum;
  if (!name.empty()) entry.name = name;
  // An extent taken from a gap ends before the end of the data, so the size must not shrink to it.
  data_size_ = std::max(data_size_, extent.end());
  changed_ = true;
}

bool PackStore::Remove(std::int32_t hash) {
  const std::scoped_lock lock(write_mutex_, index_mutex_);
  RequireWritable();
  const bool removed = index_.erase(hash) != 0;
  // Removing an absent entry must not clear the mark that earlier changes left.
  changed_ |= removed;
  return removed;
}

void PackStore::Commit() {
  const std::lock_guard lock(write_mutex_);
  if (!changed_) return;
  // The bytes must be on disk before an index that refers to them is.
  data_.Sync();
  base::WriteFileAtomically(folder_ + "index", EncodePackIndex(index_));
  base::File(folder_ + ".", base::File::Mode::kRead)
      .Sync();  // The rename must outlast a power cut.
  // Reached only when all the steps above succeeded. After a failure the mark stays set, so a
  // later Commit tries again.
  changed_ = false;

  // Only now is the space of the replaced entries free: the old index referred to it.
  free_space_ = FreeSpace(index_);
  WriteFragment();
}

void PackStore::WriteFragment() {
  base::File(folder_ + "fragment", base::File::Mode::kReplace).WriteAt(0, free_space_.Encode());
}

void PackStore::RequireWritable() const {
  if (mode_ == Mode::kRead) base::Fail("The pack in {} is open for reading only", folder_);
}

}  // namespace core
