#pragma once

#include <cstddef>
#include <cstdint>

#include "base/bytes.h"
#include "base/function_ref.h"
#include "base/ring.h"
#include "network/kcp/segment.h"

namespace kcp {

/// The sending half of a conversation: keeps each segment until the peer has confirmed it, and
/// decides when it goes out again. Times are in milliseconds.
class SendWindow {
 public:
  /// Gets a push whose header lacks only what every segment of the conversation carries.
  using Emit = base::FunctionRef<void(const SegmentHeader&, base::ByteView)>;

  /// `interval` is how long the peer may sit on an acknowledgement.
  SendWindow(int interval, int fast_resend) : interval_(interval), fast_resend_(fast_resend) {}

  /// Segments that wait, or are on their way.
  std::size_t size() const { return segments_.size(); }

  void Push(base::ByteView data, std::uint8_t fragments_left);

  /// The peer has everything before `sequence`.
  void ConfirmBefore(std::uint32_t sequence);

  /// The peer has the copy of this segment that left at `sent_at`.
  void Confirm(std::uint32_t sequence, std::uint32_t sent_at, std::uint32_t now);

  /// Counts a skip for each older segment that left no later than this confirmed one.
  void CountSkips(std::uint32_t sequence, std::uint32_t sent_at);

  /// Emits the segments that are due again, and new ones until `window` are on their way.
  void Transmit(std::size_t window, std::uint32_t now, Emit emit);

 private:
  static constexpr int kFirstTimeout = 200;

  struct Segment {
    base::Bytes data;
    std::uint8_t fragments_left = 0;
    bool confirmed = false;
    int skips = 0;
    int timeout = 0;
    std::uint32_t sent_at = 0;
  };

  /// How many of the segments on their way come before `sequence`.
  std::size_t CountBefore(std::uint32_t sequence) const;
  void DropConfirmed();
  void MeasureRoundTrip(int sample);

  int interval_;
  int fast_resend_;

  base::Ring<Segment> segments_;  // Segment i has the sequence number first_ + i.
  std::uint32_t first_ = 0;
  std::size_t sent_ = 0;  // Segments at the front that have gone out at least once.

  int round_trip_ = 0;  // Smoothed; 0 before the first sample.
  int deviation_ = 0;
  int timeout_ = kFirstTimeout;
};

}  // namespace kcp
