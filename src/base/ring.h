#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace base {

/// A queue that can be indexed, and that reuses its elements along with the memory they own.
template <class T>
class Ring {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  /// Counts from the front.
  T& operator[](std::size_t index) { return slots_[(front_ + index) & (slots_.size() - 1)]; }
  const T& operator[](std::size_t index) const {
    return slots_[(front_ + index) & (slots_.size() - 1)];
  }

  /// The new last element, which still holds whatever it held when it was popped.
  T& PushBack() {
    if (size_ == slots_.size()) Grow();
    return (*this)[size_++];
  }

  void PopFront() {
    front_ = (front_ + 1) & (slots_.size() - 1);
    --size_;
  }

 private:
  void Grow() {
    std::rotate(slots_.begin(), slots_.begin() + front_, slots_.end());
    front_ = 0;
    slots_.resize(std::max<std::size_t>(2 * size_, 1));
  }

  std::vector<T> slots_;  // Their number is a power of two.
  std::size_t front_ = 0;
  std::size_t size_ = 0;
};

}  // namespace base
