/*
 * Masks known secrets in a line, echoes it to standard error and passes it to the listeners, all
 * under one process-wide lock. A secret is hidden only in lines logged after HideFromLog.
 */
#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "base/secrets.h"
#include "base/text.h"

namespace base {
namespace {

// Masking shorter texts would blot out parts of ordinary words.
constexpr std::size_t kShortestSecret = 6;

struct Log {
  std::recursive_mutex mutex;  // Recursive because listeners may log.
  std::vector<const LogListener::Callback*> listeners;
  std::vector<std::string> secrets;
  bool echo = true;
  bool notifying = false;
};

std::string_view PrefixOf(LogLevel level) {
  if (level == LogLevel::kError) return "error: ";
  return level == LogLevel::kWarning ? "warning: " : "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view unmasked) {
  Log& log = Immortal<Log>();
  const std::scoped_lock lock(log.mutex);
  std::string text(unmasked);
  for (const std::string& secret : log.secrets) text = ReplaceAll(text, secret, kMaskedSecret);

  if (log.echo) {
    const std::string line = fmt::format("{}{}\n", PrefixOf(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }

  // A line logged by a listener finds the flag set and stops here, which prevents endless
  // recursion. It returns before the guard below exists, so the outer call alone clears the flag.
  if (std::exchange(log.notifying, true)) return;
  const ScopeExit done([&] { log.notifying = false; });
  for (const LogListener::Callback* listener : log.listeners) (*listener)(level, text);
}

void HideFromLog(std::string secret) {
  Log& log = Immortal<Log>();
  const std::scoped_lock lock(log.mutex);
  if (secret.size() >= kShortestSecret && std::ranges::count(log.secrets, secret) == 0) {
    log.secrets.push_back(std::move(secret));
  }
}

void SetLogEcho(bool echo) {
  Log& log = Immortal<Log>();
  const std::scoped_lock lock(log.mutex);
  log.echo = echo;
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  Log& log = Immortal<Log>();
  const std::scoped_lock lock(log.mutex);
  // The member's address identifies the listener until the destructor erases it, so the object
  // must not move.
  log.listeners.push_back(&callback_);
}

LogListener::~LogListener() {
  Log& log = Immortal<Log>();
  const std::scoped_lock lock(log.mutex);
  std::erase(log.listeners, &callback_);
}

}  // namespace base
