#pragma once

#include <array>
#include <cstddef>

#include "network/framing/net_message.h"

namespace client::VYN_NET_LIB {

/// Received bytes that have not been consumed yet. Two streams take turns in holding them.
class CNetStreamBuffer {
 public:
  MemoryStreamEx& GetActivedStream() { return m_streamList[m_nActivedStreamPosition]; }

  /// Drops the first `count` bytes, and returns the stream that now holds the rest.
  MemoryStreamEx& MoveStream(std::size_t count);

  void Reset();

 private:
  static constexpr std::size_t m_nMaxStreamCount = 2;

  std::array<MemoryStreamEx, m_nMaxStreamCount> m_streamList;
  std::size_t m_nActivedStreamPosition = 0;
};

}  // namespace client::VYN_NET_LIB
