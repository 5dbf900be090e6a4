/*
 * Keeps segments in a queue where the position gives the sequence number; the first sent_ have
 * gone out, the rest wait. Transmit sends and repeats them, while Confirm, ConfirmBefore and
 * CountSkips record what the peer reports. Confirmed segments leave only from the front, which
 * lets the window move on to waiting ones.
 */
#include "network/kcp/send_window.h"

#include <algorithm>
#include <cstdlib>

namespace kcp {
namespace {

constexpr int kLeastTimeout = 30;
constexpr int kMostTimeout = 60'000;

}  // namespace

void SendWindow::Push(base::ByteView data, std::uint8_t fragments_left) {
  Segment& segment = segments_.PushBack();
  segment.data.assign(data.begin(), data.end());
  segment.fragments_left = fragments_left;
  segment.confirmed = false;
}

void SendWindow::ConfirmBefore(std::uint32_t sequence) {
  const std::size_t count = CountBefore(sequence);
  for (std::size_t i = 0; i < count; ++i) segments_[i].confirmed = true;
  DropConfirmed();
}

void SendWindow::Confirm(std::uint32_t sequence, std::uint32_t sent_at, std::uint32_t now) {
  if (const int elapsed = Distance(now, sent_at); elapsed >= 0) MeasureRoundTrip(elapsed);

  // A sequence before first_ wraps to a huge index and fails the test.
  if (const std::uint32_t index = sequence - first_; index < sent_) {
    segments_[index].confirmed = true;
    DropConfirmed();
  }
}

void SendWindow::CountSkips(std::uint32_t sequence, std::uint32_t sent_at) {
  const std::size_t count = CountBefore(sequence);
  for (std::size_t i = 0; i < count; ++i) {
    Segment& segment = segments_[i];
    // A segment sent again after the confirmed one left was not overtaken, so it gets no skip.
    if (Distance(sent_at, segment.sent_at) >= 0 && segment.skips < fast_resend_) ++segment.skips;
  }
}

void SendWindow::Transmit(std::size_t window, std::uint32_t now, Emit emit) {
  // A window that shrank does not take back what was sent.
  const std::size_t end = std::max(sent_, std::min(window, segments_.size()));
  for (std::size_t i = 0; i < end; ++i) {
    Segment& segment = segments_[i];
    if (segment.confirmed) continue;

    // Unsigned, so that a clock that was set back makes the segment due instead of stalling it.
    const bool timed_out = now - segment.sent_at >= static_cast<std::uint32_t>(segment.timeout);
    if (i >= sent_) {
      segment.timeout = timeout_;
    } else if (timed_out) {
      // Grows by half of timeout_: 200 is followed by 300 and 400 while timeout_ stays 200.
      segment.timeout = std::min(segment.timeout + timeout_ / 2, kMostTimeout);
    } else if (fast_resend_ == 0 || segment.skips < fast_resend_) {
      continue;
    }

    segment.skips = 0;
    segment.sent_at = now;
    emit({.command = Command::kPush,
          .fragments_left = segment.fragments_left,
          .timestamp = now,
          .sequence = first_ + static_cast<std::uint32_t>(i)},
         segment.data);
  }
  sent_ = end;
}

std::size_t SendWindow::CountBefore(std::uint32_t sequence) const {
  return std::min<std::size_t>(std::max(Distance(sequence, first_), 0), sent_);
}

void SendWindow::DropConfirmed() {
  for (; sent_ > 0 && segments_[0].confirmed; --sent_, ++first_) segments_.PopFront();
}

// The estimator of RFC 6298.
void SendWindow::MeasureRoundTrip(int sample) {
  // At least 1, since a round_trip_ of 0 means that there is no sample yet.
  sample = std::clamp(sample, 1, kMostTimeout);
  if (round_trip_ == 0) {
    round_trip_ = sample;
    deviation_ = sample / 2;
  } else {
    // Needs the old round_trip_, so it comes first. After a first sample of 100, one of 60 gives a
    // deviation of 47, a round trip of 95 and, with an interval of 10, a timeout of 95 + 188 =
    // 283.
    deviation_ = (3 * deviation_ + std::abs(sample - round_trip_)) / 4;
    round_trip_ = (7 * round_trip_ + sample) / 8;
  }
  timeout_ =
      std::clamp(round_trip_ + std::max(interval_, 4 * deviation_), kLeastTimeout, kMostTimeout);
}

}  // namespace kcp
