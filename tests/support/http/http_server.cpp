/*
 * Answers each request from a table of handlers keyed by path, on an httplib server that runs in
 * its own thread. Answer has Decide record the request and run its handler, then turns the Reply
 * into a response: it applies a range, picks how the body is delivered, and leaves cutting and
 * stalling to Send. The mutex guards the handlers and the recorded requests, which the test's
 * thread shares with the server's. Replies that hang wait on `closing`, which the destructor
 * releases so that the threads can be joined.
 */
#include "support/http/http_server.h"

#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "base/error.h"
#include "support/http/certificate.h"
#include "support/temp_folder.h"
#include "support/wait.h"

#ifdef __SANITIZE_THREAD__
// The library is not instrumented, so the sanitizer cannot see that its local statics are guarded.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }
#endif

namespace test {
namespace {

/// Cuts the reply down to the bytes from `first` on.
void ApplyRange(std::size_t first, HttpServer::Reply& reply) {
  const std::size_t size = reply.body.size();
  const bool satisfiable = first < size;
  reply.status = satisfiable ? 206 : 416;
  reply.headers.emplace_back("Content-Range",
                             satisfiable ? fmt::format("bytes {}-{}/{}", first, size - 1, size)
                                         : fmt::format("bytes */{}", size));
  reply.body.erase(0, first);
}

}  // namespace

struct HttpServer::State {
  Reply Decide(const httplib::Request& asked) {
    Request request{
        asked.method, asked.target, {asked.headers.begin(), asked.headers.end()}, asked.body};
    std::function<Reply(const Request&)> handler;
    {
      // The lock is dropped before the handler runs, so a handler may itself call Serve, Handle or
      // TakeRequests without a deadlock. It runs as a copy, so it can be replaced meanwhile.
      const std::scoped_lock lock(mutex);
      requests.push_back(request);
      // An unknown path gets an empty function here, which becomes the 404 below. The key leaves
      // out the query, which the recorded target keeps.
      handler = handlers[asked.path];
    }
    return handler ? handler(request) : Reply{.status = 404};
  }

  void Answer(const httplib::Request& asked, httplib::Response& response) {
    Reply reply = Decide(asked);
    // The request is already recorded by now, so a test can see it although no answer comes.
    if (reply.never_answers) closing.wait();

    // The library would honour every range by itself.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(asked).ranges, {});
    // Errors and replies that ignore ranges go out whole, under their own status.
    if (!ranges.empty() && reply.status == 200 && !reply.ignores_ranges) {
      ApplyRange(ranges[0].first, reply);
    }

    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    // The library calls this after Answer has returned, so it holds its own copy of the reply.
    const auto send = [this, reply](std::size_t, httplib::DataSink& sink) {
      return Send(reply, sink);
    };
    // The first match wins: an endless reply bypasses Send, so `cut_after` and `stall_after` do
    // not affect it.
    if (reply.endless) {
      response.set_chunked_content_provider(
          reply.content_type, [body = reply.body](std::size_t, httplib::DataSink& sink) {
            return sink.write(body.data(), body.size());
          });
    } else if (reply.without_length) {
      response.set_chunked_content_provider(reply.content_type, send);
    } else if (!reply.body.empty()) {
      // The full size is announced even if Send will stop early, so the client can tell that bytes
      // are missing.
      response.set_content_provider(reply.body.size(), reply.content_type,
                                    [send](std::size_t offset, std::size_t,
                                           httplib::DataSink& sink) { return send(offset, sink); });
    }
  }

  bool Send(const Reply& reply, httplib::DataSink& sink) const {
    // `cut_after` takes precedence as the limit. For 10 bytes, `stall_after` 4 writes 4 and then
    // waits for the destructor; `cut_after` 4 writes 4 and hangs up at once.
    const std::size_t limit = reply.cut_after.value_or(reply.stall_after.value_or(SIZE_MAX));
    sink.write(reply.body.data(), std::min(limit, reply.body.size()));
    if (reply.stall_after) closing.wait();
    // False makes the library drop the connection.
    if (limit < reply.body.size()) return false;
    // A chunked body has no known end, so without this the library would ask for more.
    if (reply.without_length) sink.done();
    return true;
  }

  std::string CertificatePath() const { return folder / "certificate.pem"; }

  TempFolder folder;
  std::string origin;
  // Fires once, in the destructor. The future is shared because several replies may wait on it at
  // the same time.
  std::promise<void> close;
  std::shared_future<void> closing = close.get_future();

  std::mutex mutex;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::vector<Request> requests;

  std::unique_ptr<httplib::Server> server;
  // Declared last so that it is joined first, while everything the server's thread uses still
  // exists.
  std::jthread thread;
};

HttpServer::HttpServer(Scheme scheme) : state_(std::make_unique<State>()) {
  State& state = *state_;
  if (scheme == Scheme::kHttps) {
    const std::string key = state.folder / "key.pem";
    // Both files must exist before the SSLServer is constructed, since it loads them there.
    WriteSelfSignedCertificate(state.CertificatePath(), key);
    state.server =
        std::make_unique<httplib::SSLServer>(state.CertificatePath().c_str(), key.c_str());
  } else {
    state.server = std::make_unique<httplib::Server>();
  }

  const auto answer = std::bind_front(&State::Answer, &state);
  state.server->Get(".*", answer)
      .Post(".*", httplib::Server::Handler(answer))
      .Put(".*", httplib::Server::Handler(answer));
  // One request for each connection, so no idle connection keeps a server thread busy.
  state.server->set_keep_alive_max_count(1);

  const int port = state.server->bind_to_any_port("127.0.0.1");
  if (port < 0) base::Fail("Cannot listen on loopback");
  state.origin =
      fmt::format("{}://127.0.0.1:{}", scheme == Scheme::kHttps ? "https" : "http", port);
  state.thread = std::jthread([&state] { state.server->listen_after_bind(); });
  // Without this wait, a test could end before the loop runs, and stop() would come too early.
  if (!WaitUntil([&] { return state.server->is_running(); }))
    base::Fail("The server did not start");
}

HttpServer::~HttpServer() {
  // Must precede the destruction of the state: its thread is joined there, and a reply still
  // waiting would block that for good.
  state_->close.set_value();
  state_->server->stop();
}

void HttpServer::Serve(const std::string& path, Reply reply) {
  Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

std::string HttpServer::Url(std::string_view path) const {
  return state_->origin + std::string(path);
}

std::vector<HttpServer::Request> HttpServer::TakeRequests() {
  const std::scoped_lock lock(state_->mutex);
  return std::exchange(state_->requests, {});
}

std::string HttpServer::TrustingSettings() const {
  return fmt::format(R"({{"http.certificateAuthorities": "{}"}})", state_->CertificatePath());
}

}  // namespace test
