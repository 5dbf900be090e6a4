/*
 * Files each log line under its level as the listener reports it, and empties one level at a time
 * in Take; the mutex lets other threads log meanwhile.
 */
#include "support/log_capture.h"

#include <utility>

namespace test {

LogCapture::LogCapture()
    : listener_([this](base::LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mutex_);
        lines_[static_cast<int>(level)].emplace_back(text);
      }) {}

LogCapture::Lines LogCapture::Take(base::LogLevel level) {
  const std::scoped_lock lock(mutex_);
  return std::exchange(lines_[static_cast<int>(level)], {});
}

}  // namespace test
