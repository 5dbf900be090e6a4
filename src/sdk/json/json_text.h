#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON as the SDKs and their services speak it. Members keep their order.

namespace client {

using Json = nlohmann::ordered_json;

/// Throws an Error that quotes nothing of the text, which may hold a token.
Json ParseJson(std::string_view text);

/// Reads what it can: quotes, commas at the end and closing brackets may be missing. Every number,
/// boolean and null becomes the string of its text, and empty strings are dropped.
/// Throws Error for an unclosed quote, a closing bracket too many, or no object or array at all.
Json ParseJsonLeniently(std::string_view text);

/// Bytes that are no UTF-8 become U+FFFD.
std::string CompactJson(const Json& value);
std::string IndentedJson(const Json& value);

/// Masks the value of every member whose name says it is a secret (base::NamesSecret), here, and a
/// text that is long enough in all later log lines.
void MaskSecrets(Json& value);

/// A login answer as it may be logged. Of one that is no JSON object nothing can be shown.
std::string WithoutSecrets(std::string_view answer);

}  // namespace client
