/*
 * Runs a request through successive transfers until an answer is no redirect, then serves that
 * answer's body. The constructor owns the redirect loop: it makes an HttpTransfer, waits for its
 * headers, and lets Redirect rewrite the request for the next one. After that, the accessors and
 * Read go to the last transfer.
 */
#include "base/http/http_client.h"

#include <algorithm>

#include "base/error.h"
#include "base/http/http_transfer.h"
#include "base/text.h"

namespace base {
namespace {

constexpr int kMaxRedirects = 32;
constexpr std::size_t kReadSize = 64 * 1024;

bool SendsNoBody(const std::string& method) { return method == "GET" || method == "HEAD"; }

/// Turns a request into the one that its redirect asks for. A request that would be sent again
/// with its body, which may hold credentials, may only go where it was meant to go.
void Redirect(HttpRequest& request, int status, std::string location) {
  // A 303 turns a PUT into a GET, and a 301 or 302 does so for a POST. A 307 or 308 keeps the
  // method and the body.
  const bool becomes_get = status == 303 || (status < 303 && request.method == "POST");
  if (!becomes_get && !SendsNoBody(request.method) &&
      HttpUrl(location).Origin() != HttpUrl(request.url).Origin()) {
    Fail("The server redirects the request with its body to another origin");
  }
  request.url = std::move(location);
  if (!becomes_get) return;
  request.method = "GET";
  request.body.clear();
  // This header described the body that was just dropped.
  std::erase_if(request.headers,
                [](const auto& header) { return ToLower(header.first) == "content-type"; });
}

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  const std::string wanted = ToLower(name);
  for (const auto& [key, value] : headers) {
    if (ToLower(key) == wanted) return value;
  }
  return std::nullopt;
}

// The temporary's constructor does the check. Parentheses instead of braces would declare a
// variable.
void CheckHttpUrl(const std::string& url) { HttpUrl{url}; }

HttpResponse::HttpResponse(HttpRequest request, std::stop_token stop)
    : read_timeout_(request.read_timeout) {
  // Both deadlines are fixed before the loop, so a chain of redirects shares them and cannot
  // extend them.
  const HttpTransfer::Deadline answer_deadline = HttpTransfer::After(request.answer_timeout);
  const HttpTransfer::Deadline deadline = HttpTransfer::After(request.total_timeout);
  // Runs up to 33 transfers, the first and 32 redirects; a redirect from the last one fails.
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    transfer_ = std::make_unique<HttpTransfer>(request, deadline, stop);
    transfer_->AwaitHeaders(answer_deadline);
    std::optional<std::string> location = transfer_->RedirectUrl();
    if (!location) return;
    Redirect(request, status(), std::move(*location));
  }
  Fail("Too many redirects");
}

// Defined here because HttpTransfer is incomplete in the header, and unique_ptr needs the whole
// type to delete it.
HttpResponse::~HttpResponse() = default;

int HttpResponse::status() const { return transfer_->status(); }
const std::string& HttpResponse::status_line() const { return transfer_->status_line(); }
const HttpHeaders& HttpResponse::headers() const { return transfer_->headers(); }
std::int64_t HttpResponse::content_length() const { return transfer_->content_length(); }

std::size_t HttpResponse::Read(std::span<std::uint8_t> buffer) {
  return transfer_->Read(buffer, read_timeout_);
}

Bytes HttpResponse::ReadToEnd(std::size_t largest) {
  const auto too_long = [largest] {
    Fail("The answer is longer than {} bytes, the most that is read here", largest);
  };
  if (const std::int64_t stated = content_length();
      stated >= 0 && static_cast<std::uint64_t>(stated) > largest) {
    too_long();
  }
  Bytes body;
  // With a limit of 10 the chunk holds 11 bytes, enough to notice one too many. The comparison
  // comes first so that the largest possible limit does not overflow.
  Bytes chunk(largest < kReadSize ? largest + 1 : kReadSize);
  while (const std::size_t count = Read(chunk)) {
    // The body never exceeds the limit, so this subtraction cannot wrap, whereas adding the sizes
    // could.
    if (count > largest - body.size()) too_long();
    body.insert(body.end(), chunk.begin(), chunk.begin() + count);
  }
  return body;
}

}  // namespace base
