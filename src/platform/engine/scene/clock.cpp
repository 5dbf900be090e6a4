#include "platform/engine/scene/clock.h"

#include <atomic>
#include <chrono>

namespace OrvanEngine {
namespace {

/// Where the clock starts. Callers take a time of 0 for "never".
constexpr double kOrigin = 1.0 / 1024;

const auto program_start = std::chrono::steady_clock::now();
std::atomic<double> driven_time = 0;  // 0 while the clock follows real time.

}  // namespace

double Clock::Now() {
  if (const double driven = driven_time; driven > 0) return driven;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - program_start;
  return kOrigin + elapsed.count();
}

void Clock::Advance(double seconds) {
  const double now = driven_time;
  driven_time = (now > 0 ? now : kOrigin) + seconds;
}

}  // namespace OrvanEngine
