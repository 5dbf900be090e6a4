/*
 * Stores segments by their distance from the oldest unread one, counts the unbroken run at the
 * front, and joins messages from that run only.
 */
#include "network/kcp/receive_window.h"

#include <algorithm>

namespace kcp {

bool ReceiveWindow::Accept(const SegmentHeader& header, base::ByteView data) {
  const std::int32_t ahead = Distance(header.sequence, expected());
  if (ahead < 0) return true;  // Our acknowledgement was lost.
  // Left unacknowledged, so that the peer sends it again.
  if (static_cast<std::size_t>(ahead) >= capacity_) return false;

  // With first_ at 10 and ordered_ at 3, sequence 15 is 2 ahead and lands in slot 5; missing slots
  // before it are added as gaps.
  const std::size_t index = ordered_ + ahead;
  while (slots_.size() <= index) slots_.PushBack().filled = false;

  Slot& slot = slots_[index];
  if (!slot.filled) {
    slot.filled = true;
    slot.fragments_left = header.fragments_left;
    slot.data.assign(data.begin(), data.end());
    ExtendOrderedRun();
  }
  return true;
}

bool ReceiveWindow::Read(base::Bytes& message) {
  if (ordered_ == 0) return false;
  const std::size_t fragments = slots_[0].fragments_left + 1;
  if (fragments > ordered_) return false;

  message.clear();
  for (std::size_t i = 0; i < fragments; ++i) {
    base::ByteWriter(message).Append(slots_[0].data);
    slots_.PopFront();
  }
  first_ += static_cast<std::uint32_t>(fragments);
  ordered_ -= fragments;
  // Segments held beyond the capacity can now join the run.
  ExtendOrderedRun();
  return true;
}

void ReceiveWindow::ExtendOrderedRun() {
  const std::size_t limit = std::min(capacity_, slots_.size());
  while (ordered_ < limit && slots_[ordered_].filled) ++ordered_;
}

}  // namespace kcp
