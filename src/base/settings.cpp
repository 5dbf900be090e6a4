#include "base/settings.h"

#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/file.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"

namespace base {
namespace {

/// The first alternative stands for the kinds that no setting has.
using Value = std::variant<std::monostate, bool, std::int64_t, std::string>;

struct Store {
  std::mutex mutex;
  TextMap<Value> values;
};

Value ToValue(const nlohmann::json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_string()) return json.get<std::string>();
  return {};
}

void Flatten(const nlohmann::json& object, const std::string& prefix, TextMap<Value>& values) {
  for (const auto& [name, json] : object.items()) {
    if (json.is_object()) {
      Flatten(json, prefix + name + '.', values);
    } else if (!json.is_null()) {
      values[prefix + name] = ToValue(json);
    }
  }
}

template <class T>
T Find(std::string_view key, T fallback, std::string_view kind) {
  {
    Store& store = Immortal<Store>();
    const std::scoped_lock lock(store.mutex);
    const auto found = store.values.find(key);
    if (found == store.values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
  }
  LogError("The setting {} is not {}", key, kind);
  return fallback;
}

}  // namespace

std::string Settings::Text(std::string_view key, std::string_view fallback) {
  return Find(key, std::string(fallback), "a text");
}

bool Settings::Flag(std::string_view key, bool fallback) {
  return Find(key, fallback, "true or false");
}

std::int64_t Settings::Integer(std::string_view key, std::int64_t fallback) {
  return Find(key, fallback, "a whole number");
}

void Settings::Load(const std::string& path) {
  try {
    Parse(ReadTextFile(path).value_or("{}"));
  } catch (const Error& error) {
    Fail("{}: {}", path, error.what());
  }
}

void Settings::Parse(std::string_view json) {
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) Fail("The settings are not a JSON object");
  TextMap<Value> values;
  Flatten(root, "", values);

  Store& store = Immortal<Store>();
  const std::scoped_lock lock(store.mutex);
  store.values = std::move(values);
}

}  // namespace base
