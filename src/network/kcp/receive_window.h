#pragma once

#include <cstddef>
#include <cstdint>

#include "base/bytes.h"
#include "base/ring.h"
#include "network/kcp/segment.h"

namespace kcp {

/// The receiving half of a conversation: puts segments back in order and joins them into messages.
class ReceiveWindow {
 public:
  explicit ReceiveWindow(std::size_t capacity) : capacity_(capacity) {}

  /// The sequence number of the first segment that is missing, or that there is no room for.
  std::uint32_t expected() const { return first_ + static_cast<std::uint32_t>(ordered_); }

  /// How many more ordered segments it takes before a message must be read.
  std::size_t room() const { return capacity_ - ordered_; }

  /// Returns whether the segment is to be acknowledged: it is held now, or was before.
  bool Accept(const SegmentHeader& header, base::ByteView data);

  /// Replaces `message` with the next one, or returns false when that is not complete.
  bool Read(base::Bytes& message);

 private:
  struct Slot {
    bool filled = false;
    std::uint8_t fragments_left = 0;
    base::Bytes data;
  };

  void ExtendOrderedRun();

  std::size_t capacity_;
  base::Ring<Slot> slots_;   // Slot i is for the sequence number first_ + i.
  std::uint32_t first_ = 0;  // The oldest segment that has not been read.
  std::size_t ordered_ = 0;  // Filled slots at the front, up to the capacity.
};

}  // namespace kcp
