#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace client {

/// From a table's keys to its rows. It is one flat array, so that a lookup touches one cache line
/// and leaves the next miss for the row itself.
class KeyIndex {
 public:
  static constexpr int kAbsent = -1;

  /// For at most `rows` keys, which leave a quarter of the slots free.
  explicit KeyIndex(std::size_t rows) : slots_(std::bit_ceil(rows + rows / 3 + 1)) {}

  /// False, and no change, for a key that is there.
  bool Add(std::int32_t key, int row) {
    Slot& slot = slots_[PlaceOf(key)];
    if (slot.row != kAbsent) return false;
    slot = {key, row};
    return true;
  }

  int Find(std::int32_t key) const { return slots_[PlaceOf(key)].row; }

 private:
  struct Slot {
    std::int32_t key = 0;
    int row = kAbsent;
  };

  /// The key's slot, or the free one where it would go.
  std::size_t PlaceOf(std::int32_t key) const {
    // Multiplying by the golden ratio spreads keys that come in regular steps.
    const std::uint64_t hash = static_cast<std::uint32_t>(key) * std::uint32_t{0x9E3779B9};
    std::size_t place = hash * slots_.size() >> 32;
    while (slots_[place].key != key && slots_[place].row != kAbsent) {
      place = (place + 1) & (slots_.size() - 1);
    }
    return place;
  }

  std::vector<Slot> slots_;
};

}  // namespace client
