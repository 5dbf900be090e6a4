#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The part of HTTP that libcurl does. It is the module "skirmish-http.so", which calls nothing of
// the program's: libcurl and the many libraries below it would otherwise load before main(), and
// the start needs none of them. The sanitizers' builds link it in (module/CMakeLists.txt says why).

namespace base {

/// An absolute URL as libcurl reads it.
class WireUrl {
 public:
  /// kPort is the scheme's default when the URL has none.
  enum class Part { kScheme, kHost, kPort, kWhole };

  virtual ~WireUrl() = default;

  /// Empty when the URL has no such part.
  virtual std::string Get(Part part) const = 0;

  /// The URL that a reference leads to from here. Throws Error when it is ill-formed.
  virtual std::unique_ptr<WireUrl> Resolve(const std::string& reference) const = 0;
};

/// Where a transfer delivers what arrives, while it is polled.
class WireSink {
 public:
  /// One line, with its line end.
  virtual void TakeHeaderLine(std::string_view line) = 0;
  virtual void TakeBody(std::span<const std::uint8_t> bytes) = 0;

 protected:
  ~WireSink() = default;
};

/// What a transfer sends. It refers to the caller's objects, which must outlive the transfer.
struct WireRequest {
  const WireUrl& url;  ///< One that this module made.
  const std::string& method;
  const std::string& body;  ///< Sent for any method but GET.
  const std::vector<std::string>& header_lines;
  const std::string& certificate_authorities;  ///< A file; empty for the system's own.
  bool direct;                                 ///< Through no proxy.
};

/// One request and its answer on one connection, which moves only while it is polled. It follows
/// no redirect.
class WireTransfer {
 public:
  virtual ~WireTransfer() = default;

  /// Waits up to that long for the socket, and delivers what has come. Returns nothing while the
  /// transfer goes on; then an empty text when it ended well, or else why it failed.
  virtual std::optional<std::string> Poll(std::chrono::milliseconds wait) = 0;

  /// Ends the wait of a Poll soon. Any thread may call it.
  virtual void Wake() = 0;

  /// That of the last answer whose headers have ended.
  virtual int status() const = 0;
  /// -1 when the server did not say.
  virtual std::int64_t content_length() const = 0;
};

/// The module's offer.
///
/// The module is loaded by the first request, or ahead of it by Preload, and stays loaded until
/// LetGo. It is then unloaded once no URL or transfer that it made is left, which takes libcurl and
/// the libraries below it, some 4 MB, out of the process; the next request loads it again.
class HttpWire {
 public:
  /// The module, loaded if it is not, and at least as long as the pointer lives. Throws Error when
  /// it cannot be loaded, at every call.
  static std::shared_ptr<const HttpWire> Get();

  /// Starts loading the module on a worker, unless it is loaded or loading, so that the first
  /// request finds it ready. A failure is logged, and the requests fail too.
  static void Preload();

  /// Has the module unloaded once nothing of it is in use, on a worker, for unloading takes a
  /// millisecond. A load that is under way meanwhile is let go as well.
  static void LetGo();

  /// Has Get() hand out this offer in place of the module's until it is called with null, so that
  /// tests can answer requests with what they please, and without a network.
  static void Substitute(std::shared_ptr<const HttpWire> wire);

  /// Throws Error when the text is no URL.
  virtual std::unique_ptr<WireUrl> ParseUrl(const std::string& text) const = 0;
  virtual std::unique_ptr<WireTransfer> Start(const WireRequest& request, WireSink& sink) const = 0;

 protected:
  ~HttpWire() = default;
};

}  // namespace base

/// The module's entries. The first starts libcurl, and never returns null; it throws Error when
/// that fails. A pointer, for an entry of C linkage returns no reference. Each start is ended by a
/// stop, once nothing that the offer made is left.
extern "C" [[gnu::visibility("default")]] const base::HttpWire* SkirmishStartHttp();
extern "C" [[gnu::visibility("default")]] void SkirmishStopHttp();
