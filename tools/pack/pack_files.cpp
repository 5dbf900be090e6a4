/*
 * Writes and lists packs, and makes the archive that leads from one pack to another. Packs find
 * entries by a 32-bit hash of the name, so both writing paths look for colliding names first.
 * WriteUpdate compares the two packs hash by hash, zips the entries that differ, and then replaces
 * the zip with its signed form.
 */
#include "pack/pack_files.h"

#include <memory>

#include <zip.h>

#include "platform/core/pack/pack_store.h"
#include "resources/update/update_signature.h"

namespace pack {
namespace {

using core::PackStore;

/// So that the same content gives the same archive. Zip counts its dates from 1980.
constexpr std::time_t kEntryTime = 946'728'000;

// The map remembers the first name for a hash. Meeting the same name again is fine, which
// WriteUpdate relies on when it feeds the names of both packs into one map.
void RefuseCollision(std::map<std::int32_t, std::string>& names, const std::string& name) {
  const auto [other, is_new] = names.emplace(core::HashPackPath(name), name);
  if (!is_new && other->second != name) {
    base::Fail("{} and {} have the same hash; rename one", other->second, name);
  }
}

void WriteZip(const std::string& path, const Entries& entries) {
  base::MakeParentFolders(path);
  // The deleter drops the archive unwritten if an error leaves this function early.
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  if (!zip) base::Fail("Cannot write {}", path);
  const auto fail = [&] { base::Fail("Cannot write {}: {}", path, zip_strerror(zip.get())); };

  for (const auto& [name, bytes] : entries) {
    // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so
    // entries must stay unchanged until then.
    zip_source_t* const source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source, 0) : -1;
    if (index < 0) {
      // zip_file_add takes over the source when it succeeds; after a failure it is still ours to
      // free. A null source is accepted here.
      zip_source_free(source);
      fail();
    }
    zip_file_set_mtime(zip.get(), index, kEntryTime, 0);
  }
  if (zip_close(zip.get()) != 0) fail();
  // A successful zip_close has freed the handle, so the deleter must not see it. A failed one
  // leaves it valid, which is why fail can still read its error text.
  zip.release();
}

}  // namespace

void WritePack(const std::string& folder, const Entries& entries) {
  std::map<std::int32_t, std::string> names;
  for (const auto& [name, bytes] : entries) RefuseCollision(names, name);

  PackStore store(folder, PackStore::Mode::kCreate);
  for (const auto& [name, bytes] : entries) store.Put(name, bytes);
  store.Commit();
}

std::string ListPack(const std::string& folder) {
  std::string lines;
  for (const core::PackEntry& entry : PackStore(folder, PackStore::Mode::kRead).List()) {
    // Eleven columns hold the longest signed 32-bit hash, -2147483648.
    lines += fmt::format("{:>11} {:>10} {:>10}  {}\n", entry.hash, entry.extent.offset,
                         entry.extent.size, entry.name);
  }
  return lines;
}

void WriteUpdate(const std::string& old_folder, const std::string& new_folder,
                 const std::string& archive, const std::string& version,
                 const std::string& private_key) {
  const PackStore old_pack(old_folder, PackStore::Mode::kRead);
  const PackStore new_pack(new_folder, PackStore::Mode::kRead);
  std::map<std::int32_t, std::string> names;
  for (const core::PackEntry& entry : old_pack.List()) {
    if (!entry.name.empty()) RefuseCollision(names, entry.name);
  }

  Entries changed;
  for (const core::PackEntry& entry : new_pack.List()) {
    if (!entry.name.empty()) RefuseCollision(names, entry.name);
    std::optional<base::Bytes> bytes = new_pack.Read(entry.hash);
    if (!bytes) base::Fail("The entry {} of {} is damaged", entry.name, new_folder);
    // An empty result from the old pack differs from any bytes, so an entry that it can't supply
    // goes into the archive as well.
    if (bytes != old_pack.Read(entry.hash)) changed[std::to_string(entry.hash)] = std::move(*bytes);
  }
  if (changed.empty()) base::Fail("{} has nothing that {} lacks", new_folder, old_folder);
  WriteZip(archive, changed);
  // libzip has written to disk, while signing needs the archive's bytes in memory.
  const std::optional<std::string> zip = base::ReadTextFile(archive);
  if (!zip) base::Fail("Cannot read {} back", archive);
  base::WriteFileAtomically(archive, client::SignUpdateArchive(*zip, version, private_key));
}

}  // namespace pack
