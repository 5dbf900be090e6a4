#pragma once

#include <cstddef>

namespace base {

/// The memory of host objects, kept apart from the general heap.
///
/// A crowd's frame walks its units' objects in the order in which they were made. Once a few
/// crowds have come and gone, the general heap hands each new object whichever block of its size
/// was freed last, so that one unit's objects lie scattered over many pages, and the frame misses
/// the cache and the page tables at nearly every object. Here objects of one size class share
/// slabs, and the lowest free slot of the lowest slab goes first: objects made one after another
/// lie one after another, however often the heap has been emptied and filled.
///
/// Sizes up to kLargest bytes come in classes at most an eighth larger than asked for, aligned to
/// 16 bytes; larger ones go to the general heap. A slab that empties goes back to the general
/// heap, unless it is the last one of its class. Any thread may allocate and free. Under the
/// address sanitizer everything goes to the general heap, so that it watches every object's bounds.
class ObjectHeap {
 public:
  static constexpr std::size_t kLargest = 2048;

  /// Never null: throws std::bad_alloc.
  static void* Allocate(std::size_t size);
  /// Takes the size that was given to Allocate.
  static void Free(void* memory, std::size_t size) noexcept;

  /// How many blocks the calling thread has taken from the slabs. The general heap's own are not
  /// counted here: this is for counters that hold per-frame work to no allocation at all.
  static std::size_t allocations();
};

}  // namespace base
