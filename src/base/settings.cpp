#include "base/settings.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/file.h"
#include "base/immortal.h"
#include "base/log.h"
#include "base/text.h"

namespace base {
namespace {

/// Every key that the client asks for, as docs/settings.md lists them. A file's other keys are
/// warned of, for they are most likely misspelt.
constexpr std::string_view kKnownKeys[] = {
    "accelerator.closestIpUrl", "application.id",    "bindMobile.appId",
    "bindMobile.testUrl",       "bindMobile.url",    "http.certificateAuthorities",
    "invite.testUrl",           "invite.url",        "log.reportUrl",
    "network.connectFlag",      "network.probeFlag", "network.replyFlag",
    "publisher.appKey",         "publisher.gameId",  "publisher.tokenUrl",
    "serverStatus.signSuffix",  "share.testUrl",     "share.url",
    "update.allowPlainHttp",    "update.publicKey",  "update.versionKey",
};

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

/// The known names that may follow a prefix that ends in a dot, or is empty: "update." gives
/// allowPlainHttp, publicKey and versionKey.
std::vector<std::string_view> KnownAfter(std::string_view prefix) {
  std::vector<std::string_view> names;
  for (const std::string_view key : kKnownKeys) {
    if (!key.starts_with(prefix)) continue;
    const std::string_view rest = key.substr(prefix.size());
    const std::string_view name = rest.substr(0, rest.find('.'));
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  return names;
}

bool IsKnownOrWithin(std::string_view key, bool is_object) {
  return std::ranges::any_of(kKnownKeys, [&](std::string_view known) {
    return known == key || (is_object && known.starts_with(key) && known[key.size()] == '.');
  });
}

/// Warns of each key that the client never asks for, once, and not of the keys within it.
void WarnOfUnknownKeys(const nlohmann::json& object, const std::string& prefix,
                       const std::string& file) {
  for (const auto& [name, json] : object.items()) {
    const std::string key = prefix + name;
    if (!IsKnownOrWithin(key, json.is_object())) {
      LogWarning("{}: the setting {} is unknown; known in its place: {}", file, key,
                 fmt::join(KnownAfter(prefix), ", "));
    } else if (json.is_object()) {
      WarnOfUnknownKeys(json, key + '.', file);
    }
  }
}

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// A word is a number, a literal such as true, or a mistake.
bool EndsJsonWord(char c) {
  return IsJsonSpace(c) || std::string_view("{}[]:,\"").find(c) != std::string_view::npos;
}

struct Token {
  std::size_t start;
  std::size_t end;
};

/// The last token that begins at or before `last`. A string runs on to its closing quote, past the
/// end of its line too: the line that lacks the quote is where the mistake is, not the next one.
std::optional<Token> TokenUpTo(std::string_view text, std::size_t last) {
  std::optional<Token> token;
  for (std::size_t at = 0; at <= last && at < text.size();) {
    if (IsJsonSpace(text[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    if (text[at] == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
      ++at;
    } else if (EndsJsonWord(text[at])) {
      ++at;
    } else {
      while (at < text.size() && !EndsJsonWord(text[at])) ++at;
    }
    token = Token{start, std::min(at, text.size())};
  }
  return token;
}

/// The place of a syntax error, from the count of characters that the parser read, one more than
/// the text's when it read to its end: the beginning of the token that is wrong, or, when the text
/// ended too soon, the end of its last token. Counted from 1, in characters.
std::pair<std::size_t, std::size_t> PlaceOfError(std::string_view text, std::size_t read) {
  const bool ended = read > text.size();
  read = std::min(read, text.size());
  std::size_t place = read;
  if (read > 0) {
    // The last character read is in the token, or is the one after a word that broke it off.
    const std::optional<Token> token = TokenUpTo(text, read - 1);
    if (token) place = ended && token->end < read ? token->end : token->start;
  }
  const std::string_view before = text.substr(0, place);
  const std::size_t line_start = before.rfind('\n') + 1;  // 0 when there is none.
  // UTF-8's continuation bytes carry on a character.
  const std::size_t column = std::ranges::count_if(before.substr(line_start), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return {std::ranges::count(before, '\n') + 1, column + 1};
}

/// The text as JSON. Throws an Error that begins with the line and the column of a syntax error:
/// "3:1: ...".
nlohmann::json ReadJson(std::string_view text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    const auto [line, column] = PlaceOfError(text, error.byte);
    // nlohmann's own message gives the place in its own words, after which comes the reason.
    std::string_view reason = error.what();
    if (const std::size_t colon = reason.find(": "); colon != reason.npos) {
      reason.remove_prefix(colon + 2);
    }
    Fail("{}:{}: {}", line, column, reason);
  }
}

/// Replaces all settings with those of the object.
void Install(const nlohmann::json& root) {
  TextMap<Value> values;
  Flatten(root, "", values);

  Store& store = Immortal<Store>();
  const std::scoped_lock lock(store.mutex);
  store.values = std::move(values);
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
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return Parse("{}");
  nlohmann::json root;
  try {
    root = ReadJson(*text);
  } catch (const Error& error) {
    Fail("{}:{}", path, error.what());
  }
  if (!root.is_object()) Fail("{}: The settings are not a JSON object", path);
  WarnOfUnknownKeys(root, "", path);
  Install(root);
}

void Settings::Parse(std::string_view json) {
  const nlohmann::json root = ReadJson(json);
  if (!root.is_object()) Fail("The settings are not a JSON object");
  Install(root);
}

}  // namespace base
