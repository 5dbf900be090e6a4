/*
 * Feeds mutated seeds to fuzz::Run until the time is up. The mutator copies a random seed, edits
 * it a few times and hands it over. Nothing is caught here, so a crash or an escaping exception
 * ends the program before the closing line is printed. The time limit decides how many inputs are
 * run but not which: a slower machine gets the same sequence, cut off earlier.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "base/log.h"
#include "support/fuzz/fuzz.h"

namespace {

constexpr double kDefaultSeconds = 2;

/// Values that lengths, counts and offsets tend to be mishandled at.
constexpr std::uint32_t kEdges[] = {0,          1,          0x7F,      0x80,   0xFF,
                                    0x100,      0x7FFF,     0x8000,    0xFFFF, 0x10000,
                                    0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

class Mutator {
 public:
  Mutator(std::vector<base::Bytes> seeds, unsigned seed)
      : seeds_(std::move(seeds)), random_(seed) {}

  base::Bytes Next() {
    base::Bytes input = seeds_[Below(seeds_.size())];
    // Makes 0 to 5 edits, so some seeds go through unchanged.
    for (std::size_t edits = Below(6); edits > 0; --edits) Edit(input);
    return {input.begin(), input.end()};  // No spare capacity for an overrun to hide in.
  }

 private:
  // The limit must be above 0, as a remainder by zero is undefined. That is why there has to be a
  // seed, and why Edit deals with empty input before it picks a place.
  std::size_t Below(std::size_t limit) { return random_() % limit; }

  void Edit(base::Bytes& input) {
    if (input.empty()) return input.push_back(static_cast<std::uint8_t>(random_()));
    const std::size_t at = Below(input.size());
    const std::size_t rest = input.size() - at;
    switch (Below(6)) {
      case 0:
        input[at] ^= 1 << Below(8);
        break;
      case 1:
        input[at] = static_cast<std::uint8_t>(random_());
        break;
      case 2:
        // Writes the value in the machine's byte order, and just its first bytes when fewer than
        // four are left.
        std::memcpy(&input[at], &kEdges[Below(std::size(kEdges))], std::min<std::size_t>(rest, 4));
        break;
      case 3:
        // May cut at 0 and leave nothing, in which case a further edit starts again with one
        // random byte.
        input.resize(at);
        break;
      case 4:
        // Removes 1 to 16 bytes without passing the end: with 3 left, Below(3) + 1 is 1 to 3.
        input.erase(input.begin() + at,
                    input.begin() + at + Below(std::min<std::size_t>(rest, 16)) + 1);
        break;
      default:
        Splice(input, at);
    }
  }

  void Splice(base::Bytes& input, std::size_t at) {
    const base::Bytes& other = seeds_[Below(seeds_.size())];
    // The + 1 here and below allows the very end and a count of 0, and keeps the limit above 0 for
    // an empty seed.
    const std::size_t from = Below(other.size() + 1);
    const std::size_t count = Below(other.size() - from + 1);
    input.insert(input.begin() + at, other.begin() + from, other.begin() + from + count);
  }

  const std::vector<base::Bytes> seeds_;
  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const std::chrono::duration<double> length(argc > 1 ? std::atof(argv[1]) : kDefaultSeconds);

  base::SetLogEcho(false);
  Mutator mutator(fuzz::Seeds(), argc > 2 ? std::atoi(argv[2]) : 1);
  int runs = 0;
  for (const auto start = Clock::now(); Clock::now() - start < length; ++runs) {
    fuzz::Run(mutator.Next());
  }
  fmt::print("{} inputs, no failure\n", runs);
}
