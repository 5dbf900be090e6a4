#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "base/event.h"
#include "network/framing/net_message.h"
#include "network/framing/net_stream_buffer.h"

namespace client::VYN_NET_LIB {

/// Cuts server frames, [size][message id][data type][body], and hands each message first to the
/// subscribers and then to the handler. A body is valid for the call; whoever keeps it copies it.
///
/// After a size out of range nothing that follows can be trusted, so all is discarded until Reset,
/// and RejectedSize tells the connection, which gives up. Subscribers and the handler may call
/// Reset and DidReadData; bytes that they feed join the end and are cut within the running call.
class CNetStreamReader final : public INetMessageReader {
 public:
  using Handler = std::function<void(int msgID, base::ByteView body)>;
  using ClientHandleMessage = Event<int, base::ByteView>;
  using KcpHandleMessage = Event<int, base::ByteView>;

  /// The largest size field, which counts the id, the data type and the body.
  static constexpr std::int32_t m_nMaxDataSize = 1 << 20;

  explicit CNetStreamReader(Handler handler) : handler_(std::move(handler)) {}

  /// A subscriber that throws is logged, and the message goes no further.
  ClientHandleMessage HandleMessge;  ///< For those who follow a TCP connection.
  KcpHandleMessage KHandleMessage;   ///< For those who follow a KCP connection.

  void DidReadData(base::ByteView bytes, Deadline deadline = kNoDeadline) override;
  bool IsBehind() const override { return behind_; }
  std::optional<std::int32_t> RejectedSize() const override;
  void Reset() override;

 private:
  enum class Progress { kAwaitingHeader, kAwaitingBody, kRejected };

  base::ByteView Unread() {
    return base::ByteView(m_NetBuffer.GetActivedStream()).subspan(cursor_);
  }
  bool CheckHead() const;
  bool CutHeader();
  bool CutBody();
  void Dispatch();

  Handler handler_;

  Progress m_nProgress = Progress::kAwaitingHeader;
  std::int32_t m_nStreamSize = 0;
  std::int32_t m_nMsgID = 0;
  std::int32_t m_nDataType = 0;

  CNetStreamBuffer m_NetBuffer;
  std::size_t cursor_ = 0;  // Bytes of the active stream that were cut in this call.
  MemoryStreamEx m_MsgDataBody;
  bool cutting_ = false;
  bool behind_ = false;
};

}  // namespace client::VYN_NET_LIB
