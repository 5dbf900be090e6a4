#pragma once

#include <cstddef>
#include <cstdint>

#include "network/framing/net_message.h"

namespace client::VYN_NET_LIB {

/// Builds client frames: [length][message id][counter][payload][CRC-32C of all that].
class CNetStreamWriter final : public INetMessageWriter {
 public:
  /// The length field counts itself, the id, the counter and the payload, but not the checksum.
  static constexpr std::size_t LengthField(std::size_t payload_size) {
    return 3 * sizeof(std::int32_t) + payload_size;
  }

  base::ByteView MakeStream(int msgID, base::ByteView data) override;
  base::ByteView MakeDataStream(int dataType, base::ByteView data) override;
  void Reset() override { mCounter = 0; }

 private:
  std::uint8_t mCounter = 0;  // Of the next frame; wraps around.
  MemoryStreamEx frame_;
  MemoryStreamEx typed_payload_;
};

}  // namespace client::VYN_NET_LIB
