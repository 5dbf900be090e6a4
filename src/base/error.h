#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace base {

/// A failure that ends the current call. The frame loop logs it and goes on; the script boundary
/// turns it into a script error.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws an Error with the formatted text.
template <class... Args>
[[noreturn, gnu::cold, gnu::noinline]] void Fail(fmt::format_string<Args...> format,
                                                 Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

/// Returns an index that came from a script, a file or a peer, or throws when it is out of range.
inline std::size_t CheckIndex(std::int64_t index, std::size_t size) {
  if (index < 0 || static_cast<std::uint64_t>(index) >= size) {
    Fail("Index {} is out of range (size {})", index, size);
  }
  return static_cast<std::size_t>(index);
}

/// The element at a checked index.
template <class Range>
decltype(auto) At(Range& range, std::int64_t index) {
  return range[CheckIndex(index, std::size(range))];
}

}  // namespace base
