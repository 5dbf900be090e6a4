#pragma once

#include <limits>

#include "base/ref.h"
#include "resources/http/qv_http_request.h"

namespace client {

class Stream;

/// A request whose body is delivered as a stream, which the receiver reads and closes. A body that
/// breaks off, or is longer than its bound, is logged, and reported with the empty text.
class QVHttpRequest2Byte final : public QVHttpRequest {
 public:
  using StreamCallback = std::function<void(const Ref<Stream>&)>;

  QVHttpRequest2Byte(StreamCallback downloadEnd, TextCallback downloadError)
      : QVHttpRequest(std::move(downloadError)), mStreamDownloadEnd(std::move(downloadEnd)) {}
  ~QVHttpRequest2Byte() override { Close(); }

  /// Bytes past which the answer is an error, and is read no further.
  void set_LargestLength(std::size_t bytes) { largest_ = bytes; }

  void Update() override;

 private:
  void ReadFromStream(base::HttpResponse& response, std::stop_token stop) override;

  StreamCallback mStreamDownloadEnd;
  base::Bytes StreamFromNet;  // Becomes a Stream on the main thread, to which objects belong.
  std::size_t largest_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace client
