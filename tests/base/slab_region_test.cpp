#include "base/slab_region.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

using base::SlabRegion;

constexpr std::size_t kSlab = 32 * 1024;
constexpr std::size_t kSlabs = 80;  // More than one word of free bits, and more than one step.

std::uintptr_t Address(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory); }

TEST(SlabRegion, HandsOutEverySlabInOrderThenNone) {
  SlabRegion region(kSlabs * kSlab, kSlab, 4 * kSlab);
  std::vector<void*> slabs;
  for (std::size_t i = 0; i < kSlabs; ++i) {
    void* const slab = region.Take();
    ASSERT_NE(slab, nullptr) << i;
    EXPECT_EQ(Address(slab) % kSlab, 0u);
    if (i > 0) {
      EXPECT_EQ(Address(slab), Address(slabs.back()) + kSlab);
    }
    EXPECT_TRUE(region.Holds(slab));
    std::memset(slab, static_cast<int>(i), kSlab);  // Usable, ordinary pages or huge.
    slabs.push_back(slab);
  }
  EXPECT_EQ(region.Take(), nullptr);
  EXPECT_FALSE(region.Holds(static_cast<char*>(slabs.back()) + kSlab));
  EXPECT_FALSE(region.Holds(static_cast<char*>(slabs.front()) - 1));

  // Slabs given back go out again lowest first, with what they held, and the rest stay taken.
  for (const std::size_t i : {70, 3, 65, 40}) region.Give(slabs[i]);
  for (const std::size_t i : {3, 40, 65, 70}) {
    EXPECT_EQ(region.Take(), slabs[i]);
    EXPECT_EQ(*static_cast<unsigned char*>(slabs[i]), i);
  }
  EXPECT_EQ(region.Take(), nullptr);
}

TEST(SlabRegion, ReusesGivenSlabsBeforeNewOnes) {
  SlabRegion region(kSlabs * kSlab, kSlab, 4 * kSlab);
  void* const first = region.Take();
  void* const second = region.Take();
  region.Give(first);
  EXPECT_EQ(region.Take(), first);
  EXPECT_EQ(Address(region.Take()), Address(second) + kSlab);
}

TEST(SlabRegion, OneThatCannotBeReservedIsEmpty) {
  SlabRegion region(std::size_t{1} << 62, kSlab, 4 * kSlab);
  EXPECT_EQ(region.Take(), nullptr);
  int local = 0;
  EXPECT_FALSE(region.Holds(&local));
  EXPECT_FALSE(region.Holds(nullptr));
}

}  // namespace
