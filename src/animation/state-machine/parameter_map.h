#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object_heap.h"
#include "base/types/annotations.h"

namespace client {

/// A machine's parameters of one kind. They stay in the order in which they were added, because
/// that order decides which of two possible transitions is taken. There are only ever a few.
template <class T>
class SK_VALUE ParameterMap {
 public:
  struct Entry {
    std::string name;
    T value;
  };

  /// Null when there is no such parameter. The pointer lasts until one is added.
  T* Find(std::string_view name) {
    for (Entry& entry : entries_) {
      if (entry.name == name) return &entry.value;
    }
    return nullptr;
  }
  const T* Find(std::string_view name) const { return const_cast<ParameterMap*>(this)->Find(name); }

  /// Changes a parameter that exists, and no other.
  void Change(std::string_view name, T value) {
    if (T* const held = Find(name)) *held = value;
  }

  /// Changes the parameter, or adds it at the end.
  void Put(std::string_view name, T value) {
    if (T* const held = Find(name)) {
      *held = value;
    } else {
      entries_.push_back({std::string(name), value});
    }
  }

  /// False when there was no such parameter.
  bool Remove(std::string_view name) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; }) > 0;
  }

  /// The parameter keeps its place and its value under the new name.
  void Rename(std::string_view old, std::string_view name) {
    for (Entry& entry : entries_) {
      if (entry.name == old) entry.name = name;
    }
  }

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  /// Takes the other's value for every parameter that both have.
  void CopySharedValues(const ParameterMap& other) {
    for (const Entry& entry : other) Change(entry.name, entry.value);
  }

  std::size_t size() const { return entries_.size(); }
  const Entry& operator[](std::size_t index) const { return entries_[index]; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  base::ObjectHeapVector<Entry> entries_;  // Read by every test of a transition.
};

}  // namespace client
