/*
 * Computes checksums and does the bounds-checked reading and the appending behind ByteReader and
 * ByteWriter. The templates in the header pass through Take and Append, so the length check on
 * reading stands in one place.
 */
#include "base/bytes.h"

#include <algorithm>
#include <limits>

#include <isa-l/crc.h>

#include "base/error.h"

namespace base {

std::uint32_t Crc32c(ByteView bytes, std::uint32_t previous) {
  constexpr std::size_t kLargestBlock = std::numeric_limits<int>::max();
  // Undoes the final inversion of the earlier result, so checksumming "ab" and then "c" with that
  // result equals checksumming "abc".
  std::uint32_t crc = ~previous;
  while (!bytes.empty()) {
    // The library takes its length as an int, so longer input goes in blocks.
    const std::size_t size = std::min(bytes.size(), kLargestBlock);
    crc = crc32_iscsi(const_cast<std::uint8_t*>(bytes.data()), static_cast<int>(size), crc);
    bytes = bytes.subspan(size);
  }
  return ~crc;
}

ByteView ByteReader::Take(std::size_t size) {
  if (size > rest_.size()) Fail("Expected {} more bytes, but {} are left", size, rest_.size());
  const ByteView taken = rest_.first(size);
  rest_ = rest_.subspan(size);
  return taken;
}

void ByteWriter::Append(ByteView bytes) {
  // The bytes must not lie in the buffer itself, since growing it may move them.
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteSized(ByteView bytes) {
  // Checked before anything is written, so a failure leaves the buffer as it was.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) Fail("A block exceeds 4 GiB");
  Write(static_cast<std::uint32_t>(bytes.size()));
  Append(bytes);
}

}  // namespace base
