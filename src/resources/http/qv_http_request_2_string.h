#pragma once

#include "resources/http/qv_http_request.h"

namespace client {

/// A request whose body is delivered as text.
class QVHttpRequest2String final : public QVHttpRequest {
 public:
  QVHttpRequest2String(TextCallback downloadEnd, TextCallback downloadError)
      : QVHttpRequest(std::move(downloadError)), downLoadEndCallback(std::move(downloadEnd)) {}
  ~QVHttpRequest2String() override { Close(); }

  void Update() override;

 private:
  void ReadFromStream(base::HttpResponse& response, std::stop_token stop) override;

  TextCallback downLoadEndCallback;
  std::string str;
};

}  // namespace client
