#include "base/slab_region.h"

#include <algorithm>
#include <bit>

#include <sys/mman.h>

namespace base {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Space is made usable in steps of this much, which the system accounts for as committed.
constexpr std::size_t kGrowth = kHugePage;

}  // namespace

SlabRegion::SlabRegion(std::size_t bytes, std::size_t slab_bytes, std::size_t small_pages_bytes)
    : slab_bytes_(slab_bytes), small_pages_bytes_(small_pages_bytes) {
  // Reserved without access, so that none of it counts as committed until it is used; and a huge
  // page wider, so that the huge pages can start on their own boundary.
  const std::size_t alignment = std::max(slab_bytes, kHugePage);
  void* const mapping = ::mmap(nullptr, bytes + alignment, PROT_NONE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapping == MAP_FAILED) return;
  mapping_ = reinterpret_cast<std::uintptr_t>(mapping);
  mapping_bytes_ = bytes + alignment;
  begin_ = (mapping_ + alignment - 1) & ~(alignment - 1);
  end_ = begin_ + bytes;
  usable_end_ = begin_;
  slab_count_ = bytes / slab_bytes;
  free_ = std::make_unique<std::uint64_t[]>((slab_count_ + 63) / 64);
  if (small_pages_bytes_ < bytes) {
    // Only a hint: where the system has no huge pages, the region works all the same.
    ::madvise(reinterpret_cast<void*>(begin_ + small_pages_bytes_), bytes - small_pages_bytes_,
              MADV_HUGEPAGE);
  }
}

SlabRegion::~SlabRegion() {
  if (mapping_ != 0) ::munmap(reinterpret_cast<void*>(mapping_), mapping_bytes_);
}

void* SlabRegion::Take() {
  const std::size_t words = (handed_out_ + 63) / 64;
  for (std::size_t word = first_word_; word < words; ++word) {
    if (free_[word] == 0) continue;
    first_word_ = word;
    const auto bit = static_cast<std::size_t>(std::countr_zero(free_[word]));
    free_[word] &= free_[word] - 1;
    return reinterpret_cast<void*>(begin_ + (word * 64 + bit) * slab_bytes_);
  }
  first_word_ = words;
  if (handed_out_ == slab_count_) return nullptr;

  const std::uintptr_t slab = begin_ + handed_out_ * slab_bytes_;
  if (slab + slab_bytes_ > usable_end_) {
    const std::uintptr_t grown = std::min(usable_end_ + kGrowth, end_);
    if (::mprotect(reinterpret_cast<void*>(usable_end_), grown - usable_end_,
                   PROT_READ | PROT_WRITE) != 0) {
      return nullptr;
    }
    usable_end_ = grown;
  }
  ++handed_out_;
  return reinterpret_cast<void*>(slab);
}

void SlabRegion::Give(void* slab) {
  const std::size_t index = (reinterpret_cast<std::uintptr_t>(slab) - begin_) / slab_bytes_;
  free_[index / 64] |= std::uint64_t{1} << (index % 64);
  first_word_ = std::min(first_word_, index / 64);
}

}  // namespace base
