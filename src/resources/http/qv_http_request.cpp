#include "resources/http/qv_http_request.h"

#include <memory>
#include <optional>

#include "base/date_time.h"
#include "base/error.h"
#include "base/log.h"
#include "base/worker.h"

namespace client {
namespace {

constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

/// For the redirects that could not be followed.
std::string StatusName(int status) {
  constexpr const char* kNames[] = {"MultipleChoices", "MovedPermanently",  "Found",
                                    "SeeOther",        "NotModified",       "UseProxy",
                                    "Unused",          "TemporaryRedirect", "PermanentRedirect"};
  const std::size_t index = status - kFirstRedirectStatus;
  return index < std::size(kNames) ? kNames[index] : std::to_string(status);
}

}  // namespace

void QVHttpRequest::Download(const std::string& url, const std::string&, const std::string&,
                             bool withID) {
  DownloadNoTimeStamp(WithTimeStamp(url, withID ? '?' : '&'));
}

void QVHttpRequest::DownloadNoTimeStamp(const std::string& url) {
  base::HttpRequest request = MakeRequest(url);
  request.answer_timeout = std::chrono::milliseconds(m_OverTime);
  Start(std::move(request));
}

std::string QVHttpRequest::WithTimeStamp(const std::string& url, char separator) {
  return fmt::format("{}{}id={}", url, separator, base::DateTime::get_Now().get_Ticks());
}

base::HttpRequest QVHttpRequest::MakeRequest(const std::string& url) const {
  return {.url = url,
          .answer_timeout = kDefaultTimeout,
          .read_timeout = kDefaultTimeout,
          .require_https = require_https_};
}

void QVHttpRequest::Start(base::HttpRequest request) {
  if (worker_done_.valid() || b_IsClosed) base::Fail("A request is started only once");
  try {
    base::CheckHttpUrl(request.url);
    const auto done = std::make_shared<std::promise<void>>();
    worker_done_ = done->get_future();
    stop_ = base::StartWorker([this, done, request = std::move(request)](std::stop_token stop) {
      BeginGetResponseCallback(request, stop);
      done->set_value();
    });
  } catch (const std::exception& error) {
    errorMsg = error.what();
    base::LogMessage("{}", errorMsg);
    SetState(HTTPEQUESTERROR);
  }
}

void QVHttpRequest::BeginGetResponseCallback(base::HttpRequest request, std::stop_token stop) {
  std::optional<base::HttpResponse> response;
  try {
    response.emplace(std::move(request), stop);
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) EndWithoutBody(0, error.what());
    return;
  }

  const int status = response->status();
  if (status >= kFirstErrorStatus) {
    EndWithoutBody(status, response->status_line());
  } else if (status >= kFirstRedirectStatus) {
    EndWithoutBody(status, "StatusCode:" + StatusName(status));
  } else {
    downloadLength = response->content_length();
    ReadFromStream(*response, stop);
  }
}

void QVHttpRequest::EndWithoutBody(int status, std::string message) {
  LogFailure(status, message);
  errorMsg = std::move(message);
  SetState(HTTPEQUESTERROR);
}

void QVHttpRequest::LogFailure(int status, const std::string& message) {
  if (status >= kFirstErrorStatus) base::LogError("ex Message {}", message);
  if (status >= kFirstErrorStatus || status == 0) base::LogError("http error =={}", message);
}

void QVHttpRequest::ReportError() {
  Close();
  if (downLoadErrorCallback) downLoadErrorCallback(errorMsg);
}

void QVHttpRequest::Close() {
  stop_.request_stop();
  if (worker_done_.valid()) worker_done_.wait();
  SetState(HTTPEQUESTNONE);
  b_IsClosed = true;
}

QVHttpRequest::HTTPEQUESTSTATE QVHttpRequest::TakeState() {
  const std::scoped_lock lock(mutex_);
  if (httpRequestState == HTTPEQUESTDOWNING) return HTTPEQUESTDOWNING;
  return std::exchange(httpRequestState, HTTPEQUESTNONE);
}

void QVHttpRequest::SetState(HTTPEQUESTSTATE state) {
  const std::scoped_lock lock(mutex_);
  httpRequestState = state;
}

void QVHttpRequest::ChangeState(HTTPEQUESTSTATE from, HTTPEQUESTSTATE to) {
  const std::scoped_lock lock(mutex_);
  if (httpRequestState == from) httpRequestState = to;
}

}  // namespace client
