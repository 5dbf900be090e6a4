/*
 * Starts downloads on behalf of a Lua script and checks which of its functions are called, and
 * with what. HttpDownLoad takes an object and finds the script on it, while HttpRequestCtr is a
 * component that is given the script in luaBe. Callbacks are passed by name, and AwaitCall returns
 * the next call noted by the script under that name. The list makes progress only through Update,
 * which the fixture runs at the end of each frame.
 */
#include "base/file.h"
#include "resources/http/http_down_load.h"
#include "resources/http/http_request_ctr.h"
#include "resources/update/update_scene.h"
#include "script-host/reflection/register.h"
#include "support/http/http_server.h"

using namespace OrvanEngine;

namespace client {
namespace {

using testing::HasSubstr;

/// Borrows the update script, which notes what it hears.
class ScriptDownloadsTest : public UpdateSceneTest {
 protected:
  void SetUp() override {
    EnterScene();
    script_ = GameObject::FindObjectsOfType<LuaBehaviour>().at(0);
    object_ = script_->get_gameObject();
    server_.Serve("/", {.body = "text"});
    FrameLoop::on_end().Add(advance_);
  }
  // The delegate points at list_, which dies with the fixture, so the frame loop must let go of it
  // first.
  ~ScriptDownloadsTest() override { FrameLoop::on_end().Remove(advance_); }

  test::HttpServer server_;
  Handle<LuaBehaviour> script_;
  Handle<GameObject> object_;
  Ref<HttpDownLoad> list_ = MakeRef<HttpDownLoad>();
  // Has to follow list_, whose pointer it takes when it is initialised.
  Delegate<void()> advance_{list_.get(), &HttpDownLoad::Update};
};

TEST_F(ScriptDownloadsTest, EachKindOfRequestReportsInItsOwnForm) {
  // Neither a null object nor one without a script gets a request: the server sees only the third.
  list_->HttpDownLoadXml(nullptr, server_.Url("/"), "Done", "Failed", 0);
  list_->HttpDownLoadXml(NewObject("Plain"), server_.Url("/"), "Done", "Failed", 0);
  list_->HttpDownLoadXml(object_, server_.Url("/"), "Done", "Failed", 0);
  EXPECT_EQ(AwaitCall("Done"), "Done(text)");
  EXPECT_EQ(server_.TakeRequests().size(), 1u);

  list_->HttpDownLoadStr(object_, server_.Url("/?a=1"), "Done", "Failed", true, 0);
  // Clearing right after the start does not keep this request from reporting.
  list_->ClearHttp();
  EXPECT_EQ(AwaitCall("Done"), "Done(self,text)");
  EXPECT_THAT(server_.TakeRequests().at(0).target, HasSubstr("?a=1&id="));

  // The script keeps the stream in a global to compare two moments: readable inside the callback,
  // closed after it. Scripts have to read it before they return.
  vm_.Run("function Updater.Read(self, body) kept = body; Updater.Done(body:get_CanRead()) end");
  list_->HttpDownLoadStream(object_, server_.Url("/?"), "Read", "Failed", 0);
  EXPECT_EQ(AwaitCall("Done"), "Done(true)");
  EXPECT_FALSE(vm_.Eval<bool>("kept:get_CanRead()"));
}

// Scripts hold what they fetch in memory, so a server that never ends its answer is cut off.
TEST_F(ScriptDownloadsTest, TextsAndStreamsAreReadOnlyUpToTheirBounds) {
  server_.Serve("/endless", {.body = std::string(64 << 10, 'x'), .endless = true});
  const std::string url = server_.Url("/endless?");
  list_->HttpDownLoadXml(object_, url, "Done", "Failed", 0);
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("longer than 1048576 bytes"));
  list_->HttpDownLoadStr(object_, url, "Done", "Failed", true, 0);
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("longer than 1048576 bytes"));
  list_->HttpDownLoadStream(object_, url, "Done", "Failed", 0);
  // A stream's failure carries no text, so its bound of 16 MiB can be seen only in the log.
  EXPECT_EQ(AwaitCall("Failed"), "Failed()");
  const Handle<HttpRequestCtr> component = NewObject("Downloader")->AddComponent<HttpRequestCtr>();
  component->luaBe = script_;
  component->HttpDownLoadXml(url, "Done", "Failed");
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("longer than 1048576 bytes"));

  const std::vector<std::string> lines = log.TakeMessages();
  EXPECT_THAT(lines, testing::Contains(HasSubstr("longer than 1048576 bytes")).Times(4));
  EXPECT_THAT(lines, testing::Contains(HasSubstr("longer than 16777216 bytes")).Times(1));
}

TEST_F(ScriptDownloadsTest, TheListGoesNewestFirstAndSurvivesItsCallbacks) {
  Register::RegisterClass("HttpDownLoad");
  vm_.SetGlobal("list", list_);
  // Updates the list from inside one of its own callbacks, twice, while the outer update is still
  // under way.
  vm_.Run("function Updater.Again() list:Update(); list:Update() end");
  // Here the names are failure callbacks, and the empty URL makes each request fail. "Again" was
  // added last and runs first; "Done" and "Failed" must then be heard once each, newest first.
  for (const char* name : {"Failed", "Done", "Again"})
    list_->HttpDownLoadXml(object_, "", "", name, 0);
  list_->Update();
  EXPECT_THAT(vm_.Eval<std::string>("heard"),
              testing::MatchesRegex(R"(Done\([^)]*\)Failed\([^)]*\))"));
}

TEST_F(ScriptDownloadsTest, TheComponentReportsToMethodsInMebibytes) {
  const Handle<HttpRequestCtr> component = NewObject("Downloader")->AddComponent<HttpRequestCtr>();
  component->luaBe = script_;
  const auto download = [&](const std::string& url) {
    component->HttpDownLoadFile(url, device_.data / "file", device_.data / "size", "Begin", "",
                                "Done", "Failed", "Unreachable");
  };
  download(test::HttpServer::DeadUrl());
  // A server that cannot be reached has a callback of its own, apart from "Failed".
  EXPECT_EQ(AwaitCall("Unreachable"), "Unreachable(self,)");

  server_.Serve("/file", {.body = std::string(1 << 19, 'x')});
  download(server_.Url("/file"));
  // The body has 524288 bytes, which is 0.5 MiB, and the offset of 0 is reported in the same unit.
  EXPECT_EQ(AwaitCall("Begin"), "Begin(self,0,0.5)");
  // The file is not finished until the download has been confirmed.
  component->ConfirmDownload();
  EXPECT_EQ(AwaitCall("Done"), "Done(self,)");

  component->HttpDownLoadXml("", "Done", "Failed");
  EXPECT_THAT(AwaitCall("Failed"), HasSubstr("Failed(self,Invalid URL"));
  EXPECT_THAT(log.TakeMessages(),
              testing::Contains(HasSubstr("error =====================Invalid URL")));
}

}  // namespace
}  // namespace client
