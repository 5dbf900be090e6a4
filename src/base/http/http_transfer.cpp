#include "base/http/http_transfer.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <arpa/inet.h>

#include "base/error.h"
#include "base/http/url.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/worker.h"

namespace base {
namespace {

constexpr std::chrono::milliseconds kLongestWait{1000};
constexpr long kReceiveBufferSize = 64 * 1024;

void StartLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Fail("Cannot start the HTTP client");
    // The TLS library has just registered its own clean-up, which no transfer may outlive.
    std::atexit(StopWorkers);
  });
}

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

HttpUrl::HttpUrl(const std::string& text) : handle_(curl_url()) {
  StartLibrary();
  Set(text);
}

void HttpUrl::Set(const std::string& text) {
  const CURLUcode code = curl_url_set(handle(), CURLUPART_URL, EscapeUnsendable(text).c_str(), 0);
  if (code != CURLUE_OK) Fail("Invalid URL: {}", curl_url_strerror(code));
  if (!IsHttps() && Get(CURLUPART_SCHEME) != "http") Fail("Invalid URL: neither HTTP nor HTTPS");
}

std::string HttpUrl::Get(CURLUPart part, unsigned int flags) const {
  char* text = nullptr;
  curl_url_get(handle(), part, &text, flags);
  const CurlPointer<char, curl_free> owned(text);
  return text ? text : "";
}

bool HttpUrl::IsLoopback() const {
  const std::string host = ToLower(Get(CURLUPART_HOST));
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

std::string HttpUrl::Origin() const {
  return ToLower(Get(CURLUPART_SCHEME) + "://" + Get(CURLUPART_HOST) + ":" +
                 Get(CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

std::string HttpUrl::Resolve(const std::string& reference) const {
  HttpUrl resolved(Get(CURLUPART_URL));
  resolved.Set(reference);
  return resolved.Get(CURLUPART_URL);
}

HttpTransfer::HttpTransfer(const HttpRequest& request, Deadline deadline, std::stop_token stop)
    : url_(request.url),
      deadline_(deadline),
      stop_(std::move(stop)),
      multi_(curl_multi_init()),
      easy_(curl_easy_init()) {
  if (!multi_ || !easy_) Fail("Cannot start the HTTP client");
  if (request.require_https && !url_.IsHttps() && !url_.IsLoopback()) {
    Fail("Plain HTTP is not allowed here: the address must be HTTPS");
  }
  Configure(request);
  curl_multi_add_handle(multi_.get(), easy_.get());
  wake_on_stop_.emplace(stop_, [this] { curl_multi_wakeup(multi_.get()); });
}

HttpTransfer::~HttpTransfer() {
  wake_on_stop_.reset();
  curl_multi_remove_handle(multi_.get(), easy_.get());
}

void HttpTransfer::Configure(const HttpRequest& request) {
  CURL* const easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_CURLU, url_.handle());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name server.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, message_);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (url_.IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");

  const std::string authorities = Settings::Text("http.certificateAuthorities");
  if (!authorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());

  if (request.method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    AddHeader("Expect:");  // Sends the body without asking first.
  }
  for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request_headers_.get());
}

void HttpTransfer::AddHeader(const std::string& line) {
  if (line.find_first_of("\r\n") != std::string::npos) Fail("A request header has a line break");
  request_headers_.reset(curl_slist_append(request_headers_.release(), line.c_str()));
}

void HttpTransfer::AwaitHeaders(Deadline deadline) {
  while (status_ == 0 && !ended_) Advance(deadline);
  if (status_ == 0) throw Error(error_.empty() ? "The server gave no answer" : error_);
}

std::int64_t HttpTransfer::content_length() const {
  curl_off_t length = -1;
  curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length;
}

std::optional<std::string> HttpTransfer::RedirectUrl() const {
  const std::optional<std::string> location = FindHeader(headers_, "Location");
  if (!location || !IsRedirect(status_)) return std::nullopt;
  return url_.Resolve(*location);
}

std::size_t HttpTransfer::Read(std::span<std::uint8_t> buffer, HttpRequest::Timeout silence) {
  while (unread_.size() < buffer.size() && !ended_) {
    const Deadline deadline = After(silence);
    for (const std::size_t had = unread_.size(); unread_.size() == had && !ended_;) {
      Advance(deadline);
    }
  }
  if (unread_.empty() && !error_.empty()) throw Error(error_);

  const std::size_t count = std::min(buffer.size(), unread_.size());
  std::copy_n(unread_.begin(), count, buffer.begin());
  unread_.erase(unread_.begin(), unread_.begin() + count);
  return count;
}

void HttpTransfer::Advance(Deadline deadline) {
  if (stop_.stop_requested()) return End("The request was aborted");
  const Clock::duration left = std::min(deadline, deadline_) - Clock::now();
  if (left <= Clock::duration::zero()) return End("The request timed out");

  const auto wait = std::min(std::chrono::ceil<std::chrono::milliseconds>(left), kLongestWait);
  int count = 0;
  CURLMcode code = curl_multi_poll(multi_.get(), nullptr, 0, int(wait.count()), nullptr);
  if (code == CURLM_OK) code = curl_multi_perform(multi_.get(), &count);
  if (code != CURLM_OK) return End(curl_multi_strerror(code));

  const CURLMsg* const outcome = curl_multi_info_read(multi_.get(), &count);
  if (!outcome) return;
  if (outcome->data.result == CURLE_OK) return End("");
  End(*message_ ? message_ : curl_easy_strerror(outcome->data.result));
}

void HttpTransfer::End(std::string error) {
  ended_ = true;
  error_ = std::move(error);
}

void HttpTransfer::TakeHeaderLine(std::string_view line) {
  if (status_ != 0) return;  // A trailer.
  if (line.starts_with("HTTP/")) {
    status_line_ = line;
    headers_.clear();
  } else if (line.empty()) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200) status_ = static_cast<int>(status);  // The others are provisional.
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    headers_.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
  static_cast<HttpTransfer*>(self)->TakeHeaderLine(Trim({data, size}));
  return size;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t, std::size_t size, void* self) {
  ByteWriter(static_cast<HttpTransfer*>(self)->unread_).Append(AsBytes({data, size}));
  return size;
}

}  // namespace base
