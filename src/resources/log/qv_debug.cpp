/*
 * Passes each message to base::WriteLog at a fixed level; LogError's level is the one that
 * LogSystem turns into reports.
 */
#include "resources/log/qv_debug.h"

#include "base/log.h"

namespace client {

void QVDebug::Log(const std::string& msg) {
  if (IsShowLog) base::WriteLog(base::LogLevel::kMessage, msg);
}

void QVDebug::LogWarning(const std::string& msg) { base::WriteLog(base::LogLevel::kWarning, msg); }

void QVDebug::LogError(const std::string& msg) { base::WriteLog(base::LogLevel::kError, msg); }

}  // namespace client
