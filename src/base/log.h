#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace base {

enum class LogLevel { kMessage, kWarning, kError };

/// Writes one line to standard error and hands it to the listeners. Any thread may call it.
void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void LogMessage(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kMessage, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

/// Stops or resumes writing to standard error. Listeners hear every line either way.
void SetLogEcho(bool echo);

/// Hears every log line for as long as it lives.
///
/// The callback runs on the thread that logs, one line at a time. What it logs itself is written
/// but not heard, and it must not make or destroy a listener.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback callback_;
};

}  // namespace base
