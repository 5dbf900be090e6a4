/*
 * Builds frames in reused buffers; a returned view lasts until the same method runs again.
 */
#include "network/framing/net_stream_writer.h"

namespace client::VYN_NET_LIB {

base::ByteView CNetStreamWriter::MakeStream(int msgID, base::ByteView data) {
  frame_.clear();
  base::ByteWriter writer(frame_);
  writer.Write(static_cast<std::int32_t>(LengthField(data.size())));
  writer.Write<std::int32_t>(msgID);
  writer.Write<std::int32_t>(mCounter++);
  writer.Append(data);
  // Computed before it is appended: 5 bytes of payload give 17 checked bytes and a frame of 21.
  writer.Write(base::Crc32c(frame_));
  return frame_;
}

// Has its own buffer, so the result can be the payload of MakeStream.
base::ByteView CNetStreamWriter::MakeDataStream(int dataType, base::ByteView data) {
  typed_payload_.clear();
  base::ByteWriter writer(typed_payload_);
  writer.Write<std::int32_t>(dataType);
  writer.Append(data);
  return typed_payload_;
}

}  // namespace client::VYN_NET_LIB
