#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include <curl/curl.h>

#include "base/http/http_client.h"

// The libcurl side of HttpResponse.

namespace base {

template <class T, auto kRelease>
using CurlPointer = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

/// An absolute HTTP or HTTPS URL, parsed once, so that what is checked is what is fetched.
class HttpUrl {
 public:
  /// Throws for any other text.
  explicit HttpUrl(const std::string& text);

  bool IsHttps() const { return Get(CURLUPART_SCHEME) == "https"; }
  bool IsLoopback() const;

  /// The scheme, the host and the port, which a request's credentials are meant for.
  std::string Origin() const;

  /// The URL that a reference leads to from here. Throws when it is ill-formed.
  std::string Resolve(const std::string& reference) const;

  CURLU* handle() const { return handle_.get(); }

 private:
  void Set(const std::string& text);
  std::string Get(CURLUPart part, unsigned int flags = 0) const;

  CurlPointer<CURLU, curl_url_cleanup> handle_;
};

/// One request and its answer on one connection. It follows no redirect, and moves only while it is
/// asked for something, so a slow reader holds the server back.
class HttpTransfer {
 public:
  using Clock = std::chrono::steady_clock;
  using Deadline = Clock::time_point;

  static Deadline After(HttpRequest::Timeout timeout) {
    return timeout ? Clock::now() + *timeout : Deadline::max();
  }

  HttpTransfer(const HttpRequest& request, Deadline deadline, std::stop_token stop);
  ~HttpTransfer();

  void AwaitHeaders(Deadline deadline);

  int status() const { return status_; }
  const std::string& status_line() const { return status_line_; }
  const HttpHeaders& headers() const { return headers_; }
  std::int64_t content_length() const;
  std::optional<std::string> RedirectUrl() const;

  /// See HttpResponse::Read.
  std::size_t Read(std::span<std::uint8_t> buffer, HttpRequest::Timeout silence);

 private:
  void Configure(const HttpRequest& request);
  void AddHeader(const std::string& line);

  /// Waits a little for the socket, and takes what has come. A failure ends the transfer.
  void Advance(Deadline deadline);
  void End(std::string error);

  void TakeHeaderLine(std::string_view line);
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);

  HttpUrl url_;
  Deadline deadline_;
  std::stop_token stop_;
  char message_[CURL_ERROR_SIZE] = {};
  CurlPointer<curl_slist, curl_slist_free_all> request_headers_;
  CurlPointer<CURLM, curl_multi_cleanup> multi_;
  CurlPointer<CURL, curl_easy_cleanup> easy_;
  std::optional<std::stop_callback<std::function<void()>>> wake_on_stop_;

  int status_ = 0;  // Until the last header is here.
  std::string status_line_;
  HttpHeaders headers_;
  Bytes unread_;
  bool ended_ = false;
  std::string error_;  // Empty when it ended well.
};

}  // namespace base
