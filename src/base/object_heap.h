#pragma once

#include <cstddef>
#include <new>
#include <vector>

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
/// 16 bytes; larger ones go to the general heap. Each thread keeps a few blocks of each class at
/// hand, which it takes from the slabs and gives back to them in batches. Any thread may allocate
/// and free.
///
/// The slabs of all classes are cut from one reserved region (see SlabRegion), lowest first, so
/// that a crowd's objects of every size lie within a few megabytes, which past the region's first
/// 2 MiB are huge pages. A slab that empties, unless it is the last one of its class, goes back to
/// the region for the next class that needs one, and its memory stays with the process: the heap
/// holds as much memory as the most slabs that it ever held at once, rounded up to 2 MiB. Once the
/// region (1 GiB) is full, or where it could not be reserved, slabs come from the general heap and
/// go back to it as they empty. Under the address sanitizer everything goes to the general heap, so
/// that it watches every object's bounds.
///
/// A second free of a block, or a free of a pointer that the heap did not give for that size, would
/// hand one slot to two objects, and the use of one would corrupt the other. Free finds both, by a
/// bit of each slot that is set while its block is in use, and ends the process with one line on
/// standard error that names the pointer and the size class. The check stays on in release builds.
class ObjectHeap {
 public:
  static constexpr std::size_t kLargest = 2048;

  /// Never null: throws std::bad_alloc.
  static void* Allocate(std::size_t size);
  /// Takes the size that was given to Allocate. Aborts for a block that is not in use (see above).
  static void Free(void* memory, std::size_t size) noexcept;

  /// How many blocks the calling thread has taken from the slabs. The general heap's own are not
  /// counted here: this is for counters that hold per-frame work to no allocation at all.
  static std::size_t allocations();

  /// False under the address sanitizer, where every block comes from the general heap.
  static bool keeps_own_blocks();
};

/// Puts a container's elements in the object heap, for the buffers that a frame walks together
/// with their objects: a crowd's buffers then lie in the order of their making too.
template <class T>
struct ObjectHeapAllocator {
  using value_type = T;

  static_assert(alignof(T) <= 16, "The object heap aligns to 16 bytes");

  ObjectHeapAllocator() = default;
  template <class U>
  ObjectHeapAllocator(const ObjectHeapAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(ObjectHeap::Allocate(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept {
    ObjectHeap::Free(memory, count * sizeof(T));
  }

  template <class U>
  bool operator==(const ObjectHeapAllocator<U>& /*other*/) const {
    return true;
  }
};

template <class T>
using ObjectHeapVector = std::vector<T, ObjectHeapAllocator<T>>;

/// A base that puts a class's instances in the object heap, for the plain objects that a frame
/// reaches through a unit's host objects. For classes without derived ones, as the size that
/// delete passes is that of the static type.
struct InObjectHeap {
  static void* operator new(std::size_t size) { return ObjectHeap::Allocate(size); }
  static void operator delete(void* memory, std::size_t size) noexcept {
    ObjectHeap::Free(memory, size);
  }
};

}  // namespace base
