#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/bytes.h"
#include "network/kcp/receive_window.h"
#include "network/kcp/segment.h"
#include "network/kcp/send_window.h"

namespace kcp {

struct Settings {
  std::size_t mtu = 1472;           ///< The largest datagram made, headers included.
  std::size_t send_window = 32;     ///< Segments on their way at a time.
  std::size_t receive_window = 32;  ///< Segments. The peer's is taken to be as large.
  int interval = 10;                ///< Milliseconds between flushes; raised to at least 10.
  int fast_resend = 1;              ///< Skips after which a segment is sent again; 0 for never.
};

/// One end of a KCP conversation: messages arrive once, whole and in order, over datagrams that may
/// be lost, doubled and reordered. It runs in the protocol's no-delay mode, with no congestion
/// window.
///
/// It has no socket, thread or clock. The owner feeds it datagrams, tells it the time (in
/// milliseconds, from any origin, wrapping around) and sends what it puts out. Once its queues have
/// grown to the traffic it allocates nothing.
class Conversation {
 public:
  /// Gets one or more whole segments, valid for the call. It must not call the conversation.
  using Output = std::function<void(base::ByteView datagram)>;

  /// Both ends must have the same `id`. Throws base::Error for settings that cannot work.
  Conversation(std::uint32_t id, Output output, const Settings& settings);
  Conversation(std::uint32_t id, Output output);

  /// The largest message whose fragments all fit into the peer's window.
  std::size_t max_message_size() const;

  /// Segments that the peer has not confirmed yet, sent or not.
  std::size_t unconfirmed() const { return sending_.size(); }

  /// Queues a message. Refuses one that is empty or too large.
  [[nodiscard]] bool Send(base::ByteView message);

  /// Replaces `message` with the next complete one, or returns false.
  bool Receive(base::Bytes& message);

  /// Takes one datagram, or several back to back. At the first segment that is malformed or of
  /// another conversation it drops the rest, and returns false.
  bool Input(base::ByteView datagram, std::uint32_t now);

  /// Flushes when the interval has passed.
  void Update(std::uint32_t now);

  /// When Update next has something to do; `now` at the earliest.
  std::uint32_t Check(std::uint32_t now) const;

  /// Puts out acknowledgements and the segments that are due, without waiting for the interval.
  void Flush(std::uint32_t now);

  /// Has the next flush put out a window notice: a segment that says only that this end is there,
  /// for an owner that must answer a peer who asks whether it is.
  void TellWindow() { owes_window_ = true; }

 private:
  struct Ack {
    std::uint32_t sequence;
    std::uint32_t timestamp;
  };

  bool IsValid(const SegmentHeader& header, std::size_t bytes_left) const;
  void InputSegment(const SegmentHeader& header, base::ByteView data, std::uint32_t now);
  void ProbeClosedWindow(std::uint32_t now);
  void Emit(SegmentHeader header, base::ByteView data = {});
  void FinishDatagram();

  std::uint32_t id_;
  Output output_;
  Settings settings_;

  SendWindow sending_;
  ReceiveWindow receiving_;
  std::vector<Ack> acks_;  // Owed to the peer.
  bool owes_window_ = false;

  std::size_t peer_window_;
  std::uint32_t probe_wait_ = 0;  // 0 while the peer's window is open.
  std::uint32_t probe_wait_start_ = 0;

  bool has_flushed_ = false;
  std::uint32_t flushed_at_ = 0;
  base::Bytes datagram_;  // Being filled by a flush.
};

}  // namespace kcp
