#include "sdk/json/json_text.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/secrets.h"
#include "base/text.h"

namespace client {
namespace {

/// Copying and writing a value recurse, and no answer may overflow the stack.
constexpr int kDeepestNesting = 64;
constexpr int kIndent = 2;

void CheckDepth(int depth) {
  if (depth > kDeepestNesting) base::Fail("The JSON is nested too deeply");
}

class LenientReader {
 public:
  explicit LenientReader(std::string_view text) : rest_(text) {}

  Json Read() {
    std::optional<Json> root;
    while (!rest_.empty()) {
      const char c = Next();
      if (c == '{' || c == '[') root = ReadContainer(c, 0);
      if (c == '}' || c == ']') base::Fail("The JSON has a closing bracket too many");
      if (c == '"') ReadQuoted();
    }
    if (!root) base::Fail("The JSON has no object or array");
    return *root;
  }

 private:
  char Next() { return std::exchange(rest_, rest_.substr(1)).front(); }

  /// Up to the closing bracket, of either kind, or to the end of the text.
  Json ReadContainer(char bracket, int depth) {
    CheckDepth(depth);
    Json container = bracket == '{' ? Json::object() : Json::array();
    std::string key;
    std::string word;
    const auto add = [&](Json value) {
      if (value != "" && container.is_array())
        container.push_back(std::move(value));
      else if (value != "" && !key.empty())
        container[key] = std::move(value);
      key.clear();
      word.clear();
    };

    while (!rest_.empty()) {
      const char c = Next();
      if (c == '}' || c == ']') break;
      if (c == '{' || c == '[') {
        add(ReadContainer(c, depth + 1));
      } else if (c == ',') {
        add(word);
      } else if (c == ':') {
        key = std::exchange(word, {});
      } else {
        word += c == '"' ? ReadQuoted() : std::string(base::Trim({&c, 1}));
      }
    }
    add(word);
    return container;
  }

  /// From after the opening quote. A text with a bad escape in it is kept as it stands.
  std::string ReadQuoted() {
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
    if (end >= rest_.size()) base::Fail("The JSON has an unclosed quotation mark");
    const std::string raw(std::exchange(rest_, rest_.substr(end + 1)).substr(0, end));
    const Json decoded = Json::parse('"' + raw + '"', nullptr, /*allow_exceptions=*/false);
    return decoded.is_string() ? decoded.get<std::string>() : raw;
  }

  std::string_view rest_;
};

}  // namespace

Json ParseJson(std::string_view text) {
  const auto check = [](int depth, Json::parse_event_t, Json&) { return CheckDepth(depth), true; };
  Json value = Json::parse(text, check, /*allow_exceptions=*/false);
  if (value.is_discarded()) base::Fail("The text is not valid JSON");
  return value;
}

Json ParseJsonLeniently(std::string_view text) { return LenientReader(text).Read(); }

std::string CompactJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string IndentedJson(const Json& value) {
  return value.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

void MaskSecrets(Json& value) {
  if (!value.is_structured()) return;
  for (const auto& [key, member] : value.items()) {
    if (!value.is_object() || !base::NamesSecret(key) || member.is_null()) {
      MaskSecrets(member);
      continue;
    }
    if (member.is_string()) base::HideFromLog(member.get<std::string>());
    member = base::kMaskedSecret;
  }
}

std::string WithoutSecrets(std::string_view answer) {
  try {
    Json value = ParseJson(answer);
    MaskSecrets(value);
    if (value.is_object()) return CompactJson(value);
  } catch (const base::Error&) {
    // Where its token lies is anybody's guess.
  }
  return std::string(answer.empty() ? "" : base::kMaskedSecret);
}

}  // namespace client
