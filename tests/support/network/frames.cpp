/*
 * Builds the frames that a server sends and takes apart those that a client sends. The two layouts
 * differ: only the client's carry a checksum and a counter.
 */
#include "support/network/frames.h"

#include "base/bytes.h"
#include "base/error.h"

namespace test {

std::string Words(std::initializer_list<std::uint32_t> words) {
  return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::uint32_t)};
}

std::string ServerFrame(int id, std::string_view body) {
  // The length leaves itself out but counts the two words after it: a body of 5 bytes gives 13,
  // and 17 bytes in all.
  return Words({static_cast<std::uint32_t>(body.size() + 8), static_cast<std::uint32_t>(id), 0}) +
         std::string(body);
}

void PrintTo(const ClientFrame& frame, std::ostream* out) {
  *out << "message " << frame.id << " #" << frame.counter << ": " << frame.payload.substr(0, 40);
}

std::vector<ClientFrame> ParseClientFrames(std::string_view bytes) {
  std::vector<ClientFrame> frames;
  for (base::ByteReader stream(base::AsBytes(bytes)); stream.remaining() > 0;) {
    // A copy of the reader peeks at the length, so Take starts at the length itself. This length
    // counts itself but not the checksum behind it: a payload of 3 bytes gives 15, in a frame of
    // 19.
    const base::ByteView checked = stream.Take(base::ByteReader(stream).Read<std::uint32_t>());
    if (stream.Read<std::uint32_t>() != base::Crc32c(checked)) base::Fail("Wrong checksum");

    base::ByteReader fields(checked.subspan(sizeof(std::uint32_t)));
    frames.push_back({.id = fields.Read<int>(),
                      .counter = fields.Read<int>(),
                      .payload = std::string(base::AsText(fields.Take(fields.remaining())))});
  }
  return frames;
}

}  // namespace test
