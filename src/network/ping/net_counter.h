#pragma once

#include <cstdint>

#include "base/types/annotations.h"

namespace client {

/// Turns the application's traffic counters into rates.
class SK_STATIC NetCounter {
 public:
  /// Bytes so far.
  static std::int64_t GetSendBytes();
  static std::int64_t GetReciveBytes();

  SK_HOST_SECTION;

  /// KiB a second.
  struct Rates {
    float send;
    float receive;
  };

  /// Changes at most once in a second of game time, however often it is asked.
  static Rates GetNetRate();

 private:
  static inline std::int64_t lastSendBytes = 0;
  static inline std::int64_t lastRecBytes = 0;
  static inline float lastTime = 0;
  static inline Rates netRate{};
};

}  // namespace client
