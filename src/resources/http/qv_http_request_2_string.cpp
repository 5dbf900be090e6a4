#include "resources/http/qv_http_request_2_string.h"

#include <limits>

#include "base/error.h"
#include "base/text.h"

namespace client {
namespace {

constexpr std::size_t kReadSize = 16 * 1024;

[[noreturn]] void FailTooLong(std::size_t largest) {
  base::Fail("The answer is longer than {} bytes, the most that a text here may have", largest);
}

/// The body, read in small parts, so that no more than `largest` and one part is held whatever the
/// server sends.
base::Bytes ReadBounded(base::HttpResponse& response, std::size_t largest) {
  const std::int64_t stated = response.content_length();
  if (stated >= 0 && static_cast<std::uint64_t>(stated) > largest) {
    FailTooLong(largest);
  }
  base::Bytes body;
  base::Bytes part(kReadSize);
  while (const std::size_t count = response.Read(part)) {
    if (body.size() + count > largest) {
      FailTooLong(largest);
    }
    body.insert(body.end(), part.begin(), part.begin() + count);
  }
  return body;
}

}  // namespace

void QVHttpRequest2String::ReadFromStream(base::HttpResponse& response, std::stop_token) {
  try {
    const std::size_t largest = largest_ ? largest_ : std::numeric_limits<std::size_t>::max();
    str = base::DecodeText(base::AsText(ReadBounded(response, largest)));
    SetState(HTTPEQUESTEND);
  } catch (const std::exception& error) {
    errorMsg = error.what();
    SetState(HTTPEQUESTERROR);
  }
}

void QVHttpRequest2String::Update() {
  const HTTPEQUESTSTATE state = TakeState();
  if (state == HTTPEQUESTERROR) return ReportError();
  if (state != HTTPEQUESTEND) return;
  Close();
  if (downLoadEndCallback) downLoadEndCallback(str);
}

}  // namespace client
