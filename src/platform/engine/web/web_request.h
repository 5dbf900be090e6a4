#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "base/http/http_client.h"
#include "base/http/url.h"
#include "platform/engine/scene/async_operation.h"

namespace OrvanEngine {

/// A request for a routine to wait for. It is under way from the moment that it is made, and is
/// aborted when its last reference goes.
///
///   const Ref<WebRequest> request = WebRequest::Get(url);
///   co_await request;
///   if (!request->get_error()) Use(request->get_text());
///
/// Besides HTTP and HTTPS a GET reads "file://<path>" and "jar:file://<package>!/assets/<name>"; a
/// request of another method cannot be sent there, and fails. Making one never throws: whatever
/// goes wrong is its error.
class WebRequest : public AsyncOperation {
 public:
  const std::string& get_url() const { return url_; }
  bool get_isDone() const override;

  /// Null while all is well. For an HTTP error status it is the status line.
  std::optional<std::string> get_error() const;

  /// The body, an HTTP error's too. Empty until the request is done.
  const base::Bytes& get_bytes() const;
  std::string get_text() const;

  /// Aborts the request if it is under way, and lets go of its body.
  void Dispose();

  SK_HOST_SECTION;

  static Ref<WebRequest> Get(std::string url, base::HttpRequest::Timeout timeout = {});
  static Ref<WebRequest> Post(std::string url, const base::FormFields& form);
  static Ref<WebRequest> Post(std::string url, std::string body, std::string content_type);
  static Ref<WebRequest> Put(std::string url, std::string body, std::string content_type);

  explicit WebRequest(base::HttpRequest request);
  ~WebRequest() override;

  /// The HTTP status; 200 for a file that was read, and 0 without an answer.
  int response_code() const;

  /// The server answered, with a status of 400 or above.
  bool is_http_error() const { return response_code() >= 400; }

  /// There was no answer, or its body broke off.
  bool is_network_error() const { return get_error() && !is_http_error(); }

  std::optional<std::string> GetResponseHeader(std::string_view name) const;

 private:
  struct Outcome;

  /// An empty one while the request is under way.
  const Outcome& outcome() const;

  std::string url_;
  std::shared_ptr<Outcome> outcome_;  // Shared with the worker.
  std::stop_source stop_{std::nostopstate};
};

}  // namespace OrvanEngine
