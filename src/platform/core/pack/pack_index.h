#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/bytes.h"

namespace core {

/// The key of a pack entry: the 32-bit FNV-1a of its relative path, in which ASCII letters count as
/// lower case and backslashes as slashes.
std::int32_t HashPackPath(std::string_view path);

/// A run of bytes in the file `data`.
struct Extent {
  /// Offsets reach the engine as signed 32-bit numbers.
  static constexpr std::uint32_t kLimit = 0x7fff'ffff;

  std::uint32_t offset = 0;
  std::uint32_t size = 0;

  std::uint64_t end() const { return std::uint64_t{offset} + size; }
  bool operator==(const Extent&) const = default;
};

struct PackEntry {
  std::int32_t hash = 0;
  Extent extent;
  std::uint32_t checksum = 0;  ///< The CRC-32C of the bytes.
  std::string name;            ///< Empty for an entry that only ever came under its hash.
};

using PackIndex = std::unordered_map<std::int32_t, PackEntry>;

/// The entries in the order of their offsets.
std::vector<const PackEntry*> InDataOrder(const PackIndex& index);

/// The file `index`, little-endian: "SKPI", the version and the entry count; for each entry its
/// hash, offset, size, checksum and sized name; last, the CRC-32C of all that.
base::Bytes EncodePackIndex(const PackIndex& index);

/// Throws Error when the bytes are damaged, or when entries repeat, overlap or pass Extent::kLimit.
PackIndex DecodePackIndex(base::ByteView bytes);

}  // namespace core
