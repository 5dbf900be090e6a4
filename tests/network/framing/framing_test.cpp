/*
 * Checks the two halves of the framing separately: the writer against bytes laid out by hand, and
 * the reader by feeding it server frames and recording what it hands on. The reader's tests centre
 * on how the stream is cut, what a bad size costs, and what handlers may do while they run.
 */
#include <gmock/gmock.h>

#include "network/framing/net_stream_reader.h"
#include "network/framing/net_stream_writer.h"
#include "support/log_capture.h"
#include "support/network/frames.h"

namespace client::VYN_NET_LIB {
namespace {

using base::AsBytes;
using base::AsText;
using test::ServerFrame;
using test::Words;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CNetStreamWriter, LaysOutFramesAndCountsThemInOneByte) {
  CNetStreamWriter writer;
  // The size counts its own word, the id and the counter, but not the checksum that follows: 3
  // words make 12.
  const std::string empty = Words({12, 7, 0});
  EXPECT_EQ(AsText(writer.MakeStream(7, {})), empty + Words({base::Crc32c(AsBytes(empty))}));

  // Here 12 bytes of header, 4 for the word 99 and 5 for "hello" make 21.
  const std::string cast = Words({21, 8, 1, 99}) + "hello";
  EXPECT_EQ(AsText(writer.MakeStream(8, writer.MakeDataStream(99, AsBytes("hello")))),
            cast + Words({base::Crc32c(AsBytes(cast))}));

  const auto next_counter = [&] {
    return test::ParseClientFrames(AsText(writer.MakeStream(1, {})))[0].counter;
  };
  // Counters 0 and 1 went to the two frames above. Frame 256 must carry 0 again, and the loop runs
  // on to 259 to see the count continue.
  for (int frame = 2; frame < 260; ++frame) ASSERT_EQ(next_counter(), frame % 256);
  writer.Reset();
  EXPECT_EQ(next_counter(), 0);
}

class CNetStreamReaderTest : public testing::Test {
 protected:
  void Feed(std::string_view bytes) { reader.DidReadData(AsBytes(bytes)); }
  std::vector<std::string> TakeHandled() { return std::exchange(handled, {}); }

  std::function<void(int id)> in_handler = [](int) {};
  std::vector<std::string> handled;
  CNetStreamReader reader{[this](int id, base::ByteView body) {
    // The hook runs before the body is recorded, so a body spoilt by a nested Feed or Reset would
    // show in the record.
    in_handler(id);
    handled.push_back(fmt::format("{}:{}", id, AsText(body)));
  }};
};

TEST_F(CNetStreamReaderTest, CutsTheSameMessagesHoweverTheBytesAreChunked) {
  const std::string stream = ServerFrame(1, "first") + ServerFrame(2) + ServerFrame(3, "the third");
  for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
    for (std::size_t at = 0; at < stream.size(); at += chunk) Feed(stream.substr(at, chunk));
    EXPECT_THAT(TakeHandled(), ElementsAre("1:first", "2:", "3:the third")) << chunk;
  }
}

TEST_F(CNetStreamReaderTest, DiscardsEverythingFromABadSizeUntilReset) {
  // One size is too small, one is a byte over 1 MiB, and one is negative as a signed 32-bit
  // number.
  for (const std::uint32_t size : {7u, 1'048'577u, 0x8000'0000u}) {
    Feed(ServerFrame(1) + Words({size, 2, 0}) + ServerFrame(3));
    Feed(ServerFrame(4, std::string(1'048'568, 'x')));
    reader.Reset();
    Feed(ServerFrame(5));
    EXPECT_THAT(TakeHandled(), ElementsAre("1:", "5:")) << size;
  }
  // A large body is no fault in itself: this one was dropped above just because it followed a bad
  // size.
  Feed(ServerFrame(6, std::string(1'048'568, 'x')));
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(CNetStreamReaderTest, SubscribersComeFirstAndOneThatThrowsCostsOnlyThatMessage) {
  test::LogCapture log;
  reader.KHandleMessage.Add([&](int, base::ByteView) { handled.push_back("kcp"); });
  // Added second but called first. When it throws for 104003, neither the other subscriber nor the
  // reader's own handler sees that message.
  reader.HandleMessge.Add([&](int id, base::ByteView) {
    if (id == 104003) base::Fail("No");
    handled.push_back("tcp");
  });
  Feed(ServerFrame(104003) + ServerFrame(2));
  EXPECT_THAT(handled, ElementsAre("tcp", "kcp", "2:"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("No\nMsg 104003 has error!"));
}

TEST_F(CNetStreamReaderTest, AHandlerMayFeedAndResetTheReaderAndKeepsItsBody) {
  // Frames fed from a handler wait their turn behind 2. Handling 3 then resets the reader, which
  // drops 4, and feeds 5.
  in_handler = [&](int id) {
    if (id == 1) Feed(ServerFrame(3, "fed") + ServerFrame(4, "dropped"));
    if (id != 3) return;
    reader.Reset();
    Feed(ServerFrame(5, "after the reset"));
  };
  Feed(ServerFrame(1, "a") + ServerFrame(2, "b"));
  EXPECT_THAT(TakeHandled(), ElementsAre("1:a", "2:b", "3:fed", "5:after the reset"));
  Feed("");
  EXPECT_THAT(handled, IsEmpty());
}

}  // namespace
}  // namespace client::VYN_NET_LIB
