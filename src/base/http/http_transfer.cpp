/*
 * Drives one request over the wire module by polling it from the caller's thread. AwaitHeaders and
 * Read call Advance in a loop; during a transfer the module hands header lines to TakeHeaderLine
 * and body bytes to TakeBody, which fill the state those loops watch. A nonzero status_ means that
 * the final headers are complete, and ended_ that nothing more will come. A failure is stored in
 * error_ and thrown later by the waiting method, after any bytes that arrived before it.
 */
#include "base/http/http_transfer.h"

#include <algorithm>

#include <arpa/inet.h>

#include "base/error.h"
#include "base/http/url.h"
#include "base/settings.h"
#include "base/text.h"

namespace base {
namespace {

// Caps a single poll, so that a stop request and the deadlines are looked at again at least this
// often.
constexpr std::chrono::milliseconds kLongestWait{1000};

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Throws unless the URL is one of HTTP or HTTPS.
std::unique_ptr<WireUrl> CheckScheme(std::unique_ptr<WireUrl> url) {
  const std::string scheme = url->Get(WireUrl::Part::kScheme);
  if (scheme != "https" && scheme != "http") Fail("Invalid URL: neither HTTP nor HTTPS");
  return url;
}

}  // namespace

HttpUrl::HttpUrl(const std::string& text)
    : http_(HttpWire::Get()), wire_(CheckScheme(http_->ParseUrl(EscapeUnsendable(text)))) {}

HttpUrl::HttpUrl(std::shared_ptr<const HttpWire> http, std::unique_ptr<WireUrl> wire)
    : http_(std::move(http)), wire_(CheckScheme(std::move(wire))) {}

bool HttpUrl::IsLoopback() const {
  const std::string host = ToLower(Get(WireUrl::Part::kHost));
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

std::string HttpUrl::Origin() const {
  return ToLower(Get(WireUrl::Part::kScheme) + "://" + Get(WireUrl::Part::kHost) + ":" +
                 Get(WireUrl::Part::kPort));
}

std::string HttpUrl::Resolve(const std::string& reference) const {
  // Building an HttpUrl from the result applies the scheme check to it, so a reference to another
  // scheme throws.
  return HttpUrl(http_, wire_->Resolve(EscapeUnsendable(reference))).Get(WireUrl::Part::kWhole);
}

HttpTransfer::HttpTransfer(const HttpRequest& request, Deadline deadline, std::stop_token stop)
    : url_(request.url), deadline_(deadline), stop_(std::move(stop)) {
  // A redirect is followed with a new transfer, so its target passes through this check too.
  if (request.require_https && !url_.IsHttps() && !url_.IsLoopback()) {
    Fail("Plain HTTP is not allowed here: the address must be HTTPS");
  }
  if (request.method != "GET") AddHeader("Expect:");  // Sends the body without asking first.
  for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
  const std::string authorities = Settings::Text("http.certificateAuthorities");
  wire_ = url_.http().Start({.url = url_.wire(),
                             .method = request.method,
                             .body = request.body,
                             .header_lines = request_headers_,
                             .certificate_authorities = authorities,
                             .direct = url_.IsLoopback()},
                            *this);
  // Must come after Start: if a stop was already requested, the callback runs right here and uses
  // wire_.
  wake_on_stop_.emplace(stop_, [this] { wire_->Wake(); });
}

// Waits for a callback that is running on another thread, so Wake cannot reach a wire_ that is
// being destroyed.
HttpTransfer::~HttpTransfer() { wake_on_stop_.reset(); }

void HttpTransfer::AddHeader(std::string line) {
  // A line break inside a value would start another header.
  if (line.find_first_of("\r\n") != std::string::npos) Fail("A request header has a line break");
  request_headers_.push_back(std::move(line));
}

void HttpTransfer::AwaitHeaders(Deadline deadline) {
  while (status_ == 0 && !ended_) Advance(deadline);
  // A failure after the headers is not thrown here, but by Read once the bytes before it are used
  // up.
  if (status_ == 0) throw Error(error_.empty() ? "The server gave no answer" : error_);
}

std::optional<std::string> HttpTransfer::RedirectUrl() const {
  const std::optional<std::string> location = FindHeader(headers_, "Location");
  if (!location || !IsRedirect(status_)) return std::nullopt;
  return url_.Resolve(*location);
}

std::size_t HttpTransfer::Read(std::span<std::uint8_t> buffer, HttpRequest::Timeout silence) {
  while (unread_.size() < buffer.size() && !ended_) {
    // The silence limit starts afresh whenever bytes arrive. With 30 seconds, bytes at 20 and at
    // 45 seconds are both in time.
    const Deadline deadline = After(silence);
    for (const std::size_t had = unread_.size(); unread_.size() == had && !ended_;) {
      Advance(deadline);
    }
  }
  // Bytes still held go out first. The error stays stored, so the next call that finds none left
  // throws it.
  if (unread_.empty() && !error_.empty()) throw Error(error_);

  const std::size_t count = std::min(buffer.size(), unread_.size());
  std::copy_n(unread_.begin(), count, buffer.begin());
  // One poll may bring more than the buffer holds; the rest waits for the next call.
  unread_.erase(unread_.begin(), unread_.begin() + count);
  return count;
}

void HttpTransfer::Advance(Deadline deadline) {
  if (stop_.stop_requested()) return End("The request was aborted");
  const Clock::duration left = std::min(deadline, deadline_) - Clock::now();
  if (left <= Clock::duration::zero()) return End("The request timed out");

  // Rounding up turns 0.4 ms into 1 ms; rounding down would give 0 and poll without waiting.
  const auto wait = std::min(std::chrono::ceil<std::chrono::milliseconds>(left), kLongestWait);
  // No outcome means that the transfer goes on, and an empty one that it ended well.
  if (std::optional<std::string> outcome = wire_->Poll(wait)) End(std::move(*outcome));
}

void HttpTransfer::End(std::string error) {
  ended_ = true;
  error_ = std::move(error);
}

void HttpTransfer::TakeHeaderLine(std::string_view line) {
  line = Trim(line);
  if (status_ != 0) return;  // A trailer.
  if (line.starts_with("HTTP/")) {
    status_line_ = line;
    // Drops the headers of a provisional answer: after a 100 and then a 200, those of the 200
    // remain.
    headers_.clear();
  } else if (line.empty()) {
    // The empty line closes a header block. A status below 200 leaves status_ at 0, so
    // AwaitHeaders keeps waiting.
    const int status = wire_->status();
    if (status >= 200) status_ = status;  // The others are provisional.
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers_.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
}

void HttpTransfer::TakeBody(std::span<const std::uint8_t> bytes) {
  ByteWriter(unread_).Append(bytes);
}

}  // namespace base
