/*
 * Hands out space in `data` by best fit. Nothing is given back to it: the space of replaced or
 * removed entries shows up only when a new FreeSpace is built from the index.
 */
#include "platform/core/pack/free_space.h"

#include <utility>

#include "base/error.h"

namespace core {

FreeSpace::FreeSpace(const PackIndex& index) {
  for (const PackEntry* entry : InDataOrder(index)) {
    const Extent extent = entry->extent;
    if (extent.size == 0) continue;
    // Extents from 0 to 10 and from 15 to 20 leave a gap of 5 at 10.
    if (extent.offset > end_) offsets_by_size_.emplace(extent.offset - end_, end_);
    end_ = extent.offset + extent.size;
  }
}

Extent FreeSpace::Allocate(std::size_t size) {
  if (size == 0) return {};
  if (size > Extent::kLimit) base::Fail("{} bytes are too many for a pack entry", size);
  const auto wanted = static_cast<std::uint32_t>(size);

  if (const auto gap = offsets_by_size_.lower_bound(wanted); gap != offsets_by_size_.end()) {
    const auto [gap_size, offset] = *gap;
    offsets_by_size_.erase(gap);
    // Taking 30 from a gap of 50 at 100 leaves 20 at 130.
    if (gap_size > wanted) offsets_by_size_.emplace(gap_size - wanted, offset + wanted);
    return {offset, wanted};
  }
  if (wanted > Extent::kLimit - end_) base::Fail("The pack is full");
  return {std::exchange(end_, end_ + wanted), wanted};
}

base::Bytes FreeSpace::Encode() const {
  base::Bytes bytes = base::ToBytes("SKPF");
  base::ByteWriter writer(bytes);
  writer.Write(static_cast<std::uint32_t>(offsets_by_size_.size()));
  for (const auto& [size, offset] : offsets_by_size_) writer.Write(Extent{offset, size});
  return bytes;
}

}  // namespace core
