/*
 * Sends requests to a local test server, to files and to the game's package, and examines what
 * they report when done. A coroutine on a scene object waits for each request while frames run, as
 * game code would. The tests separate an answer with an error status, which keeps its text, from a
 * failed transfer, which has none.
 */
#include "platform/engine/web/web_request.h"

#include "platform/engine/scene/application.h"
#include "support/engine/engine_test.h"
#include "support/http/http_server.h"
#include "support/temp_folder.h"

namespace OrvanEngine {
namespace {

using namespace std::chrono_literals;

class WebRequestTest : public test::EngineTest {
 protected:
  // Takes the reference by value: the coroutine keeps its own copy, so the request lives until the
  // wait is over.
  static Routine Await(Ref<WebRequest> request) { co_await request; }

  /// The request, once a routine that waited for it has gone on.
  Ref<WebRequest> Finish(const Ref<WebRequest>& request) {
    // Works for a request that is already done too, as after Dispose.
    const Ref<Coroutine> waiting = host_->StartCoroutine(Await(request));
    EXPECT_TRUE(RunUntil([&] { return waiting->get_isDone(); }));
    return request;
  }

  test::HttpServer server_;
  Handle<ScriptComponent> host_ = NewObject("Host")->AddComponent<ScriptComponent>();
};

TEST_F(WebRequestTest, SendsFormsAndBodies) {
  // Echoes method, content type and body, so the reply shows what was really sent.
  server_.Handle("/", [](const test::HttpServer::Request& request) {
    return test::HttpServer::Reply{.body = request.method + ' ' + request.Header("Content-Type") +
                                           ' ' + request.body};
  });
  const std::string url = server_.Url("/");
  // Form encoding turns the space into + and the & inside a value into %26, leaving the plain & to
  // separate the fields.
  EXPECT_EQ(Finish(WebRequest::Post(url, {{"a", "1 &"}, {"b", "2"}}))->get_text(),
            "POST application/x-www-form-urlencoded a=1+%26&b=2");
  const Ref<WebRequest> put = Finish(WebRequest::Put(url, "{}", "application/json"));
  EXPECT_EQ(put->get_text(), "PUT application/json {}");
  EXPECT_EQ(put->get_error(), std::nullopt);
  // Header names are matched without regard to case.
  EXPECT_EQ(put->GetResponseHeader("CONTENT-TYPE"), "text/plain");
}

TEST_F(WebRequestTest, TellsHttpErrorsFromTransportErrors) {
  server_.Serve("/sorry", {.status = 500, .body = "sorry"});
  server_.Serve("/mute", {.never_answers = true});
  server_.Serve("/cut", {.body = "0123", .cut_after = 2});

  const Ref<WebRequest> refused = Finish(WebRequest::Get(server_.Url("/sorry")));
  EXPECT_TRUE(refused->is_http_error() && !refused->is_network_error());
  EXPECT_EQ(refused->get_error(), "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(refused->get_text(), "sorry");

  for (const std::string& url : {server_.Url("/mute"), server_.Url("/cut"), std::string("nonsense"),
                                 test::HttpServer::DeadUrl(), std::string("file:///absent")}) {
    // The short timeout ends the wait for the mute server. Of the reply cut after 2 of its 4
    // bytes, no text is handed out.
    const Ref<WebRequest> failed = Finish(WebRequest::Get(url, 50ms));
    EXPECT_TRUE(failed->is_network_error() && !failed->is_http_error()) << url;
    EXPECT_EQ(failed->get_text(), "");
  }
}

TEST_F(WebRequestTest, ReadsFilesAndThePackage) {
  const test::TempFolder package;
  const std::string path = package.Write("assets/config", "\xEF\xBB\xBFtext");
  Application::SetFolders(package.path(), package / "data");
  // The bytes keep the 3 of the byte order mark before the 4 of the text; the text below comes
  // without the mark.
  EXPECT_EQ(Finish(WebRequest::Get("file://" + path))->get_bytes().size(), 7u);
  EXPECT_EQ(Finish(WebRequest::Get(Application::get_streamingAssetsPath() + "/config"))->get_text(),
            "text");

  // Files and the package can only be read, so sending a body to them fails.
  for (const Ref<WebRequest>& sent :
       {WebRequest::Post("file://" + path, "body", "text/plain"),
        WebRequest::Put(Application::get_streamingAssetsPath() + "/config", "body",
                        "text/plain")}) {
    EXPECT_TRUE(Finish(sent)->is_network_error()) << sent->get_url();
    EXPECT_EQ(sent->get_text(), "");
  }
}

TEST_F(WebRequestTest, DisposingEndsTheWait) {
  server_.Serve("/mute", {.never_answers = true});
  const Ref<WebRequest> request = WebRequest::Get(server_.Url("/mute"));
  EXPECT_FALSE(request->get_isDone());
  // The server never answers, so it is disposing that lets the waiting routine go on.
  request->Dispose();
  EXPECT_TRUE(Finish(request)->is_network_error());
}

}  // namespace
}  // namespace OrvanEngine
