#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/text.h"

namespace client {

/// NameHash, for a text that is already in UTF-16 units.
template <class Units>
constexpr int HashOfUnits(const Units& units) {
  std::uint32_t lanes[2] = {5381, 5381};
  std::size_t lane = 0;
  for (const auto unit : units) {
    lanes[lane] = (lanes[lane] * 33) ^ static_cast<std::uint32_t>(unit);
    lane ^= 1;
  }
  return static_cast<int>(lanes[0] + lanes[1] * 1566083941u);
}

/// What identifies states, events and bone nodes. Scripts see these values, so they must never
/// change. An ASCII name is hashed without allocating, and at compile time if need be.
constexpr int NameHash(std::string_view name) {
  const bool is_ascii = std::ranges::all_of(name, [](unsigned char byte) { return byte < 0x80; });
  return is_ascii ? HashOfUnits(name) : HashOfUnits(base::ToUtf16(name));
}

}  // namespace client
