/*
 * Splits messages into numbered segments, packs those into datagrams, and turns arriving datagrams
 * back into messages. Send and Input put nothing out: fragments wait in sending_, acknowledgements
 * in acks_ and a window notice in owes_window_ until a flush. Input passes pushes to receiving_,
 * from which Receive takes whole messages, and acknowledgements to sending_, which decides what
 * goes out again. The owner has to keep calling Update or Flush, since nothing leaves without
 * them.
 */
#include "network/kcp/conversation.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "base/error.h"

namespace kcp {
namespace {

constexpr int kLeastInterval = 10;
constexpr std::size_t kMostFragments = 255;
constexpr std::uint32_t kFirstProbeWait = 7'000;
constexpr std::uint32_t kMostProbeWait = 120'000;

// A segment needs room for at least one byte of data, and the header's window field has 16 bits,
// which bounds receive_window.
Settings Checked(Settings settings) {
  if (settings.mtu <= kHeaderSize || settings.send_window == 0 || settings.receive_window == 0 ||
      settings.receive_window > std::numeric_limits<std::uint16_t>::max()) {
    base::Fail("KCP cannot run with an MTU of {} and windows of {} and {}", settings.mtu,
               settings.send_window, settings.receive_window);
  }
  settings.interval = std::max(settings.interval, kLeastInterval);
  return settings;
}

}  // namespace

Conversation::Conversation(std::uint32_t id, Output output, const Settings& settings)
    : id_(id),
      output_(std::move(output)),
      settings_(Checked(settings)),
      sending_(settings_.interval, settings_.fast_resend),
      receiving_(settings_.receive_window),
      peer_window_(settings_.receive_window) {}

Conversation::Conversation(std::uint32_t id, Output output)
    : Conversation(id, std::move(output), Settings()) {}

// The peer joins a message only when all its fragments are in the ordered run, and that run stops
// at the window's capacity. The default settings give 32 * 1448 = 46336 bytes.
std::size_t Conversation::max_message_size() const {
  return std::min(settings_.receive_window, kMostFragments) * (settings_.mtu - kHeaderSize);
}

bool Conversation::Send(base::ByteView message) {
  if (message.empty() || message.size() > max_message_size()) return false;

  const std::size_t fragment_size = settings_.mtu - kHeaderSize;
  // Subtracting 1 keeps an exact multiple from ending in an empty fragment. At 1448 bytes each,
  // 3000 bytes go out as 1448, 1448 and 104, with 2, 1 and 0 fragments left.
  for (std::size_t left = (message.size() - 1) / fragment_size; left > 0; --left) {
    sending_.Push(message.first(fragment_size), static_cast<std::uint8_t>(left));
    message = message.subspan(fragment_size);
  }
  sending_.Push(message, 0);
  return true;
}

bool Conversation::Receive(base::Bytes& message) {
  const bool was_full = receiving_.room() == 0;
  if (!receiving_.Read(message)) return false;
  if (was_full) owes_window_ = true;  // The peer may have stopped for it.
  return true;
}

bool Conversation::Input(base::ByteView datagram, std::uint32_t now) {
  base::ByteReader reader(datagram);
  std::optional<Ack> newest;
  bool valid = true;
  while (reader.remaining() >= kHeaderSize) {
    const auto header = reader.Read<SegmentHeader>();
    valid = IsValid(header, reader.remaining());
    if (!valid) break;

    InputSegment(header, reader.Take(header.length), now);
    if (header.command == Command::kAck &&
        (!newest || Distance(header.sequence, newest->sequence) > 0)) {
      newest = Ack{header.sequence, header.timestamp};
    }
  }
  // Counted once per datagram, after its acknowledgements are applied; otherwise one for 7
  // followed by one for 5 would count 5 as skipped.
  if (newest) sending_.CountSkips(newest->sequence, newest->timestamp);
  return valid && reader.remaining() == 0;
}

// A command can hold any byte from the wire, so its range is checked, and the length must fit
// before Input takes the data.
bool Conversation::IsValid(const SegmentHeader& header, std::size_t bytes_left) const {
  return header.conversation == id_ && header.length <= bytes_left &&
         header.command >= Command::kPush && header.command <= Command::kTellWindow;
}

void Conversation::InputSegment(const SegmentHeader& header, base::ByteView data,
                                std::uint32_t now) {
  peer_window_ = header.window;
  // Segments of every command carry `expected`, so a later one makes up for a lost
  // acknowledgement.
  sending_.ConfirmBefore(header.expected);

  switch (header.command) {
    case Command::kPush:
      if (receiving_.Accept(header, data)) acks_.push_back({header.sequence, header.timestamp});
      break;
    case Command::kAck:
      sending_.Confirm(header.sequence, header.timestamp, now);
      break;
    case Command::kAskWindow:
      owes_window_ = true;
      break;
    case Command::kTellWindow:
      break;
  }
}

void Conversation::Update(std::uint32_t now) {
  if (Check(now) == now) Flush(now);
}

std::uint32_t Conversation::Check(std::uint32_t now) const {
  const auto interval = static_cast<std::uint32_t>(settings_.interval);
  // The unsigned difference survives wrap-around, and a clock that was set back makes the flush
  // due at once. After a flush at 100 with an interval of 10, time 105 gives 110.
  return has_flushed_ && now - flushed_at_ < interval ? flushed_at_ + interval : now;
}

void Conversation::Flush(std::uint32_t now) {
  has_flushed_ = true;
  flushed_at_ = now;

  for (const Ack& ack : acks_) {
    Emit({.command = Command::kAck, .timestamp = ack.timestamp, .sequence = ack.sequence});
  }
  acks_.clear();

  ProbeClosedWindow(now);
  if (std::exchange(owes_window_, false)) Emit({.command = Command::kTellWindow});

  // A closed window holds back new segments, but those already sent are still repeated.
  sending_.Transmit(std::min(settings_.send_window, peer_window_), now,
                    [this](const SegmentHeader& push, base::ByteView data) { Emit(push, data); });
  FinishDatagram();
}

// The notice that the peer's window has opened again can be lost like any datagram.
void Conversation::ProbeClosedWindow(std::uint32_t now) {
  if (peer_window_ > 0) {
    probe_wait_ = 0;
  } else if (probe_wait_ == 0) {
    // The first flush that finds the window closed only starts the wait. Later waits grow from
    // 7000 to 10500 and 15750, up to the limit.
    probe_wait_ = kFirstProbeWait;
    probe_wait_start_ = now;
  } else if (now - probe_wait_start_ >= probe_wait_) {
    probe_wait_ = std::min(probe_wait_ + probe_wait_ / 2, kMostProbeWait);
    probe_wait_start_ = now;
    Emit({.command = Command::kAskWindow});
  }
}

void Conversation::Emit(SegmentHeader header, base::ByteView data) {
  // Send cuts fragments to the MTU less the header, so one segment fits an empty datagram.
  if (datagram_.size() + kHeaderSize + data.size() > settings_.mtu) FinishDatagram();

  header.conversation = id_;
  header.window = static_cast<std::uint16_t>(receiving_.room());
  header.expected = receiving_.expected();
  header.length = static_cast<std::uint32_t>(data.size());
  base::ByteWriter writer(datagram_);
  writer.Write(header);
  writer.Append(data);
}

void Conversation::FinishDatagram() {
  if (datagram_.empty()) return;
  output_(datagram_);
  datagram_.clear();
}

}  // namespace kcp
