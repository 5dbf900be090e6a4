#include "base/object_heap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "base/immortal.h"
#include "base/slab_region.h"

#if defined(__SANITIZE_ADDRESS__)
#define SK_OBJECT_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SK_OBJECT_HEAP_SANITIZED 1
#endif
#endif

namespace base {
namespace {

// A program that tests the heap itself may keep its slabs under the sanitizers too.
#if defined(SK_OBJECT_HEAP_SANITIZED) && !defined(SK_OBJECT_HEAP_KEEPS_OWN_BLOCKS)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr std::size_t kSlabBytes = 32 * 1024;  // Also their alignment, which finds a slot's slab.
// The slabs' own space. Slabs beyond it come from the general heap.
constexpr std::size_t kRegionBytes = std::size_t{1} << 30;
// What a client with few objects uses, which keeps ordinary pages.
constexpr std::size_t kSmallPagesBytes = std::size_t{2} << 20;
constexpr std::size_t kGranule = 16;
constexpr std::size_t kMostSlots = kSlabBytes / kGranule;
constexpr std::size_t kWords = kMostSlots / 64;

// Steps of 16 bytes up to 256, then eight steps to each doubling, up to kLargest.
constexpr std::size_t kFineLimit = 256;
constexpr std::size_t kStepsPerDoubling = 8;
constexpr std::size_t kClassCount = kFineLimit / kGranule + 3 * kStepsPerDoubling;
static_assert(kFineLimit << 3 == ObjectHeap::kLargest);

constexpr std::size_t ClassOf(std::size_t size) {
  if (size <= kFineLimit) return size == 0 ? 0 : (size - 1) / kGranule;
  std::size_t octave_start = kFineLimit;
  std::size_t first_class = kFineLimit / kGranule;
  while (size > 2 * octave_start) {
    octave_start *= 2;
    first_class += kStepsPerDoubling;
  }
  return first_class + (size - octave_start - 1) / (octave_start / kStepsPerDoubling);
}

constexpr std::size_t SlotBytesOf(std::size_t size_class) {
  if (size_class < kFineLimit / kGranule) return (size_class + 1) * kGranule;
  std::size_t octave_start = kFineLimit;
  size_class -= kFineLimit / kGranule;
  while (size_class >= kStepsPerDoubling) {
    octave_start *= 2;
    size_class -= kStepsPerDoubling;
  }
  return octave_start + (size_class + 1) * (octave_start / kStepsPerDoubling);
}

static_assert(ClassOf(ObjectHeap::kLargest) == kClassCount - 1);
static_assert(SlotBytesOf(kClassCount - 1) == ObjectHeap::kLargest);
static_assert(SlotBytesOf(ClassOf(300)) == 320 && SlotBytesOf(ClassOf(1025)) == 1152);

// Where a slab's slots begin: past its bookkeeping, at a multiple of the cache line, as the slots
// of 64 bytes and more are.
constexpr std::size_t kSlotsOffset = 576;

constexpr std::size_t CapacityOf(std::size_t size_class) {
  return (kSlabBytes - kSlotsOffset) / SlotBytesOf(size_class);
}

/// Finding a block's slot takes a division by the slot's size, on every Allocate and Free. It is a
/// multiplication by 2^32 / size, rounded up, and a shift: exact while the offset times the error
/// of the rounding, which is at most the size, stays below 2^32.
constexpr std::uint64_t ReciprocalOf(std::size_t size_class) {
  return (std::uint64_t{1} << 32) / SlotBytesOf(size_class) + 1;
}

constexpr bool ReciprocalsAreExact() {
  for (std::size_t size_class = 0; size_class < kClassCount; ++size_class) {
    const std::uint64_t error = ReciprocalOf(size_class) * SlotBytesOf(size_class) - (1ull << 32);
    if (error * kSlabBytes >= std::uint64_t{1} << 32) return false;
  }
  return true;
}
static_assert(ReciprocalsAreExact());

/// What Allocate and Free look up of a class, ready: the functions above loop and divide.
struct ClassFacts {
  std::uint32_t slot_bytes;
  std::uint32_t capacity;
  std::uint64_t reciprocal;
};

constexpr std::array<ClassFacts, kClassCount> kClassFacts = [] {
  std::array<ClassFacts, kClassCount> facts{};
  for (std::size_t size_class = 0; size_class < kClassCount; ++size_class) {
    facts[size_class] = {static_cast<std::uint32_t>(SlotBytesOf(size_class)),
                         static_cast<std::uint32_t>(CapacityOf(size_class)),
                         ReciprocalOf(size_class)};
  }
  return facts;
}();

constexpr std::uint32_t kGoneBack = 0x8000'0000;

/// A slab's bookkeeping sits at its start, and its slots follow.
///
/// Two bits tell a slot's state. `free` is the slab's own: clear for a slot that a thread cache
/// holds or that is in use, and kept under the heap's lock. `live` is set while the block is in
/// use, between Allocate and Free, and any thread changes it at once: Free finds a second free of
/// a block, or a free of a slot that was never handed out, by the bit that it clears.
struct Slab {
  // The size class, with kGoneBack once the slab has gone back to the region: Free reads it
  // without the lock, to tell a block of this class from one of another or from no block at all.
  std::atomic<std::uint32_t> tag;
  std::uint32_t slot_bytes;
  std::uint32_t capacity;
  std::uint32_t used = 0;
  std::uint32_t first_word = 0;              // No free slot lies below this word of `free`.
  std::array<std::uint64_t, kWords> free{};  // A set bit is a free slot.
  std::array<std::atomic<std::uint64_t>, kWords> live{};  // A set bit is a block in use.

  std::byte* slots() { return reinterpret_cast<std::byte*>(this) + kSlotsOffset; }
  bool is_full() const { return used == capacity; }

  void* Take() {
    std::uint32_t word = first_word;
    while (free[word] == 0) ++word;
    const int bit = std::countr_zero(free[word]);
    free[word] &= free[word] - 1;
    first_word = word;
    ++used;
    return slots() + (std::size_t{word} * 64 + static_cast<std::size_t>(bit)) * slot_bytes;
  }

  void Give(void* memory) {
    const auto slot = static_cast<std::uint32_t>((static_cast<std::byte*>(memory) - slots()) /
                                                 static_cast<std::ptrdiff_t>(slot_bytes));
    free[slot / 64] |= std::uint64_t{1} << (slot % 64);
    first_word = std::min(first_word, slot / 64);
    --used;
  }
};

static_assert(sizeof(Slab) <= kSlotsOffset);

Slab* NewSlab(SlabRegion& region, std::size_t size_class) {
  void* memory = region.Take();
  if (!memory) memory = ::operator new (kSlabBytes, std::align_val_t{kSlabBytes});
  Slab* const slab =
      new (memory) Slab{.tag = static_cast<std::uint32_t>(size_class),
                        .slot_bytes = static_cast<std::uint32_t>(SlotBytesOf(size_class)),
                        .capacity = static_cast<std::uint32_t>(CapacityOf(size_class))};
  for (std::uint32_t slot = 0; slot < slab->capacity; ++slot) {
    slab->free[slot / 64] |= std::uint64_t{1} << (slot % 64);
  }
  return slab;
}

void DeleteSlab(SlabRegion& region, Slab* slab) {
  slab->tag.fetch_or(kGoneBack, std::memory_order_relaxed);
  slab->~Slab();
  if (region.Holds(slab)) return region.Give(slab);
  ::operator delete (slab, std::align_val_t{kSlabBytes});
}

Slab* SlabOf(void* memory) {
  return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kSlabBytes - 1));
}

struct SizeClass {
  std::vector<Slab*> slabs;    // By address.
  std::size_t first_open = 0;  // No slab below this index has a free slot.

  void* Take(SlabRegion& region, std::size_t size_class) {
    while (first_open < slabs.size() && slabs[first_open]->is_full()) ++first_open;
    if (first_open == slabs.size()) {
      Slab* const slab = NewSlab(region, size_class);
      // Every other slab is full, so the new one is the first that is open, wherever it falls.
      const auto place = slabs.insert(std::ranges::upper_bound(slabs, slab), slab);
      first_open = static_cast<std::size_t>(place - slabs.begin());
    }
    return slabs[first_open]->Take();
  }

  void Give(SlabRegion& region, void* memory) {
    Slab* const slab = SlabOf(memory);
    slab->Give(memory);
    const auto place = std::ranges::lower_bound(slabs, slab);
    const auto index = static_cast<std::size_t>(place - slabs.begin());
    first_open = std::min(first_open, index);
    if (slab->used == 0 && slabs.size() > 1) {
      slabs.erase(place);
      DeleteSlab(region, slab);
    }
  }
};

// A copy of the region's bounds, which Free reads on every call. Set once as the heap is made,
// before it gives any block.
std::uintptr_t region_begin = 0;
std::uintptr_t region_end = 0;

struct Heap {
  Heap() {
    region_begin = reinterpret_cast<std::uintptr_t>(region.begin());
    region_end = reinterpret_cast<std::uintptr_t>(region.end());
  }

  std::mutex lock;
  SlabRegion region{kRegionBytes, kSlabBytes, kSmallPagesBytes};
  std::array<SizeClass, kClassCount> classes;

  void* Take(std::size_t size_class) { return classes[size_class].Take(region, size_class); }
  void Give(std::size_t size_class, void* memory) { classes[size_class].Give(region, memory); }
};

/// Each thread keeps a few blocks of each class at hand, and goes to the slabs for a batch at a
/// time: a value boxed and dropped in every call, or a burst of them that the script collector
/// frees at once, then takes the lock once in a batch. A batch comes from the slabs lowest first
/// and goes out in that order, so that a crowd made after another still lies in order; and so few
/// are kept that it hardly matters which freed blocks it gets first.
constexpr std::size_t kCachedPerClass = 32;
constexpr std::size_t kBatch = kCachedPerClass / 2;

struct ThreadCache {
  std::array<std::array<void*, kCachedPerClass>, kClassCount> blocks;  // The next on top.
  std::array<std::uint8_t, kClassCount> counts{};
};

// Plain data, which outlives the closer below: objects may still be freed after it has run.
thread_local ThreadCache cache;
thread_local bool cache_armed = false;  // Whether the thread's closer has been made.
thread_local bool cache_closed = false;
thread_local std::size_t taken = 0;

/// Gives the thread's cached blocks back to the slabs as the thread ends.
struct CacheCloser {
  bool armed = false;

  ~CacheCloser() {
    cache_closed = true;
    Heap& heap = Immortal<Heap>();
    const std::scoped_lock hold(heap.lock);
    for (std::size_t size_class = 0; size_class < kClassCount; ++size_class) {
      while (cache.counts[size_class] > 0) {
        heap.Give(size_class, cache.blocks[size_class][--cache.counts[size_class]]);
      }
    }
  }
};

thread_local CacheCloser closer;

void Refill(std::size_t size_class) {
  if (!cache_armed) cache_armed = closer.armed = true;  // A closer is made at its first use.
  std::array<void*, kCachedPerClass>& blocks = cache.blocks[size_class];
  Heap& heap = Immortal<Heap>();
  const std::scoped_lock hold(heap.lock);
  for (std::size_t i = kBatch; i-- > 0;) blocks[i] = heap.Take(size_class);
  cache.counts[size_class] = kBatch;
}

void GiveBackOldest(std::size_t size_class) {
  std::array<void*, kCachedPerClass>& blocks = cache.blocks[size_class];
  {
    Heap& heap = Immortal<Heap>();
    const std::scoped_lock hold(heap.lock);
    for (std::size_t i = 0; i < kBatch; ++i) heap.Give(size_class, blocks[i]);
  }
  std::copy(blocks.begin() + kBatch, blocks.end(), blocks.begin());
  cache.counts[size_class] = kCachedPerClass - kBatch;
}

/// A block's place in its slab, as far as its address tells it.
struct Place {
  Slab* slab;
  std::ptrdiff_t offset;  // From the slab's first slot.
  std::uint32_t slot;
};

Place PlaceOf(void* memory, std::size_t size_class) {
  Slab* const slab = SlabOf(memory);
  const std::ptrdiff_t offset = static_cast<std::byte*>(memory) - slab->slots();
  const auto slot = static_cast<std::uint32_t>(
      (static_cast<std::uint64_t>(offset) * kClassFacts[size_class].reciprocal) >> 32);
  return {slab, offset, slot};
}

std::uint64_t BitOf(std::uint32_t slot) { return std::uint64_t{1} << (slot % 64); }

/// A fault of the caller's, after which the heap would hand one slot to two objects: the process
/// ends before that can corrupt them.
[[noreturn]] void Abort(const char* what, void* memory, std::size_t size_class) {
  std::fprintf(stderr, "Object heap: %s %p, in size class %zu of %zu-byte blocks\n", what, memory,
               size_class, SlotBytesOf(size_class));
  std::abort();
}

enum class Origin { kThisClass, kGoneBack, kNone };

/// Whether the slab is one of the class's, or was before it went back to the region. Reading the
/// header of one that the region does not hold could fault, so such a slab, which comes from the
/// general heap, is looked up.
Origin OriginOf(Slab* slab, std::size_t size_class) {
  const auto address = reinterpret_cast<std::uintptr_t>(slab);
  if (address - region_begin >= region_end - region_begin) {
    Heap& heap = Immortal<Heap>();
    const std::scoped_lock hold(heap.lock);
    const bool held = std::ranges::binary_search(heap.classes[size_class].slabs, slab);
    return held ? Origin::kThisClass : Origin::kNone;
  }
  const std::uint32_t tag = slab->tag.load(std::memory_order_relaxed);
  if (tag == size_class) return Origin::kThisClass;
  return tag == (size_class | kGoneBack) ? Origin::kGoneBack : Origin::kNone;
}

void MarkInUse(void* memory, std::size_t size_class) {
  const Place place = PlaceOf(memory, size_class);
  place.slab->live[place.slot / 64].fetch_or(BitOf(place.slot), std::memory_order_relaxed);
}

/// Ends the process unless the block is one that the class handed out and that is in use.
void MarkFree(void* memory, std::size_t size_class) {
  const Place place = PlaceOf(memory, size_class);
  const Origin origin = OriginOf(place.slab, size_class);
  const ClassFacts& facts = kClassFacts[size_class];
  const bool is_slot = place.offset >= 0 && place.slot < facts.capacity &&
                       static_cast<std::size_t>(place.offset) == place.slot * facts.slot_bytes;
  if (origin == Origin::kNone || !is_slot) {
    Abort("a free of a block that the heap did not give,", memory, size_class);
  }
  // Every block of a slab that went back had been freed.
  const std::uint64_t bit = BitOf(place.slot);
  if (origin == Origin::kGoneBack ||
      (place.slab->live[place.slot / 64].fetch_and(~bit, std::memory_order_relaxed) & bit) == 0) {
    Abort("a second free of the block", memory, size_class);
  }
}

void* Take(std::size_t size_class) {
  if (cache_closed) {
    Heap& heap = Immortal<Heap>();
    const std::scoped_lock hold(heap.lock);
    return heap.Take(size_class);
  }
  if (cache.counts[size_class] == 0) Refill(size_class);
  return cache.blocks[size_class][--cache.counts[size_class]];
}

}  // namespace

void* ObjectHeap::Allocate(std::size_t size) {
  if (kSanitized || size > kLargest) return ::operator new(size);
  const std::size_t size_class = ClassOf(size);
  ++taken;
  void* const memory = Take(size_class);
  MarkInUse(memory, size_class);
  return memory;
}

void ObjectHeap::Free(void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (kSanitized || size > kLargest) return ::operator delete(memory);
  const std::size_t size_class = ClassOf(size);
  MarkFree(memory, size_class);
  if (cache_closed) {
    Heap& heap = Immortal<Heap>();
    const std::scoped_lock hold(heap.lock);
    return heap.Give(size_class, memory);
  }
  if (!cache_armed) cache_armed = closer.armed = true;
  if (cache.counts[size_class] == kCachedPerClass) GiveBackOldest(size_class);
  cache.blocks[size_class][cache.counts[size_class]++] = memory;
}

std::size_t ObjectHeap::allocations() { return taken; }

bool ObjectHeap::keeps_own_blocks() { return !kSanitized; }

}  // namespace base
