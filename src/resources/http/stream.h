#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "base/host_object.h"

namespace client {

/// Bytes in memory with a position, as scripts receive a downloaded body. Once it is closed,
/// whatever reads it throws.
class Stream : public HostObject {
 public:
  /// The position starts at the end, as after writing the bytes.
  explicit Stream(base::Bytes bytes) : bytes_(std::move(bytes)), position_(bytes_.size()) {}

  bool get_CanRead() const { return open_; }
  std::int64_t get_Length() const { return Contents().size(); }
  std::int64_t get_Position() const { return position_; }

  /// From 0 to the length; anything else throws.
  void set_Position(std::int64_t position);

  /// The next byte, or -1 at the end.
  int ReadByte();

  /// All the bytes, wherever the position is.
  base::Bytes ToArray() const { return Contents(); }

  void Close();

 private:
  const base::Bytes& Contents() const;

  base::Bytes bytes_;
  std::size_t position_;
  bool open_ = true;
};

}  // namespace client
