/*
 * Feeds each input to the masking of secrets and to the lenient JSON reader, then writes back what
 * was read; only the JSON part may refuse with base::Error.
 */
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "sdk/json/json_text.h"
#include "support/fuzz/fuzz.h"

std::vector<base::Bytes> fuzz::Seeds() {
  return {
      base::ToBytes(R"({"code": 1, "data": [{"access_token": 5, "a": "\u4e2d\""}, null], b: c})"),
      base::ToBytes(R"({"token": "t", "list": [true, 1.5e3, {}]})")};
}

void fuzz::Run(base::ByteView input) {
  client::WithoutSecrets(base::AsText(input));
  try {
    client::CompactJson(client::ParseJsonLeniently(base::AsText(input)));
  } catch (const base::Error&) {
    // A refusal is an answer.
  }
}
