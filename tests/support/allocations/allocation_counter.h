#pragma once

#include <cstddef>

#include "base/function_ref.h"

namespace test {

/// How often the work calls operator new on this thread.
std::size_t CountAllocations(base::FunctionRef<void()> work);

}  // namespace test
