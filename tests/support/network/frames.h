#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The server's side of the framing, written apart from the client's. Bytes are held in strings.

namespace test {

/// Little-endian 32-bit words.
std::string Words(std::initializer_list<std::uint32_t> words);

std::string ServerFrame(int id, std::string_view body = {});

struct ClientFrame {
  int id = 0;
  int counter = 0;
  std::string payload;

  bool operator==(const ClientFrame&) const = default;
  friend void PrintTo(const ClientFrame& frame, std::ostream* out);
};

/// Throws base::Error for a wrong checksum or a frame that is cut short.
std::vector<ClientFrame> ParseClientFrames(std::string_view bytes);

}  // namespace test
