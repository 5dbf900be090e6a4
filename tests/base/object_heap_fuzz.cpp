// Threads allocate and free blocks of every size class as the input says, each filled with a
// pattern of its own, and hand some to one another to free. A block that does not read back what
// was written into it, or two blocks in use that overlap, is a fault of the heap.
//
// This program keeps the heap's own slabs under the sanitizers too (see its CMakeLists.txt), which
// the client leaves to the general heap.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "base/object_heap.h"
#include "support/fuzz/fuzz.h"

namespace {

using base::ObjectHeap;

constexpr int kThreads = 4;
// A little past the largest class, for the blocks of the general heap.
constexpr std::size_t kMostBytes = ObjectHeap::kLargest + 64;

struct Block {
  std::byte* memory;
  std::size_t size;
  std::uint32_t id;
};

/// The word at that place of a block, which tells the block apart from every other.
std::uint64_t PatternAt(std::uint32_t id, std::size_t word) {
  return (std::uint64_t{id} << 32 | word) * 0x9E3779B97F4A7C15u;
}

/// Calls visit(place, bytes, word) for each of the block's words, the last one cut short to its
/// size. Whole words go by a constant size, which the compiler makes single loads and stores of.
template <class Visit>
void ForEachWord(const Block& block, Visit visit) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const std::size_t whole = block.size / kWord;
  for (std::size_t word = 0; word < whole; ++word) {
    visit(block.memory + word * kWord, std::integral_constant<std::size_t, kWord>(),
          PatternAt(block.id, word));
  }
  if (const std::size_t rest = block.size % kWord; rest > 0) {
    visit(block.memory + whole * kWord, rest, PatternAt(block.id, whole));
  }
}

/// What the threads share: the blocks handed from one to another, and the first fault found.
class Shared {
 public:
  Block New(std::size_t size) {
    const Block block{static_cast<std::byte*>(ObjectHeap::Allocate(size)), size, next_id_++};
    ForEachWord(block, [](std::byte* at, auto bytes, std::uint64_t word) {
      std::memcpy(at, &word, bytes);
    });
    return block;
  }

  void Check(const Block& block) {
    bool intact = true;
    ForEachWord(block, [&](const std::byte* at, auto bytes, std::uint64_t word) {
      std::uint64_t found = 0;
      std::memcpy(&found, at, bytes);
      intact = intact && std::memcmp(&found, &word, bytes) == 0;
    });
    if (!intact) Fault(fmt::format("A block of {} bytes changed", block.size));
  }

  void Free(const Block& block) {
    Check(block);
    ObjectHeap::Free(block.memory, block.size);
  }

  void Hand(const Block& block) {
    const std::scoped_lock hold(lock_);
    handed_.push_back(block);
  }

  std::optional<Block> Take() {
    const std::scoped_lock hold(lock_);
    if (handed_.empty()) return std::nullopt;
    const Block block = handed_.back();
    handed_.pop_back();
    return block;
  }

  void Fault(std::string what) {
    const std::scoped_lock hold(lock_);
    if (fault_.empty()) fault_ = std::move(what);
  }

  std::vector<Block>& handed() { return handed_; }
  const std::string& fault() const { return fault_; }

 private:
  std::atomic<std::uint32_t> next_id_ = 0;
  std::mutex lock_;
  std::vector<Block> handed_;
  std::string fault_;
};

/// Two bytes to a step: what to do, and the size or which block.
void Play(base::ByteView steps, Shared& shared, std::vector<Block>& blocks) {
  for (std::size_t at = 0; at + 1 < steps.size(); at += 2) {
    const std::uint8_t what = steps[at];
    const std::uint8_t which = steps[at + 1];
    switch (what % 4) {
      case 0:
      case 1:
        blocks.push_back(shared.New(1 + (std::size_t{what} >> 2 << 8 | which) % kMostBytes));
        break;
      case 2:
        if (!blocks.empty()) {
          std::swap(blocks[which % blocks.size()], blocks.back());
          shared.Free(blocks.back());
          blocks.pop_back();
        }
        break;
      default:
        if (which % 2 == 0 && !blocks.empty()) {
          std::swap(blocks[which / 2 % blocks.size()], blocks.back());
          shared.Hand(blocks.back());
          blocks.pop_back();
        } else if (const std::optional<Block> block = shared.Take()) {
          shared.Free(*block);
        }
    }
  }
}

void ExpectApart(std::vector<Block> blocks, Shared& shared) {
  std::ranges::sort(blocks, {}, &Block::memory);
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    if (blocks[i - 1].memory + blocks[i - 1].size > blocks[i].memory) {
      shared.Fault(
          fmt::format("Blocks of {} and {} bytes overlap", blocks[i - 1].size, blocks[i].size));
    }
  }
}

}  // namespace

std::vector<base::Bytes> fuzz::Seeds() {
  // Every size up to the largest class and a little past it, then frees, hand-overs and takes.
  base::Bytes ordered;
  for (std::size_t size = 0; size < kMostBytes; size += 13) {
    ordered.push_back(static_cast<std::uint8_t>(size >> 8 << 2));
    ordered.push_back(static_cast<std::uint8_t>(size));
  }
  for (int i = 0; i < 200; ++i) {
    const auto step = static_cast<std::uint8_t>(i);
    ordered.insert(ordered.end(), {static_cast<std::uint8_t>(2 + 4 * (i % 3)), step, 3, step});
  }

  std::mt19937 random(7);
  base::Bytes mixed(4000);
  for (std::uint8_t& byte : mixed) byte = static_cast<std::uint8_t>(random());
  return {ordered, mixed};
}

void fuzz::Run(base::ByteView input) {
  Shared shared;
  std::vector<std::vector<Block>> blocks(kThreads);
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      // Each thread plays a quarter of the input, cut at an even byte.
      const std::size_t begin = input.size() * i / kThreads / 2 * 2;
      const std::size_t end = input.size() * (i + 1) / kThreads / 2 * 2;
      threads.emplace_back(
          [&, i, begin, end] { Play(input.subspan(begin, end - begin), shared, blocks[i]); });
    }
  }

  std::vector<Block> live = std::move(shared.handed());
  for (const std::vector<Block>& own : blocks) live.insert(live.end(), own.begin(), own.end());
  ExpectApart(live, shared);
  for (const Block& block : live) shared.Free(block);
  if (!shared.fault().empty()) throw std::logic_error(shared.fault());
}
