/*
 * Writes frames for clients and cuts the byte stream from clients into messages. The two
 * directions differ: a client's frame also has a counter and, at its end, a checksum.
 */
#include "server/messages.h"

#include "base/error.h"

namespace sample {
namespace {

constexpr std::size_t kWord = sizeof(std::uint32_t);
constexpr std::size_t kClientHeader = 3 * kWord;
constexpr std::size_t kLongestFrame = 1024;

}  // namespace

base::Bytes MakeFrame(Message id, base::ByteView body) {
  base::Bytes frame;
  base::ByteWriter writer(frame);
  writer.Write(static_cast<std::uint32_t>(body.size() + 2 * kWord));
  writer.Write(id);
  writer.Write(std::uint32_t{0});  // The data type.
  writer.Append(body);
  return frame;
}

void FrameReader::Read(base::ByteView bytes, Handler handle) {
  base::ByteWriter(pending_).Append(bytes);
  base::ByteView rest = pending_;
  while (rest.size() >= kWord) {
    base::ByteReader frame(rest);
    const std::size_t length = frame.Read<std::uint32_t>();
    // The length leaves out its own word. With a body of 7 bytes it is 12 + 7 = 19, the frame
    // takes 23, and the checksum covers the first 19. Checked before waiting for the rest, so an
    // impossible length fails at once.
    if (length < kClientHeader || length > kLongestFrame) base::Fail("A frame of {} bytes", length);
    if (rest.size() < length + kWord) break;

    const auto id = frame.Read<Message>();
    frame.Take(kWord);  // The counter.
    const base::ByteView body = frame.Take(length - kClientHeader);
    if (frame.Read<std::uint32_t>() != base::Crc32c(rest.first(length))) {
      base::Fail("A frame with a wrong checksum");
    }
    handle(id, base::ByteReader(body));
    rest = rest.subspan(length + kWord);
  }
  // Keeps the start of an unfinished frame for the next call.
  pending_.erase(pending_.begin(), pending_.end() - std::ssize(rest));
}

}  // namespace sample
