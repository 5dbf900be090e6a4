#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/http/http_client.h"

namespace test {

/// A real HTTP or HTTPS server on loopback, which records what it is asked and misbehaves on
/// demand. Paths that it was not told to serve answer 404.
class HttpServer {
 public:
  enum class Scheme { kHttp, kHttps };

  struct Request {
    std::string method;
    std::string target;  ///< The path and the query, as they were sent.
    base::HttpHeaders headers;
    std::string body;

    /// Empty when absent.
    std::string Header(std::string_view name) const {
      return base::FindHeader(headers, name).value_or("");
    }
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string content_type = "text/plain";
    base::HttpHeaders headers;

    bool ignores_ranges = false;
    bool without_length = false;
    bool endless = false;  ///< Sends the body again and again, without a length, until hung up on.
    bool never_answers = false;
    std::optional<std::size_t> cut_after;    ///< Hangs up after so many bytes of the body.
    std::optional<std::size_t> stall_after;  ///< Falls silent after so many.
  };

  explicit HttpServer(Scheme scheme = Scheme::kHttp);
  ~HttpServer();

  /// For every method. A later call for the same path replaces the earlier.
  void Serve(const std::string& path, Reply reply);

  /// The handler runs on one of the server's threads.
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);

  std::string Url(std::string_view path = "") const;

  /// Hands over the requests that came since it was last asked.
  std::vector<Request> TakeRequests();

  /// The settings, for ScopedSettings, under which the client trusts this server's certificate.
  std::string TrustingSettings() const;

  /// A loopback address at which nothing listens.
  static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
