// Each input is what servers answer, one answer to each connection, the answers apart by a NUL
// byte, and used again from the first when they run out. A few requests are sent to them, with no
// network: the header lines and the body come as libcurl hands them over, and the URLs are parsed
// by libcurl itself. Whatever the answers, no request may go where it must not, and what a request
// gives must be what its last answer said.

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "base/error.h"
#include "base/http/http_client.h"
#include "base/http/http_transfer.h"
#include "base/http/http_wire.h"
#include "base/text.h"
#include "support/fuzz/fuzz.h"

namespace {

using base::HttpWire;
using base::WireUrl;

constexpr int kMostTransfers = 33;  // The first and 32 redirects.
constexpr std::size_t kBodyPiece = 5;

[[noreturn]] void Fault(const char* what) { throw std::logic_error(what); }

/// Plays one answer, a line or a piece of the body at each poll, as libcurl delivers them.
class ScriptedTransfer final : public base::WireTransfer {
 public:
  ScriptedTransfer(std::string_view answer, base::WireSink& sink) : rest_(answer), sink_(sink) {}

  std::optional<std::string> Poll(std::chrono::milliseconds) override {
    if (in_body_) {
      if (rest_.empty()) return "";
      const std::string_view piece = rest_.substr(0, kBodyPiece);
      rest_.remove_prefix(piece.size());
      sink_.TakeBody(base::AsBytes(piece));
      body_ += piece;
      return std::nullopt;
    }
    const std::size_t end = rest_.find('\n');
    if (end == std::string_view::npos) return "The answer ended within its headers";
    const std::string_view line = rest_.substr(0, end + 1);
    rest_.remove_prefix(line.size());
    if (line.starts_with("HTTP/")) {
      const std::size_t space = line.find(' ');
      int status = 0;
      const char* const digits = line.data() + std::min(space + 1, line.size());
      if (space == std::string_view::npos ||
          std::from_chars(digits, digits + 3, status).ptr != digits + 3 || status < 100) {
        return "Unsupported HTTP answer";
      }
      status_ = status;
      headers_.clear();
    } else if (status_ == 0) {
      return "Weird server reply";
    } else if (base::Trim(line).empty()) {
      in_body_ = status_ >= 200;
    } else {
      headers_.emplace_back(line);
    }
    sink_.TakeHeaderLine(line);
    return std::nullopt;
  }

  void Wake() override {}
  int status() const override { return status_; }

  std::int64_t content_length() const override {
    for (const std::string& header : headers_) {
      if (!base::ToLower(header).starts_with("content-length:")) continue;
      const std::string_view value = base::Trim(std::string_view(header).substr(15));
      std::int64_t length = -1;
      if (std::from_chars(value.data(), value.data() + value.size(), length).ec == std::errc()) {
        return length;
      }
    }
    return -1;
  }

  /// What the body delivered so far.
  const std::string& body() const { return body_; }

 private:
  std::string_view rest_;
  base::WireSink& sink_;
  int status_ = 0;
  bool in_body_ = false;
  std::vector<std::string> headers_;
  std::string body_;
};

/// What a transfer was asked to send.
struct Sent {
  std::string url;
  std::string method;
  std::string body;
  std::vector<std::string> header_lines;
  const ScriptedTransfer* transfer;
};

/// libcurl's URLs, and the input's answers in place of connections.
class ScriptedWire final : public HttpWire {
 public:
  explicit ScriptedWire(std::shared_ptr<const HttpWire> curl) : curl_(std::move(curl)) {}

  void Answer(std::string_view input) {
    answers_ = base::Split(input, '\0');
    if (answers_.empty()) answers_.emplace_back();
    sent_.clear();
  }

  const std::vector<Sent>& sent() const { return sent_; }

  std::unique_ptr<WireUrl> ParseUrl(const std::string& text) const override {
    return curl_->ParseUrl(text);
  }

  std::unique_ptr<base::WireTransfer> Start(const base::WireRequest& request,
                                            base::WireSink& sink) const override {
    if (sent_.size() == kMostTransfers) Fault("A request was sent once more than it may be");
    auto transfer =
        std::make_unique<ScriptedTransfer>(answers_[sent_.size() % answers_.size()], sink);
    sent_.push_back({request.url.Get(WireUrl::Part::kWhole), request.method, request.body,
                     request.header_lines, transfer.get()});
    return transfer;
  }

 private:
  std::shared_ptr<const HttpWire> curl_;
  std::vector<std::string_view> answers_;
  mutable std::vector<Sent> sent_;
};

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The checks of what one request sent, and of what it gave.
void Check(const base::HttpRequest& request, const std::vector<Sent>& sent,
           const base::HttpResponse* response, const std::string* body) {
  const base::HttpUrl first(request.url);
  for (const Sent& transfer : sent) {
    const base::HttpUrl url(transfer.url);  // An HTTP or HTTPS one, or this throws.
    if (request.require_https && !url.IsHttps() && !url.IsLoopback()) {
      Fault("A request that must be HTTPS was sent over plain HTTP");
    }
    if (transfer.method != "GET" && url.Origin() != first.Origin()) {
      Fault("A request with its body was sent to another origin");
    }
    if (transfer.method != "GET" && transfer.body != request.body) Fault("A body was changed");
    for (const std::string& line : transfer.header_lines) {
      if (line.find_first_of("\r\n") != std::string::npos) Fault("A header line was split");
      if (transfer.method == "GET" && base::ToLower(line).starts_with("content-type:")) {
        Fault("A request that lost its body still says its type");
      }
    }
  }
  if (!response) return;

  if (response->status() < 200 || response->status() > 999) Fault("A provisional answer ended it");
  if (IsRedirect(response->status()) && base::FindHeader(response->headers(), "Location")) {
    Fault("A redirect was given as the answer");
  }
  for (const auto& [name, value] : response->headers()) {
    if (name.find(':') != std::string::npos || base::Trim(value) != value) {
      Fault("A header was cut in the wrong place");
    }
  }
  if (body && *body != sent.back().transfer->body()) Fault("The body is not what came");
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  using namespace std::string_view_literals;
  return {
      base::ToBytes("HTTP/1.1 302 Found\r\nLocation: /next?x=1\r\n\r\n\0"
                    "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"sv),
      base::ToBytes("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 307 Temporary Redirect\r\n"
                    "location:  https://other.example:8443/a b#f \r\n\r\n\0"
                    "HTTP/1.1 200 OK\r\nX-Empty:\r\n\r\nbody\r\n\r\nmore"sv),
      base::ToBytes("HTTP/1.1 303 See Other\r\nLocation: http://127.0.0.1:9/x\r\n\r\n\0"
                    "HTTP/1.0 404 Not Found\r\n: no name\r\nno colon\r\n\r\n"sv),
      base::ToBytes("HTTP/2 301 \r\nLocation: //cdn.example/%zz\xC3\xA9\r\nLocation: ftp://x/\r\n"
                    "\r\n\0HTTP/1.1 308 Permanent Redirect\r\nLocation: ../../up\r\n\r\n\0"
                    "HTTP/1.1 302 Found\r\nLocation: HTTPS://127.0.0.1:443/\r\n\r\n"sv),
      base::ToBytes("HTTP/1.1 302 Found\r\nLocation: /loop\r\n\r\n"sv),
  };
}

void fuzz::Run(base::ByteView input) {
  static const std::shared_ptr<ScriptedWire> wire = [] {
    auto scripted = std::make_shared<ScriptedWire>(HttpWire::Get());
    HttpWire::Substitute(scripted);
    return scripted;
  }();
  static const base::HttpRequest kRequests[] = {
      {.url = "https://updates.example/version.txt", .require_https = true},
      {.url = "http://127.0.0.1:8080/login",
       .method = "POST",
       .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
       .body = "name=ada&password=secret"},
      {.url = "https://saves.example/slot/1",
       .method = "PUT",
       .body = "the saved game",
       .require_https = true},
  };

  for (const base::HttpRequest& request : kRequests) {
    wire->Answer(base::AsText(input));
    std::optional<base::HttpResponse> response;
    std::optional<std::string> body;
    try {
      response.emplace(request);
      body = std::string(base::AsText(response->ReadToEnd()));
    } catch (const base::Error&) {
      // As a request fails.
    }
    Check(request, wire->sent(), response ? &*response : nullptr, body ? &*body : nullptr);
  }
}
