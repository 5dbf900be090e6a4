/*
 * Sends requests through the HTTP client to servers that the tests run themselves, and checks both
 * what the caller gets and what the servers received. Most tests go through Fetch, which turns a
 * body or an Error into one string, so that a refusal or a timeout is compared like an answer.
 * Tests of headers, partial reads or lifetime hold an HttpResponse themselves. The last test
 * covers URL escaping and needs no server.
 */
#include "base/http/http_client.h"

#include <filesystem>
#include <future>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <link.h>

#include "base/error.h"
#include "base/http/http_wire.h"
#include "base/http/url.h"
#include "base/worker.h"
#include "support/http/http_server.h"
#include "support/scoped_settings.h"
#include "support/wait.h"

namespace base {
namespace {

using namespace std::chrono_literals;
using test::HttpServer;
using testing::HasSubstr;

/// The body, or "failed: " and why.
std::string Fetch(HttpRequest request, std::stop_token stop = {}) {
  try {
    // Making the response and reading it can both throw, so both stay inside the try. A failure
    // part way through the body gives just the failure, without the bytes that came before it.
    return std::string(AsText(HttpResponse(std::move(request), stop).ReadToEnd()));
  } catch (const Error& error) {
    return std::string("failed: ") + error.what();
  }
}

/// Whether a library whose path holds that text is loaded. A module is known by the name of the
/// descriptor that it was loaded from, which leads to its file.
bool IsLoaded(std::string_view name) {
  // The walk ends at the first callback that returns nonzero and gives that value back, so nonzero
  // means that a library matched.
  return dl_iterate_phdr(
             [](dl_phdr_info* library, std::size_t, void* name) -> int {
               std::string path = library->dlpi_name;
               std::error_code error;
               // With an error code, a link that can't be read gives an empty path, which matches
               // no name, instead of an exception thrown through the C library's walk.
               if (path.starts_with("/proc/")) path = std::filesystem::read_symlink(path, error);
               return path.find(*static_cast<std::string_view*>(name)) != std::string::npos;
             },
             &name) != 0;
}

HttpServer::Reply RedirectTo(std::string location, int status = 302) {
  return {.status = status, .headers = {{"Location", std::move(location)}}};
}

TEST(HttpClient, SendsTheRequestAndGivesAnyAnswer) {
  HttpServer server;
  server.Serve("/a b", {.status = 404, .body = "gone", .content_type = "text/html"});
  // The length is given because the literal alone would end at its NUL; the body must arrive as
  // three bytes.
  const std::string body("x\0y", 3);

  HttpResponse response({.url = server.Url("/a b?q=%26中"),
                         .method = "PUT",
                         .headers = {{"X-Key", "1"}},
                         .body = body});
  EXPECT_EQ(response.status_line(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(response.status(), 404);
  EXPECT_EQ(response.content_length(), 4);
  EXPECT_EQ(FindHeader(response.headers(), "CONTENT-TYPE"), "text/html");
  EXPECT_EQ(AsText(response.ReadToEnd()), "gone");

  const HttpServer::Request request = server.TakeRequests().at(0);
  // The space and the non-ASCII character are escaped on the way, while %26 stays as it is:
  // neither decoded to & nor escaped again to %2526.
  EXPECT_EQ(request.method + request.target, "PUT/a%20b?q=%26%E4%B8%AD");
  EXPECT_EQ(request.Header("x-key"), "1");
  EXPECT_EQ(request.body, body);
}

TEST(HttpClient, FollowsRedirectsButOnlyToTheWeb) {
  HttpServer server;
  server.Handle("/echo", [](const HttpServer::Request& request) {
    return HttpServer::Reply{.body = request.method + request.body};
  });
  // A relative target: "echo" is resolved against /moved and gives /echo.
  server.Serve("/moved", RedirectTo("echo"));
  server.Serve("/kept", RedirectTo("/echo", 307));
  server.Serve("/loop", RedirectTo("/loop"));
  server.Serve("/file", RedirectTo("file:///etc/passwd"));

  // The echo answers with method and body joined, so a bare "GET" shows that the 302 changed the
  // method and dropped the "!". The 307 below keeps both.
  EXPECT_EQ(Fetch({.url = server.Url("/moved"), .method = "POST", .body = "!"}), "GET");
  EXPECT_EQ(Fetch({.url = server.Url("/kept"), .method = "POST", .body = "!"}), "POST!");
  EXPECT_EQ(Fetch({.url = server.Url("/loop")}), "failed: Too many redirects");
  EXPECT_THAT(Fetch({.url = server.Url("/file")}), HasSubstr("Invalid URL"));
}

TEST(HttpClient, SendsABodyAgainOnlyToTheSameOrigin) {
  HttpServer server, other, secure(HttpServer::Scheme::kHttps);
  // Without this trust, requests to the HTTPS server would fail on its certificate before any
  // redirect was seen.
  const test::ScopedSettings trust(secure.TrustingSettings());
  const auto echo = [](const HttpServer::Request& request) {
    return HttpServer::Reply{.body = request.method + request.body};
  };
  server.Handle("/echo", echo);
  other.Handle("/echo", echo);
  secure.Handle("/echo", echo);
  server.Serve("/away", RedirectTo(other.Url("/echo"), 307));
  server.Serve("/moved", RedirectTo(other.Url("/echo"), 302));
  server.Serve("/near", RedirectTo(server.Url("/echo"), 308));
  secure.Serve("/down", RedirectTo(server.Url("/echo"), 308));

  const std::string refused =
      "failed: The server redirects the request with its body to another origin";
  for (const std::string method : {"POST", "PUT"}) {
    EXPECT_EQ(Fetch({.url = server.Url("/away"), .method = method, .body = "token"}), refused);
    EXPECT_EQ(Fetch({.url = secure.Url("/down"), .method = method, .body = "token"}), refused);
    EXPECT_EQ(Fetch({.url = server.Url("/near"), .method = method, .body = "t"}), method + "t");
  }
  // The two requests that the HTTPS server got are the POST and the PUT to /down. The other server
  // got none, so the refusal comes before anything is sent on.
  EXPECT_TRUE(secure.TakeRequests().size() == 2 && other.TakeRequests().empty());

  // Without a body to give away, another origin is allowed: the first request never had one, and
  // the 302 takes it from the second.
  EXPECT_EQ(Fetch({.url = server.Url("/away")}), "GET");
  EXPECT_EQ(Fetch({.url = server.Url("/moved"), .method = "POST", .body = "token"}), "GET");
  EXPECT_EQ(other.TakeRequests().size(), 2u);
}

TEST(HttpClient, ValidatesCertificates) {
  HttpServer server(HttpServer::Scheme::kHttps);
  server.Serve("/", {.body = "secret"});
  EXPECT_THAT(Fetch({.url = server.Url("/")}), HasSubstr("certificate"));

  const test::ScopedSettings trust(server.TrustingSettings());
  EXPECT_EQ(Fetch({.url = server.Url("/")}), "secret");
}

TEST(HttpClient, CanRefusePlainHttpBeyondThisMachine) {
  HttpServer server;
  server.Serve("/", {.body = "near"});
  server.Serve("/away", RedirectTo("http://updates.invalid/"));

  EXPECT_EQ(Fetch({.url = server.Url("/"), .require_https = true}), "near");
  // The first URL passes as local and must be refused at its redirect. The second host merely
  // begins like a loopback address, and in the third localhost is the user name, the host being
  // updates.invalid.
  for (const std::string& url : {server.Url("/away"), std::string("http://127.0.0.1.invalid/"),
                                 std::string("http://localhost@updates.invalid/")}) {
    EXPECT_THAT(Fetch({.url = url, .require_https = true}), HasSubstr("must be HTTPS")) << url;
  }
}

TEST(HttpClient, TimesOutAndStops) {
  HttpServer server;
  server.Serve("/mute", {.never_answers = true});
  server.Serve("/stall", {.body = "0123", .stall_after = 2});
  const std::string timed_out = "failed: The request timed out";

  // The first server path never answers, so the wait for the answer runs out; the other stalls
  // after 2 of its 4 bytes, which ends first by the read limit and then by the total one.
  EXPECT_EQ(Fetch({.url = server.Url("/mute"), .answer_timeout = 30ms}), timed_out);
  EXPECT_EQ(Fetch({.url = server.Url("/stall"), .read_timeout = 30ms}), timed_out);
  EXPECT_EQ(Fetch({.url = server.Url("/stall"), .total_timeout = 30ms}), timed_out);

  // Drops the requests recorded so far, or the wait below would be satisfied by one of them and
  // the stop could come before the worker's request is sent.
  server.TakeRequests();
  std::string outcome;
  StartWorker([&](std::stop_token stop) { outcome = Fetch({.url = server.Url("/mute")}, stop); });
  ASSERT_TRUE(test::WaitUntil([&] { return !server.TakeRequests().empty(); }));
  StopWorkers();
  EXPECT_EQ(outcome, "failed: The request was aborted");
}

TEST(HttpClient, DeliversWhatCameBeforeACut) {
  HttpServer server;
  server.Serve("/", {.body = "0123456789", .cut_after = 6});
  HttpResponse response({.url = server.Url("/")});
  Bytes buffer(4);
  // Of the 6 bytes that came, the first read fills the buffer with 4 and the second gives the
  // remaining 2. The error waits for the third read, so no delivered byte is lost.
  EXPECT_EQ(response.Read(buffer), 4u);
  EXPECT_EQ(response.Read(buffer), 2u);
  EXPECT_THROW(response.Read(buffer), Error);
}

TEST(HttpClient, UnloadsLibcurlOnceLetGoAndNothingOfItIsInUse) {
  HttpServer server;
  server.Serve("/", {.body = "here"});
  std::optional<HttpResponse> response(std::in_place, HttpRequest{.url = server.Url("/")});
  const bool apart = IsLoaded("skirmish-http.so");  // The sanitizers' builds link it in.

  // The response still open must keep the library loaded and readable after this; its reset below
  // is what allows the unloading, which may finish a little later, hence the wait.
  HttpWire::LetGo();
  EXPECT_EQ(AsText(response->ReadToEnd()), "here");
  EXPECT_EQ(IsLoaded("skirmish-http.so"), apart);
  response.reset();
  if (apart) {
    EXPECT_TRUE(test::WaitUntil([] { return !IsLoaded("skirmish-http.so"); }));
    EXPECT_FALSE(IsLoaded("libcurl"));
  }

  EXPECT_EQ(Fetch({.url = server.Url("/")}), "here");  // It is loaded again, and kept.
  EXPECT_EQ(IsLoaded("skirmish-http.so"), apart);
}

TEST(Url, EscapesAndUnescapes) {
  const std::string text = "a-b c/中&%41";
  // As data, / and & are escaped too; EscapeUrl leaves them as separators. Both turn % into %25,
  // so the literal %41 comes back as itself and not as A.
  EXPECT_EQ(EscapeUrlData(text), "a-b%20c%2F%E4%B8%AD%26%2541");
  EXPECT_EQ(EscapeUrl(text), "a-b%20c/%E4%B8%AD&%2541");
  EXPECT_EQ(UnescapeUrl(EscapeUrl(text)), text);
  // Malformed escapes stay as they are: digits that aren't hexadecimal, a sign that a number
  // parser might accept, and an escape cut off by the end.
  EXPECT_EQ(UnescapeUrl("%zz%4g%-1%4"), "%zz%4g%-1%4");
  EXPECT_EQ(EncodeForm({{"a", "1 +"}, {"b", ""}}), "a=1+%2B&b=");
}

}  // namespace
}  // namespace base
