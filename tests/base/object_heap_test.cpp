#include "base/object_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/ref.h"

namespace {

using base::ObjectHeap;

struct Block {
  std::byte* memory;
  std::size_t size;
};

std::uintptr_t Address(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory); }

/// Fills each block with its own number, so that an overlap shows as a wrong byte.
std::vector<Block> TakeMarked(const std::vector<std::size_t>& sizes) {
  std::vector<Block> blocks;
  for (const std::size_t size : sizes) {
    auto* const memory = static_cast<std::byte*>(ObjectHeap::Allocate(size));
    std::memset(memory, static_cast<int>(blocks.size() % 251), size);
    blocks.push_back({memory, size});
  }
  return blocks;
}

void ExpectMarksAndGiveBack(const std::vector<Block>& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    EXPECT_EQ(Address(block.memory) % 16, 0u) << block.size;
    const auto mark = static_cast<std::byte>(i % 251);
    EXPECT_TRUE(std::all_of(block.memory, block.memory + block.size,
                            [mark](std::byte each) { return each == mark; }))
        << "block " << i << " of " << block.size << " bytes";
  }
  for (const Block& block : blocks) ObjectHeap::Free(block.memory, block.size);
}

TEST(ObjectHeap, ObjectsMadeAfterChurnLieInTheOrderOfMaking) {
  if (!ObjectHeap::keeps_own_blocks())
    GTEST_SKIP() << "The sanitizer's build uses the general heap";
  // Two sizes, interleaved, as a unit's objects are, over several slabs of each class.
  std::vector<std::size_t> sizes;
  for (int i = 0; i < 3000; ++i) sizes.push_back(i % 2 == 0 ? 48 : 200);
  std::vector<Block> blocks = TakeMarked(sizes);
  std::ranges::shuffle(blocks, std::mt19937(23));
  for (const Block& block : blocks) ObjectHeap::Free(block.memory, block.size);

  // The general heap would hand back the blocks freed last first, in the order of the shuffle.
  // Here each block of a size follows the one before it, but where a slab ends.
  blocks = TakeMarked(sizes);
  for (const std::size_t size : {48, 200}) {
    std::uintptr_t previous = 0;
    int blocks_of_size = 0;
    int breaks = 0;
    for (const Block& block : blocks) {
      if (block.size != size) continue;
      const std::uintptr_t address = Address(block.memory);
      if (blocks_of_size++ > 0 && (address < previous || address - previous > size + 16)) {
        ++breaks;
      }
      previous = address;
    }
    EXPECT_LT(breaks, blocks_of_size / 20) << size;
  }
  ExpectMarksAndGiveBack(blocks);
}

TEST(ObjectHeap, BlocksOfEverySizeKeepApart) {
  std::vector<std::size_t> sizes;
  for (std::size_t size = 1; size <= ObjectHeap::kLargest + 64; size += 7) sizes.push_back(size);
  for (int round = 0; round < 3; ++round) sizes.insert(sizes.end(), sizes.begin(), sizes.end());
  ExpectMarksAndGiveBack(TakeMarked(sizes));
}

TEST(ObjectHeap, ThreadsAllocateAtTheSameTime) {
  const auto churn = [](std::size_t size) {
    for (int round = 0; round < 50; ++round) {
      ExpectMarksAndGiveBack(TakeMarked(std::vector<std::size_t>(200, size)));
    }
  };
  std::thread other(churn, 64);
  churn(64);
  other.join();
}

TEST(ObjectHeap, AVectorGrowsThereAndIsCounted) {
  if (!ObjectHeap::keeps_own_blocks())
    GTEST_SKIP() << "The sanitizer's build uses the general heap";
  const std::size_t before = ObjectHeap::allocations();
  base::ObjectHeapVector<int> numbers;
  for (int i = 0; i < 1000; ++i) numbers.push_back(i);
  EXPECT_EQ(numbers[999] - numbers[0], 999);
  EXPECT_GT(ObjectHeap::allocations(), before);
}

// Either fault would hand one slot to two objects, so the process ends, with a line that names the
// size class. The check stays on in release builds.
TEST(ObjectHeapDeathTest, AFreeOfABlockNotInUseEndsTheProcess) {
  if (!ObjectHeap::keeps_own_blocks())
    GTEST_SKIP() << "The sanitizer's build uses the general heap, and the sanitizer checks frees";
  // Forked, not run again from the start: the arm64 build runs its tests under an emulator, which
  // a death test cannot start again.
  GTEST_FLAG_SET(death_test_style, "fast");
  const auto twice = [](std::size_t size, int between) {
    void* const memory = ObjectHeap::Allocate(size);
    ObjectHeap::Free(memory, size);
    // Enough others that the block goes back from the thread's cache to its slab.
    std::vector<void*> others;
    for (int i = 0; i < between; ++i) others.push_back(ObjectHeap::Allocate(size));
    for (void* other : others) ObjectHeap::Free(other, size);
    ObjectHeap::Free(memory, size);
  };
  const struct {
    const char* what;
    std::function<void()> free;
    const char* line;
  } kCases[] = {
      {"freed twice at once", [&] { twice(100, 0); },
       "^Object heap: a second free of the block 0x[0-9a-f]+, in size class 6 of 112-byte "
       "blocks\n"},
      {"freed twice, the second time after it was reused and freed", [&] { twice(2000, 100); },
       "a second free of the block 0x[0-9a-f]+, in size class 39 of 2048-byte blocks"},
      {"freed as a block of another size", [] { ObjectHeap::Free(ObjectHeap::Allocate(48), 200); },
       "a free of a block that the heap did not give, 0x[0-9a-f]+, in size class 12 of 208-byte"},
      {"inside a block",
       [] { ObjectHeap::Free(static_cast<std::byte*>(ObjectHeap::Allocate(64)) + 16, 64); },
       "did not give, 0x[0-9a-f]+, in size class 3 of 64-byte blocks"},
      {"from the general heap", [] { ObjectHeap::Free(new std::byte[64], 64); },
       "did not give, 0x[0-9a-f]+, in size class 3 of 64-byte blocks"},
      {"on the stack",
       [] {
         alignas(16) std::byte local[300];
         ObjectHeap::Free(local, sizeof(local));
       },
       "did not give, 0x[0-9a-f]+, in size class 17 of 320-byte blocks"},
  };
  for (const auto& [what, free, line] : kCases) EXPECT_DEATH(free(), line) << what;
}

TEST(ObjectHeap, BlocksFreedOnAnotherThreadAreInUseAgainWhenReused) {
  std::vector<void*> blocks;
  for (int i = 0; i < 500; ++i) blocks.push_back(ObjectHeap::Allocate(80));
  std::thread([&] {
    for (void* block : blocks) ObjectHeap::Free(block, 80);
  }).join();
  // Taken again here, from the slabs that the other thread gave them back to, and freed once each.
  ExpectMarksAndGiveBack(TakeMarked(std::vector<std::size_t>(500, 80)));
}

struct Small : HostObject {
  int value = 7;
};

struct alignas(64) OverAligned : HostObject {
  int value = 8;
};

TEST(ObjectHeap, HostObjectsOfAnyAlignmentLiveThere) {
  const Ref<Small> small = MakeRef<Small>();
  const Ref<OverAligned> aligned = MakeRef<OverAligned>();
  EXPECT_EQ(small->value + aligned->value, 15);
  EXPECT_EQ(Address(aligned.get()) % 64, 0u);
}

}  // namespace
