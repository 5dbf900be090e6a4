#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/file.h"

namespace OrvanEngine {

/// The data of a record that is left in its bundle's file, for an asset that reads only the parts
/// that it needs: a font of tens of thousands of glyphs draws a few hundred of them.
///
/// It shares the bundle's open file, so it can still be read once the bundle is closed. The file
/// may change under it all the same: an update rewrites the pack in place, and may reuse the space
/// of the record that it replaced. So nothing is handed out that was not checked: Verify checks the
/// record's checksum once and remembers one for each block, and ReadAt checks every block that it
/// reads against that.
///
/// One thread at a time: reads go through a few buffers of one block each. A font engine draws a
/// glyph from several tables far apart in the file, and so would read and check a block again at
/// nearly each of its reads if only one were kept. Once a read has found the data changed, every
/// read goes to the file again.
class StoredData {
 public:
  static constexpr std::size_t kBlockSize = 16 * 1024;
  static constexpr std::size_t kBufferedBlocks = 16;

  /// The data lies at `offset` in the file. `checksum` is the record's CRC-32C of the parts that
  /// come before it, and `expected` what that comes to with the data.
  StoredData(std::shared_ptr<const base::File> file, std::uint64_t offset, std::uint64_t size,
             std::uint32_t checksum, std::uint32_t expected);

  std::uint64_t size() const { return size_; }

  /// The whole data, checked. Throws Error when it is damaged or cannot be read.
  base::Bytes ReadAll() const;

  /// Checks the data as ReadAll does, without keeping it, so that ReadAt can read it. Throws Error
  /// when it is damaged or cannot be read. Data of the same place and checksums that this process
  /// verified before is not read again while the file and this process's files are as they were
  /// then (base::FileChecks): the block checksums are taken from then, and ReadAt still checks each
  /// block that it reads against them.
  void Verify();

  /// Fills the buffer from the offset, up to the end of the data, and returns how many bytes that
  /// took. Nothing, and 0, when the data was not verified, or no longer holds what it held then.
  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

  /// Whether a read has found the data changed since it was verified, or cut short.
  bool has_changed() const { return has_changed_; }

 private:
  struct Buffer {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t block = kNone;
    std::uint64_t last_use = 0;
    base::Bytes bytes;
  };

  /// The block in a buffer, when it is read and checked.
  const base::Bytes* Block(std::size_t index) const;

  std::shared_ptr<const base::File> file_;
  std::uint64_t offset_;
  std::uint64_t size_;
  std::uint32_t checksum_;
  std::uint32_t expected_;
  std::shared_ptr<const std::vector<std::uint32_t>> block_checksums_;  // None until verified.
  mutable std::array<Buffer, kBufferedBlocks> buffers_;
  mutable std::uint64_t uses_ = 0;
  mutable bool has_changed_ = false;
};

}  // namespace OrvanEngine
