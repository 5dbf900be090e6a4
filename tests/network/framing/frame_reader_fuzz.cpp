/*
 * Fuzzes the frame reader by cutting the same bytes into messages twice, once fed whole and once
 * in small chunks, and fails if the two lists differ.
 */
#include <algorithm>

#include "network/framing/net_stream_reader.h"
#include "support/fuzz/fuzz.h"
#include "support/network/frames.h"

namespace {

using Messages = std::vector<std::pair<int, base::Bytes>>;

Messages Cut(base::ByteView bytes, std::size_t chunk) {
  Messages messages;
  client::VYN_NET_LIB::CNetStreamReader reader(
      [&](int id, base::ByteView body) { messages.emplace_back(id, base::ToBytes(body)); });
  // Empty input runs no round, so the chunk size of zero that Run then passes cannot loop forever.
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    reader.DidReadData(bytes.subspan(at, std::min(chunk, bytes.size() - at)));
  }
  return messages;
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  return {base::ToBytes(test::ServerFrame(1, "body") + test::ServerFrame(104003) +
                        test::ServerFrame(3, std::string(100, 'x')))};
}

void fuzz::Run(base::ByteView input) {
  // The chunk of 1 to 20 bytes comes from the input's checksum, so a failing input fails again
  // when replayed.
  if (Cut(input, input.size()) != Cut(input, 1 + base::Crc32c(input) % 20)) {
    base::Fail("The messages depend on how the bytes arrive");
  }
}
