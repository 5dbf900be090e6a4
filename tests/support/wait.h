#pragma once

#include <chrono>
#include <thread>

#include "base/function_ref.h"

namespace test {

/// Polls until the condition holds, for what depends on another thread. False when it never does.
[[nodiscard]] inline bool WaitUntil(base::FunctionRef<bool()> condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace test
