#pragma once

#include <cstddef>
#include <cstdint>

namespace kcp {

enum class Command : std::uint8_t {
  kPush = 81,        ///< Carries one fragment of a message.
  kAck = 82,         ///< Confirms the push with this `sequence`, and echoes its `timestamp`.
  kAskWindow = 83,   ///< Asks for a kTellWindow.
  kTellWindow = 84,  ///< Says nothing but its `window` and `expected`.
};

/// What precedes the data of every segment, exactly as it lies in a datagram.
struct SegmentHeader {
  std::uint32_t conversation = 0;
  Command command = Command::kPush;
  std::uint8_t fragments_left = 0;  ///< How many more fragments the message has after this one.
  std::uint16_t window = 0;         ///< How many more segments the sender has room for.
  std::uint32_t timestamp = 0;
  std::uint32_t sequence = 0;
  std::uint32_t expected = 0;  ///< The sender has every segment before this one.
  std::uint32_t length = 0;    ///< Bytes of data that follow.
};

inline constexpr std::size_t kHeaderSize = 24;
static_assert(sizeof(SegmentHeader) == kHeaderSize);

/// How far `later` is past `earlier`, for sequence numbers and times, which both wrap around.
constexpr std::int32_t Distance(std::uint32_t later, std::uint32_t earlier) {
  return static_cast<std::int32_t>(later - earlier);
}

}  // namespace kcp
