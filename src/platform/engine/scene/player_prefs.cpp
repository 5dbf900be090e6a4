/*
 * Holds the preferences in one sorted map in memory and moves them to and from a binary file. Open
 * fills the map and remembers the path; setters and deletions go through Edit, which marks the
 * store as changed; Save writes the whole map, and only when that mark is set and a path is known.
 */
#include "platform/engine/scene/player_prefs.h"

#include <map>
#include <variant>

#include "base/error.h"
#include "base/file.h"
#include "base/immortal.h"
#include "base/log.h"

// The file is a run of entries: the sized key, the index of the kind in one byte, and the value.
// It is binary because scripts store any bytes as texts.

namespace OrvanEngine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::string path;
  std::map<std::string, Value> values;
  bool changed = false;
};

Store& TheStore() { return base::Immortal<Store>(); }

// Marks the store before the caller has touched it, so even deleting an absent key leads to a
// write at the next Save.
std::map<std::string, Value>& Edit() {
  TheStore().changed = true;
  return TheStore().values;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto found = TheStore().values.find(key);
  // Both an absent key and a value of another kind give null here: an int 3 read through GetFloat
  // yields the fallback, not 3.0.
  const T* const value =
      found != TheStore().values.end() ? std::get_if<T>(&found->second) : nullptr;
  return value ? *value : fallback;
}

// The cases must follow the order of the alternatives in Value, because WriteValue stores the
// variant's index: 0 for int, 1 for float, 2 for text. Reordering them would misread files already
// saved.
Value ReadValue(base::ByteReader& reader) {
  switch (reader.Read<std::uint8_t>()) {
    case 0:
      return reader.Read<int>();
    case 1:
      return reader.Read<float>();
    case 2:
      return std::string(base::AsText(reader.TakeSized()));
    default:
      base::Fail("A value is of no known kind");
  }
}

void WriteValue(base::ByteWriter& writer, const Value& value) {
  writer.Write(static_cast<std::uint8_t>(value.index()));
  if (const auto* integer = std::get_if<int>(&value)) writer.Write(*integer);
  if (const auto* real = std::get_if<float>(&value)) writer.Write(*real);
  if (const auto* text = std::get_if<std::string>(&value)) writer.WriteSized(base::AsBytes(*text));
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Edit()[key] = value; }

int PlayerPrefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Edit()[key] = value; }

float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Edit()[key] = value;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}

bool PlayerPrefs::HasKey(const std::string& key) { return TheStore().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Edit().erase(key); }

void PlayerPrefs::DeleteAll() { Edit().clear(); }

void PlayerPrefs::Save() {
  Store& store = TheStore();
  if (!store.changed || store.path.empty()) return;

  base::Bytes bytes;
  base::ByteWriter writer(bytes);
  for (const auto& [key, value] : store.values) {
    writer.WriteSized(base::AsBytes(key));
    WriteValue(writer, value);
  }
  try {
    base::WriteFileAtomically(store.path, bytes);
    // Cleared only after the write has succeeded, so a failed save is tried again by the next
    // call.
    store.changed = false;
  } catch (const base::Error& error) {
    base::LogError("The preferences were not saved: {}", error.what());
  }
}

void PlayerPrefs::Open(const std::string& path) {
  TheStore() = {.path = path};
  const base::Bytes bytes = base::ReadFile(path).value_or(base::Bytes());
  try {
    for (base::ByteReader reader(bytes); reader.remaining() > 0;) {
      // The key is read in a statement of its own because the order in which call arguments are
      // evaluated is unspecified, and the key precedes its value in the file.
      const std::string key(base::AsText(reader.TakeSized()));
      TheStore().values.emplace(key, ReadValue(reader));
    }
  } catch (const base::Error& error) {
    // Entries read before the damage stay in the store; the rest are dropped.
    base::LogError("The preferences in {} are damaged: {}", path, error.what());
  }
}

}  // namespace OrvanEngine
