#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace client {

/// What a Heap holds: an item that compares with its kind, and carries its place in the heap.
/// `CompareTo` is positive when the item should leave the heap before the other.
template <class T>
concept IHeapItem = requires(T& item, const T& other) {
  { item.CompareTo(other) } -> std::convertible_to<int>;
  { item.heapIndex } -> std::convertible_to<int>;
};

/// A priority heap in an array whose capacity is fixed when it is made. It holds pointers to
/// items that its caller owns, and writes their heapIndex.
template <IHeapItem T>
class Heap {
 public:
  explicit Heap(int capacity) { items_.reserve(static_cast<std::size_t>(capacity)); }

  /// Empties the heap and makes room for that many items; keeps its memory.
  void Reset(int capacity) {
    items_.clear();
    items_.reserve(static_cast<std::size_t>(capacity));
  }

  int get_Count() const { return static_cast<int>(items_.size()); }

  void Add(T& item) {
    item.heapIndex = get_Count();
    items_.push_back(&item);
    SortUp(item);
  }

  /// The item that comes first; the heap must not be empty.
  T& RemoveFirst() {
    T& first = *items_.front();
    T& last = *items_.back();
    items_.pop_back();
    if (&last != &first) {
      items_[0] = &last;
      last.heapIndex = 0;
      SortDown(last);
    }
    return first;
  }

  /// After the item's priority has risen.
  void UpdateItem(T& item) { SortUp(item); }

  bool Contains(const T& item) const {
    return item.heapIndex >= 0 && item.heapIndex < get_Count() && items_[item.heapIndex] == &item;
  }

 private:
  void SortUp(T& item) {
    while (item.heapIndex > 0) {
      T& parent = *items_[(item.heapIndex - 1) / 2];
      if (item.CompareTo(parent) <= 0) return;
      Swap(item, parent);
    }
  }

  void SortDown(T& item) {
    for (;;) {
      const int left = item.heapIndex * 2 + 1;
      const int right = left + 1;
      if (left >= get_Count()) return;
      int first = left;
      if (right < get_Count() && items_[right]->CompareTo(*items_[left]) > 0) first = right;
      if (items_[first]->CompareTo(item) <= 0) return;
      Swap(item, *items_[first]);
    }
  }

  void Swap(T& a, T& b) {
    std::swap(items_[a.heapIndex], items_[b.heapIndex]);
    std::swap(a.heapIndex, b.heapIndex);
  }

  std::vector<T*> items_;
};

}  // namespace client
