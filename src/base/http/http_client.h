#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"

namespace base {

/// Names and values, in order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, in any case of letters.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// What to ask of an HTTP or HTTPS server. Redirects are followed, but one that would send the body
/// again is followed only within the same scheme, host and port. Certificates are always validated.
struct HttpRequest {
  using Timeout = std::optional<std::chrono::milliseconds>;

  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;

  Timeout answer_timeout;  ///< Until the status and the headers are here, redirects included.
  Timeout read_timeout;    ///< For each silence within the body.
  Timeout total_timeout;

  /// Refuses plain HTTP, in redirects too, to any host but this machine.
  bool require_https = false;
};

/// Throws when the text is not an absolute HTTP or HTTPS URL.
void CheckHttpUrl(const std::string& url);

class HttpTransfer;

/// The answer to one request, whose body is read as it arrives. It blocks, so it belongs on a
/// worker.
///
/// An answer of any status is a success here. Everything else throws Error: no connection, a
/// time-out, a body that is cut short, a stop request, a redirect that is not followed.
class HttpResponse {
 public:
  /// Sends the request, and returns once the headers of the last answer are here.
  explicit HttpResponse(HttpRequest request, std::stop_token stop = {});
  ~HttpResponse();

  int status() const;

  /// Such as "HTTP/1.1 404 Not Found".
  const std::string& status_line() const;
  const HttpHeaders& headers() const;

  /// -1 when the server did not say.
  std::int64_t content_length() const;

  /// Fills the buffer, unless the body ends or fails first; what came before a failure is delivered
  /// before that is thrown. Returns the number of bytes, which is 0 at the end.
  std::size_t Read(std::span<std::uint8_t> buffer);

  /// The rest of the body. When the server states a length over `largest` bytes, or sends more,
  /// this throws and reads no further, so that no more than that and one small part is ever held,
  /// whatever the server sends.
  Bytes ReadToEnd(std::size_t largest = std::numeric_limits<std::size_t>::max());

 private:
  std::unique_ptr<HttpTransfer> transfer_;
  HttpRequest::Timeout read_timeout_;
};

}  // namespace base
