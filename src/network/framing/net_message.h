#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/bytes.h"

// What the two directions of a connection share. docs/protocol.md has the layouts of the frames.

namespace client::VYN_NET_LIB {

/// Bytes that are collected and cleared over and over; clearing keeps the capacity.
using MemoryStreamEx = base::Bytes;

/// Made by the client itself, to tell the scripts that a KCP link is up.
inline constexpr int B2C_SESSION_CREATED = 101000;
inline constexpr int kPingReplyId = 104003;

/// One received message. Its body is valid until the handler returns.
struct CNetRecvMsg {
  int m_nMsgID = 0;
  base::ByteView m_DataMsg;
};

/// Cuts the bytes of a connection into messages, and dispatches them.
class INetMessageReader {
 public:
  using Clock = std::chrono::steady_clock;
  using Deadline = Clock::time_point;
  static constexpr Deadline kNoDeadline = Deadline::max();

  virtual ~INetMessageReader() = default;

  /// Takes the next bytes, wherever they begin and end, and dispatches the complete messages in
  /// order. Once `deadline` has passed it stops after the message in hand, at least one, and the
  /// rest waits for the next call, which may bring no bytes.
  virtual void DidReadData(base::ByteView bytes, Deadline deadline = kNoDeadline) = 0;

  /// Whether the last call ran out of time with bytes left over, which may hold complete messages.
  virtual bool IsBehind() const = 0;

  /// The size field that broke the framing, if one has. Until Reset nothing more is dispatched.
  virtual std::optional<std::int32_t> RejectedSize() const = 0;

  /// Forgets all that was read, for a new connection.
  virtual void Reset() = 0;
};

/// Turns messages into the bytes of a connection. What a function returns is valid until that
/// function is called again.
class INetMessageWriter {
 public:
  virtual ~INetMessageWriter() = default;

  /// The frame of a message.
  virtual base::ByteView MakeStream(int msgID, base::ByteView data) = 0;

  /// The payload of a cast message: its data type, then its data.
  virtual base::ByteView MakeDataStream(int dataType, base::ByteView data) = 0;

  /// Starts over, for a new connection.
  virtual void Reset() = 0;
};

/// Whether the bytes, taken as the start of a server frame, are those of a ping reply.
inline bool StartsWithPingReply(base::ByteView bytes) {
  if (bytes.size() < 2 * sizeof(std::int32_t)) return false;
  return base::ByteReader(bytes.subspan(sizeof(std::int32_t))).Read<std::int32_t>() == kPingReplyId;
}

}  // namespace client::VYN_NET_LIB
