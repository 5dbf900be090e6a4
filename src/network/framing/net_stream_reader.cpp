/*
 * Gathers received bytes in a buffer and cuts them into messages in one loop, which alternates
 * between header and body. Progress is kept between calls, so a frame may arrive in pieces of any
 * size. Cutting only advances cursor_; the bytes are dropped from the buffer once, when the loop
 * ends.
 */
#include "network/framing/net_stream_reader.h"

#include <cstring>
#include <exception>

#include "base/log.h"
#include "base/scope_exit.h"

namespace client::VYN_NET_LIB {
namespace {

struct ServerHeader {
  std::int32_t size;
  std::int32_t message_id;
  std::int32_t data_type;
};

/// The size field of an empty message.
constexpr std::int32_t kLeastSize = sizeof(ServerHeader) - sizeof(ServerHeader::size);

}  // namespace

void CNetStreamReader::DidReadData(base::ByteView bytes, Deadline deadline) {
  if (m_nProgress == Progress::kRejected) return;
  base::ByteWriter(m_NetBuffer.GetActivedStream()).Append(bytes);
  if (cutting_) return;  // The loop that is running will get to them, in their turn.

  cutting_ = true;
  behind_ = false;
  // Runs on every way out, an exception included, so that the next call can cut again. A Reset
  // within the loop has set cursor_ to 0, and then nothing is dropped twice.
  const base::ScopeExit finish([this] {
    cutting_ = false;
    m_NetBuffer.MoveStream(std::exchange(cursor_, 0));
  });
  // The clock is read only for a call that has a deadline.
  const auto in_time = [deadline] { return deadline == kNoDeadline || Clock::now() < deadline; };
  // A complete message is dispatched even if the deadline has already passed, so repeated calls
  // make headway.
  while ((m_nProgress == Progress::kAwaitingBody || CutHeader()) && CutBody()) {
    Dispatch();
    if (!in_time()) {
      behind_ = !Unread().empty();
      return;
    }
  }
}

std::optional<std::int32_t> CNetStreamReader::RejectedSize() const {
  if (m_nProgress != Progress::kRejected) return std::nullopt;
  return m_nStreamSize;
}

// The body is left alone: a handler that disconnects may still be reading it.
void CNetStreamReader::Reset() {
  behind_ = false;
  m_nProgress = Progress::kAwaitingHeader;
  m_nStreamSize = m_nMsgID = m_nDataType = 0;
  m_NetBuffer.Reset();
  cursor_ = 0;
}

bool CNetStreamReader::CheckHead() const {
  return m_nStreamSize >= kLeastSize && m_nStreamSize <= m_nMaxDataSize;
}

bool CNetStreamReader::CutHeader() {
  const base::ByteView unread = Unread();
  ServerHeader header;
  if (unread.size() < sizeof header) return false;
  std::memcpy(&header, unread.data(), sizeof header);
  m_nStreamSize = header.size;
  m_nMsgID = header.message_id;
  m_nDataType = header.data_type;

  const bool accepted = CheckHead();
  m_nProgress = accepted ? Progress::kAwaitingBody : Progress::kRejected;
  // A rejected size discards all unread bytes, while m_nStreamSize keeps it for RejectedSize.
  cursor_ += accepted ? sizeof header : unread.size();
  return accepted;
}

bool CNetStreamReader::CutBody() {
  const base::ByteView unread = Unread();
  // A size of 20 leaves 12 bytes of body; CheckHead has ruled out a negative result.
  const std::size_t size = m_nStreamSize - kLeastSize;
  if (unread.size() < size) return false;

  // Copied out, because bytes fed by a handler may move the stream's storage.
  m_MsgDataBody.assign(unread.begin(), unread.begin() + size);
  cursor_ += size;
  m_nProgress = Progress::kAwaitingHeader;
  return true;
}

void CNetStreamReader::Dispatch() {
  // Copied, since a subscriber that calls Reset zeroes m_nMsgID.
  const int id = m_nMsgID;
  try {
    if (HandleMessge) HandleMessge(id, m_MsgDataBody);
    if (KHandleMessage) KHandleMessage(id, m_MsgDataBody);
    handler_(id, m_MsgDataBody);
  } catch (const std::exception& error) {
    base::LogError("{}\nMsg {} has error!", error.what(), id);
  }
}

}  // namespace client::VYN_NET_LIB
