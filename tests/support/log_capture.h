#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace test {

/// Collects the log lines of every thread for as long as it lives.
class LogCapture {
 public:
  using Lines = std::vector<std::string>;

  LogCapture();

  /// Each hands over the lines of its level since it was last asked.
  Lines TakeMessages() { return Take(base::LogLevel::kMessage); }
  Lines TakeWarnings() { return Take(base::LogLevel::kWarning); }
  Lines TakeErrors() { return Take(base::LogLevel::kError); }

 private:
  Lines Take(base::LogLevel level);

  std::mutex mutex_;
  Lines lines_[3];
  base::LogListener listener_;
};

}  // namespace test
