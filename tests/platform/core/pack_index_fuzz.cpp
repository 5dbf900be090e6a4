/*
 * Feeds mutated pack indexes to the decoder and checks that space handed out for new bytes never
 * overlaps an entry. Seeds encodes a valid index to mutate; Run decodes each input, allocates 16
 * bytes from the gaps, and compares that extent with every entry.
 */
#include <stdexcept>

#include "base/error.h"
#include "platform/core/pack/free_space.h"
#include "platform/core/pack/pack_index.h"
#include "support/fuzz/fuzz.h"

using namespace core;

// The inputs lack the closing checksum, which Run adds: otherwise no mutation would get past it.

std::vector<base::Bytes> fuzz::Seeds() {
  base::Bytes index = EncodePackIndex({
      {1, {1, {0, 10}, 5, "Utils/RegisterClass.txt"}},
      {-2, {-2, {40, 200}, 6, ""}},
      {3, {3, {0, 0}, 0, "empty"}},
  });
  index.resize(index.size() - sizeof(std::uint32_t));
  return {index};
}

void fuzz::Run(base::ByteView input) {
  base::Bytes bytes = base::ToBytes(input);
  base::ByteWriter(bytes).Write(base::Crc32c(input));

  PackIndex index;
  Extent fresh;
  try {
    index = DecodePackIndex(bytes);
    fresh = FreeSpace(index).Allocate(16);
  } catch (const base::Error&) {
    // Refusing a bad index with this error is a pass.
    return;
  }
  for (const auto& [hash, entry] : DecodePackIndex(EncodePackIndex(index))) {
    const Extent used = entry.extent;
    // Both extents exclude their end.
    if (used.size > 0 && used.offset < fresh.end() && fresh.offset < used.end()) {
      throw std::logic_error("New bytes would overwrite an entry");
    }
  }
}
