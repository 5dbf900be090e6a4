#pragma once

#include "base/ref.h"
#include "resources/http/qv_http_request.h"

namespace client {

class Stream;

/// A request whose body is delivered as a stream, which the receiver reads and closes. A body that
/// breaks off is logged, and reported with the empty text.
class QVHttpRequest2Byte final : public QVHttpRequest {
 public:
  using StreamCallback = std::function<void(const Ref<Stream>&)>;

  QVHttpRequest2Byte(StreamCallback downloadEnd, TextCallback downloadError)
      : QVHttpRequest(std::move(downloadError)), mStreamDownloadEnd(std::move(downloadEnd)) {}
  ~QVHttpRequest2Byte() override { Close(); }

  void Update() override;

 private:
  void ReadFromStream(base::HttpResponse& response, std::stop_token stop) override;

  StreamCallback mStreamDownloadEnd;
  base::Bytes StreamFromNet;  // Becomes a Stream on the main thread, to which objects belong.
};

}  // namespace client
