#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/http/http_client.h"
#include "base/http/http_wire.h"

// What HttpResponse does with the module's transfers.

namespace base {

/// An absolute HTTP or HTTPS URL, parsed once, so that what is checked is what is fetched.
class HttpUrl {
 public:
  /// Throws for any other text.
  explicit HttpUrl(const std::string& text);

  bool IsHttps() const { return Get(WireUrl::Part::kScheme) == "https"; }
  bool IsLoopback() const;

  /// The scheme, the host and the port, which a request's credentials are meant for.
  std::string Origin() const;

  /// The URL that a reference leads to from here. Throws when it is ill-formed.
  std::string Resolve(const std::string& reference) const;

  const WireUrl& wire() const { return *wire_; }
  /// The module that parsed it, which stays loaded while this lives.
  const HttpWire& http() const { return *http_; }

 private:
  HttpUrl(std::shared_ptr<const HttpWire> http, std::unique_ptr<WireUrl> wire);

  std::string Get(WireUrl::Part part) const { return wire_->Get(part); }

  std::shared_ptr<const HttpWire> http_;  // Goes after what it made.
  std::unique_ptr<WireUrl> wire_;
};

/// One request and its answer on one connection. It follows no redirect, and moves only while it is
/// asked for something, so a slow reader holds the server back.
class HttpTransfer final : private WireSink {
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
  std::int64_t content_length() const { return wire_->content_length(); }
  std::optional<std::string> RedirectUrl() const;

  /// See HttpResponse::Read.
  std::size_t Read(std::span<std::uint8_t> buffer, HttpRequest::Timeout silence);

 private:
  void AddHeader(std::string line);

  /// Waits a little for the socket, and takes what has come. A failure ends the transfer.
  void Advance(Deadline deadline);
  void End(std::string error);

  void TakeHeaderLine(std::string_view line) override;
  void TakeBody(std::span<const std::uint8_t> bytes) override;

  HttpUrl url_;
  Deadline deadline_;
  std::stop_token stop_;
  std::vector<std::string> request_headers_;
  std::unique_ptr<WireTransfer> wire_;
  std::optional<std::stop_callback<std::function<void()>>> wake_on_stop_;

  int status_ = 0;  // Until the last header is here.
  std::string status_line_;
  HttpHeaders headers_;
  Bytes unread_;
  bool ended_ = false;
  std::string error_;  // Empty when it ended well.
};

}  // namespace base
