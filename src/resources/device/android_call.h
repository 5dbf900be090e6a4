#pragma once

#include <cstdint>
#include <string>

#include "base/types/annotations.h"
#include "platform/android/java_bridge.h"

namespace client {

/// The application's traffic counters. Failures on the Java side throw.
class SK_STATIC AndroidCall {
 public:
  /// Hands the activity to the Java class, once in a process. The counters do this themselves.
  static void Init();

  static std::int64_t GetAppSendBytes();
  static std::int64_t GetAppReciveBytes();

 private:
  /// The Android package id.
  static std::string AppName();

  static inline OrvanEngine::JavaClass androidCall;
  static inline bool isInit = false;
};

}  // namespace client
