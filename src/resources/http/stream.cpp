/*
 * Keeps a position within bytes in memory; reads go through Contents, which throws after Close.
 */
#include "resources/http/stream.h"

#include "base/error.h"

namespace client {

void Stream::set_Position(std::int64_t position) {
  // The length itself is allowed: of 10 bytes, position 10 passes and 11 throws.
  position_ = base::CheckIndex(position, Contents().size() + 1);
}

int Stream::ReadByte() { return position_ < Contents().size() ? bytes_[position_++] : -1; }

void Stream::Close() {
  bytes_ = base::Bytes();
  open_ = false;
}

const base::Bytes& Stream::Contents() const {
  if (!open_) base::Fail("The stream is closed");
  return bytes_;
}

}  // namespace client
