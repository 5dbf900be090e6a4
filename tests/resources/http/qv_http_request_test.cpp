/*
 * Runs the three kinds of HTTP request, which deliver a text, a stream or a file, against a local
 * server. A request reports only while it is polled through Update, and its callbacks append
 * "kind:text" entries to events_, which Finish hands over and empties. The file tests add a target
 * and a size file that records how far the target can be relied on; a new request reads both to
 * decide where to resume. A file request also waits for a confirmation between its begin callback
 * and its first write.
 */
#include <gmock/gmock.h>

#include "base/file.h"
#include "resources/http/qv_http_request_2_byte.h"
#include "resources/http/qv_http_request_2_file.h"
#include "resources/http/qv_http_request_2_string.h"
#include "resources/http/stream.h"
#include "support/http/http_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/wait.h"

namespace client {
namespace {

using test::HttpServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using Events = std::vector<std::string>;

class HttpRequestTest : public testing::Test {
 protected:
  // Makes a callback that records its text behind the given kind, so one list shows which
  // callbacks ran and in what order.
  auto Note(std::string kind) {
    return [this, kind](const std::string& text) { events_.push_back(kind + ':' + text); };
  }

  /// Polls until the request is closed, and once more. Returns all that it has reported.
  Events Finish(QVHttpRequest& request) {
    EXPECT_TRUE(test::WaitUntil([&] {
      request.Update();
      return request.get_IsClosed();
    }));
    // A closed request must stay silent; a second report would show up in the returned events.
    request.Update();
    return std::exchange(events_, {});
  }

  Events FetchText(const std::string& url, int timeout = 0) {
    QVHttpRequest2String request(Note("end"), Note("error"));
    request.set_OverTime(timeout);
    request.Download(url);
    request.SetBegianDownload();
    return Finish(request);
  }

  Events FetchStream(const std::string& url) {
    const auto on_end = [&](const Ref<Stream>& stream) {
      // The stream arrives with its position at the end, so a reader has to rewind it first;
      // ToArray gives the whole content regardless.
      EXPECT_EQ(stream->get_Position(), stream->get_Length());
      Note("end")(std::string(base::AsText(stream->ToArray())));
    };
    QVHttpRequest2Byte request(on_end, Note("error"));
    request.Download(url, {}, {}, false);
    return Finish(request);
  }

  test::LogCapture log_;
  HttpServer server_;
  Events events_;
};

TEST_F(HttpRequestTest, ATextArrivesOnceAndPastCaches) {
  // The length is given because the text contains zero bytes: a two-byte mark for little-endian
  // UTF-16, then "h" and "i" at two bytes each.
  server_.Serve("/", {.body = std::string("\xFF\xFEh\0i\0", 6)});
  EXPECT_THAT(FetchText(server_.Url("/")), ElementsAre("end:hi"));
  EXPECT_THAT(server_.TakeRequests().at(0).target, MatchesRegex(R"(/\?id=[0-9]{18})"));
}

TEST_F(HttpRequestTest, EveryFailureOfATextIsOneErrorCallback) {
  EXPECT_THAT(FetchText(server_.Url("/absent")), ElementsAre("error:HTTP/1.1 404 Not Found"));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre("ex Message HTTP/1.1 404 Not Found",
                                             "http error ==HTTP/1.1 404 Not Found"));

  // Its certificate is not one that the client accepts, which has to end in an error like the
  // other failures.
  const HttpServer untrusted(HttpServer::Scheme::kHttps);
  server_.Serve("/range", {.status = 416});
  server_.Serve("/same", {.status = 304});
  server_.Serve("/cut", {.body = "0123", .cut_after = 2});
  server_.Serve("/mute", {.never_answers = true});
  const std::pair<std::string, const char*> cases[] = {
      {server_.Url("/range"), "error:.*416.*"},
      {server_.Url("/same"), "error:StatusCode:NotModified"},
      {server_.Url("/cut"), "error:.+"},
      {untrusted.Url("/"), "error:.*certificate.*"},
      {HttpServer::DeadUrl(), "error:.+"},
      {"not a url", "error:Invalid URL.*"}};
  for (const auto& [url, report] : cases)
    EXPECT_THAT(FetchText(url), ElementsAre(MatchesRegex(report)));
  // The only request here with a time limit, since this server would keep it waiting forever.
  EXPECT_THAT(FetchText(server_.Url("/mute"), 20), ElementsAre("error:The request timed out"));
}

TEST_F(HttpRequestTest, AStreamNeedsItsWholeBodyButNoLength) {
  server_.Serve("/open", {.body = "0123", .without_length = true});
  // With no length announced, counting bytes cannot show that 2 of 4 are missing; the broken
  // transfer itself has to.
  server_.Serve("/cut", {.body = "0123", .without_length = true, .cut_after = 2});
  EXPECT_THAT(FetchStream(server_.Url("/open?a=1")), ElementsAre("end:0123"));
  // The URL already has a query, so the id joins it with "&" instead of "?".
  EXPECT_THAT(server_.TakeRequests().at(0).target, HasSubstr("?a=1&id="));
  EXPECT_THAT(FetchStream(server_.Url("/cut?")), ElementsAre("error:"));
}

class FileDownloadTest : public HttpRequestTest {
 protected:
  static constexpr int kChunk = 40960;

  // The same size gives the same bytes every time, while neighbouring chunks differ, so a chunk
  // written one place off is noticed.
  static std::string Noise(std::size_t size) {
    std::string text(size, 0);
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(i * i / 7);
    return text;
  }

  // Without confirm the request stays waiting after its begin callback, until the test confirms or
  // drops it. Emplacing destroys the previous request first, so two never share the files.
  void Start(bool confirm) {
    const auto on_begin = [this, confirm](int offset, int length) {
      Note("begin")(fmt::format("{},{}", offset, length));
      if (confirm) request_->SetBegianDownload();
    };
    request_.emplace(
        on_begin, [this](float fraction) { progress_ = fraction; }, Note("end"), Note("error"));
    request_->Download(server_.Url("/f"), target_, size_file_, false);
  }

  Events Download() {
    Start(true);
    return Finish(*request_);
  }

  void PollUntil(base::FunctionRef<bool()> condition) {
    ASSERT_TRUE(test::WaitUntil([&] {
      request_->Update();
      return condition();
    }));
  }

  // Leaves files as an interrupted download would. The size file holds the offset as a raw 32-bit
  // integer, and a width below 4 cuts it short.
  void Leave(std::string_view target, std::int32_t size, std::size_t width = 4) {
    base::WriteFileAtomically(target_, target);
    base::WriteFileAtomically(size_file_, std::string_view(reinterpret_cast<char*>(&size), width));
  }

  test::TempFolder folder_;
  std::string target_ = folder_ / "target";
  std::string size_file_ = folder_ / "size";
  float progress_ = -1;
  // Declared last, so it is destroyed before the folder and before the members that its callbacks
  // write to.
  std::optional<QVHttpRequest2File> request_;
};

TEST_F(FileDownloadTest, WritesNothingUntilItIsConfirmed) {
  server_.Serve("/f", {.body = "0123"});
  Start(false);
  PollUntil([&] { return !events_.empty(); });
  EXPECT_FALSE(base::FileExists(target_));

  request_->SetBegianDownload();
  EXPECT_THAT(Finish(*request_), ElementsAre("begin:0,4", "end:"));
  EXPECT_EQ(base::ReadTextFile(target_), "0123");
  // The size file matters only to an unfinished download and goes once the target is complete.
  EXPECT_FALSE(base::FileExists(size_file_));
  const HttpServer::Request asked = server_.TakeRequests().at(0);
  EXPECT_THAT(asked.target, HasSubstr("/f?id="));
  EXPECT_EQ(asked.Header("Range"), "bytes=0-");

  Start(false);  // Dropping one that waits must not hang.
  PollUntil([&] { return !events_.empty(); });
  request_.reset();
}

TEST_F(FileDownloadTest, ResumesFromTheLastCheckpointAfterACut) {
  const std::string body = Noise(30 * kChunk);
  // The connection ends after 25 of 30 chunks, which is 1024000 of 1228800 bytes.
  server_.Serve("/f", {.body = body, .cut_after = 25 * kChunk});
  EXPECT_THAT(Download(), ElementsAre("begin:0,1228800", "error:"));
  EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("readSize:1024000downloadLength:1228800")));

  server_.Serve("/f", {.body = body, .stall_after = 3 * kChunk});
  Start(true);
  // The stalled run resumes at chunk 21 and gets 3 more, which makes 24 of 30. No new checkpoint
  // falls in between, so the next run starts at 21 again with 9 left.
  PollUntil([&] { return progress_ == 24.f / 30; });
  // Forgets the begin of the stalled run, which the next Download replaces.
  events_.clear();

  server_.Serve("/f", {.body = body});
  EXPECT_THAT(Download(), ElementsAre(fmt::format("begin:{},{}", 21 * kChunk, 9 * kChunk), "end:"));
  // Compared as a truth value, so that a mismatch does not print two texts of more than a
  // megabyte.
  EXPECT_TRUE(base::ReadTextFile(target_) == body);
}

TEST_F(FileDownloadTest, StartsAgainWhenWhatIsLeftCannotBeTrusted) {
  const struct {
    const char* why;
    int size;
    std::size_t width = 4;
    bool ignores_ranges = false;
  } cases[] = {{"the server ignores ranges", 2, 4, true},
               {"the offset is beyond the target", 9},
               {"the offset is negative", -1},
               {"the size file is short", 2, 2}};
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.why);
    server_.Serve("/f", {.body = "0123", .ignores_ranges = test_case.ignores_ranges});
    // The old target has 8 bytes and the new body 4, so the check below also shows that no old
    // tail survives.
    Leave("abcdefgh", test_case.size, test_case.width);
    EXPECT_THAT(Download(), ElementsAre("begin:0,4", "end:"));
    EXPECT_EQ(base::ReadTextFile(target_), "0123");
  }
}

TEST_F(FileDownloadTest, EndsWithoutALengthOrWithNothingLeftToFetch) {
  server_.Serve("/f", {.body = "0123", .without_length = true});
  EXPECT_THAT(Download(), ElementsAre("begin:0,-1", "end:"));
  // The offset equals the full length, so there is nothing to confirm and the begin callback is
  // skipped.
  Leave("0123", 4);
  EXPECT_THAT(Download(), ElementsAre("end:"));
}

TEST_F(FileDownloadTest, OnlyAFailureOfTheSizeFileHasAText) {
  EXPECT_THAT(Download(), ElementsAre("error:"));

  server_.Serve("/f", {.body = Noise(12 * kChunk)});
  // A missing folder makes opening fail. For the size file the reason reaches the callback, for
  // the target the text is empty.
  size_file_ = folder_ / "absent/size";
  EXPECT_THAT(Download(), Contains(HasSubstr("error:Cannot open")));
  target_ = folder_ / "absent/target";
  EXPECT_THAT(Download(), Contains("error:"));
}

TEST_F(FileDownloadTest, TheProbeAsksForTheUrlAsItIs) {
  // The rest of the body never comes, so the probe has to decide without reading all of it.
  server_.Serve("/f", {.body = "0123", .stall_after = 1});
  QVHttpRequest2File request({}, {}, {}, {});
  EXPECT_TRUE(request.IsCanConnect(server_.Url("/f")));
  // Unlike a download, the probe adds no id to the query.
  EXPECT_EQ(server_.TakeRequests().at(0).target, "/f");
  EXPECT_FALSE(request.IsCanConnect(server_.Url("/absent")));
  EXPECT_FALSE(request.IsCanConnect(HttpServer::DeadUrl()));
}

}  // namespace
}  // namespace client
