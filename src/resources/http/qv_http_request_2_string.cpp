/*
 * Reads the body, decodes it to text and publishes a state, which Update turns into the end or
 * error callback.
 */
#include "resources/http/qv_http_request_2_string.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"

namespace client {

void QVHttpRequest2String::ReadFromStream(base::HttpResponse& response, std::stop_token stop) {
  try {
    str = base::DecodeText(base::AsText(response.ReadToEnd(largest_)));
    SetState(HTTPEQUESTEND);
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) base::LogMessage("{}", error.what());
    // Set before the state, so that the message is in place when Update sees the error.
    errorMsg = error.what();
    SetState(HTTPEQUESTERROR);
  }
}

void QVHttpRequest2String::Update() {
  const HTTPEQUESTSTATE state = TakeState();
  if (state == HTTPEQUESTERROR) return ReportError();
  if (state != HTTPEQUESTEND) return;
  Close();
  if (downLoadEndCallback) downLoadEndCallback(str);
}

}  // namespace client
