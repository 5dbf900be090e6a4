#pragma once

#include <string>

#include "base/types/annotations.h"

namespace client {

/// The log front of the scripts and the loaders. Only plain messages can be switched off.
class SK_STATIC QVDebug {
 public:
  static inline bool IsShowLog = true;

  static void Log(const std::string& msg);
  static void LogWarning(const std::string& msg);
  static void LogError(const std::string& msg);
};

}  // namespace client
