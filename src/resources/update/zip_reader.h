#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/file.h"

struct zip;

namespace client {

/// Reads a zip archive that came from outside. Every failure throws.
class ZipReader {
 public:
  explicit ZipReader(const std::string& path);

  /// Reads the file that is open, whatever its path leads to by now. The file may be closed
  /// afterwards.
  explicit ZipReader(const base::File& file);

  std::size_t entry_count() const;

  /// With forward slashes; a folder's ends in one. Throws for a name that would lead out of the
  /// folder that it is unpacked into.
  std::string Name(std::size_t entry) const;

  /// The content, once it has matched its CRC. It lasts until the next call.
  base::ByteView Read(std::size_t entry);

 private:
  void Grow(std::size_t capacity);

  std::unique_ptr<zip, void (*)(zip*)> archive_;

  // From realloc, which grows a large block without holding it twice.
  std::unique_ptr<std::uint8_t, void (*)(void*)> buffer_{nullptr, std::free};
  std::size_t capacity_ = 0;
};

}  // namespace client
