/*
 * Reads a record's bytes from a bundle file, whole or by blocks, and checks them against CRC-32C
 * values before they are handed out. ReadAll checks the whole record in one go. ReadAt depends on
 * Verify having run first: that pass checks the whole record too, but also leaves one checksum for
 * each block. Block then reloads single blocks into a small set of buffers, reusing the one idle
 * longest, and ReadAt copies out of them.
 */
#include "platform/engine/assets/stored_data.h"

#include <algorithm>
#include <cstring>

#include "base/error.h"
#include "base/file_checks.h"
#include "base/immortal.h"

namespace OrvanEngine {
namespace {

[[noreturn]] void FailDamaged() { base::Fail("The bundle is damaged"); }

using BlockChecksums = std::shared_ptr<const std::vector<std::uint32_t>>;

/// The block checksums that Verify took.
base::FileChecks<BlockChecksums>& VerifiedData() {
  return base::Immortal<base::FileChecks<BlockChecksums>>();
}

}  // namespace

StoredData::StoredData(std::shared_ptr<const base::File> file, std::uint64_t offset,
                       std::uint64_t size, std::uint32_t checksum, std::uint32_t expected)
    : file_(std::move(file)),
      offset_(offset),
      size_(size),
      checksum_(checksum),
      expected_(expected) {}

base::Bytes StoredData::ReadAll() const {
  base::Bytes bytes(size_);
  file_->ReadAt(offset_, bytes);
  if (base::Crc32c(bytes, checksum_) != expected_) FailDamaged();
  return bytes;
}

void StoredData::Verify() {
  if (block_checksums_ || size_ == 0) return;
  // Both checksums go into the key, the starting one in the upper 32 bits, so a record at the same
  // place with other checksums is not taken for this one.
  const auto check = base::FileChecks<BlockChecksums>::Begin(
      *file_, offset_, size_, std::uint64_t{checksum_} << 32 | expected_);
  if (const std::optional<BlockChecksums> found = VerifiedData().Find(check)) {
    block_checksums_ = *found;
    return;
  }

  std::vector<std::uint32_t> checksums;
  // Rounds up, so a short last block counts: 40,000 bytes make 3 blocks.
  checksums.reserve((size_ + kBlockSize - 1) / kBlockSize);
  base::Bytes block(std::min<std::uint64_t>(size_, kBlockSize));
  std::uint32_t checksum = checksum_;
  for (std::uint64_t start = 0; start < size_; start += kBlockSize) {
    const std::span<std::uint8_t> part(block.data(),
                                       std::min<std::uint64_t>(kBlockSize, size_ - start));
    file_->ReadAt(offset_ + start, part);
    // Two checksums run over each part. This one starts afresh, as Block computes it; the other
    // carries on from the parts before the data and must end at expected_.
    checksums.push_back(base::Crc32c(part));
    checksum = base::Crc32c(part, checksum);
  }
  if (checksum != expected_) FailDamaged();
  // Set only once the whole record has matched, so after a failure ReadAt still returns 0.
  block_checksums_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(checksums));
  VerifiedData().Add(check, block_checksums_);
}

const base::Bytes* StoredData::Block(std::size_t index) const {
  ++uses_;
  // Unused buffers have a last_use of 0, below that of a filled one, so they are taken before a
  // block is evicted.
  Buffer* oldest = &buffers_.front();
  for (Buffer& buffer : buffers_) {
    // Once the file is known to change, each read goes to it, and hands out nothing that went.
    if (has_changed_) buffer.block = Buffer::kNone;
    if (buffer.block == index) {
      buffer.last_use = uses_;
      return &buffer.bytes;
    }
    if (buffer.last_use < oldest->last_use) oldest = &buffer;
  }

  Buffer& buffer = *oldest;
  // Emptied before the read, so that a failure cannot leave the old index on overwritten bytes.
  buffer.block = Buffer::kNone;
  buffer.last_use = 0;
  const std::uint64_t start = index * kBlockSize;
  buffer.bytes.resize(std::min<std::uint64_t>(kBlockSize, size_ - start));
  try {
    file_->ReadAt(offset_ + start, buffer.bytes);
  } catch (const base::Error&) {
    has_changed_ = true;  // The file was cut short.
    return nullptr;
  }
  if (base::Crc32c(buffer.bytes) != (*block_checksums_)[index]) {
    has_changed_ = true;
    return nullptr;
  }
  buffer.block = index;
  buffer.last_use = uses_;
  return &buffer.bytes;
}

std::size_t StoredData::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
  if (!block_checksums_ || offset >= size_) return 0;
  const std::size_t count = std::min<std::uint64_t>(buffer.size(), size_ - offset);
  for (std::size_t done = 0; done < count;) {
    const std::uint64_t at = offset + done;
    const base::Bytes* const block = Block(at / kBlockSize);
    if (!block) return 0;
    const std::size_t within = at % kBlockSize;
    // A read may cross blocks: 10 bytes from offset 16,380 take 4 from block 0 and 6 from block 1.
    const std::size_t part = std::min(count - done, block->size() - within);
    std::memcpy(buffer.data() + done, block->data() + within, part);
    done += part;
  }
  return count;
}

}  // namespace OrvanEngine
