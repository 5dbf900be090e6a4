#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/types/annotations.h"

namespace client {

/// A growable array for what is rebuilt again and again. Clearing it only resets the count, so it
/// allocates only when it outgrows its largest size so far.
template <class T>
class SK_VALUE BetterList {
 public:
  static constexpr int kMinCapacity = 32;

  /// Its length is the capacity. Entries from `size` on are stale.
  std::vector<T> buffer = std::vector<T>(kMinCapacity);
  int size = 0;

  /// Throws for an index that is not in use.
  T& operator[](int index) { return buffer[base::CheckIndex(index, size)]; }
  const T& operator[](int index) const { return buffer[base::CheckIndex(index, size)]; }

  T* begin() { return buffer.data(); }
  T* end() { return begin() + size; }
  const T* begin() const { return buffer.data(); }
  const T* end() const { return begin() + size; }
  std::span<const T> items() const { return {begin(), end()}; }
  int capacity() const { return static_cast<int>(buffer.size()); }

  /// The item may be one of the list's own.
  void Add(T item) {
    if (size == capacity()) AllocateMore();
    buffer[size++] = std::move(item);
  }

  /// Appends the first `length` items of a list, which may be this one.
  void Add(const BetterList& list, int length) {
    length = std::clamp(length, 0, list.size);
    AllocateMore(length);
    std::copy_n(list.begin(), length, end());
    size += length;
  }

  /// Doubles the capacity.
  void AllocateMore() { buffer.resize(std::max<std::size_t>(2 * buffer.size(), kMinCapacity)); }

  /// Makes room for that many more items.
  void AllocateMore(int require) {
    while (capacity() - size < require) AllocateMore();
  }

  void Clear() { size = 0; }

  /// Gives up the room that is not in use.
  void Trim() {
    buffer.resize(size);
    buffer.shrink_to_fit();
  }

  void Release() {
    Clear();
    Trim();
  }

  /// The backing array itself, trimmed.
  const std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  /// These keep the order, and do nothing for what is not in the list.
  void Remove(const T& item) {
    RemoveAt(static_cast<int>(std::find(begin(), end(), item) - begin()));
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(begin() + index + 1, end(), begin() + index);
    buffer[--size] = T();
  }

  /// Swaps neighbours while `compare(left, right)` is positive. It is stable, allocates nothing,
  /// and takes one pass over a list that is in order already.
  template <class Compare>
  void Sort(Compare compare) {
    for (int next = 1; next < size; ++next) {
      for (int i = next; i > 0 && compare(buffer[i - 1], buffer[i]) > 0; --i) {
        std::swap(buffer[i - 1], buffer[i]);
      }
    }
  }

  void Sort() { std::sort(begin(), end()); }
};

}  // namespace client
