/*
 * Fetches a URL on a worker, or reads a local file at once inside the constructor. Either way the
 * result lands in an Outcome, which the request and the worker own together, so neither has to
 * outlast the other. Until done is set, the getters answer from a separate Outcome that no worker
 * touches.
 */
#include "platform/engine/web/web_request.h"

#include <atomic>

#include "base/error.h"
#include "base/file.h"
#include "base/immortal.h"
#include "base/text.h"
#include "base/worker.h"
#include "platform/engine/scene/application.h"

namespace OrvanEngine {
namespace {

constexpr int kOk = 200;

Ref<WebRequest> Upload(std::string method, std::string url, std::string body, std::string type) {
  return MakeRef<WebRequest>(base::HttpRequest{.url = std::move(url),
                                               .method = std::move(method),
                                               .headers = {{"Content-Type", std::move(type)}},
                                               .body = std::move(body)});
}

}  // namespace

struct WebRequest::Outcome {
  void ReadLocal(const std::string& path, const std::string& method) {
    if (method != "GET") {
      // What a service would answer to a post is in no file.
      error = fmt::format("Cannot send a {} to a local file", method);
    } else if (std::optional<base::Bytes> content = base::ReadFile(path)) {
      status = kOk;
      body = std::move(*content);
    } else {
      // The status stays 0, as it does when the method is refused.
      error = "Cannot read " + path;
    }
    done = true;
  }

  void Fetch(const base::HttpRequest& request, std::stop_token stop) {
    try {
      base::HttpResponse response(request, stop);
      status = response.status();
      headers = response.headers();
      body = response.ReadToEnd();
      // A status such as 404 counts as an error, yet its headers and body are kept for the caller.
      if (status >= 400) error = response.status_line();
    } catch (const std::exception& failure) {
      // If the body breaks off half way, the status and headers are already stored, so a status of
      // 200 can stand beside an error.
      error = failure.what();
    }
    // Must come last, after a failure too. Whoever reads true from the atomic also sees every
    // field written before it; set any earlier, it would let the main thread read a body still
    // being written.
    done = true;
  }

  std::atomic<bool> done = false;  // Hands the rest over to the main thread.
  int status = 0;
  base::HttpHeaders headers;
  base::Bytes body;
  std::optional<std::string> error;
};

Ref<WebRequest> WebRequest::Get(std::string url, base::HttpRequest::Timeout timeout) {
  return MakeRef<WebRequest>(base::HttpRequest{.url = std::move(url), .total_timeout = timeout});
}

Ref<WebRequest> WebRequest::Post(std::string url, const base::FormFields& form) {
  return Post(std::move(url), base::EncodeForm(form), "application/x-www-form-urlencoded");
}

Ref<WebRequest> WebRequest::Post(std::string url, std::string body, std::string content_type) {
  return Upload("POST", std::move(url), std::move(body), std::move(content_type));
}

Ref<WebRequest> WebRequest::Put(std::string url, std::string body, std::string content_type) {
  return Upload("PUT", std::move(url), std::move(body), std::move(content_type));
}

// url_ is a copy, since the request itself is moved into the worker further down.
WebRequest::WebRequest(base::HttpRequest request)
    : url_(request.url), outcome_(std::make_shared<Outcome>()) {
  if (const std::optional<std::string> path = Application::LocalPath(url_)) {
    outcome_->ReadLocal(*path, request.method);
  } else {
    // The bound call holds its own share of the Outcome, so the worker can still write to it after
    // the request is gone.
    stop_ = base::StartWorker(std::bind_front(&Outcome::Fetch, outcome_, std::move(request)));
  }
}

WebRequest::~WebRequest() { stop_.request_stop(); }

bool WebRequest::get_isDone() const { return outcome_->done; }

const WebRequest::Outcome& WebRequest::outcome() const {
  // Keeps half-written fields from being read while the worker is busy.
  return get_isDone() ? *outcome_ : base::Immortal<const Outcome>();
}

std::optional<std::string> WebRequest::get_error() const { return outcome().error; }

// The reference lasts no longer than the request's hold on its Outcome, which ends with Dispose or
// destruction.
const base::Bytes& WebRequest::get_bytes() const { return outcome().body; }

std::string WebRequest::get_text() const { return base::DecodeText(base::AsText(get_bytes())); }

int WebRequest::response_code() const { return outcome().status; }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  return base::FindHeader(outcome().headers, name);
}

void WebRequest::Dispose() {
  stop_.request_stop();
  // A new Outcome, not a cleared one, because the worker may still be writing to the old. The
  // request is then done at once, with this error and without any body or status it had.
  outcome_ = std::make_shared<Outcome>();
  outcome_->error = "The request was disposed";
  outcome_->done = true;
}

}  // namespace OrvanEngine
