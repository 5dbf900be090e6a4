#pragma once

#include <cstddef>
#include <cstdint>

#include "base/bytes.h"

namespace test {

/// A message that can be told from all others by its number, and from itself cut or shuffled.
inline base::Bytes NumberedMessage(std::uint32_t number, std::size_t size) {
  base::Bytes message;
  base::ByteWriter(message).Write(number);
  while (message.size() < size) message.push_back((number + message.size()) % 251);
  return message;
}

}  // namespace test
