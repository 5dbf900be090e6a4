#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"

namespace client {

/// A native handle as scripts carry it. Nothing is ever read through it.
struct SK_VALUE IntPtr {
  IntPtr() = default;
  explicit IntPtr(std::int64_t value) : value_(value) {}

  static IntPtr get_Zero() { return {}; }

  std::int64_t ToInt64() const { return value_; }

  bool operator==(const IntPtr&) const = default;
  bool Equals(const Any& other) const { return other.Holds(*this); }
  int GetHashCode() const { return static_cast<int>(value_ ^ (value_ >> 32)); }
  std::string ToString() const { return std::to_string(value_); }

 private:
  std::int64_t value_ = 0;
};

}  // namespace client
