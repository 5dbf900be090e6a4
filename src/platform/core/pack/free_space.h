#pragma once

#include <cstdint>
#include <map>

#include "platform/core/pack/pack_index.h"

namespace core {

/// Where in the file `data` new bytes may go: the gaps that an index leaves, and all after its end.
class FreeSpace {
 public:
  explicit FreeSpace(const PackIndex& index);

  /// Takes from the smallest gap that is large enough, else from the end. Throws Error when the
  /// pack is full.
  Extent Allocate(std::size_t size);

  /// The end of the last extent in use.
  std::uint32_t end() const { return end_; }

  /// The file `fragment`: "SKPF", the count of gaps, then each one's offset and size.
  base::Bytes Encode() const;

 private:
  std::multimap<std::uint32_t, std::uint32_t> offsets_by_size_;
  std::uint32_t end_ = 0;
};

}  // namespace core
