/*
 * Drops consumed bytes from the front by copying the remainder into the other stream and switching
 * to it.
 */
#include "network/framing/net_stream_buffer.h"

namespace client::VYN_NET_LIB {

MemoryStreamEx& CNetStreamBuffer::MoveStream(std::size_t count) {
  MemoryStreamEx& old = GetActivedStream();
  if (count == 0) return old;

  // Without a remainder the same stream stays active, only emptied.
  if (count < old.size()) {
    m_nActivedStreamPosition = (m_nActivedStreamPosition + 1) % m_nMaxStreamCount;
    GetActivedStream().assign(old.begin() + count, old.end());
  }
  old.clear();
  return GetActivedStream();
}

void CNetStreamBuffer::Reset() {
  for (MemoryStreamEx& stream : m_streamList) stream.clear();
}

}  // namespace client::VYN_NET_LIB
