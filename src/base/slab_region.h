#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace base {

/// A stretch of address space that is cut into slabs of one size, for the object heap: slabs of
/// all its size classes then lie close together, so that a crowd's objects fill a few pages rather
/// than pages spread over the whole general heap.
///
/// The space is reserved up front and made usable a few megabytes at a time as slabs are taken.
/// Past its first `small_pages_bytes`, the kernel is asked to back it with huge pages, so that a
/// frame that walks thousands of objects misses the page tables seldom; the first part keeps
/// ordinary pages, so that a process with few objects does not pay a huge page for them.
///
/// The lowest free slab goes first, and a slab given back is kept for the next taker rather than
/// returned to the system: handing back single slabs would break the huge pages up. The memory
/// held is therefore the most slabs ever held at once, rounded up to a huge page past the first
/// part. Not thread-safe: its owner holds a lock.
class SlabRegion {
 public:
  /// Both sizes are multiples of `slab_bytes`, which is a power of two up to the huge page size,
  /// and the slabs are aligned to it. If the space cannot be reserved, the region is empty.
  SlabRegion(std::size_t bytes, std::size_t slab_bytes, std::size_t small_pages_bytes);
  ~SlabRegion();
  SlabRegion(const SlabRegion&) = delete;
  SlabRegion& operator=(const SlabRegion&) = delete;

  /// The lowest free slab, or null once every slab is taken or the space could not be made usable.
  void* Take();
  /// Takes back a slab that Take gave.
  void Give(void* slab);

  /// The space, empty when it could not be reserved. Fixed for the region's life.
  const void* begin() const { return reinterpret_cast<const void*>(begin_); }
  const void* end() const { return reinterpret_cast<const void*>(end_); }

  bool Holds(const void* memory) const {
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    return address - begin_ < end_ - begin_;
  }

 private:
  std::uintptr_t begin_ = 0;
  std::uintptr_t end_ = 0;
  std::uintptr_t usable_end_ = 0;  // Made readable and writable up to here.
  std::uintptr_t mapping_ = 0;     // The reservation, wider than [begin_, end_) by its alignment.
  std::size_t mapping_bytes_ = 0;
  std::size_t slab_bytes_;
  std::size_t small_pages_bytes_;
  std::size_t slab_count_ = 0;
  std::size_t handed_out_ = 0;  // Slabs below this one have been taken, and may have come back.
  std::size_t first_word_ = 0;  // No slab below this word of `free_` is free.
  std::unique_ptr<std::uint64_t[]> free_;  // A set bit is a slab below handed_out_ that came back.
};

}  // namespace base
