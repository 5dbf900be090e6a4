#pragma once

#include <atomic>
#include <condition_variable>

#include "resources/http/qv_http_request.h"

namespace client {

/// Downloads one file of less than 2 GiB, and goes on where an earlier download of it broke off.
///
/// A size file holds, as 4 little-endian bytes, how much of the target is known to be written; the
/// owner deletes it when the download has served. Nothing is written until the owner has heard the
/// begin callback and answered with SetBegianDownload. The end callback gets the empty text, and so
/// does the error callback, unless the URL is malformed or the size file cannot be written.
class QVHttpRequest2File final : public QVHttpRequest {
 public:
  QVHttpRequest2File(BeginCallback downloadbegin, ProgressCallback downloading,
                     TextCallback downloadEnd, TextCallback downloadError);
  ~QVHttpRequest2File() override { Close(); }

  void Update() override;

  /// The time always follows a "?", and the time-out is always the default.
  void Download(const std::string& url, const std::string& path,
                const std::string& writeSizeFilePath, bool withID = true) override;

  /// Asks the server, and blocks for up to five seconds.
  bool IsCanConnect(const std::string& url) override;

  void SetBegianDownload() override;

 private:
  int ReadResumeOffset() const;
  void SignalConfirmation();

  void EndWithoutBody(int status, std::string message) override;
  void ReadFromStream(base::HttpResponse& response, std::stop_token stop) override;
  bool AwaitConfirmation(std::stop_token stop);
  void WriteBody(base::HttpResponse& response, std::stop_token stop);
  std::size_t ReadChunk(base::HttpResponse& response, base::Bytes& chunk, std::int64_t count,
                        std::stop_token stop) const;
  void write2SizeFile(std::int32_t size);

  BeginCallback downLoadBeginCallBack;
  ProgressCallback downLoadProgressCallback;
  TextCallback downLoadEndCallback;

  std::string savePath;
  std::string writeSizeFilePath;
  int offset = 0;  // Bytes of the target that are there already.
  std::atomic<float> progress = 0;

  std::mutex wait_mutex_;
  std::condition_variable_any waitEvent;
  bool confirmed_ = false;
};

}  // namespace client
