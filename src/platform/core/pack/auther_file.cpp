/*
 * Puts one process-wide PackStore behind static functions, which turn the errors of opening and
 * writing into plain results. Opening and closing take the lock exclusively and every use of the
 * store takes it shared, so the store cannot vanish under a caller; the store itself orders its
 * readers and writers. SourceOf reads the table of sources on first need and keeps it until the
 * pack closes or a new table is staged.
 */
#include "platform/core/pack/auther_file.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "base/error.h"
#include "base/function_ref.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/core/pack/pack_store.h"

namespace core {
namespace {

struct OpenPack {
  std::shared_mutex mutex;  ///< Exclusive to open or close the store, shared to use it.
  std::optional<PackStore> store;

  std::mutex sources_mutex;  ///< Under the shared lock, to read the table of sources once.
  std::optional<std::map<std::string, std::string, std::less<>>> sources;
};

OpenPack& Current() { return base::Immortal<OpenPack>(); }

bool Attempt(base::FunctionRef<void()> operation) {
  try {
    operation();
    return true;
  } catch (const base::Error& error) {
    base::LogError("{}", error.what());
    return false;
  }
}

bool Change(base::FunctionRef<void(PackStore&)> change) {
  // Even a write takes this lock shared: PackStore guards its own data, and the lock only keeps
  // the store from being closed or replaced meanwhile.
  const std::shared_lock lock(Current().mutex);
  return Attempt([&] {
    if (!Current().store) base::Fail("No pack is open");
    change(*Current().store);
  });
}

/// The caller holds the exclusive lock.
bool Close() {
  std::optional<PackStore>& store = Current().store;
  // When the commit fails, that is logged and the store is closed all the same, without its
  // pending changes. With no store open the result is false.
  const bool committed = store && Attempt([&] { store->Commit(); });
  store.reset();
  Current().sources.reset();
  return committed;
}

/// Why the pack did not open; nothing when it did.
std::optional<std::string> Open(const std::string& folder, PackStore::Mode mode) {
  const std::lock_guard lock(Current().mutex);
  // The old pack goes first, even if the new one then fails to open. No pack is open after such a
  // failure, since an emplace that throws leaves the optional empty.
  Close();
  try {
    Current().store.emplace(folder, mode);
    return std::nullopt;
  } catch (const base::Error& error) {
    return error.what();
  }
}

bool OpenOrLog(const std::string& folder, PackStore::Mode mode) {
  const bool expected = base::FileExists(folder + "/index");  // Before the first copy: no error.
  const std::optional<std::string> failure = Open(folder, mode);
  if (failure && expected) base::LogError("{}", *failure);
  return !failure;
}

/// The caller holds the shared lock and the sources' mutex.
std::map<std::string, std::string, std::less<>> ReadSources() {
  std::map<std::string, std::string, std::less<>> sources;
  if (!Current().store) return sources;
  const std::optional<base::Bytes> table =
      Current().store->Read(HashPackPath(AutherFile::kSourcesEntry));
  if (!table) return sources;
  for (const std::string_view line : base::Split(base::AsText(*table), '\n')) {
    const std::size_t tab = line.find('\t');
    // Splits at the first tab. A line without one is skipped, and of several lines for the same
    // entry the first counts, as emplace does not overwrite.
    if (tab != line.npos) sources.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return sources;
}

}  // namespace

bool AutherFile::QVFile_Init(const std::string& path) {
  return OpenOrLog(path, PackStore::Mode::kUpdate);
}

int AutherFile::QVFile_InitOnlyRead(const std::string& name) {
  return OpenOrLog(name, PackStore::Mode::kRead) ? 1 : 0;
}

std::optional<std::string> AutherFile::OpenForUpdate(const std::string& path) {
  return Open(path, PackStore::Mode::kUpdate);
}

bool AutherFile::QVFile_UnInit() {
  const std::lock_guard lock(Current().mutex);
  return Close();
}

int AutherFile::QVFile_GetDataOffset(std::string_view name) {
  const std::shared_lock lock(Current().mutex);
  const auto extent = Current().store ? Current().store->Locate(HashPackPath(name)) : std::nullopt;
  // The cast loses nothing, as offsets stay within Extent::kLimit, the largest signed 32-bit
  // number.
  return extent ? static_cast<int>(extent->offset) : -1;
}

void AutherFile::QVFile_DeleteFile(std::string_view path) {
  Change([&](PackStore& store) {
    // The commit also makes durable whatever was staged before; it is skipped when there was no
    // such entry.
    if (store.Remove(HashPackPath(path))) store.Commit();
  });
}

int AutherFile::GetStringHash(std::string_view key) { return HashPackPath(key); }

std::optional<base::Bytes> AutherFile::GetData(std::string_view name) {
  const std::shared_lock lock(Current().mutex);
  return Current().store ? Current().store->Read(HashPackPath(name)) : std::nullopt;
}

bool AutherFile::PutData(int name, base::ByteView data) {
  return StageData(name, data) && CommitData();
}

std::vector<std::string> AutherFile::GetFileList() {
  const std::shared_lock lock(Current().mutex);
  std::vector<std::string> names;
  if (!Current().store) return names;
  for (PackEntry& entry : Current().store->List()) {
    // List returns copies, so the names can be moved out of them.
    names.push_back(entry.name.empty() ? std::to_string(entry.hash) : std::move(entry.name));
  }
  return names;
}

bool AutherFile::StageData(int name, base::ByteView data) {
  return Change([&](PackStore& store) {
    store.Put(name, data);
    // A new table makes the cached one stale; after the reset, the next SourceOf reads it again.
    if (name != HashPackPath(kSourcesEntry)) return;
    const std::lock_guard read(Current().sources_mutex);
    Current().sources.reset();
  });
}

std::string AutherFile::SourceOf(std::string_view name) {
  const std::shared_lock lock(Current().mutex);
  const std::lock_guard read(Current().sources_mutex);
  // With no pack open this caches an empty table, so each name comes back as itself. Open drops
  // that table through Close.
  if (!Current().sources) Current().sources = ReadSources();
  const auto found = Current().sources->find(name);
  return found == Current().sources->end() ? std::string(name) : found->second;
}

bool AutherFile::CommitData() {
  return Change([](PackStore& store) { store.Commit(); });
}

}  // namespace core
