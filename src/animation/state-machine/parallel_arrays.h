#pragma once

#include <cstddef>
#include <vector>

namespace client {

/// Machine assets keep their records as parallel arrays, any of which may be short or left out.
/// What is missing reads as the default.
template <class T>
T EntryOrDefault(const std::vector<T>& array, std::size_t index) {
  return index < array.size() ? array[index] : T();
}

}  // namespace client
