#pragma once

#include <vector>

#include "base/bytes.h"

// A *_fuzz.cpp file defines these two, and becomes a program that mutates the seeds:
//
//   name_fuzz [SECONDS [SEED]]   fuzzes, by default briefly and repeatably, as ctest does
//
// It finds most in the asan build. The same seed gives the same inputs, so a crash can be replayed.

namespace fuzz {

/// Well-formed inputs to start from; at least one.
std::vector<base::Bytes> Seeds();

/// Must return for any input. An exception that escapes counts as a failure.
void Run(base::ByteView input);

}  // namespace fuzz
