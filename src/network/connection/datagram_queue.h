#pragma once

#include <cstddef>

#include "base/bytes.h"
#include "base/ring.h"

namespace client::VYN_NET_LIB {

/// Joins packets into as few datagrams as UDP allows, and never cuts a packet in two.
class DatagramQueue {
 public:
  /// What a UDP datagram can carry over IPv4.
  static constexpr std::size_t kLargestDatagram = 65'507;

  bool empty() const { return datagrams_.empty(); }
  base::ByteView front() const { return datagrams_[0]; }

  void Append(base::ByteView packet) {
    if (empty() || back().size() + packet.size() > kLargestDatagram) datagrams_.PushBack().clear();
    base::ByteWriter(back()).Append(packet);
  }

  void PopFront() { datagrams_.PopFront(); }

  void Clear() {
    while (!empty()) PopFront();
  }

 private:
  base::Bytes& back() { return datagrams_[datagrams_.size() - 1]; }

  base::Ring<base::Bytes> datagrams_;
};

}  // namespace client::VYN_NET_LIB
