#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <string>

#include "base/http/http_client.h"

namespace client {

/// One HTTP GET, answered on a worker and reported on the main thread.
///
/// The owner calls Download once, and then Update until the request is closed. Update makes every
/// callback, and exactly one of them is the end or the error. An owner that may drop the request
/// within a callback keeps it alive for the time of Update. Dropping a request aborts it.
///
/// The worker calls virtual members, so every final class closes the request in its destructor.
class QVHttpRequest {
 public:
  enum class HTTPEQUESTSTATE {
    HTTPEQUESTNONE,  ///< Nothing to report.
    HTTPEQUESTERROR,
    HTTPEQUESTBEGIAN,  ///< The answer is here; its body is still to be read.
    HTTPEQUESTDOWNING,
    HTTPEQUESTEND,
    HTTPEQUESTBEGIANDOWNLOAD,  ///< The owner has agreed to a download.
  };

  using BeginCallback = std::function<void(int offset, int length)>;
  using ProgressCallback = std::function<void(float fraction)>;
  using TextCallback = std::function<void(const std::string&)>;

  virtual ~QVHttpRequest() = default;

  /// Milliseconds to wait for the answer. Values below 1 are ignored.
  int get_OverTime() const { return m_OverTime; }
  void set_OverTime(int milliseconds) {
    if (milliseconds > 0) m_OverTime = milliseconds;
  }

  bool get_IsClosed() const { return b_IsClosed; }

  /// See base::HttpRequest::require_https.
  void RequireHttps() { require_https_ = true; }

  virtual void Update() = 0;

  /// Starts the request with the time as a parameter, to get past caches. That follows a "?" when
  /// `withID` is set, and otherwise a "&". The paths are for file downloads.
  virtual void Download(const std::string& url, const std::string& path = {},
                        const std::string& writeSizeFilePath = {}, bool withID = true);
  void DownloadNoTimeStamp(const std::string& url);

  /// Whether the URL is worth a Download.
  virtual bool IsCanConnect(const std::string& /*url*/) { return true; }

  /// Lets a download that waits for the owner go on. Requests that never wait ignore it.
  virtual void SetBegianDownload() {}

  /// Aborts the transfer, and returns once the worker has let go. Nothing is reported afterwards.
  void Close();

 protected:
  using enum HTTPEQUESTSTATE;

  static constexpr std::chrono::milliseconds kDefaultTimeout{5000};
  static constexpr std::size_t kChunkSize = 40960;

  explicit QVHttpRequest(TextCallback downloadError)
      : downLoadErrorCallback(std::move(downloadError)) {}

  static std::string WithTimeStamp(const std::string& url, char separator);
  base::HttpRequest MakeRequest(const std::string& url) const;
  void Start(base::HttpRequest request);

  /// The state, which is left as HTTPEQUESTNONE: each is reported once. HTTPEQUESTDOWNING stays.
  HTTPEQUESTSTATE TakeState();
  void SetState(HTTPEQUESTSTATE state);

  /// Changes the state only when it is `from`.
  void ChangeState(HTTPEQUESTSTATE from, HTTPEQUESTSTATE to);

  /// Closes the request, and calls the owner's error callback.
  void ReportError();

  // These run on the worker.

  /// Reads the body of a successful answer, and sets the final state.
  virtual void ReadFromStream(base::HttpResponse& response, std::stop_token stop) = 0;

  /// Sets the final state when there is no successful answer. `status` is 0 without any answer.
  virtual void EndWithoutBody(int status, std::string message);
  static void LogFailure(int status, const std::string& message);

  // The worker writes results before it sets a state, and Update reads them after it has seen that.
  std::int64_t downloadLength = 0;  ///< -1 when the server did not say.
  std::string errorMsg;

 private:
  void BeginGetResponseCallback(base::HttpRequest request, std::stop_token stop);

  TextCallback downLoadErrorCallback;
  int m_OverTime = kDefaultTimeout.count();
  bool require_https_ = false;
  bool b_IsClosed = false;

  std::stop_source stop_{std::nostopstate};
  std::future<void> worker_done_;

  std::mutex mutex_;  // Guards the state.
  HTTPEQUESTSTATE httpRequestState = HTTPEQUESTNONE;
};

}  // namespace client
