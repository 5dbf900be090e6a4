#pragma once

#include "base/types/annotations.h"

namespace client {

/// A run of indexes.
struct SK_VALUE Range {
  int from = 0;
  int count = 0;

  Range() = default;
  Range(int from, int count) : from(from), count(count) {}
};

}  // namespace client
