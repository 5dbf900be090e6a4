/*
 * Drives libcurl behind the HttpWire interface: SkirmishStartHttp initialises the library and
 * hands out one Curl object, which parses URLs and starts transfers. A transfer owns a multi
 * handle with a single easy handle in it, configured in the constructor. Data moves while Poll
 * runs: curl calls OnHeader and OnBody on the polling thread, and they pass what came to the
 * caller's sink. URLs and transfers must be gone before the matching SkirmishStopHttp.
 */
#include <memory>
#include <string>
#include <type_traits>

#include <curl/curl.h>

#include "base/error.h"
#include "base/http/http_wire.h"

namespace base::wire {
namespace {

// A long, since curl_easy_setopt is variadic and reads a long for this option.
constexpr long kReceiveBufferSize = 64 * 1024;

// The release function is part of the type, so the deleter takes no constructor argument. It is
// not called for null.
template <class T, auto kRelease>
using CurlPointer = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

CURLUPart CurlPart(WireUrl::Part part) {
  switch (part) {
    case WireUrl::Part::kScheme:
      return CURLUPART_SCHEME;
    case WireUrl::Part::kHost:
      return CURLUPART_HOST;
    case WireUrl::Part::kPort:
      return CURLUPART_PORT;
    case WireUrl::Part::kWhole:
      break;
  }
  return CURLUPART_URL;
}

// Owns its handle. The constructor turns the null of a failed curl_url or curl_url_dup into an
// Error, so the methods need not check.
class Url final : public WireUrl {
 public:
  explicit Url(CURLU* handle) : handle_(handle) {
    if (!handle) throw Error("Cannot start the HTTP client");
  }

  // On an empty handle the text must be an absolute URL; on one that holds a URL, curl resolves
  // the text against it. ParseUrl relies on the first, Resolve on the second.
  void Set(const std::string& text) {
    const CURLUcode code = curl_url_set(handle(), CURLUPART_URL, text.c_str(), 0);
    if (code != CURLUE_OK) throw Error(std::string("Invalid URL: ") + curl_url_strerror(code));
  }

  // The port flag yields 443 for an https URL that names no port. When curl has no such part, the
  // text stays null. The result is copied before curl's string is freed.
  std::string Get(Part part) const override {
    char* text = nullptr;
    curl_url_get(handle(), CurlPart(part), &text, part == Part::kPort ? CURLU_DEFAULT_PORT : 0);
    const CurlPointer<char, curl_free> owned(text);
    return text ? text : "";
  }

  // Works on a duplicate, so this URL stays as it is. From the path /a/b, the reference "c" leads
  // to /a/c.
  std::unique_ptr<WireUrl> Resolve(const std::string& reference) const override {
    auto resolved = std::make_unique<Url>(curl_url_dup(handle()));
    resolved->Set(reference);
    return resolved;
  }

  CURLU* handle() const { return handle_.get(); }

 private:
  CurlPointer<CURLU, curl_url_cleanup> handle_;
};

class Transfer final : public WireTransfer {
 public:
  // When this throws, the destructor does not run, but the members still release the handles that
  // were made.
  Transfer(const WireRequest& request, WireSink& sink)
      : sink_(sink), multi_(curl_multi_init()), easy_(curl_easy_init()) {
    if (!multi_ || !easy_) throw Error("Cannot start the HTTP client");
    Configure(request);
    curl_multi_add_handle(multi_.get(), easy_.get());
  }

  // The easy handle must leave the multi handle before the members clean up either of them.
  ~Transfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  std::optional<std::string> Poll(std::chrono::milliseconds wait) override {
    int count = 0;
    CURLMcode code = curl_multi_poll(multi_.get(), nullptr, 0, int(wait.count()), nullptr);
    if (code == CURLM_OK) code = curl_multi_perform(multi_.get(), &count);
    if (code != CURLM_OK) return curl_multi_strerror(code);

    // Reading the outcome takes it off curl's queue, so a later Poll does not report it again.
    const CURLMsg* const outcome = curl_multi_info_read(multi_.get(), &count);
    if (!outcome) return std::nullopt;
    // An answer with status 404 ends well too, for no option here makes curl fail on a status.
    if (outcome->data.result == CURLE_OK) return "";
    // The buffer holds the more precise text, but curl does not fill it for each error.
    return *message_ ? message_ : curl_easy_strerror(outcome->data.result);
  }

  // A wake that comes between two polls is not lost: the next wait returns at once.
  void Wake() override { curl_multi_wakeup(multi_.get()); }

  // Stays 0 until an answer has come. Curl writes a long through the pointer, hence the wider
  // local.
  int status() const override {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  std::int64_t content_length() const override {
    curl_off_t length = -1;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
  }

 private:
  void Configure(const WireRequest& request) {
    CURL* const easy = easy_.get();
    // The cast is unchecked, so the URL must be a Url of this module. Curl borrows the handle and
    // does not copy it.
    curl_easy_setopt(easy, CURLOPT_CURLU, static_cast<const Url&>(request.url).handle());
    // Keeps curl from using signals for timeouts, which would disturb a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name server.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, message_);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    // Behind a tunnelling proxy, the sink would otherwise get the proxy's own header lines ahead
    // of the server's.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    // This is the address of the caller's sink, not of the member, and the callbacks cast it back
    // to the same type.
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &sink_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink_);
    if (request.direct) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!request.certificate_authorities.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, request.certificate_authorities.c_str());
    }

    if (request.method != "GET") {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
      // The size must be set before the body: curl copies that many bytes, and without it would
      // stop at the first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    for (const std::string& line : request.header_lines) {
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
      if (!headers_) throw Error("Cannot start the HTTP client");
    }
    // Curl keeps the pointer and does not copy the list, so headers_ must live as long as the
    // transfer.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
  }

  // Curl passes 1 as the second argument and the byte count as the third. Returning any other
  // count would abort the transfer. The data has no terminating zero.
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* sink) {
    static_cast<WireSink*>(sink)->TakeHeaderLine({data, size});
    return size;
  }

  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* sink) {
    static_cast<WireSink*>(sink)->TakeBody({reinterpret_cast<const std::uint8_t*>(data), size});
    return size;
  }

  WireSink& sink_;
  // Curl writes here while the easy handle lives. Members go in reverse order, so the handle is
  // cleaned up before this buffer and the header list.
  char message_[CURL_ERROR_SIZE] = {};
  CurlPointer<curl_slist, curl_slist_free_all> headers_;
  CurlPointer<CURLM, curl_multi_cleanup> multi_;
  CurlPointer<CURL, curl_easy_cleanup> easy_;
};

class Curl final : public HttpWire {
 public:
  std::unique_ptr<WireUrl> ParseUrl(const std::string& text) const override {
    auto url = std::make_unique<Url>(curl_url());
    url->Set(text);
    return url;
  }

  std::unique_ptr<WireTransfer> Start(const WireRequest& request, WireSink& sink) const override {
    return std::make_unique<Transfer>(request, sink);
  }
};

}  // namespace
}  // namespace base::wire

const base::HttpWire* SkirmishStartHttp() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    throw base::Error("Cannot start the HTTP client");
  }
  // Made after curl has started, and shared by later starts, as it holds no state.
  static const base::wire::Curl curl;
  return &curl;
}

// Curl counts its initialisations, so the last matching call does the clean-up.
void SkirmishStopHttp() { curl_global_cleanup(); }
