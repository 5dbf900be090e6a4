#pragma once

#include <limits>

#include "resources/http/qv_http_request.h"

namespace client {

/// A request whose body is delivered as text. A body that breaks off, or is longer than its bound,
/// is logged, and reported with the reason.
class QVHttpRequest2String final : public QVHttpRequest {
 public:
  QVHttpRequest2String(TextCallback downloadEnd, TextCallback downloadError)
      : QVHttpRequest(std::move(downloadError)), downLoadEndCallback(std::move(downloadEnd)) {}
  ~QVHttpRequest2String() override { Close(); }

  /// Bytes past which the answer is an error, and is read no further.
  void set_LargestLength(std::size_t bytes) { largest_ = bytes; }

  void Update() override;

 private:
  void ReadFromStream(base::HttpResponse& response, std::stop_token stop) override;

  TextCallback downLoadEndCallback;
  std::string str;
  std::size_t largest_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace client
