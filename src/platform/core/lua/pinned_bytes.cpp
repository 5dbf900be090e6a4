/*
 * Links the live pins into one list, newest first, which Find searches.
 */
#include "platform/core/lua/pinned_bytes.h"

#include <utility>

namespace core {

PinnedBytes* PinnedBytes::newest_ = nullptr;

PinnedBytes::PinnedBytes(base::ByteView bytes)
    : bytes_(bytes), older_(std::exchange(newest_, this)) {}

PinnedBytes::~PinnedBytes() {
  PinnedBytes** link = &newest_;
  while (*link != this) link = &(*link)->older_;
  *link = older_;
}

std::optional<base::ByteView> PinnedBytes::Find(std::int64_t address) {
  for (const PinnedBytes* pin = newest_; pin; pin = pin->older_) {
    // An address below the pin wraps to a huge offset, so one comparison covers both bounds;
    // offset 0 matches even an empty pin.
    const auto offset =
        static_cast<std::uint64_t>(address) - static_cast<std::uint64_t>(pin->address());
    if (offset == 0 || offset < pin->bytes_.size()) return pin->bytes_.subspan(offset);
  }
  return std::nullopt;
}

}  // namespace core
