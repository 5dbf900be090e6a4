#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/error.h"
#include "base/types/annotations.h"

namespace client::LockStepSever {

/// An array of a fixed size whose copies share its elements. By default it has none.
template <class T>
class SK_VALUE SharedArray {
 public:
  SharedArray() = default;
  explicit SharedArray(std::size_t size) : elements_(std::make_shared<T[]>(size)), size_(size) {}

  std::size_t size() const { return elements_ ? size_ : 0; }
  T* begin() const { return elements_.get(); }
  T* end() const { return begin() + size(); }

  /// Throws for an index out of range.
  T& operator[](std::int64_t index) const { return begin()[base::CheckIndex(index, size())]; }

 private:
  std::shared_ptr<T[]> elements_;
  std::size_t size_ = 0;
};

}  // namespace client::LockStepSever
