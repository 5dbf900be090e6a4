#pragma once

#include <cstdint>
#include <map>
#include <random>

#include "base/bytes.h"
#include "base/function_ref.h"

namespace test {

/// One direction of a bad network: it loses a fifth of the datagrams, doubles a tenth, and delays
/// each by up to 40 ms, which reorders them. The same seed gives the same fates.
class LossyLink {
 public:
  explicit LossyLink(unsigned seed) : random_(seed) {}

  void Put(base::ByteView datagram) {
    if (Percent() < 20) return;
    Delay(datagram);
    if (Percent() < 10) Delay(datagram);
  }

  /// Lets time pass, and hands over the datagrams that have arrived.
  void Advance(std::uint32_t milliseconds, base::FunctionRef<void(base::ByteView)> deliver) {
    now_ += milliseconds;
    while (!on_the_way_.empty() && on_the_way_.begin()->first <= now_) {
      deliver(on_the_way_.extract(on_the_way_.begin()).mapped());
    }
  }

 private:
  unsigned Percent() { return random_() % 100; }
  void Delay(base::ByteView datagram) {
    on_the_way_.emplace(now_ + random_() % 41, base::ToBytes(datagram));
  }

  std::mt19937 random_;
  std::uint64_t now_ = 0;
  std::multimap<std::uint64_t, base::Bytes> on_the_way_;
};

}  // namespace test
