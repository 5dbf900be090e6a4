// Each input is read as the strict parser reads the answers of login and of the SDKs, written back,
// and read again as the records that those answers fill.

#include <stdexcept>

#include "base/error.h"
#include "sdk/json/backend/record.h"
#include "sdk/json/json_text.h"
#include "sdk/publisher/jx_answers.h"
#include "support/fuzz/fuzz.h"

namespace {

template <class Record>
void TryToRead(std::string_view text) {
  try {
    client::ReadRecord<Record>(text);
  } catch (const base::Error&) {
    // A refusal is an answer.
  }
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {
      base::ToBytes(
          R"({"state": 1, "data": {"uid": 123456789012, "token": "t\u00e9"}, "x": null})"),
      base::ToBytes(
          R"({"gameId": "g", "partnerId": "", "refer": "r", "list": [true, -1.5e-3, []]})"),
      base::ToBytes(R"([{"userId": "1", "age": 18446744073709551615}, "\ud83d\ude00", 1e400])"),
  };
}

void fuzz::Run(base::ByteView input) {
  const std::string_view text = base::AsText(input);
  client::Json value;
  try {
    value = client::ParseJson(text);
  } catch (const base::Error&) {
    return;
  }
  const std::string compact = client::CompactJson(value);
  client::IndentedJson(value);
  // What it wrote, it reads, unless bytes that were no UTF-8 had to be replaced.
  if (client::CompactJson(client::ParseJson(compact)) != compact) {
    throw std::logic_error("The JSON does not read back as it was written");
  }
  using namespace client::jxsdk;
  TryToRead<JXLoginBean>(text);
  TryToRead<JXUserInfo>(text);
  TryToRead<JXAppConfigBean>(text);
}
