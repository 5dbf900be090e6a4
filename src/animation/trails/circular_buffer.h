#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/error.h"

namespace client {

/// A ring of fixed capacity that behaves as a list: index 0 is the oldest element, and adding to a
/// full ring drops the oldest. Inserting into a full ring drops the newest instead. Every change
/// bumps a counter, so that an enumeration can tell that the ring changed under it.
template <class T>
class CircularBuffer {
 public:
  /// Throws for a capacity below 1.
  explicit CircularBuffer(int capacity) {
    if (capacity < 1) base::Fail("Must be greater than zero (capacity)");
    _buffer.resize(static_cast<std::size_t>(capacity));
  }

  int get_Count() const { return _count; }
  int get_Capacity() const { return static_cast<int>(_buffer.size()); }
  bool get_IsReadOnly() const { return false; }

  void Add(const T& item) {
    _buffer[Wrap(_position)] = item;
    _position = Wrap(_position + 1);
    _count = std::min(_count + 1, get_Capacity());
    ++_version;
  }

  /// Throws outside 0 .. count - 1.
  const T& operator[](int index) const { return _buffer[Slot(Check(index, _count - 1))]; }

  /// Writing through the indexer inserts, as the list that this stands for always did.
  void set_Item(int index, const T& item) { Insert(index, item); }

  /// 0 .. count; count adds.
  void Insert(int index, const T& item) {
    Check(index, _count);
    if (index == _count) return Add(item);
    const bool full = _count == get_Capacity();
    const int last = full ? _count - 1 : _count;  // The newest falls off a full ring.
    for (int i = last; i > index; --i) _buffer[Slot(i)] = _buffer[Slot(i - 1)];
    _buffer[Slot(index)] = item;
    if (!full) {
      ++_count;
      _position = Wrap(_position + 1);
    }
    ++_version;
  }

  void RemoveAt(int index) {
    Check(index, _count - 1);
    for (int i = index; i < _count - 1; ++i) _buffer[Slot(i)] = _buffer[Slot(i + 1)];
    _buffer[Slot(_count - 1)] = T();
    _position = Wrap(_position - 1);
    --_count;
    ++_version;
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

  int IndexOf(const T& item) const {
    for (int i = 0; i < _count; ++i) {
      if (_buffer[Slot(i)] == item) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void CopyTo(std::vector<T>& array, int arrayIndex) const {
    Check(arrayIndex, static_cast<int>(array.size()) - _count);
    for (int i = 0; i < _count; ++i) array[arrayIndex + i] = _buffer[Slot(i)];
  }

  void Clear() {
    std::fill(_buffer.begin(), _buffer.end(), T());
    _count = 0;
    _position = 0;
    ++_version;
  }

  /// Visits the elements oldest first. Throws "Collection changed" when the visit changed the ring.
  template <class Visit>
  void ForEach(Visit visit) const {
    const unsigned version = _version;
    for (int i = 0; i < _count; ++i) {
      visit(_buffer[Slot(i)]);
      if (_version != version) base::Fail("Collection changed");
    }
  }

 private:
  /// Within 0 .. capacity - 1 for any value within a capacity of that range: never below zero.
  int Wrap(int slot) const {
    const int capacity = get_Capacity();
    return ((slot % capacity) + capacity) % capacity;
  }
  int Slot(int index) const { return Wrap(index + _position - _count); }

  static int Check(int index, int last) {
    if (index < 0 || index > last) base::Fail("Index {} is out of range", index);
    return index;
  }

  std::vector<T> _buffer;
  int _position = 0;  // Where the next element is written.
  int _count = 0;
  unsigned _version = 0;
};

}  // namespace client
