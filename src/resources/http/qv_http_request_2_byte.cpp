/*
 * Collects the whole body before publishing the end state, which Update later takes to close the
 * request and hand the bytes over as a Stream.
 */
#include "resources/http/qv_http_request_2_byte.h"

#include "base/log.h"
#include "resources/http/stream.h"

namespace client {

void QVHttpRequest2Byte::ReadFromStream(base::HttpResponse& response, std::stop_token stop) {
  SetState(HTTPEQUESTDOWNING);
  try {
    StreamFromNet = response.ReadToEnd(largest_);
    SetState(HTTPEQUESTEND);
  } catch (const std::exception& error) {
    // A read that fails after a stop was requested is expected, so it is not logged.
    if (!stop.stop_requested()) base::LogMessage("{}", error.what());
    SetState(HTTPEQUESTERROR);
  }
}

void QVHttpRequest2Byte::Update() {
  const HTTPEQUESTSTATE state = TakeState();
  if (state == HTTPEQUESTERROR) return ReportError();
  if (state != HTTPEQUESTEND) return;
  Close();
  if (mStreamDownloadEnd) mStreamDownloadEnd(MakeRef<Stream>(std::move(StreamFromNet)));
}

}  // namespace client
