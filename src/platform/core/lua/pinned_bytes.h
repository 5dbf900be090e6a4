#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"

namespace core {

/// Lets scripts read some host memory through its address, for as long as this object lives.
/// The memory must outlive it. Main thread only.
class PinnedBytes {
 public:
  explicit PinnedBytes(base::ByteView bytes);
  ~PinnedBytes();
  PinnedBytes(const PinnedBytes&) = delete;
  PinnedBytes& operator=(const PinnedBytes&) = delete;

  /// What scripts are given, as a 64-bit id.
  std::int64_t address() const { return reinterpret_cast<std::intptr_t>(bytes_.data()); }

  /// The bytes from an address to the end of the pinned memory that it points into, if any does.
  static std::optional<base::ByteView> Find(std::int64_t address);

 private:
  static PinnedBytes* newest_;

  base::ByteView bytes_;
  PinnedBytes* older_;
};

}  // namespace core
