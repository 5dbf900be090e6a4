#pragma once

#include <cstddef>

#include "base/bytes.h"
#include "base/ring.h"

namespace client::VYN_NET_LIB {

/// Joins packets into as few datagrams of at most a given size as it can, and never cuts a packet
/// in two: a packet larger than that goes alone.
class DatagramQueue {
 public:
  explicit DatagramQueue(std::size_t largest) : largest_(largest) {}

  bool empty() const { return datagrams_.empty(); }
  base::ByteView front() const { return datagrams_[0]; }

  void Append(base::ByteView packet) {
    if (empty() || back().size() + packet.size() > largest_) datagrams_.PushBack().clear();
    base::ByteWriter(back()).Append(packet);
  }

  void PopFront() { datagrams_.PopFront(); }

  void Clear() {
    while (!empty()) PopFront();
  }

 private:
  base::Bytes& back() { return datagrams_[datagrams_.size() - 1]; }

  std::size_t largest_;
  base::Ring<base::Bytes> datagrams_;
};

}  // namespace client::VYN_NET_LIB
